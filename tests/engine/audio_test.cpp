// Audio: decoding, music, effects, volumes, bad files and the record.
// The test sounds are made here with ffmpeg into a temporary asset folder.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "eng/AssetPaths.h"
#include "eng/AudioEngine.h"
#include "eng/AudioRecord.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/MusicPlayer.h"
#include "eng/Scene.h"
#include "eng/SoundDecoder.h"
#include "eng/SoundStream.h"
#include "PcmMeasure.h"

namespace {

namespace fs = std::filesystem;

// The same number goes into the ffmpeg command that makes the tones and into the zero-crossing
// count that checks their pitch, so both move together when it changes.
constexpr int kToneHz = 440;

// One recipe is one input and one output of the shared ffmpeg run. Its seconds are also the length
// that the decoded sound is measured against.
struct ToneRecipe {
    const char* file;
    double seconds;
    const char* encoder;  // ffmpeg arguments after the input
};

// Mono and a lower rate on purpose: the decoder must turn both into 44.1 kHz stereo
// (Ogg is read as the pack copies it, at 44.1 kHz only).
const ToneRecipe kTones[] = {
    {"tone.m4a", 0.3, "-ac 1 -ar 44100 -c:a aac -b:a 96k"},
    {"tone.mp3", 0.3, "-ac 2 -ar 22050 -c:a libmp3lame -b:a 64k"},
    {"blip.m4a", 0.1, "-ac 2 -ar 44100 -c:a aac"},
    {"long.m4a", 2.0, "-ac 2 -ar 44100 -c:a aac"},
    {"tone.ogg", 0.3, "-ac 1 -ar 44100 -c:a libvorbis"},
    {"long.ogg", 2.0, "-ac 2 -ar 44100 -c:a libvorbis"},
    {"low.ogg", 0.3, "-ac 1 -ar 22050 -c:a libvorbis"},  // rejected: not the mixer's rate
};

// The same file stands in kBadFiles, so the good-file test skips it and the bad-file tests expect
// its rejection. A recipe that must fail has to be named in both places.
bool decodesWell(const ToneRecipe& tone) { return std::string(tone.file) != "low.ogg"; }

// One ffmpeg run for all of them: its start-up is most of the cost.
bool makeTones(const fs::path& dir) {
    std::string inputs, outputs;
    int index = 0;
    for (const ToneRecipe& tone : kTones) {
        // Every tone gets its own generated input, in table order. The quotes keep the shell from
        // touching the filter text.
        inputs += " -f lavfi -i 'sine=frequency=" + std::to_string(kToneHz) +
                  ":duration=" + std::to_string(tone.seconds) + "'";
        // ffmpeg numbers inputs from 0 in the order given, so the running index ties each output
        // to its own tone: blip.m4a, third in the table, is written from "-map 2". The options
        // must stand before the file name they apply to.
        outputs += " -map " + std::to_string(index++) + " " + tone.encoder + " '" + (dir / tone.file).string() + "'";
    }
    std::string command = "ffmpeg -nostdin -y -loglevel error" + inputs + outputs;
    // The shell's status is nonzero when ffmpeg fails and also when it is not installed, so either
    // case ends up as made_ being false.
    return std::system(command.c_str()) == 0;
}

void writeBytes(const fs::path& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::vector<char> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Cut in half, random bytes, text, nothing: all named like sounds.
void makeBadFiles(const fs::path& dir) {
    // Needs the finished tone.m4a, so this may run only after makeTones has succeeded.
    std::vector<char> whole = readBytes(dir / "tone.m4a");
    writeBytes(dir / "half.m4a", std::vector<char>(whole.begin(), whole.begin() + long(whole.size() / 2)));
    // A fixed seed gives the same noise bytes on every run, so a decoder that trips over them does
    // so repeatably.
    std::mt19937 random(1234);
    std::vector<char> noise(8192);
    for (char& c : noise) c = char(random());
    writeBytes(dir / "noise.mp3", noise);
    std::string text = "this is not a sound\n";
    writeBytes(dir / "text.m4a", std::vector<char>(text.begin(), text.end()));
    writeBytes(dir / "empty.mp3", {});
    // An Ogg page begins with these four letters, so the file passes for Ogg at a first look and
    // has to be turned down by what follows.
    std::vector<char> oggNoise = {'O', 'g', 'g', 'S'};
    oggNoise.insert(oggNoise.end(), noise.begin(), noise.end());
    writeBytes(dir / "noise.ogg", oggNoise);
}

// Two of these are never written: missing.m4a, and Tone.m4a, which differs from a real file only
// by its capital letter. The others come from makeBadFiles, except low.ogg, which is one of
// kTones.
const char* const kBadFiles[] = {"missing.m4a", "half.m4a", "noise.mp3", "text.m4a",
                                 "empty.mp3",   "Tone.m4a", "noise.ogg", "low.ogg"};

// Polls every 5 ms, because playback moves on outside the test's control. The condition is looked
// at before the clock, so one that already holds returns true without a delay, and a failure costs
// just over the given seconds.
bool waitUntil(const std::function<bool()>& done, double seconds = 1.0) {
    const Uint64 end = SDL_GetTicks64() + Uint64(seconds * 1000);
    while (!done()) {
        if (SDL_GetTicks64() > end) return false;
        SDL_Delay(5);
    }
    return true;
}

using hc::peak;
using hc::zeroCrossings;

// The sounds are made once for the whole suite in a shared folder, while the engine, the record
// and the log lines are put back for each test. A test that moves or changes a file must therefore
// restore it for the next one.
class AudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 keeps a driver already chosen in the environment. Otherwise SDL's
        // dummy driver is used, which needs no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // mkdtemp writes the final name over the X letters, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/hc-audio-XXXXXX";
        // Leaving early keeps made_ false, and SetUp then fails every test with its message
        // instead of letting it run without sounds.
        if (!mkdtemp(pattern)) return;
        dir_ = pattern;
        made_ = makeTones(dir_);
        if (made_) makeBadFiles(dir_);
        eng::AudioEngine::instance().open();
    }

