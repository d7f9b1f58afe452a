/*
 * Shows the title: tables describe the pictures and buttons, and init turns them into sprites,
 * menus and timed actions. The intro runs as independent delayed sequences, which
 * fun_TitleObjects_Movement replaces after 3 s with endless idle loops for the props. Repeating
 * timers swing the buttons and send the bird across. Button presses squash the item, and play and
 * more then act through a short timer. The sound state lives in the shared status_sound, and
 * logoBusy_ keeps logo taps apart.
 */
#include "HelloWorld.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "AppGlobals.h"
#include "ChooseCharacterScreen.h"
#include "ZorActions.h"
#include "ZorArray.h"
#include "ZorButton.h"
#include "ZorButtonImage.h"
#include "ZorFrameAnimation.h"
#include "ZorImage.h"
#include "ZorNavigation.h"
#include "ZorParticle.h"
#include "ZorSound.h"
#include "ZorString.h"
#include "ZorTimer.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Platform.h"
#include "eng/Random.h"

namespace {

// The more-apps button shows from the day after this one.
constexpr const char* kMoreAppsFrom = "20160811";
constexpr const char* kStoreSearch = "market://search?q=pub:Quavimo";

constexpr const char* kSoundOn = "Main_sound-on.png";
constexpr const char* kSoundOff = "Main_sound-off.png";
constexpr const char* kClick = "Button.m4a";
constexpr const char* kTitleVoice = "title_Mendora.mp3";
constexpr const char* kOpeningMovements = "title start movements.m4a";

struct PictureLayout {
    const char* file;
    float x, y;
    // Rows with 0 start without size and are grown by an action: the logo by its entrance, the
    // injection and the bandage by their throbs. The ice cube starts at 5 and shrinks to 1.
    double scale;  // times the axes scale
    int z;
    float anchorX, anchorY;
    float rotation;
    // Set for the ice cube alone, which would otherwise be seen at five times its size before its
    // turn.
    bool hidden;
};

// Indexed by HelloWorld::Picture.
constexpr PictureLayout kPictures[HelloWorld::PictureCount] = {
    {"Main_bg.png", 384, 512, 1, 1, 0.5f, 0.5f, 0, false},
    {"Main_mendora.png", 389, 681, 0, 2, 0.5f, 0.5f, 0, false},
    {"Main_spray.png", 93, 10000, 1, 3, 0.5f, 0, 0, false},
    {"Main_snow.png", 302, 720, 5, 3, 0.5f, 0.5f, 0, true},
    {"MAin_Injection.png", 522, 700, 0, 3, 0.6f, 0, 20, false},
    {"Main_towel.png", 682, -500, 1, 3, 0.3f, 1, 0, false},
    {"Main_bandage.png", 671, 492, 0, 3, 0.5f, 0.5f, 0, false},
};

constexpr float kSprayParticlesX = 111, kSprayParticlesY = 801;
// Props at 3 are drawn in front of the menus at 2, and the bird at 5 passes over both.
constexpr int kPropZ = 3;
constexpr int kBirdZ = 5;
constexpr int kMenuZ = 2;

struct ButtonLayout {
    const char* file;
    float x, y;  // where the menu stands
    eng::SEL_MenuHandler press;
    // Entrance: wait, go to the position plus the offset, swing to the
    // position minus it, and spin the item by spin degrees.
    float delay;
    // With the more button at x 127 and an offset of 100, the menu goes to 227, swings to 27 and
    // is then set back to 127. The play button does the same vertically: 310, 280, 340, 310.
    float offsetX, offsetY;
    // Full turns only, so the item ends at the angle it started from.
    float spin;
};

// Indexed by HelloWorld::Button.
const ButtonLayout kButtons[HelloWorld::ButtonCount] = {
    {"Main_play.png", 382, 310, menu_selector(HelloWorld::fun_playAction), 0, 0, -30, 360},
    {"Main_more.png", 127, 175, menu_selector(HelloWorld::fun_MoreAction), 0.2f, 100, 0, -360},
    {kSoundOn, 629, 175, menu_selector(HelloWorld::fun_SoundAction), 0.2f, -100, 0, -360},
};

struct SoundChoice {
    int data;
    const char* file;
};

// The number is what playSound passes along. Numbers without a row, such as 7, play nothing, and 0
// is kept free because the intro table uses it for no sound.
constexpr SoundChoice kPropSounds[] = {
    {1, "band-it entry.m4a"},       {2, "can drop.m4a"},
    {3, "enty of cloth.m4a"},       {4, "ice cube fall.m4a"},
    {5, "injection  appearing.m4a"}, {6, "ice cube movements.m4a"},
    {8, "towel movements.m4a"},
};

constexpr const char* kFirstBirdFrame = "Main_bird1.png";
constexpr int kBirdFrames = 11;
// Eleven frames at 0.1 s make one wing cycle of 1.1 s.
constexpr float kBirdFrameDelay = 0.1f;

// Random values in [0, 1], the two ways the title draws them.
double randomUnitDouble() { return double(eng::arc4random()) / 4294967295.0; }
// Exactly 1 can occur: the largest 32-bit draw rounds up to 2^32 when it becomes a float, and the
// factor then gives 1.
float randomUnitFloat() { return float(eng::arc4random()) * 0x1p-32f; }

// An absolute rotation (ZorRotateTo turns by its angle).
eng::FiniteTimeAction* rotateTo(float duration, float angle) { return eng::RotateTo::create(duration, angle); }

}  // namespace

