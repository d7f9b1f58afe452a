// The level's hints and markers, and its own voice lines.
#include "BackHandView.h"
#include "ZorActions.h"
#include "ZorSound.h"

namespace {

// Supplies the hint pictures and shows or hides the pulsing markers over the first tool set's
// targets. Each show method hands pulseMarkers the markers, their targets and the done flags as
// parallel arrays under one count, and its partner parks the same markers. The blood markers also
// depend on bleedingStarted, which fun_BloodSound sets. The table may not hold more than kHints
// rows, and a shorter one would leave null file names at its end.
const HintRow kHintRows[BackHandView::kHints] = {
    {"Hint_backhand_forkRemover.png", 2}, {"Hint_backhand-Ice.png", 4},  {"Hint_backhand_Injection.png", 4},
    {"Hint_backhand_Cotton.png", 4},      {"Hint_backhand_Spray.png", 4}, {"Hint_backhand_Drill.png", 4},
    {"Hint_backhand_Niddle.png", 4},      {"Hint_backhand_Cotton_Part2.png", 4},
    {"Hint_backhand_Bandage.png", 4},     {"Hint_backhand_Scissor.png", 4},
};

}  // namespace

void BackHandView::fun_Set_Hint() { addHints(kHintRows, kHints, {105, 433}); }

// ---- Markers ---------------------------------------------------------------

void BackHandView::fun_Fork_Indication_Visible() {
    // The pulse runs between 90 and 100 percent of s.
    pulseMarkers(thornMarkers, thornShadows, thornDone, kThorns, 0.9f * s, s);
}
void BackHandView::fun_Fork_indication_Hide() { parkMarkers(thornMarkers, kThorns); }

void BackHandView::fun_Ice_Indication_Visible() {
    pulseMarkers(swellingMarkers, swellings, swellingDone, kSwellings, 0.9f * s, s);
}
void BackHandView::fun_Ice_indication_Hide() { parkMarkers(swellingMarkers, kSwellings); }

void BackHandView::fun_Injection_Indication_Visible() {
    pulseMarkers(redDotMarkers, redDots, redDotDone, kRedDots, 0.9f * s, s);
}
void BackHandView::fun_Injection_indication_Hide() { parkMarkers(redDotMarkers, kRedDots); }

void BackHandView::fun_Injury_Indication_Visible() {
    pulseMarkers(scrapeMarkers, scrapes, scrapeDone, kScrapes, 0.9f * s, s);
}
void BackHandView::fun_Injury_indication_Hide() { parkMarkers(scrapeMarkers, kScrapes); }

void BackHandView::fun_Blood_Indication_Visible() {
    // Before the bleeding has started there is nothing to point at, so the call does nothing.
    if (!bleedingStarted) return;
    pulseMarkers(bloodMarkers, bloodSpots, bloodDone, kBloodSpots, 0.4f, 0.5f, pt(0, -10));
}
void BackHandView::fun_Blood_indication_Hide() { parkMarkers(bloodMarkers, kBloodSpots); }

// ---- Voice lines -----------------------------------------------------------

void BackHandView::fun_BloodSound(float) {
    // From here on fun_Blood_Indication_Visible is allowed to show its markers.
    bleedingStarted = 1;
    ZorSound::playEffect("oh no.m4a");
}

void BackHandView::fun_BloodSound_vocal(float) { ZorSound::playEffect("oh its bleeding doctor can u clean the scar.m4a"); }

