// The X-ray view: a still copy of the scene drawn into a texture, made
// see-through where the scanner's window lies so the bone beneath shows.
#include "NailView.h"
#include "ZorActions.h"
#include "ZorTimer.h"
#include "eng/Renderer.h"

namespace {

constexpr float kGone = -1000000;

// The patient parts that stand on the level itself, in drawing order.
constexpr PatientPart kLevelParts[] = {PatientPart::BackHair, PatientPart::LeftEar, PatientPart::RightEar,
                                       PatientPart::Body,     PatientPart::Face,    PatientPart::Dress};

}  // namespace

void NailView::ClearTexture() {
    if (!xrayTexture) return;
    xrayTexture->beginWithClear(0, 0, 0, 1);
    xrayTexture->drawNode(background);
    for (PatientPart which : kLevelParts)
        if (eng::Sprite* picture = part(which)) xrayTexture->drawNode(picture);
    xrayTexture->drawNode(patientLayer);
    xrayTexture->drawNode(handLayer);
    xrayTexture->drawNode(xrayBackground);
    xrayTexture->drawNode(bottomPanel);
    xrayTexture->drawNode(xrayButton);
    xrayTexture->drawNode(hints[9]);
    xrayTexture->drawNode(sprayButton);
    xrayTexture->drawNode(cutterButton);
    xrayTexture->drawNode(iceButton);
    xrayTexture->end();
}

// Only alpha is written: the mask's opaque pixels make the copy transparent.
void NailView::drawTexture() {
    if (!xrayTexture) return;
    xrayTexture->begin();
    eng::setColorMask(false, false, false, true);
    xrayTexture->drawNode(xrayBackgroundCopy);
    xrayMask->setVisible(true);
    xrayTexture->drawNode(xrayMask);
    xrayMask->setVisible(false);
    eng::setColorMask(true, true, true, true);
    xrayTexture->end();
}

void NailView::fun_Hide_Xray(float) {
    patientShows(&PatientCharacter::HappyExpression, 1);
    toolTouchOn = 1;
    if (xraySoundStarted == 1) {
        xraySoundStarted = 0;
        stopSound(xraySound);
    }
    taskPraise();
    thirdPanelDone[3] = 1;

    for (int i = 0; i < kThorns; ++i) {
        thorns[i]->setVisible(true);
        thornBases[i]->setVisible(true);
    }
    for (eng::Sprite* nailPart : nailParts[injuredFinger]) nailPart->setVisible(true);

    fun_Hide_hint(10);
    fun_Show_Settings();
    currentTool = NailToolNone;
    xrayAvailable = 0;

    const eng::Vec2 gone = ZorDesign::toPoints({384, kGone});
    auto leaveDown = [&](eng::Node* node, float x) {
        node->stopAllActions();
        node->runAction(ZorSequence::applySequence(
            ZorEaseBackIn::applyAction(eng::MoveTo::create(0.5f, {x, gone.y})), eng::Place::create(gone), nullptr));
    };
    leaveDown(xrayBackground, gone.x);
    leaveDown(xrayViewer, xrayViewer->getPositionX());
    const float maskX = xrayDarkMask->getPositionX();
    leaveDown(xrayDarkMask, maskX);
    leaveDown(xrayMask, maskX);

    xrayButton->stopAllActions();
    xrayButton->runAction(ZorSequence::applySequence(eng::MoveTo::create(0.5f, ZorDesign::toPoints({629, 89})),
                                                     ZorShow::create(), nullptr));

    for (eng::Node* node : {static_cast<eng::Node*>(boneArea), static_cast<eng::Node*>(xrayArea)}) {
        node->stopAllActions();
        park(node);
    }
    xrayIndicatorHand->stopAllActions();
    place(xrayIndicatorHand, {-1000000, 1});
    if (xrayTexture) {
        xrayTexture->stopAllActions();
        park(xrayTexture);
    }
    bone->stopAllActions();
    reorderChild(bone, 4);
    park(bone);

    fun_Shift3_panel();
}