    static void TearDownTestSuite() {
        eng::AudioEngine::instance().reset();
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    void SetUp() override {
        // A fatal failure in SetUp makes googletest skip the test body, so no test meets an empty
        // folder.
        ASSERT_TRUE(made_) << "ffmpeg could not make the test sounds";
        oldRoot_ = eng::assetRoot();
        eng::setAssetRoot(dir_.string());
        audio().reset();
        eng::AudioRecord::instance().clear();
        eng::resetMissingAssets();
        // The sink holds a pointer to this fixture, which lives for one test only. TearDown has to
        // take it out before the object goes, or a later log line would write into freed memory.
        eng::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    }

    void TearDown() override {
        eng::setLogSink(nullptr);
        audio().reset();
        eng::setAssetRoot(oldRoot_);
        eng::resetMissingAssets();
    }

    static eng::AudioEngine& audio() { return eng::AudioEngine::instance(); }

    // Counts lines, not occurrences: a line naming the text twice still adds one. The match is
    // case-sensitive, so "Tone.m4a" does not count lines about "tone.m4a".
    int linesMentioning(const std::string& text) const {
        int count = 0;
        for (const std::string& line : logLines_) count += line.find(text) != std::string::npos;
        return count;
    }

    static fs::path dir_;
    static bool made_;
    std::string oldRoot_;
    std::vector<std::string> logLines_;
};

fs::path AudioTest::dir_;
// Stays false until ffmpeg has made every tone, so a set-up that stops halfway reads as a failure.
bool AudioTest::made_ = false;

// ---- decoding ----

TEST_F(AudioTest, DecodesToStereo44100AtTheRightLengthAndPitch) {
    for (const ToneRecipe& tone : kTones) {
        if (!decodesWell(tone)) continue;
        SCOPED_TRACE(tone.file);
        eng::PcmSound sound;
        std::string why;
        ASSERT_TRUE(eng::SoundDecoder::decodeFile((dir_ / tone.file).string(), sound, why)) << why;
        // Samples are interleaved, left then right, so an odd count would mean half a frame.
        EXPECT_EQ(sound.samples.size() % 2, 0u);
        // 0.002 s is about 88 frames at 44.1 kHz. An AAC packet holds 1024 frames, about 23 ms, so
        // even one packet of padding left in place would fail here.
        EXPECT_NEAR(sound.seconds(), tone.seconds, 0.002) << "padding left at the end breaks loops";
        EXPECT_GT(peak(sound), 2000);
        eng::PcmSound opening;
        // 100 frames are 200 samples, about 2.3 ms. One period of 440 Hz takes just over 100
        // frames, so this short piece already holds a full swing of the tone unless silence comes
        // first.
        opening.samples.assign(sound.samples.begin(), sound.samples.begin() + 2 * 100);
        EXPECT_GT(peak(opening), 1000) << "silence before the tone breaks loops";
        // 440 Hz crosses zero 880 times a second, whatever rate the file had.
        const double crossings = 2 * kToneHz * tone.seconds;
        // For 0.3 s that is 2 * 440 * 0.3 = 264 crossings, give or take 15.2; for the 0.1 s blip
        // 88, give or take 6.4. The added 2 leaves room at the two ends of a short sound.
        EXPECT_NEAR(zeroCrossings(sound), crossings, 0.05 * crossings + 2);
        // Mono sources are copied to both sides.
        EXPECT_NEAR(sound.samples[sound.frames() / 2 * 2], sound.samples[sound.frames() / 2 * 2 + 1], 2);
    }
}

TEST_F(AudioTest, DecoderRejectsBadFilesWithAReason) {
    for (const char* file : kBadFiles) {
        SCOPED_TRACE(file);
        eng::PcmSound sound;
        std::string why;
        EXPECT_FALSE(eng::SoundDecoder::decodeFile((dir_ / file).string(), sound, why));
        EXPECT_FALSE(why.empty());
        // A refused file must leave nothing behind, even half.m4a, whose beginning is a real
        // sound; a caller never gets a partial result.
        EXPECT_TRUE(sound.samples.empty());
    }
    eng::PcmSound sound;
    std::string why;
    EXPECT_FALSE(eng::SoundDecoder::decodeFile(dir_.string(), sound, why)) << "a folder is not a sound";
}

TEST_F(AudioTest, BadFilesLogOnceAndGiveSilentIds) {
    for (const char* file : kBadFiles) {
        SCOPED_TRACE(file);
        const int missingBefore = eng::missingAssetCount();
        // The first request may log the bad file, the second must not: both counts below are taken
        // after two requests and still rise by one only.
        unsigned first = audio().playEffect(file, false);
        unsigned second = audio().playEffect(file, true);
        EXPECT_NE(first, 0u);
        EXPECT_NE(second, first);
        EXPECT_FALSE(audio().isEffectPlaying(first));
        // A channel of -1 means that the id has no place in the mixer. The id itself still exists,
        // so callers can keep it and stop it like any other.
        EXPECT_EQ(audio().effectChannel(second), -1);
        EXPECT_EQ(eng::missingAssetCount(), missingBefore + 1);
        EXPECT_EQ(linesMentioning(file), 1);
        audio().stopEffect(second);
    }
    const int missingBefore = eng::missingAssetCount();
    // noise.mp3 was asked for as an effect in the loop above, so this shows that what is known of
    // a bad file is shared between effects and music. Only gone.m4a adds to the count.
    audio().playMusic("noise.mp3", true);  // already known bad: no new line
    audio().playMusic("gone.m4a", true);
    EXPECT_FALSE(audio().willPlayMusic());
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(eng::missingAssetCount(), missingBefore + 1);
    // Even an empty name gets a nonzero id, so a caller never has to treat 0 as a possible answer.
    EXPECT_NE(audio().playEffect("", false), 0u);
}

// ---- effects ----

TEST_F(AudioTest, IdsAreNeverZeroNorReusedEvenAcrossReset) {
    // Kept outside the rounds, so that a counter starting over at reset() would hand out an id
    // already in the set. Silent ids of missing files and ids of real sounds are mixed, as they
    // share one sequence.
    std::set<unsigned> seen;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 10; ++i) {
            unsigned id = audio().playEffect(i % 2 ? "tone.m4a" : "missing.m4a", false);
            EXPECT_NE(id, 0u);
            EXPECT_TRUE(seen.insert(id).second) << "id " << id << " handed out twice";
        }
        audio().reset();
    }
}

