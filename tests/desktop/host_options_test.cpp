/*
 * Feeds argument lists to parseHostOptions and checks the outcome, the filled options and what
 * went to each output stream. The parse helper builds an argv, captures both streams around the
 * call and returns everything in one Parsed value, so a test can look at a run as a whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostOptions.h"

namespace {

struct Parsed {
    ParseOutcome outcome;
    HostOptions options;
    std::string out, err;
};

Parsed parse(std::vector<std::string> args) {
    // The parser gets a program name in argv[0], as from a real command line. This insert has to
    // come before the pointers are taken, since growing the vector would leave them dangling.
    args.insert(args.begin(), "handclinic");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    Parsed p;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    p.outcome = parseHostOptions(int(argv.size()), argv.data(), p.options);
    p.err = testing::internal::GetCapturedStderr();
    p.out = testing::internal::GetCapturedStdout();
    return p;
}

TEST(HostOptions, HelpAndVersionPrintOnStdoutAndEndTheProgramWell) {
    // Help ends the parsing where it stands: the unknown option after it raises no error.
    const Parsed help = parse({"--frames", "3", "--help", "--bogus"});
    EXPECT_EQ(help.outcome, ParseOutcome::Done);
    EXPECT_NE(help.out.find("usage: handclinic"), std::string::npos);
    EXPECT_NE(help.out.find("--fullscreen"), std::string::npos);
    EXPECT_EQ(help.err, "");

    const Parsed version = parse({"--version"});
    EXPECT_EQ(version.outcome, ParseOutcome::Done);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(version.out.rfind("handclinic ", 0), 0u);
    EXPECT_EQ(version.err, "");
}

TEST(HostOptions, UnknownOrIncompleteOptionsAreUsageErrors) {
    // A value can be absent, not a number or negative; the short form of help is not known either.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--assets"}, {"--frames", "ten"}, {"--frames", "-1"}, {"-h"}}) {
        SCOPED_TRACE(args.front());
        const Parsed p = parse(args);
        EXPECT_EQ(p.outcome, ParseOutcome::Error);
        EXPECT_NE(p.err.find("usage: handclinic"), std::string::npos);
        EXPECT_EQ(p.out, "");
    }
    EXPECT_NE(parse({"--bogus"}).err.find("handclinic: unknown or incomplete option '--bogus'"), std::string::npos);
}

TEST(HostOptions, EveryOptionLandsInItsField) {
    const Parsed p = parse({"--assets", "/art", "--frames", "12", "--screenshot", "a.png", "--fullscreen",
                            "--verbose"});
    ASSERT_EQ(p.outcome, ParseOutcome::Run);
    EXPECT_EQ(p.options.assetDir, "/art");
    EXPECT_EQ(p.options.frames, 12);
    EXPECT_EQ(p.options.screenshot, "a.png");
    EXPECT_TRUE(p.options.fullscreen);
    EXPECT_TRUE(p.options.verbose);
    EXPECT_FALSE(parse({"--fullscreen", "--windowed"}).options.fullscreen);  // the last one wins
}

}  // namespace
