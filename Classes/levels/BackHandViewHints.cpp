// The hint picture of the tool in hand, the pulsing markers on its targets,
// and the patient's voice lines.
#include "BackHandView.h"
#include "ZorActions.h"
#include "ZorSound.h"
#include "eng/Random.h"

namespace {

// One hint picture and its draw order on the level.
struct HintRow {
    const char* picture;
    int z;
};

// The row order is the hint numbering: fun_hint(1) unrolls the first row and fun_hint(10) the
// last. Keep the number of rows equal to kHints; with fewer, the remaining rows would hold null
// picture names.
const HintRow kHintRows[BackHandView::kHints] = {
    {"Hint_backhand_forkRemover.png", 2}, {"Hint_backhand-Ice.png", 4},  {"Hint_backhand_Injection.png", 4},
    {"Hint_backhand_Cotton.png", 4},      {"Hint_backhand_Spray.png", 4}, {"Hint_backhand_Drill.png", 4},
    {"Hint_backhand_Niddle.png", 4},      {"Hint_backhand_Cotton_Part2.png", 4},
    {"Hint_backhand_Bandage.png", 4},     {"Hint_backhand_Scissor.png", 4},
};

const char* const kPraise[] = {"Expectional.m4a", "Great.m4a", "Phenomenal.m4a", "Right on.m4a",
                               "you are so kind.m4a"};
const char* const kOuch[] = {"nailView_eeeeh !.m4a", "nailView_its hurt badly.m4a", "nailView_ouch.m4a",
                             "nailView_uh - oh its painful.m4a", "oohhh no.m4a", "small Pain Aahh.m4a",
                             "aaaaaa.m4a"};
const char* const kInjectionOuch[] = {"nailView_eeeeh !.m4a", "nailView_ouch.m4a", "aaaaaa.m4a"};

// Stops the line this voice said last and says a new one drawn at random.
template <size_t N>
void sayOneOf(const char* const (&lines)[N], unsigned& lastId) {
    // Must come before the new line is stored: lastId is overwritten below, and without the stop
    // two lines of one voice would overlap. Praise, ouch and injection ouch pass separate ids, so
    // one kind does not cut off another.
    ZorSound::stopEffect(lastId);
    // N comes from the array itself, so a longer table widens the draw with no other change. With
    // the three injection lines the remainder is 0, 1 or 2.
    lastId = ZorSound::playEffect(lines[eng::arc4random() % N]);
}

}  // namespace

// Hangs the hints at one shared design point, rolled up. The y scale of 0 is what keeps them
// unseen; their visible flag stays on, so runHintSequence only has to change the scale.
void BackHandView::fun_Set_Hint() {
    for (int n = 0; n < kHints; ++n) {
        hints[n] = picture(this, kHintRows[n].picture, 105, 433, kHintRows[n].z);
        hints[n]->setScaleY(0);
        // Pins the middle of the top edge, so the picture unrolls downwards from its point instead
        // of growing both ways.
        hints[n]->setAnchorPoint({0.5f, 1});
    }
}

// Unrolls (or rolls up) with a small swing.
void BackHandView::runHintSequence(int n, float scaleX, float scaleY) {
    // Hints are numbered from 1 and the array from 0, so hint 3 is hints[2]. The range check is
    // left to the callers.
    eng::Sprite* hint = hints[n - 1];
    // A hide may arrive while the unroll still runs; two sequences at once would both write the
    // scale and the rotation.
    hint->stopAllActions();
    // Takes half a second. For 0.3 s the hint becomes a strip of full width and 5 percent height,
    // tilted to -10; for 0.2 s it springs to the asked scale with three hops. The last step has no
    // duration and sets it upright. Hiding asks for (0, 0) and so passes through the same strip.
    hint->runAction(ZorSequence::applySequence(
        ZorSpawn::applySpawn(eng::RotateTo::create(0.3f, -10), ZorScaleTo::applyScale(0.3f, sx, 0.05f * sy), nullptr),
        ZorSpawn::applySpawn(ZorEaseBackOut::applyAction(ZorScaleTo::applyScale(0.2f, scaleX, scaleY)),
                             ZorJumpBy::applyJump(0.2f, 0, 0, 10, 3), eng::RotateTo::create(0.2f, 10), nullptr),
        eng::RotateTo::create(0, 0), nullptr));
}

