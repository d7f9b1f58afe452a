// Buttons and the Back key pressed in quick succession, as a child would: the
// first navigation press of a scene wins, Back during a page turn speaks to
// one scene only and never quits, hidden pop-ups stay quiet, and the Back key
// waits while the app is in the background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppGlobals.h"
#include "BackHandView.h"
#include "ChooseCharacterScreen.h"
#include "Design.h"
#include "Harness.h"
#include "HelloWorld.h"
#include "NailPolish.h"
#include "ShareScreen.h"
#include "ZorNavigation.h"
#include "eng/AudioRecord.h"
#include "eng/Director.h"
#include "eng/TouchInput.h"
#include "menus_fixture.h"

namespace {

hc::Harness& H() { return hc::Harness::instance(); }

// Where the scene stands when the first press comes.
enum class Start {
    Title,              // buttons in
    Choice,             // back button showing
    ChoiceReady,        // a patient on the stage that takes taps, back button showing
    BackHand,           // next and previous showing
    BackHandOverlay,    // the settings overlay unfolded and taking taps
    Decoration,         // next and previous showing
    DecorationSticker,  // a tattoo on the hand: the delete icon shows
    DecorationPolish,   // the polish pop-up open
    DecorationHidden,   // three pop-ups closed and hidden in the scene
    Drawing,
    Share,  // pushed over the back of the hand, its back button showing
};

enum class Press {
    None,
    Back,
    BackInBackground,  // the app in the background meanwhile
    Play,              // title
    ChoiceBack,        // the patient choice's back button
    Patient,           // the patient on the stage
    Next,
    Previous,
    Delete,  // decoration's delete icon
    Home,    // overlay's home, or the drawing page's home
    Menu,    // overlay's menu
    ShareBack,
};

struct Race {
    const char* what;
    Start scene;
    Press first;
    Press second;
    float delay;  // seconds between the two presses; 0: in one instant
    const char* expectedScene;
    int clicks;       // "Button.m4a" played from the first press on
    int titleBuilds;  // "title_Mendora.mp3" played: one per title built
};

// Every press of the table, in the order of the issue it came from.
const Race kRaces[] = {
    {"title: play, then Back before the page turn", Start::Title, Press::Play, Press::Back, 0.2f,
     "ChooseCharacterScreen", 1, 0},
    {"title: Back during the page turn into the choice", Start::Title, Press::Play, Press::Back, 0.5f, "HelloWorld",
     1, 1},
    {"choice: back button, then Back before the page turn", Start::Choice, Press::ChoiceBack, Press::Back, 0.1f,
     "HelloWorld", 1, 1},
    {"choice: Back during the page turn into the title", Start::Choice, Press::ChoiceBack, Press::Back, 0.45f,
     "HelloWorld", 1, 1},
    {"choice: Back during the page turn into the level", Start::ChoiceReady, Press::Patient, Press::Back, 1.1f,
     "HelloWorld", 0, 1},
    {"choice: patient, then the back button", Start::ChoiceReady, Press::Patient, Press::ChoiceBack, 0.5f,
     "BackHandView", 0, 0},
    {"back of hand: next, then previous", Start::BackHand, Press::Next, Press::Previous, 0.3f, "FrontHandView", 1, 0},
    {"back of hand: next and previous in one instant", Start::BackHand, Press::Next, Press::Previous, 0,
     "FrontHandView", 1, 0},
    {"back of hand: previous, then next", Start::BackHand, Press::Previous, Press::Next, 0.1f,
     "ChooseCharacterScreen", 1, 0},
    {"back of hand: next, then Back", Start::BackHand, Press::Next, Press::Back, 0.2f, "FrontHandView", 1, 0},
    {"back of hand: Back during the page turn into the palm", Start::BackHand, Press::Next, Press::Back, 0.6f,
     "HelloWorld", 1, 1},
    {"back of hand: Back twice in one instant", Start::BackHand, Press::Back, Press::Back, 0, "HelloWorld", 0, 1},
    {"back of hand: Back, then next in one instant", Start::BackHand, Press::Back, Press::Next, 0, "HelloWorld", 0,
     1},
    {"back of hand: Back in the background", Start::BackHand, Press::BackInBackground, Press::None, 0,
     "BackHandView", 0, 0},
    {"overlay: home, then Back during the page turn into the title", Start::BackHandOverlay, Press::Home, Press::Back,
     0.6f, "HelloWorld", 1, 1},
    {"overlay: home, then menu", Start::BackHandOverlay, Press::Home, Press::Menu, 0.2f, "HelloWorld", 1, 1},
    {"overlay: home, then next", Start::BackHandOverlay, Press::Home, Press::Next, 0.2f, "HelloWorld", 1, 1},
    {"overlay: next, then home", Start::BackHandOverlay, Press::Next, Press::Home, 0.2f, "FrontHandView", 1, 0},
    {"decoration: next, then delete", Start::DecorationSticker, Press::Next, Press::Delete, 0.35f, "Design", 1, 0},
    {"decoration: delete, then next", Start::DecorationSticker, Press::Delete, Press::Next, 0.1f, "NailPolish", 1, 0},
    {"decoration: previous, then next", Start::Decoration, Press::Previous, Press::Next, 0.1f, "NailView", 1, 0},
    {"decoration: Back with the polish pop-up open", Start::DecorationPolish, Press::Back, Press::None, 0,
     "HelloWorld", 0, 1},
    {"decoration: Back with three hidden pop-ups", Start::DecorationHidden, Press::Back, Press::None, 0, "HelloWorld",
     0, 1},
    {"share screen: back button twice in one instant", Start::Share, Press::ShareBack, Press::ShareBack, 0,
     "BackHandView", 1, 0},
    {"drawing page: home and Back in one instant", Start::Drawing, Press::Home, Press::Back, 0, "HelloWorld", 1, 1},
};

void show(eng::Scene* scene) {
    eng::Director::getInstance()->replaceScene(scene);
    H().step(2);
}

ChooseCharacterScreen* choiceLayer() {
    eng::Scene* scene = H().runningScene();
    if (!scene || scene->isTransition() || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<ChooseCharacterScreen*>(scene->getChildren().front());
}

// The choice's back button pops in and out; waits until it has just popped in.
void waitForChoiceBackButton() {
    ChooseCharacterScreen* screen = choiceLayer();
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 200 && screen->backButton()->getScaleX() > 0.1f; ++i) H().step(1);
    for (int i = 0; i < 300 && screen->backButton()->getScaleX() < 0.9f; ++i) H().step(1);
}

// Down and up with no frame between: two of these make two presses in one instant.
void press(eng::Vec2 at) {
    H().down(at.x, at.y);
    H().up(at.x, at.y);
}

void openAndClose(eng::Vec2 button) {
    press(button);
    H().wait(0.3f);
    press({693, 833});  // the pop-up's close button
    H().wait(1.5f);
}

void setUpScene(Start start) {
    switch (start) {
        case Start::Title:
            show(HelloWorld::scene());
            H().wait(3.5f);
            break;
        case Start::Choice:
            show(ChooseCharacterScreen::scene());
            waitForChoiceBackButton();
            break;
        case Start::ChoiceReady:
            show(ChooseCharacterScreen::scene());
            H().wait(3.2f);     // the cards are in
            press({626, 379});  // card 2
            H().wait(2.2f);     // its patient stands and takes taps
            waitForChoiceBackButton();
            break;
        case Start::BackHand:
            show(BackHandView::scene());
            H().wait(1);
            break;
        case Start::BackHandOverlay:
            show(BackHandView::scene());
            H().wait(1);
            press({100, 868});
            H().wait(1.05f);
            break;
        case Start::Decoration:
            show(NailPolish::scene());
            H().wait(1);
            break;
        case Start::DecorationSticker:
            show(NailPolish::scene());
            H().wait(1);
            press({521, 94});  // tattoo button
            H().wait(0.3f);
            press({150, 700});  // the first tattoo
            H().wait(1.5f);
            break;
        case Start::DecorationPolish:
            show(NailPolish::scene());
            H().wait(1);
            press({241, 90});  // polish button
            H().wait(0.3f);
            break;
        case Start::DecorationHidden:
            show(NailPolish::scene());
            H().wait(1);
            openAndClose({241, 90});
            openAndClose({521, 94});
            openAndClose({241, 90});
            break;
        case Start::Drawing:
            show(Design::scene());
            H().wait(1);
            break;
        case Start::Share:
            show(BackHandView::scene());
            H().wait(1);
            ZorNavigation::pushView(ShareScreen::scene());
            H().wait(0.3f);
            break;
    }
}

bool inOverlay(Start start) { return start == Start::BackHandOverlay; }

void doPress(Press what, Start start) {
    switch (what) {
        case Press::None:
            break;
        case Press::Back:
            H().back();
            break;
        case Press::BackInBackground:
            H().background();
            H().back();
            H().step(1);
            H().foreground();
            break;
        case Press::Play:
            press({382, 310});
            break;
        case Press::ChoiceBack: {
            ChooseCharacterScreen* screen = choiceLayer();
            ASSERT_NE(screen, nullptr);
            ASSERT_GT(screen->backButton()->getScaleX(), 0.9f) << "the back button shows when pressed";
            press({100, 868});
            break;
        }
        case Press::Patient:
            press({323, 600});
            break;
        case Press::Next:
            press({start == Start::Decoration || start == Start::DecorationSticker ? 321.f : 340.f, 868});
            break;
        case Press::Previous:
            press({221, 868});
            break;
        case Press::Delete:
            press({83, 219});
            break;
        case Press::Home:
            press(inOverlay(start) ? eng::Vec2(100, 738) : eng::Vec2(680, 750));
            break;
        case Press::Menu:
            press({100, 498});
            break;
        case Press::ShareBack:
            press({367, 876});
            break;
    }
}

int timesPlayed(const std::vector<eng::AudioEvent>& sounds, const char* file) {
    int n = 0;
    for (const eng::AudioEvent& e : sounds)
        if (e.kind == eng::AudioEvent::EffectPlay && e.file == file) ++n;
    return n;
}

class NavigationRaceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(H().boot()); }
    void SetUp() override { Character_Selection = 1; }
    void TearDown() override { Character_Selection = 1; }
};

