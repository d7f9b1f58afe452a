// The nail decoration's photo flow: a flash, a framed picture saved as
// "Image_Save.png" that flies in and turns over, and four share buttons under
// it. The next touch puts the photo away. The camera button stands far above
// the screen.
#include "AppGlobals.h"
#include "NailPolish.h"
#include "ZorActions.h"
#include "ZorButton.h"
#include "ZorButtonImage.h"
#include "ZorDesign.h"
#include "ZorImage.h"
#include "ZorParticle.h"
#include "ZorShare.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/OrbitCamera.h"
#include "eng/Platform.h"
#include "eng/Texture.h"
#include "eng/TextureCache.h"

namespace {

// The share buttons and the photo frame are all children of this one layer, so these z orders
// alone settle what covers what.
constexpr int kCameraTag = 77775, kShareTag = 6666;
constexpr int kCameraZ = 500;
constexpr int kShareZ = 350000001;
// From back to front: backdrop (3 million), flash (5 million), frame and fresh photo (35 million),
// raised photo (40 million), particles (350 million). The share menus are created one step above
// the particles. Keep this order when changing a single value.
constexpr int kPhotoFrameZ = 35000000, kFlashZ = 5000000, kBackdropZ = 3000000;
constexpr int kParticlesZ = 350000000;
constexpr int kPhotoZ = 35000000, kPhotoRaisedZ = 40000000;
// Counted from the moment the photo is put away. The slowest share button has shrunk after 0.15 +
// 0.5 = 0.65 s, so a new photo cannot start while one is still closing.
constexpr float kCameraOnDelay = 1.5f;

// Both delays are in seconds: growDelay runs from the press of the camera button, shrinkDelay from
// the touch that puts the photo away.
struct ShareLayout {
    const char* file;
    float x;
    eng::SEL_MenuHandler press;
    float growDelay, shrinkDelay;
};

// Rows are indexed by ShareButton, so their order must follow the enum. The delays make the
// buttons appear from left to right and vanish from right to left.
const ShareLayout kShareButtons[NailPolish::ShareButtonCount] = {
    {"Quenby_facebook.png", 160, menu_selector(NailPolish::fun_facebookAction), 2.0f, 0.15f},
    {"Quenby_twitter.png", 310, menu_selector(NailPolish::fun_twitterAction), 2.1f, 0.1f},
    {"Quenby_email.png", 460, menu_selector(NailPolish::fun_EmailAction), 2.2f, 0.05f},
    {"Quenby_save.png", 610, menu_selector(NailPolish::fun_SaveAction), 2.3f, 0.0f},
};
constexpr float kShareY = 124;

void playClick() { ZorSound::playEffect("Button.m4a"); }

eng::FiniteTimeAction* moveTo(float duration, float x, float y) { return ZorMoveTo::applyMove(duration, x, y); }

}  // namespace

void NailPolish::addCameraFlow() {
    cameraButton = addImageButton("Quenby_camera.png", menu_selector(NailPolish::fun_cameraAction), &cameraMenu,
                                  340 * sx, (86800 + I5_Height) * sy, s, kCameraZ, kCameraTag);
    for (int i = 0; i < ShareButtonCount; ++i) {
        const ShareLayout& row = kShareButtons[i];
        // Scale 0 keeps a share button out of sight until growShareButtons brings it up to s.
        shareButtons[i] = addImageButton(row.file, row.press, &shareMenus[i], row.x * sx, (kShareY - I5_Height) * sy,
                                         0, kShareZ, kShareTag);
    }

    photoFrame = ZorImage::imageAdd(this, "Main_Photo_Frame.png", 384 * sx, 512 * sy);
    ZorDesign::applyAxesScale(photoFrame);
    ZorImage::applyHidden(photoFrame, true);
    reorderChild(photoFrame, kPhotoFrameZ);

    flash = ZorImage::imageAdd(this, "Flash_White.png", 384 * sx, 512 * sy);
    ZorDesign::applyAxesScale(flash);
    ZorImage::applyAlpha(flash, 0);
    reorderChild(flash, kFlashZ);

    colourBackdrop = ZorImage::imageAdd(this, "Btn_Color_Bg.png", 0, 0);
    ZorDesign::applyAxesScale(colourBackdrop);
    ZorImage::applyAlpha(colourBackdrop, 0);
    reorderChild(colourBackdrop, kBackdropZ);

    praiseParticles = ZorParticle::particleAdd(this, "good_job.plist", 539 * sx, (30 - I5_Height) * sy);
    ZorParticle::applyScaleX(praiseParticles, sx);
    ZorParticle::applyScaleY(praiseParticles, sy);
    reorderChild(praiseParticles, kParticlesZ);
    praiseParticles->setVisible(false);
}