TEST_F(AudioTest, UnknownIdsAreHarmless) {
    unsigned live = audio().playEffect("tone.m4a", true);
    // Zero is never handed out, live + 1000 lies beyond the newest id, and the last is the largest
    // 32-bit value. The looping effect has to survive all the calls made with them.
    const unsigned unknown[] = {0u, live + 1000u, 0xFFFFFFFFu};
    for (unsigned id : unknown) {
        audio().pauseEffect(id);
        audio().resumeEffect(id);
        audio().stopEffect(id);
        EXPECT_FALSE(audio().isEffectPlaying(id));
    }
    EXPECT_TRUE(audio().isEffectPlaying(live));
}

TEST_F(AudioTest, OneShotFinishesAndLoopKeepsGoing) {
    unsigned once = audio().playEffect("blip.m4a", false);
    unsigned looping = audio().playEffect("blip.m4a", true);
    EXPECT_TRUE(audio().isEffectPlaying(once));
    EXPECT_TRUE(waitUntil([&] { return !audio().isEffectPlaying(once); })) << "a 0.1 s effect still plays after 1 s";
    EXPECT_TRUE(audio().isEffectPlaying(looping));
    // Stopping a finished effect whose channel went to someone else leaves that one alone.
    unsigned next = audio().playEffect("tone.m4a", true);
    // The finished id must not be resolved through its old channel number: the mixer reuses
    // channels, and the newer loop may be sitting on that one.
    audio().stopEffect(once);
    EXPECT_TRUE(audio().isEffectPlaying(next));
}

