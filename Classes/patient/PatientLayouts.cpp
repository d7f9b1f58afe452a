/*
 * Answers three questions for the patient's builder from constant tables: which picture a part
 * uses and how it is attached, where it stands for a given patient, and which rules a host scene
 * follows. Part lookups turn the PatientPart value straight into a row number, so the three part
 * tables must keep the enum's order. Positions come back in design units for the caller to scale.
 * The host rules are chosen by a switch and returned by reference to objects that live as long as
 * the program.
 */
#include "PatientLayouts.h"

#include <algorithm>

namespace {

// Filler for rows whose anchored flag is false; the flag, not this value, tells whether a row asks
// for an anchor.
constexpr LayoutPoint kNoAnchor{0.5f, 0.5f};
// A design coordinate far outside any screen. The level layout gives it to the second patient's
// back hair, so that patient still has all eighteen parts and code that walks them needs no
// special case.
constexpr float kParked = 1000000;

using P = PatientPart;
using S = PartScale;
using Parent = PartParent;

// Row order must match PatientPart, because the lookup goes by position and does not compare the
// part field. The lips start on picture 14 and the eyelids on 5, the same pictures on which the
// Normal expression ends. The face is anchored at the middle of its bottom edge, so a change of
// its y scale stretches it upwards from there, and each ear is anchored on the side towards the
// face. Eye white and eyeball share z 4, so z alone does not put one over the other; the eyeball's
// row comes after the white's.
const PartPicture kPictures[kPatientPartCount] = {
    {P::BackHair, "Level_char%d_Back-Hair.png", "Level_char%d_Back-Hair.png", Parent::Scene, 0, false, kNoAnchor,
     S::Axes, S::Axes},
    {P::Body, "char%d_body.png", "Level_char%d_body.png", Parent::Scene, 1, false, kNoAnchor, S::Axes, S::Axes},
    {P::Dress, "char%d_Dress.png", "Level_chae%d_Dress.png", Parent::Scene, 2, false, kNoAnchor, S::Axes, S::Axes},
    {P::Face, "char%d_face.png", "Level_char%d_face.png", Parent::Scene, 1, true, {0.5f, 0}, S::Axes, S::Axes},
    {P::LeftEar, "char%d_ear_L.png", "Level_char%d_ear_L.png", Parent::Scene, 0, true, {1, 0.5f}, S::Axes, S::Axes},
    {P::RightEar, "char%d_ear_R.png", "Level_char%d_ear_R.png", Parent::Scene, 0, true, {0, 0.5f}, S::Axes,
     S::Axes},
    {P::Glow, "char%d_glow.png", "Level_char%d_glow.png", Parent::PatientLayer, 6, false, kNoAnchor, S::Axes,
     S::Axes},
    {P::Lips, "char%d_lips_14.png", "Level_char%d_lips_14.png", Parent::PatientLayer, 3, false, kNoAnchor, S::Axes,
     S::Axes},
    {P::Nose, "char%d_nose.png", "Level_char%d_nose.png", Parent::PatientLayer, 6, false, kNoAnchor, S::Axes,
     S::Axes},
    {P::LeftEyelid, "char%d_eye_ani_L_5.png", "Level_char%d_eye_ani_L_5.png", Parent::PatientLayer, 5, false,
     kNoAnchor, S::Mean, S::Axes},
    {P::LeftEyeWhite, "char%d_white_part_L.png", "Level_char%d_white_part_L.png", Parent::PatientLayer, 4, false,
     kNoAnchor, S::Axes, S::Axes},
    {P::LeftEyeball, "char%d_eyeball_L.png", "Level_char%d_eyeball_L.png", Parent::PatientLayer, 4, false,
     kNoAnchor, S::Mean, S::Mean},
    {P::RightEyelid, "char%d_eye_ani_R_5.png", "Level_char%d_eye_ani_R_5.png", Parent::PatientLayer, 5, false,
     kNoAnchor, S::Mean, S::Axes},
    {P::RightEyeWhite, "char%d_white_part_R.png", "Level_char%d_white_part_R.png", Parent::PatientLayer, 4, false,
     kNoAnchor, S::Axes, S::Axes},
    {P::RightEyeball, "char%d_eyeball_R.png", "Level_char%d_eyeball_R.png", Parent::PatientLayer, 4, false,
     kNoAnchor, S::Mean, S::Mean},
    {P::LeftEyebrow, "char%d_eyebrow_L_5.png", "Level_char%d_eyebrow_L_5.png", Parent::PatientLayer, 6, false,
     kNoAnchor, S::Axes, S::Axes},
    {P::RightEyebrow, "char%d_eyebrow_R_5.png", "Level_char%d_eyebrow_R_5.png", Parent::PatientLayer, 6, false,
     kNoAnchor, S::Axes, S::Axes},
    {P::TopHair, "char%d_Top-Hair.png", "Level_char%d_Top-Hair.png", Parent::PatientLayer, 7, false, kNoAnchor,
     S::Axes, S::Axes},
};

// [part][patient - 1], parts in creation order.
const LayoutPoint kLevelLayout[kPatientPartCount][kPatientCount] = {
    /* back hair */ {{740, 430}, {kParked, kParked}, {761, 521}, {723, 495}},
    /* body */ {{745, 452}, {745, 452}, {745, 452}, {745, 452}},
    /* dress */ {{748, 356}, {747, 372}, {754, 423}, {750, 418}},
    /* face */ {{744, 424}, {744, 424}, {744, 424}, {744, 424}},
    /* left ear */ {{512, 698}, {512, 698}, {540, 698}, {522, 698}},
    /* right ear */ {{650, 698}, {650, 698}, {650, 698}, {650, 698}},
    /* glow */ {{737, 593}, {737, 593}, {737, 593}, {737, 593}},
    /* lips */ {{742, 535}, {742, 535}, {742, 535}, {742, 535}},
    /* nose */ {{736, 643}, {736, 643}, {736, 643}, {736, 643}},
    /* left eyelid */ {{613, 727}, {613, 727}, {613, 727}, {613, 727}},
    /* left eye white */ {{618, 725}, {613, 725}, {613, 725}, {613, 725}},
    /* left eyeball */ {{618, 722}, {613, 722}, {613, 722}, {613, 722}},
    /* right eyelid */ {{950, 727}, {950, 727}, {950, 727}, {950, 727}},
    /* right eye white */ {{955, 725}, {955, 725}, {955, 725}, {955, 725}},
    /* right eyeball */ {{955, 722}, {955, 722}, {955, 722}, {955, 722}},
    /* left eyebrow */ {{621, 808}, {621, 808}, {621, 808}, {621, 808}},
    /* right eyebrow */ {{950, 808}, {950, 808}, {950, 808}, {950, 808}},
    /* top hair */ {{740, 859}, {740, 859}, {740, 859}, {717, 911}},
};

// Indexed like kLevelLayout, by part and then by patient - 1. The eyeball and the white of an eye
// have the same point here, except for the second patient's right eye, where the eyeball sits 1
// unit left and 2 up. Moving an eye therefore means editing both rows, and the eyelid's row as
// well if the lid is to stay over it.
const LayoutPoint kChooserLayout[kPatientPartCount][kPatientCount] = {
    /* back hair */ {{323, 492}, {323, 492}, {323, 492}, {321, 496}},
    /* body */ {{323, 492}, {323, 492}, {323, 492}, {323, 492}},
    /* dress */ {{330, 444}, {330, 444}, {324, 470}, {324, 470}},
    /* face */ {{323, 468}, {323, 468}, {323, 468}, {323, 468}},
    /* left ear */ {{194, 601}, {194, 601}, {221, 601}, {221, 601}},
    /* right ear */ {{450, 601}, {450, 601}, {429, 601}, {427, 601}},
    /* glow */ {{322, 548}, {322, 548}, {322, 548}, {322, 548}},
    /* lips */ {{329, 526}, {329, 526}, {329, 526}, {329, 526}},
    /* nose */ {{329, 589}, {329, 589}, {329, 589}, {329, 589}},
    /* left eyelid */ {{252, 625}, {252, 625}, {252, 625}, {252, 625}},
    /* left eye white */ {{255, 621}, {253, 622}, {255, 621}, {255, 621}},
    /* left eyeball */ {{255, 621}, {253, 622}, {255, 621}, {255, 621}},
    /* right eyelid */ {{401, 625}, {401, 625}, {401, 625}, {401, 625}},
    /* right eye white */ {{397, 621}, {398, 626}, {397, 621}, {397, 621}},
    /* right eyeball */ {{397, 621}, {397, 628}, {397, 621}, {397, 621}},
    /* left eyebrow */ {{252, 668}, {252, 668}, {252, 668}, {252, 668}},
    /* right eyebrow */ {{401, 668}, {401, 668}, {401, 668}, {398, 668}},
    /* top hair */ {{323, 697}, {323, 697}, {323, 697}, {325, 737}},
};

// Patient numbers outside 1 to 4 take the nearest valid row: 0 gives row 0, 3 gives row 2 and 9
// gives row 3. Only the row is clamped; the caller's own number stays as it was.
int patientRow(int patient) { return std::clamp(patient, 1, kPatientCount) - 1; }

// The eyes follow three times as strongly here as under the other rules, 0.06 against 0.02.
// Designated initialisers have to keep the order in which PatientHostRules declares its fields.
const PatientHostRules kBackHand{.form = PatientForm::Level,
                                  .eyeFollowFactor = 0.06f,
                                  .nearFacePair = true,
                                  .twelveWayRandom = false,
                                  .randomPeriod = 12,
                                  .breathesFromBuild = true,
                                  .stillHandOnTouch = false,
                                  .logsCharacter = true};
// Serves three cases: the front hand scene, the copy for the nail scene below, and the fallback of
// hostRules. A change here reaches all of them.
const PatientHostRules kFrontHand{.form = PatientForm::Level,
                                   .eyeFollowFactor = 0.02f,
                                   .nearFacePair = true,
                                   .twelveWayRandom = false,
                                   .randomPeriod = 12,
                                   .breathesFromBuild = true,
                                   .stillHandOnTouch = false,
                                   .logsCharacter = false};
// A separate object with the same values; to let the nail scene differ, give it its own
// initialiser rather than editing kFrontHand.
const PatientHostRules kNail = kFrontHand;
// With a period of 7 s a minute holds eight full periods, against five at 12 s. Breathing is not
// started by the build under these rules, so it has to be started by a separate call.
const PatientHostRules kNailPolish{.form = PatientForm::Level,
                                    .eyeFollowFactor = 0.02f,
                                    .nearFacePair = false,
                                    .twelveWayRandom = true,
                                    .randomPeriod = 7,
                                    .breathesFromBuild = false,
                                    .stillHandOnTouch = true,
                                    .logsCharacter = false};
// The chooser uses only the build and HappyExpression; the rest is unused.
const PatientHostRules kChooser{.form = PatientForm::Chooser,
                                 .eyeFollowFactor = 0.02f,
                                 .nearFacePair = false,
                                 .twelveWayRandom = false,
                                 .randomPeriod = 12,
                                 .breathesFromBuild = false,
                                 .stillHandOnTouch = false,
                                 .logsCharacter = false};

}  // namespace