// The button is switched off first, so a second press cannot start another photo while this one
// runs; fun_CameraOn switches it on again after dismissPhoto. From photoShown = 1 on, the next
// touch to reach touchesBegan closes the photo instead of pressing a tool.
void NailPolish::fun_cameraAction(eng::Object*) {
    ZorButton::applyTouchEnabled(cameraMenu, false);
    playClick();
    ZorTimer::ZorScheduleOnce(this, schedule_selector(NailPolish::fun_CameraSound), 0.3f);
    photoShown = 1;

    // Still transparent here: takePhoto makes it opaque only after the scene has been drawn, which
    // keeps it out of the picture.
    ZorImage::applyPosition(colourBackdrop, 384 * sx, 512 * sy);
    eng::log("camera started");
    ZorImage::applyAction(flash, ZorSequence::applySequence(ZorFadeIn::applyFadeIn(0.2f),
                                                            ZorFadeOut::applyFadeOut(0.3f), nullptr));
    eng::log("camera 1");
    // The order of these calls matters. The frame must be visible before takePhoto draws the
    // scene, and flyPhotoIn loads the file that takePhoto has just written.
    ZorImage::applyHidden(photoFrame, false);
    takePhoto();
    flyPhotoIn();
    growShareButtons();
}

// The scene with the frame on top, without the overlay, the navigation
// buttons, the camera and the delete icon.
void NailPolish::takePhoto() {
    eng::RenderTexture* picture = eng::RenderTexture::create(int(winSize.width), int(winSize.height));
    if (picture) picture->setPosition(winSize.width / 2, winSize.height / 2);
    eng::log("camera 2");
    fun_Hide_Settings();
    eng::log("camera 3....3");
    ZorButton::applyHidden(cameraMenu, true);
    eng::log("camera 3....4");
    ZorButton::applyHidden(previousMenu, true);
    ZorImage::applyHidden(deleteIcon, true);
    eng::log("camera 3");
    if (picture) {
        picture->begin();
        // Drawing the parent rather than this layer takes in whatever else the scene holds.
        // Without a parent nothing is drawn.
        if (eng::Node* scene = hostScene()) picture->drawNode(scene);
        picture->end();
    }
    // The frame is part of the picture by now, so its own sprite goes away again and the backdrop
    // comes up behind the photo.
    ZorImage::applyHidden(photoFrame, true);
    ZorImage::applyAlpha(colourBackdrop, 255);
    // Without a render texture nothing is saved, but the controls are hidden and the backdrop is
    // shown all the same, so dismissPhoto has the same state to undo in both cases.
    if (!picture) return;

    eng::Image* image = picture->newImage();
    // Each photo is saved under the same name, so a texture still cached from an earlier one could
    // turn up in flyPhotoIn. Emptying the cache first forces a fresh load.
    eng::TextureCache::instance().removeAllTextures();
    const std::string path = eng::writableFolder() + "Image_Save.png";
    picture->saveToFile(path);
    if (image) {
        eng::TextureCache::instance().addImageWithKey("Image_Key", eng::Texture::createFromImage(image));
        image->release();
    }
}

