// The patient in a bare host scene: build and layout of both forms, blinking,
// expressions, the random expression, breathing, the follow of the finger and
// the hand layer's reactions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "Harness.h"
#include "eng/AssetPaths.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Object.h"
#include "eng/Random.h"
#include "eng/Image.h"
#include "eng/RenderTarget.h"
#include "eng/Renderer.h"
#include "eng/TextureCache.h"
#include "patient_host.h"

namespace hc {
namespace {

using P = PatientPart;
// Positions come out of float interpolation over many frames, so they are compared within this
// absolute margin rather than exactly. Pictures, z orders and action counts are compared exactly.
constexpr float kTolerance = 1e-3f;

std::string picture(const eng::Node* node) { return node ? node->pictureFile() : "(none)"; }

// The frame is an extra argument that printf ignores when the format has only one %d, so one
// helper serves both kinds of pattern: "char%d_face.png" with patient 1 gives char1_face.png, and
// "char%d_eye_ani_L_%d.png" with 3 and 6 gives char3_eye_ani_L_6.png. Names over 127 characters
// would be cut off.
std::string named(const char* format, int patient, int frame = 0) {
    char text[128];
    std::snprintf(text, sizeof text, format, patient, frame);
    return text;
}

// A macro rather than a function, so a failure is reported at the line of the caller. The node
// expression is evaluated twice and must have no side effects; the do/while makes the pair a
// single statement.
#define EXPECT_AT(node, px, py)                            \
    do {                                                   \
        EXPECT_NEAR((node)->getPositionX(), (px), kTolerance); \
        EXPECT_NEAR((node)->getPositionY(), (py), kTolerance); \
    } while (0)

// Tests share a simulated clock counted in frames. show() or startClock() sets its zero, and at()
// moves it forward to an absolute time, so expected values can be written as times on an
// animation's own timeline.
class PatientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Harness::instance().boot());
        // The sink captures this fixture, so it must not outlive it; TearDown takes it out again.
        // It is set after the boot, so what booting logs is not collected.
        eng::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    }

    void TearDown() override {
        // The sink goes before the scene does, so nothing logged while the host is torn down lands
        // in this fixture.
        eng::setLogSink(nullptr);
        showEmpty();
        // The selected patient is a global that outlives the scene. Without this, a test that
        // ended on patient 4 would leave that choice to the next one.
        Character_Selection = 1;
    }

    // Runs a fresh host; the patient's clock starts at 0 when this returns.
    PatientHostLayer* show(PatientHost host, int patient = 1) {
        // The selection has to be set before the scene is made, because the host builds its parts
        // for whichever patient is selected at that moment.
        Character_Selection = patient;
        PatientHostLayer* layer = nullptr;
        eng::Director::getInstance()->replaceScene(patientHostScene(host, &layer));
        Harness::instance().step(2);  // the switch, then a first frame of 0 s
        // Zero and not -1, because the second of the two steps was already the frame at time 0.
        // The returned layer is a plain pointer that belongs to the running scene; do not use it
        // after the next show() or showEmpty().
        frames_ = 0;
        return layer;
    }

    void showEmpty() {
        eng::Director::getInstance()->replaceScene(eng::Scene::create());
        Harness::instance().step(2);
    }

    // Call right after an expression, operation or touch: actions run between
    // frames take their first step a frame later, so time 0 is the next frame.
    void startClock() { frames_ = -1; }

    // Touches are delivered at once: the ended steps start their actions here.
    void tapAndStartClock(float x, float y) {
        // A frame runs between down and up so that the began steps take effect before the ended
        // ones. No frame runs after the up, which is why the clock can be started right behind it.
        Harness::instance().down(x, y);
        Harness::instance().step(1);
        Harness::instance().up(x, y);
        startClock();
    }

    // Steps frames until `seconds` have passed since the clock started.
    void at(float seconds) {
        // Time is rounded to the nearest frame at 60 per second: 0.55 s is frame 33 and 1.57 s is
        // frame 94. The argument is absolute, so a time already passed runs no frames at all, and
        // calls must be made in rising order. After startClock(), at(0.3f) steps 19 times, the
        // first of them being time 0.
        const int target = int(seconds * 60 + 0.5f);
        while (frames_ < target) {
            Harness::instance().step(1);
            ++frames_;
        }
    }

    // Relative counterpart of at(), for tests that play many things in a row and don't care about
    // a common zero.
    void advance(float seconds) { at(float(frames_) / 60 + seconds); }

    // Log lines that are a bare number: the random expression's draw.
    std::vector<std::string> randomDraws() const {
        // "11" counts as a draw, "Your character = 3" does not. Empty lines need their own check,
        // since a search for a non-digit in them finds nothing either.
        std::vector<std::string> draws;
        for (const std::string& line : logLines_)
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) draws.push_back(line);
        return draws;
    }

    // Seeds the random source with the first seed whose next draws pass `draws`.
    static bool seedSoThat(const std::function<bool()>& draws) {
        // Testing a seed uses up its draws, so the seed is set a second time after a match to
        // rewind the source. The predicate must ask for the draws in the order the tested code
        // makes them, and nothing else may draw between this call and that code.
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            eng::seedRandom(seed);
            if (draws()) {
                eng::seedRandom(seed);
                return true;
            }
        }
        // No seed fitted. The source is then left wherever the last try ended, so callers assert
        // on the result before going on.
        return false;
    }
    // Uses up one draw with each call. Chained with &&, the calls describe successive draws; a
    // chain that stops early does no harm because the next seed starts afresh.
    static bool nextDrawIs(uint32_t modulus, uint32_t value) { return eng::arc4random() % modulus == value; }

    // Collects from SetUp on, across all the scenes a test shows. Tests that count lines for one
    // scene clear it after show().
    std::vector<std::string> logLines_;
    // Frames since the clock's zero; -1 means that the next frame to run is time 0.
    int frames_ = 0;
};

// ---- Level form: parts, layout, rest points --------------------------------

struct LevelPartCase {
    int patient;
    PatientPart part;
    // Relative to the parent. The patient layer rests at 0,0 in the level form, so parts on it and
    // parts directly on the host can be given in the same coordinates.
    float x, y;
    float anchorX, anchorY;
    int z;
    float scaleX, scaleY;
    // True when the sprite hangs on the patient layer and so moves along with it; false when it is
    // a direct child of the host and has to be moved on its own.
    bool onPatientLayer;
    const char* picture;  // %d the patient
};

