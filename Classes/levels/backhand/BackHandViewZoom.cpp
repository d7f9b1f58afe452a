// The enlarged cut and the pictures of the second tool set, built hidden and
// parked; the zoom shows them.
#include "BackHandView.h"

#include "GermDrill.h"
#include "ZorActions.h"
#include "ZorDesign.h"
#include "ZorImage.h"
#include "ZorLayer.h"

#include "AppGlobals.h"

namespace {


// Shares its name with a struct in BackHandViewTargets.cpp; the unnamed namespaces keep the two
// apart.
struct GermRow {
    DesignPoint position;
    GermFrames frames;  // a frame each half second
};

// Design positions on the zoomed hand, larger counterparts of the small germs. The four groups
// match bigGermHits, which settleDrill checks one by one.
const GermRow kBigGerms[BackHandView::kGermGroups] = {
    {{369, 422}, {{"Big_Germs11.png", "Big_Germs11.png"}, 0.5f}},
    {{409, 452}, {{"Big_Germs21.png", "Big_Germs22.png", "Big_Germs23.png", "Big_Germs24.png"}, 0.5f}},
    {{480, 492}, {{"Big_Germs31.png", "Big_Germs32.png"}, 0.5f}},
    {{452, 472}, {{"Big_Germs41.png", "Big_Germs42.png"}, 0.5f}},
};

}  // namespace

// The ten points of the stitch line along the cut, first to last.
const DesignPoint kStitchLine[BackHandView::kStitches] = {
    {555, 556}, {528, 534}, {501, 510}, {471, 486}, {437, 463},
    {404, 443}, {371, 424}, {342, 403}, {320, 384}, {292, 358},
};

// zoomLayer is made first, since the pictures, thread line and needle areas are added to it.
// Hiding and parking the layer hides and parks them all. The needle, the other tools and the clock
// are children of the view, so each has to be parked by itself.
void BackHandView::fun_createHandZoom() {
    zoomLayer = ZorLayer::layerAdd(this);
    reorderChild(zoomLayer, 3);
    zoomLayer->setVisible(false);
    zoomLayer->setPosition(parkedPoint());
    addZoomPictures();
    addThreadLine();
    needleTool = parkedPicture(this, "Niddle.png", 4);
    // The needle is placed and turned about this off-centre point, so changing the anchor shifts
    // the whole picture against its touch position.
    needleTool->setAnchorPoint({0.31f, 0.45f});
    needleTool->setRotation(-60);
    addNeedleAreas();
    // settleSecondCotton waits for all three of these, so they must start at 0.
    for (int k = 0; k < kBloodSpots; ++k) zoomBloodDone[k] = 0;
    addSecondSetTools();
    I5_Height = 0;
    addClockParts();
}

// Stacks the enlarged cut by depth: hand 1, cut 2, germs 3, cover 4, blood 5.
void BackHandView::addZoomPictures() {
    zoomHand = picture(zoomLayer, "backHand_Zoom-Hand.png", 510, 724, 1);
    zoomCut = picture(zoomLayer, "Chiro_1.png", 421, 463, 2);
    zoomCutTouchArea = picture(zoomLayer, "Fork-remover_Touch.png", 435, 463, 2);
    zoomCutTouchArea->setVisible(false);
    zoomCutCover = picture(zoomLayer, "Chiro_Cover.png", 421, 463, 4);
    for (int g = 0; g < kGermGroups; ++g) {
        const GermRow& row = kBigGerms[g];
        bigGerms[g] = picture(zoomLayer, *row.frames.frames.begin(), row.position.x, row.position.y, 3);
        GermDrill::pulse(bigGerms[g], row.frames);
    }
    const struct {
        const char* picture;
        DesignPoint position;
    } blood[kBloodSpots] = {{"Blood 3.png", {434, 450}}, {"Blood 2.png", {280, 352}}, {"Blood 1.png", {357, 402}}};
    for (int k = 0; k < kBloodSpots; ++k) {
        zoomBlood[k] = picture(zoomLayer, blood[k].picture, blood[k].position.x, blood[k].position.y, 5);
        // Nothing is seen of the blood until something gives it a scale; unlike the small spots,
        // it gets no heartbeat here.
        zoomBlood[k]->setScale(0);
        zoomBlood[k]->setAnchorPoint({0.5f, 0.9f});
    }
}

