// The settings overlay in a host that stands in for a level: unfolding,
// folding, home and menu, the sound switch and the shared picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "SettingButtons.h"
#include "ZorSound.h"
#include "eng/AudioRecord.h"
#include "eng/Director.h"
#include "eng/Platform.h"
#include "eng/Texture.h"
#include "menus_fixture.h"

namespace {

using eng::AudioEvent;
using menus_test::ChildHost;

// Centres of the buttons in scene points, all at x 100. The tests tap by position, so moving a
// button in the overlay means moving its point here. Share has no point because its menu sits out
// of reach.
const eng::Vec2 kSettings(100, 868), kHome(100, 738), kSound(100, 618), kMenu(100, 498);
// Compared as whole strings with the file name of the picture in use, so the spelling has to match
// the names the overlay loads, letter for letter.
const char* const kSoundOn = "setting_SOUJND ON.png";
const char* const kSoundOff = "setting_SOUND OFF.png";

class OverlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(hc::Harness::instance().boot()); }

    void SetUp() override {
        menus_test::newlyMissingAssets();
        // These globals outlive a test: UnfoldTimings, for one, ends with NailView_SettingOn at 1.
        // Each test therefore starts from sound on, overlay closed and both volumes full.
        status_sound = 1;
        NailView_SettingOn = 0;
        ZorSound::applyEffectsVolume(1);
        ZorSound::applyMusicVolume(1);
    }

    void TearDown() override {
        EXPECT_EQ(menus_test::newlyMissingAssets(), 0) << "the pack lacks a picture";
        status_sound = 1;
        ZorSound::applyEffectsVolume(1);
        ZorSound::applyMusicVolume(1);
    }

    // A host on screen with its overlay at z 500, tag 9999.
    SettingButtons* open() {
        // May be called more than once in a test; host and overlay then point to the newest pair.
        host = ChildHost::create(false);
        overlay = SettingButtons::create();
        host->addChild(overlay, 500, SettingButtons::kTag);
        menus_test::show(host);
        // Drops whatever the build and the scene change played, so that a test counts sounds from
        // its own first tap.
        harness().takeSounds();
        return overlay;
    }

    void unfoldAndWaitForTouch() {
        harness().tap(kSettings.x, kSettings.y);
        // Just past the first second, during which the unfolded items ignore taps. The click of
        // the settings button is then dropped from the record too.
        harness().wait(1.05f);
        harness().takeSounds();
    }

    // 0 is folded away and 1 fully grown; a value between the two means the item is still spinning
    // in or out.
    float scaleOf(SettingButtons::Item item) const { return overlay->itemImage(item)->getScaleY(); }
    bool touchOn(SettingButtons::Item item) const { return overlay->itemMenu(item)->isTouchEnabled(); }
    std::string soundImage() const {
        return overlay->itemImage(SettingButtons::SoundBtn)->getNormalImage()->pictureFile();
    }

    static hc::Harness& harness() { return hc::Harness::instance(); }

    // Plain pointers that own nothing, null until open() has run, so the helpers above need open()
    // first. The tests that end on the title don't use them after the page turn.
    ChildHost* host = nullptr;
    SettingButtons* overlay = nullptr;
};

// Readable lines for failure messages. gtest evaluates a streamed message only when its check
// fails, so passing tests never get here.
std::vector<std::string> describeAll(const std::vector<AudioEvent>& sounds) {
    std::vector<std::string> lines;
    for (const AudioEvent& e : sounds) lines.push_back(eng::describe(e));
    return lines;
}

