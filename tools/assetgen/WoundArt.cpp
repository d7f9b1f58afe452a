// What the tools treat: red dots, swellings, scrapes, blood, cuts, thorns and germs,
// and the moving effects: spray mist, dryer air, water, drill bursts.
#include <cmath>

#include "Box.h"
#include "Pictures.h"

namespace {

const Rgba kWhite = rgb(255, 255, 255);
const Rgba kInk = rgb(70, 80, 96);
const Rgba kBlood = rgb(211, 47, 47);

// The margin of one line width leaves room for outlines, which cairo centres on the path, so that
// half of the stroke is not cut off at the canvas edge.
Box whole(const Canvas& c) { return Box{0, 0, c.width(), c.height()}.inset(c.line()); }

// A soft round spot: a red dot for the injection or a swelling for the ice.
void spot(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    // Pictures count from 1 and the list from 0, hence the minus one. The single color setting, or
    // else the default red, is the fallback.
    Rgba color = s.colorItem("colors", lastNumber(job) - 1, s.color("color", rgb(239, 83, 80)));
    Box b = whole(c);
    c.softDisc(b.cx(), b.cy(), b.w / 2, b.h / 2, color.withAlpha(0.55));
    c.ellipse(b.cx(), b.cy(), b.w * 0.28, b.h * 0.28);
    c.outlined(color.withAlpha(0.9), color.darker(0.3), c.line() * 0.6);
    c.ellipse(b.px(0.42), b.py(0.42), b.w * 0.08, b.h * 0.06);
    c.fill(kWhite.withAlpha(0.6));
}

// A graze: a rough reddish patch with scratch lines. `healed` draws the pale skin that replaces it.
void scrape(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    int n = lastNumber(job);
    bool healed = s.text("state") == "healed";
    Box b = whole(c);
    std::vector<Pt> edge;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, with a radius factor between 0.64 and 1. The picture's
        // number shifts the sine, so each number has its own ragged shape that comes out the same
        // on every run.
        double a = i * kPi / 5, wobble = 0.82 + 0.18 * std::sin(i * 2.3 + n);
        edge.push_back({b.cx() + std::cos(a) * b.w * 0.47 * wobble, b.cy() + std::sin(a) * b.h * 0.45 * wobble});
    }
    c.smooth(edge);
    // Both states share the edge computed above, so for the same number and size the healed skin
    // covers exactly the patch that the graze had.
    if (healed) {
        c.fill(rgb(255, 248, 240).withAlpha(0.9));
        c.ellipse(b.px(0.4), b.py(0.4), b.w * 0.18, b.h * 0.12);
        c.fill(kWhite);
        return;
    }
    c.outlined(rgb(229, 115, 115).withAlpha(0.85), rgb(183, 28, 28).withAlpha(0.8), c.line() * 0.6);
    for (int i = 0; i < 4; ++i) {
        // Each scratch starts about 0.15 lower than the one before and is shorter at both ends:
        // the first runs from 0.2 to 0.78 of the width, the last from 0.32 to 0.69.
        double fy = 0.28 + i * 0.15 + 0.03 * std::sin(n + i);
        c.line(b.at(0.2 + 0.04 * i, fy), b.at(0.78 - 0.03 * i, fy - 0.08), rgb(183, 28, 28), c.line() * 0.7);
    }
}

// A hanging drop, pointed at the top: blood or water.
void drop(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    Rgba color = s.color("color", kBlood);
    Box b = whole(c);
    cairo_t* cr = c.cr();
    // The radius is limited by both sides so that the round part fits a narrow or a flat box. A
    // box of 100 by 100 gives min(50, 36) = 36, with the centre 36 above the bottom edge.
    double r = std::min(b.w / 2, b.h * 0.36);
    double cx = b.cx(), cy = b.y + b.h - r;
    cairo_move_to(cr, cx, b.y);
    // The second control point lies straight above the arc's end, so the side runs into the round
    // bottom without a corner. With y pointing down, the arc from 0 to pi passes through the
    // bottom, and the last curve mirrors this one.
    cairo_curve_to(cr, cx + r * 0.3, b.y + b.h * 0.25, cx + r, cy - r * 0.6, cx + r, cy);
    cairo_arc(cr, cx, cy, r, 0, kPi);
    cairo_curve_to(cr, cx - r, cy - r * 0.6, cx - r * 0.3, b.y + b.h * 0.25, cx, b.y);
    cairo_close_path(cr);
    // The alpha setting thins the fill only; the outline is made from the unthinned colour.
    c.outlined(color.withAlpha(s.number("alpha", 1)), color.darker(0.35), c.line());
    c.ellipse(cx - r * 0.35, cy - r * 0.2, r * 0.18, r * 0.3);
    c.fill(kWhite.withAlpha(0.6));
}

