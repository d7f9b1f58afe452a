/*
 * Checks what the logger lets through to the terminal and to a sink, by capturing stderr and
 * collecting the sink's lines. Log level, sink and assertion count are shared by the whole
 * process, so a test that changes one puts it back before it ends. The first test rests on
 * starting at Info level and asserts that before anything else.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/Log.h"

namespace {

// Every level reaches the sink; the terminal shows debug lines only when asked.
TEST(LogLevels, TheTerminalHidesDebugLinesUnlessAskedAndTheSinkGetsAll) {
    ASSERT_EQ(eng::stderrLevel(), eng::LogLevel::Info) << "run without HANDCLINIC_VERBOSE";
    std::vector<std::string> sunk;
    eng::setLogSink([&](const std::string& line) { sunk.push_back(line); });

    testing::internal::CaptureStderr();
    eng::log("%f,%f", 12.5, 30.0);
    eng::logInfo("info line");
    eng::logWarning("Cannot load '%s': %s", "x.png", "no such file");
    eng::logError("error line");
    const std::string quiet = testing::internal::GetCapturedStderr();

    eng::setStderrLevel(eng::LogLevel::Debug);
    testing::internal::CaptureStderr();
    eng::log("touch %d", 7);
    const std::string verbose = testing::internal::GetCapturedStderr();
    eng::setStderrLevel(eng::LogLevel::Info);
    // The sink holds a reference to the local vector, so it has to go before sunk does; a line
    // logged later would write to a dead vector.
    eng::setLogSink(nullptr);

    EXPECT_EQ(quiet, "info line\nCannot load 'x.png': no such file\nerror line\n");
    EXPECT_EQ(verbose, "touch 7\n");
    const std::vector<std::string> all = {"12.500000,30.000000", "info line", "Cannot load 'x.png': no such file",
                                          "error line", "touch 7"};
    EXPECT_EQ(sunk, all);
}

TEST(LogLevels, HandclinicVerboseAsksForTheDebugLines) {
    struct Case { const char* value; eng::LogLevel level; } cases[] = {
        {nullptr, eng::LogLevel::Info}, {"", eng::LogLevel::Info}, {"0", eng::LogLevel::Info},
        {"1", eng::LogLevel::Debug},    {"yes", eng::LogLevel::Debug},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::stderrLevelForVerbose(c.value), c.level) << (c.value ? c.value : "(unset)");
}

TEST(LogLevels, AFailedAssertionIsAnErrorTheTerminalShows) {
    // The count is cleared first so that the 1 below is this assertion alone. ENG_ASSERT only
    // reports here: the test goes on after it.
    eng::resetAssertionCount();
    testing::internal::CaptureStderr();
    ENG_ASSERT(1 + 1 == 3, "sums");
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("Assert failed: sums"), std::string::npos);
    EXPECT_EQ(eng::assertionCount(), 1);
    eng::resetAssertionCount();
}

}  // namespace
