/*
 * Runs a particle emitter as a scene node. A config and texture come from a plist or from the
 * caller, and while the node is in the tree update ages the living particles, removes the dead and
 * emits new ones. Each particle keeps its birth point in world space and its movement as an offset
 * in node units, so moving the node leaves earlier particles behind. Drawing turns every particle
 * into a textured quad. A texture that cannot be read from embedded data is replaced by a plain
 * white dot, while a named texture that cannot be had, with no embedded data to use instead,
 * leaves the system with a default config and no texture.
 */
#include "eng/ParticleSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#ifdef HC_HAVE_ZLIB
#include <zlib.h>
#endif

#include "eng/AssetPaths.h"
#include "eng/Log.h"
#include "eng/PictureFile.h"
#include "eng/Renderer.h"
#include "eng/TextureCache.h"

namespace eng {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
// 64 MiB, the point at which inflateBytes gives up on compressed texture data.
constexpr size_t kMaxInflatedBytes = 64u << 20;
constexpr int kDotSide = 16;
const char* const kDotKey = "eng:particle-dot";

// Each new system takes the next number as its seed, so two systems with the same config do not
// emit identical patterns.
uint32_t g_nextSeed = 1;

// ---- Textures

// A white disc with a one-pixel soft rim, premultiplied; shared through the cache.
Texture* whiteDot() {
    if (Texture* cached = TextureCache::instance().textureForKey(kDotKey)) return cached;
    std::vector<uint8_t> rgba(size_t(kDotSide) * kDotSide * 4);
    const float centre = kDotSide * 0.5f;
    for (int y = 0; y < kDotSide; ++y) {
        for (int x = 0; x < kDotSide; ++x) {
            // Measured from pixel centres. With the centre at 8, pixel (8, 8) is 0.71 away and
            // fully opaque, (15, 8) is 7.52 away and gets alpha 123, and corner (0, 0) is 10.6
            // away and clear.
            float distance = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            auto alpha = uint8_t(std::clamp(centre - distance, 0.0f, 1.0f) * 255.0f);
            uint8_t* px = &rgba[size_t(y * kDotSide + x) * 4];
            // White multiplied by alpha equals alpha, so one value serves all four channels.
            px[0] = px[1] = px[2] = px[3] = alpha;
        }
    }
    return TextureCache::instance().addImageWithKey(kDotKey, Texture::createFromPixels(rgba.data(), kDotSide, kDotSide, true));
}

int base64Digit(char ch) {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A';
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
    if (ch >= '0' && ch <= '9') return ch - '0' + 52;
    if (ch == '+') return 62;
    if (ch == '/') return 63;
    return -1;
}

// Appends the decoded bytes to out. Blanks are skipped because plist text is often wrapped and
// indented, "=" ends the data, and any other foreign character fails the decode. Empty input fails
// too.
bool decodeBase64(const std::string& text, std::vector<uint8_t>& out) {
    uint32_t bits = 0;
    int bitCount = 0;
    for (char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') continue;
        if (ch == '=') break;
        int digit = base64Digit(ch);
        if (digit < 0) return false;
        bits = (bits << 6) | uint32_t(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast keeps just the lowest eight bits, so older bits still in the buffer do no
            // harm. For "TW" the digits 19 and 22 make 1238 in 12 bits; shifted right by 4 that
            // gives 77, and four bits wait for the next digit.
            out.push_back(uint8_t(bits >> bitCount));
        }
    }
    return !out.empty();
}

bool isPng(const std::vector<uint8_t>& bytes) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0;
}

#ifdef HC_HAVE_ZLIB
constexpr bool kCanInflate = true;