TEST_F(OverlayTest, BuildsClosedWithOnlyTheSettingsButton) {
    open();
    EXPECT_EQ(harness().findByTag(SettingButtons::kTag), overlay);
    EXPECT_EQ(overlay->fetchOpen(), 0);
    EXPECT_FLOAT_EQ(scaleOf(SettingButtons::SettingsBtn), 1);
    EXPECT_TRUE(touchOn(SettingButtons::SettingsBtn));
    for (auto item : {SettingButtons::HomeBtn, SettingButtons::SoundBtn, SettingButtons::MenuBtn,
                      SettingButtons::ShareBtn}) {
        // Scale and touch are separate states and need separate checks: during the unfold, home
        // reaches full scale while its touch is still off.
        EXPECT_FLOAT_EQ(scaleOf(item), 0);
        EXPECT_FALSE(touchOn(item));
    }
    // The picture saved by the share test is 1024 high, so a tap on the screen can't reach this
    // menu, even once its touch is on.
    EXPECT_GT(overlay->itemMenu(SettingButtons::ShareBtn)->getPositionY(), 100000) << "out of a player's reach";
}

TEST_F(OverlayTest, UnfoldTimings) {
    open();
    harness().tap(kSettings.x, kSettings.y);
    EXPECT_EQ(NailView_SettingOn, 1);
    EXPECT_EQ(overlay->fetchOpen(), 1);
    const std::vector<AudioEvent> click = harness().takeSounds();
    // ASSERT rather than EXPECT, since the next line reads click[0] and must not run on an empty
    // list.
    ASSERT_EQ(click.size(), 1u) << testing::PrintToString(describeAll(click));
    EXPECT_EQ(click[0].file, "Button.m4a");

    // Home waits 0.1 s, sound 0.2 s and menu 0.3 s, then spins for 0.5 s.
    harness().wait(0.05f);
    EXPECT_FLOAT_EQ(scaleOf(SettingButtons::HomeBtn), 0);
    harness().wait(0.6f);  // 0.66 s
    // Home ends at 0.1 + 0.5 = 0.6 s and menu at 0.3 + 0.5 = 0.8 s, so 0.66 s catches one finished
    // and the other still growing. At 0.86 s all have come to rest.
    EXPECT_FLOAT_EQ(scaleOf(SettingButtons::HomeBtn), 1);
    EXPECT_LT(scaleOf(SettingButtons::MenuBtn), 1);
    harness().wait(0.2f);  // 0.86 s
    for (auto item : {SettingButtons::SettingsBtn, SettingButtons::HomeBtn, SettingButtons::SoundBtn,
                      SettingButtons::MenuBtn}) {
        EXPECT_FLOAT_EQ(scaleOf(item), 1);
        EXPECT_FLOAT_EQ(overlay->itemImage(item)->getRotation(), 0);
    }

    // Within the first second a tap on home does nothing.
    EXPECT_FALSE(touchOn(SettingButtons::HomeBtn));
    harness().tap(kHome.x, kHome.y);  // 0.9 s
    EXPECT_EQ(overlay->fetchNavigationTarget(), SettingButtons::NoTarget);
    EXPECT_TRUE(harness().takeSounds().empty());
    harness().wait(0.1f);
    for (auto item : {SettingButtons::HomeBtn, SettingButtons::SoundBtn, SettingButtons::MenuBtn,
                      SettingButtons::ShareBtn})
        EXPECT_TRUE(touchOn(item));
    EXPECT_FLOAT_EQ(scaleOf(SettingButtons::ShareBtn), 0) << "share is never scaled in";
}

TEST_F(OverlayTest, FoldTimings) {
    open();
    unfoldAndWaitForTouch();
    // Down and up are sent by hand so that the checks below run right after the release, before
    // another frame. Only the step that follows them turns touch off.
    harness().down(kSettings.x, kSettings.y);
    harness().step(1);
    harness().up(kSettings.x, kSettings.y);
    EXPECT_EQ(NailView_SettingOn, 0);
    EXPECT_EQ(overlay->fetchOpen(), 0);
    EXPECT_TRUE(touchOn(SettingButtons::HomeBtn)) << "touch goes off on the next frame";
    harness().step(1);
    for (auto item : {SettingButtons::HomeBtn, SettingButtons::SoundBtn, SettingButtons::MenuBtn,
                      SettingButtons::ShareBtn})
        EXPECT_FALSE(touchOn(item));
    harness().wait(0.85f);
    EXPECT_FLOAT_EQ(scaleOf(SettingButtons::SettingsBtn), 1);
    // Share is left out because it never grew in the first place.
    for (auto item : {SettingButtons::HomeBtn, SettingButtons::SoundBtn, SettingButtons::MenuBtn})
        EXPECT_FLOAT_EQ(scaleOf(item), 0);
}

