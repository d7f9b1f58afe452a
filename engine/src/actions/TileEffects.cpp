/*
 * Animates a grid of separate tiles: shaking, scattering, shuffling, fading, waving or sliding
 * them. make() builds an effect and create() then fills in any settings; startWithTarget()
 * prepares per-run state, such as a shuffled order, which must exist before updateGrid() runs.
 * updateGrid() works out tiles from their original places, with movedTile() and shrunkTile() as
 * helpers, so offsets never pile up from frame to frame. Effects that take a seed repeat the same
 * order on each run.
 */
#include "eng/TileEffects.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "eng/Random.h"

namespace eng {

namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr float kFadeLength = 0.25f;  // share of the duration one tile takes to shrink

// Maps a 32-bit draw onto -range to range: 0 gives -range, 2147483648 gives 0.
float jitter(float range) { return range * (2.0f * float(random32() / 4294967296.0) - 1.0f); }

GridVertex moved(GridVertex v, float dx, float dy, float dz) { return {v.x + dx, v.y + dy, v.z + dz}; }

template <class Effect>
Effect* make(float duration, int cols, int rows) {
    auto* effect = new Effect();
    effect->autorelease();
    effect->initWithGrid(duration, cols, rows);
    return effect;
}

}  // namespace

// Returns 0 to count - 1 in an order fixed by the seed, or an empty list when count is 0 or less.
// The C++ standard specifies the raw mt19937 output, so the order is the same on every platform,
// which a standard distribution would not promise.
std::vector<int> shuffledOrder(int count, uint32_t seed) {
    std::vector<int> order(size_t(std::max(count, 0)));
    for (int k = 0; k < count; ++k) order[size_t(k)] = k;
    std::mt19937 draw(seed);
    for (int k = count - 1; k > 0; --k) std::swap(order[size_t(k)], order[draw() % uint32_t(k + 1)]);
    return order;
}

// ---- TiledGrid3DAction

GridBase* TiledGrid3DAction::makeGrid(Size size) const { return TiledGrid3D::create(cols_, rows_, size); }

GridQuad TiledGrid3DAction::movedTile(int i, int j, float dx, float dy, float dz) const {
    const GridQuad q = tiles()->originalTile(i, j);
    return {moved(q.bl, dx, dy, dz), moved(q.br, dx, dy, dz), moved(q.tl, dx, dy, dz), moved(q.tr, dx, dy, dz)};
}

// Scales the tile about its middle and leaves z alone: corners at x 10 and 20 with sx 0.5 end at
// 12.5 and 17.5. A factor of 0 collapses that axis, 1 keeps it.
GridQuad TiledGrid3DAction::shrunkTile(int i, int j, float sx, float sy) const {
    GridQuad q = tiles()->originalTile(i, j);
    const float midX = (q.bl.x + q.tr.x) / 2, midY = (q.bl.y + q.tr.y) / 2;
    for (GridVertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
        v->x = midX + (v->x - midX) * sx;
        v->y = midY + (v->y - midY) * sy;
    }
    return q;
}

// ---- ShakyTiles3D

ShakyTiles3D* ShakyTiles3D::create(float duration, int cols, int rows, float range, bool shakeZ) {
    auto* effect = make<ShakyTiles3D>(duration, cols, rows);
    effect->range_ = range;
    effect->shakeZ_ = shakeZ;
    return effect;
}

FiniteTimeAction* ShakyTiles3D::clone() const { return create(duration_, cols_, rows_, range_, shakeZ_); }

// Draws fresh offsets on every update, one set per tile, so a tile shakes as a whole and keeps its
// shape.
void ShakyTiles3D::updateGrid(float t) {
    (void)t;
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < cols_; ++i)
            tiles()->setTile(i, j, movedTile(i, j, jitter(range_), jitter(range_), shakeZ_ ? jitter(range_) : 0));
}

// ---- ShatteredTiles3D

ShatteredTiles3D* ShatteredTiles3D::create(float duration, int cols, int rows, float range, bool shatterZ) {
    auto* effect = make<ShatteredTiles3D>(duration, cols, rows);
    effect->range_ = range;
    effect->shatterZ_ = shatterZ;
    return effect;
}

FiniteTimeAction* ShatteredTiles3D::clone() const { return create(duration_, cols_, rows_, range_, shatterZ_); }

void ShatteredTiles3D::startWithTarget(Node* target) {
    TiledGrid3DAction::startWithTarget(target);
    // Lets an action that is run again shatter its tiles anew.
    shattered_ = false;
}