TEST_F(AudioTest, PauseResumeAndStopById) {
    unsigned a = audio().playEffect("tone.m4a", true);
    unsigned b = audio().playEffect("tone.m4a", true);
    audio().pauseEffect(a);
    EXPECT_FALSE(audio().isEffectPlaying(a));
    EXPECT_TRUE(audio().isEffectPlaying(b));
    // A paused effect answers false to isEffectPlaying but still owns its channel, which is how it
    // differs from a stopped one, whose channel is -1.
    EXPECT_TRUE(Mix_Paused(audio().effectChannel(a)));
    audio().resumeEffect(a);
    EXPECT_TRUE(audio().isEffectPlaying(a));
    audio().stopEffect(a);
    EXPECT_FALSE(audio().isEffectPlaying(a));
    EXPECT_EQ(audio().effectChannel(a), -1);
    EXPECT_TRUE(audio().isEffectPlaying(b));

    audio().pauseAllEffects();
    EXPECT_FALSE(audio().isEffectPlaying(b));
    audio().resumeAllEffects();
    EXPECT_TRUE(audio().isEffectPlaying(b));
    audio().stopAllEffects();
    EXPECT_FALSE(audio().isEffectPlaying(b));
    // With -1 SDL_mixer counts all busy channels, paused ones included, so 0 proves that the
    // channels were given up and not merely held.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, EffectsVolumeReachesPlayingEffects) {
    unsigned loop = audio().playEffect("tone.m4a", true);
    int channel = audio().effectChannel(loop);
    ASSERT_GE(channel, 0);
    // A volume of -1 asks SDL_mixer for the present value without changing it.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);

    const struct {
        float set;
        float stored;
        int mixer;
    } cases[] = {{0.0f, 0.0f, 0}, {0.5f, 0.5f, 64}, {2.0f, 1.0f, 128}, {-1.0f, 0.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        audio().setEffectsVolume(c.set);
        EXPECT_FLOAT_EQ(audio().effectsVolume(), c.stored);
        EXPECT_EQ(Mix_Volume(channel, -1), c.mixer);
        EXPECT_TRUE(audio().isEffectPlaying(loop)) << "a silenced loop keeps running";
    }
    unsigned later = audio().playEffect("tone.m4a", false);
    EXPECT_EQ(Mix_Volume(audio().effectChannel(later), -1), 0) << "new effects start at the current volume";
}

TEST_F(AudioTest, BurstsGrowTheChannelPoolUpToItsCap) {
    EXPECT_EQ(audio().channelCount(), eng::AudioEngine::kFirstChannelCount);
    std::set<int> channels;
    // The 2 s sound outlasts the burst, so no channel comes free in between. 40 different channel
    // numbers mean that no effect pushed out an earlier one.
    for (int i = 0; i < 40; ++i) channels.insert(audio().effectChannel(audio().playEffect("long.m4a", false)));
    EXPECT_EQ(channels.size(), 40u);
    EXPECT_EQ(channels.count(-1), 0u);
    EXPECT_GE(audio().channelCount(), 40);

    // Goes on counting from the 40 already playing, so kMaxChannelCount + 5 effects are asked for
    // in all and the last five find the pool full.
    for (int i = 40; i < eng::AudioEngine::kMaxChannelCount + 5; ++i) audio().playEffect("long.m4a", false);
    EXPECT_EQ(audio().channelCount(), eng::AudioEngine::kMaxChannelCount);
    EXPECT_EQ(Mix_Playing(-1), eng::AudioEngine::kMaxChannelCount);
    EXPECT_GE(linesMentioning("cap"), 1);

    audio().reset();
    EXPECT_EQ(audio().channelCount(), eng::AudioEngine::kFirstChannelCount);
}

TEST_F(AudioTest, UnloadStopsItsInstancesOnly) {
    unsigned tone = audio().playEffect("tone.m4a", true);
    unsigned blip = audio().playEffect("blip.m4a", true);
    audio().unloadEffect("tone.m4a");
    EXPECT_FALSE(audio().isEffectPlaying(tone));
    EXPECT_TRUE(audio().isEffectPlaying(blip));
    unsigned again = audio().playEffect("tone.m4a", false);  // decodes anew
    EXPECT_TRUE(audio().isEffectPlaying(again));
    // Unloading a sound that was never loaded is no request for the file, so it must not count as
    // a missing asset.
    audio().unloadEffect("never-loaded.m4a");
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

size_t decodedBytes(const fs::path& file) {
    eng::PcmSound sound;
    std::string why;
    // Counts both sides at two bytes a sample, so 2 s at 44.1 kHz are 88200 * 2 * 2 = 352800
    // bytes. A file that does not decode counts as 0.
    return eng::SoundDecoder::decodeFile(file.string(), sound, why) ? sound.samples.size() * sizeof(int16_t) : 0;
}

TEST_F(AudioTest, ASceneChangeFreesTheEffectsNoLongerSoundingAndKeepsThoseThatPlay) {
    eng::Director* director = eng::Director::getInstance();
    // The first scene is in place before any effect is asked for, so replaceScene further down is
    // the only change these effects live through.
    director->runWithScene(eng::Scene::create());
    director->mainLoop(1 / 60.0f);
    const unsigned over = audio().playEffect("tone.m4a", false);
    // Stopping ends the sound but keeps its decoded samples, so tone.m4a is the one effect here
    // that a scene change may free.
    audio().stopEffect(over);
    const unsigned looping = audio().playEffect("long.m4a", true);
    const unsigned paused = audio().playEffect("blip.m4a", true);
    // A paused effect can still be resumed, so its samples count as in use and have to outlive the
    // change, just like those of the loop.
    audio().pauseEffect(paused);
    const size_t sounding = decodedBytes(dir_ / "long.m4a") + decodedBytes(dir_ / "blip.m4a");
    for (int frame = 0; frame < 3; ++frame) director->mainLoop(1 / 60.0f);
    EXPECT_EQ(audio().decodedEffectBytes(), sounding + decodedBytes(dir_ / "tone.m4a")) << "no change, no drop";

    director->replaceScene(eng::Scene::create());
    for (int frame = 0; frame < 2; ++frame) director->mainLoop(1 / 60.0f);
    EXPECT_EQ(audio().decodedEffectBytes(), sounding);
    EXPECT_TRUE(audio().isEffectPlaying(looping));
    audio().resumeEffect(paused);
    EXPECT_TRUE(audio().isEffectPlaying(paused));
    EXPECT_TRUE(audio().isEffectPlaying(audio().playEffect("tone.m4a", false))) << "decodes anew";
    EXPECT_EQ(eng::missingAssetCount(), 0);
    // The Director is shared by the whole process; without this the next test would begin with
    // this one's scene.
    eng::Director::destroyInstance();
}

TEST_F(AudioTest, WithoutADeviceEverythingAnswersSilently) {
    audio().close();
    unsigned id = audio().playEffect("tone.m4a", true);
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(audio().isEffectPlaying(id));
    audio().setEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.25f);
    audio().playMusic("tone.m4a", true);
    EXPECT_TRUE(audio().willPlayMusic());
    audio().stopEffect(id);
    audio().stopAllEffects();
    // The five are the effect play, the volume, the music play, the stop by id and the stop of
    // all. Questions such as willPlayMusic leave no event, and requests are recorded even with no
    // device.
    EXPECT_EQ(eng::AudioRecord::instance().events().size(), 5u);

    ASSERT_TRUE(audio().open());
    unsigned after = audio().playEffect("tone.m4a", true);  // cached sound, new chunk
    EXPECT_TRUE(audio().isEffectPlaying(after));
    // The 0.25 set while the device was closed is kept and applied on opening: 0.25 * 128 = 32.
    EXPECT_EQ(Mix_Volume(audio().effectChannel(after), -1), 32);
}

// ---- music ----

TEST_F(AudioTest, MusicAdvancesPausesResumesAndRewinds) {
    audio().playMusic("long.m4a", true);
    EXPECT_TRUE(audio().willPlayMusic());
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_TRUE(waitUntil([] { return audio().musicPositionSeconds() > 0.1; }));

    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(audio().willPlayMusic());
    // Taken after the pause and compared after 100 ms, time enough for a mixer that kept running
    // to move the position.
    double held = audio().musicPositionSeconds();
    SDL_Delay(100);
    EXPECT_DOUBLE_EQ(audio().musicPositionSeconds(), held);

    audio().resumeMusic();
    EXPECT_TRUE(waitUntil([&] { return audio().musicPositionSeconds() > held + 0.05; }));

    audio().rewindMusic();
    EXPECT_LT(audio().musicPositionSeconds(), held);
    EXPECT_TRUE(audio().isMusicPlaying());

    // false keeps the track for a later rewind, true further down lets it go. The difference shows
    // only in what rewindMusic can do afterwards.
    audio().stopMusic(false);
    EXPECT_FALSE(audio().willPlayMusic());
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying()) << "resume does not undo a stop";
    audio().rewindMusic();
    EXPECT_TRUE(audio().isMusicPlaying()) << "the kept track starts again";
    audio().stopMusic(true);
    audio().rewindMusic();
    EXPECT_FALSE(audio().willPlayMusic()) << "released data cannot be rewound";
}