TEST_F(OverlayTest, FoldingDuringTheUnfoldCancelsItsTouchOn) {
    open();
    harness().tap(kSettings.x, kSettings.y);
    // The fold comes at about 0.4 s, before the unfold's touch-on at 1 s. The wait of 1 s
    // afterwards reaches about 1.4 s, when a touch-on that was not cancelled would have shown.
    harness().wait(0.4f);
    harness().tap(kSettings.x, kSettings.y);
    EXPECT_EQ(NailView_SettingOn, 0);
    harness().wait(1.0f);  // past the unfold's touch-on
    EXPECT_FALSE(touchOn(SettingButtons::HomeBtn));
    EXPECT_FLOAT_EQ(scaleOf(SettingButtons::HomeBtn), 0);
    harness().tap(kHome.x, kHome.y);
    EXPECT_EQ(overlay->fetchNavigationTarget(), SettingButtons::NoTarget);
    // The fold came mid-hop of the settings button's spin; it still comes to rest.
    eng::MenuItemImage* settings = overlay->itemImage(SettingButtons::SettingsBtn);
    // Zero is the item's resting place relative to its menu, not a point of the scene.
    EXPECT_FLOAT_EQ(settings->getPositionX(), 0);
    EXPECT_FLOAT_EQ(settings->getPositionY(), 0);
    EXPECT_FLOAT_EQ(settings->getRotation(), 0);
    EXPECT_FLOAT_EQ(settings->getScaleY(), 1);
}

TEST_F(OverlayTest, HomeLeadsToTheTitle) {
    open();
    unfoldAndWaitForTouch();
    harness().tap(kHome.x, kHome.y);
    EXPECT_EQ(harness().takeSounds().size(), 1u);
    harness().wait(0.45f);
    EXPECT_EQ(harness().runningScene()->getChildren().front(), host) << "navigation waits 0.5 s";
    // 0.45 + 0.5 = 0.95 s, beyond the delay of 0.5 s plus the page turn of 0.2 s.
    harness().wait(0.5f);  // past the 0.2 s page turn
    EXPECT_TRUE(menus_test::isRunningClass("HelloWorld")) << harness().runningSceneClass();
}

TEST_F(OverlayTest, OfTwoPressesTheFirstWins) {
    open();
    unfoldAndWaitForTouch();
    harness().tap(kHome.x, kHome.y);
    // Inside the 0.5 s before home's navigation starts, so the menu tap meets a choice already
    // made but not yet carried out.
    harness().wait(0.2f);
    harness().takeSounds();
    harness().tap(kMenu.x, kMenu.y);
    EXPECT_TRUE(harness().takeSounds().empty()) << "the second press is ignored, click and all";
    EXPECT_EQ(overlay->fetchNavigationTarget(), SettingButtons::TitleTarget);
    // About 0.5 s after the home tap, the page turn has begun and lasts only 0.2 s. A longer wait
    // here would miss it.
    harness().wait(0.3f);
    EXPECT_TRUE(harness().runningScene()->isTransition()) << harness().runningSceneClass();
    harness().wait(0.4f);
    EXPECT_TRUE(menus_test::isRunningClass("HelloWorld")) << harness().runningSceneClass();
    // The pointer is compared, not the class name: a second title replacing the first would have
    // the same name.
    eng::Scene* shown = harness().runningScene();
    harness().wait(1.0f);
    EXPECT_EQ(harness().runningScene(), shown) << "a second navigation followed";
}

