// Which file a sound plays from: the pack's Ogg copy where it stands for the sound, else the
// sound's own file; a copy or index that cannot be had is one log line and the file plays.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "PcmMeasure.h"
#include "eng/AssetPaths.h"
#include "eng/AudioEngine.h"
#include "eng/Log.h"
#include "eng/SoundDecoder.h"
#include "eng/SoundSources.h"

namespace {

namespace fs = std::filesystem;

// Makes two short tones of different pitch with ffmpeg, lays them out as a pack and checks which
// one is chosen and heard. SetUpTestSuite encodes the tones once; SetUp copies them into a new
// case folder, writes an index that matches them, points the asset roots there and captures the
// log. The table tests then damage or replace one piece, ask eng::soundSources or the audio engine
// for the sound, and measure the pitch that comes back. The asset roots, the log sink and the
// audio engine are process-wide, so TearDown has to put them back before the next SetUp.
constexpr double kSeconds = 0.3;
constexpr int kFileHz = 440;  // the sound's own file
constexpr int kCopyHz = 880;  // its copy: the pitch tells which one was decoded

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A sine crosses zero twice a cycle, so 264 crossings in 0.3 s give 264 / 2 / 0.3 = 440 Hz. A
// failed decode gives -1, which is outside the tolerance of both pitches.
double hertzOf(const std::string& path) {
    eng::PcmSound sound;
    std::string why;
    if (!eng::SoundDecoder::decodeFile(path, sound, why)) return -1;
    return hc::zeroCrossings(sound) / 2.0 / sound.seconds();
}

// A pack folder and a folder of art above it, made afresh for every case from one pair of
// sounds: "beep.m4a" and its copy "sounds/beep.m4a.ogg" listed in "sounds/index".
class SoundSourcesTest : public ::testing::Test {
protected:
    // An empty made_ is the failure signal: it stays empty when no folder can be made and is
    // cleared when ffmpeg fails, and SetUp asserts on it.
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/hc-sources-XXXXXX";
        if (!mkdtemp(pattern)) return;
        made_ = pattern;
        const std::string tone = " -f lavfi -i 'sine=frequency=%d:duration=" + std::to_string(kSeconds) + "'";
        char inputs[256];
        // The doubled tone text holds two %d, one per ffmpeg input: input 0 becomes the 440 Hz
        // file and input 1 the 880 Hz copy, which the -map options below rely on.
        std::snprintf(inputs, sizeof inputs, (tone + tone).c_str(), kFileHz, kCopyHz);
        const std::string command = std::string("ffmpeg -nostdin -y -loglevel error") + inputs +
                                    " -map 0 -ac 1 -c:a aac '" + (made_ / "beep.m4a").string() + "'" +
                                    " -map 1 -ac 1 -ar 44100 -c:a libvorbis '" + (made_ / "beep.ogg").string() + "'";
        if (std::system(command.c_str()) != 0) made_.clear();
    }
    static void TearDownTestSuite() {
        if (!made_.empty()) fs::remove_all(made_);
    }

    void SetUp() override {
        ASSERT_FALSE(made_.empty()) << "ffmpeg could not make the test sounds";
        oldRoots_ = eng::assetRoots();
        // The counter is static because the table tests call SetUp again for each row; case1,
        // case2 and so on keep copy_file from meeting a file left by an earlier row.
        static int cases = 0;
        root_ = made_ / ("case" + std::to_string(++cases));
        fs::create_directories(pack() / "sounds");
        fs::create_directories(art());
        fs::copy_file(made_ / "beep.m4a", pack() / "beep.m4a");
        fs::copy_file(made_ / "beep.ogg", copy());
        // Comes after both copies, since the index records their sizes as found on disk.
        writeIndex();
        eng::setAssetRoots({art().string(), pack().string()});
        eng::resetMissingAssets();
        log_.clear();
        // The sink captures this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        eng::setLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        eng::setLogSink(nullptr);
        // Drops sounds decoded in one case so that the next has to choose its source again.
        eng::AudioEngine::instance().reset();
        eng::setAssetRoots(oldRoots_);
        eng::resetMissingAssets();
    }

public:
    // Public because the table lambdas reach these through a SoundSourcesTest&, and a derived test
    // class may not use protected members through a base reference.
    fs::path pack() const { return root_ / "pack"; }
    fs::path art() const { return root_ / "art"; }
    fs::path copy() const { return pack() / "sounds" / "beep.m4a.ogg"; }

protected:
    // Each entry is tab-separated: sound name, copy name, size of the copy, size of the sound's
    // own file. Changing either file's length afterwards makes the entry stop matching.
    void writeIndex() {
        writeText(pack() / "sounds" / "index", "hand-clinic-sounds 1\nbeep.m4a\tbeep.m4a.ogg\t" +
                                                   std::to_string(fs::file_size(copy())) + "\t" +
                                                   std::to_string(fs::file_size(pack() / "beep.m4a")) + "\n");
    }
    // Counts lines, not occurrences: a line holding the text twice adds one.
    int linesMentioning(const std::string& text) const {
        int count = 0;
        for (const std::string& line : log_) count += line.find(text) != std::string::npos;
        return count;
    }

public:
    static fs::path made_;

protected:
    fs::path root_;
    std::vector<std::string> oldRoots_;
    std::vector<std::string> log_;
};

