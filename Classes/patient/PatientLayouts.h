// What the patient is made of: the eighteen part pictures, where each goes in
// the level and chooser layouts of the four patients, and how each host scene
// treats the patient. Plain data; PatientCharacter reads it.
#pragma once

// The parts in the order they are created.
enum class PatientPart {
    BackHair,
    Body,
    Dress,
    Face,
    LeftEar,
    RightEar,
    Glow,
    Lips,
    Nose,
    LeftEyelid,
    LeftEyeWhite,
    LeftEyeball,
    RightEyelid,
    RightEyeWhite,
    RightEyeball,
    LeftEyebrow,
    RightEyebrow,
    TopHair,
};
constexpr int kPatientPartCount = 18;
constexpr int kPatientCount = 4;

inline int partIndex(PatientPart part) { return static_cast<int>(part); }

// Level form: the patient peeks in at the right edge beside a treated hand.
// Chooser form: the whole patient on the stage of the patient choice.
enum class PatientForm { Level, Chooser };

enum class PartParent { Scene, PatientLayer };  // scene: the host layer, or the chooser's character layer
enum class PartScale { Axes, Mean };             // (W/768, H/1024), or their mean on both axes

struct LayoutPoint {
    float x, y;
};

struct PartPicture {
    PatientPart part;
    const char* levelPicture;    // %d is the patient
    const char* chooserPicture;  // %d is the patient
    PartParent parent;
    int z;
    bool anchored;        // anchor set when the part is created
    LayoutPoint anchor;
    PartScale levelScale;
    PartScale chooserScale;
};

// One row per part, in creation order.
const PartPicture& partPicture(PatientPart part);

// Design-unit positions; patient is 1 to 4. The patient layer's parts are in
// its own space, the others in their parent's.
LayoutPoint levelLayout(int patient, PatientPart part);
LayoutPoint chooserLayout(int patient, PatientPart part);

// The host scenes that hold a patient, and what differs between them.
enum class PatientHost { BackHandView, FrontHandView, NailView, NailPolish, ChooseCharacterScreen };

struct PatientHostRules {
    PatientForm form;
    float eyeFollowFactor;   // fun_eyeRotateInit / fun_eyeRotateStart
    bool nearFacePair;       // whether the eye rule may pick the _right pair
    bool twelveWayRandom;    // RandomExpression draws from twelve expressions
    float randomPeriod;      // seconds between random expressions
    bool breathesFromBuild;  // fun_Character_Animation at the end of the build
    bool stillHandOnTouch;   // fun_faceRotateInit and fun_faceRotateStop straighten the hand
    bool logsCharacter;      // fun_setCharacterPosition logs "Your character = %d"
};

const PatientHostRules& hostRules(PatientHost host);