// gzip or zlib stream to bytes; false when it is cut short or corrupt.
bool inflateBytes(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;  // +32: detect gzip or zlib
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = uInt(in.size());
    uint8_t chunk[16384];
    int rc = Z_OK;
    // The size is tested before each chunk, so out can pass the limit by at most one chunk before
    // the loop ends. Input that is cut short makes inflate return something other than Z_OK, which
    // ends the loop as well.
    while (rc == Z_OK && out.size() <= kMaxInflatedBytes) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        rc = inflate(&stream, Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    // Z_STREAM_END alone means the whole stream was read; stopping at the size limit with data
    // left counts as failure.
    return rc == Z_STREAM_END;
}
#else
constexpr bool kCanInflate = false;

// Keeps embeddedTexture compiling without zlib; kCanInflate makes it return before this is
// reached.
bool inflateBytes(const std::vector<uint8_t>&, std::vector<uint8_t>&) { return false; }
#endif

// PNG bytes to a premultiplied texture; null when they are not a picture.
// The caller has checked the header against the size limits.
Texture* textureFromPng(const std::vector<uint8_t>& png) {
    SDL_RWops* memory = SDL_RWFromConstMem(png.data(), int(png.size()));
    // The 1 tells SDL_image to close the memory stream itself, whether or not the load works. The
    // stream reads the caller's bytes in place, so png must stay alive until then.
    SDL_Surface* loaded = memory ? IMG_LoadTyped_RW(memory, 1, "PNG") : nullptr;
    if (!loaded) return nullptr;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return nullptr;
    const int w = surface->w, h = surface->h;
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    SDL_LockSurface(surface);
    // Copies row by row because a surface row may be padded: pitch can be larger than w * 4.
    for (int y = 0; y < h; ++y)
        std::memcpy(&rgba[size_t(y) * size_t(w) * 4],
                    static_cast<const uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch), size_t(w) * 4);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    // Premultiplies with rounding: colour 200 at alpha 128 gives 100. This must match the true
    // flag passed to createFromPixels.
    for (size_t i = 0; i < rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c) rgba[i + c] = uint8_t((rgba[i + c] * rgba[i + 3] + 127) / 255);
    return Texture::createFromPixels(rgba.data(), w, h, true);
}

// The picture inside textureImageData, or the white dot (logged) when it cannot be read.
Texture* embeddedTexture(const std::string& base64, const std::string& plistFile) {
    std::vector<uint8_t> bytes;
    if (!decodeBase64(base64, bytes)) {
        logWarning("Particle plist '%s': textureImageData is not base64; drawing plain dots", plistFile.c_str());
        return whiteDot();
    }
    // Data that does not start as a PNG is taken to be a gzip or zlib stream around one, and is
    // unpacked first.
    if (!isPng(bytes)) {
        if (!kCanInflate) {
            logWarning("Particle plist '%s': compressed textureImageData is not supported in this build; drawing plain dots",
                plistFile.c_str());
            return whiteDot();
        }
        std::vector<uint8_t> inflated;
        if (!inflateBytes(bytes, inflated)) {
            logWarning("Particle plist '%s': textureImageData does not inflate; drawing plain dots", plistFile.c_str());
            return whiteDot();
        }
        bytes.swap(inflated);
    }
    std::string why;
    // The size check comes before decoding and after any inflating, so both forms of the data pass
    // through it and an oversized picture is refused before its pixels are unpacked.
    if (!checkPngHeader(bytes.data(), bytes.size(), why)) {
        logWarning("Particle plist '%s': textureImageData refused (%s); drawing plain dots", plistFile.c_str(), why.c_str());
        return whiteDot();
    }
    Texture* texture = textureFromPng(bytes);
    if (!texture) {
        logWarning("Particle plist '%s': textureImageData is not a PNG picture; drawing plain dots", plistFile.c_str());
        return whiteDot();
    }
    return texture;
}

std::string folderOf(const std::string& file) {
    size_t slash = file.rfind('/');
    // Keeps the slash so a name can be appended directly: "fx/fire.plist" gives "fx/", and a bare
    // file name gives an empty string.
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// The named file (beside the plist), else the embedded picture, else a dot.
// False, with the file noted as missing, when a named texture cannot be had.
bool loadParticleTexture(const std::string& plistFile, const ParticleConfig& config, Texture** texture) {
    const std::string& name = config.textureFileName;
    const bool hasData = !config.textureImageData.empty();
    // A name starting with "/" is used as it is; any other is taken relative to the plist's
    // folder.
    const std::string path = name.empty() || name[0] == '/' ? name : folderOf(plistFile) + name;
    std::error_code ignored;
    // The error_code overload reports trouble as false instead of throwing.
    if (!name.empty() && std::filesystem::is_regular_file(resolveAssetPath(path), ignored)) {
        *texture = TextureCache::instance().addImage(path);  // notes an unreadable file itself
        // A file that exists but does not load is final only when there is no embedded picture to
        // try next.
        if (*texture || !hasData) return *texture != nullptr;
    }
    if (hasData) {
        *texture = embeddedTexture(config.textureImageData, plistFile);
        return true;
    }
    if (!name.empty()) {
        const std::string why = "file not found (texture of '" + plistFile + "')";
        noteMissingAsset(path, why.c_str());
        return false;
    }
    logWarning("Particle plist '%s' names no texture; drawing plain dots", plistFile.c_str());
    *texture = whiteDot();
    return true;
}

// ---- Particle values

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Adding 0.5 rounds to nearest instead of down, so 0.5 becomes 128.
uint8_t toByte(float v) { return uint8_t(clamp01(v) * 255.0f + 0.5f); }

Vec2 unitVector(float degrees) {
    const float rad = degrees * kDegToRad;
    return {std::cos(rad), std::sin(rad)};
}

// Premultiplied textures already carry alpha in their colour, and so do the
// vertex colours drawn with them: SRC_ALPHA would apply it twice.
BlendFunc fittedBlend(BlendFunc blend, const Texture* texture) {
    if (texture && texture->premultipliedAlpha() && blend.src == BlendFactor::SrcAlpha) blend.src = BlendFactor::One;
    return blend;
}

}  // namespace

