// Plays the game headless from a script, one command a line:
//   tap X Y | drag X1 Y1 X2 Y2 SECONDS | down [ID] X Y | move [ID] X Y | up [ID] X Y
//   wait SECONDS | back | background | foreground | seed N | date YYYYMMDD
//   screenshot FILE.png | tree | sounds | memory
//   pixels X Y W H R G B TOLERANCE   prints how much of the box is near the colour, and its mean
// and checks, which fail the run when what the child would see or hear is not so:
//   expect-scene NAME                the running scene's class
//   expect-sound TEXT...             a sound started since the last check, its line holding TEXT
//   expect-pixels X Y W H R G B TOLERANCE SHARE   at least SHARE of the box near the colour
// ID picks a finger (0 when left out), so a second finger can come and go.
// Blank lines and lines starting with # are skipped. A failing line is named and
// the run stops with exit code 1; SIGINT or SIGTERM end it cleanly at the next
// frame with 128 + the signal.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Harness.h"
#include "eng/Director.h"
#include "eng/Texture.h"

namespace {

struct Command {
    const char* name;
    size_t arguments;
    bool needsGame;
    size_t withFingerId = 0;  // the argument count when a finger id comes first, if it may
    bool restOfLine = false;  // takes the rest of the line, blanks and all, as its one argument
};

const Command kCommands[] = {
    {"tap", 2, true},         {"drag", 5, true},       {"down", 2, true, 3},  {"move", 2, true, 3},
    {"up", 2, true, 3},       {"wait", 1, true},       {"back", 0, true},     {"background", 0, true},
    {"foreground", 0, true},  {"seed", 1, false},      {"date", 1, false},    {"screenshot", 1, true},
    {"tree", 0, true},        {"sounds", 0, true},     {"memory", 0, true},   {"pixels", 8, true},
    {"expect-scene", 1, true}, {"expect-sound", 1, true, 0, true}, {"expect-pixels", 9, true},
};

bool argumentsFit(const Command& command, size_t given) {
    if (command.restOfLine) return given >= 1;
    return given == command.arguments || (command.withFingerId && given == command.withFingerId);
}

// Sounds heard and not yet matched by a check.
std::vector<std::string>& heard() {
    static std::vector<std::string> lines;
    return lines;
}

void listen(hc::Harness& h) {
    for (const eng::AudioEvent& e : h.takeSounds()) heard().push_back(eng::describe(e));
}

// Finds the text in a sound heard since the last check; what came before it is passed over.
std::string expectSound(hc::Harness& h, const std::string& text) {
    listen(h);
    for (size_t i = 0; i < heard().size(); ++i)
        if (heard()[i].find(text) != std::string::npos) {
            heard().erase(heard().begin(), heard().begin() + long(i) + 1);
            return "";
        }
    std::string said = heard().empty() ? " (none)" : "";
    for (const std::string& line : heard()) said += "\n    " + line;
    return "no such sound; heard since the last check:" + said;
}

std::string restOfLine(const std::string& line, const std::string& command) {
    const size_t start = line.find_first_not_of(" \t", line.find(command) + command.size());
    const size_t end = line.find_last_not_of(" \t\r");
    return start == std::string::npos ? "" : line.substr(start, end - start + 1);
}

bool checkColour(const std::vector<double>& n, std::string& error) {
    for (int i = 4; i < 7; ++i)
        if (n[i] < 0 || n[i] > 255) error = "a colour channel is 0 to 255";
    if (n[2] <= 0 || n[3] <= 0 || n[7] < 0) error = "the box needs a size and the tolerance must not be negative";
    return error.empty();
}

hc::PixelSummary box(hc::Harness& h, const std::vector<double>& n) {
    const eng::Color3B colour{uint8_t(n[4]), uint8_t(n[5]), uint8_t(n[6])};
    return h.boxSummary(float(n[0]), float(n[1]), float(n[2]), float(n[3]), colour, int(n[7]));
}

// down, move or up: with a finger id first, or finger 0.
void runFinger(hc::Harness& h, const std::string& name, const std::vector<double>& n) {
    const bool withId = n.size() == 3;
    const int id = withId ? int(n[0]) : 0;
    const float x = float(n[withId ? 1 : 0]), y = float(n[withId ? 2 : 1]);
    if (name == "down") h.fingerDown(id, x, y);
    else if (name == "move") h.fingerMove(id, x, y);
    else h.fingerUp(id, x, y);
}

const Command* findCommand(const std::string& name) {
    for (const Command& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

bool parseNumbers(const std::vector<std::string>& words, std::vector<double>& out, std::string& error) {
    for (size_t i = 1; i < words.size(); ++i) {
        char* end = nullptr;
        double v = std::strtod(words[i].c_str(), &end);
        if (end == words[i].c_str() || *end != '\0') {
            error = "not a number: " + words[i];
            return false;
        }
        out.push_back(v);
    }
    return true;
}

// Runs one command; returns an empty string on success, else the reason.
std::string run(const std::string& line, const std::vector<std::string>& words) {
    hc::Harness& h = hc::Harness::instance();
    const std::string& name = words[0];
    if (name == "screenshot") return h.screenshot(words[1]) ? "" : "could not save " + words[1];
    if (name == "expect-scene")
        return h.runningSceneClass() == words[1] ? "" : "the running scene is " + h.runningSceneClass();
    if (name == "expect-sound") return expectSound(h, restOfLine(line, name));
    std::vector<double> n;
    std::string error;
    if (!parseNumbers(words, n, error)) return error;
    if (name == "seed") h.seed(uint32_t(n[0]));
    else if (name == "date") h.setDate(int(n[0]));
    else if (name == "tap") h.tap(float(n[0]), float(n[1]));
    else if (name == "down" || name == "move" || name == "up") runFinger(h, name, n);
    else if (name == "drag") h.drag(float(n[0]), float(n[1]), float(n[2]), float(n[3]), float(n[4]));
    else if (name == "wait") h.wait(float(n[0]));
    else if (name == "back") h.back();
    else if (name == "background") h.background();
    else if (name == "foreground") h.foreground();
    else if (name == "tree") std::cout << h.tree();
    else if (name == "memory")
        std::printf("memory rss_mib %.1f frame %lu tex_mib %.1f\n", hc::Harness::residentMiB(),
                    eng::Director::getInstance()->frameCount(), double(eng::Texture::uploadedBytes()) / (1 << 20));
    else if (name == "pixels") {
        if (!checkColour(n, error)) return error;
        std::cout << hc::describe(box(h, n)) << "\n";
    } else if (name == "expect-pixels") {
        if (!checkColour(n, error)) return error;
        const hc::PixelSummary seen = box(h, n);
        if (seen.nearShare < n[8]) return "the box shows " + hc::describe(seen);
    } else if (name == "sounds") {
        listen(h);
        for (const std::string& sound : heard()) std::cout << sound << "\n";
        heard().clear();
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SCRIPT\n", argv[0]);
        return 2;
    }
    hc::Harness::stopOnSignals();
    std::ifstream script(argv[1]);
    if (!script) {
        std::fprintf(stderr, "cannot open script %s\n", argv[1]);
        return 2;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(script, line)) {
        ++lineNumber;
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty() || words[0][0] == '#') continue;
        const Command* command = findCommand(words[0]);
        std::string error;
        if (!command)
            error = "unknown command";
        else if (!argumentsFit(*command, words.size() - 1))
            error = "expects " + std::to_string(command->arguments) + " argument(s)" +
                    (command->withFingerId ? " or " + std::to_string(command->withFingerId) : "");
        else if (command->needsGame && !hc::Harness::instance().boot())
            error = "the game could not start";
        else
            error = run(line, words);
        if (error.empty() && hc::Harness::stopRequested()) {
            std::fflush(stdout);
            std::fprintf(stderr, "%s:%d: stopped by signal %d; ending cleanly\n", argv[1], lineNumber,
                         hc::Harness::stopSignal());
            hc::Harness::instance().shutdown();
            return 128 + hc::Harness::stopSignal();
        }
        if (!error.empty()) {
            std::fprintf(stderr, "%s:%d: %s: %s\n", argv[1], lineNumber, line.c_str(), error.c_str());
            hc::Harness::instance().shutdown();
            return 1;
        }
    }
    hc::Harness::instance().shutdown();
    return 0;
}
