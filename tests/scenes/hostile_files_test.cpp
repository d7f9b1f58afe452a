// Every kind of file the game reads, damaged every way, laid in an art folder
// over the generated pack: each case gives one log line naming the file and
// the path still plays on (a broken picture falls back to the pack's).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BackHandView.h"
#include "ChooseCharacterScreen.h"
#include "Base64.h"
#include "Harness.h"
#include "HelloWorld.h"
#include "eng/AssetPaths.h"
#include "eng/AudioEngine.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/TextureCache.h"

namespace {

// Lays one damaged file at a time in a folder searched ahead of the pack, drives the game through
// the scene that meets it, then checks the scene reached and the log lines naming the file. A
// table row picks the file, the damage and the step: lay() writes the bytes built by damaged(),
// play() does the taps, and the log sink set in SetUp() gathers the lines. The order matters: the
// file is laid and the caches dropped before the scene is built, and it is removed before the next
// row.
enum class Damage { Truncated, Empty, RandomBytes, BitFlips, WrongType, HugeHeader, Pipe };
enum class Step { PlayOnTheTitle, CardOnTheChoice, NextInTheFirstLevel };

// The file name serves twice: as the name laid in the art folder and as the text searched for in
// the log. It must match the pack's name exactly.
struct Case {
    const char* file;
    Damage damage;
    Step step;
    int mostLines = 1;   // the level builds two particle systems from one plist, each says so
    int leastLines = 1;  // a cut MP3 still plays its first part: nothing to say
};

// Rows with three values expect exactly one line. A fourth value of 2 accepts one or two lines,
// and the pair 1, 0 also accepts silence.
const Case kCases[] = {
    // The controls on the path: the play button, a card, the next button.
    {"Main_play.png", Damage::Truncated, Step::PlayOnTheTitle},
    {"Main_play.png", Damage::Empty, Step::PlayOnTheTitle},
    {"Main_play.png", Damage::RandomBytes, Step::PlayOnTheTitle},
    {"Main_play.png", Damage::BitFlips, Step::PlayOnTheTitle},
    {"Main_play.png", Damage::WrongType, Step::PlayOnTheTitle},
    {"Main_play.png", Damage::HugeHeader, Step::PlayOnTheTitle},
    {"Main_play.png", Damage::Pipe, Step::PlayOnTheTitle},
    {"level_character-2.png", Damage::RandomBytes, Step::CardOnTheChoice},
    {"level_character-2.png", Damage::HugeHeader, Step::CardOnTheChoice},
    {"setting_NEXT.png", Damage::Truncated, Step::NextInTheFirstLevel},
    // Particles, effects, voice lines.
    {"SimpleTAskFinishStars2.plist", Damage::Truncated, Step::NextInTheFirstLevel, 2},
    {"SimpleTAskFinishStars2.plist", Damage::RandomBytes, Step::NextInTheFirstLevel, 2},
    {"SimpleTAskFinishStars2.plist", Damage::HugeHeader, Step::NextInTheFirstLevel, 2},
    {"SimpleTAskFinishStars2.plist", Damage::Pipe, Step::NextInTheFirstLevel, 2},
    {"title_Mendora.mp3", Damage::Empty, Step::PlayOnTheTitle},
    {"title_Mendora.mp3", Damage::Truncated, Step::PlayOnTheTitle, 1, 0},
    {"title_Mendora.mp3", Damage::WrongType, Step::PlayOnTheTitle},
    {"title_Mendora.mp3", Damage::Pipe, Step::PlayOnTheTitle},
    {"Button.m4a", Damage::RandomBytes, Step::PlayOnTheTitle},
    {"Button.m4a", Damage::Truncated, Step::PlayOnTheTitle},
    {"Button.m4a", Damage::WrongType, Step::PlayOnTheTitle},
};

// A path that can't be opened gives an empty vector, not an error.
std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Keeps the dot, so "level_character-2.png" gives ".png". A name with no dot would make substr
// throw.
std::string extensionOf(const std::string& file) { return file.substr(file.rfind('.')); }

// A PNG header (right CRC) claiming 100000 x 100000 pixels.
std::vector<uint8_t> hugePngHeader() {
    // A real picture is the template, so the signature and the other header fields stay valid. It
    // must hold at least 33 bytes for the writes below.
    std::vector<uint8_t> png = readAll(eng::packAssetRoot() + "/Main_play.png");
    const uint32_t side = 100000;
    // Width is at bytes 16 to 19 and height at 20 to 23, both big-endian; i % 4 restarts the shift
    // for the height. 100000 becomes 00 01 86 A0 twice.
    for (int i = 0; i < 8; ++i) png[size_t(16 + i)] = uint8_t(side >> (24 - 8 * (i % 4)));
    uint32_t crc = 0xffffffffu;
    // The checksum covers the four type letters and the 13 header bytes, 12 to 28, but not the
    // length before them. It is stored right after, at 29 to 32.
    for (size_t i = 12; i < 29; ++i) {
        crc ^= png[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xffffffffu;
    for (int i = 0; i < 4; ++i) png[size_t(29 + i)] = uint8_t(crc >> (24 - 8 * i));
    return png;
}

using hc::base64;

// The damaged bytes of the pack's file of that name.
std::vector<uint8_t> damaged(const std::string& file, Damage damage) {
    std::vector<uint8_t> bytes = readAll(eng::packAssetRoot() + "/" + file);
    // The fixed seed restarts on each call, so a file gets the same damage on every run and a
    // failure can be repeated.
    uint32_t state = 99;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    switch (damage) {
        case Damage::Truncated: bytes.resize(bytes.size() / 3); break;
        case Damage::Empty: bytes.clear(); break;
        case Damage::RandomBytes:
            // The top byte is used because the low bits of such a generator repeat after a few
            // steps.
            for (uint8_t& b : bytes) b = uint8_t(next() >> 24);
            break;
        case Damage::BitFlips:
            // The empty check also guards the remainder, which would divide by zero on a file with
            // no bytes.
            for (size_t i = 0; i < 24 && !bytes.empty(); ++i) bytes[size_t(next() % bytes.size())] ^= uint8_t(1u << (next() % 8));
            break;
        case Damage::WrongType:
            bytes = readAll(eng::packAssetRoot() + "/" + (extensionOf(file) == ".png" ? "Button.m4a" : "Main_play.png"));
            break;
        case Damage::HugeHeader:
            if (extensionOf(file) == ".plist") {
                // The plist itself stays well formed; the false size is in the picture embedded in
                // it, so the damage is met only once that is decoded.
                const std::string plist = "<plist><dict><key>maxParticles</key><integer>50</integer>"
                                          "<key>particleLifespan</key><real>1</real>"
                                          "<key>textureImageData</key><string>" + base64(hugePngHeader()) +
                                          "</string></dict></plist>";
                bytes.assign(plist.begin(), plist.end());
            } else {
                bytes = hugePngHeader();
            }
            break;
        // lay() makes the pipe itself and never asks for bytes here; the case keeps the switch
        // complete.
        case Damage::Pipe: break;
    }
    return bytes;
}

class HostileFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(hc::Harness::instance().boot()); }

    void SetUp() override {
        oldRoots_ = eng::assetRoots();
        // The process id keeps test runs going at the same time out of each other's folder.
        art_ = std::filesystem::temp_directory_path() / ("hc-art-" + std::to_string(getpid()));
        std::filesystem::remove_all(art_);
        std::filesystem::create_directories(art_);
        // The art folder comes first so that a laid file hides the pack's one, while every other
        // name still resolves to the pack.
        eng::setAssetRoots({art_.string(), eng::packAssetRoot()});
        eng::setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }

    void TearDown() override {
        // The sink holds this fixture's pointer, so it must go before the fixture is destroyed.
        eng::setLogSink(nullptr);
        eng::setAssetRoots(oldRoots_);
        eng::TextureCache::instance().removeAllTextures();
        std::filesystem::remove_all(art_);
    }

    void lay(const Case& c) {
        const std::string path = (art_ / c.file).string();
        // mkfifo fails if the path already exists.
        std::filesystem::remove(path);
        if (c.damage == Damage::Pipe) {
            // With no writer on the pipe, an ordinary blocking open for reading would wait
            // forever, so a reader that doesn't check the file type hangs here.
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        } else {
            const std::vector<uint8_t> bytes = damaged(c.file, c.damage);
            // The unnamed stream closes at the end of this statement, so the bytes are on disk
            // before a scene reads them.
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                        std::streamsize(bytes.size()));
        }
        // Nothing read before the damage may stand in for it.
        eng::TextureCache::instance().removeAllTextures();
        eng::AudioEngine::instance().unloadEffect(c.file);
    }