// Patient 1 has the full set of parts. The rows of the other patients are a selection, so a part
// without a row there is covered only by the rest point loop of the test below.
const LevelPartCase kLevelParts[] = {
    {1, P::BackHair, 740, 430, 0.5f, 0.5f, 0, 1, 1, false, "Level_char%d_Back-Hair.png"},
    {1, P::Body, 745, 452, 0.5f, 1, 1, 1, 1, false, "char%d_body.png"},
    {1, P::Dress, 748, 356, 0.5f, 1, 2, 1, 1, false, "char%d_Dress.png"},
    {1, P::Face, 744, 424, 0.5f, 0, 1, 1, 1, false, "char%d_face.png"},
    {1, P::LeftEar, 512, 698, 1, 0.5f, 0, 1, 1, false, "char%d_ear_L.png"},
    {1, P::RightEar, 650, 698, 0, 0.5f, 0, 1, 1, false, "char%d_ear_R.png"},
    {1, P::Glow, 737, 593, 0.5f, 0.5f, 6, 1, 1, true, "char%d_glow.png"},
    {1, P::Lips, 742, 535, 0.5f, 0.5f, 3, 1, 1, true, "char%d_lips_14.png"},
    {1, P::Nose, 736, 643, 0.5f, 0.5f, 6, 1, 1, true, "char%d_nose.png"},
    {1, P::LeftEyelid, 613, 727, 0.5f, 0.5f, 5, 1, 1, true, "char%d_eye_ani_L_5.png"},
    {1, P::LeftEyeWhite, 618, 725, 0.5f, 0.5f, 4, 1, 1, true, "char%d_white_part_L.png"},
    {1, P::LeftEyeball, 618, 722, 0.5f, 0.5f, 4, 1, 1, true, "char%d_eyeball_L.png"},
    {1, P::RightEyelid, 950, 727, 0.5f, 0.5f, 5, 1, 1, true, "char%d_eye_ani_R_5.png"},
    {1, P::RightEyeWhite, 955, 725, 0.5f, 0.5f, 4, 1, 1, true, "char%d_white_part_R.png"},
    {1, P::RightEyeball, 955, 722, 0.5f, 0.5f, 4, 1, 1, true, "char%d_eyeball_R.png"},
    {1, P::LeftEyebrow, 621, 808, 0.5f, 0.5f, 6, 1, 1, true, "char%d_eyebrow_L_5.png"},
    {1, P::RightEyebrow, 950, 808, 0.5f, 0.5f, 6, 1, 1, true, "char%d_eyebrow_R_5.png"},
    {1, P::TopHair, 740, 859, 0.5f, 0.5f, 7, 1, 1, true, "char%d_Top-Hair.png"},
    // Patient 2 has no back hair to show: it is made and parked.
    {2, P::BackHair, 1000000, 1000000, 0.5f, 0.5f, 0, 1, 1, false, "Level_char%d_Back-Hair.png"},
    {2, P::Dress, 747, 372, 0.5f, 1, 2, 1, 1, false, "char%d_Dress.png"},
    {2, P::LeftEyeWhite, 613, 725, 0.5f, 0.5f, 4, 1, 1, true, "char%d_white_part_L.png"},
    {2, P::LeftEyeball, 613, 722, 0.5f, 0.5f, 4, 1, 1, true, "char%d_eyeball_L.png"},
    {3, P::BackHair, 761, 521, 0.5f, 0.5f, 0, 1, 1, false, "Level_char%d_Back-Hair.png"},
    {3, P::Dress, 754, 423, 0.5f, 1, 2, 1, 1, false, "char%d_Dress.png"},
    {3, P::LeftEar, 540, 698, 1, 0.5f, 0, 1, 1, false, "char%d_ear_L.png"},
    // Patient 4's back hair is twice the size and above the ears.
    {4, P::BackHair, 723, 495, 0.5f, 0.5f, 1, 2, 2, false, "Level_char%d_Back-Hair.png"},
    {4, P::Dress, 750, 418, 0.5f, 1, 2, 1, 1, false, "char%d_Dress.png"},
    {4, P::LeftEar, 522, 698, 1, 0.5f, 0, 1, 1, false, "char%d_ear_L.png"},
    {4, P::TopHair, 717, 911, 0.5f, 0.5f, 7, 1, 1, true, "char%d_Top-Hair.png"},
};

TEST_F(PatientTest, LevelBuildPlacesEachPartOfEachPatient) {
    for (int patient = 1; patient <= 4; ++patient) {
        // The checks run at time 0, before breathing has lifted anything, which is why positions
        // can be compared with the layout directly.
        PatientHostLayer* host = show(PatientHost::FrontHandView, patient);
        ASSERT_NE(host->patientLayer, nullptr);
        EXPECT_EQ(host->patientLayer->getParent(), host);
        EXPECT_EQ(host->patientLayer->getZOrder(), 2);
        EXPECT_EQ(host->patientLayerRest, eng::Vec2(0, 0));
        for (const LevelPartCase& c : kLevelParts) {
            if (c.patient != patient) continue;
            SCOPED_TRACE("patient " + std::to_string(patient) + " part " + std::to_string(partIndex(c.part)));
            eng::Sprite* sprite = host->part(c.part);
            ASSERT_NE(sprite, nullptr);
            EXPECT_AT(sprite, c.x, c.y);
            EXPECT_FLOAT_EQ(sprite->getAnchorPoint().x, c.anchorX);
            EXPECT_FLOAT_EQ(sprite->getAnchorPoint().y, c.anchorY);
            EXPECT_EQ(sprite->getZOrder(), c.z);
            EXPECT_FLOAT_EQ(sprite->getScaleX(), c.scaleX);
            EXPECT_FLOAT_EQ(sprite->getScaleY(), c.scaleY);
            // The cast gives both arms of the conditional a common type; the layer and the host
            // are pointers to different classes.
            EXPECT_EQ(sprite->getParent(), c.onPatientLayer ? static_cast<eng::Node*>(host->patientLayer) : host);
            EXPECT_EQ(picture(sprite), named(c.picture, patient));
        }
        // Goes over all parts, including those with no table row for this patient. The expressions
        // and the breathing return parts to these rest points, so a rest that differs from the
        // built position would make a part jump on its first return.
        for (int i = 0; i < kPatientPartCount; ++i) {
            const P which = static_cast<P>(i);
            EXPECT_EQ(host->restPoint(which), host->part(which)->getPosition()) << "rest of part " << i;
        }
        // The eyeballs' rests are also held in two members of their own, which must agree with the
        // general rest points.
        EXPECT_EQ(host->leftEyeballRest, host->restPoint(P::LeftEyeball));
        EXPECT_EQ(host->rightEyeballRest, host->restPoint(P::RightEyeball));
    }
}

TEST_F(PatientTest, OnlyTheBackHandLevelLogsTheCharacter) {
    show(PatientHost::BackHandView, 3);
    show(PatientHost::NailView, 2);
    // Both hosts write to the same log. A single match, carrying the number 3, shows that the back
    // hand host logged and that the nail host with patient 2 stayed silent.
    int lines = 0;
    for (const std::string& line : logLines_)
        if (line.rfind("Your character = ", 0) == 0) {
            ++lines;
            EXPECT_EQ(line, "Your character = 3");
        }
    EXPECT_EQ(lines, 1);
}

// ---- Chooser form ------------------------------------------------------------