TEST_F(OverlayTest, SoundOffThenOn) {
    open();
    harness().step(1);
    unfoldAndWaitForTouch();
    EXPECT_EQ(soundImage(), kSoundOn);

    harness().tap(kSound.x, kSound.y);
    EXPECT_EQ(status_sound, 0);
    EXPECT_EQ(soundImage(), kSoundOff);
    EXPECT_EQ(overlay->itemImage(SettingButtons::SoundBtn)->getSelectedImage()->pictureFile(), kSoundOff);
    std::vector<AudioEvent> off = harness().takeSounds();
    ASSERT_EQ(off.size(), 3u) << testing::PrintToString(describeAll(off));
    // Order matters: the click plays at full volume first, and only then are the music paused and
    // the effects muted.
    EXPECT_EQ(off[0].kind, AudioEvent::EffectPlay);
    EXPECT_EQ(off[0].file, "button.m4a");
    EXPECT_FLOAT_EQ(off[0].volume, 1);
    EXPECT_EQ(off[1].kind, AudioEvent::MusicPause);
    EXPECT_EQ(off[2].kind, AudioEvent::EffectsVolume);
    EXPECT_FLOAT_EQ(off[2].volume, 0);

    // A trip to the background silences the music; sound on must bring it back.
    harness().background();
    harness().foreground();
    EXPECT_FLOAT_EQ(ZorSound::fetchMusicVolume(), 0);
    harness().takeSounds();

    harness().wait(0.6f);
    harness().tap(kSound.x, kSound.y);
    EXPECT_EQ(status_sound, 1);
    EXPECT_EQ(soundImage(), kSoundOn);
    std::vector<AudioEvent> on = harness().takeSounds();
    ASSERT_EQ(on.size(), 5u) << testing::PrintToString(describeAll(on));
    // The first click still plays at volume 0 and can't be heard. The volumes come back next, and
    // a second click, whose file name starts with a capital, is the audible one.
    EXPECT_EQ(on[0].file, "button.m4a");
    EXPECT_FLOAT_EQ(on[0].volume, 0);
    EXPECT_EQ(on[1].kind, AudioEvent::MusicResume);
    EXPECT_EQ(on[2].kind, AudioEvent::EffectsVolume);
    EXPECT_FLOAT_EQ(on[2].volume, 1);
    EXPECT_EQ(on[3].kind, AudioEvent::MusicVolume);
    EXPECT_FLOAT_EQ(on[3].volume, 1);
    EXPECT_EQ(on[4].kind, AudioEvent::EffectPlay);
    EXPECT_EQ(on[4].file, "Button.m4a");
    EXPECT_FLOAT_EQ(on[4].volume, 1);
    EXPECT_FLOAT_EQ(ZorSound::fetchMusicVolume(), 1);
    EXPECT_FLOAT_EQ(ZorSound::fetchEffectsVolume(), 1);
}

TEST_F(OverlayTest, SoundImageFollowsTheSwitchFromTheFrameAfterTheBuild) {
    status_sound = 0;
    open();
    harness().step(1);
    EXPECT_EQ(soundImage(), kSoundOff);
    // Neither 0 nor 1. The new overlay is built with the sound-on picture, and the frame after
    // leaves it alone.
    status_sound = 7;
    open();
    harness().step(1);
    EXPECT_EQ(soundImage(), kSoundOn) << "an unknown value leaves the built image";
}

TEST_F(OverlayTest, OverlayHiddenByItsHostTakesNoTaps) {
    open();
    overlay->setVisible(false);
    harness().tap(kSettings.x, kSettings.y);
    EXPECT_EQ(NailView_SettingOn, 0);
    EXPECT_EQ(overlay->fetchOpen(), 0);
    EXPECT_TRUE(harness().takeSounds().empty());
    EXPECT_EQ(host->touchesSeen, 1) << "the tap goes to the host instead";
    overlay->setVisible(true);
    // The same point works once the overlay shows again, so it was the hiding that blocked the
    // first tap.
    harness().tap(kSettings.x, kSettings.y);
    EXPECT_EQ(NailView_SettingOn, 1);
}

