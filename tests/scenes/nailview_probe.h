// Reads and sets the nail level's private members for the scene tests.
#pragma once

#include "NailView.h"

// Gives scene tests a direct view of a level's state through a borrowed pointer. The getters read
// the level at the moment of the call, so a test can act on the level and ask again without making
// a new probe. Three methods write instead: they set progress flags straight in the level, running
// none of its touch handling and moving no sprites, so a test can start from a late stage. The
// level must be non-null and outlive the probe, and indexes go through unchecked.
class NailViewProbe {
public:
    // Explicit, so a plain level pointer is never turned into a probe by accident. The probe
    // neither retains nor deletes the level.
    explicit NailViewProbe(NailView* level) : v(level) {}
    NailView* v;

    eng::Sprite* showerButton() const { return v->showerButton; }
    eng::Sprite* towelButton() const { return v->towelButton; }
    eng::Sprite* injectionButton() const { return v->injectionButton; }
    eng::Sprite* sprayButton() const { return v->sprayButton; }
    // Reads the tray button's field; forkRemover() further down returns a different sprite.
    eng::Sprite* forkButton() const { return v->forkRemoverButton; }
    eng::Sprite* plasterButton() const { return v->plasterButton; }
    eng::Sprite* tubeButton() const { return v->tubeButton; }
    eng::Sprite* showerHead() const { return v->showerHead; }
    eng::Sprite* handDust() const { return v->handDust; }
    eng::Sprite* handDrop(int i) const { return v->handDrops[i]; }
    eng::Sprite* pullGerm(int i) const { return v->pullGerms[i]; }
    eng::Sprite* dish() const { return v->dish; }
    // Counts from 1, unlike the other indexed getters: hint(1) is hints[0], and hint(0) would read
    // before the array.
    eng::Sprite* hint(int n) const { return v->hints[n - 1]; }
    eng::Sprite* plaster() const { return v->plaster; }
    eng::Sprite* plasterCotton() const { return v->plasterCotton; }
    eng::Sprite* injectionIndicator() const { return v->injectionIndicator; }
    eng::Sprite* cutterIndicator() const { return v->cutterIndicator; }
    eng::Sprite* bone() const { return v->bone; }
    eng::Sprite* boneArea() const { return v->boneArea; }
    eng::MenuItemImage* nextButton() const { return v->nextButton; }
    eng::MenuItemImage* previousButton() const { return v->previousButton; }
    eng::ParticleSystem* finishParticles() const { return v->levelFinishParticle; }
    eng::Layer* handLayer() const { return v->handLayer; }
    int scrapeSlot(int k) const { return v->scrapeSlots[k]; }
    int thornSlot(int k) const { return v->thornSlots[k]; }
    int boneNumber() const { return v->boneNumber; }
    // Hands back the raw int for one germ, while germsRemoved() reports the single flag for the
    // whole task.
    int germDone(int i) const { return v->germDone[i]; }
    eng::Sprite* injectionBarrel() const { return v->injectionBarrel; }
    eng::Sprite* injectionPushArea() const { return v->injectionPushArea; }
    eng::Sprite* injectionLiquid() const { return v->injectionLiquid; }
    eng::Sprite* injectionMark() const { return v->injectionMark; }
    eng::Sprite* xrayButton() const { return v->xrayButton; }
    eng::Sprite* xrayDarkMask() const { return v->xrayDarkMask; }
    eng::Sprite* xrayMask() const { return v->xrayMask; }
    eng::RenderTexture* xrayTexture() const { return v->xrayTexture; }
    bool injectionDone() const { return v->injectionDone != 0; }
    eng::Sprite* thorn(int i) const { return v->thorns[i]; }
    eng::Sprite* thornBase(int i) const { return v->thornBases[i]; }
    eng::Sprite* thornArea(int i) const { return v->thornAreas[i]; }
    eng::Sprite* forkRemover() const { return v->forkRemover; }
    eng::Sprite* dishArea() const { return v->dishArea; }
    int heldThorn() const { return v->heldThorn; }
    int thornDone(int i) const { return v->thornDone[i]; }
    bool boneFound() const { return v->boneFound != 0; }
    // Entry 3 of the third panel's flags; sprayTaskDone() reads entry 0 of the same array, so
    // finishPanelThree() turns both true.
    bool xrayDone() const { return v->thirdPanelDone[3] != 0; }
    bool germsActive() const { return v->germsActive != 0; }
    bool germsRemoved() const { return v->germsRemoved != 0; }
    bool handDropsWiped() const { return v->handDropsWiped != 0; }