// A cut lying at a slant. Stages: open (with its germs' dirt), cover (the skin lips over it,
// clear in between), stitched (half closed) and healed (a faint pink line).
void cut(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    std::string stage = s.text("stage", "open");
    double angle = s.number("angle", -37);
    // Length is a share of the diagonal and thickness a share of the shorter side, so a cut keeps
    // its proportions at any picture size.
    double length = std::hypot(c.width(), c.height()) * s.number("length", 0.8);
    double thick = std::min(c.width(), c.height()) * s.number("thickness", 0.3);
    // With the origin in the middle and the axes turned, everything below can be drawn as a level
    // cut centred on zero.
    c.translate(c.width() / 2, c.height() / 2);
    c.rotate(angle);
    double half = length / 2;
    // Adds a lens-shaped outline without painting it. `open` is the share of `thick` that its
    // middle points reach above and below the axis: with thick 30, slit(0.5) reaches 15 each way.
    auto slit = [&](double open) {
        c.smooth({{-half, 0}, {-half * 0.5, -thick * open * 0.8}, {0, -thick * open}, {half * 0.5, -thick * open * 0.8},
                  {half, 0}, {half * 0.5, thick * open * 0.8}, {0, thick * open}, {-half * 0.5, thick * open * 0.8}});
    };
    if (stage == "open") {
        slit(0.5);
        c.outlined(rgb(198, 40, 40), rgb(120, 20, 20), c.line());
        slit(0.25);
        c.fill(rgb(142, 24, 24));
    } else if (stage == "cover") {
        slit(0.62);
        slit(0.45);
        // The two slits run in the same direction, so the winding rule would fill the inner one
        // too; even-odd leaves it clear and paints just the ring. The rule stays set on the
        // context, so it is put back afterwards.
        cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
        c.outlined(rgb(240, 170, 150), rgb(200, 110, 100), c.line() * 0.7);
        cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
    } else if (stage == "stitched") {
        slit(0.2);
        c.outlined(rgb(229, 115, 115), rgb(183, 28, 28), c.line() * 0.7);
        for (int i = -4; i <= 4; ++i) {
            // Nine stitches at fifths of the half length, from -4/5 to 4/5, which leaves both tips
            // free. They reach 0.45 of the thickness to each side, well past the slit's 0.2.
            double x = i * half / 5;
            c.line({x - thick * 0.2, -thick * 0.45}, {x + thick * 0.2, thick * 0.45}, rgb(40, 53, 147), c.line() * 0.8);
        }
    } else {
        // Every stage name other than the three above ends up here, "healed" among them.
        slit(0.08);
        c.fill(rgb(244, 143, 177).withAlpha(0.7));
    }
}

// A little germ family; the frame number changes their wobble and faces.
void germs(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    Rgba color = s.color("color", rgb(156, 228, 113));
    int frame = lastNumber(job);
    int count = int(s.number("count", 3));
    Box b = whole(c);
    // Each place is x and y as shares of the box, then the radius as a share of its smaller side.
    // A smaller count uses the first places, and a count above four still draws four.
    const double places[][3] = {{0.5, 0.5, 0.3}, {0.27, 0.3, 0.2}, {0.74, 0.68, 0.22}, {0.72, 0.28, 0.17}};
    for (int g = 0; g < count && g < 4; ++g) {
        double cx = b.px(places[g][0]), cy = b.py(places[g][1]), r = b.small() * places[g][2];
        // The germ's index shifts the phase so that the family does not move in step; the drift is
        // at most 15% of the radius each way.
        cx += std::sin(frame * 1.7 + g) * r * 0.15;
        cy += std::cos(frame * 1.3 + g) * r * 0.15;
        double squash = frame % 2 ? 0.14 : -0.14;  // the body breathes in and out between frames
        std::vector<Pt> edge;
        for (int i = 0; i < 16; ++i) {
            // Sixteen points alternating between 1.22 and 1 make eight bumps, and each frame turns
            // the body by another 0.2 radians.
            double a = i * kPi / 8 + frame * 0.2, bump = (i % 2 ? 1.0 : 1.22) + 0.06 * std::sin(frame + i);
            edge.push_back({cx + std::cos(a) * r * bump * (1 + squash), cy + std::sin(a) * r * bump * (1 - squash)});
        }
        c.smooth(edge);
        c.outlined(color, color.darker(0.45), std::max(1.0, r * 0.14));
        double eye = r * 0.22, look = (frame % 2 ? 0.15 : -0.15) * r;
        for (int side : {-1, 1}) {
            c.circle(cx + side * r * 0.35, cy - r * 0.15, eye);
            c.fill(kWhite);
            c.circle(cx + side * r * 0.35 + look * 0.5, cy - r * 0.15, eye * 0.5);
            c.fill(kInk);
        }
        // cairo_arc draws a line from the current point to the arc's start if there is one, so the
        // mouth begins on an empty path. Odd frames arc through the bottom for a smile, even ones
        // through the top for a frown.
        cairo_new_path(c.cr());
        if (frame % 2)
            cairo_arc(c.cr(), cx, cy + r * 0.2, r * 0.3, 0.2 * kPi, 0.8 * kPi);
        else
            cairo_arc_negative(c.cr(), cx, cy + r * 0.55, r * 0.3, -0.2 * kPi, -0.8 * kPi);
        c.stroke(kInk, std::max(1.0, r * 0.12));
    }
}

