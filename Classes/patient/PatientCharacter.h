// The patient: eighteen layered part pictures whose features move one by one.
// A host scene derives from it, builds it, and calls its expressions, its
// follow of the finger and the reactions of the host's hand layer.
//
// Level form (BackHandView, FrontHandView, NailView, NailPolish), in the host's build:
//   buildPatient();                  // patientLayer, fun_setCharacter, fun_setCharacterPosition
//   handLayer = ...;                 // the host's own layer at z 3, and the rest of the level
//   startPatientIdle();              // eyeball rests, hand sway, breathing, random expression
// and in its touch handlers, after writing touchPoint (scene coordinates):
//   followTouchBegan() / followTouchMoved() / followTouchEnded()
//
// Chooser form (ChooseCharacterScreen): fun_setCharacter() then
// fun_setCharacterPosition(); the scene moves characterLayer; only
// HappyExpression is used.
//
// Every node belongs to the host's tree; the pointers here are plain.
// RandomExpression, NormalExpression and fun_eyeResume take the timer's
// seconds so that a host can schedule them; called by hand the argument is unused.
#pragma once

#include "PatientExpressions.h"
#include "PatientLayouts.h"
#include "eng/Layer.h"
#include "eng/Sprite.h"

class ZorArray;

class PatientCharacter : public eng::Layer {
public:
    explicit PatientCharacter(PatientHost host);
    ~PatientCharacter() override;

    // Build.
    void buildPatient();
    void fun_setCharacter();
    void fun_setCharacterPosition();
    void startPatientIdle();

    // Expressions.
    void NormalExpression(float dt = 0);
    void HappyExpression();
    void sadExpression();
    void tiredExpression();
    void HitExpression();
    void LeftEyeExpression();
    void RightEyeExpression();
    void BlinkingEyeExpression();
    void ConfusedExpression();
    void LeftEyeCloseExpression();
    void RightEyeCloseExpression();
    void WeiredExpression();
    void RandomExpression(float dt = 0);
    void fun_eyeResume(float dt = 0);

    // Breathing.
    void fun_Character_Animation();
    void fun_Character_Animation_Stop();

    // Eyes and head that follow touchPoint.
    void fun_eyeRotateInit();
    void fun_eyeRotateStart();
    void fun_eyeRotateInit_right();
    void fun_eyeRotateStart_right();
    void fun_eyeRotateStop();
    void fun_faceRotateInit();
    void fun_faceRotateStart();
    void fun_faceRotateStop();
    // The eye rule: a touch over the patient's face, where the eyes follow closely.
    bool touchIsNearFace() const;
    void followTouchBegan();
    void followTouchMoved();
    void followTouchEnded();

    // The host's hand layer.
    void fun_HandMovement();
    void fun_StopHandmovement();
    void fun_HandExpression();
    void fun_HandExpression_Shake();

    eng::Sprite* part(PatientPart which) const { return parts_[partIndex(which)]; }
    eng::Vec2 restPoint(PatientPart which) const { return rests_[partIndex(which)]; }
    PatientHost host() const { return host_; }
    PatientForm form() const { return rules_.form; }
    bool hasParts() const { return parts_[0] != nullptr; }

    // Shared with the host scene by name.
    eng::Vec2 touchPoint;
    eng::Layer* handLayer = nullptr;
    eng::Layer* patientLayer = nullptr;
    eng::Vec2 patientLayerRest;
    eng::Vec2 leftEyeballRest;
    eng::Vec2 rightEyeballRest;
    eng::Layer* characterLayer = nullptr;  // chooser form only

private:
    float axesX() const;
    float axesY() const;
    float meanScale() const;
    eng::Vec2 offset(LayoutPoint design) const;  // design units to points
    eng::Vec2 offsetY(float designY) const;
    const char* prefix() const;  // picture names of the chooser start with Level_

    void addPatientLayer(eng::Node* parent);
    void dropChooserBuild();
    eng::Node* sceneParent();
    eng::Sprite* makePart(const PartPicture& picture, int patient);
    void setScaleOf(eng::Sprite* sprite, PartScale scale);
    ZorArray* makeBlinkFrames(char side, int patient) const;
    void runBlinkLoop(eng::Sprite* eyelid, ZorArray* frames);
    void releaseBlinkFrames();

    eng::Sprite* stopped(PatientPart which);
    void putAtRest(PatientPart which, eng::Vec2 shift = {});
    void moveFromRest(PatientPart which, float duration, eng::Vec2 shift);
    void bounceFromRest(PatientPart which, float duration, eng::Vec2 shift);
    void easeFromRest(PatientPart which, float duration, eng::Vec2 shift);
    void jumpFromRest(PatientPart which, float duration, eng::Vec2 shift, float height, int jumps);
    void playFrames(PatientPart which, const FrameRun& run);
    void changeBrow(PatientPart brow, int picture);
    void resetLips();
    void resetEyeWhites(eng::Vec2 shift);
    void jumpBrows(const BrowJump& jump);

    void playCommon(const CommonExpression& expression);
    void playGlance(const GlanceExpression& glance);
    void roamEyeballs();
    void playRandomOfLevels();
    void playRandomOfDecoration();
    void followEyes(float factor);

    PatientHost host_;
    const PatientHostRules& rules_;
    eng::Sprite* parts_[kPatientPartCount] = {};
    eng::Vec2 rests_[kPatientPartCount];
    ZorArray* leftBlinkFrames_ = nullptr;  // owned: one reference each
    ZorArray* rightBlinkFrames_ = nullptr;
};