TEST_F(AudioTest, MusicAtVolumeZeroKeepsPlaying) {
    audio().playMusic("long.m4a", true);
    audio().setMusicVolume(0.0f);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.0f);
    // The position advances only when the music is mixed, so this fails if volume 0 were handled
    // by skipping the music.
    EXPECT_TRUE(waitUntil([] { return audio().musicPositionSeconds() > 0.2; }));
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().setMusicVolume(3.0f);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 1.0f);
}

TEST_F(AudioTest, LoopingMusicWrapsAndOneShotMusicEnds) {
    audio().playMusic("tone.m4a", true);
    double last = 0;
    // The position only goes backwards when the loop starts over, so comparing each reading with
    // the one before finds the wrap wherever the 5 ms polls happen to fall.
    bool wrapped = waitUntil([&] {
        double now = audio().musicPositionSeconds();
        bool back = now < last;
        last = now;
        return back;
    });
    EXPECT_TRUE(wrapped) << "a 0.3 s loop did not come round within 1 s";
    EXPECT_TRUE(audio().isMusicPlaying());

    audio().playMusic("blip.m4a", false);  // replaces the loop
    EXPECT_TRUE(waitUntil([] { return !audio().willPlayMusic(); }));
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(AudioTest, PreloadDecodesOnceAhead) {
    audio().preloadMusic("long.m4a");
    audio().preloadEffect("tone.m4a");
    audio().preloadEffect("gone.mp3");
    EXPECT_EQ(eng::missingAssetCount(), 1);
    EXPECT_TRUE(eng::AudioRecord::instance().events().empty()) << "preloading plays nothing";
    fs::path moved = dir_ / "long-moved.m4a";
    fs::rename(dir_ / "long.m4a", moved);
    audio().playMusic("long.m4a", true);  // from the cache, the file is gone
    // Put back at once, since the folder is shared by the suite and other tests play long.m4a.
    fs::rename(moved, dir_ / "long.m4a");
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(eng::missingAssetCount(), 1);
}

// ---- the music mixer on its own ----

std::shared_ptr<eng::PcmSound> rampTrack(size_t frames) {
    auto track = std::make_shared<eng::PcmSound>();
    for (size_t i = 0; i < frames; ++i) {
        // Frame i holds i + 1 on the left and its negative on the right, so a lost, doubled or
        // swapped sample shows in the comparison. Starting at 1 tells the first frame from
        // silence. Values stay distinct up to 32767 frames.
        track->samples.push_back(int16_t(i + 1));
        track->samples.push_back(int16_t(-int(i) - 1));
    }
    return track;
}

TEST(MusicPlayer, LoopsSampleExactWhateverTheBufferSize) {
    const size_t trackFrames = 50;
    auto track = rampTrack(trackFrames);
    // One frame at a time, a size that does not divide 50, exactly one pass, and one longer than
    // the track, where a single mix call has to wrap in the middle of its buffer.
    for (size_t bufferFrames : {size_t(1), size_t(7), size_t(50), size_t(64)}) {
        SCOPED_TRACE(bufferFrames);
        eng::MusicPlayer player;
        player.start(track, true);
        std::vector<int16_t> out;
        while (out.size() < trackFrames * 2 * 3) {
            // A fresh zeroed buffer for every call, because mix adds to what is already there.
            std::vector<int16_t> buffer(bufferFrames * 2, 0);
            player.mix(buffer.data(), bufferFrames);
            out.insert(out.end(), buffer.begin(), buffer.end());
        }
        for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], track->samples[i % (trackFrames * 2)]) << i;
        EXPECT_TRUE(player.playing());
    }
}

TEST(MusicPlayer, OneShotEndsInSilence) {
    eng::MusicPlayer player;
    player.start(rampTrack(10), false);
    std::vector<int16_t> buffer(32 * 2, 0);
    player.mix(buffer.data(), 32);
    // Ten frames fill samples 0 to 19, so 19 is the right side of the last frame and 20 the first
    // sample after the end.
    EXPECT_EQ(buffer[19], -10);
    EXPECT_EQ(buffer[20], 0);
    EXPECT_FALSE(player.active());
    // Ending by itself leaves the track in the player; it is only no longer active.
    EXPECT_TRUE(player.hasTrack());
}