// One tall germ standing on its foot, for the germs pulled out of the nail.
void tallGerm(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    Rgba color = s.color("color", rgb(171, 130, 255));
    int frame = lastNumber(job);
    Box b = whole(c);
    // Odd frames lean right and even ones left, by 8% of the width. Only the upper points take the
    // sway, so the foot stays put; eyes and mouth add the same amount to stay on the face.
    double sway = (frame % 2 ? 0.08 : -0.08) * b.w;
    c.smooth({b.at(0.3, 1.0), b.at(0.2, 0.6), {b.px(0.22) + sway, b.py(0.25)}, {b.px(0.5) + sway, b.py(0.02)},
              {b.px(0.78) + sway, b.py(0.25)}, b.at(0.8, 0.6), b.at(0.7, 1.0)});
    c.outlined(color);
    for (int side : {-1, 1}) {
        c.circle(b.px(0.5 + side * 0.15) + sway, b.py(0.3), b.w * 0.1);
        c.fill(kWhite);
        c.circle(b.px(0.5 + side * 0.15) + sway, b.py(0.3 + (frame % 2) * 0.02), b.w * 0.05);
        c.fill(kInk);
    }
    c.ellipse(b.px(0.5) + sway, b.py(0.46), b.w * 0.1, b.h * (frame % 2 ? 0.03 : 0.05));
    c.fill(kInk);
}

// A thorn with its sharp end up (or to the right), its shadow, or the small wound it leaves.
void thorn(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    std::string part = s.text("part", "thorn");
    bool sideways = s.text("point") == "right";
    if (sideways) {
        // The thorn is always laid out upright, in a box with the sides swapped, and the axes are
        // turned about the canvas centre. On a 200 by 100 canvas the layout is 100 by 200, and its
        // tip at (50, 0) lands at (200, 50), the middle of the right edge.
        c.translate(c.width() / 2, c.height() / 2);
        c.rotate(90);
        c.translate(-c.height() / 2, -c.width() / 2);
    }
    double w = sideways ? c.height() : c.width(), h = sideways ? c.width() : c.height();
    Box b = Box{0, 0, w, h}.inset(c.line());
    if (part == "wound") {
        c.softDisc(b.cx(), b.cy(), b.w / 2, b.h / 2, rgb(229, 115, 115).withAlpha(0.7));
        c.ellipse(b.cx(), b.cy(), b.w * 0.16, b.h * 0.16);
        c.fill(rgb(136, 14, 79));
        return;
    }
    std::vector<Pt> spike = {b.at(0.5, 0.0), b.at(0.62, 0.45), b.at(0.78, 0.98), b.at(0.22, 0.98), b.at(0.38, 0.45)};
    if (part == "shadow") {
        // The shift is measured along the thorn's own axes, so it turns with a thorn that points
        // right.
        c.translate(b.w * 0.12, b.h * 0.02);
        c.polygon(spike);
        c.fill(rgb(60, 40, 30).withAlpha(0.28));
        return;
    }
    Rgba wood = s.color("color", rgb(141, 110, 99));
    c.polygon(spike);
    c.outlined(wood);
    c.line(b.at(0.5, 0.08), b.at(0.46, 0.9), wood.lighter(0.3), c.line() * 0.8);
}

