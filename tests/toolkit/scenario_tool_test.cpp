// The scenario tool replays a written-down play path; a bad line is named.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct ScriptRun {
    int status = -1;
    std::string output;
};

ScriptRun runScript(const std::string& name, const std::string& text) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "hc-scenario";
    std::filesystem::create_directories(dir);
    std::filesystem::path script = dir / name;
    std::ofstream(script) << text;
    std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" HC_TEST_BINARY_DIR "/tests/scenario' '" +
                          script.string() + "' 2>&1";
    ScriptRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TEST(ScenarioTool, PlaysAScriptAndPrintsTheTreeAndTheSounds) {
    std::filesystem::path shot = std::filesystem::temp_directory_path() / "hc-scenario" / "shot.png";
    std::filesystem::remove(shot);
    ScriptRun run = runScript("play.txt",
                        "# a short path\n"
                        "seed 3\n"
                        "date 20160812\n"
                        "wait 0.5\n"
                        "tap 384 512\n"
                        "drag 100 100 300 300 0.2\n"
                        "sounds\n"
                        "tree\n"
                        "pixels -10 -10 20 20 0 0 0 255\n"
                        "screenshot " + shot.string() + "\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("scene HelloWorld"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("music play 'BG.m4a'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("pixels 100 near 1.000 mean"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(ScenarioTool, NamesTheLineThatFails) {
    struct Case {
        const char* script;
        const char* expected;
    };
    const Case cases[] = {
        {"wait 0.1\nfly 3 4\n", ":2: fly 3 4: unknown command"},
        {"tap 10\n", ":1: tap 10: expects 2 argument(s)"},
        {"\n\nwait soon\n", ":3: wait soon: not a number: soon"},
        {"pixels 0 0 10 10 300 0 0 5\n", ":1: pixels 0 0 10 10 300 0 0 5: a colour channel is 0 to 255"},
        {"pixels 0 0 0 10 0 0 0 5\n", ":1: pixels 0 0 0 10 0 0 0 5: the box needs a size"},
    };
    for (const Case& c : cases) {
        ScriptRun run = runScript("bad.txt", c.script);
        EXPECT_EQ(run.status, 1) << c.script;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}

}  // namespace
