// The scenario tool replays a written-down play path; a bad line is named.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct ScriptRun {
    // Stays -1 unless the command ended by a normal exit, a value none of the tests accept.
    int status = -1;
    // Standard output and standard error together.
    std::string output;
};

// Writes the text to a script file, runs the tool on it through the shell and waits for its end. A
// script that does not finish would block the test here. Reusing a name overwrites the earlier
// script.
ScriptRun runScript(const std::string& name, const std::string& text) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "hc-scenario";
    std::filesystem::create_directories(dir);
    std::filesystem::path script = dir / name;
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the tool opens it.
    std::ofstream(script) << text;
    // The two SDL settings apply to this command alone and let it run without a display or sound
    // device. The single quotes keep paths with spaces in one piece.
    std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" HC_TEST_BINARY_DIR "/tests/scenario' '" +
                          script.string() + "' 2>&1";
    ScriptRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    int raw = pclose(pipe);
    // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is asked first.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TEST(ScenarioTool, PlaysAScriptAndPrintsTheTreeAndTheSounds) {
    std::filesystem::path shot = std::filesystem::temp_directory_path() / "hc-scenario" / "shot.png";
    // Removes the picture of an earlier run, so that finding it at the end proves this run wrote
    // it.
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
    // The box of 20 by 20 starts at -10, -10, so just its 10 by 10 corner lies on the screen: 100
    // pixels, not 400. The tolerance of 255 accepts any colour, hence the share of 1.000.
    EXPECT_NE(run.output.find("pixels 100 near 1.000 mean"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(ScenarioTool, NamesTheLineThatFails) {
    struct Case {
        const char* script;
        const char* expected;
    };
    // Blank lines count: the third script fails on its third line after two empty ones. The
    // expected texts start at the colon before the line number, leaving out the script's path.
    const Case cases[] = {
        {"wait 0.1\nfly 3 4\n", ":2: fly 3 4: unknown command"},
        {"tap 10\n", ":1: tap 10: expects 2 argument(s)"},
        {"\n\nwait soon\n", ":3: wait soon: not a number: soon"},
        {"pixels 0 0 10 10 300 0 0 5\n", ":1: pixels 0 0 10 10 300 0 0 5: a colour channel is 0 to 255"},
        {"pixels 0 0 0 10 0 0 0 5\n", ":1: pixels 0 0 0 10 0 0 0 5: the box needs a size"},
        {"down 1 2 3 4\n", ":1: down 1 2 3 4: expects 2 argument(s) or 3"},
        // Checks of what the child would see and hear.
        {"wait 0.5\nexpect-scene Design\n", ":2: expect-scene Design: the running scene is HelloWorld"},
        {"wait 0.5\nexpect-sound 'no such sound.m4a'\n", ":2: expect-sound 'no such sound.m4a': no such sound"},
        {"wait 0.5\nexpect-sound\n", ":2: expect-sound: expects 1 argument(s)"},
        {"wait 4\nexpect-pixels 0 900 60 60 255 0 0 10 0.5\n", ":2: expect-pixels 0 900 60 60 255 0 0 10 0.5: the box shows"},
    };
    for (const Case& c : cases) {
        ScriptRun run = runScript("bad.txt", c.script);
        EXPECT_EQ(run.status, 1) << c.script;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}

TEST(ScenarioTool, ChecksPassWhenTheChildWouldSeeAndHearSo) {
    ScriptRun run = runScript("checks.txt",
                              "wait 4\n"
                              "expect-scene HelloWorld\n"
                              "expect-sound music play 'BG.m4a'\n"
                              "expect-pixels 0 900 60 60 157 217 255 10 0.9\n");  // the sky
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(ScenarioTool, SecondFingersComeAndGoByTheirIds) {
    // With three numbers the first is the finger's id; with two, the finger has id 0, which is why
    // "up 0" can lift the one put down without an id.
    ScriptRun run = runScript("fingers.txt",
                              "wait 0.2\n"
                              "down 300 300\n"
                              "down 1 400 400\n"
                              "move 1 420 420\n"
                              "move 310 310\n"
                              "up 1 420 420\n"
                              "up 0 310 310\n"
                              "memory\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("memory rss_mib "), std::string::npos) << run.output;
}

TEST(ScenarioTool, EndsCleanlyOnATerminationSignal) {
    std::filesystem::path script = std::filesystem::temp_directory_path() / "hc-scenario" / "endless.txt";
    // The folder is made here as well, so this test does not depend on another having run first.
    std::filesystem::create_directories(script.parent_path());
    std::ofstream(script) << "wait 100000\n";  // far longer than any test
    const std::string tool = HC_TEST_BINARY_DIR "/tests/scenario";
    // runScript would wait for the endless script, so the tool is started directly. With no shell
    // between, child is the tool's own process and receives the signal itself.
    pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(tool.c_str(), tool.c_str(), script.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves the copied test process without running its
        // exit handlers or flushing its buffers a second time.
        _exit(127);
    }
    // Must come before kill: a failed fork returns -1, and kill(-1, ...) signals every process the
    // user may signal.
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    kill(child, SIGTERM);
    int status = 0;
    pid_t done = 0;
    // At most 300 pauses of 100 ms, 30 s in all. WNOHANG makes waitpid return 0 while the child
    // still runs, so the loop ends as soon as it is gone.
    for (int tries = 0; tries < 300 && done == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        done = waitpid(child, &status, WNOHANG);
    }
    if (done == 0) {
        // The child is killed and collected before FAIL, which returns from the test and would
        // otherwise leave it running.
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the scenario player did not end within 30 s of SIGTERM";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    // 128 + 15 = 143. The tool has to catch the signal and exit by itself; dying from SIGTERM
    // directly would already fail the assertion above.
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
}

}  // namespace