// Two sequences run on the photo side by side. The first waits 0.5 s and jumps up from below the
// screen. The second waits 0.6 s, reaches y 80 at 1.1 s, raises the photo, turns it over for 1 s
// and starts the particles at 2.1 s. An earlier photo is removed first, so there is one at most.
void NailPolish::flyPhotoIn() {
    if (photo) photo->removeFromParent();
    photo = nullptr;
    eng::Sprite* made = ZorImage::imageAdd(eng::writableFolder() + "Image_Save.png");
    ZorImage::applyAnchorPoint(made, 0.5f, 0.5f);
    ZorImage::applyPosition(made, 384 * sx, -512 * sy);
    ZorImage::applyScale(made, s);
    addChild(made, kPhotoZ);
    photo = made;
    reorderChild(shareMenus[Facebook], kPhotoZ);

    ZorImage::applyAction(photo, ZorSequence::applySequence(ZorDelayTime::applyDelayTime(0.5f),
                                                            ZorJumpTo::applyJump(0.5f, 384 * sx, 140 * sy, 50, 1),
                                                            nullptr));
    // All three parts last 1 s. The photo already stands at y 80, so the first half of the move
    // holds it there and the second lifts it to the middle.
    eng::FiniteTimeAction* turnOver = ZorSpawn::applySpawn(
        ZorScaleTo::applyScale(1, 0.5f), eng::OrbitCamera::create(1, 1, 0, 180, 180, 0, 0),
        ZorSequence::applySequence(moveTo(0.5f, 384 * sx, 80 * sy), moveTo(0.5f, 384 * sx, 512 * sy), nullptr),
        nullptr);
    ZorImage::applyAction(
        photo, ZorSequence::applySequence(ZorDelayTime::applyDelayTime(0.6f), moveTo(0.5f, 384 * sx, 80 * sy),
                                          ZorCallFunc::create(this, callfunc_selector(NailPolish::ReorderPhoto)),
                                          turnOver,
                                          ZorCallFunc::create(this, callfunc_selector(NailPolish::Display_ShareButton)),
                                          nullptr));
}

// The delays of 2.0 to 2.3 s are tuned to flyPhotoIn, whose turn ends at 2.1 s; changing the
// timing there means changing the table too.
void NailPolish::growShareButtons() {
    for (int i = 0; i < ShareButtonCount; ++i) {
        shareButtons[i]->stopAllActions();
        ZorButtonImage::applyAction(
            shareButtons[i],
            ZorSequence::applySequence(ZorDelayTime::applyDelayTime(kShareButtons[i].growDelay),
                                       ZorEaseBackOut::applyAction(ZorScaleTo::applyScale(0.5f, s)), nullptr));
    }
}

void NailPolish::shrinkShareButtons() {
    for (int i = 0; i < ShareButtonCount; ++i) {
        // If the photo is put away within the first 2 s, the grow actions are still waiting.
        // Unless they are stopped, the buttons would come up after the photo has gone.
        shareButtons[i]->stopAllActions();
        ZorButtonImage::applyAction(
            shareButtons[i],
            ZorSequence::applySequence(ZorDelayTime::applyDelayTime(kShareButtons[i].shrinkDelay),
                                       ZorEaseBackIn::applyAction(ZorScaleTo::applyScale(0.5f, 0)), nullptr));
    }
}

// Undoes what fun_cameraAction and takePhoto changed. The camera button becomes visible at once
// but takes no press until fun_CameraOn runs.
void NailPolish::dismissPhoto() {
    photoShown = 0;
    ZorButton::applyHidden(previousMenu, false);
    ZorButton::applyHidden(cameraMenu, false);
    ZorImage::applyHidden(deleteIcon, false);
    ZorTimer::ZorScheduleOnce(this, schedule_selector(NailPolish::fun_CameraOn), kCameraOnDelay);
    fun_Show_Settings();
    praiseParticles->setVisible(false);
    if (photo) photo->removeFromParent();
    photo = nullptr;
    ZorImage::applyAlpha(colourBackdrop, 0);
    shrinkShareButtons();
}

void NailPolish::fun_CameraSound(float) { ZorSound::playEffect("Camera Click.mp3"); }

// Lifts the photo above the frame's z just before it turns. The pointer is null once the photo has
// been put away, and then nothing happens.
void NailPolish::ReorderPhoto() {
    if (photo) reorderChild(photo, kPhotoRaisedZ);
}

// Starts only the particles; the share buttons grow on their own delays.
void NailPolish::Display_ShareButton() { praiseParticles->setVisible(true); }

void NailPolish::fun_CameraOn(float) { ZorButton::applyTouchEnabled(cameraMenu, true); }

// None of the four share handlers clears photoShown, so the photo stays up and can be shared
// several ways in turn.
void NailPolish::fun_facebookAction(eng::Object*) {
    eng::log("fb");
    playClick();
    ZorShare::ZorFacebook();
}

void NailPolish::fun_twitterAction(eng::Object*) {
    eng::log("TW");
    playClick();
    ZorShare::ZorTwitter();
}

void NailPolish::fun_EmailAction(eng::Object*) {
    eng::log("Em");
    playClick();
    ZorShare::ZorEmail();
}

void NailPolish::fun_SaveAction(eng::Object*) {
    eng::log("SV");
    playClick();
    ZorShare::ZorSaveImageInAlbum();
}