fs::path SoundSourcesTest::made_;

// The change runs on a fresh, valid pack, before the sound is first asked for.
struct SourceCase {
    const char* what;
    std::function<void(SoundSourcesTest&)> change;
    int hertz;                // of the file decoded first
    const char* logLine;      // one line mentioning this, or none when null
};

TEST_F(SoundSourcesTest, TheCopyPlaysUnlessAFileReplacesItOrItCannotBeHad) {
    const SourceCase cases[] = {
        {"the pack alone plays the copy", [](SoundSourcesTest&) {}, kCopyHz, nullptr},
        {"the copy without its own file still plays",
         [](SoundSourcesTest& t) { fs::remove(t.pack() / "beep.m4a"); }, kCopyHz, nullptr},
        {"a file in the folder above replaces it",
         [](SoundSourcesTest& t) { fs::copy_file(made_ / "beep.m4a", t.art() / "beep.m4a"); }, kFileHz, nullptr},
        {"a pack file that is not the one copied plays itself",
         [](SoundSourcesTest& t) {
             // One extra byte makes the file longer than the index lists, while it still decodes
             // as the 440 Hz tone.
             std::ofstream(t.pack() / "beep.m4a", std::ios::app | std::ios::binary) << '\0';
         },
         kFileHz, nullptr},
        {"a missing copy", [](SoundSourcesTest& t) { fs::remove(t.copy()); }, kFileHz, "Sound copy"},
        {"a copy cut short",
         [](SoundSourcesTest& t) { fs::resize_file(t.copy(), fs::file_size(t.copy()) / 2); }, kFileHz, "Sound copy"},
        {"an index of another kind",
         [](SoundSourcesTest& t) { writeText(t.pack() / "sounds" / "index", "hand-clinic-atlas 1\n"); }, kFileHz,
         "is not a sound index"},
        {"an index with a bad line",
         [](SoundSourcesTest& t) {
             writeText(t.pack() / "sounds" / "index", "hand-clinic-sounds 1\nbeep.m4a\t../beep.ogg\t1\t2\n");
         },
         kFileHz, "line 2 is bad"},
        {"an index that is a folder",
         [](SoundSourcesTest& t) {
             // The file has to go first, as create_directories fails where a regular file holds
             // the name.
             fs::remove(t.pack() / "sounds" / "index");
             fs::create_directories(t.pack() / "sounds" / "index");
         },
         kFileHz, "Sound index"},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // GoogleTest has already run SetUp once, so each row undoes the previous one first.
        // Calling SetUp alone would save the test's own roots as the old ones.
        TearDown();
        SetUp();
        c.change(*this);
        const std::vector<eng::SoundSource> sources = eng::soundSources("beep.m4a");
        ASSERT_FALSE(sources.empty());
        EXPECT_EQ(sources.front().copy, c.hertz == kCopyHz);
        EXPECT_NEAR(hertzOf(sources.front().path), c.hertz, 20);
        EXPECT_EQ(eng::someSoundNeedsItsOwnFile(), c.hertz != kCopyHz) << "FFmpeg is needed only for own files";
        // Asks again so that the count below would show a repeated log line.
        eng::soundSources("beep.m4a");
        if (c.logLine) EXPECT_EQ(linesMentioning(c.logLine), 1) << "one line, however often it is asked";
        else EXPECT_TRUE(log_.empty()) << log_.front();
    }
}

TEST_F(SoundSourcesTest, ACopyThatCannotBePlayedIsOneLineAndItsFilePlays) {
    // The size the index lists, but not a sound.
    const uintmax_t bytes = fs::file_size(copy());
    // Four bytes of "OggS" plus bytes - 4 of filler keep the listed size, so the size cannot give
    // the damage away and it shows at decoding.
    writeText(copy(), "OggS" + std::string(size_t(bytes) - 4, 'x'));
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    audio.reset();
    audio.preloadEffect("beep.m4a");
    audio.playEffect("beep.m4a", false);
    EXPECT_EQ(linesMentioning("cannot be played"), 1);
    EXPECT_EQ(eng::missingAssetCount(), 0) << "its own file played";
}

