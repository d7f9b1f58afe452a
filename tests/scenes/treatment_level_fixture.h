// Tests that play the three treatment levels in turn: the level under test,
// started fresh, seen as its own class, and the nail level's private members.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "AppGlobals.h"
#include "BackHandView.h"
#include "FrontHandView.h"
#include "Harness.h"
#include "NailView.h"
#include "TreatmentLevels.h"
#include "eng/AssetPaths.h"
#include "nailview_probe.h"

// Whether one of the sounds is an event of that kind for the effect of that id.
inline bool any(const std::vector<eng::AudioEvent>& sounds, eng::AudioEvent::Kind kind, unsigned id) {
    return std::any_of(sounds.begin(), sounds.end(),
                       [&](const eng::AudioEvent& e) { return e.kind == kind && e.id == id; });
}

class TreatmentLevelFixture : public ::testing::Test {
public:
    static void SetUpTestSuite() { ASSERT_TRUE(hc::Harness::instance().boot()); }

    void TearDown() override {
        EXPECT_EQ(eng::missingAssetCount(), 0);
        NailView_SettingOn = 0;
        bandaidSelectionCheck = 0;
    }

    void start(hc::Level which) {
        level = hc::startLevel(which);
        ASSERT_NE(level, nullptr);
        back = dynamic_cast<BackHandView*>(level);
        palm = dynamic_cast<FrontHandView*>(level);
        nails = dynamic_cast<NailView*>(level);
        probe = nails ? std::make_unique<NailViewProbe>(nails) : nullptr;
    }

    TreatmentLevel* level = nullptr;
    BackHandView* back = nullptr;
    FrontHandView* palm = nullptr;
    NailView* nails = nullptr;
    std::unique_ptr<NailViewProbe> probe;
};
