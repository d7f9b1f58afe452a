// The expression timetables of the patient's face. Offsets are design units
// added to a part's rest point (x times W/768, y times H/1024, plus is up or
// right); jump heights are points. Frame numbers name the lips and eyelid
// pictures "char%d_lips_%d.png", "char%d_eye_ani_L_%d.png", "char%d_eye_ani_R_%d.png".
#pragma once

#include <vector>

#include "PatientLayouts.h"

struct FrameRun {
    std::vector<int> frames;
    float delay;  // seconds per frame
};

struct BrowJump {
    float duration;
    LayoutPoint left, right;  // offsets of the left and right eyebrow
    float height;
    int jumps;
};

// The expressions that share one shape: face, lips, hair, ears, nose, eye
// whites, eyelids, eyeballs, eyebrows, in that order.
enum class CommonFace { Normal, Sad, Tired, Hit, Blinking, Confused, LeftEyeClose, RightEyeClose, Weired };

struct CommonExpression {
    float faceY;  // target scale y as a multiple of H/1024
    FrameRun lips;
    float lipsJumpHeight;
    int lipsJumps;
    float hairDy, earsDy, noseDy;
    FrameRun leftEyelid, rightEyelid;
    float eyeballsDy;
    bool eyeballsRoam;  // the eyeballs walk the confused path instead
    int browPicture;    // 3, 5 or 6: "char%d_eyebrow_L_%d.png"
    BrowJump brows;
};

const CommonExpression& commonExpression(CommonFace face);

// LeftEyeExpression and RightEyeExpression: one of three variants, drawn at random.
struct GlanceVariant {
    FrameRun leftEyelid, rightEyelid;
    float eyeballScale;  // times the mean scale
    LayoutPoint eyeballOffset;
    bool offsetXByHeight;  // the x offset is multiplied by H/1024 instead of W/768
    BrowJump brows;
    bool lipsJump;  // the lips reset and hop as well
};

struct GlanceExpression {
    float hairDy;
    GlanceVariant variants[3];
};

const GlanceExpression& leftGlance();
const GlanceExpression& rightGlance();

// ConfusedExpression: five moves of each eyeball, 0.2 s each.
constexpr int kConfusedSteps = 5;
constexpr float kConfusedStepTime = 0.2f;
const LayoutPoint* confusedPath(bool leftEyeball);
