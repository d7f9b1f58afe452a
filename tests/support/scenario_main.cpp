// Plays the game headless from a script, one command a line:
//   tap X Y | drag X1 Y1 X2 Y2 SECONDS | down X Y | move X Y | up X Y | wait SECONDS
//   back | background | foreground | seed N | date YYYYMMDD | screenshot FILE.png
//   tree | sounds
//   pixels X Y W H R G B TOLERANCE   prints how much of the box is near the colour, and its mean
// Blank lines and lines starting with # are skipped. A failing line is named and
// the run stops with exit code 1.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Harness.h"

namespace {

struct Command {
    const char* name;
    size_t arguments;
    bool needsGame;
};

const Command kCommands[] = {
    {"tap", 2, true},        {"drag", 5, true},       {"down", 2, true},   {"move", 2, true},
    {"up", 2, true},         {"wait", 1, true},       {"back", 0, true},   {"background", 0, true},
    {"foreground", 0, true}, {"seed", 1, false},      {"date", 1, false},  {"screenshot", 1, true},
    {"tree", 0, true},       {"sounds", 0, true},     {"pixels", 8, true},
};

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
std::string run(const Command& command, const std::vector<std::string>& words) {
    hc::Harness& h = hc::Harness::instance();
    const std::string& name = words[0];
    if (name == "screenshot") return h.screenshot(words[1]) ? "" : "could not save " + words[1];
    std::vector<double> n;
    std::string error;
    if (!parseNumbers(words, n, error)) return error;
    if (name == "seed") h.seed(uint32_t(n[0]));
    else if (name == "date") h.setDate(int(n[0]));
    else if (name == "tap") h.tap(float(n[0]), float(n[1]));
    else if (name == "down") h.down(float(n[0]), float(n[1]));
    else if (name == "move") h.move(float(n[0]), float(n[1]));
    else if (name == "up") h.up(float(n[0]), float(n[1]));
    else if (name == "drag") h.drag(float(n[0]), float(n[1]), float(n[2]), float(n[3]), float(n[4]));
    else if (name == "wait") h.wait(float(n[0]));
    else if (name == "back") h.back();
    else if (name == "background") h.background();
    else if (name == "foreground") h.foreground();
    else if (name == "tree") std::cout << h.tree();
    else if (name == "pixels") {
        for (int i = 4; i < 7; ++i)
            if (n[i] < 0 || n[i] > 255) return "a colour channel is 0 to 255";
        if (n[2] <= 0 || n[3] <= 0 || n[7] < 0) return "the box needs a size and the tolerance must not be negative";
        const eng::Color3B colour{uint8_t(n[4]), uint8_t(n[5]), uint8_t(n[6])};
        std::cout << hc::describe(h.boxSummary(float(n[0]), float(n[1]), float(n[2]), float(n[3]), colour, int(n[7])))
                  << "\n";
    } else if (name == "sounds") {
        for (const eng::AudioEvent& e : h.takeSounds()) std::cout << eng::describe(e) << "\n";
    }
    (void)command;
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SCRIPT\n", argv[0]);
        return 2;
    }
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
        else if (words.size() - 1 != command->arguments)
            error = "expects " + std::to_string(command->arguments) + " argument(s)";
        else if (command->needsGame && !hc::Harness::instance().boot())
            error = "the game could not start";
        else
            error = run(*command, words);
        if (!error.empty()) {
            std::fprintf(stderr, "%s:%d: %s: %s\n", argv[1], lineNumber, line.c_str(), error.c_str());
            hc::Harness::instance().shutdown();
            return 1;
        }
    }
    hc::Harness::instance().shutdown();
    return 0;
}