// Lays a thread piece, a touch area and a marker on each point of the stitch line, all hidden. The
// three arrays share the index, so stitch i is the same place in each.
void BackHandView::addThreadLine() {
    for (int i = 0; i < kStitches; ++i) {
        const DesignPoint at = kStitchLine[i];
        threadPieces[i] = picture(zoomLayer, "single-dori.png", at.x, at.y, 4);
        threadPieces[i]->setScaleX(1.3f * sx);
        // The four pieces with index 2 to 5 are stretched to 1.7, the ones nearer the ends to 1.5.
        threadPieces[i]->setScaleY((i >= 2 && i <= 5 ? 1.7f : 1.5f) * sy);
        threadPieces[i]->setVisible(false);
        stitchTouchAreas[i] = picture(zoomLayer, "Spray_Intersect.png", at.x, at.y, 4);
        stitchTouchAreas[i]->setScale(s);
        stitchTouchAreas[i]->setVisible(false);
        stitchCut[i] = 0;

        threadMarkers[i] = picture(zoomLayer, "Thread_Indication.png", at.x, at.y, 4);
        threadMarkers[i]->setRotation(55);
        // Every second marker (1, 3, 5, 7, 9) is mirrored, so neighbours along the cut face
        // opposite ways.
        threadMarkers[i]->setFlipX(i % 2 == 1);
        threadMarkers[i]->setVisible(false);
        // The pulse is started while the marker is hidden, so showing one later takes only
        // setVisible, as pickUpNeedle does with marker 0.
        threadMarkers[i]->runAction(ZorRepeatForever::applyRepeatForever(
            ZorSequence::applySequence(ZorScaleTo::applyScale(0.3f, 1.1f * sx, 1.1f * sy),
                                       ZorScaleTo::applyScale(0.3f, sx, sy), nullptr)));
    }
}

void BackHandView::addNeedleAreas() {
    // Holds the addresses of the member pointers, so the loop can store each new sprite in the
    // member itself and not in a copy.
    eng::Sprite** areas[] = {&needleTipArea, &needleEyeArea, &stitchEntryArea, &stitchExitArea};
    for (eng::Sprite** area : areas) {
        *area = parkedPicture(zoomLayer, "Spray_Intersect.png", 4);
        (*area)->setScale(3 * s);
        (*area)->setVisible(false);
    }
    needleTipArea->setColor({250, 0, 0});
    stitchEntryArea->setColor({250, 0, 0});
    needleCover = parkedPicture(zoomLayer, "Niddle_Hide.png", 4);
    needleCover->setScaleY(8 * sy);
    needleCover->setVisible(false);
}

// All are children of the view rather than of zoomLayer, which raiseTool relies on when it
// reorders them through the view.
void BackHandView::addSecondSetTools() {
    cotton2Tool = parkedPicture(this, "BackHand_Cotton.png", 6);
    cotton2TouchArea = parkedPicture(this, "Fork-remover_Touch.png", 6);
    cotton2TouchArea->setVisible(false);
    bigBandage = parkedPicture(this, "bandage_Big1.png", 6);
    scissorsTool = parkedPicture(this, "BackHand_Scissors-1.png", 6);
    // This angle and the touch area's -20 are repeated in pickUpScissors, since raiseTool clears
    // them; keep both places equal.
    scissorsTool->setRotation(55);
    scissorsTouchArea = parkedPicture(this, "Fork-remover_Touch.png", 6);
    scissorsTouchArea->setRotation(-20);
    scissorsTouchArea->setVisible(false);
}

void BackHandView::addClockParts() {
    const struct {
        eng::Sprite* BackHandView::*part;
        const char* picture;
        int z;
    } parts[] = {
        {&BackHandView::clockBack, "backHand_Clock_bg.png", 20},
        {&BackHandView::clockFace, "Backhand_Clock.png", 21},
        {&BackHandView::clockSide, "Backhand_Clock_Side.png", 22},
        {&BackHandView::clockTop, "Backhand_Clock_Top.png", 23},
        {&BackHandView::clockMiddle, "Backhand_Clock_middle.png", 24},
    };
    // Builds the clock from back to front at depths 20 to 24, above even a raised tool at 10. Each
    // part is parked at scale 0, so it needs both a position and a scale before it can be seen.
    for (const auto& row : parts) {
        eng::Sprite* part = parkedPicture(this, row.picture, row.z);
        part->setScale(0);
        // Stores the sprite in the member the row names, so a new part needs only a new row.
        this->*row.part = part;
    }
}