HelloWorld* HelloWorld::create() { return eng::createNode<HelloWorld>(); }

eng::Scene* HelloWorld::scene() { return eng::Scene::createWithLayer<HelloWorld>(); }

// Built from the same tables as the screen, so a new row is listed without further work. The two
// files that init does not take from a table are added by hand; of the bird only the first frame
// is included.
std::vector<std::string> HelloWorld::pictureFiles() {
    std::vector<std::string> files;
    for (const PictureLayout& picture : kPictures) files.push_back(picture.file);
    for (const ButtonLayout& button : kButtons) files.push_back(button.file);
    files.push_back(kSoundOff);
    files.push_back(kFirstBirdFrame);
    return files;
}

// init plays this very list, so the names given to callers cannot drift from what is heard.
std::vector<std::string> HelloWorld::openingEffects() { return {kTitleVoice, kOpeningMovements}; }

std::string HelloWorld::getCurrentLocalDate() { return eng::formatTime("%Y%m%d", eng::nowLocalTime(), 10); }

bool HelloWorld::nowAfterThisDate(const char* date) {
    // Year, month and day have fixed widths and stand in that order, so comparing text compares
    // dates. The given day itself does not count: "20160811" yields 0 and is false, "20160812" is
    // true.
    return std::strcmp(getCurrentLocalDate().c_str(), date) > 0;
}

bool HelloWorld::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    sx_ = win.width / 768;
    sy_ = win.height / 1024;
    // One common factor keeps the buttons in proportion. On a 768 by 1536 window sx_ is 1, sy_ is
    // 1.5 and s_ is 1.25.
    s_ = (sx_ + sy_) / 2;

    if (nowAfterThisDate(kMoreAppsFrom)) moreAppsToShow = 1;

    // Comes before the opening effects, which it would otherwise cut off.
    ZorSound::stopAllEffects();
    buttonsEntered_ = false;
    logoBusy_ = false;
    I5_Height = 0;

    addPicture(Background);
    addPicture(Logo);
    // Needs the logo sprite stored by addPicture just above.
    startLogoEntrance();
    for (const std::string& effect : openingEffects()) ZorSound::playEffect(effect);

    for (Picture prop : {Spray, IceCube, Injection, Towel, Bandage}) addPicture(prop);
    addSprayParticles();
    // The sequences are attached to sprites in pictures_, so every picture has to exist by now.
    startIntro();

    addButton(PlayButton);
    // Without this button its slot is not filled, and enterButton returns early for such a slot.
    if (moreAppsToShow == 1) addButton(MoreButton);
    addButton(SoundButton);
    ZorTimer::ZorSchedule(this, schedule_selector(HelloWorld::fun_Buttons_movement), 3);

    addBird();
    ZorTimer::ZorSchedule(this, schedule_selector(HelloWorld::fun_BirdAction), 6);
    ZorTimer::ZorScheduleOnce(this, schedule_selector(HelloWorld::fun_TitleObjects_Movement), 3);
    // The sound button is built with the "on" picture; this corrects it when the sound is off. It
    // must find the button already in items_.
    ZorTimer::ZorScheduleOnce(this, schedule_selector(HelloWorld::fun_SoundCheck), 0);
    return true;
}

