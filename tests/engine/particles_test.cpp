/*
 * Builds particle systems from small property lists and checks the parsed fields, log lines,
 * missing-asset counts, live particles, world positions and drawn pixels. Most tests start from
 * burst(), change entries through with() and let plistXml() turn them into a file. systemFrom()
 * writes and loads that file, running() puts the system on a scene, and frames() advances time in
 * fixed steps, so expected counts can be worked out by hand. The Director, asset root, texture
 * cache and log sink are shared by the whole process, so the fixtures clear or restore what they
 * touch after a test.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Base64.h"
#include "eng/AssetPaths.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/ParticleConfig.h"
#include "eng/ParticleSystem.h"
#include "eng/Scene.h"
#include "eng/TextureCache.h"
#include "render_fixture.h"

namespace {

using eng::BlendFactor;
using eng::Director;
using eng::ParticleConfig;
using eng::ParticleSystem;
using eng::Vec2;

// The fixed time step handed to the main loop: 60 frames make one simulated second, whatever the
// real clock does.
constexpr float kFrame = 1.0f / 60.0f;

using PlistEntries = std::map<std::string, std::string>;  // key -> value element

// std::to_string prints a double with six decimals and no exponent, so 1e9 is written out in full
// and a value below about 5e-7 would turn into zero.
std::string real(double v) { return "<real>" + std::to_string(v) + "</real>"; }
// The text goes in unescaped, so it must hold no & or <. File names used here and Base64 output
// meet that.
std::string text(const std::string& s) { return "<string>" + s + "</string>"; }

// Values are pasted in as raw XML, which lets a test supply an element of the wrong kind. The map
// is sorted, so keys appear in alphabetical order and not in the order a test lists them; "angle"
// comes before "speed", for example.
std::string plistXml(const PlistEntries& entries) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : entries) xml += "  <key>" + key + "</key>" + value + "\n";
    return xml + "</dict>\n</plist>\n";
}

// A still burst: 100 a second for half a second, each particle living one second.
PlistEntries burst() {
    // There is no key for the emission rate: it is maxParticles divided by particleLifespan.
    // Changing the lifespan therefore changes the rate too: a lifespan of 2 gives 50 particles a
    // second instead of 100.
    return {
        {"maxParticles", "<integer>100</integer>"},
        {"duration", real(0.5)},
        {"particleLifespan", real(1)},
        {"startParticleSize", real(4)},
        {"finishParticleSize", real(-1)},
        {"textureFileName", text("dot.png")},
    };
}

// Works on its own copy of the entries. A change replaces an existing key or adds a new one but
// can't remove one, so tests that need a key gone erase it themselves.
PlistEntries with(PlistEntries entries, const PlistEntries& changes) {
    for (const auto& [key, value] : changes) entries[key] = value;
    return entries;
}

using hc::base64;

// gzip member around stored deflate blocks.
std::vector<uint8_t> gzipStored(const std::vector<uint8_t>& raw) {
    // zlib and gzip wrap the same deflate data, so the blocks can be taken over as they are and
    // only the wrapping around them is replaced.
    std::vector<uint8_t> zlib = rendertest::zlibStored(raw);
    std::vector<uint8_t> gz = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 0xff};
    gz.insert(gz.end(), zlib.begin() + 2, zlib.end() - 4);  // drop the zlib header and checksum
    uint32_t crc = rendertest::crc32(raw.data(), raw.size());
    auto size = uint32_t(raw.size());
    // The gzip trailer holds the CRC-32 and the length of the uncompressed data, low byte first. A
    // length of 300 is written as 2c 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) gz.push_back(uint8_t(crc >> shift));
    for (int shift = 0; shift < 32; shift += 8) gz.push_back(uint8_t(size >> shift));
    return gz;
}

std::vector<uint8_t> whitePng(int w, int h) {
    rendertest::PngPicture picture;
    picture.width = w;
    picture.height = h;
    picture.samples = rendertest::solid(w, h, 255, 255, 255, 255);
    return rendertest::encodePng(picture);
}

// Goes through the Director's main loop and not the system's own update, so pausing, scene
// membership and scheduling take part as they do in a running program.
void frames(int n) {
    for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop(kFrame);
}

// Gives a test its own asset directory with an 8 x 8 dot.png in it, and collects the engine's log
// lines so that a test can count and search them.
class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter is shared by the tests of one process and the process id tells parallel runs
        // apart, so no two tests write into the same directory.
        static int serial = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("hc-particles-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(dir_);
        oldRoot_ = eng::assetRoot();
        eng::setAssetRoot(dir_.string());
        eng::resetMissingAssets();
        writeFile("dot.png", whitePng(8, 8));
        // The sink holds a pointer to this fixture, so TearDown has to take it out before the
        // fixture is destroyed.
        eng::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    }

    void TearDown() override {
        // Order matters here: the Director goes first and lets go of the scene, then the pool and
        // the texture cache are emptied. The log sink stays in place until then, so lines logged
        // on the way still reach a live fixture.
        Director::destroyInstance();
        eng::AutoreleasePool::instance().drain();  // systems made but never put on a scene
        eng::TextureCache::purge();
        eng::setLogSink(nullptr);
        eng::setAssetRoot(oldRoot_);
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    void writeFile(const std::string& name, const std::string& content) {
        // Creates the directories in between, so a name such as "fx/wide.png" needs no
        // preparation.
        std::filesystem::create_directories((dir_ / name).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the content is on
        // disk before a caller loads it.
        std::ofstream(path(name), std::ios::binary) << content;
    }
    void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        // Built from a range and not from a char pointer, so zero bytes inside a picture survive.
        writeFile(name, std::string(bytes.begin(), bytes.end()));
    }

    // Loops call this again and again with the default name, so they rely on create() reading the
    // file anew and not on an earlier result for that name.
    ParticleSystem* systemFrom(const PlistEntries& entries, const std::string& name = "test.plist") {
        writeFile(name, plistXml(entries));
        return ParticleSystem::create(name);
    }

    // Puts the system in a running scene at pos, as the scenes do.
    ParticleSystem* running(ParticleSystem* system, Vec2 pos = {100, 100}) {
        // The position is set before the first frame, so the first particles are already born
        // there. Callers that loop destroy the Director between cases, so a scene is started once
        // per Director.
        system->setPosition(pos);
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(system);
        Director::getInstance()->runWithScene(scene);
        return system;
    }

    // Parses from memory, without a file or a system. A refused file is recorded as a failure, but
    // the config is still returned, so the caller's checks run as well.
    ParticleConfig parsed(const PlistEntries& entries) {
        ParticleConfig config;
        EXPECT_TRUE(eng::parseParticleConfig(plistXml(entries), "test.plist", config));
        return config;
    }

    std::filesystem::path dir_;
    std::string oldRoot_;
    std::vector<std::string> logLines_;
};

// ---- Reading plists

TEST_F(ParticlesTest, EveryNumberKeyLandsInItsOwnField) {
    using Get = std::function<float(const ParticleConfig&)>;
    // The keys don't follow one pattern, so they are spelled out: "radialAcceleration" goes with
    // "radialAccelVariance", the axis letter in "gravityx" is lower case, and maxRadius and
    // minRadius land in the start and end radius.
    const std::vector<std::pair<const char*, Get>> fields = {
        {"duration", [](const ParticleConfig& c) { return c.duration; }},
        {"particleLifespan", [](const ParticleConfig& c) { return c.lifespan; }},
        {"particleLifespanVariance", [](const ParticleConfig& c) { return c.lifespanVariance; }},
        {"angle", [](const ParticleConfig& c) { return c.angle; }},
        {"angleVariance", [](const ParticleConfig& c) { return c.angleVariance; }},
        {"sourcePositionVariancex", [](const ParticleConfig& c) { return c.positionVariance.x; }},
        {"sourcePositionVariancey", [](const ParticleConfig& c) { return c.positionVariance.y; }},
        {"gravityx", [](const ParticleConfig& c) { return c.gravity.x; }},
        {"gravityy", [](const ParticleConfig& c) { return c.gravity.y; }},
        {"speed", [](const ParticleConfig& c) { return c.speed; }},
        {"speedVariance", [](const ParticleConfig& c) { return c.speedVariance; }},
        {"radialAcceleration", [](const ParticleConfig& c) { return c.radialAccel; }},
        {"radialAccelVariance", [](const ParticleConfig& c) { return c.radialAccelVariance; }},
        {"tangentialAcceleration", [](const ParticleConfig& c) { return c.tangentialAccel; }},
        {"tangentialAccelVariance", [](const ParticleConfig& c) { return c.tangentialAccelVariance; }},
        {"maxRadius", [](const ParticleConfig& c) { return c.startRadius; }},
        {"maxRadiusVariance", [](const ParticleConfig& c) { return c.startRadiusVariance; }},
        {"minRadius", [](const ParticleConfig& c) { return c.endRadius; }},
        {"minRadiusVariance", [](const ParticleConfig& c) { return c.endRadiusVariance; }},
        {"rotatePerSecond", [](const ParticleConfig& c) { return c.rotatePerSecond; }},
        {"rotatePerSecondVariance", [](const ParticleConfig& c) { return c.rotatePerSecondVariance; }},
        {"startParticleSize", [](const ParticleConfig& c) { return c.startSize; }},
        {"startParticleSizeVariance", [](const ParticleConfig& c) { return c.startSizeVariance; }},
        {"finishParticleSize", [](const ParticleConfig& c) { return c.endSize; }},
        {"finishParticleSizeVariance", [](const ParticleConfig& c) { return c.endSizeVariance; }},
        {"startColorRed", [](const ParticleConfig& c) { return c.startColor.r; }},
        {"startColorGreen", [](const ParticleConfig& c) { return c.startColor.g; }},
        {"startColorBlue", [](const ParticleConfig& c) { return c.startColor.b; }},
        {"startColorAlpha", [](const ParticleConfig& c) { return c.startColor.a; }},
        {"startColorVarianceRed", [](const ParticleConfig& c) { return c.startColorVariance.r; }},
        {"startColorVarianceGreen", [](const ParticleConfig& c) { return c.startColorVariance.g; }},
        {"startColorVarianceBlue", [](const ParticleConfig& c) { return c.startColorVariance.b; }},
        {"startColorVarianceAlpha", [](const ParticleConfig& c) { return c.startColorVariance.a; }},
        {"finishColorRed", [](const ParticleConfig& c) { return c.endColor.r; }},
        {"finishColorGreen", [](const ParticleConfig& c) { return c.endColor.g; }},
        {"finishColorBlue", [](const ParticleConfig& c) { return c.endColor.b; }},
        {"finishColorAlpha", [](const ParticleConfig& c) { return c.endColor.a; }},
        {"finishColorVarianceRed", [](const ParticleConfig& c) { return c.endColorVariance.r; }},
        {"finishColorVarianceGreen", [](const ParticleConfig& c) { return c.endColorVariance.g; }},
        {"finishColorVarianceBlue", [](const ParticleConfig& c) { return c.endColorVariance.b; }},
        {"finishColorVarianceAlpha", [](const ParticleConfig& c) { return c.endColorVariance.a; }},
        {"rotationStart", [](const ParticleConfig& c) { return c.startSpin; }},
        {"rotationStartVariance", [](const ParticleConfig& c) { return c.startSpinVariance; }},
        {"rotationEnd", [](const ParticleConfig& c) { return c.endSpin; }},
        {"rotationEndVariance", [](const ParticleConfig& c) { return c.endSpinVariance; }},
    };
    // A distinct value per key shows a key read into the wrong field.
    PlistEntries entries;
    // Key 0 gets 1.25, key 3 gets 4.25 and so on. These values survive both the six-decimal text
    // and the conversion to float without rounding.
    for (size_t i = 0; i < fields.size(); ++i) entries[fields[i].first] = real(1.25 + double(i));
    ParticleConfig config = parsed(entries);
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_FLOAT_EQ(fields[i].second(config), 1.25f + float(i)) << fields[i].first;
    // No line means that no value was refused or held to a limit on the way.
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(ParticlesTest, WholeNumberKeysAndTextKeys) {
    // A count may be written as a real, an integer or a string: this config uses 120.0 and the
    // next one the text "30".
    ParticleConfig gravity = parsed({
        {"maxParticles", real(120.0)},
        {"emitterType", "<integer>0</integer>"},
        {"blendFuncSource", "<integer>770</integer>"},
        {"blendFuncDestination", "<integer>1</integer>"},
        {"textureFileName", text("spark.png")},
    });
    EXPECT_EQ(gravity.maxParticles, 120);
    EXPECT_EQ(gravity.mode, eng::EmitterMode::Gravity);
    EXPECT_EQ(gravity.blend.src, BlendFactor::SrcAlpha);
    EXPECT_EQ(gravity.blend.dst, BlendFactor::One);
    EXPECT_EQ(gravity.textureFileName, "spark.png");
    EXPECT_FLOAT_EQ(gravity.emissionRate(), 0.0f);  // no lifespan: nothing to emit

    ParticleConfig radius = parsed({
        {"maxParticles", "<string>30</string>"},
        {"particleLifespan", real(2)},
        {"emitterType", real(1)},
        {"blendFuncSource", "<integer>774</integer>"},
        {"blendFuncDestination", "<integer>0</integer>"},
        {"textureImageData", text("iVBORw0K")},
    });
    EXPECT_EQ(radius.maxParticles, 30);
    EXPECT_EQ(radius.mode, eng::EmitterMode::Radius);
    EXPECT_EQ(radius.blend.src, BlendFactor::DstColor);
    EXPECT_EQ(radius.blend.dst, BlendFactor::Zero);
    EXPECT_EQ(radius.textureImageData, "iVBORw0K");
    // 30 particles over a lifespan of 2 seconds make 15 a second.
    EXPECT_FLOAT_EQ(radius.emissionRate(), 15.0f);
}

TEST_F(ParticlesTest, GLBlendEnumsMapToFactors) {
    // These are the numeric values of the OpenGL blend constants, which the files store as plain
    // integers.
    struct Case { int glEnum; BlendFactor factor; } cases[] = {
        {0, BlendFactor::Zero},          {1, BlendFactor::One},
        {768, BlendFactor::SrcColor},    {769, BlendFactor::OneMinusSrcColor},
        {770, BlendFactor::SrcAlpha},    {771, BlendFactor::OneMinusSrcAlpha},
        {772, BlendFactor::DstAlpha},    {773, BlendFactor::OneMinusDstAlpha},
        {774, BlendFactor::DstColor},    {775, BlendFactor::OneMinusDstColor},
    };
    for (const Case& c : cases) {
        BlendFactor got = BlendFactor::One;
        EXPECT_TRUE(eng::blendFactorFromGL(c.glEnum, &got)) << c.glEnum;
        EXPECT_EQ(got, c.factor) << c.glEnum;
    }
    BlendFactor untouched = BlendFactor::DstAlpha;
    // 2, 767 and 776 lie right beside the accepted ranges 0 to 1 and 768 to 775. On refusal the
    // output argument must keep what it held.
    for (int bad : {2, 767, 776, 0x8000, -1}) {
        EXPECT_FALSE(eng::blendFactorFromGL(bad, &untouched)) << bad;
        EXPECT_EQ(untouched, BlendFactor::DstAlpha) << bad;
    }
}

TEST_F(ParticlesTest, ValueElementsOfEveryKindAndUnusableOnes) {
    // Text is accepted once the spaces around it are ignored, and booleans count as 1 and 0. A
    // number that overflows, has trailing letters or is empty is unusable and leaves the angle at
    // 0.
    struct Case { const char* element; bool usable; float angle; } cases[] = {
        {"<real>12.5</real>", true, 12.5f},
        {"<integer>7</integer>", true, 7},
        {"<string> 3 </string>", true, 3},
        {"<true/>", true, 1},
        {"<false/>", true, 0},
        {"<string>abc</string>", false, 0},
        {"<real>1e999</real>", false, 0},
        {"<real></real>", false, 0},
        {"<real>4x</real>", false, 0},
        {"<dict/>", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        logLines_.clear();
        // "speed" sorts after "angle", so it is read after the bad value and shows that parsing
        // goes on.
        ParticleConfig config = parsed({{"angle", c.element}, {"speed", real(9)}});
        EXPECT_FLOAT_EQ(config.angle, c.angle);
        EXPECT_FLOAT_EQ(config.speed, 9.0f);  // one bad value spoils nothing else
        // Has to stop the test on a mismatch, since the first line is read right after it.
        ASSERT_EQ(logLines_.size(), c.usable ? 0u : 1u);
        if (!c.usable) {
            EXPECT_NE(logLines_[0].find("angle"), std::string::npos) << logLines_[0];
        }
    }
}

TEST_F(ParticlesTest, OutOfRangeCountsAndModesAreRefused) {
    // A negative count becomes 0, a huge one is held to the cap, and an unknown emitter type falls
    // back to Gravity. The first row has no lifespan either and still expects a single line, so an
    // empty system isn't reported twice.
    struct Case { PlistEntries entries; int maxParticles; eng::EmitterMode mode; int logLines; } cases[] = {
        {{{"maxParticles", real(-5)}}, 0, eng::EmitterMode::Gravity, 1},
        {{{"maxParticles", real(1e9)}, {"particleLifespan", real(1)}}, eng::kMaxParticlesPerSystem,
         eng::EmitterMode::Gravity, 1},
        {{{"maxParticles", real(10)}, {"particleLifespan", real(1)}, {"emitterType", real(2)}}, 10,
         eng::EmitterMode::Gravity, 1},
        {{{"maxParticles", real(10)}, {"particleLifespan", real(0)}}, 10, eng::EmitterMode::Gravity, 1},
        // A key without a value is skipped; the next pair still reads.
        {{{"angle", "<key>maxParticles</key><integer>4</integer>"}, {"particleLifespan", real(1)}}, 4,
         eng::EmitterMode::Gravity, 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        logLines_.clear();
        ParticleConfig config = parsed(cases[i].entries);
        EXPECT_EQ(config.maxParticles, cases[i].maxParticles);
        EXPECT_EQ(config.mode, cases[i].mode);
        EXPECT_EQ(int(logLines_.size()), cases[i].logLines);
    }
}

TEST_F(ParticlesTest, HugeSizesAndRadiiAreHeldToTheExtentWithOneLogLine) {
    logLines_.clear();
    // Three values lie beyond the limit and the fourth, 64, does not. The limit applies to the
    // size of the number and keeps its sign, so -1e9 becomes the negative extent.
    ParticleConfig config = parsed({{"maxParticles", real(10)}, {"particleLifespan", real(1)},
                                    {"startParticleSize", real(1e12)}, {"maxRadius", real(-1e9)},
                                    {"minRadiusVariance", real(5e6)}, {"finishParticleSize", real(64)}});
    EXPECT_FLOAT_EQ(config.startSize, eng::kMaxParticleExtent);
    EXPECT_FLOAT_EQ(config.startRadius, -eng::kMaxParticleExtent);
    EXPECT_FLOAT_EQ(config.endRadiusVariance, eng::kMaxParticleExtent);
    EXPECT_FLOAT_EQ(config.endSize, 64);
    ASSERT_EQ(logLines_.size(), 1u);
    // The names come in the parser's own order: the file, being sorted, has startParticleSize
    // last.
    EXPECT_NE(logLines_[0].find("startParticleSize, maxRadius, minRadiusVariance"), std::string::npos) << logLines_[0];
}

TEST_F(ParticlesTest, ABareDictWithoutThePlistWrapperReads) {
    ParticleConfig config;
    EXPECT_TRUE(eng::parseParticleConfig("<dict><key>maxParticles</key><integer>3</integer></dict>", "bare", config));
    EXPECT_EQ(config.maxParticles, 3);
}

// ---- Bad files

TEST_F(ParticlesTest, BrokenFilesGiveAnEmptySystemAndOneLogLine) {
    const std::string valid = plistXml(burst());
    // The bytes include a zero, so the table below passes the length along; built from the pointer
    // alone, the string would end there.
    const char garbage[] = "\x89\x01\xff\xfe not xml at all \x00\x13";
    // "missing" is how far the missing-asset count must rise. Files that can't be opened and
    // textures that are absent or unreadable count; a plist that opens but doesn't parse gives a
    // log line and no count.
    struct Case { const char* name; bool exists; std::string content; int missing; } cases[] = {
        {"absent.plist", false, "", 1},
        {"pipe.plist", false, "", 1},  // an ordinary open would block for good
        {"empty.plist", true, "", 0},
        {"truncated.plist", true, valid.substr(0, valid.size() / 2), 0},
        {"garbage.plist", true, std::string(garbage, sizeof garbage - 1), 0},
        {"array.plist", true, "<plist><array><integer>1</integer></array></plist>", 0},
        {"texture_missing.plist", true, plistXml(with(burst(), {{"textureFileName", text("nothere.png")}})), 1},
        {"texture_corrupt.plist", true, plistXml(with(burst(), {{"textureFileName", text("corrupt.png")}})), 1},
    };
    // Exists under the right name but is no picture, which separates a failed decode from a failed
    // lookup.
    writeFile("corrupt.png", "PNG? no.");

    std::vector<ParticleSystem*> systems;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.exists) writeFile(c.name, c.content);
        // The row says the file doesn't exist, because a named pipe has to be treated like an
        // absent file. Opening one for reading waits for a writer, and there is none here.
        if (std::string(c.name) == "pipe.plist") {
            ASSERT_EQ(mkfifo(path(c.name).c_str(), 0600), 0);
        }
        logLines_.clear();
        int missingBefore = eng::missingAssetCount();
        ParticleSystem* system = ParticleSystem::create(c.name);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(eng::missingAssetCount() - missingBefore, c.missing);
        EXPECT_EQ(logLines_.size(), 1u);
        EXPECT_FALSE(system->isActive());
        // A named texture that fails to load leaves the system without a picture and inactive. Bad
        // embedded data is handled differently: there the system runs on a plain dot.
        EXPECT_EQ(system->getTexture(), nullptr);
        systems.push_back(system);
    }
    eng::Scene* scene = eng::Scene::create();
    // All of them go into one running scene, so their updates run and could give birth to
    // particles if a broken system still emitted.
    for (ParticleSystem* system : systems) scene->addChild(system);
    Director::getInstance()->runWithScene(scene);
    frames(60);
    for (ParticleSystem* system : systems) {
        system->resetSystem();  // an empty system stays empty
        frames(5);
        EXPECT_EQ(system->particleCount(), 0u) << system->plistFile();
        EXPECT_FALSE(system->isActive()) << system->plistFile();
    }
}

// ---- Textures

TEST_F(ParticlesTest, TextureFileIsFoundBesideThePlist) {
    // The plist names just "wide.png", which exists in fx/ and not in the asset root. Its 6 x 3
    // size also tells it from the 8 x 8 dot.png.
    writeFile("fx/wide.png", whitePng(6, 3));
    int missingBefore = eng::missingAssetCount();
    ParticleSystem* system = systemFrom(with(burst(), {{"textureFileName", text("wide.png")}}), "fx/burst.plist");
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->width(), 6);
    EXPECT_EQ(system->getTexture()->height(), 3);
    EXPECT_EQ(eng::missingAssetCount(), missingBefore);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticlesTest, EmbeddedTextureDataAndItsFallbacks) {
    const std::vector<uint8_t> png = whitePng(4, 2);
    // The width tells which picture was used: 4 is the embedded one and 16 the built-in dot. A
    // null "logged" means that nothing may be logged, as in the second row, where an absent file
    // is made up for by the embedded data.
    struct Case { const char* label; PlistEntries changes; int width; const char* logged; } cases[] = {
        {"plain png", {{"textureImageData", text(base64(png))}}, 4, nullptr},
        {"named file absent, data used", {{"textureFileName", text("nothere.png")}, {"textureImageData", text(base64(png))}},
         4, nullptr},
        {"not base64", {{"textureImageData", text("@@@@")}}, 16, "not base64"},
        {"base64 of no picture", {{"textureImageData", text(base64({'P', 'N', 'G', 0, 0, 0}))}}, 16, "plain dots"},
        {"no texture at all", {{"textureFileName", text("")}}, 16, "names no texture"},
        {"embedded picture claiming a huge size",
         {{"textureImageData", text(base64(rendertest::pngHeaderClaiming(100000, 100000)))}}, 16, "over the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        logLines_.clear();
        PlistEntries entries = with(burst(), c.changes);
        // burst() names dot.png, which exists. Unless the case sets that key itself it is erased,
        // so the embedded data or the fallback has to supply the texture.
        if (!c.changes.count("textureFileName")) entries.erase("textureFileName");
        int missingBefore = eng::missingAssetCount();
        ParticleSystem* system = systemFrom(entries);
        ASSERT_NE(system->getTexture(), nullptr);
        EXPECT_EQ(system->getTexture()->width(), c.width);
        EXPECT_TRUE(system->isActive());
        // Falling back must not count as a missing asset, even where the named file is absent.
        EXPECT_EQ(eng::missingAssetCount(), missingBefore);
        if (c.logged) {
            ASSERT_EQ(logLines_.size(), 1u);
            EXPECT_NE(logLines_[0].find(c.logged), std::string::npos) << logLines_[0];
        } else {
            EXPECT_TRUE(logLines_.empty());
        }
    }
}

TEST_F(ParticlesTest, GzippedEmbeddedTexture) {
    PlistEntries entries = burst();
    entries.erase("textureFileName");
    // The nesting is the one the reader has to undo from the outside in: Base64, then gzip, then
    // PNG.
    entries["textureImageData"] = text(base64(gzipStored(whitePng(4, 2))));
    ParticleSystem* system = systemFrom(entries);
    ASSERT_NE(system->getTexture(), nullptr);
    // An engine without zlib falls back to the 16-wide dot and says so in the log. Only that pair
    // of signs skips the test; a 16-wide texture with another message fails at the checks below.
    if (system->getTexture()->width() == 16 && !logLines_.empty() &&
        logLines_[0].find("not supported in this build") != std::string::npos)
        GTEST_SKIP() << "engine built without zlib";
    EXPECT_EQ(system->getTexture()->width(), 4);
    EXPECT_EQ(system->getTexture()->height(), 2);
    EXPECT_TRUE(logLines_.empty());

    // Cut short: logged, and the system still runs on a plain dot.
    std::vector<uint8_t> gz = gzipStored(whitePng(4, 2));
    // Half the bytes keep the gzip header but lose the end of the deflate data and the trailer.
    gz.resize(gz.size() / 2);
    logLines_.clear();
    entries["textureImageData"] = text(base64(gz));
    ParticleSystem* cut = systemFrom(entries);
    ASSERT_NE(cut->getTexture(), nullptr);
    EXPECT_EQ(cut->getTexture()->width(), 16);
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find("does not inflate"), std::string::npos) << logLines_[0];
}

// ---- Emission

TEST_F(ParticlesTest, BurstEmitsForItsDurationThenEmptiesAndStaysInTheTree) {
    ParticleSystem* system = running(systemFrom(burst()));
    EXPECT_TRUE(system->isActive());
    // The first frame of a new scene lasts no time, so 32 frames are 31 steps, about 0.517 s. At
    // 100 a second for 0.5 s that makes 50 particles.
    frames(32);  // past 0.5 s: the whole burst is out and none has died yet
    EXPECT_NEAR(double(system->particleCount()), 50.0, 1.0);
    EXPECT_FALSE(system->isActive());
    // At 1.1 s the particles born in the first 0.1 s have lived their second, which leaves about
    // 40.
    frames(35);  // past 1.1 s: the first ones are gone
    EXPECT_GT(system->particleCount(), 0u);
    EXPECT_LT(system->particleCount(), 50u);
    frames(40);  // past 1.5 s: all gone
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_TRUE(system->isFinished());
    frames(60);
    EXPECT_EQ(system->particleCount(), 0u);
    // A finished system isn't taken off its parent, so it can be replayed later.
    EXPECT_NE(system->getParent(), nullptr);
}

TEST_F(ParticlesTest, ResetReplaysTheBurstAndClearsLiveParticles) {
    ParticleSystem* system = running(systemFrom(burst()));
    frames(120);
    ASSERT_TRUE(system->isFinished());
    // The second round shows that a replay leaves the system fit for another one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        system->resetSystem();
        EXPECT_TRUE(system->isActive());
        // The scene is already running, so all 32 frames count: about 0.533 s, again just past the
        // emission time.
        frames(32);
        EXPECT_NEAR(double(system->particleCount()), 50.0, 1.0);
        EXPECT_FALSE(system->isActive());
        frames(70);
        EXPECT_EQ(system->particleCount(), 0u);
    }
    // Mid-run: the live particles go at once and the emission starts over.
    system->resetSystem();
    // A quarter of a second in, about 25 particles are alive and the emission is half done.
    frames(15);
    ASSERT_GT(system->particleCount(), 0u);
    system->resetSystem();
    // Checked before another frame runs: the reset itself removes the particles.
    EXPECT_EQ(system->particleCount(), 0u);
    frames(32);
    // Particles left over from before the reset, or emission time carried over from it, would move
    // this count away from 50.
    EXPECT_NEAR(double(system->particleCount()), 50.0, 1.0);
}

TEST_F(ParticlesTest, StopEndsEmissionButLiveParticlesFinishTheirLives) {
    // A duration of -1 emits without end, so here it is stopSystem() and not the clock that ends
    // the emission.
    ParticleSystem* system = running(systemFrom(with(burst(), {{"duration", real(-1)}})));
    frames(30);
    const size_t live = system->particleCount();
    ASSERT_GT(live, 10u);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    size_t previous = live;
    // Stopped at about 0.48 s, the system runs on to about 1.23 s. The particles born in the first
    // 0.23 s die on the way, and about half are left.
    for (int i = 0; i < 45; ++i) {  // none is born, and the early ones die on time
        frames(1);
        EXPECT_LE(system->particleCount(), previous);
        previous = system->particleCount();
    }
    EXPECT_GT(system->particleCount(), 0u);
    EXPECT_LT(system->particleCount(), live);
    // At 1.75 s even the last one, born at about 0.48 s, is past its second.
    frames(31);
    EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticlesTest, ForeverSystemKeepsItsCountAtTheCap) {
    ParticleSystem* system = running(systemFrom(with(burst(), {{"duration", real(-1)}})));
    frames(600);
    EXPECT_TRUE(system->isActive());
    // Ten seconds are many lifetimes. 100 births a second with one second of life settle at 100,
    // which is also maxParticles; the next check allows nothing above that.
    EXPECT_NEAR(double(system->particleCount()), 100.0, 2.0);
    EXPECT_LE(system->particleCount(), 100u);
}

TEST_F(ParticlesTest, UpdatesFollowTickingNotVisibility) {
    ParticleSystem* hidden = systemFrom(burst(), "hidden.plist");
    hidden->setVisible(false);
    ParticleSystem* paused = systemFrom(burst(), "paused.plist");
    ParticleSystem* detached = systemFrom(burst(), "detached.plist");
    // Nothing in a tree holds this system, so the test keeps a reference of its own while frames
    // run and gives it back at the end.
    detached->retain();
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(hidden);
    scene->addChild(paused);
    Director::getInstance()->runWithScene(scene);
    paused->pauseSchedulerAndActions();
    frames(15);
    EXPECT_GT(hidden->particleCount(), 10u);
    EXPECT_EQ(paused->particleCount(), 0u);
    EXPECT_EQ(detached->particleCount(), 0u);
    // Pausing holds back the emission time too: the burst hasn't begun, so it is still active and
    // not finished.
    EXPECT_TRUE(paused->isActive());
    paused->resumeSchedulerAndActions();
    frames(15);
    EXPECT_GT(paused->particleCount(), 10u);

    // Taken out of the tree it freezes; put back it carries on.
    hidden->retain();
    // The parent's reference goes with the removal, hence the retain() before it. Passing false
    // skips the cleanup, which lets the system pick up its updates when it is added again.
    hidden->removeFromParentAndCleanup(false);
    const size_t frozen = hidden->particleCount();
    frames(60);
    EXPECT_EQ(hidden->particleCount(), frozen);
    scene->addChild(hidden);
    // It had run for about half a second before it was taken out, so two more seconds take it well
    // past the 1.5 s after which a burst is empty.
    frames(120);
    EXPECT_EQ(hidden->particleCount(), 0u);
    hidden->release();
    detached->release();
}

// ---- Motion

// How far each live particle moves in the next frame, in world points.
std::vector<Vec2> stepsOfOneFrame(const ParticleSystem* system) {
    // Pairs particles by index, which works while survivors keep their place and newborns are
    // added at the end. Callers use it before the first particles die. Newborns of the measured
    // frame have no earlier position and are left out. Calling it runs one frame.
    std::vector<Vec2> before = system->particleWorldPositions();
    frames(1);
    std::vector<Vec2> after = system->particleWorldPositions();
    std::vector<Vec2> steps;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) steps.push_back(after[i] - before[i]);
    return steps;
}

TEST_F(ParticlesTest, GravityPullsParticlesDown) {
    ParticleSystem* system =
        running(systemFrom(with(burst(), {{"gravityy", real(-200)}, {"particleLifespan", real(2)}})), {300, 500});
    frames(60);
    std::vector<Vec2> positions = system->particleWorldPositions();
    ASSERT_GT(positions.size(), 10u);
    // Without speed, variance or a sideways pull, x must stay exactly at the emitter.
    for (Vec2 p : positions) {
        EXPECT_FLOAT_EQ(p.x, 300.0f);
        EXPECT_LT(p.y, 500.0f);
    }
    // The fall speeds up by g dt every frame.
    std::vector<Vec2> first = stepsOfOneFrame(system), second = stepsOfOneFrame(system);
    ASSERT_FALSE(first.empty());
    EXPECT_LT(first[0].y, 0.0f);
    // The two calls run one after the other, so index 0 is the same particle in two successive
    // frames. Its step grows by -200 / 3600, about -0.056 points.
    EXPECT_NEAR(second[0].y - first[0].y, -200.0f * kFrame * kFrame, 1e-3f);
}

TEST_F(ParticlesTest, SpeedAndAngleSetTheDirection) {
    // Emission angles turn counter-clockwise from the x axis, so 90 points up. This is the
    // opposite sense to a node's rotation.
    struct Case { double angle; Vec2 direction; } cases[] = {
        {0, {1, 0}}, {90, {0, 1}}, {180, {-1, 0}}, {270, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        ParticleSystem* system = running(systemFrom(with(burst(), {{"speed", real(60)}, {"angle", real(c.angle)}})));
        frames(10);
        std::vector<Vec2> steps = stepsOfOneFrame(system);  // 60 points a second: one a frame
        ASSERT_FALSE(steps.empty());
        for (Vec2 step : steps) {
            EXPECT_NEAR(step.x, c.direction.x, 1e-3f);
            EXPECT_NEAR(step.y, c.direction.y, 1e-3f);
        }
        // The next case needs a Director without a running scene.
        Director::destroyInstance();
    }
}

TEST_F(ParticlesTest, BornParticlesStayInTheWorldWhenTheNodeMoves) {
    ParticleSystem* system = running(systemFrom(with(burst(), {{"duration", real(-1)}})), {100, 100});
    frames(10);
    const std::vector<Vec2> before = system->particleWorldPositions();
    ASSERT_FALSE(before.empty());
    // No frame runs between the two readings, so the node's move is the only thing that could
    // shift the particles.
    system->setPosition(400, 700);
    std::vector<Vec2> after = system->particleWorldPositions();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-3f);
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3f);
    }
    frames(1);
    after = system->particleWorldPositions();
    // 100 births a second are more than one a frame, so this frame brings at least one newborn.
    // Newborns are last in the list and the oldest particle is first.
    EXPECT_NEAR(after.back().x, 400.0f, 1e-3f);  // newborns come from the new place
    EXPECT_NEAR(after.back().y, 700.0f, 1e-3f);
    EXPECT_NEAR(after.front().x, 100.0f, 1e-3f);

    // A moving parent carries the emitter, not the particles already out.
    eng::Node* holder = eng::Node::create();
    // The extra reference carries the system from the scene to the holder; once the holder has it,
    // the test lets go.
    system->retain();
    system->removeFromParentAndCleanup(false);
    holder->addChild(system);
    system->release();
    Director::getInstance()->getRunningScene()->addChild(holder);
    // Read after the change of parent, so the comparison covers the holder's move alone.
    const std::vector<Vec2> held = system->particleWorldPositions();
    holder->setPosition(50, 0);
    after = system->particleWorldPositions();
    for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i].x, held[i].x, 1e-3f);
}

TEST_F(ParticlesTest, NodeScaleAndRotationShapeTheCloud) {
    // The local step is one point along x. Scale applies before rotation: with scales 2 and 3 and
    // a quarter turn the step is (0, -2). Rotating first would stretch it by the y scale and give
    // (0, -3).
    struct Case { float scaleX, scaleY, rotation; Vec2 step; } cases[] = {
        {1, 1, 0, {1, 0}},
        {2, 3, 0, {2, 0}},
        {1, 1, 90, {0, -1}},  // clockwise
        {2, 3, 90, {0, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scaleX << "x" << c.scaleY << " rotated " << c.rotation);
        ParticleSystem* system = systemFrom(with(burst(), {{"speed", real(60)}}));
        system->setScaleX(c.scaleX);
        system->setScaleY(c.scaleY);
        system->setRotation(c.rotation);
        running(system, {200, 200});
        frames(10);
        std::vector<Vec2> steps = stepsOfOneFrame(system);
        ASSERT_FALSE(steps.empty());
        EXPECT_NEAR(steps[0].x, c.step.x, 1e-3f);
        EXPECT_NEAR(steps[0].y, c.step.y, 1e-3f);
        Director::destroyInstance();
    }
}

TEST_F(ParticlesTest, RadiusModeCirclesInFromMaxToMinRadius) {
    // One particle a frame; keep only the first.
    ParticleSystem* system = running(systemFrom({
        {"maxParticles", real(60)},
        {"duration", real(-1)},
        {"particleLifespan", real(1)},
        {"emitterType", real(1)},
        {"maxRadius", real(100)},
        {"minRadius", real(0)},
        {"rotatePerSecond", real(90)},
        {"startParticleSize", real(4)},
        {"textureFileName", text("dot.png")},
    }), {300, 300});
    frames(2);  // the first frame of a new scene lasts no time
    // Stopping right after the first birth leaves a single particle whose path can be followed.
    system->stopSystem();
    ASSERT_EQ(system->particleCount(), 1u);
    Vec2 start = system->particleWorldPositions()[0];
    // In this mode the position is the centre minus the radius along the angle, so 300 - 100 = 200
    // at angle 0.
    EXPECT_NEAR(start.x, 200.0f, 1e-2f);  // opposite its angle of 0
    EXPECT_NEAR(start.y, 300.0f, 1e-2f);
    frames(30);  // half its life: radius 50, turned 45 degrees
    Vec2 half = system->particleWorldPositions()[0];
    // The radius runs evenly from 100 to 0 over the life, and 90 degrees a second make 45 in half
    // a second. Both coordinates are then 300 - 50 * 0.7071, about 264.6.
    const float r = 50.0f, d = std::sqrt(0.5f);
    EXPECT_NEAR(half.x, 300.0f - r * d, 0.1f);
    EXPECT_NEAR(half.y, 300.0f - r * d, 0.1f);
}

TEST_F(ParticlesTest, RadialAndTangentialAccelerationPushFromTheBirthPlace) {
    // Born at rest up to 10 points left or right of the emitter; the first
    // frame's push is accel dt^2 along the axis or across it.
    struct Case { const char* key; Vec2 push; } cases[] = {
        {"radialAcceleration", {1, 0}},
        {"tangentialAcceleration", {0, 1}},  // counter-clockwise
    };
    // Speed gained in one frame times the length of that frame: 100 / 3600, about 0.028 points.
    const float push = 100.0f * kFrame * kFrame;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ParticleSystem* system = running(
            systemFrom(with(burst(), {{c.key, real(100)}, {"sourcePositionVariancex", real(10)}})), {0, 0});
        frames(4);
        // Without newborns in the next frame, the last position and the last step belong to the
        // same particle.
        system->stopSystem();
        std::vector<Vec2> positions = system->particleWorldPositions();
        // Only the newborns are still where they were born.
        std::vector<Vec2> steps = stepsOfOneFrame(system);
        ASSERT_FALSE(steps.empty());
        const Vec2 born = positions.back();
        // The last particle must not have been pushed yet, or its step would hold more than one
        // frame of acceleration.
        ASSERT_NEAR(born.y, 0.0f, 1e-4f);
        // The push depends on the side of birth. At x = -6 the radial push points to -x, away from
        // the emitter, and the tangential one points down, which is counter-clockwise seen from
        // the emitter.
        const float side = born.x > 0 ? 1.0f : -1.0f;
        EXPECT_NEAR(steps.back().x, c.push.x * side * push, 1e-5f) << born.x;
        EXPECT_NEAR(steps.back().y, c.push.y * side * push, 1e-5f) << born.x;
        Director::destroyInstance();
    }
}

TEST_F(ParticlesTest, SameSeedSameParticles) {
    PlistEntries spray = with(burst(), {{"speed", real(50)}, {"speedVariance", real(40)}, {"angleVariance", real(180)}});
    ParticleSystem* a = systemFrom(spray, "a.plist");
    ParticleSystem* b = systemFrom(spray, "b.plist");
    // Both seeds are set before the first frame, as births use up random numbers. The two systems
    // update in turn in one scene, so they match only if they don't draw from a common sequence.
    a->setRandomSeed(42);
    b->setRandomSeed(42);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(a);
    scene->addChild(b);
    Director::getInstance()->runWithScene(scene);
    frames(20);
    std::vector<Vec2> pa = a->particleWorldPositions(), pb = b->particleWorldPositions();
    ASSERT_EQ(pa.size(), pb.size());
    bool spread = false;
    for (size_t i = 0; i < pa.size(); ++i) {
        EXPECT_EQ(pa[i], pb[i]);
        // Equal positions prove little if the particles sit on one spot, so at least one has to be
        // more than a point away from the first.
        spread |= pa[i].distance(pa[0]) > 1;
    }
    EXPECT_TRUE(spread);
}

// ---- Drawing

class ParticleDrawTest : public rendertest::RenderFixture {
protected:
    // The base fixture goes first because dir_ comes from it.
    void SetUp() override {
        RenderFixture::SetUp();
        oldRoot_ = eng::assetRoot();
        eng::setAssetRoot(dir_.string());
        rendertest::writeBytes(file("white.png"), whitePng(8, 8));
    }
    void TearDown() override {
        // Scene, pooled systems and cached textures are released before the base fixture is torn
        // down, the reverse of the set-up order.
        Director::destroyInstance();
        eng::AutoreleasePool::instance().drain();  // systems made but never put on a scene
        eng::TextureCache::purge();
        eng::setAssetRoot(oldRoot_);
        RenderFixture::TearDown();
    }

    ParticleSystem* makeSystem(const PlistEntries& entries) {
        // The temporary stream closes at the end of this statement, so create() finds the complete
        // file.
        std::ofstream(file("draw.plist")) << plistXml(entries);
        return ParticleSystem::create("draw.plist");
    }

    // Visits the scene directly and not through the main loop, so no time passes and the particles
    // stay as the test left them. Draw calls are counted as a difference, so calls made earlier in
    // the frame don't matter.
    std::vector<uint8_t> render(eng::Scene* scene, int* drawCalls) {
        eng::Renderer& r = eng::Renderer::instance();
        r.beginFrame();
        const int before = r.drawCallsThisFrame();
        scene->visit(r, eng::AffineTransform::identity());
        // Pending quads have to be sent before the count and the pixels are read.
        r.flush();
        *drawCalls = r.drawCallsThisFrame() - before;
        // Pixels are read before the frame ends. The row width of 768 is the one the tests pass to
        // pixelAt().
        std::vector<uint8_t> px = r.readPixels(0, 0, 768, 1024);
        r.endFrame();
        return px;
    }

    std::string oldRoot_;
};

TEST_F(ParticleDrawTest, HalfAlphaRedSquaresInOneDrawCall) {
    ParticleSystem* red = makeSystem({
        {"maxParticles", real(100)},
        {"duration", real(-1)},
        {"particleLifespan", real(1.5)},  // about one particle a frame
        {"startParticleSize", real(20)},
        {"finishParticleSize", real(-1)},
        {"startColorRed", real(1)}, {"startColorGreen", real(0)}, {"startColorBlue", real(0)},
        {"startColorAlpha", real(0.5)},
        {"finishColorRed", real(1)}, {"finishColorGreen", real(0)}, {"finishColorBlue", real(0)},
        {"finishColorAlpha", real(0.5)},
        {"blendFuncSource", "<integer>770</integer>"},
        {"blendFuncDestination", "<integer>771</integer>"},
        {"textureFileName", text("white.png")},
    });
    // The file asks for source alpha and one minus source alpha, but the system reports the
    // premultiplied pair, where alpha is already in the colour and must not be applied again by
    // the blend.
    EXPECT_EQ(red->getBlendFunc(), eng::BlendFunc::premultiplied());
    red->setPosition(200, 300);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(red);
    Director::getInstance()->runWithScene(scene);
    // 100 particles over 1.5 s are about 67 a second, so 59 steps give about 65.
    for (int i = 0; i < 60; ++i) Director::getInstance()->mainLoop(kFrame);
    ASSERT_GT(red->particleCount(), 50u);

    int drawCalls = 0;
    std::vector<uint8_t> px = render(scene, &drawCalls);
    EXPECT_EQ(drawCalls, 1);
    // Stacked half-alpha red over black tends to full red; a single layer is (128, 0, 0).
    eng::Color4B centre = rendertest::pixelAt(px, 768, 200, 300);
    // Each layer halves the distance to full red: 128, 191, 223 and so on, so three layers are
    // enough to pass 200.
    EXPECT_GT(centre.r, 200) << rendertest::str(centre);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(centre.b, 0);
    // The squares are 20 wide and reach 10 points from the centre, so a point 15 away stays black.
    EXPECT_EQ(rendertest::str(rendertest::pixelAt(px, 768, 215, 300)), rendertest::str({0, 0, 0, 255}));

    // One particle alone: half alpha applied once, not twice.
    red->resetSystem();
    red->setPosition(500, 600);
    // One step at about 1.1 births a frame brings exactly one particle, counted from a fresh
    // start.
    Director::getInstance()->mainLoop(kFrame);
    red->stopSystem();
    ASSERT_EQ(red->particleCount(), 1u);
    px = render(scene, &drawCalls);
    eng::Color4B single = rendertest::pixelAt(px, 768, 500, 600);
    // Half alpha over black gives about 128; applied twice it would give about 64.
    EXPECT_NEAR(single.r, 128, 2) << rendertest::str(single);
    EXPECT_EQ(rendertest::str(rendertest::pixelAt(px, 768, 200, 300)), rendertest::str({0, 0, 0, 255}));
    EXPECT_EQ(rendertest::str(rendertest::pixelAt(px, 768, 500, 612)), rendertest::str({0, 0, 0, 255}));

    // Hidden: nothing drawn, the particle still there.
    red->setVisible(false);
    px = render(scene, &drawCalls);
    EXPECT_EQ(drawCalls, 0);
    EXPECT_EQ(rendertest::str(rendertest::pixelAt(px, 768, 500, 600)), rendertest::str({0, 0, 0, 255}));
    EXPECT_EQ(red->particleCount(), 1u);
}

TEST_F(ParticleDrawTest, NullTextureRunsButDrawsNothing) {
    ParticleConfig config;
    config.maxParticles = 20;
    config.lifespan = 1;
    config.startSize = 30;
    // Passing a null texture is not the same as a file whose texture fails to load: such a system
    // stays empty, while this one emits and simulates.
    ParticleSystem* plain = ParticleSystem::createWithConfig(config, nullptr);
    plain->setPosition(100, 100);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(plain);
    Director::getInstance()->runWithScene(scene);
    for (int i = 0; i < 30; ++i) Director::getInstance()->mainLoop(kFrame);
    // 20 births a second for about half a second make nine or ten particles, so an empty picture
    // below isn't due to an empty system.
    EXPECT_GT(plain->particleCount(), 5u);
    int drawCalls = 0;
    std::vector<uint8_t> px = render(scene, &drawCalls);
    EXPECT_EQ(drawCalls, 0);
    EXPECT_EQ(rendertest::str(rendertest::pixelAt(px, 768, 100, 100)), rendertest::str({0, 0, 0, 255}));
}

}  // namespace