    // Writes all five flags, so the missing one is cleared even if the level had already set it.
    // finishPanelTwoBut(2) leaves dryerDone at 0 and the rest at 1; a number outside 0 to 4, such
    // as -1, finishes everything.
    void finishPanelTwoBut(int missing) {
        // The order here defines what the missing argument means: 0 injection, 1 water shower, 2
        // dryer, 3 drill, 4 germs. Reordering it would silently change the callers' meaning.
        unsigned char* flags[] = {&v->injectionDone, &v->waterShowerDone, &v->dryerDone, &v->drillDone,
                                  &v->germsRemoved};
        for (int i = 0; i < 5; ++i) *flags[i] = i == missing ? 0 : 1;
    }
    void finishPanelThree() {
        // The reference is needed: a copy would leave the level's own flags unchanged.
        for (unsigned char& done : v->thirdPanelDone) done = 1;
    }
    // All five thorns on the tray and praised.
    void thornsOut() {
        // These flags are ints, while the panel flags are unsigned char, so the reference type
        // must differ from the loop above.
        for (int& done : v->thornDone) done = 1;
        v->thornsPraised = 1;
        // The panel's own entry is set along with the thorn flags, so that the two records agree.
        v->fourthPanelDone[0] = 1;
    }
    eng::Sprite* bloodSpot() const { return v->bloodSpot; }
    eng::Sprite* tissue() const { return v->tissue; }
    eng::Sprite* creamTarget() const { return v->creamTarget; }
    eng::Sprite* creamLiquid() const { return v->creamLiquid; }
    eng::Sprite* scrape(int k) const { return v->sprayScrapes[k]; }
    eng::Sprite* scrapeMarker(int k) const { return v->sprayMarkers[k]; }
    int sprayDone(int k) const { return v->sprayDone[k]; }
    eng::Sprite* fingerWaterTarget() const { return v->fingerWaterTarget; }
    eng::Sprite* fingerDrop(int j) const { return v->fingerDrops[j]; }
    eng::Sprite* drillGerm(int g) const { return v->nailDrillGerms[g]; }
    int drillGermDone(int g) const { return v->drillGermDone[g]; }
    int drillPraised() const { return v->drillPraised; }
    eng::Sprite* drillEffect() const { return v->drillEffect; }
    unsigned germsLoop() const { return v->germsSound; }
    bool waterShowerDone() const { return v->waterShowerDone != 0; }
    bool dryerDone() const { return v->dryerDone != 0; }
    bool drillDone() const { return v->drillDone != 0; }
    eng::Sprite* cutter() const { return v->cutter; }
    eng::Sprite* cutterIndicatorArea() const { return v->cutterIndicatorArea; }
    eng::Sprite* swelling() const { return v->swelling; }
    // Picks the row of the finger the level has marked as injured, so the same part number gives
    // another sprite when injuredFinger changes.
    eng::Sprite* nailPart(int part) const { return v->nailParts[v->injuredFinger][part]; }
    // Built afresh from the injured finger's entry, so changing the result doesn't move the
    // level's point.
    eng::Vec2 nailPoint() const { return {v->nailPoints[v->injuredFinger].x, v->nailPoints[v->injuredFinger].y}; }
    bool thirdPanelDone(int entry) const { return v->thirdPanelDone[entry] != 0; }
    bool sprayTaskDone() const { return v->thirdPanelDone[0] != 0; }
    eng::Sprite* waterShowerButton() const { return v->waterShowerButton; }
    // The tray buttons of the four panels in order, shower button first.
    eng::Sprite* panelButton(int index) const { return v->panelButton(index); }
    bool injectionHeld() const { return v->injectionHeld != 0; }
    bool plungerEnabled() const { return v->plungerEnabled != 0; }
    // Returned as the raw int, like heldThorn(), and not reduced to a yes or no as injectionHeld()
    // is.
    int germHeld() const { return v->germHeld; }
};

