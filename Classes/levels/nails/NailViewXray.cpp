// The X-ray view: a still copy of the scene drawn into a texture, made
// see-through where the scanner's window lies so the bone beneath shows.
#include "NailView.h"
#include "ZorActions.h"
#include "ZorTimer.h"
#include "XrayWindow.h"

void NailView::ClearTexture() {
    std::vector<eng::Node*> nodes = XrayWindow::levelParts(this);
    // The background is put in front of the level's parts and the layers, panel and buttons after
    // them, so the list runs from the back of the scene to the front.
    nodes.insert(nodes.begin(), background);
    nodes.insert(nodes.end(), {patientLayer, handLayer, xrayBackground, bottomPanel, xrayButton, hints[9], sprayButton,
                               cutterButton, iceButton});
    XrayWindow::snapshot(xrayTexture, nodes);
}

// Needs a fresh copy from ClearTexture first, as tapBone does, since it cuts into what the texture
// holds.
void NailView::drawTexture() { XrayWindow::punch(xrayTexture, xrayBackgroundCopy, xrayMask); }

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
    endToolDrive();
    // Closes both X-ray rows of the touch chain, so the scan cannot be started again.
    xrayAvailable = 0;

    const eng::Vec2 gone = ZorDesign::toPoints({384, kParked});
    // The slide keeps the x it is given, and the final Place then sets the common parked point.
    // Old actions are stopped so they cannot compete with the slide.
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
    // pickButton hid the button, and it becomes visible again only after reaching its place.
    xrayButton->runAction(ZorSequence::applySequence(eng::MoveTo::create(0.5f, ZorDesign::toPoints({629, 89})),
                                                     ZorShow::create(), nullptr));

    for (eng::Node* node : {static_cast<eng::Node*>(boneArea), static_cast<eng::Node*>(xrayArea)}) {
        node->stopAllActions();
        park(node);
    }
    xrayIndicatorHand->stopAllActions();
    place(xrayIndicatorHand, {kParked, 1});
    // The texture may be null, so it is tested before use.
    if (xrayTexture) {
        xrayTexture->stopAllActions();
        park(xrayTexture);
    }
    bone->stopAllActions();
    reorderChild(bone, 4);
    park(bone);

    // Comes last, after thirdPanelDone[3] is set and the scan's sprites are on their way out.
    fun_Shift3_panel();
}
