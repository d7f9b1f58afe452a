/*
 * Turns flat argument lists into engine grid and tile actions. Each method makes one create call
 * and returns its result as it comes, without checking or clamping the duration, grid size or
 * counts. Two things are added on the way: separate x and y floats are packed into one point, and
 * the turn-off effect is given a random seed. Nothing is kept between calls, and running the
 * action is left to the caller.
 */
#include "ZorGridActions.h"

#include "eng/Random.h"

eng::Shaky3D* ZorShaky3D::applyShaky3D(float d, int w, int h, float range, bool shakeZ) {
    return eng::Shaky3D::create(d, w, h, range, shakeZ);
}

eng::Waves3D* ZorWaves3D::applyWaves3D(float d, int w, int h, int waves, float amplitude) {
    return eng::Waves3D::create(d, w, h, waves, amplitude);
}

eng::FlipX3D* ZorFlipX3D::applyFlipX3D(float d) { return eng::FlipX3D::create(d); }

eng::FlipY3D* ZorFlipY3D::applyFlipY3D(float d) { return eng::FlipY3D::create(d); }

// The two floats become one Vec2, so x 100 and y 50 reach the engine as the point (100, 50),
// between the grid size and the radius.
eng::Ripple3D* ZorRipple3D::applyRipple3D(float d, int w, int h, float x, float y, float radius, int waves,
                                          float amplitude) {
    return eng::Ripple3D::create(d, w, h, eng::Vec2(x, y), radius, waves, amplitude);
}

eng::Liquid* ZorLiquid::applyLiquid(float d, int w, int h, int waves, float amplitude) {
    return eng::Liquid::create(d, w, h, waves, amplitude);
}

eng::Waves* ZorWaves::applyWaves(float d, int w, int h, int waves, float amplitude, bool horizontal, bool vertical) {
    return eng::Waves::create(d, w, h, waves, amplitude, horizontal, vertical);
}

eng::Twirl* ZorTwirl::applyTwirl(float d, int w, int h, float x, float y, int twirls, float amplitude) {
    return eng::Twirl::create(d, w, h, eng::Vec2(x, y), twirls, amplitude);
}

eng::ShakyTiles3D* ZorShakyTiles3D::applyShakyTiles3D(float d, int w, int h, float range, bool shakeZ) {
    return eng::ShakyTiles3D::create(d, w, h, range, shakeZ);
}

eng::ShatteredTiles3D* ZorShatteredTiles3D::applyShatteredTiles3D(float d, int w, int h, float range,
                                                                  bool shatterZ) {
    return eng::ShatteredTiles3D::create(d, w, h, range, shatterZ);
}

// The seed goes through unchanged, so the caller decides whether two shuffles start from the same
// one.
eng::ShuffleTiles* ZorShuffleTiles::applyShuffleTiles(float d, int w, int h, uint32_t seed) {
    return eng::ShuffleTiles::create(d, w, h, seed);
}

eng::FadeOutTRTiles* ZorFadeOutTRTiles::applyFadeOutTRTiles(float d, int w, int h) {
    return eng::FadeOutTRTiles::create(d, w, h);
}

eng::FadeOutBLTiles* ZorFadeOutBLTiles::applyFadeOutBLTiles(float d, int w, int h) {
    return eng::FadeOutBLTiles::create(d, w, h);
}

eng::FadeOutUpTiles* ZorFadeOutUpTiles::applyFadeOutUpTiles(float d, int w, int h) {
    return eng::FadeOutUpTiles::create(d, w, h);
}

eng::FadeOutDownTiles* ZorFadeOutDownTiles::applyFadeOutDownTiles(float d, int w, int h) {
    return eng::FadeOutDownTiles::create(d, w, h);
}

// The tiles go out in an order drawn from the game's random source.
eng::TurnOffTiles* ZorTurnOffTiles::applyTurnOffTiles(float d, int w, int h) {
    // A new number is drawn on each call, so two effects made with equal arguments still get
    // separately drawn seeds.
    return eng::TurnOffTiles::create(d, w, h, eng::arc4random());
}

eng::WavesTiles3D* ZorWavesTiles3D::applyWavesTiles3D(float d, int w, int h, int waves, float amplitude) {
    return eng::WavesTiles3D::create(d, w, h, waves, amplitude);
}

eng::JumpTiles3D* ZorJumpTiles3D::applyJumpTiles3D(float d, int w, int h, int jumps, float amplitude) {
    return eng::JumpTiles3D::create(d, w, h, jumps, amplitude);
}

eng::Lens3D* ZorLens3D::applyLens3D(float d, int w, int h, float x, float y, float radius) {
    return eng::Lens3D::create(d, w, h, eng::Vec2(x, y), radius);
}

// A single count takes the place of the w and h pair: a duration of 1 and 8 rows is the whole
// setup.
eng::SplitRows* ZorSplitRows::applySplitRows(float d, int rows) { return eng::SplitRows::create(d, rows); }

eng::SplitCols* ZorSplitCols::applySplitCols(float d, int columns) { return eng::SplitCols::create(d, columns); }
