/*
 * Carries the ice and its touch area to the finger and cools the swellings that area meets,
 * returning their indexes in array order. The done flags are shared with the level and keep a
 * swelling from being cooled twice.
 */
#include "IceTool.h"

#include "TreatmentLevel.h"
#include "eng/ActionsComposite.h"
#include "eng/ActionsInstant.h"
#include "eng/ActionsInterval.h"

std::vector<int> IceTool::follow(const IceRow& row, eng::Vec2 at) {
    row.tool->setPosition(at);
    row.touchArea->setPosition(at);
    std::vector<int> cooledNow;
    const TargetSet& swellings = row.swellings;
    for (int k = 0; k < swellings.count; ++k) {
        if (swellings.done[k] || !TreatmentLevel::meets(swellings.targets[k], row.touchArea)) continue;
        cool(row, k);
        cooledNow.push_back(k);
        if (!row.everyTouched) break;
    }
    return cooledNow;
}

// A spin started anew, not added to one under way.
void IceTool::cool(const IceRow& row, int k) {
    row.tool->stopAllActions();
    // The two turns add up to 180 - 250 = -70 degrees from where the ice stood.
    row.tool->runAction(
        eng::Sequence::create(eng::RotateBy::create(0.2f, 180), eng::RotateBy::create(0.1f, -250), nullptr));
    eng::Sprite* swelling = row.swellings.targets[k];
    swelling->stopAllActions();
    if (row.fades)
        swelling->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::Hide::create(),
                                                  eng::Place::create(TreatmentLevel::parkedPoint()), nullptr));
    else
        swelling->runAction(eng::ScaleTo::create(0.3f, 0));
    // Marked while the swelling is still fading or shrinking, so the next move does not start it
    // over.
    row.swellings.done[k] = 1;
    if (row.swellings.markers) TreatmentLevel::stopAndPark(row.swellings.markers[k]);
}