TEST(MusicPlayer, VolumeScalesAndPauseHolds) {
    eng::MusicPlayer player;
    player.start(rampTrack(100), true);
    std::vector<int16_t> buffer(20 * 2, 0);
    player.setVolume(0.0f);
    player.mix(buffer.data(), 20);
    EXPECT_EQ(buffer, std::vector<int16_t>(40, 0));
    // The 20 frames count as played although nothing was heard, which is why the next mix begins
    // at frame 21.
    EXPECT_DOUBLE_EQ(player.positionSeconds(), 20.0 / eng::PcmSound::kRate);

    player.setVolume(0.5f);
    player.mix(buffer.data(), 20);
    EXPECT_EQ(buffer[0], 10);  // frame 21 is 21, halved and truncated

    player.pause();
    std::vector<int16_t> quiet(40, 0);
    player.mix(quiet.data(), 20);
    EXPECT_EQ(quiet, std::vector<int16_t>(40, 0));
    EXPECT_DOUBLE_EQ(player.positionSeconds(), 40.0 / eng::PcmSound::kRate);
}

TEST(MusicPlayer, MixAddsToWhatIsThereWithoutWrapping) {
    auto loud = std::make_shared<eng::PcmSound>();
    loud->samples = {30000, -30000};
    eng::MusicPlayer player;
    player.start(loud, true);
    std::vector<int16_t> buffer = {10000, -10000};
    player.mix(buffer.data(), 1);
    // 30000 + 10000 is 40000, more than 16 bits hold; plain wrapping would give -25536, a loud
    // click. The sum is held at the limit instead, and likewise at the lower end.
    EXPECT_EQ(buffer[0], 32767);
    EXPECT_EQ(buffer[1], -32768);
}

// ---- the streamed music ----

// A 16-bit PCM WAV whose header may promise more data than follows, as a
// file cut short in copying would.
void writeWav(const fs::path& path, int rate, int channels, const std::vector<int16_t>& samples,
              size_t promisedSamples = 0) {
    auto word = [](std::string& to, uint32_t value, int bytes) {
        // WAV stores numbers lowest byte first, whatever the machine: 16 in four bytes is 16, 0,
        // 0, 0.
        for (int i = 0; i < bytes; ++i) to += char((value >> (8 * i)) & 0xff);
    };
    // The larger of the two counts is written, so the header may promise too much but never less
    // than the data that follows.
    const uint32_t dataBytes = uint32_t(std::max(promisedSamples, samples.size()) * 2);
    std::string head = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's head make 36, plus the data.
    word(head, 36 + dataBytes, 4);
    head += "WAVEfmt ";
    word(head, 16, 4);
    word(head, 1, 2);  // plain PCM
    word(head, uint32_t(channels), 2);
    word(head, uint32_t(rate), 4);
    // Bytes per second, then bytes per frame: 176400 and 4 for stereo at 44.1 kHz. They have to
    // agree with the rate, channels and 16 bits written around them.
    word(head, uint32_t(rate * channels * 2), 4);
    word(head, uint32_t(channels * 2), 2);
    word(head, 16, 2);
    head += "data";
    word(head, dataBytes, 4);
    std::vector<char> bytes(head.begin(), head.end());
    const char* data = reinterpret_cast<const char*>(samples.data());
    bytes.insert(bytes.end(), data, data + samples.size() * 2);
    writeBytes(path, bytes);
}

// Plays the player through the hook the way the mixer does and keeps what it gave.
std::vector<int16_t> mixFrames(eng::MusicPlayer& player, size_t frames, size_t bufferFrames) {
    std::vector<int16_t> out(frames * 2, 0);
    // The last call is cut to what is left, so the output is exactly as long as asked. 9017 frames
    // in buffers of 1024 make eight full calls and one of 825.
    for (size_t done = 0; done < frames; done += bufferFrames)
        player.mix(out.data() + done * 2, std::min(bufferFrames, frames - done));
    return out;
}

// Works on the stream and the player directly, with no audio device and a folder of its own for
// each test, so results depend on frames mixed and not on time passed.
class SoundStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/hc-stream-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::shared_ptr<eng::SoundStream> openStream(const std::string& file) {
        auto stream = std::make_shared<eng::SoundStream>();
        std::string why;
        EXPECT_TRUE(stream->open((dir_ / file).string(), why)) << why;
        return stream;
    }

    fs::path dir_;
};

std::vector<int16_t> stereoRamp(size_t frames) { return rampTrack(frames)->samples; }

// Whole, the minute below would be 10 MiB of PCM; streamed, one block at a time.
constexpr size_t kStreamBufferBound = 256 * 1024;

TEST_F(SoundStreamTest, ALongTrackStartsAndPlaysInBoundedMemory) {
    const int rate = 8000;  // mono at a low rate: small on disk, resampled on the way
    std::vector<int16_t> minute(size_t(rate) * 60);
    // A sawtooth between -10000 and 9999, loud enough that the later peak check cannot be met by
    // silence or by faint noise.
    for (size_t i = 0; i < minute.size(); ++i) minute[i] = int16_t(int((i * 37) % 20000) - 10000);
    writeWav(dir_ / "minute.wav", rate, 1, minute);

    auto stream = openStream("minute.wav");
    EXPECT_LT(stream->bufferedBytes(), kStreamBufferBound) << "opening decodes only the first block";
    eng::MusicPlayer player;
    player.start(stream, true);
    const size_t fiveSeconds = 5 * eng::PcmSound::kRate;
    std::vector<int16_t> heard = mixFrames(player, fiveSeconds, 1024);
    // The position counts output frames at the mixer's rate, not the file's 8000 a second, so
    // 220500 mixed frames are exactly five seconds.
    EXPECT_DOUBLE_EQ(player.positionSeconds(), 5.0);
    EXPECT_LT(player.bufferedBytes(), kStreamBufferBound);
    EXPECT_GT(peak(eng::PcmSound{heard}), 5000) << "the track is heard, not silence";
    EXPECT_TRUE(player.playing());
}

