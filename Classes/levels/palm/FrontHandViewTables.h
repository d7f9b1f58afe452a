// The palm level's fixed layout: candidate points, thorn geometry, fingertip
// rows, tray slots, hints and the X-ray's bone spots. Design units.
#pragma once

#include "TreatmentLevel.h"
#include "ZorDesign.h"

namespace fronthand {

constexpr DesignPoint kThornCandidates[8] = {{338, 567}, {429, 567}, {515, 566}, {527, 427},
                                             {488, 260}, {286, 386}, {341, 434}, {364, 280}};
constexpr DesignPoint kSwellingCandidates[4] = {{611, 560}, {435, 276}, {385, 441}, {541, 347}};
constexpr DesignPoint kRedDotCandidates[6] = {{282, 681}, {576, 502}, {463, 452}, {396, 338}, {204, 410}, {416, 653}};
constexpr DesignPoint kScrapeCandidates[6] = {{412, 697}, {514, 644}, {349, 494}, {330, 320}, {464, 345}, {500, 524}};

// One thorn: how its shadow is anchored, where its picture sits on the shadow
// (fractions of the shadow's size), where its two bases go, how the tweezers
// take it and how it hangs from them once it is out.
struct ThornRow {
    DesignPoint shadowAnchor;
    float pictureX, pictureY;  // shadow width and height multiplied by these
    DesignPoint baseOffset;
    DesignPoint lowerOffset;
    DesignPoint grabOffset;   // from the candidate point
    bool pulledUp;            // pulled along y; otherwise to the right along x
    DesignPoint carryOffset;  // from the tweezers
};

constexpr ThornRow kThornRows[5] = {
    {{0.2f, 0}, 1 / 2.5f, 0.5f, {-11, 0}, {15, 45}, {17, -200}, true, {10, -5}},
    {{1, 0}, 1 / 1.5f, 0.5f, {5, 0}, {-25, 45}, {-30, -200}, true, {10, -5}},
    {{0.9f, 0}, 1 / 1.5f, 0.5f, {5, 3}, {-20, 50}, {-20, -200}, true, {-6, -5}},
    {{0.2f, 0.4f}, 1 / 1.5f, 1 / 1.5f, {-5, 0}, {43, 27}, {50, -215}, false, {-3, 0}},
    {{0.2f, 0.35f}, 1 / 1.5f, 1 / 1.5f, {-6, 1}, {43, 27}, {50, -215}, false, {0, 0}},
};

// The thorn stretch: by the pull distance (multiples of s), the base and
// shadow scales along the pull (multiples of s).
struct StretchBand {
    int below;
    float base, shadow;
};

constexpr StretchBand kStretchBands[9] = {
    {1, 0.7f, 1.1f},  {10, 0.8f, 1.2f}, {20, 0.9f, 1.3f},  {30, 1.0f, 1.4f},  {40, 1.1f, 1.5f},
    {50, 1.2f, 1.6f}, {60, 1.3f, 1.7f}, {70, 1.35f, 1.8f}, {80, 1.35f, 1.9f},
};
constexpr int kStretchHoldBelow = 90;  // from the last band up to here nothing changes
constexpr StretchBand kStretchFar = {0, 1.4f, 2.0f};
constexpr float kThornOutAbove = 1.3f;  // base scale along the pull that frees the thorn

// One finger's fingertip: four nail parts, three germs and the blood drop.
struct FingertipRow {
    DesignPoint nail[4];
    DesignPoint germ[3];
    DesignPoint blood;
    DesignPoint zoomLayer;  // where the hand layer goes when it zooms onto this finger
};

constexpr FingertipRow kFingertips[5] = {
    {{{148, 416}, {150, 425}, {148, 428}, {149, 425}}, {{139, 434}, {150, 424}, {165, 429}}, {169, 417}, {300, 100}},
    {{{255, 730}, {264, 734}, {266, 734}, {266, 734}}, {{258, 744}, {264, 733}, {271, 732}}, {278, 725}, {200, -300}},
    {{{388, 772}, {401, 772}, {401, 774}, {401, 774}}, {{396, 788}, {399, 774}, {404, 773}}, {411, 760}, {80, -300}},
    {{{507, 718}, {521, 722}, {526, 720}, {526, 720}}, {{517, 732}, {525, 717}, {522, 714}}, {535, 705}, {-80, -220}},
    {{{604, 613}, {615, 612}, {617, 613}, {617, 613}}, {{614, 626}, {620, 615}, {616, 611}}, {622, 600}, {-250, -100}},
};

// The germs' endless frame animations.
struct GermFrames {
    const char* frames[5];
    int count;
    float delay;
};

constexpr GermFrames kGermFrames[3] = {
    {{"Nail_Germs_1_1.png", "Nail_Germs_1_2.png"}, 2, 0.3f},
    {{"Nail_Germs_2_1.png", "Nail_Germs_2_1.png", "Nail_Germs_2_1.png", "Nail_Germs_2_1.png", "Nail_Germs_2_1.png"},
     5,
     0.2f},
    {{"Nail_Germs_3_1.png", "Nail_Germs_3_2.png"}, 2, 0.4f},
};

struct BurstColor {
    unsigned char r, g, b;
};
constexpr BurstColor kDrillBurstColors[3] = {{131, 137, 128}, {133, 172, 253}, {156, 228, 113}};

// The first tray: where each button starts below the screen, when it flies in, its slot.
struct TrayRow {
    const char* picture;
    float startX;
    float delay;
    DesignPoint slot;
};

enum TrayIndex { kForkSlot, kIceSlot, kInjectionSlot, kCottonSlot, kSpraySlot };

constexpr TrayRow kTray[5] = {
    {"BackHand_btn_fork-Remover.png", 84, 0.1f, {104, 45}},
    {"BackHand_btn_Ice.png", 252, 0.2f, {235, 63}},
    {"BackHand_btn_Injection.png", 378, 0.3f, {378, 126}},
    {"BackHand_btn_Cotton.png", 457, 0.4f, {525, 68}},
    {"BackHand_btn_Spary.png", 649, 0.5f, {660, 106}},
};
constexpr float kTrayHiddenY = -500;

// The second tray.
constexpr DesignPoint kDrillSlot = {219, 117};
constexpr DesignPoint kXraySlot = {517, 78};

// Hints, on the level at one point.
constexpr DesignPoint kHintPoint = {105, 380};
constexpr HintRow kHintRows[7] = {
    {"Front_FrokRemover.png", 2}, {"Front_Ice.png", 4},   {"Front_Injection.png", 4}, {"Front_Cotton.png", 4},
    {"Front_Spray.png", 4},       {"Front_Drill.png", 4}, {"Front_Xray.png", 20},
};

// Where each bone's touch spot is, bone 1 to 4.
constexpr DesignPoint kBoneSpots[4] = {{288, 389}, {316, 615}, {416, 639}, {507, 609}};

// The syringe's parts, from the body.
constexpr DesignPoint kNeedleOffset = {0, -90};
constexpr DesignPoint kFluidTopOffset = {0, -52};
constexpr DesignPoint kFluidOffset = {0, -49};
constexpr DesignPoint kPlungerOffset = {0, -34};
constexpr DesignPoint kPlungerAreaOffset = {0, 70};

// The spray's mists, from the can.
constexpr DesignPoint kMist2Offset = {130, 110};
constexpr DesignPoint kMist1Offset = {104, 109};

const char* const kPraiseLines[5] = {"Great 2.m4a", "Super Job.m4a", "Terffic.m4a", "Very Good.m4a",
                                     "You Have Got It.m4a"};
constexpr const char* kSelectToolSound = "Fronthand_Selecting any tool.m4a";
constexpr const char* kButtonSound = "Button.m4a";
constexpr const char* kTouchArea = "Fork-remover_Touch.png";
constexpr const char* kMarkerPicture = "Touch_3.png";
constexpr const char* kPointerHand = "Backhand_indicator_hand.png";

}  // namespace fronthand
