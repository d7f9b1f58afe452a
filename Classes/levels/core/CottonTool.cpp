/*
 * Puts the cotton and its touch area at the finger, finds the first uncleaned spot it meets, and
 * either counts a rub there or cleans it. The sound flag and id behind the row's pointers outlive
 * the call, so one rub sound runs across moves until no spot is met.
 */
#include "CottonTool.h"

#include "TreatmentLevel.h"
#include "ZorImage.h"
#include "ZorSound.h"
#include "eng/ActionsComposite.h"
#include "eng/ActionsInstant.h"
#include "eng/ActionsInterval.h"

int CottonTool::rub(const CottonRow& row, eng::Vec2 at) {
    row.tool->setPosition(at);
    row.touchArea->setPosition(at);
    const eng::Sprite* toucher = row.areaTouches ? row.touchArea : row.tool;
    const TargetSet& spots = row.spots;
    int k = 0;
    while (k < spots.count && (spots.done[k] || !TreatmentLevel::meets(spots.targets[k], toucher))) ++k;
    if (k == spots.count) {
        stopRubSound(row);
        return -1;
    }
    // With rubsToClean at 3, three moves raise the count from 0 to 3 and the fourth cleans the
    // spot.
    if (row.rubs && row.rubs[k] < row.rubsToClean) {
        if (row.rubSound && !*row.soundOn) {
            *row.soundOn = 1;
            *row.soundId = ZorSound::playEffect(row.rubSound, row.soundLoops);
        }
        if (row.bloodiedWhileRubbing) ZorImage::imageChange(row.tool, row.bloodied);
        row.rubs[k] += 1;
        return -1;
    }
    clean(row, k);
    return k;
}

void CottonTool::stopRubSound(const CottonRow& row) {
    if (!row.soundOn) return;
    *row.soundOn = 0;
    ZorSound::stopEffect(*row.soundId);
}

void CottonTool::clean(const CottonRow& row, int k) {
    if (row.quietWhenClean) stopRubSound(row);
    // Set before the shrink has run, so the next move already passes this spot over.
    row.spots.done[k] = 1;
    ZorImage::imageChange(row.tool, row.bloodied);
    eng::Sprite* spot = row.spots.targets[k];
    spot->stopAllActions();
    spot->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 0),
                                          eng::Place::create(TreatmentLevel::parkedPoint()), nullptr));
    if (row.spots.markers) TreatmentLevel::stopAndPark(row.spots.markers[k]);
}