TEST_F(SoundSourcesTest, EverySoundOfThePackPlaysFromACopyOfTheSameLength) {
    const std::string packRoot = eng::packAssetRoot();
    if (!fs::exists(packRoot + "/sounds/index")) GTEST_SKIP() << "no sound copies in " << packRoot;
    eng::setAssetRoots({packRoot});
    EXPECT_FALSE(eng::someSoundNeedsItsOwnFile()) << "the pack alone needs no FFmpeg";
    int sounds = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(packRoot)) {
        const std::string name = entry.path().filename().string();
        // The length test comes first because size() - 4 would wrap round for a three-letter name
        // and substr would throw.
        if (name.size() < 4 || (name.substr(name.size() - 4) != ".m4a" && name.substr(name.size() - 4) != ".mp3"))
            continue;
        SCOPED_TRACE(name);
        ++sounds;
        const std::vector<eng::SoundSource> sources = eng::soundSources(name);
        ASSERT_TRUE(sources.front().copy);
        eng::PcmSound copied, own;
        std::string why;
        ASSERT_TRUE(eng::SoundDecoder::decodeFile(sources.front().path, copied, why)) << why;
        ASSERT_TRUE(eng::SoundDecoder::decodeFile(entry.path().string(), own, why)) << why;
        // At 44100 Hz, 0.002 s is about 88 samples.
        EXPECT_NEAR(copied.seconds(), own.seconds(), 0.002) << "a loop must not gain or lose a gap";
        // An amplitude ratio in decibels; 1.5 dB either way allows roughly 0.84 to 1.19 times the
        // file's level.
        const double decibels = 20 * std::log10(hc::rms(copied) / hc::rms(own));
        EXPECT_NEAR(decibels, 0, 1.5) << "as loud as its file";
    }
    // Without this, a folder with no matching names would pass with nothing compared.
    EXPECT_GT(sounds, 0);
    EXPECT_TRUE(log_.empty()) << log_.front();
}

}  // namespace

// Two hooks, because a change made before the decode ahead and one made between it and the play
// can lead to different sounds.
struct PrefetchCase {
    const char* what;
    std::function<void(SoundSourcesTest&)> beforePrefetch;
    std::function<void(SoundSourcesTest&)> beforePlay;
    int hertz;            // of the sound played
    const char* logLine;  // one line mentioning this, or none when null
};

TEST_F(SoundSourcesTest, AnEffectDecodedAheadPlaysWhatItsFirstPlayWouldHaveDecoded) {
    auto nothing = [](SoundSourcesTest&) {};
    const PrefetchCase cases[] = {
        {"played after it", nothing, nothing, kCopyHz, nullptr},
        {"a file laid above it before the play",
         nothing, [](SoundSourcesTest& t) { fs::copy_file(made_ / "beep.m4a", t.art() / "beep.m4a"); }, kFileHz,
         nullptr},
        {"its copy rewritten once it is decoded (the decoded sound plays, not the file as it is now)", nothing,
         [](SoundSourcesTest& t) {
             // Waits for the background decode to finish; rewriting the copy earlier could let the
             // decoder read the damaged bytes.
             while (eng::AudioEngine::instance().effectsDecodingAhead() > 0)
                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
             writeText(t.copy(), "OggS" + std::string(size_t(fs::file_size(t.copy())) - 4, 'x'));
         },
         kCopyHz, nullptr},
        {"a copy that cannot be decoded",
         [](SoundSourcesTest& t) {
             writeText(t.copy(), "OggS" + std::string(size_t(fs::file_size(t.copy())) - 4, 'x'));
         },
         nothing, kFileHz, "cannot be played"},
        {"unloaded before the play", nothing,
         [](SoundSourcesTest&) { eng::AudioEngine::instance().unloadEffect("beep.m4a"); }, kCopyHz, nullptr},
        {"everything reset before the play", nothing,
         [](SoundSourcesTest&) { eng::AudioEngine::instance().reset(); }, kCopyHz, nullptr},
    };
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    for (const PrefetchCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.beforePrefetch(*this);
        // The name is listed twice on purpose; rows without a logLine still expect an empty log.
        audio.prefetchEffects({"beep.m4a", "", "beep.m4a"});
        EXPECT_EQ(audio.decodedEffect("beep.m4a"), nullptr) << "nothing is loaded before its play";
        c.beforePlay(*this);
        audio.playEffect("beep.m4a", false);
        const eng::PcmSound* played = audio.decodedEffect("beep.m4a");
        ASSERT_NE(played, nullptr);
        EXPECT_NEAR(hc::zeroCrossings(*played) / 2.0 / played->seconds(), c.hertz, 20);
        EXPECT_NEAR(played->seconds(), kSeconds, 0.05);
        // log_.front() is evaluated only if the expectation fails, when the log has at least one
        // line.
        if (c.logLine) EXPECT_EQ(linesMentioning(c.logLine), 1);
        else EXPECT_TRUE(log_.empty()) << log_.front();
    }
}