void ShatteredTiles3D::updateGrid(float t) {
    (void)t;
    // The offsets are drawn once; later updates leave the grid as the first one set it.
    if (shattered_) return;
    shattered_ = true;
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < cols_; ++i) {
            // Each corner gets its own offset, so tiles lose their shape and neighbours come
            // apart.
            GridQuad q = tiles()->originalTile(i, j);
            for (GridVertex* v : {&q.bl, &q.br, &q.tl, &q.tr})
                *v = moved(*v, jitter(range_), jitter(range_), shatterZ_ ? jitter(range_) : 0);
            tiles()->setTile(i, j, q);
        }
}

// ---- ShuffleTiles

ShuffleTiles* ShuffleTiles::create(float duration, int cols, int rows, uint32_t seed) {
    auto* effect = make<ShuffleTiles>(duration, cols, rows);
    effect->seed_ = seed;
    return effect;
}

FiniteTimeAction* ShuffleTiles::clone() const { return create(duration_, cols_, rows_, seed_); }

void ShuffleTiles::startWithTarget(Node* target) {
    TiledGrid3DAction::startWithTarget(target);
    destinations_ = shuffledOrder(cols_ * rows_, seed_);
}

void ShuffleTiles::updateGrid(float t) {
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < cols_; ++i) {
            // With 4 columns, tile (1, 2) has index 9; a destination of 6 means column 2, row 1.
            // The list is a permutation, so at t = 1 no two tiles share a place.
            const int to = destinations_[size_t(j * cols_ + i)];
            const GridQuad from = tiles()->originalTile(i, j);
            const GridQuad place = tiles()->originalTile(to % cols_, to / cols_);
            tiles()->setTile(i, j, movedTile(i, j, (place.bl.x - from.bl.x) * t, (place.bl.y - from.bl.y) * t, 0));
        }
}

// ---- FadeOut tiles

FadeOutTRTiles* FadeOutTRTiles::create(float duration, int cols, int rows) {
    return make<FadeOutTRTiles>(duration, cols, rows);
}

FiniteTimeAction* FadeOutTRTiles::clone() const { return create(duration_, cols_, rows_); }

// The tile's turn in the fade, 0 for first and 1 for last, growing along the diagonal from tile
// (0, 0). A grid of one tile gets 0 instead of a division by zero.
float FadeOutTRTiles::rank(int i, int j) const {
    const int steps = cols_ + rows_ - 2;
    return steps > 0 ? float(i + j) / float(steps) : 0;
}

// How much of the tile remains, from 1 down to 0. Starts are spread over the first 0.75 of the
// duration so that the last tile finishes at t = 1. A tile of rank 0.5 starts at 0.375 and is half
// gone at t = 0.5.
float FadeOutTRTiles::tileLeft(int i, int j, float t) const {
    const float start = rank(i, j) * (1 - kFadeLength);
    return std::clamp(1 - (t - start) / kFadeLength, 0.0f, 1.0f);
}

void FadeOutTRTiles::updateGrid(float t) {
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < cols_; ++i) {
            const float left = tileLeft(i, j, t);
            tiles()->setTile(i, j, shrunkTile(i, j, shrinksInHeightOnly() ? 1 : left, left));
        }
}

FadeOutBLTiles* FadeOutBLTiles::create(float duration, int cols, int rows) {
    return make<FadeOutBLTiles>(duration, cols, rows);
}

FiniteTimeAction* FadeOutBLTiles::clone() const { return create(duration_, cols_, rows_); }

// Runs the diagonal the other way, so the far corner goes first; a single tile has rank 1 and
// waits until t = 0.75.
float FadeOutBLTiles::rank(int i, int j) const { return 1 - FadeOutTRTiles::rank(i, j); }

FadeOutUpTiles* FadeOutUpTiles::create(float duration, int cols, int rows) {
    return make<FadeOutUpTiles>(duration, cols, rows);
}

FiniteTimeAction* FadeOutUpTiles::clone() const { return create(duration_, cols_, rows_); }

// Whole rows go together, starting from row 0; with 5 rows, row 2 has rank 0.5.
float FadeOutUpTiles::rank(int i, int j) const {
    (void)i;
    return rows_ > 1 ? float(j) / float(rows_ - 1) : 0;
}

FadeOutDownTiles* FadeOutDownTiles::create(float duration, int cols, int rows) {
    return make<FadeOutDownTiles>(duration, cols, rows);
}

FiniteTimeAction* FadeOutDownTiles::clone() const { return create(duration_, cols_, rows_); }