void HelloWorld::addPicture(Picture picture) {
    const PictureLayout& layout = kPictures[picture];
    eng::Sprite* image = ZorImage::imageAdd(layout.file);
    ZorImage::applyPosition(image, layout.x, layout.y);
    // The factor is a double in the table and is multiplied before narrowing to float.
    ZorImage::applyScaleX(image, float(layout.scale * sx_));
    ZorImage::applyScaleY(image, float(layout.scale * sy_));
    ZorImage::applyAnchorPoint(image, layout.anchorX, layout.anchorY);
    ZorImage::applyRotation(image, layout.rotation);
    ZorImage::applyHidden(image, layout.hidden);
    addChild(image, layout.z);
    pictures_[picture] = image;
}

// One turn anticlockwise growing to half size, then one turn back to full size.
void HelloWorld::startLogoEntrance() {
    eng::FiniteTimeAction* spinOut = ZorEaseBackOut::applyAction(
        ZorSpawn::applySpawn(ZorRotateTo::applyRotate(0.4f, -360), scaleToAxes(0.4f, 0.5), nullptr));
    eng::FiniteTimeAction* spinBack = ZorEaseBackOut::applyAction(
        ZorSpawn::applySpawn(ZorRotateTo::applyRotate(0.3f, 360), scaleToAxes(0.3f, 1), nullptr));
    // The entrance is over after 0.1 + 0.4 + 0.3 = 0.8 s, well before the logo's first intro row
    // at 1.3 s.
    ZorImage::applyAction(pictures_[Logo],
                          ZorSequence::applySequence(ZorDelayTime::applyDelayTime(0.1f), spinOut, spinBack, nullptr));
}

void HelloWorld::addSprayParticles() {
    sprayParticles_ = eng::ParticleSystem::create("BathView_Sprayparticle.plist");
    ZorParticle::applyPosition(sprayParticles_, kSprayParticlesX, kSprayParticlesY);
    ZorParticle::applyScaleX(sprayParticles_, sx_);
    ZorParticle::applyScaleY(sprayParticles_, sy_);
    addChild(sprayParticles_, kPropZ);
    // Quiet until the idle loop of the spray calls fun_resetSpray.
    sprayParticles_->stopSystem();
}

// Every row is set up now; its start time is the first action of its sequence.
void HelloWorld::startIntro() {
    struct IntroRow {
        float start;  // seconds from the build
        Picture prop;
        int sound;  // fun_PlaySounds data, 0 for none
        // The static table outlives a screen, so it holds the functions that make the actions and
        // not the actions themselves; each build gets fresh ones.
        eng::FiniteTimeAction* (HelloWorld::*move)();
    };
    static const IntroRow kIntro[] = {
        {0.8f, Spray, 2, &HelloWorld::sprayDrop},
        {1.3f, Logo, 0, &HelloWorld::wobble},  // beside the entrance
        {1.6f, IceCube, 4, &HelloWorld::iceCubeAppear},
        {1.7f, Logo, 0, &HelloWorld::pulse},
        {1.7f, Spray, 0, &HelloWorld::pulse},
        {1.9f, Injection, 5, &HelloWorld::injectionThrob},
        {2.2f, Towel, 3, &HelloWorld::towelRise},
        {2.5f, Bandage, 1, &HelloWorld::bandageThrob},
    };

    // The logo is left out on purpose of this list: its entrance is already running, and stopping
    // it would leave the logo at size 0 until its pulse.
    for (Picture prop : {Spray, IceCube, Injection, Towel, Bandage}) pictures_[prop]->stopAllActions();
    // Rows are separate sequences, so one sprite may have two running. They must not overlap in
    // what they change: the spray lands and wobbles until 0.8 + 0.5 + 0.2 = 1.5 s, and its pulse
    // starts at 1.7 s.
    for (const IntroRow& row : kIntro) {
        eng::FiniteTimeAction* wait = ZorDelayTime::applyDelayTime(row.start);
        eng::FiniteTimeAction* move = (this->*row.move)();
        eng::FiniteTimeAction* sequence = row.sound
                                              ? ZorSequence::applySequence(wait, playSound(row.sound), move, nullptr)
                                              : ZorSequence::applySequence(wait, move, nullptr);
        ZorImage::applyAction(pictures_[row.prop], sequence);
    }
}