TEST_F(SoundStreamTest, StreamedLoopIsSampleExactWhateverTheBufferSize) {
    const size_t trackFrames = 3000;  // more than one read from the file
    const std::vector<int16_t> track = stereoRamp(trackFrames);
    writeWav(dir_ / "ramp.wav", eng::PcmSound::kRate, 2, track);
    for (size_t bufferFrames : {size_t(1), size_t(333), size_t(1024), size_t(4096)}) {
        SCOPED_TRACE(bufferFrames);
        eng::MusicPlayer player;
        player.start(openStream("ramp.wav"), true);
        // Three whole passes and 17 frames more: the samples cross the loop point three times, and
        // the position has to read 17 frames and not 9017.
        std::vector<int16_t> heard = mixFrames(player, trackFrames * 3 + 17, bufferFrames);
        for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], track[i % track.size()]) << i;
        EXPECT_NEAR(player.positionSeconds(), 17.0 / eng::PcmSound::kRate, 1e-9) << "the position wrapped";
        EXPECT_TRUE(player.playing());
    }
}

TEST_F(SoundStreamTest, VolumeZeroAdvancesAndPauseStopRewindSteerTheStream) {
    writeWav(dir_ / "ramp.wav", eng::PcmSound::kRate, 2, stereoRamp(2000));
    eng::MusicPlayer player;
    player.start(openStream("ramp.wav"), true);
    player.setVolume(0.0f);
    EXPECT_EQ(mixFrames(player, 500, 100), std::vector<int16_t>(1000, 0));
    EXPECT_DOUBLE_EQ(player.positionSeconds(), 500.0 / eng::PcmSound::kRate);

    player.setVolume(1.0f);
    player.pause();
    EXPECT_EQ(mixFrames(player, 100, 100), std::vector<int16_t>(200, 0));
    player.resume();
    // 500 silent frames were used up before the pause and none of the 100 during it, so the next
    // left sample is that of frame 501.
    EXPECT_EQ(mixFrames(player, 1, 1)[0], 501) << "goes on where it paused";

    player.stop();
    EXPECT_FALSE(player.active());
    player.rewind();
    EXPECT_EQ(mixFrames(player, 1, 1)[0], 1) << "the kept stream starts again from its first frame";
}

TEST_F(SoundStreamTest, ATruncatedFilePlaysWhatItHasThenLoopsOrEnds) {
    const size_t haveFrames = 1500;
    const std::vector<int16_t> track = stereoRamp(haveFrames);
    // The header promises 40 times the samples that follow, 120000 against 3000.
    writeWav(dir_ / "cut.wav", eng::PcmSound::kRate, 2, track, track.size() * 40);
    {
        eng::MusicPlayer player;
        player.start(openStream("cut.wav"), true);
        // Two passes and five frames: the loop has to turn where the data stops, with no gap for
        // the part that was promised but is not there.
        std::vector<int16_t> heard = mixFrames(player, haveFrames * 2 + 5, 512);
        for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], track[i % track.size()]) << i;
        EXPECT_TRUE(player.playing());
    }
    {
        eng::MusicPlayer player;
        player.start(openStream("cut.wav"), false);
        std::vector<int16_t> heard = mixFrames(player, haveFrames + 100, 512);
        // Sample 2999 is the right side of the last frame present, -1500, and sample 3000 has to
        // be silent already.
        EXPECT_EQ(heard[haveFrames * 2 - 1], track.back());
        EXPECT_EQ(heard[haveFrames * 2], 0) << "silence after what the file had";
        EXPECT_FALSE(player.active());
    }
}

TEST_F(SoundStreamTest, AFileWithoutSoundDoesNotOpen) {
    writeWav(dir_ / "nothing.wav", eng::PcmSound::kRate, 2, {}, 44100);
    eng::SoundStream stream;
    std::string why;
    EXPECT_FALSE(stream.open((dir_ / "nothing.wav").string(), why));
    EXPECT_FALSE(why.empty());
    eng::MusicPlayer player;
    // A stream that was never opened may still be handed to start. The player then stays inactive,
    // and mixing leaves the buffer as it was.
    player.start(std::make_shared<eng::SoundStream>(), true);  // never opened: nothing to play
    EXPECT_FALSE(player.active());
    std::vector<int16_t> quiet(20, 0);
    player.mix(quiet.data(), 10);
    EXPECT_EQ(quiet, std::vector<int16_t>(20, 0));
}

TEST_F(AudioTest, AStreamedTrackGivesTheSameSoundOnEveryPass) {
    for (const char* file : {"tone.m4a", "tone.mp3", "tone.ogg"}) {
        SCOPED_TRACE(file);
        eng::PcmSound whole;
        std::string why;
        ASSERT_TRUE(eng::SoundDecoder::decodeFile((dir_ / file).string(), whole, why)) << why;
        eng::MusicPlayer player;
        auto stream = std::make_shared<eng::SoundStream>();
        ASSERT_TRUE(stream->open((dir_ / file).string(), why)) << why;
        player.start(stream, true);
        // A decoder flushed by the seek may round a sample differently from a
        // fresh one; a gap or a shift of even one frame would be far louder.
        std::vector<int16_t> heard = mixFrames(player, whole.frames() * 2 + 100, 1024);
        for (size_t i = 0; i < heard.size(); ++i)
            ASSERT_NEAR(heard[i], whole.samples[i % whole.samples.size()], 32) << i;
    }
}

