/*
 * Draws a gradient tile, a heart and a tilted plaster, with nearly every measure a share of the
 * canvas, and hands that routine to drawPng. A size outside 8 to 1024 comes back as a message
 * before anything is drawn.
 */
#include "AppIcon.h"

#include <algorithm>

#include "Box.h"
#include "Icons.h"
#include "Pictures.h"

namespace {

// A rounded tile in the title's sky colours, a heart and a plaster across it.
void drawAppIcon(Canvas& c) {
    const Box tile = Box{0, 0, c.width(), c.height()}.inset(c.width() * 0.04);
    c.setLine(std::max(1.0, c.width() / 40));
    c.roundRect(tile.x, tile.y, tile.w, tile.h, tile.w * 0.2);
    c.gradientFill(rgb(143, 211, 255), rgb(227, 246, 255), tile.y, tile.y + tile.h);
    c.roundRect(tile.x, tile.y, tile.w, tile.h, tile.w * 0.2);
    c.stroke(rgb(66, 133, 190), c.line());
    c.heart(tile.cx(), tile.py(0.52), tile.w * 0.66);
    c.outlined(rgb(255, 111, 156));
    const Icon* plaster = findIcon("plaster");
    if (!plaster) return;
    c.save();
    c.translate(tile.cx(), tile.py(0.54));
    c.rotate(-35);
    const double w = tile.w * 0.8;
    // The origin now sits near the tile's middle, so the box is laid round (0, 0): a w of 80 spans
    // -40 to 40.
    drawIconFitted(c, *plaster, Box{-w / 2, -w / 4, w, w / 2}, IconStyle{plaster->color, "", 1});
    c.restore();
}

}  // namespace

std::string makeAppIcon(int size, const std::string& path) {
    if (size < 8 || size > 1024) return "icon size " + std::to_string(size) + " is not from 8 to 1024";
    return drawPng(size, size, drawAppIcon, path);
}