eng::FiniteTimeAction* HelloWorld::sprayDrop() {
    return ZorSequence::applySequence(ZorMoveTo::applyMove(0.5f, 93, 633), wobble(), nullptr);
}

eng::FiniteTimeAction* HelloWorld::wobble() {
    // The last step takes no time and removes the 10-degree tilt.
    return ZorSequence::applySequence(rotateTo(0.1f, -10), rotateTo(0.1f, 10), rotateTo(0, 0), nullptr);
}

eng::FiniteTimeAction* HelloWorld::iceCubeAppear() {
    // Showing comes first, because the sprite was built hidden and scaling alone would not reveal
    // it.
    return ZorSequence::applySequence(ZorShow::create(), scaleToAxes(0.1f, 1), nullptr);
}

eng::FiniteTimeAction* HelloWorld::pulse() {
    return ZorSequence::applySequence(scaleToAxes(0.1f, 0.95), scaleToAxes(0.1f, 1), nullptr);
}

eng::FiniteTimeAction* HelloWorld::injectionThrob() { return throb(4, 0.1f); }

eng::FiniteTimeAction* HelloWorld::towelRise() { return ZorMoveTo::applyMove(0.3f, 682, 777); }

eng::FiniteTimeAction* HelloWorld::bandageThrob() { return throb(3, 0.05f); }

// Each beat takes 0.2 s and ends at 0.3 of full size; the last step then grows the prop to full
// size. The injection needs 4 x 0.2 + 0.1 = 0.9 s, the bandage 3 x 0.2 + 0.05 = 0.65 s.
eng::FiniteTimeAction* HelloWorld::throb(unsigned times, float lastDuration) {
    eng::FiniteTimeAction* beat = ZorSequence::applySequence(scaleToAxes(0.1f, 0.5), scaleToAxes(0.1f, 0.3), nullptr);
    return ZorSequence::applySequence(ZorRepeat::applyRepeat(beat, times), scaleToAxes(lastDuration, 1), nullptr);
}

eng::FiniteTimeAction* HelloWorld::playSound(int data) {
    // The number itself travels in the pointer argument. fun_PlaySounds turns it back the same way
    // and never follows it as an address.
    return ZorCallFuncND::create(this, callfuncND_selector(HelloWorld::fun_PlaySounds),
                                 reinterpret_cast<void*>(intptr_t(data)));
}

eng::FiniteTimeAction* HelloWorld::scaleToAxes(float duration, double factorX, double factorY) {
    return ZorScaleTo::applyScale(duration, float(factorX * sx_), float(factorY * sy_));
}

void HelloWorld::addButton(Button button) {
    const ButtonLayout& layout = kButtons[button];
    eng::MenuItemImage* item = ZorButtonImage::imageAdd(layout.file, layout.file, this, layout.press);
    // The item has no size until enterButton grows it at the first tick of the button timer.
    ZorButtonImage::applyScale(item, 0);
    // The menu carries the position and the item inside it the scale and spin, which is why
    // enterButton gives each its own action.
    eng::Menu* menu = ZorButton::btnAdd(item, this, layout.x, layout.y);
    reorderChild(menu, kMenuZ);
    items_[button] = item;
    menus_[button] = menu;
}