// ---- the record ----

TEST_F(AudioTest, RecordsEveryRequestReadably) {
    audio().playMusic("long.m4a", true);
    unsigned id = audio().playEffect("tone.m4a", true);
    audio().setEffectsVolume(0.0f);
    // Asked for after the volume went to 0, so its line carries "volume 0.00", while the earlier
    // play at full volume mentions none. A missing file is recorded like any other request.
    unsigned quiet = audio().playEffect("missing.m4a", false);
    audio().pauseEffect(id);
    audio().stopEffect(id);
    audio().stopEffect(0);
    audio().pauseAllEffects();
    audio().setMusicVolume(0.5f);
    audio().stopMusic(true);

    // Ids go on counting from one test to the next, so the expected lines are built from the ones
    // just given.
    const std::string n = std::to_string(id), q = std::to_string(quiet);
    const std::vector<std::string> expected = {
        "music play 'long.m4a' loop",
        "effect play 'tone.m4a' id " + n + " loop",
        "effects volume 0.00",
        "effect play 'missing.m4a' id " + q + " volume 0.00",
        "effect pause 'tone.m4a' id " + n,
        "effect stop 'tone.m4a' id " + n,
        "effect stop id 0",
        "effects pause all",
        "music volume 0.50",
        "music stop 'long.m4a'",
    };
    std::vector<std::string> lines;
    for (const eng::AudioEvent& e : eng::AudioRecord::instance().events()) lines.push_back(eng::describe(e));
    EXPECT_EQ(lines, expected);
    const eng::AudioEvent& play = eng::AudioRecord::instance().events()[1];
    EXPECT_EQ(play.kind, eng::AudioEvent::EffectPlay);
    EXPECT_TRUE(play.loop);
    // The event keeps the volume at the moment of the play; setting it to 0 afterwards must not
    // reach back into the record.
    EXPECT_FLOAT_EQ(play.volume, 1.0f);
}

}  // namespace

// A host opens the device once its first frame is shown, on a thread of its
// own: effects asked for meanwhile answer as playing and start when it opens,
// paused or stopped as they were told meanwhile; a device that cannot open is
// one log line and the engine plays on silently.
TEST_F(AudioTest, EffectsAskedForWhileTheDeviceOpensStartOnceItIsOpen) {
    struct Case {
        const char* driver;
        bool opens;
    };
    const Case cases[] = {{"dummy", true}, {"no-such-driver", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        logLines_.clear();
        audio().close();
        // The driver is read when the device opens, so it has to be set after closing and before
        // the opening begins. The 1 replaces the value set for the suite.
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        audio().openInBackground();
        const unsigned played = audio().playEffect("long.m4a", true);
        const unsigned paused = audio().playEffect("long.m4a", true);
        const unsigned stopped = audio().playEffect("long.m4a", true);
        audio().pauseEffect(paused);
        audio().stopEffect(stopped);
        // Nothing has opened yet, since the opening only gets under way with continueOpening
        // below. That makes the answers about the three waiting effects independent of how fast a
        // thread runs.
        EXPECT_FALSE(audio().deviceOpen());
        EXPECT_TRUE(audio().isEffectPlaying(played)) << "it answers as playing";
        EXPECT_FALSE(audio().isEffectPlaying(paused));
        EXPECT_FALSE(audio().isEffectPlaying(stopped));
        EXPECT_EQ(audio().effectChannel(played), -1) << "no channel yet";

        // The frames after the first: the opening starts, then ends on its own.
        audio().continueOpening();
        if (c.opens) {
            EXPECT_TRUE(waitUntil([] {
                // Called again at each poll, as a host would once a frame, so the test sees the
                // device open without blocking in finishOpening.
                audio().continueOpening();
                return audio().deviceOpen();
            }));
        }
        ASSERT_EQ(audio().finishOpening(), c.opens);
        // The variable belongs to the whole process, so the working driver is put back before the
        // checks, and before the open() that follows a failed case.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!c.opens) {
            EXPECT_EQ(linesMentioning("sounds stay silent"), 1);
            EXPECT_FALSE(audio().isEffectPlaying(played)) << "nothing waits for a device that never opens";
            EXPECT_EQ(audio().effectChannel(played), -1);
            // The suite shares one engine, so the failed case has to leave it with an open device
            // for whatever runs next.
            ASSERT_TRUE(audio().open());
            continue;
        }
        EXPECT_EQ(logLines_.size(), 0u);
        const int channel = audio().effectChannel(played);
        ASSERT_GE(channel, 0);
        EXPECT_TRUE(Mix_Playing(channel));
        EXPECT_FALSE(Mix_Paused(channel));
        const int pausedChannel = audio().effectChannel(paused);
        ASSERT_GE(pausedChannel, 0);
        EXPECT_TRUE(Mix_Paused(pausedChannel));
        EXPECT_EQ(audio().effectChannel(stopped), -1);
        // The playing and the paused loop make two, as SDL_mixer counts paused channels; a third
        // would mean that the stopped effect was started after all.
        EXPECT_EQ(Mix_Playing(-1), 2);
    }
}