TEST_F(PatientTest, ChooserFirstBuildAndRebuildKeepOneCharacterLayer) {
    PatientHostLayer* host = show(PatientHost::ChooseCharacterScreen, 1);
    ASSERT_NE(host->characterLayer, nullptr);
    // In this form everything hangs under the character layer, so the host has one direct child.
    // Moving that layer moves the whole patient.
    EXPECT_EQ(host->getChildrenCount(), 1u);
    EXPECT_EQ(host->characterLayer->getZOrder(), 1);
    // The layer starts far to the left: a part at x 255 inside it is at -945 in the host.
    EXPECT_AT(host->characterLayer, -1200, 0);
    EXPECT_EQ(host->patientLayer->getParent(), host->characterLayer);
    EXPECT_EQ(host->patientLayer->getZOrder(), 2);
    EXPECT_EQ(host->part(P::Face)->getParent(), host->characterLayer);
    EXPECT_EQ(host->part(P::Lips)->getParent(), host->patientLayer);
    EXPECT_AT(host->part(P::LeftEyeWhite), 255, 621);

    // A tap on another card: the same layer is built anew for patient 4.
    Character_Selection = 4;
    // Rebuilding takes both calls, in this order. The parts are new sprites afterwards, so they
    // are fetched again through part() instead of being kept from before.
    host->fun_setCharacter();
    host->fun_setCharacterPosition();
    Harness::instance().step(1);
    EXPECT_EQ(host->getChildrenCount(), 1u);
    ASSERT_EQ(host->getChildren().front(), host->characterLayer);
    // Also shows that the parts of patient 1 were taken off: had they stayed, the reused layer
    // would hold more than seven children. The same goes for the twelve on the patient layer.
    EXPECT_EQ(host->characterLayer->getChildrenCount(), 7u);  // six parts and the patient layer
    EXPECT_EQ(host->patientLayer->getChildrenCount(), 12u);

    eng::Sprite* backHair = host->part(P::BackHair);
    EXPECT_AT(backHair, 321, 496);
    // Only the width is stretched here, unlike the level form, where this patient's back hair is
    // doubled both ways.
    EXPECT_FLOAT_EQ(backHair->getScaleX(), 1.15f);
    EXPECT_FLOAT_EQ(backHair->getScaleY(), 1);
    EXPECT_EQ(backHair->getZOrder(), 0);
    EXPECT_AT(host->part(P::RightEyebrow), 398, 668);
    EXPECT_AT(host->part(P::TopHair), 325, 737);
    EXPECT_EQ(picture(host->part(P::Dress)), "Level_chae4_Dress.png");
    EXPECT_EQ(picture(host->part(P::Body)), "Level_char4_body.png");
    EXPECT_EQ(picture(host->part(P::Lips)), "Level_char4_lips_14.png");
}

TEST_F(PatientTest, ChooserBlinksAndSmilesWithItsOwnPictures) {
    PatientHostLayer* host = show(PatientHost::ChooseCharacterScreen, 2);
    EXPECT_AT(host->part(P::RightEyeball), 397, 628);
    // Half-way through the blink, when the lids show frame 10, the last frame before they run
    // back.
    at(0.55f);
    EXPECT_EQ(picture(host->part(P::LeftEyelid)), "Level_char2_eye_ani_L_10.png");
    EXPECT_EQ(picture(host->part(P::RightEyelid)), "Level_char2_eye_ani_R_10.png");

    // The expression has to pick its pictures by the form of the host: the same call in a level
    // gives char1_lips_17.png, without the Level_ prefix.
    host->HappyExpression();
    startClock();
    at(0.3f);
    EXPECT_EQ(picture(host->part(P::Lips)), "Level_char2_lips_17.png");
    EXPECT_EQ(picture(host->part(P::LeftEyelid)), "Level_char2_eye_ani_L_1.png");
    EXPECT_EQ(picture(host->part(P::LeftEyebrow)), "Level_char2_eyebrow_L_5.png");
    EXPECT_AT(host->part(P::LeftEyebrow), 252, 683);
}

// ---- Blinking ------------------------------------------------------------------

TEST_F(PatientTest, EyelidsBlinkThenRestThreeSeconds) {
    struct Sample {
        float t;
        int frame;
    };
    // Frames last 0.1 s and run 5 up to 10 and back to 5, eleven in all or 1.1 s; with the 3 s
    // rest a cycle takes 4.1 s. That is why 4.15 s still shows 5, the first frame of the second
    // cycle, and 4.25 s shows 6. Samples sit in the middle of a frame, so rounding cannot tip them
    // into a neighbour.
    const Sample samples[] = {{0.05f, 5}, {0.15f, 6}, {0.55f, 10}, {0.65f, 9}, {0.95f, 6},
                              {1.05f, 5}, {2.5f, 5},  {4.05f, 5},  {4.15f, 5}, {4.25f, 6}};
    PatientHostLayer* host = show(PatientHost::NailView, 3);
    for (const Sample& s : samples) {
        at(s.t);
        EXPECT_EQ(picture(host->part(P::LeftEyelid)), named("char%d_eye_ani_L_%d.png", 3, s.frame)) << s.t;
        EXPECT_EQ(picture(host->part(P::RightEyelid)), named("char%d_eye_ani_R_%d.png", 3, s.frame)) << s.t;
    }
}

// ---- Expressions -------------------------------------------------------------

struct FacePart {
    PatientPart part;
    float x, y;
    // The frame number is already written out in the pattern; only the patient is filled in.
    const char* picture;  // %d the patient; null: not checked
};

// Fills in patient 1, so it only fits hosts that were shown with that patient.
void expectFace(PatientHostLayer* host, const std::vector<FacePart>& parts) {
    for (const FacePart& f : parts) {
        SCOPED_TRACE("part " + std::to_string(partIndex(f.part)));
        EXPECT_AT(host->part(f.part), f.x, f.y);
        if (f.picture) {
            EXPECT_EQ(picture(host->part(f.part)), named(f.picture, 1));
        }
    }
}