// Always returns a system. If the plist or its texture fails, the system gets a default config and
// a null texture, with which draw does nothing. The config is loaded first because it names the
// texture.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    system->plistFile_ = plistFile;
    ParticleConfig config;
    Texture* texture = nullptr;
    if (loadParticleConfig(plistFile, config) && loadParticleTexture(plistFile, config, &texture))
        system->initWithConfig(config, texture);
    else
        system->initWithConfig(ParticleConfig(), nullptr);
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture* texture) {
    auto* system = new ParticleSystem();
    system->initWithConfig(config, texture);
    system->autorelease();
    return system;
}

ParticleSystem::ParticleSystem() : random_(g_nextSeed++) {}

// Both creation paths end here. The count is clamped again because a config passed in by code has
// not been through the plist checks. config_ must be set first: setTexture reads its blend and
// resetSystem its emission rate.
void ParticleSystem::initWithConfig(const ParticleConfig& config, Texture* texture) {
    config_ = config;
    config_.maxParticles = std::clamp(config_.maxParticles, 0, kMaxParticlesPerSystem);
    particles_.reserve(size_t(config_.maxParticles));
    setTexture(texture);
    resetSystem();
}

void ParticleSystem::setTexture(Texture* texture) {
    texture_ = texture;
    // Starts from the config's blend, not the current one, so changing from a premultiplied
    // texture to a straight one brings SrcAlpha back.
    blend_ = fittedBlend(config_.blend, texture);
}

// Ends emission only. Particles already alive keep moving in update until their time runs out.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitPending_ = 0;
}

// Drops all particles and starts the emission time again. The random generator is not reseeded, so
// a second run differs from the first. A config with no emission rate stays inactive.
void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    emitPending_ = 0;
    active_ = config_.emissionRate() > 0;
}

// Updates are scheduled only while the node is in the tree. Leaving it freezes the particles
// instead of clearing them, and they go on from there when the node returns.
void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

float ParticleSystem::randomMinus1To1() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random_); }

void ParticleSystem::update(float dt) {
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(dt > 0)) return;
    // Old particles step before new ones are emitted, so a newborn is first drawn at its starting
    // state. This also runs when emission has stopped, which lets the last particles live out
    // their time.
    std::erase_if(particles_, [&](Particle& p) { return !stepParticle(p, dt); });
    if (!active_) return;

    // Only the part of this frame inside the duration emits.
    float emitTime = dt;
    // With a duration of 0.1, 0.09 elapsed and a step of 0.02, only 0.01 emits. A negative
    // duration means no end.
    if (config_.duration >= 0) emitTime = std::clamp(config_.duration - elapsed_, 0.0f, dt);
    elapsed_ += dt;
    emitPending_ += emitTime * config_.emissionRate();
    // The small slack keeps a burst from losing its last particle to rounding;
    // what does not fit in a full system is dropped, not saved up.
    const int room = config_.maxParticles - int(particles_.size());
    // Fractions carry over between frames: at 50 per second and steps of 0.016, the first frame
    // gathers 0.8 and emits none, the second reaches 1.6, emits one and keeps 0.6. The room left
    // in the system caps the number.
    const int due = int(std::min(emitPending_ + 1e-4f, float(room)));
    // When the slack rounds up, the remainder goes slightly negative, and that small debt is paid
    // by later frames, so the average rate holds.
    emitPending_ = due == room ? 0.0f : emitPending_ - float(due);
    // The node's world position now becomes the birth point of all particles emitted in this
    // frame.
    emit(due, nodeToWorldTransform().apply(Vec2(0, 0)));
    if (config_.duration >= 0 && elapsed_ >= config_.duration) stopSystem();
}