void HelloWorld::addBird() {
    bird_ = ZorImage::imageAdd(kFirstBirdFrame);
    // Parked far outside the screen until fun_BirdAction gives the first flight its start.
    ZorImage::applyPosition(bird_, 1000000, 100000);
    ZorImage::applyScaleX(bird_, sx_);
    ZorImage::applyScaleY(bird_, sy_);
    addChild(bird_, kBirdZ);

    ZorArray* frames = new ZorArray();
    for (int i = 1; i <= kBirdFrames; ++i) frames->setObject(ZorString::stringWithFormat("Main_bird%d.png", i));
    eng::FiniteTimeAction* flap = ZorFrameAnimation::applyFrame(kBirdFrameDelay, frames);
    // Balances the new above, once applyFrame has taken what it needs from the list.
    frames->release();
    // The wings beat forever on their own, so a flight only has to add a move.
    ZorImage::applyAction(bird_, ZorRepeatForever::applyRepeatForever(flap));
}

void HelloWorld::fun_PlaySounds(eng::Node* node, void* data) {
    (void)node;
    const int choice = int(reinterpret_cast<intptr_t>(data));
    for (const SoundChoice& sound : kPropSounds)
        if (sound.data == choice) ZorSound::playEffect(sound.file);
}

void HelloWorld::fun_resetSpray() {
    // Called between the two tilts in each pass of the spray loop, so burst and sound repeat about
    // every half second.
    sprayParticles_->resetSystem();
    ZorSound::playEffect("Spray_new.mp3");
}

void HelloWorld::fun_resetTitle(float dt) {
    (void)dt;
    // Runs 1 s after a logo tap and lets the logo answer again.
    logoBusy_ = false;
}

// The idle loops. Their random values are drawn once, here, so every pass of
// a loop moves alike.
void HelloWorld::fun_TitleObjects_Movement(float dt) {
    (void)dt;
    const double k0 = randomUnitDouble();
    const float k1 = randomUnitFloat();
    const float k2 = randomUnitFloat();
    const double k3 = randomUnitDouble();
    const double k4 = randomUnitDouble();
    const double k5 = randomUnitDouble();
    const double k6 = randomUnitDouble();
    const float k7 = randomUnitFloat();
    const float k8 = randomUnitFloat();

    eng::FiniteTimeAction* spray = ZorSequence::applySequence(
        rotateTo(0.2f, 4), ZorCallFunc::create(this, callfunc_selector(HelloWorld::fun_resetSpray)),
        rotateTo(0.3f, -4), nullptr);
    // Waits 1 to 1.5 s, then turns 200 to 360 degrees forth and back by separately drawn angles.
    // With k1 = 0.5 and k2 = 0.25 it turns 280 and returns 240, so each pass leaves the cube 40
    // degrees further round.
    eng::FiniteTimeAction* iceCube = ZorSequence::applySequence(
        ZorDelayTime::applyDelayTime(float(1 + 0.5 * k0)), playSound(6),
        ZorRotateBy::applyRotate(0.1f, 200 + 160 * k1), ZorRotateBy::applyRotate(0.1f, -(200 + 160 * k2)), nullptr);
    // Only the height shrinks, to between 0.3 and 0.6 of full size, while the width stays; the
    // second half restores it.
    eng::FiniteTimeAction* injection = ZorSequence::applySequence(
        ZorDelayTime::applyDelayTime(float(0.5 + k3)),
        ZorSpawn::applySpawn(scaleToAxes(1, 1, 0.3 + 0.3 * k4), rotateTo(1, 20), nullptr),
        ZorSpawn::applySpawn(rotateTo(1, -20), scaleToAxes(1, 1), nullptr), nullptr);
    eng::FiniteTimeAction* towel =
        ZorSequence::applySequence(playSound(8), rotateTo(2, 20), rotateTo(2, -20), nullptr);
    // Width and height are drawn apart, so the bandage is usually squeezed out of proportion
    // before it returns to full scale.
    eng::FiniteTimeAction* bandage = ZorSequence::applySequence(
        ZorSpawn::applySpawn(scaleToAxes(0.5f, 0.3 + 0.3 * k5, 0.3 + 0.3 * k6),
                             ZorRotateBy::applyRotate(0.5f, 200 + 160 * k7), nullptr),
        ZorSpawn::applySpawn(ZorRotateBy::applyRotate(0.5f, -(200 + 160 * k8)), scaleToAxes(0.5f, 1), nullptr),
        nullptr);

    const struct {
        Picture prop;
        eng::FiniteTimeAction* loop;
    } loops[] = {{Spray, spray}, {IceCube, iceCube}, {Injection, injection}, {Towel, towel}, {Bandage, bandage}};
    for (const auto& entry : loops) {
        // Whatever remains of the intro is dropped first. An endless loop beside it would change
        // the same scale and angle.
        pictures_[entry.prop]->stopAllActions();
        ZorImage::applyAction(pictures_[entry.prop], ZorRepeatForever::applyRepeatForever(entry.loop));
    }
}