TEST_F(PatientTest, HitNormalAndHappyAfterPointThreeSeconds) {
    PatientHostLayer* host = show(PatientHost::FrontHandView, 1);

    // Against the rest layout, the hair drops by 15 and the ears and nose by 10, while the
    // eyeballs and eye whites stay where they were.
    host->HitExpression();
    startClock();
    at(0.3f);
    expectFace(host, {{P::Lips, 742, 535, "char%d_lips_13.png"},
                      {P::BackHair, 740, 415, nullptr},
                      {P::TopHair, 740, 844, nullptr},
                      {P::LeftEar, 512, 688, nullptr},
                      {P::RightEar, 650, 688, nullptr},
                      {P::Nose, 736, 633, nullptr},
                      {P::LeftEyeWhite, 618, 725, nullptr},
                      {P::LeftEyelid, 613, 727, "char%d_eye_ani_L_15.png"},
                      {P::RightEyelid, 950, 727, "char%d_eye_ani_R_15.png"},
                      {P::LeftEyeball, 618, 722, nullptr},
                      {P::LeftEyebrow, 626, 801, "char%d_eyebrow_L_6.png"},
                      {P::RightEyebrow, 940, 803, "char%d_eyebrow_R_6.png"}});
    EXPECT_FLOAT_EQ(host->part(P::Face)->getScaleY(), 0.995f);
    EXPECT_EQ(host->part(P::LeftEyelid)->numberOfRunningActions(), 0u) << "the blink loop ended";

    // Played from the hit pose on purpose, so the test sees parts travel home and not merely stay
    // there. The brows end on frame 6, not on frame 5 with which they were built.
    host->NormalExpression();
    startClock();
    at(0.3f);
    expectFace(host, {{P::Lips, 742, 535, "char%d_lips_14.png"},
                      {P::BackHair, 740, 430, nullptr},
                      {P::TopHair, 740, 859, nullptr},
                      {P::LeftEar, 512, 698, nullptr},
                      {P::Nose, 736, 643, nullptr},
                      {P::LeftEyelid, 613, 727, "char%d_eye_ani_L_5.png"},
                      {P::RightEyelid, 950, 727, "char%d_eye_ani_R_5.png"},
                      {P::RightEyeball, 955, 722, nullptr},
                      {P::LeftEyebrow, 621, 808, "char%d_eyebrow_L_6.png"},
                      {P::RightEyebrow, 950, 808, "char%d_eyebrow_R_6.png"}});
    EXPECT_FLOAT_EQ(host->part(P::Face)->getScaleY(), 1);

    // Everything listed except the lips rises from rest: hair by 10, ears and eyes by 5, nose by
    // 3, brows by 15.
    host->HappyExpression();
    startClock();
    at(0.3f);
    expectFace(host, {{P::Lips, 742, 535, "char%d_lips_17.png"},
                      {P::BackHair, 740, 440, nullptr},
                      {P::TopHair, 740, 869, nullptr},
                      {P::LeftEar, 512, 703, nullptr},
                      {P::RightEar, 650, 703, nullptr},
                      {P::Nose, 736, 646, nullptr},
                      {P::RightEyeWhite, 955, 730, nullptr},
                      {P::LeftEyelid, 613, 732, "char%d_eye_ani_L_1.png"},
                      {P::RightEyelid, 950, 732, "char%d_eye_ani_R_1.png"},
                      {P::LeftEyeball, 618, 727, nullptr},
                      {P::LeftEyebrow, 621, 823, "char%d_eyebrow_L_5.png"},
                      {P::RightEyebrow, 950, 823, "char%d_eyebrow_R_5.png"}});
    EXPECT_FLOAT_EQ(host->part(P::Face)->getScaleY(), 1.05f);
    EXPECT_FLOAT_EQ(host->part(P::Lips)->getScaleX(), 0.9f);
}

TEST_F(PatientTest, NormalAfterHappyAfterWeiredBringsTheBrowsHome) {
    PatientHostLayer* host = show(PatientHost::FrontHandView, 1);
    host->WeiredExpression();
    startClock();
    at(0.1f);
    EXPECT_EQ(picture(host->part(P::LeftEyebrow)), "char1_eyebrow_L_3.png");
    host->HappyExpression();
    startClock();
    at(0.1f);
    EXPECT_EQ(picture(host->part(P::RightEyebrow)), "char1_eyebrow_R_5.png");
    // Rest height 808 plus 15, although another expression was cut short just before. The target
    // is measured from the rest point and not from where the brow happened to be.
    EXPECT_AT(host->part(P::LeftEyebrow), 621, 823);
    EXPECT_AT(host->part(P::RightEyebrow), 950, 823);

    host->HappyExpression();
    startClock();
    // Rounds to frame 1, so two frames run: the one at time 0 and one more.
    at(0.02f);  // the brows are mid-jump
    // Interrupts the jump. The brows must still end exactly at rest, so neither a leftover of the
    // jump nor its half-way height may enter into the result.
    host->NormalExpression();
    startClock();
    at(0.2f);
    EXPECT_AT(host->part(P::LeftEyebrow), 621, 808);
    EXPECT_AT(host->part(P::RightEyebrow), 950, 808);
    EXPECT_EQ(picture(host->part(P::LeftEyebrow)), "char1_eyebrow_L_6.png");
}

TEST_F(PatientTest, LeftGlanceThirdVariantEndsOnFramesOneAndThree) {
    PatientHostLayer* host = show(PatientHost::NailPolish, 1);
    // A draw of 2 out of 0 to 2 picks the third variant. Seeding comes after show(), so draws made
    // while the scene is built cannot shift it.
    ASSERT_TRUE(seedSoThat([] { return nextDrawIs(3, 2); }));
    host->LeftEyeExpression();
    startClock();
    at(0.4f);
    // In this variant the two lids stop on different frames, so each side is checked by itself.
    EXPECT_EQ(picture(host->part(P::LeftEyelid)), "char1_eye_ani_L_1.png");
    EXPECT_EQ(picture(host->part(P::RightEyelid)), "char1_eye_ani_R_3.png");
    EXPECT_AT(host->part(P::LeftEyeball), 611, 712);
    EXPECT_AT(host->part(P::LeftEyebrow), 621, 813);
    EXPECT_AT(host->part(P::RightEyebrow), 950, 803);
}

TEST_F(PatientTest, ConfusedEyeballsWalkTheirPath) {
    PatientHostLayer* host = show(PatientHost::NailView, 1);
    host->ConfusedExpression();
    startClock();
    // The eyes don't move in parallel: from rest the left one has gone 13 left and 15 down, the
    // right one 11 left and 18 down.
    at(0.2f);
    EXPECT_AT(host->part(P::LeftEyeball), 605, 707);
    EXPECT_AT(host->part(P::RightEyeball), 944, 704);
    at(0.8f);
    EXPECT_AT(host->part(P::LeftEyeball), 634, 706);
    at(1.0f);
    EXPECT_AT(host->part(P::LeftEyeball), 601, 721);
    EXPECT_AT(host->part(P::RightEyeball), 938, 721);
    EXPECT_EQ(picture(host->part(P::LeftEyelid)), "char1_eye_ani_L_16.png");
    EXPECT_EQ(picture(host->part(P::Lips)), "char1_lips_11.png");
}

// ---- Random expression ---------------------------------------------------------

struct RandomBranch {
    uint32_t draw;       // arc4random() % 3
    const char* logged;  // the draw as logged
    float faceScaleY;    // at 0.15 s
    const char* eyelid;  // at 0.15 s
    // Seconds from the call until the neutral face is played. Blinking restarts on a timer of its
    // own.
    float neutralAfter;
};