    // Plays the step the file is met on; true when the path went on.
    bool play(Step step) {
        hc::Harness& h = hc::Harness::instance();
        eng::Director* director = eng::Director::getInstance();
        switch (step) {
            case Step::PlayOnTheTitle:
                // Each step sets its own starting scene, so a row doesn't depend on where the one
                // before it stopped.
                director->replaceScene(HelloWorld::scene());
                h.wait(4);
                h.tap(384, 310);
                h.wait(1.5f);
                return h.runningSceneClass() == "ChooseCharacterScreen";
            case Step::CardOnTheChoice:
                director->replaceScene(ChooseCharacterScreen::scene());
                h.wait(5);
                h.tap(625, 380);
                h.wait(2.5f);
                h.tap(330, 450);
                h.wait(2);
                return h.runningSceneClass() == "BackHandView";
            case Step::NextInTheFirstLevel:
                director->replaceScene(BackHandView::scene());
                h.wait(3);
                h.tap(340, 868);
                h.wait(1.5f);
                return h.runningSceneClass() == "FrontHandView";
        }
        return false;
    }

    std::vector<std::string> oldRoots_;
    std::filesystem::path art_;
    std::vector<std::string> lines_;
};

TEST_F(HostileFilesTest, EachDamagedFileGivesOneLineAndThePathPlaysOn) {
    // Indexed by the enum's value, so the names must keep the order of Damage: Pipe is 6 and gives
    // "pipe".
    const char* damageNames[] = {"truncated", "empty", "random bytes", "bit flips", "wrong type", "huge header",
                                 "pipe"};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.file) + ", " + damageNames[int(c.damage)]);
        lay(c);
        // Cleared after laying, so only lines logged while the step plays are counted.
        lines_.clear();
        EXPECT_TRUE(play(c.step)) << "stuck in " << hc::Harness::instance().runningSceneClass();
        std::vector<std::string> naming;
        for (const std::string& line : lines_)
            if (line.find(c.file) != std::string::npos) naming.push_back(line);
        EXPECT_GE(int(naming.size()), c.leastLines);
        EXPECT_LE(int(naming.size()), c.mostLines);
        // Where two lines are allowed they must be identical; with none, the loop doesn't run and
        // front() is not touched.
        for (const std::string& line : naming) EXPECT_EQ(line, naming.front()) << "one clear reason";
        std::filesystem::remove(art_ / c.file);
    }
}

}  // namespace
