// Draws a picture in the game's design space (768 x 1024, y up): the picture is the window
// onto the scene that it covers once the game places it, so parts drawn this way line up.
#pragma once

#include "Canvas.h"

struct Placement {
    Pt at;                    // the picture's position in the scene
    Pt anchor{0.5, 0.5};      // which point of the picture sits there
    Pt scale{1, 1};           // the node's scale, when the game scales it
};

// After this, paths are given in scene coordinates.
inline void sceneView(Canvas& c, const Placement& p) {
    cairo_t* cr = c.cr();
    cairo_translate(cr, p.anchor.x * c.width(), c.height() - p.anchor.y * c.height());
    cairo_scale(cr, 1 / p.scale.x, -1 / p.scale.y);
    cairo_translate(cr, -p.at.x, -p.at.y);
    c.setLine(c.line() * p.scale.x);
}