TEST_F(PatientTest, RandomExpressionInTheLevelsPlaysEachBranchThenNeutralThenBlinks) {
    const RandomBranch branches[] = {
        {0, "1", 1.05f, "char1_eye_ani_L_8.png", 0.8f},    // RightEyeExpression, first variant
        {1, "2", 0.995f, "char1_eye_ani_L_10.png", 0.8f},  // BlinkingEyeExpression
        {2, "3", 0.995f, "char1_eye_ani_L_16.png", 1.5f},  // ConfusedExpression
    };
    for (const RandomBranch& b : branches) {
        SCOPED_TRACE(b.logged);
        PatientHostLayer* host = show(PatientHost::FrontHandView, 1);
        logLines_.clear();
        // The first draw picks the branch and the second is the glance's variant, pinned to the
        // first one. For the other two branches the second condition merely narrows the choice of
        // seed.
        ASSERT_TRUE(seedSoThat([&] { return nextDrawIs(3, b.draw) && nextDrawIs(3, 0); }));
        host->RandomExpression();
        startClock();
        // No frame has run since the call, so this also proves that the draw is made and logged at
        // once. The logged number is the draw plus one.
        EXPECT_EQ(randomDraws(), std::vector<std::string>{b.logged});
        at(0.15f);
        EXPECT_FLOAT_EQ(host->part(P::Face)->getScaleY(), b.faceScaleY);
        EXPECT_EQ(picture(host->part(P::LeftEyelid)), b.eyelid);

        at(b.neutralAfter - 0.05f);
        EXPECT_NE(host->part(P::Face)->getScaleY(), 1.0f) << "not neutral yet";
        // For the confused face 1.5 + 0.15 would be 1.65 s, past the next check. Since the clock
        // cannot go back, the time is capped at 1.57 s, after the neutral face and before the
        // blink restart.
        at(std::min(b.neutralAfter + 0.15f, 1.57f));
        EXPECT_EQ(picture(host->part(P::Lips)), "char1_lips_14.png");
        at(1.57f);
        // The blink restart falls between 1.57 and 1.65 s in all three branches, even where the
        // neutral face came as early as 0.8 s.
        EXPECT_EQ(host->part(P::LeftEyelid)->numberOfRunningActions(), 0u) << "eyes still";
        at(1.65f);
        EXPECT_FLOAT_EQ(host->part(P::Face)->getScaleY(), 1);
        EXPECT_EQ(host->part(P::LeftEyelid)->numberOfRunningActions(), 1u) << "blinking again";
        EXPECT_EQ(host->part(P::RightEyelid)->numberOfRunningActions(), 1u);
    }
}

TEST_F(PatientTest, RandomExpressionTwiceKeepsOnlyTheLaterReturns) {
    PatientHostLayer* host = show(PatientHost::FrontHandView, 1);
    // First a glance (neutral after 0.8 s), then a confused face (neutral after 1.5 s).
    ASSERT_TRUE(seedSoThat([] { return nextDrawIs(3, 0) && nextDrawIs(3, 0) && nextDrawIs(3, 2); }));
    host->RandomExpression();
    startClock();
    at(0.5f);
    // The clock is not restarted, so times below still count from the first call. The second face
    // starts at 0.5 s, which puts its neutral return at about 2.0 s and its blink restart at about
    // 2.1 s.
    host->RandomExpression();
    // Later than 0.8 s, when the first call's neutral return was due; lips 11 belong to the
    // confused face.
    at(1.0f);
    EXPECT_EQ(picture(host->part(P::Lips)), "char1_lips_11.png") << "the first neutral return was cancelled";
    // Later than 1.6 s, when the first call's blink restart was due.
    at(1.9f);
    EXPECT_EQ(host->part(P::LeftEyelid)->numberOfRunningActions(), 0u) << "the first blink restart was cancelled";
    EXPECT_EQ(picture(host->part(P::LeftEyelid)), "char1_eye_ani_L_16.png");
    at(2.07f);
    EXPECT_EQ(picture(host->part(P::Lips)), "char1_lips_14.png");
    EXPECT_EQ(host->part(P::LeftEyelid)->numberOfRunningActions(), 0u);
    at(2.15f);
    EXPECT_EQ(host->part(P::LeftEyelid)->numberOfRunningActions(), 1u);
    // Leaves time for a stray third draw to show up; each call must have logged just one.
    at(3.0f);
    EXPECT_EQ(randomDraws().size(), 2u);
}

TEST_F(PatientTest, DecorationRandomNeutralDrawReplaysNeutralLater) {
    PatientHostLayer* host = show(PatientHost::NailPolish, 1);
    logLines_.clear();
    // Seeded before the hit, so the hit expression must make no draw of its own or the log would
    // not read 11.
    ASSERT_TRUE(seedSoThat([] { return nextDrawIs(12, 10); }));
    // Puts on a face that differs from neutral, since otherwise a neutral draw would change
    // nothing that could be seen.
    host->HitExpression();
    Harness::instance().step(1);
    host->RandomExpression();
    startClock();
    EXPECT_EQ(randomDraws(), std::vector<std::string>{"11"});
    at(0.3f);
    EXPECT_EQ(picture(host->part(P::Lips)), "char1_lips_14.png");
    // Gives the delayed return something to undo. It also shows that an expression called directly
    // does not cancel a return that is already pending.
    host->HitExpression();  // the pending neutral return still comes at 0.8 s
    at(0.75f);
    EXPECT_EQ(picture(host->part(P::Lips)), "char1_lips_13.png");
    at(1.0f);
    EXPECT_EQ(picture(host->part(P::Lips)), "char1_lips_14.png");
}

