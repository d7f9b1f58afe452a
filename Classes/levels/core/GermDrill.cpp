/*
 * Fades the first remaining germ under the bit a step at a time, then swaps it for the tinted
 * burst. The caller's gone flags are the record of progress: burst sets them, move skips germs by
 * them, and allGone reads them. One burst sprite serves all the germs, so a new burst takes over
 * from one still showing.
 */
#include "GermDrill.h"

#include "TreatmentLevel.h"
#include "ZorActions.h"
#include "ZorFrameAnimation.h"
#include "ZorImage.h"
#include "ZorSound.h"
#include "eng/ActionsInstant.h"

namespace {

// A germ at full opacity 255 is down to 5 after 25 drilled moves, and the 26th bursts it.
constexpr int kFadeStep = 10;  // opacity taken by each drilled move; at this or below the germ bursts
constexpr float kHopTime = 1;
constexpr float kFlyTime = 0.5f;
constexpr float kBurstFrameTime = 0.05f;
constexpr float kBurstStays = 0.3f;
constexpr float kGermStays = 0.1f;

eng::FiniteTimeAction* parkAfter(float seconds) {
    return ZorSequence::applySequence(ZorDelayTime::applyDelayTime(seconds),
                                      eng::Place::create(TreatmentLevel::parkedPoint()), nullptr);
}

}  // namespace

const GermFrames GermDrill::kNailGerms[3] = {
    {{"Nail_Germs_1_1.png", "Nail_Germs_1_2.png"}, 0.3f},
    // Five frames of one picture: this germ stands still.
    {{"Nail_Germs_2_1.png", "Nail_Germs_2_1.png", "Nail_Germs_2_1.png", "Nail_Germs_2_1.png", "Nail_Germs_2_1.png"},
     0.2f},
    {{"Nail_Germs_3_1.png", "Nail_Germs_3_2.png"}, 0.4f},
};

const eng::Color3B GermDrill::kBurstTints[4] = {{131, 137, 128}, {133, 172, 253}, {156, 228, 113}, {176, 39, 123}};

void GermDrill::pulse(eng::Sprite* germ, const GermFrames& frames) {
    germ->runAction(ZorRepeatForever::applyRepeatForever(ZorFrameAnimation::applyFrame(frames.delay, frames.frames)));
}

eng::Action* GermDrill::hop(float height) {
    return ZorRepeatForever::applyRepeatForever(ZorJumpBy::applyJump(kHopTime, 0, 0, height, 1));
}

void GermDrill::flyIn(eng::Sprite* button, float delay, eng::Vec2 slot, float hopHeight) {
    // The hop never ends, so it is started by a callback as an action of its own instead of being
    // a step of this sequence.
    button->runAction(ZorSequence::applySequence(
        ZorDelayTime::applyDelayTime(delay),
        ZorEaseBounceOut::applyEaseBounceOut(ZorMoveTo::applyMove(kFlyTime, slot.x, slot.y)),
        eng::CallFunc::create([button, hopHeight] { button->runAction(hop(hopHeight)); }), nullptr));
}

DrillHit GermDrill::move(const DrillParts& parts, const DrillRow& row, eng::Vec2 finger) {
    parts.drill->setPosition(finger);
    // A position is read in the parent's space, so the finger is converted for the bit's parent;
    // otherwise the drill's position, just set above, is the base.
    const eng::Vec2 base = row.bitAtFinger ? parts.bit->getParent()->convertToNodeSpace(finger)
                                           : parts.drill->getPosition();
    parts.bit->setPosition(base + ZorDesign::toPoints(row.bitOffset));
    DrillHit hit;
    for (int g = 0; g < parts.count; ++g) {
        eng::Sprite* germ = parts.germs[g];
        // Array order decides between overlapping germs: the first one still there takes the whole
        // move, and the break below spares the rest.
        if (parts.gone[g] || !germ->boundingBox().intersectsRect(parts.bit->boundingBox())) continue;
        hit.germ = g;
        const int opacity = int(germ->getOpacity());
        if (opacity > kFadeStep) {
            germ->setOpacity(uint8_t(opacity - kFadeStep));
        } else {
            burst(parts, row, g);
            hit.burst = true;
        }
        break;
    }
    return hit;
}

void GermDrill::burst(const DrillParts& parts, const DrillRow& row, int g) {
    if (row.burstSound) ZorSound::playEffect(row.burstSound);
    eng::Sprite* germ = parts.germs[g];
    // The flag goes up at once, while the germ itself stays in place, fully transparent, for
    // another 0.1 s.
    parts.gone[g] = 1;
    germ->setOpacity(0);
    eng::Sprite* burst = parts.burst;
    // Drops the parking still pending from the previous burst, which would otherwise pull this one
    // away early.
    burst->stopAllActions();
    burst->setColor(row.tints[g]);
    ZorImage::imageChange(burst, "BackHand_Drill_Anim1.png");
    burst->setPosition(germ->getPosition());
    eng::Animate* frames = ZorFrameAnimation::applyFrame(
        kBurstFrameTime, {"BackHand_Drill_Anim2.png", "BackHand_Drill_Anim3.png", "BackHand_Drill_Anim4.png"});
    // The three frames take 0.15 s, so the burst is parked 0.45 s after its start in sequence, or
    // 0.3 s when both run together.
    if (row.burstParksAfterFrames)
        burst->runAction(ZorSequence::applySequence(frames, parkAfter(kBurstStays), nullptr));
    else
        burst->runAction(ZorSpawn::applySpawn(frames, parkAfter(kBurstStays), nullptr));
    germ->runAction(parkAfter(kGermStays));
}

bool GermDrill::allGone(const int* gone, int count) {
    for (int g = 0; g < count; ++g)
        if (!gone[g]) return false;
    // Reached with a count of 0 too: no germs counts as all gone.
    return true;
}

bool GermDrill::allGoneFirstTime(const DrillParts& parts, int& praised, unsigned germsLoop) {
    // A nonzero praised ends it here, so later moves cannot report the same finish again.
    if (praised || !allGone(parts)) return false;
    praised = 1;
    if (germsLoop) ZorSound::stopEffect(germsLoop);
    return true;
}
