// Tests that play the three treatment levels in turn: the level under test,
// started fresh, seen as its own class, and the nail level's private members.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "AppGlobals.h"
#include "BackHandView.h"
#include "FrontHandView.h"
#include "Harness.h"
#include "NailView.h"
#include "TreatmentLevels.h"
#include "eng/AssetPaths.h"
#include "nailview_probe.h"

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