float FadeOutDownTiles::rank(int i, int j) const { return 1 - FadeOutUpTiles::rank(i, j); }

// ---- TurnOffTiles

TurnOffTiles* TurnOffTiles::create(float duration, int cols, int rows, uint32_t seed) {
    auto* effect = make<TurnOffTiles>(duration, cols, rows);
    effect->seed_ = seed;
    return effect;
}

FiniteTimeAction* TurnOffTiles::clone() const { return create(duration_, cols_, rows_, seed_); }

void TurnOffTiles::startWithTarget(Node* target) {
    TiledGrid3DAction::startWithTarget(target);
    order_ = shuffledOrder(cols_ * rows_, seed_);
}

void TurnOffTiles::updateGrid(float t) {
    // 10 tiles at t = 0.35 give 3.5, so the first 3 in the order are off.
    const auto off = size_t(std::floor(std::clamp(t, 0.0f, 1.0f) * float(order_.size())));
    for (size_t k = 0; k < order_.size(); ++k) {
        const int i = order_[k] % cols_, j = order_[k] / cols_;
        // Tiles not yet due are written back in full, so the result depends on t alone, even if
        // time runs backwards.
        tiles()->setTile(i, j, k < off ? shrunkTile(i, j, 0, 0) : tiles()->originalTile(i, j));
    }
}

// ---- WavesTiles3D, JumpTiles3D

WavesTiles3D* WavesTiles3D::create(float duration, int cols, int rows, int waves, float amplitude) {
    auto* effect = make<WavesTiles3D>(duration, cols, rows);
    effect->waves_ = waves;
    effect->amplitude_ = amplitude;
    return effect;
}

FiniteTimeAction* WavesTiles3D::clone() const { return create(duration_, cols_, rows_, waves_, amplitude_); }

void WavesTiles3D::updateGrid(float t) {
    const Size size = grid_->size();
    // A wave spans a quarter of width plus height: 200 on a 480 by 320 grid, so four waves fit
    // from corner to corner.
    const float length = (size.width + size.height) / 4;
    const float phase = kTwoPi * float(waves_) * t;
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < cols_; ++i) {
            const GridQuad q = tiles()->originalTile(i, j);
            const float middle = (q.bl.x + q.tr.x + q.bl.y + q.tr.y) / 2;  // x + y at the tile's middle
            tiles()->setTile(i, j, movedTile(i, j, 0, 0, amplitude_ * std::sin(phase + kTwoPi * middle / length)));
        }
}

JumpTiles3D* JumpTiles3D::create(float duration, int cols, int rows, int jumps, float amplitude) {
    auto* effect = make<JumpTiles3D>(duration, cols, rows);
    effect->jumps_ = jumps;
    effect->amplitude_ = amplitude;
    return effect;
}

FiniteTimeAction* JumpTiles3D::clone() const { return create(duration_, cols_, rows_, jumps_, amplitude_); }

void JumpTiles3D::updateGrid(float t) {
    // With 2 jumps the first peak comes at t = 0.125, and the sine is back near 0 at t = 1.
    const float height = amplitude_ * std::sin(kTwoPi * float(jumps_) * t);
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < cols_; ++i)
            tiles()->setTile(i, j, movedTile(i, j, 0, 0, (i + j) % 2 == 0 ? height : -height));
}

// ---- SplitRows, SplitCols

SplitRows* SplitRows::create(float duration, int rows) { return make<SplitRows>(duration, 1, rows); }

FiniteTimeAction* SplitRows::clone() const { return create(duration_, rows_); }

// The grid is one column wide, so tile (0, j) is a full row. Even rows slide left and odd rows
// right, by a whole width at t = 1.
void SplitRows::updateGrid(float t) {
    const float width = grid_->size().width;
    for (int j = 0; j < rows_; ++j) tiles()->setTile(0, j, movedTile(0, j, (j % 2 == 0 ? -width : width) * t, 0, 0));
}

SplitCols* SplitCols::create(float duration, int cols) { return make<SplitCols>(duration, cols, 1); }

FiniteTimeAction* SplitCols::clone() const { return create(duration_, cols_); }

// Even columns go down and odd ones up, by the full height at t = 1.
void SplitCols::updateGrid(float t) {
    const float height = grid_->size().height;
    for (int i = 0; i < cols_; ++i) tiles()->setTile(i, 0, movedTile(i, 0, 0, (i % 2 == 0 ? -height : height) * t, 0));
}

}  // namespace eng