void ParticleSystem::emit(int count, Vec2 origin) {
    for (int i = 0; i < count; ++i) {
        Particle p = makeParticle(origin);
        // A random lifespan can come out at zero; such a particle is dropped but still used up its
        // place in the count.
        if (p.timeToLive > 0) particles_.push_back(p);
    }
}

ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 origin) {
    const ParticleConfig& c = config_;
    Particle p;
    p.origin = origin;
    p.timeToLive = std::max(0.0f, c.lifespan + c.lifespanVariance * randomMinus1To1());
    // Everything below divides by the lifespan, so a particle without one is returned early for
    // emit to discard.
    if (p.timeToLive <= 0) return p;
    const float life = p.timeToLive;

    p.base = Vec2(c.positionVariance.x * randomMinus1To1(), c.positionVariance.y * randomMinus1To1());
    p.offset = p.base;

    Color4F start(clamp01(c.startColor.r + c.startColorVariance.r * randomMinus1To1()),
                  clamp01(c.startColor.g + c.startColorVariance.g * randomMinus1To1()),
                  clamp01(c.startColor.b + c.startColorVariance.b * randomMinus1To1()),
                  clamp01(c.startColor.a + c.startColorVariance.a * randomMinus1To1()));
    Color4F end(clamp01(c.endColor.r + c.endColorVariance.r * randomMinus1To1()),
                clamp01(c.endColor.g + c.endColorVariance.g * randomMinus1To1()),
                clamp01(c.endColor.b + c.endColorVariance.b * randomMinus1To1()),
                clamp01(c.endColor.a + c.endColorVariance.a * randomMinus1To1()));
    p.color = start;
    // Both end colours are already clamped, so this straight-line change stays between them: red
    // from 1 to 0 over 2 seconds is -0.5 per second.
    p.colorPerSecond = Color4F((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                               (end.a - start.a) / life);

    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * randomMinus1To1());
    // An end size of exactly -1 means the particle keeps its birth size, and the end variance is
    // then ignored. Otherwise 32 shrinking to 8 over 2 seconds gives -12 per second.
    float endSize = c.endSize == -1 ? p.size : std::max(0.0f, c.endSize + c.endSizeVariance * randomMinus1To1());
    p.sizePerSecond = (endSize - p.size) / life;

    p.spin = c.startSpin + c.startSpinVariance * randomMinus1To1();
    float endSpin = c.endSpin + c.endSpinVariance * randomMinus1To1();
    p.spinPerSecond = (endSpin - p.spin) / life;

    p.angle = c.angle + c.angleVariance * randomMinus1To1();
    // The two modes fill different fields, and stepParticle reads just those of the mode in
    // config_.
    if (c.mode == EmitterMode::Gravity) {
        p.velocity = unitVector(p.angle) * (c.speed + c.speedVariance * randomMinus1To1());
        p.radialAccel = c.radialAccel + c.radialAccelVariance * randomMinus1To1();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * randomMinus1To1();
    } else {
        p.radius = c.startRadius + c.startRadiusVariance * randomMinus1To1();
        float endRadius = c.endRadius + c.endRadiusVariance * randomMinus1To1();
        // A radius going from 100 to 0 over 4 seconds changes by -25 per second.
        p.radiusPerSecond = (endRadius - p.radius) / life;
        p.degreesPerSecond = c.rotatePerSecond + c.rotatePerSecondVariance * randomMinus1To1();
        // The file format puts a radius-mode particle opposite its angle.
        p.offset = p.base - unitVector(p.angle) * p.radius;
    }
    return p;
}

// Advances one particle by dt and returns false once its time is up, which makes update erase it.
// It changes nothing but the particle, so the order of stepping does not matter.
bool ParticleSystem::stepParticle(Particle& p, float dt) const {
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) return false;
    if (config_.mode == EmitterMode::Gravity) {
        // Radial pushes away from where the particle was born; tangential turns counter-clockwise.
        const float distance = p.offset.length();
        // At the emission point itself there is no outward direction, so both radial and
        // tangential pushes are zero there instead of dividing by zero.
        const Vec2 radial = distance > 0 ? p.offset * (1.0f / distance) : Vec2();
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 accel = config_.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
        // The velocity changes before the position, so the step uses the new speed: from rest
        // under a gravity of -100, a step of 0.1 gives a velocity of -10 and a move of -1.
        p.velocity += accel * dt;
        p.offset += p.velocity * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.radiusPerSecond * dt;
        // The position is worked out afresh from angle and radius, using the same formula as at
        // birth: angle 0 and radius 50 lie 50 to the left of base.
        p.offset = p.base - unitVector(p.angle) * p.radius;
    }
    p.color.r += p.colorPerSecond.r * dt;
    p.color.g += p.colorPerSecond.g * dt;
    p.color.b += p.colorPerSecond.b * dt;
    p.color.a += p.colorPerSecond.a * dt;
    // Rounding or a long step could push a shrinking size below zero, which would flip the quad.
    p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
    p.spin += p.spinPerSecond * dt;
    return true;
}

