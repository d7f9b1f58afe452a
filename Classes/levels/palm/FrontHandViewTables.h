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

// The first tray is the core's; these name its slots.
enum TrayIndex { kForkSlot, kIceSlot, kInjectionSlot, kCottonSlot, kSpraySlot };
constexpr const TrayRow* kTray = FirstTray::kRows;
constexpr float kTrayHiddenY = TreatmentLevel::kTrayBelowY;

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


const char* const kPraiseLines[5] = {"Great 2.m4a", "Super Job.m4a", "Terffic.m4a", "Very Good.m4a",
                                     "You Have Got It.m4a"};
constexpr const char* kSelectToolSound = "Fronthand_Selecting any tool.m4a";
constexpr const char* kButtonSound = "Button.m4a";
constexpr const char* kTouchArea = "Fork-remover_Touch.png";
constexpr const char* kMarkerPicture = "Touch_3.png";
constexpr const char* kPointerHand = "Backhand_indicator_hand.png";

}  // namespace fronthand