void HelloWorld::fun_Buttons_movement(float dt) {
    (void)dt;
    // The timer comes back every 3 s, but the entry sound belongs to the first time only.
    if (!buttonsEntered_) {
        ZorSound::playEffect("button entry.m4a");
        buttonsEntered_ = true;
    }
    enterButton(PlayButton);
    if (moreAppsToShow == 1) enterButton(MoreButton);
    enterButton(SoundButton);
}

void HelloWorld::enterButton(Button button) {
    eng::Menu* menu = menus_[button];
    eng::MenuItemImage* item = items_[button];
    // Covers the more button, which is built only when moreAppsToShow is 1.
    if (!menu || !item) return;
    const ButtonLayout& layout = kButtons[button];
    const float x = ZorButton::fetchPositionX(menu), y = ZorButton::fetchPositionY(menu);

    menu->stopAllActions();
    // The swing is measured from where the menu stands now and would end one offset away. The
    // closing move of no duration returns it to the table position, so the offsets do not add up
    // from one round to the next.
    eng::FiniteTimeAction* swing = ZorSequence::applySequence(
        ZorMoveTo::applyMove(0.2f, x + layout.offsetX, y + layout.offsetY),
        ZorEaseBackOut::applyAction(ZorMoveTo::applyMove(0.3f, x - layout.offsetX, y - layout.offsetY)),
        ZorMoveTo::applyMove(0, layout.x, layout.y), nullptr);
    // From the second round on the item already has scale s_, so only the spin is visible.
    eng::FiniteTimeAction* grow =
        ZorSpawn::applySpawn(ZorScaleTo::applyScale(0.2f, s_), ZorRotateBy::applyRotate(0.2f, layout.spin), nullptr);
    // Both halves get the same delay, which keeps the spin in step with the swing.
    if (layout.delay > 0) {
        swing = ZorSequence::applySequence(ZorDelayTime::applyDelayTime(layout.delay), swing, nullptr);
        grow = ZorSequence::applySequence(ZorDelayTime::applyDelayTime(layout.delay), grow, nullptr);
    }
    ZorButton::applyAction(menu, swing);
    ZorButtonImage::applyAction(item, grow);
}

void HelloWorld::fun_BirdAction(float dt) {
    (void)dt;
    ZorSound::playEffect("bird fly.m4a");
    // Heights fall between 50 and 1000, drawn separately for start and end, so the path may slope.
    const float fromY = 50 + 950 * randomUnitFloat();
    const float toY = 50 + 950 * randomUnitFloat();
    ZorImage::applyPosition(bird_, 850, fromY);
    // The flight lasts 5 s and the timer comes every 6 s, so one flight is over before the bird is
    // moved back to the right.
    ZorImage::applyAction(bird_, ZorMoveTo::applyMove(5, -200, toY));
}

void HelloWorld::fun_SoundCheck(float dt) {
    (void)dt;
    // Any value other than 0 or 1 leaves the picture as it is.
    if (status_sound == 1) showSoundState(kSoundOn);
    else if (status_sound == 0) showSoundState(kSoundOff);
}

void HelloWorld::showSoundState(const char* file) {
    ZorButtonImage::changeNormalImage(items_[SoundButton], file);
    // Both states get the picture, or the old one would reappear while the button is pressed.
    ZorButtonImage::changeSelectedImage(items_[SoundButton], file);
}