// The part is used as an index without a range check, so it must be one of the eighteen
// enumerators.
const PartPicture& partPicture(PatientPart part) { return kPictures[partIndex(part)]; }

// For patient 3 and LeftEar this reads row 4, column 2, which is {540, 698}; in a 1536 by 2048
// window that scales to 1080 by 1396 points.
LayoutPoint levelLayout(int patient, PatientPart part) { return kLevelLayout[partIndex(part)][patientRow(patient)]; }

// For patient 4 and TopHair this reads row 17, column 3, which is {325, 737}.
LayoutPoint chooserLayout(int patient, PatientPart part) {
    return kChooserLayout[partIndex(part)][patientRow(patient)];
}

// PatientCharacter keeps the result as a reference member, so each branch must return an object
// that outlives the patient, never a local. Without a default label, compilers that warn about
// unhandled enumerators can point out a host that has no rules yet.
const PatientHostRules& hostRules(PatientHost host) {
    switch (host) {
        case PatientHost::BackHandView: return kBackHand;
        case PatientHost::FrontHandView: return kFrontHand;
        case PatientHost::NailView: return kNail;
        case PatientHost::NailPolish: return kNailPolish;
        case PatientHost::ChooseCharacterScreen: return kChooser;
    }
    // Only a value outside the enumerators gets here.
    return kFrontHand;
}