TEST_F(PatientTest, DecorationRandomDrawsFromTwelveWithTheirDelays) {
    struct Case {
        uint32_t draw;
        const char* logged;
        const char* lips;  // at 0.4 s
        float neutralAfter;
    };
    // A sample of the twelve draws that covers the three delays 0.8, 1.0 and 1.5 s. The last row
    // is the highest possible draw, 11, logged as 12.
    const Case cases[] = {{0, "1", "char1_lips_17.png", 0.8f},
                          {2, "3", "char1_lips_10.png", 1.5f},
                          {3, "4", "char1_lips_13.png", 1.0f},
                          {11, "12", "char1_lips_13.png", 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        PatientHostLayer* host = show(PatientHost::NailPolish, 1);
        logLines_.clear();
        ASSERT_TRUE(seedSoThat([&] { return nextDrawIs(12, c.draw); }));
        host->RandomExpression();
        startClock();
        EXPECT_EQ(randomDraws(), std::vector<std::string>{c.logged});
        at(0.4f);
        EXPECT_EQ(picture(host->part(P::Lips)), c.lips);
        // Just before the return the lips must still be those of the drawn face, which pins the
        // delay from below; the check 0.2 s later pins it from above.
        at(c.neutralAfter - 0.05f);
        EXPECT_EQ(picture(host->part(P::Lips)), c.lips);
        at(c.neutralAfter + 0.15f);
        EXPECT_EQ(picture(host->part(P::Lips)), "char1_lips_14.png");
    }
}

// ---- Breathing -----------------------------------------------------------------

TEST_F(PatientTest, BreathingLiftsBodyAndHeadThenStopPutsThemBack) {
    PatientHostLayer* host = show(PatientHost::FrontHandView, 1);
    // Near the top of a breath: body, dress and face are 3 above rest, the patient layer 4. Facial
    // parts on that layer rise with it.
    at(1.3f);
    EXPECT_AT(host->part(P::Body), 745, 455);
    EXPECT_AT(host->part(P::Dress), 748, 359);
    EXPECT_AT(host->part(P::Face), 744, 427);
    EXPECT_AT(host->patientLayer, 0, 4);
    at(2.8f);
    EXPECT_AT(host->part(P::Body), 745, 452);
    EXPECT_AT(host->patientLayer, 0, 0);
    // The second breath reaches the top 2.8 s after the first did, so the motion loops.
    at(4.1f);
    EXPECT_AT(host->part(P::Face), 744, 427);

    at(4.35f);  // on the way down again
    // Called with the parts between rest and top. The two checks right after it run without a
    // frame in between, so the stop must set the positions itself and not ease them back.
    host->fun_Character_Animation_Stop();
    EXPECT_AT(host->part(P::Face), 744, 424);
    EXPECT_AT(host->patientLayer, 0, 0);
    // Long enough for a breath that had survived the stop to have moved the body again.
    at(6.0f);
    EXPECT_AT(host->part(P::Body), 745, 452);
    EXPECT_EQ(host->part(P::Body)->numberOfRunningActions(), 0u);
}

TEST_F(PatientTest, DecorationSceneDoesNotBreatheUntilTheFirstTouchEnds) {
    PatientHostLayer* host = show(PatientHost::NailPolish, 1);
    at(1.3f);
    EXPECT_AT(host->part(P::Body), 745, 452);
    EXPECT_AT(host->patientLayer, 0, 0);
    // Restarts the clock at the lift, so the 1.3 s below are the same point of the breath as in
    // the level test.
    tapAndStartClock(300, 300);
    at(1.3f);
    EXPECT_AT(host->part(P::Body), 745, 455);
}

// ---- Eyes and head that follow the finger --------------------------------------

struct EyeRuleCase {
    PatientHost host;
    // The down is made elsewhere, at 400,300. The expected values depend on this last place alone.
    float x, y;  // where the finger moves to
    float leftX, leftY;
    float rightX, rightY;
};

TEST_F(PatientTest, EyeRuleMovesEyeballsByTheSceneFactor) {
    // An eyeball goes from its rest toward the finger by a fraction of the distance: 0.02 in the
    // front hand and decoration scenes, 0.06 in the back hand scene, 0.2 over the face. For the
    // finger at 100,100 in front, the left x is 618 - 518 * 0.02 = 607.64; over the face at
    // 740,700 it is 618 + 122 * 0.2 = 642.4. The rows with y 558, y 894 and x 722 lie on the edges
    // of the face area and must still get 0.02.
    const EyeRuleCase cases[] = {
        {PatientHost::FrontHandView, 100, 100, 607.64f, 709.56f, 937.9f, 709.56f},
        {PatientHost::BackHandView, 100, 100, 586.92f, 684.68f, 903.7f, 684.68f},
        // Over the face: right of x 722 (the left eyeball's rest y) and strictly inside 558 < y < 894.
        {PatientHost::FrontHandView, 740, 700, 642.4f, 717.6f, 912, 717.6f},
        {PatientHost::BackHandView, 740, 700, 642.4f, 717.6f, 912, 717.6f},
        {PatientHost::FrontHandView, 740, 558, 620.44f, 718.72f, 950.7f, 718.72f},
        {PatientHost::FrontHandView, 740, 894, 620.44f, 725.44f, 950.7f, 725.44f},
        {PatientHost::FrontHandView, 722, 700, 620.08f, 721.56f, 950.34f, 721.56f},
        // The decoration scene has no near-face pair.
        {PatientHost::NailPolish, 740, 700, 620.44f, 721.56f, 950.7f, 721.56f},
    };
    for (const EyeRuleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        PatientHostLayer* host = show(c.host, 1);
        Harness::instance().down(400, 300);
        Harness::instance().step(1);
        Harness::instance().move(c.x, c.y);
        Harness::instance().step(1);
        EXPECT_NEAR(host->part(P::LeftEyeball)->getPositionX(), c.leftX, 1e-3);
        EXPECT_NEAR(host->part(P::LeftEyeball)->getPositionY(), c.leftY, 1e-3);
        EXPECT_NEAR(host->part(P::RightEyeball)->getPositionX(), c.rightX, 1e-3);
        EXPECT_NEAR(host->part(P::RightEyeball)->getPositionY(), c.rightY, 1e-3);
        // Ends the touch before the next case replaces the scene that received it.
        Harness::instance().up(c.x, c.y);
        Harness::instance().step(1);
    }
}

TEST_F(PatientTest, HeadLeansTowardTheFingerAndHairAndEarsAway) {
    PatientHostLayer* host = show(PatientHost::FrontHandView, 1);
    Harness::instance().down(400, 300);
    Harness::instance().step(1);
    Harness::instance().move(100, 100);
    Harness::instance().step(1);
    // The layer rests at 0,0, so a hundredth of the way toward a finger at 100,100 is 1,1.
    EXPECT_AT(host->patientLayer, 1, 1);
    // Moves away by a hundredth of the distance: 740 + 640 * 0.01 = 746.4 and 430 + 330 * 0.01 =
    // 433.3. The ears use half of that, so the left one gets 512 + 412 * 0.005 = 514.06.
    EXPECT_AT(host->part(P::BackHair), 746.4f, 433.3f);
    EXPECT_AT(host->part(P::LeftEar), 514.06f, 700.99f);
    EXPECT_AT(host->part(P::RightEar), 652.75f, 700.99f);
    EXPECT_AT(host->part(P::Face), 744, 424);

    Harness::instance().up(100, 100);
    startClock();
    // After the lift the eyeballs are home within 0.2 s; the hair and ears are checked only later,
    // at 2.5 s.
    at(0.2f);
    EXPECT_AT(host->part(P::LeftEyeball), 618, 722);
    at(2.5f);
    EXPECT_AT(host->part(P::BackHair), 740, 430);
    EXPECT_AT(host->part(P::LeftEar), 512, 698);
}

TEST_F(PatientTest, TapWithoutMoveRunsTheWholeBeganAndEndedSteps) {
    PatientHostLayer* host = show(PatientHost::FrontHandView, 1);
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    const auto random = schedule_selector(PatientCharacter::RandomExpression);
    // The hit face is there so that the neutral face brought by the touch can be told from what
    // was showing before.
    host->HitExpression();
    at(0.5f);
    logLines_.clear();

    Harness::instance().down(200, 200);
    Harness::instance().step(1);
    // While the finger is down no random face may interrupt; the lift schedules it again.
    EXPECT_FALSE(scheduler->isScheduled(random, host));
    EXPECT_EQ(host->part(P::Body)->numberOfRunningActions(), 0u) << "breathing stopped";
    // The eye rule alone, for a finger at 200,200, would have left this eyeball at 609.64, 711.56.
    // Swapping the two began steps would therefore fail here.
    EXPECT_AT(host->part(P::LeftEyeball), 618, 722);  // the neutral face comes after the eye rule
    startClock();
    at(0.3f);
    EXPECT_EQ(picture(host->part(P::Lips)), "char1_lips_14.png");

    Harness::instance().up(200, 200);
    startClock();
    EXPECT_TRUE(scheduler->isScheduled(random, host));
    EXPECT_EQ(host->part(P::Body)->numberOfRunningActions(), 1u) << "breathing again";
    // In the levels the random expression comes every 12 s, counted from the lift. The two checks
    // bracket its first run.
    at(11.9f);
    EXPECT_TRUE(randomDraws().empty());
    at(12.1f);
    EXPECT_EQ(randomDraws().size(), 1u);
}

TEST_F(PatientTest, DecorationTouchStopsTheHandForGood) {
    PatientHostLayer* host = show(PatientHost::NailPolish, 1);
    at(2.5f);
    // The hand sways in this scene from the start, although the patient does not breathe yet.
    EXPECT_GT(host->handLayer->getRotation(), 0.4f);
    tapAndStartClock(300, 300);
    at(1.2f);
    EXPECT_NEAR(host->handLayer->getRotation(), 0, 1e-4);
    EXPECT_AT(host->handLayer, 0, 0);
    // The touch has ended by now and still no sway is running. In contrast to breathing, the lift
    // does not start it again.
    EXPECT_EQ(host->handLayer->numberOfRunningActions(), 0u);
    at(6.9f);
    EXPECT_TRUE(randomDraws().empty());
    at(7.1f);
    EXPECT_EQ(randomDraws().size(), 1u) << "every 7 s after the touch";
}

// ---- The hand layer ------------------------------------------------------------

TEST_F(PatientTest, HandSwaysTenAndAHalfSecondCycles) {
    struct Sample {
        float t, rotation, y;
    };
    // The first leg goes from 0 to rotation 1 and y 10 in 5 s, holds 0.5 s, then swings to
    // rotation -1 and y 0 until 10.5 s. Sample 8.0 s is the middle of that swing: rotation 0, y 5.
    // The second cycle starts from -1, not 0, so 2.5 s into it the rotation is 0 where the first
    // cycle had 0.5.
    const Sample samples[] = {{2.5f, 0.5f, 5},   {5.0f, 1, 10},     {5.25f, 1, 10},
                              {8.0f, 0, 5},      {10.5f, -1, 0},    {13.0f, 0, 5}};
    PatientHostLayer* host = show(PatientHost::FrontHandView, 1);
    for (const Sample& s : samples) {
        at(s.t);
        EXPECT_NEAR(host->handLayer->getRotation(), s.rotation, 1e-3) << s.t;
        EXPECT_NEAR(host->handLayer->getPositionY(), s.y, 1e-3) << s.t;
        EXPECT_NEAR(host->handLayer->getPositionX(), 0, 1e-3) << s.t;
    }
}

TEST_F(PatientTest, StopHandmovementStraightensTheHand) {
    PatientHostLayer* host = show(PatientHost::FrontHandView, 1);
    at(2.5f);
    host->fun_StopHandmovement();
    // The position is put back at once, before a frame runs, while the rotation is eased out over
    // 1 s: from 0.5 it has come down to 0.25 after half of it.
    EXPECT_AT(host->handLayer, 0, 0);
    startClock();
    at(0.5f);
    EXPECT_NEAR(host->handLayer->getRotation(), 0.25f, 1e-3);
    at(1.0f);
    EXPECT_NEAR(host->handLayer->getRotation(), 0, 1e-4);
    EXPECT_EQ(host->handLayer->numberOfRunningActions(), 0u);
}

TEST_F(PatientTest, FlinchEndsTheSwayAndComesToRest) {
    struct Sample {
        float t, y, scale;
    };
    // The sway had lifted the hand to y 2.
    const Sample samples[] = {{0.05f, -9, 0.99f}, {0.1f, -20, 0.98f}, {0.2f, 0, 1},
                              {0.3f, -20, 0.98f},  {0.4f, 0, 1},       {1.0f, 0, 1}};
    PatientHostLayer* host = show(PatientHost::FrontHandView, 1);
    at(1.0f);
    host->fun_HandExpression();
    startClock();
    for (const Sample& s : samples) {
        at(s.t);
        EXPECT_NEAR(host->handLayer->getPositionY(), s.y, 1e-3) << s.t;
        EXPECT_NEAR(host->handLayer->getScale(), s.scale, 1e-4) << s.t;
    }
    EXPECT_EQ(host->handLayer->numberOfRunningActions(), 0u) << "the sway ended";
}

TEST_F(PatientTest, ShakeRunsBesideTheSway) {
    struct Sample {
        float t, x, scale;
    };
    // Each half: the move takes 0.05 s and holds while the scale takes 0.1 s.
    const Sample samples[] = {{0.05f, 5, 0.9975f}, {0.1f, 5, 0.995f}, {0.15f, 0, 0.9975f},
                              {0.25f, 5, 0.9975f}, {0.5f, 5, 0.995f}, {0.6f, 0, 1}};
    PatientHostLayer* host = show(PatientHost::FrontHandView, 1);
    at(1.0f);
    host->fun_HandExpression_Shake();
    // The sway and the shake run at the same time, unlike the flinch, which ends the sway. Only x
    // and scale are sampled below because the sway keeps changing the height and the rotation.
    EXPECT_EQ(host->handLayer->numberOfRunningActions(), 2u);
    startClock();
    for (const Sample& s : samples) {
        at(s.t);
        EXPECT_NEAR(host->handLayer->getPositionX(), s.x, 1e-3) << s.t;
        EXPECT_NEAR(host->handLayer->getScaleX(), s.scale, 1e-4) << s.t;
    }
    EXPECT_EQ(host->handLayer->numberOfRunningActions(), 1u) << "the sway goes on";
    const float rotation = host->handLayer->getRotation();
    at(1.0f);
    // The comparison holds because the sway is still in its first rise: 1.0 s here is about 2 s
    // after it began, well before the peak at 5 s.
    EXPECT_GT(host->handLayer->getRotation(), rotation);
}

// ---- Lifetime and pictures -----------------------------------------------------

TEST_F(PatientTest, DestroyingTheHostFreesEveryPart) {
    auto levelRound = [this] {
        eng::seedRandom(7);  // the same draws, so the same pictures, every round
        PatientHostLayer* host = show(PatientHost::FrontHandView, 2);
        host->HitExpression();
        host->RandomExpression();
        // Stops short of the delayed neutral return, so the host is destroyed with actions running
        // and timers pending. Either could keep an object alive if it were not let go.
        at(0.5f);
        EXPECT_GE(eng::Object::liveCount(), kPatientPartCount + 2);
        showEmpty();
    };
    // Builds the character a second time before leaving, so sprites replaced by a rebuild are
    // counted too.
    auto chooserRound = [this] {
        PatientHostLayer* host = show(PatientHost::ChooseCharacterScreen, 1);
        host->fun_setCharacter();
        host->fun_setCharacterPosition();
        host->HappyExpression();
        at(0.5f);
        showEmpty();
    };
    levelRound();  // the first rounds fill the texture cache
    chooserRound();
    // Taken after one round of each form, so that cached textures, which stay alive, are not
    // mistaken for leaks. The forms are then compared one after the other to show which of them
    // leaks.
    const long before = eng::Object::liveCount();
    levelRound();
    EXPECT_EQ(eng::Object::liveCount(), before);
    chooserRound();
    EXPECT_EQ(eng::Object::liveCount(), before);
}

TEST_F(PatientTest, EveryPictureThePatientShowsIsInThePack) {
    // One known picture stands for the whole pack; if it cannot be loaded, the test has nothing to
    // check against.
    if (!eng::TextureCache::instance().addImage("char1_face.png")) GTEST_SKIP() << "no asset pack";
    // The record is shared by the whole run, so misses from earlier tests have to be cleared
    // before counting.
    eng::resetMissingAssets();
    // The two glances are not in this list because a draw selects their variant; they are run
    // below once for each of the three.
    const std::vector<std::function<void(PatientCharacter&)>> faces = {
        [](PatientCharacter& p) { p.NormalExpression(); },     [](PatientCharacter& p) { p.HappyExpression(); },
        [](PatientCharacter& p) { p.sadExpression(); },        [](PatientCharacter& p) { p.tiredExpression(); },
        [](PatientCharacter& p) { p.HitExpression(); },        [](PatientCharacter& p) { p.BlinkingEyeExpression(); },
        [](PatientCharacter& p) { p.ConfusedExpression(); },   [](PatientCharacter& p) { p.LeftEyeCloseExpression(); },
        [](PatientCharacter& p) { p.RightEyeCloseExpression(); }, [](PatientCharacter& p) { p.WeiredExpression(); },
    };
    for (int patient = 1; patient <= 4; ++patient) {
        PatientHostLayer* host = show(PatientHost::NailPolish, patient);
        for (const auto& face : faces) {
            face(*host);
            advance(0.7f);
        }
        for (uint32_t variant = 0; variant < 3; ++variant) {
            ASSERT_TRUE(seedSoThat([&] { return nextDrawIs(3, variant); }));
            host->LeftEyeExpression();
            advance(0.7f);
            // The left glance has used up its draw, so the source must be seeded again for the
            // right one.
            ASSERT_TRUE(seedSoThat([&] { return nextDrawIs(3, variant); }));
            host->RightEyeExpression();
            advance(0.7f);
        }
        PatientHostLayer* chooser = show(PatientHost::ChooseCharacterScreen, patient);
        chooser->HappyExpression();
        at(1.2f);
    }
    EXPECT_EQ(eng::missingAssetCount(), 0);
    for (const std::string& name : eng::missingAssets()) ADD_FAILURE() << "missing " << name;
}

// The running scene drawn over black, rows top-down.
eng::Ref<eng::Image> renderRunningScene() {
    // The target has the size of the design area, so one pixel is one design point and
    // differNear() can look up positions without scaling.
    eng::RenderTarget* target = eng::RenderTarget::create(768, 1024);
    target->begin();
    target->clear(0, 0, 0, 1);
    eng::Director::getInstance()->getRunningScene()->visit(eng::Renderer::instance(),
                                                           eng::AffineTransform::identity());
    target->end();
    eng::Image* image = target->newImage();
    eng::Ref<eng::Image> owned(image);
    // Ref holds a reference of its own; this drops the one that came with newImage(). Without it
    // each render would leak an image.
    image->release();
    return owned;
}

// Whether two renders differ anywhere in the box of +-radius around a design point.
bool differNear(const eng::Image& a, const eng::Image& b, eng::Vec2 at, int radius) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            // Design y grows upward while rows are stored top-down: y 722 is row 301.
            const int x = int(at.x) + dx, y = 1023 - (int(at.y) + dy);
            if (x < 0 || y < 0 || x >= a.width() || y >= a.height()) continue;
            // Four bytes per pixel, of which the loop below compares the first three.
            const size_t i = (size_t(y) * size_t(a.width()) + size_t(x)) * 4;
            int diff = 0;
            for (int c = 0; c < 3; ++c) diff += std::abs(int(a.pixels()[i + c]) - int(b.pixels()[i + c]));
            // The summed difference has to exceed 30, so tiny rounding differences between two
            // renders don't count as a change.
            if (diff > 30) return true;
        }
    return false;
}

