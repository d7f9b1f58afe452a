// Factories of the grid and tile effects: duration first, then the grid size as
// two ints, then the effect's own arguments, with points as two floats.
#pragma once

#include <cstdint>

#include "eng/GridEffects.h"
#include "eng/TileEffects.h"

// Needs no instance: like the other classes below, it has one static method and no data, and the
// returned action carries the whole setup.
class ZorShaky3D {
public:
    static eng::Shaky3D* applyShaky3D(float duration, int w, int h, float range, bool shakeZ);
};

class ZorWaves3D {
public:
    static eng::Waves3D* applyWaves3D(float duration, int w, int h, int waves, float amplitude);
};

class ZorFlipX3D {
public:
    // There is no grid size to choose here; the duration is the only argument.
    static eng::FlipX3D* applyFlipX3D(float duration);
};

class ZorFlipY3D {
public:
    static eng::FlipY3D* applyFlipY3D(float duration);
};

class ZorRipple3D {
public:
    // Three ints and four floats convert into each other silently, so an argument out of place
    // still compiles.
    static eng::Ripple3D* applyRipple3D(float duration, int w, int h, float x, float y, float radius, int waves,
                                        float amplitude);
};

class ZorLiquid {
public:
    static eng::Liquid* applyLiquid(float duration, int w, int h, int waves, float amplitude);
};

class ZorWaves {
public:
    // Both flags are plain bools side by side, horizontal first; swapping them compiles without
    // complaint.
    static eng::Waves* applyWaves(float duration, int w, int h, int waves, float amplitude, bool horizontal,
                                  bool vertical);
};

class ZorTwirl {
public:
    // The twirl count is an int between floats: 2.7 passed here is cut to 2.
    static eng::Twirl* applyTwirl(float duration, int w, int h, float x, float y, int twirls, float amplitude);
};

class ZorShakyTiles3D {
public:
    // Takes the same arguments as applyShaky3D but returns a different action type, so a caller
    // that switches must change its variable's type as well.
    static eng::ShakyTiles3D* applyShakyTiles3D(float duration, int w, int h, float range, bool shakeZ);
};

class ZorShatteredTiles3D {
public:
    static eng::ShatteredTiles3D* applyShatteredTiles3D(float duration, int w, int h, float range, bool shatterZ);
};

class ZorShuffleTiles {
public:
    // The seed is unsigned, so an int of -1 arrives as 4294967295.
    static eng::ShuffleTiles* applyShuffleTiles(float duration, int w, int h, uint32_t seed);
};

class ZorFadeOutTRTiles {
public:
    static eng::FadeOutTRTiles* applyFadeOutTRTiles(float duration, int w, int h);
};

class ZorFadeOutBLTiles {
public:
    static eng::FadeOutBLTiles* applyFadeOutBLTiles(float duration, int w, int h);
};

class ZorFadeOutUpTiles {
public:
    static eng::FadeOutUpTiles* applyFadeOutUpTiles(float duration, int w, int h);
};

class ZorFadeOutDownTiles {
public:
    static eng::FadeOutDownTiles* applyFadeOutDownTiles(float duration, int w, int h);
};

class ZorTurnOffTiles {
public:
    // Has no seed parameter, unlike applyShuffleTiles: the implementation draws one, and a caller
    // cannot ask for a particular seed.
    static eng::TurnOffTiles* applyTurnOffTiles(float duration, int w, int h);
};

class ZorWavesTiles3D {
public:
    static eng::WavesTiles3D* applyWavesTiles3D(float duration, int w, int h, int waves, float amplitude);
};

class ZorJumpTiles3D {
public:
    static eng::JumpTiles3D* applyJumpTiles3D(float duration, int w, int h, int jumps, float amplitude);
};

class ZorLens3D {
public:
    // The radius comes last, after the point, with no count or amplitude following as in
    // applyRipple3D.
    static eng::Lens3D* applyLens3D(float duration, int w, int h, float x, float y, float radius);
};

class ZorSplitRows {
public:
    // Takes one count where the tile effects take a width and a height.
    static eng::SplitRows* applySplitRows(float duration, int rows);
};

class ZorSplitCols {
public:
    static eng::SplitCols* applySplitCols(float duration, int columns);
};