// Width and height of a PNG file, from its header.
bool pngSize(const std::string& path, unsigned* w, unsigned* h) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // Enough for the 8-byte signature, the first chunk's length and type (4 bytes each), then
    // width and height, both big-endian. A width of 768 is stored as 0, 0, 3, 0, since 3 << 8 is
    // 768.
    unsigned char header[24];
    const bool read = std::fread(header, 1, sizeof header, f) == sizeof header;
    std::fclose(f);
    // A file shorter than the header counts as a failure, and w and h keep their old values.
    if (!read) return false;
    *w = (unsigned(header[16]) << 24) | (unsigned(header[17]) << 16) | (unsigned(header[18]) << 8) | header[19];
    *h = (unsigned(header[20]) << 24) | (unsigned(header[21]) << 16) | (unsigned(header[22]) << 8) | header[23];
    return true;
}

TEST_F(OverlayTest, ShareSavesTheHostWithoutItsButtonsAndPushesTheShareScreen) {
    open();
    eng::LayerColor* backdrop = eng::LayerColor::create({0, 0, 255, 255});
    host->addChild(backdrop, -1);
    // Red over the blue backdrop, covering x 50 to 150 and y 818 to 918, which centres it on the
    // settings button. If it were left in the picture, the pixel tested below would be red.
    eng::LayerColor* next = eng::LayerColor::create({255, 0, 0, 255}, 100, 100);
    next->setPosition(50, 818);  // under the settings button
    host->addChild(next, 1, 7777);
    eng::LayerColor* previous = eng::LayerColor::create({0, 255, 0, 255}, 100, 100);
    previous->setVisible(false);
    host->addChild(previous, 1, 8888);
    harness().step(1);

    const std::string path = eng::writableFolder() + "Image_Save.png";
    // A picture left by an earlier run would otherwise let the size check pass without anything
    // being saved.
    std::filesystem::remove(path);
    // Called directly, as no tap can reach the share button. The file is read with no frame in
    // between, so it must be complete when the call returns.
    overlay->fun_ShareAction();
    unsigned w = 0, h = 0;
    ASSERT_TRUE(pngSize(path, &w, &h));
    EXPECT_EQ(w, 768u);
    EXPECT_EQ(h, 1024u);
    eng::Texture* saved = eng::Texture::createFromFile(path);
    ASSERT_NE(saved, nullptr);
    const std::vector<uint8_t> pixels = saved->readPixels();  // bottom-up
    ASSERT_EQ(pixels.size(), size_t(768 * 1024 * 4));
    // Row 868 from the bottom, column 100, four bytes a pixel: (868 * 768 + 100) * 4 = 2666896.
    // Offset 0 is red and offset 2 is blue.
    const uint8_t* atButton = &pixels[(size_t(868) * 768 + 100) * 4];
    EXPECT_EQ(atButton[0], 0);
    EXPECT_EQ(atButton[2], 255) << "neither the settings button nor the next button is in the picture";

    // Hiding lasts only for the picture, and each child gets back the visibility it had rather
    // than simply being shown.
    EXPECT_TRUE(next->isVisible());
    EXPECT_FALSE(previous->isVisible()) << "a child hidden before stays hidden";
    EXPECT_TRUE(overlay->itemMenu(SettingButtons::SettingsBtn)->isVisible());

    // Taken before the wait because the share screen is pushed with a delay, not inside the call
    // above.
    const size_t depth = eng::Director::getInstance()->sceneStackSize();
    eng::Scene* covered = harness().runningScene();
    harness().wait(0.55f);
    EXPECT_EQ(eng::Director::getInstance()->sceneStackSize(), depth + 1);
    EXPECT_TRUE(menus_test::isRunningClass("ShareScreen")) << harness().runningSceneClass();
    eng::Director::getInstance()->popScene();
    harness().step(1);
    EXPECT_EQ(harness().runningScene(), covered);
    EXPECT_EQ(overlay->fetchOpen(), 0);
}

}  // namespace