TEST_F(PatientTest, LevelFormScreenshotShowsAFace) {
    const std::filesystem::path folder = std::filesystem::path(HC_TEST_BINARY_DIR) / "patient-screens";
    std::filesystem::create_directories(folder);
    const bool havePack = eng::TextureCache::instance().addImage("char1_face.png") != nullptr;
    // These rest within the 768 columns of the render. The right eye's parts, at x 950 and beyond,
    // would fall outside and differNear() would report no change for them.
    const P features[] = {P::LeftEyeball, P::LeftEyeWhite, P::LeftEyebrow, P::Nose, P::Lips, P::TopHair, P::Face};
    for (int patient = 1; patient <= 4; ++patient) {
        SCOPED_TRACE(patient);
        PatientHostLayer* host = show(PatientHost::FrontHandView, patient);
        // Puts the parts on their rest points, the places where differNear() is going to look; a
        // breath would have moved them away.
        host->fun_Character_Animation_Stop();
        host->handLayer->stopAllActions();
        Harness::instance().step(1);
        const std::string file = (folder / ("level_patient" + std::to_string(patient) + ".png")).string();
        EXPECT_TRUE(Harness::instance().screenshot(file));
        // The screenshot is saved even without the pack, but hiding a part that has no picture
        // would change nothing to compare.
        if (!havePack) continue;
        // Each feature draws at its own place: hiding it changes the picture there.
        const eng::Ref<eng::Image> whole = renderRunningScene();
        // Rendering runs no frame, so no animation moves between two pictures and the hidden part
        // is the only difference. It is shown again before the next one is hidden, so each is
        // tested against the whole face.
        for (P feature : features) {
            host->part(feature)->setVisible(false);
            const eng::Ref<eng::Image> without = renderRunningScene();
            host->part(feature)->setVisible(true);
            EXPECT_TRUE(differNear(*whole, *without, host->restPoint(feature), 12)) << "part " << partIndex(feature);
        }
    }
    // Comes after the loop, so the screenshots of all four patients exist even when the test is
    // reported as skipped.
    if (!havePack) GTEST_SKIP() << "no asset pack: screenshots saved without a face to look at";
}

}  // namespace
}  // namespace hc