// Numbers outside 1 to kHints, such as 0 or 11, do nothing.
void BackHandView::fun_hint(int n) {
    if (n < 1 || n > kHints) return;
    runHintSequence(n, sx, sy);
}

void BackHandView::fun_Hide_hint(int n) {
    if (n < 1 || n > kHints) return;
    runHintSequence(n, 0, 0);
}

// ---- Markers ---------------------------------------------------------------

void BackHandView::showMarkers(eng::Sprite* const* markers, eng::Sprite* const* targets, const int* done, int count,
                               float low, float high, float yShift) {
    // The three arrays run in parallel: index i means the same injury in each, so each needs at
    // least count entries.
    for (int i = 0; i < count; ++i) {
        // Skipping does not hide: a marker already pulsing on a target that has since been treated
        // stays there until it is parked.
        if (done[i]) continue;
        // A second show without a hide would otherwise leave two endless pulses fighting over one
        // scale.
        markers[i]->stopAllActions();
        // The place is copied once, so a target that moves later leaves its marker behind. The
        // shift is in design units; the blood markers pass -10 to sit a little lower.
        markers[i]->setPosition(targets[i]->getPosition() + pt(0, yShift));
        markers[i]->runAction(ZorRepeatForever::applyRepeatForever(ZorSequence::applySequence(
            ZorScaleTo::applyScale(0.2f, low), ZorScaleTo::applyScale(0.2f, high), nullptr)));
    }
}

// Parks treated and untreated markers alike, so it may run twice or before anything was shown.
void BackHandView::hideMarkers(eng::Sprite* const* markers, int count) {
    for (int i = 0; i < count; ++i) {
        markers[i]->stopAllActions();
        park(markers[i]);
    }
}

void BackHandView::fun_Fork_Indication_Visible() {
    showMarkers(thornMarkers, thornShadows, thornDone, kThorns, 0.9f * s, s, 0);
}
void BackHandView::fun_Fork_indication_Hide() { hideMarkers(thornMarkers, kThorns); }

void BackHandView::fun_Ice_Indication_Visible() {
    showMarkers(swellingMarkers, swellings, swellingDone, kSwellings, 0.9f * s, s, 0);
}
void BackHandView::fun_Ice_indication_Hide() { hideMarkers(swellingMarkers, kSwellings); }

void BackHandView::fun_Injection_Indication_Visible() {
    showMarkers(redDotMarkers, redDots, redDotDone, kRedDots, 0.9f * s, s, 0);
}
void BackHandView::fun_Injection_indication_Hide() { hideMarkers(redDotMarkers, kRedDots); }

void BackHandView::fun_Injury_Indication_Visible() {
    showMarkers(scrapeMarkers, scrapes, scrapeDone, kScrapes, 0.9f * s, s, 0);
}
void BackHandView::fun_Injury_indication_Hide() { hideMarkers(scrapeMarkers, kScrapes); }

void BackHandView::fun_Blood_Indication_Visible() {
    // Blood markers stay away until fun_BloodSound has run. The hide below has no such gate and
    // works at any time.
    if (!bleedingStarted) return;
    showMarkers(bloodMarkers, bloodSpots, bloodDone, kBloodSpots, 0.4f, 0.5f, -10);
}
void BackHandView::fun_Blood_indication_Hide() { hideMarkers(bloodMarkers, kBloodSpots); }

// ---- Voice lines -----------------------------------------------------------

void BackHandView::fun_Appreciation(float) { sayOneOf(kPraise, praiseVoiceId); }

void BackHandView::fun_Sound_Ouch() { sayOneOf(kOuch, ouchVoiceId); }

void BackHandView::fun_Sound_Injection_Ouch() { sayOneOf(kInjectionOuch, injectionOuchVoiceId); }

void BackHandView::fun_BloodSound(float) {
    // This voice callback is also what opens the gate in fun_Blood_Indication_Visible. It shows no
    // markers itself; that takes a later call.
    bleedingStarted = 1;
    ZorSound::playEffect("oh no.m4a");
}

void BackHandView::fun_BloodSound_vocal(float) { ZorSound::playEffect("oh its bleeding doctor can u clean the scar.m4a"); }

void BackHandView::fun_resetIceSound(float) { iceVoiceGate = 0; }