// Puffs of spray mist; each frame puffs differently.
void mist(Canvas& c, const Job& job) {
    Rgba color = job.row->settings.color("color", rgb(178, 235, 242));
    int frame = lastNumber(job);
    Box b = whole(c);
    for (int i = 0; i < 7; ++i) {
        // Angle, distance and size depend only on the puff's index and the frame, so a frame looks
        // the same each time it is made. Puff 0 of frame 1 lies at 0.15 * 2.4 = 0.36 of the box
        // from the centre.
        double a = i * 0.9 + frame * 0.7, d = 0.1 + 0.05 * ((i + frame) % 4);
        double r = b.small() * (0.12 + 0.03 * ((i * 3 + frame) % 4));
        c.softDisc(b.px(0.5 + std::cos(a) * d * 2.4), b.py(0.5 + std::sin(a) * d * 2.4), r, r, color.withAlpha(0.8));
    }
    c.softDisc(b.cx(), b.cy(), b.w * 0.3, b.h * 0.3, kWhite.withAlpha(0.5));
}

// Gusts of warm air from the dryer; the waves move along from frame to frame.
void air(Canvas& c, const Job& job) {
    Rgba color = job.row->settings.color("color", rgb(255, 224, 178));
    int frame = lastNumber(job);
    Box b = whole(c);
    for (int line = 0; line < 3; ++line) {
        cairo_new_path(c.cr());
        double fy = 0.25 + line * 0.25;
        for (int i = 0; i <= 20; ++i) {
            double fx = i / 20.0;
            // A frame moves the wave by 1.25 radians, so five frames make 6.25, almost a full turn
            // of 6.28, and the sixth nearly matches the first. Adding the line number keeps the
            // three gusts from running parallel.
            double y = b.py(fy) + std::sin(fx * 2 * kPi + frame * 1.25 + line) * b.h * 0.06;
            if (i == 0)
                cairo_move_to(c.cr(), b.px(fx), y);
            else
                cairo_line_to(c.cr(), b.px(fx), y);
        }
        c.stroke(color, c.line() * 1.5);
    }
}

// A falling column of water drops.
void water(Canvas& c, const Job& job) {
    Rgba color = job.row->settings.color("color", rgb(129, 212, 250));
    Box b = whole(c);
    for (int i = 0; i < 18; ++i) {
        // 7 and 18 share no factor, so the 18 drops land in 18 different columns, one to a row: 0,
        // 7, 14, 3 and so on. That looks scattered yet never changes.
        double fx = 0.15 + 0.7 * ((i * 7) % 18) / 17.0, fy = (i + 0.5) / 18.0;
        c.ellipse(b.px(fx), b.py(fy), b.w * 0.04, b.h * 0.03);
    }
    // One fill for all the drops keeps the translucent colour even where two overlap.
    c.fill(color.withAlpha(0.85));
}

// The burst where a germ is drilled away; drawn light so that it can be tinted.
void burst(Canvas& c, const Job& job) {
    int frame = lastNumber(job);
    int frames = int(job.row->settings.number("frames", 4));
    Box b = whole(c);
    // Frames count from 1 and the last reaches full size: with four frames the factors are 0.5125,
    // 0.675, 0.8375 and 1. The star's fill fades meanwhile, from opaque to 0.55.
    double grow = 0.35 + 0.65 * frame / frames;
    c.star(b.cx(), b.cy(), b.small() * 0.5 * grow, b.small() * 0.22 * grow, 8, frame * 11);
    c.outlined(kWhite.withAlpha(1.0 - 0.15 * (frame - 1)), rgb(200, 200, 200), c.line());
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3 + frame * 0.4, d = b.small() * 0.42 * grow;
        c.circle(b.cx() + std::cos(a) * d, b.cy() + std::sin(a) * d, b.small() * 0.05);
    }
    c.fill(rgb(235, 235, 235));
}

}  // namespace

// Ties each recipe name to its drawing function and to the settings that function reads. A
// function that starts reading another setting needs it added to its list here.
std::vector<PictureRecipe> woundRecipes() {
    return {
        {"spot", {"color", "colors"}, spot},
        {"scrape", {"state"}, scrape},
        {"drop", {"color", "alpha"}, drop},
        {"cut", {"stage", "angle", "length", "thickness"}, cut},
        {"germs", {"color", "count"}, germs},
        {"tall_germ", {"color"}, tallGerm},
        {"thorn", {"part", "point", "color"}, thorn},
        {"mist", {"color"}, mist},
        {"air", {"color"}, air},
        {"water", {"color"}, water},
        {"burst", {"frames"}, burst},
    };
}