// Thin, back, flat, back; the rotation is set straight in case a spin was cut.
void HelloWorld::squash(eng::MenuItemImage* item) {
    // A grow or spin from enterButton may still be running and would work against the squash. The
    // steps below end on scale s_ and angle 0, which repairs whatever was cut.
    item->stopAllActions();
    ZorButtonImage::applyAction(
        item, ZorSequence::applySequence(ZorScaleTo::applyScale(0.1f, float(0.1 * sx_), sy_),
                                         ZorScaleTo::applyScale(0.1f, s_),
                                         ZorScaleTo::applyScale(0.1f, sx_, float(0.1 * sy_)),
                                         ZorScaleTo::applyScale(0.1f, s_), rotateTo(0, 0), nullptr));
}

void HelloWorld::fun_playAction(eng::Object* sender) {
    (void)sender;
    // Lets only the press that starts the navigation through, so repeated taps do not schedule the
    // next screen again.
    if (!ZorNavigation::beginNavigation()) return;
    ZorSound::playEffect(kClick);
    squash(items_[PlayButton]);
    // Four squash steps of 0.1 s fill exactly this wait, so the button finishes moving before the
    // page turns. The more button uses the same time.
    ZorTimer::ZorScheduleOnce(this, schedule_selector(HelloWorld::fun_play), 0.4f);
}

void HelloWorld::fun_MoreAction(eng::Object* sender) {
    (void)sender;
    ZorSound::playEffect(kClick);
    squash(items_[MoreButton]);
    ZorTimer::ZorScheduleOnce(this, schedule_selector(HelloWorld::fun_Moree), 0.4f);
}

// Turning the sound on brings the music volume back too: a trip to the
// background with the sound off leaves it at 0.
void HelloWorld::fun_SoundAction(eng::Object* sender) {
    (void)sender;
    squash(items_[SoundButton]);
    if (status_sound == 0) {
        status_sound = 1;
        showSoundState(kSoundOn);
        ZorSound::resumeMusic();
        ZorSound::applyEffectsVolume(1.0f);
        ZorSound::applyMusicVolume(1.0f);
        // Played after the volume is restored, since before that it would be inaudible.
        ZorSound::playEffect(kClick);
    } else if (status_sound == 1) {
        status_sound = 0;
        showSoundState(kSoundOff);
        // Paused, not stopped, so that resumeMusic can carry on from here. Effects are still
        // requested while the sound is off, but at volume 0.
        ZorSound::pauseMusic();
        ZorSound::applyEffectsVolume(0.0f);
    }
}

void HelloWorld::fun_play(float dt) {
    (void)dt;
    ZorNavigation::presentView(ChooseCharacterScreen::scene(), ZorTransitionPageTurnForwards, 0.2f);
}

void HelloWorld::fun_Moree(float dt) {
    (void)dt;
    eng::openURL(kStoreSearch);
}

void HelloWorld::storeTouch(const eng::TouchSet& touches, bool writeToLog) {
    // An empty set leaves the last stored point untouched.
    if (touches.empty()) return;
    touchPoint_ = touches.front()->getLocation();
    if (writeToLog) eng::log("%f,%f", touchPoint_.x, touchPoint_.y);
}

void HelloWorld::touchesBegan(const eng::TouchSet& touches) {
    // Has to run before the hit test, which reads the stored point.
    storeTouch(touches, true);
    if (touches.empty() || logoBusy_) return;
    eng::Sprite* logo = pictures_[Logo];
    if (!logo->boundingBox().containsPoint(touchPoint_)) return;
    // Raised until fun_resetTitle, so quick taps cannot stack the voice or the jump.
    logoBusy_ = true;
    ZorSound::playEffect(kTitleVoice);
    // Two hops within 0.2 s that end on the logo's own table position, so repeated taps do not
    // shift it.
    ZorImage::applyAction(logo, ZorJumpTo::applyJump(0.2f, 389, 681, 10, 2));
    ZorTimer::ZorScheduleOnce(this, schedule_selector(HelloWorld::fun_resetTitle), 1);
}

void HelloWorld::touchesMoved(const eng::TouchSet& touches) { storeTouch(touches, true); }

void HelloWorld::touchesEnded(const eng::TouchSet& touches) { storeTouch(touches, false); }

void HelloWorld::keyBackClicked() { ZorNavigation::end(); }