std::vector<Vec2> ParticleSystem::particleWorldPositions() const {
    std::vector<Vec2> out;
    const AffineTransform toWorld = nodeToWorldTransform();
    // A node scaled to zero has no inverse, so no positions can be given and the list is empty.
    if (!toWorld.invertible()) return out;
    const AffineTransform toNode = toWorld.inverse();
    // The birth point is brought into node space, the offset is added there, and the sum goes back
    // to world space. Under a node scale of 2, an offset of 10 therefore ends 20 world units away.
    for (const Particle& p : particles_) out.push_back(toWorld.apply(toNode.apply(p.origin) + p.offset));
    return out;
}

// Writes the four vertices of one particle. The corners are turned around nodeCenter in node units
// first and transformed afterwards, so the node's own scale and rotation apply to the whole quad.
void ParticleSystem::buildQuad(const Particle& p, Vec2 nodeCenter, const AffineTransform& nodeToWorld,
                               Vertex* quad) const {
    const float half = p.size * 0.5f;
    const float rad = p.spin * kDegToRad;
    const float c = std::cos(rad), s = std::sin(rad);
    const float alpha = clamp01(p.color.a);
    const bool premultiply = texture_ && texture_->premultipliedAlpha();
    // Vertex colours must match the kind of texture: with a premultiplied one, full red at alpha
    // 0.5 is sent as red 128 and alpha 128, with a straight one as red 255 and alpha 128.
    const float tint = premultiply ? alpha : 1.0f;
    const uint8_t r = toByte(p.color.r * tint), g = toByte(p.color.g * tint), b = toByte(p.color.b * tint);
    const uint8_t a = toByte(alpha);
    // Corners in the renderer's order: bottom-left, bottom-right, top-left, top-right.
    static const float kCornerX[4] = {-1, 1, -1, 1}, kCornerY[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        const float x = kCornerX[i] * half, y = kCornerY[i] * half;
        // Clockwise spin, as node rotation.
        const Vec2 corner = nodeToWorld.apply(nodeCenter + Vec2(x * c + y * s, -x * s + y * c));
        // Corner values of -1 and 1 become texture coordinates 0 and 1.
        quad[i] = {corner.x, corner.y, 0, r, g, b, a, (kCornerX[i] + 1) * 0.5f, (kCornerY[i] + 1) * 0.5f};
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Texture* texture = texture_.get();
    if (!texture || texture->width() == 0 || texture->height() == 0 || particles_.empty()) return;
    // Births are kept in the tree's world; the draw may run under another parent transform.
    const AffineTransform treeNodeToWorld = nodeToWorldTransform();
    // Without an inverse the birth points cannot be brought into node space, so nothing is drawn.
    if (!treeNodeToWorld.invertible()) return;
    const AffineTransform toNode = treeNodeToWorld.inverse();

    const size_t count = particles_.size();
    vertices_.resize(count * 4);
    for (size_t i = 0; i < count; ++i)
        buildQuad(particles_[i], toNode.apply(particles_[i].origin) + particles_[i].offset, nodeToWorld,
                  &vertices_[i * 4]);
    // The index pattern depends only on a quad's place, so the list just grows when more particles
    // than before are drawn, and earlier entries are reused.
    for (size_t i = indices_.size() / 6; i < count; ++i) {
        // Indices are 16-bit: quad 16383 uses 65532 to 65535, so a system must not hold more than
        // 16384 particles.
        const auto first = uint16_t(i * 4);
        // Two triangles share the edge from bottom-right to top-left; quad 2 gives 8, 9, 10, 9,
        // 11, 10.
        const uint16_t quad[6] = {first, uint16_t(first + 1), uint16_t(first + 2),
                                  uint16_t(first + 1), uint16_t(first + 3), uint16_t(first + 2)};
        indices_.insert(indices_.end(), quad, quad + 6);
    }
    // Passes count * 6 and not the size of the list, which may still cover a larger number of
    // particles from an earlier frame.
    renderer.drawTriangles(texture, vertices_.data(), count * 4, indices_.data(), count * 6, blend_);
}

}  // namespace eng
