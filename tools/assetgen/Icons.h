// The drawings of tools and symbols, each filling a given box; shared by the tool pictures,
// the tray and menu buttons and the hint cards.
#pragma once

#include <string>

#include "Box.h"

struct IconStyle {
    Rgba color;          // the main colour of the thing drawn
    std::string state;   // open, closed, blood, ... as the icon understands it
    int frame = 1;       // animation frame, where the icon has several
};

using IconDraw = void (*)(Canvas&, const Box&, const IconStyle&);

struct Icon {
    const char* name;
    double aspect;  // width / height the drawing looks right at
    IconDraw draw;
    Rgba color;     // used when the manifest gives none
};

const Icon* findIcon(const std::string& name);
// Draws the icon into the largest box of its own aspect inside `box`.
void drawIconFitted(Canvas& c, const Icon& icon, const Box& box, const IconStyle& style);