TEST_F(NavigationRaceTest, TheFirstNavigationPressOfASceneWins) {
    eng::Director* director = eng::Director::getInstance();
    for (const Race& race : kRaces) {
        SCOPED_TRACE(race.what);
        setUpScene(race.scene);
        H().takeSounds();
        doPress(race.first, race.scene);
        if (race.delay > 0) H().wait(race.delay);
        doPress(race.second, race.scene);
        H().wait(2.5f);
        const std::vector<eng::AudioEvent> sounds = H().takeSounds();
        if (director->isEnded()) {
            ADD_FAILURE() << "the game quit";
            H().relaunchTitle();
            director = eng::Director::getInstance();
            continue;
        }
        EXPECT_EQ(H().runningSceneClass(), race.expectedScene);
        EXPECT_EQ(timesPlayed(sounds, "Button.m4a"), race.clicks);
        EXPECT_EQ(timesPlayed(sounds, "title_Mendora.mp3"), race.titleBuilds);
        EXPECT_EQ(menus_test::newlyMissingAssets(), 0);
    }
}

// Back on a settled title still ends the game, once the page turn into it is over.
TEST_F(NavigationRaceTest, BackEndsTheGameOnlyFromASettledTitle) {
    setUpScene(Start::Choice);
    doPress(Press::ChoiceBack, Start::Choice);
    H().wait(0.45f);
    ASSERT_TRUE(H().runningScene()->isTransition());
    H().back();
    H().step(1);
    EXPECT_FALSE(eng::Director::getInstance()->isEnded());
    H().wait(0.5f);
    ASSERT_EQ(H().runningSceneClass(), "HelloWorld");
    H().back();
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());
    H().relaunchTitle();
}

}  // namespace
