// Effects on a tiled grid: the picture cut into cols x rows tiles that move,
// shrink or vanish one by one. Grid actions as in GridEffects.h: the grid is
// made at the start, over the window, and taken off the node at the end.
//
// Tile (i, j) counts from the bottom-left, i along x. Where an effect draws
// lots (shuffle, turn-off order) it takes a seed, so the same seed gives the
// same order on every machine.
#pragma once

#include <cstdint>
#include <vector>

#include "eng/GridEffects.h"

namespace eng {

class TiledGrid3DAction : public GridAction {
protected:
    GridBase* makeGrid(Size size) const override;
    TiledGrid3D* tiles() const { return static_cast<TiledGrid3D*>(grid_.get()); }
    // The tile moved by (dx, dy, dz) from its flat place.
    GridQuad movedTile(int i, int j, float dx, float dy, float dz) const;
    // The tile scaled by (sx, sy) about its own middle.
    GridQuad shrunkTile(int i, int j, float sx, float sy) const;
};

// Each frame every tile jumps to a random place within range of its own
// (x and y, and z when shakeZ), keeping its shape.
class ShakyTiles3D : public TiledGrid3DAction {
public:
    static ShakyTiles3D* create(float duration, int cols, int rows, float range, bool shakeZ);
    FiniteTimeAction* clone() const override;

protected:
    void updateGrid(float t) override;

private:
    float range_ = 0;
    bool shakeZ_ = false;
};

// On the first frame every tile corner moves once by a random amount within
// range (z too when shatterZ), and the shards stay so.
class ShatteredTiles3D : public TiledGrid3DAction {
public:
    static ShatteredTiles3D* create(float duration, int cols, int rows, float range, bool shatterZ);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* clone() const override;

protected:
    void updateGrid(float t) override;

private:
    float range_ = 0;
    bool shatterZ_ = false;
    bool shattered_ = false;
};

// Every tile slides in a straight line, at an even speed, to the place of
// another tile of a shuffled order; all arrive at t = 1.
class ShuffleTiles : public TiledGrid3DAction {
public:
    static ShuffleTiles* create(float duration, int cols, int rows, uint32_t seed);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* clone() const override;
    // Where tile k (index j * cols + i) ends up; filled when started.
    const std::vector<int>& destinations() const { return destinations_; }

protected:
    void updateGrid(float t) override;

private:
    uint32_t seed_ = 0;
    std::vector<int> destinations_;
};

// Tiles shrink to nothing about their middles in a wave across the grid: a
// tile of rank r in [0, 1] shrinks while t runs from 0.75 r to 0.75 r + 0.25,
// so at t = 1 nothing is left. The rank is each class's own:
class FadeOutTRTiles : public TiledGrid3DAction {
public:
    static FadeOutTRTiles* create(float duration, int cols, int rows);
    FiniteTimeAction* clone() const override;
    // The share of tile (i, j) left at time t: 1 whole, 0 gone.
    float tileLeft(int i, int j, float t) const;

protected:
    void updateGrid(float t) override;
    // Wave towards the top-right: the bottom-left tile first.
    virtual float rank(int i, int j) const;
    // Rows only shrink in height.
    virtual bool shrinksInHeightOnly() const { return false; }
};

// Towards the bottom-left: the top-right tile first.
class FadeOutBLTiles : public FadeOutTRTiles {
public:
    static FadeOutBLTiles* create(float duration, int cols, int rows);
    FiniteTimeAction* clone() const override;

protected:
    float rank(int i, int j) const override;
};

// Upwards: the bottom row first; tiles shrink in height only.
class FadeOutUpTiles : public FadeOutTRTiles {
public:
    static FadeOutUpTiles* create(float duration, int cols, int rows);
    FiniteTimeAction* clone() const override;

protected:
    float rank(int i, int j) const override;
    bool shrinksInHeightOnly() const override { return true; }
};

// Downwards: the top row first; tiles shrink in height only.
class FadeOutDownTiles : public FadeOutUpTiles {
public:
    static FadeOutDownTiles* create(float duration, int cols, int rows);
    FiniteTimeAction* clone() const override;

protected:
    float rank(int i, int j) const override;
};

// Tiles vanish one at a time in a shuffled order: by time t the first
// floor(t * tiles) of the order are off, at t = 1 all of them.
class TurnOffTiles : public TiledGrid3DAction {
public:
    static TurnOffTiles* create(float duration, int cols, int rows, uint32_t seed = 0);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* clone() const override;

protected:
    void updateGrid(float t) override;

private:
    uint32_t seed_ = 0;
    std::vector<int> order_;
};

// Tiles rise and sink whole: z = amplitude sin(2 pi waves t + 2 pi (x + y) / L)
// at the tile's middle, L a quarter of width + height.
class WavesTiles3D : public TiledGrid3DAction {
public:
    static WavesTiles3D* create(float duration, int cols, int rows, int waves, float amplitude);
    FiniteTimeAction* clone() const override;

protected:
    void updateGrid(float t) override;

private:
    int waves_ = 0;
    float amplitude_ = 0;
};

// Tiles jump towards the eye and back: z = amplitude sin(2 pi jumps t), the
// tiles of a chequerboard's other colour in the opposite phase.
class JumpTiles3D : public TiledGrid3DAction {
public:
    static JumpTiles3D* create(float duration, int cols, int rows, int jumps, float amplitude);
    FiniteTimeAction* clone() const override;

protected:
    void updateGrid(float t) override;

private:
    int jumps_ = 0;
    float amplitude_ = 0;
};

// The picture cut into rows that slide out sideways, even rows (from the
// bottom, 0 first) to the left and odd rows to the right, a whole width by t = 1.
class SplitRows : public TiledGrid3DAction {
public:
    static SplitRows* create(float duration, int rows);
    FiniteTimeAction* clone() const override;

protected:
    void updateGrid(float t) override;
};

// Columns sliding out, even ones (from the left) down and odd ones up, a
// whole height by t = 1.
class SplitCols : public TiledGrid3DAction {
public:
    static SplitCols* create(float duration, int cols);
    FiniteTimeAction* clone() const override;

protected:
    void updateGrid(float t) override;
};

// A shuffled order of 0..count-1 drawn from seed (Fisher-Yates over a
// Mersenne Twister): the same on every machine.
std::vector<int> shuffledOrder(int count, uint32_t seed);

}  // namespace eng
