/*
 * Holds the timing and offset tables behind the patient's expressions and hands out const
 * references to them. makeCommon fills one row per CommonFace, the two glance tables hold three
 * variants each, and the confused paths give the eyeballs their walk. The shared frame lists stand
 * first because objects in one file are initialised in order of definition and the tables copy
 * those lists.
 */
#include "PatientExpressions.h"

namespace {

using F = CommonFace;

const std::vector<int> kOpenUp{2, 3, 4, 5};
// Eleven frames at the 0.03 s used below take 0.33 s. The list ends on 5, the eyelid picture the
// patient is built with, so the lid finishes as it started.
const std::vector<int> kBlinkOnce{6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5};
const std::vector<int> kBlinkTwice{6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5, 6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5};
const std::vector<int> kSquint{13, 14, 15};
const std::vector<int> kCloseDown{5, 4, 3, 2, 1};

constexpr BrowJump kBrowHop{0.1f, {0, 0}, {0, 0}, 10, 1};

// The rows are positional and must follow the field order of CommonExpression; the three numbers
// after the lip jump count are hair, ears and nose. Tired, for example, hops the lips twice by 2
// points, lowers the hair by 10 and the ears by 5, and leaves the nose.
CommonExpression makeCommon(F face) {
    switch (face) {
        case F::Normal:
            return {1, {{14}, 0.1f}, 5, 2, 0, 0, 0, {kOpenUp, 0.01f}, {kOpenUp, 0.01f}, 0, false, 6, kBrowHop};
        case F::Sad:
            return {1.015f, {{5}, 0.1f}, 5, 2, 0, -5, 0, {{1, 2, 3, 4, 5, 6}, 0.01f}, {{1, 2, 3, 4, 5, 6}, 0.01f},
                    -10, false, 5, {0.3f, {0, 0}, {0, 0}, 2, 2}};
        case F::Tired:
            return {0.995f, {{7, 8, 9, 10}, 0.05f}, 2, 2, -10, -5, 0, {kBlinkOnce, 0.03f}, {kBlinkOnce, 0.03f}, -10,
                    false, 6, {0.3f, {0, -5}, {0, -5}, 5, 2}};
        // The brows close in on each other: 5 to the right for the left one and 10 to the left for
        // the right one narrow the gap by 15 design units.
        case F::Hit:
            return {0.995f, {{12, 13}, 0.1f}, 5, 2, -15, -10, -10, {kSquint, 0.01f}, {kSquint, 0.01f}, 0, false, 6,
                    {0.1f, {5, -7}, {-10, -5}, 10, 1}};
        case F::Blinking:
            return {0.995f, {{14}, 0.1f}, 5, 2, -5, 0, 0, {kBlinkTwice, 0.03f}, {kBlinkTwice, 0.03f}, 0, false, 5,
                    kBrowHop};
        case F::Confused:
            return {0.995f, {{11}, 0.1f}, 5, 2, -5, 0, 0, {{16}, 0.01f}, {{16}, 0.01f}, 0, true, 5, kBrowHop};
        case F::LeftEyeClose:
            return {0.995f, {{12}, 0.1f}, 5, 2, -2, -10, -10, {kCloseDown, 0.01f}, {kSquint, 0.01f}, 0, false, 5,
                    {0.1f, {5, -5}, {-5, -5}, 10, 1}};
        case F::RightEyeClose:
            return {0.995f, {{12}, 0.1f}, 5, 2, -5, -10, -10, {kSquint, 0.01f}, {kCloseDown, 0.01f}, 0, false, 3,
                    {0.1f, {5, 5}, {5, 5}, 10, 1}};
        case F::Weired:
            return {0.995f, {{11, 12, 13}, 0.1f}, 5, 2, -10, -7, -4, {{15}, 0.01f}, {{15}, 0.01f}, -15, false, 3,
                    {0.3f, {0, -5}, {0, -5}, 5, 2}};
    }
    // Reached only by a value outside the enumerators; the Normal case returns, so the recursion
    // is one level deep.
    return makeCommon(F::Normal);
}

// In the order of CommonFace.
const CommonExpression kCommon[] = {
    makeCommon(F::Normal),       makeCommon(F::Sad),           makeCommon(F::Tired),
    makeCommon(F::Hit),          makeCommon(F::Blinking),      makeCommon(F::Confused),
    makeCommon(F::LeftEyeClose), makeCommon(F::RightEyeClose), makeCommon(F::Weired),
};

const std::vector<int> kGlanceDown{10, 9, 8};
const std::vector<int> kGlanceOpen{10, 9, 8, 7, 6, 5};
const std::vector<int> kGlanceHalf{5, 4, 3};
constexpr float kGlanceFrame = 0.05f;
constexpr float kGlanceBrowHeight = 2;
constexpr int kGlanceBrowJumps = 2;

BrowJump glanceBrows(float duration, LayoutPoint left, LayoutPoint right) {
    return {duration, left, right, kGlanceBrowHeight, kGlanceBrowJumps};
}

// The first two variants scale x by height: in a 1536 by 1024 window -8 stays -8 points, where the
// width factor would give -16.
const GlanceExpression kLeftGlance{
    0,
    {
        {{kGlanceDown, kGlanceFrame}, {kGlanceDown, kGlanceFrame}, 0.9f, {-8, 0}, true,
         glanceBrows(0.3f, {0, 0}, {0, 0}), true},
        {{kGlanceOpen, kGlanceFrame}, {kGlanceOpen, kGlanceFrame}, 1, {-7, 7}, true,
         glanceBrows(0.1f, {0, 10}, {0, -10}), false},
        {{kCloseDown, kGlanceFrame}, {kGlanceHalf, kGlanceFrame}, 1, {-7, -10}, false,
         glanceBrows(0.1f, {0, 5}, {0, -5}), false},
    }};

const GlanceExpression kRightGlance{
    2,
    {
        {{kGlanceDown, kGlanceFrame}, {kGlanceDown, kGlanceFrame}, 0.9f, {12, 0}, true,
         glanceBrows(0.3f, {5, -5}, {-5, -5}), false},
        {{kGlanceOpen, kGlanceFrame}, {kGlanceOpen, kGlanceFrame}, 0.9f, {12, -7}, true,
         glanceBrows(0.1f, {0, -5}, {0, 5}), false},
        {{kCloseDown, kGlanceFrame}, {kGlanceHalf, kGlanceFrame}, 0.9f, {12, 0}, false,
         glanceBrows(0.1f, {0, -5}, {0, 5}), false},
    }};

// Each pair is measured from the rest point, not from the step before, so the fourth move swings x
// from -13 to 16. The last pair is not zero, so the path itself does not bring the eyeball back to
// rest.
const LayoutPoint kConfusedLeft[kConfusedSteps] = {{-13, -15}, {-17, -16}, {-13, -18}, {16, -16}, {-17, -1}};
const LayoutPoint kConfusedRight[kConfusedSteps] = {{-11, -18}, {-17, -16}, {-13, -18}, {16, -16}, {-17, -1}};

}  // namespace

// The index is not checked, so a new enumerator needs its row at the same place in kCommon.
const CommonExpression& commonExpression(CommonFace face) { return kCommon[static_cast<int>(face)]; }

const GlanceExpression& leftGlance() { return kLeftGlance; }
const GlanceExpression& rightGlance() { return kRightGlance; }

// The pointer carries no length; a reader must stop after kConfusedSteps entries.
const LayoutPoint* confusedPath(bool leftEyeball) { return leftEyeball ? kConfusedLeft : kConfusedRight; }
