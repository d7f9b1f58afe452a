// The title's logo and bird, the bandage clock, the paint strip icons, the big bandages and
// the particle textures.
#include <cmath>

#include "Box.h"
#include "Icons.h"
#include "Pictures.h"

namespace {

const Rgba kWhite = rgb(255, 255, 255);
const Rgba kInk = rgb(70, 80, 96);

// A stroke spreads half its width outside its path, so shapes that touch the picture's border need
// this margin or their outline would be cut off.
Box whole(const Canvas& c) { return Box{0, 0, c.width(), c.height()}.inset(c.line()); }

// The title's logo: a badge with a first-aid cross over the name, one word a line. The title
// sets its ice cube on the logo's upper left corner, so the badge and the first word keep to the
// right of it.
void logo(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    Rgba color = s.color("color", rgb(255, 128, 171));
    Box b = whole(c);
    c.roundRect(b.x, b.y, b.w, b.h, b.small() * 0.22);
    c.outlined(kWhite, color.darker(0.2), c.line() * 1.5);
    const double cx = b.cx(), rightOfIce = b.px(0.67);
    double r = b.h * 0.13, badgeY = b.py(0.17);
    c.circle(rightOfIce, badgeY, r);
    c.outlined(color);
    // Both bars go into one path and are filled once, making a single cross. They reach 0.65 of
    // the radius, which keeps them inside the badge.
    c.roundRect(rightOfIce - r * 0.22, badgeY - r * 0.65, r * 0.44, r * 1.3, 3);
    c.roundRect(rightOfIce - r * 0.65, badgeY - r * 0.22, r * 1.3, r * 0.44, 3);
    c.fill(kWhite);
    std::string text = s.text("text", "Hand Clinic");
    // Only the first blank splits: "Hand Clinic" gives "Hand" and "Clinic", while a third word
    // would stay on the second line, shrunk to fit.
    size_t blank = text.find(' ');
    std::string first = blank == std::string::npos ? text : text.substr(0, blank);
    std::string second = blank == std::string::npos ? "" : text.substr(blank + 1);
    // A single word, or one with just a trailing blank, gets one centred line between the two
    // usual heights.
    if (second.empty()) {
        c.label(first, cx, b.py(0.55), b.w * 0.86, b.h * 0.2, color);
    } else {
        c.label(first, rightOfIce, b.py(0.43), b.w * 0.56, b.h * 0.2, color);
        // This line lies below the ice cube, so it can use the middle and nearly the full width
        // again.
        c.label(second, cx, b.py(0.67), b.w * 0.86, b.h * 0.2, color);
    }
    c.label(s.text("under", "Little Doctor"), cx, b.py(0.86), b.w * 0.76, b.h * 0.1, rgb(100, 181, 246));
}

// One frame of the flying bird; the wing beats through the eleven frames.
void bird(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    Rgba body = s.color("color", rgb(255, 204, 77));
    int frames = int(s.number("frames", 11));
    // Dividing a full turn by the frame count, not by one less, makes the frame after the last
    // equal to the first, so the loop has no doubled picture. With 11 frames each step is about
    // 32.7 degrees.
    double phase = 2 * kPi * (lastNumber(job) - 1) / frames;
    Box b = whole(c);
    // Parts are painted from back to front: tail, body, head, beak, eye, and last the near wing
    // over the body.
    c.polygon({b.at(0.05, 0.45), b.at(0.22, 0.5), b.at(0.05, 0.62)});
    c.outlined(body.darker(0.15));
    c.ellipse(b.px(0.45), b.py(0.55), b.w * 0.3, b.h * 0.22);
    c.outlined(body);
    c.circle(b.px(0.74), b.py(0.42), b.h * 0.17);
    c.outlined(body);
    c.polygon({b.at(0.84, 0.38), b.at(0.98, 0.45), b.at(0.84, 0.5)});
    c.outlined(rgb(255, 138, 101));
    c.circle(b.px(0.77), b.py(0.38), b.h * 0.045);
    c.fill(kInk);
    double lift = std::sin(phase);
    // Frame 1 has a sine of 0 and is drawn at 0.12. A scale of exactly 0 would also put the cairo
    // context in an error state.
    if (std::fabs(lift) < 0.12) lift = lift < 0 ? -0.12 : 0.12;  // a flat wing still shows a little
    c.save();
    c.translate(b.px(0.45), b.py(0.5));
    c.scale(1, lift);
    // The wing is drawn pointing up from its root; a negative lift flips it below the body.
    c.polygon({{-b.w * 0.16, 0}, {b.w * 0.12, 0}, {-b.w * 0.02, -b.h * 0.48}});
    // Restoring before the outline keeps its width even; stroked under the squashed scale it would
    // thin out along with the wing.
    c.restore();
    c.outlined(body.darker(0.1));
}

// The layers of the bandage clock; they share one centre so that the hands turn about it.
void clock(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    std::string part = s.text("part", "face");
    Rgba color = s.color("color", rgb(255, 138, 128));
    Box b = whole(c);
    // Every layer takes centre and radius from its own picture, so the layers fit each other only
    // when their pictures have the same size.
    double r = b.small() / 2, cx = b.cx(), cy = b.cy();
    if (part == "back") {
        // The shadow reaches the full radius and the disc only 0.9 of it, so a soft rim stays
        // visible.
        c.softDisc(cx, cy, r, r, kInk.withAlpha(0.35));
        c.circle(cx, cy, r * 0.9);
        c.outlined(color);
        // Two bumps at the upper left and right, painted over the disc; 0.8 + 0.2 brings their
        // tops exactly to the radius.
        c.circle(cx - r * 0.55, cy - r * 0.8, r * 0.2);
        c.circle(cx + r * 0.55, cy - r * 0.8, r * 0.2);
        c.outlined(color.darker(0.1));
    } else if (part == "face") {
        c.circle(cx, cy, r * 0.78);
        c.outlined(kWhite, kInk, c.line());
        for (int i = 0; i < 12; ++i) {
            // Angles count clockwise from twelve o'clock, hence sine for x and minus cosine for y:
            // i = 3 is 90 degrees and lies to the right.
            double a = i * kPi / 6;
            // Every third mark starts further in, at 0.6, and is twice as thick as the others; all
            // of them end at 0.72.
            double inner = i % 3 == 0 ? 0.6 : 0.66;
            c.line({cx + std::sin(a) * r * inner, cy - std::cos(a) * r * inner},
                   {cx + std::sin(a) * r * 0.72, cy - std::cos(a) * r * 0.72}, kInk, c.line() * (i % 3 ? 0.6 : 1.2));
        }
        const char* numbers[] = {"12", "3", "6", "9"};
        for (int i = 0; i < 4; ++i)
            c.label(numbers[i], cx + std::sin(i * kPi / 2) * r * 0.45, cy - std::cos(i * kPi / 2) * r * 0.45, r * 0.3,
                    r * 0.16, color.darker(0.2));
    } else if (part == "long_hand") {
        // The hand's base sits on the shared centre and its tip at 0.62 stays short of the minor
        // marks, which begin at 0.66.
        c.polygon({{cx - r * 0.05, cy}, {cx, cy - r * 0.62}, {cx + r * 0.05, cy}});
        c.outlined(kInk);
    } else if (part == "sweep_hand") {
        c.line({cx, cy + r * 0.12}, {cx, cy - r * 0.7}, rgb(229, 57, 53), c.line() * 0.8);
    } else {
        // Any other part name gives the hub, whose radius of 0.08 covers the long hand's base,
        // 0.05 to each side.
        c.circle(cx, cy, r * 0.08);
        c.outlined(color);
    }
}

// The drawing page's paint strip icons, all of one size.
void swatch(Canvas& c, const Job& job) {
    std::string kind = job.row->settings.text("kind", "pencil");
    Box b = whole(c);
    if (kind == "eraser") {
        c.roundRect(b.x, b.py(0.2), b.w, b.h * 0.6, b.small() * 0.15);
        c.outlined(rgb(248, 187, 208));
        // Painted over the right 40% of the first block, which makes the eraser two-coloured.
        c.roundRect(b.px(0.6), b.py(0.2), b.w * 0.4, b.h * 0.6, b.small() * 0.15);
        c.outlined(rgb(144, 202, 249));
    } else if (kind == "rainbow") {
        const Rgba hues[] = {rgb(239, 83, 80), rgb(255, 183, 77), rgb(255, 241, 118), rgb(129, 199, 132),
                             rgb(100, 181, 246), rgb(171, 71, 188)};
        for (int i = 0; i < 6; ++i) {
            // Each wedge of 60 degrees starts at the centre and is filled before the next begins,
            // since a fill has one colour for the whole path. The ring afterwards covers the outer
            // edges.
            cairo_move_to(c.cr(), b.cx(), b.cy());
            cairo_arc(c.cr(), b.cx(), b.cy(), b.small() / 2, i * kPi / 3, (i + 1) * kPi / 3);
            cairo_close_path(c.cr());
            c.fill(hues[i]);
        }
        c.circle(b.cx(), b.cy(), b.small() / 2);
        c.stroke(kInk, c.line());
    } else if (kind == "pencil") {
        c.polygon({b.at(0.3, 0.3), b.at(0.5, 0.02), b.at(0.7, 0.3)});
        c.outlined(kWhite, rgb(150, 150, 150), c.line());
        // The body starts at 0.28, a little above the tip's base at 0.3, so it covers the tip's
        // lower outline.
        c.roundRect(b.px(0.3), b.py(0.28), b.w * 0.4, b.h * 0.7, 2);
        c.outlined(kWhite, rgb(150, 150, 150), c.line());
    } else {
        // Any other kind gives only a narrow translucent highlight.
        c.roundRect(b.px(0.36), b.py(0.32), b.w * 0.08, b.h * 0.6, 1);
        c.fill(kWhite.withAlpha(0.35));
    }
}

// A bandage lying across the long cut, at its slant.
void bandageOnCut(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    // Pictures count from 1 and the list from 0, hence the subtraction.
    Rgba color = s.colorItem("colors", lastNumber(job) - 1, rgb(246, 196, 150));
    double angle = s.number("angle", -37);
    // With the default setting this is 0.95 * 0.8 = 76% of the diagonal: 380 for a picture of 300
    // by 400. Thickness, by contrast, is taken as it stands and doesn't follow the picture's size.
    double length = s.number("length", 0.95) * std::hypot(c.width(), c.height()) * 0.8;
    double thick = s.number("thickness", 100);
    const Icon* icon = findIcon("bandage");
    // Moving the origin to the middle first makes the turn happen about the bandage's own centre.
    // The default of -37 raises its right end.
    c.translate(c.width() / 2, c.height() / 2);
    c.rotate(angle);
    IconStyle style;
    style.color = color;
    icon->draw(c, Box{-length / 2, -thick / 2, length, thick}, style);
}

// White particle textures; the particle files tint them.
void particleTexture(Canvas& c, const Job& job) {
    std::string shape = job.row->settings.text("shape", "dot");
    double cx = c.width() / 2, cy = c.height() / 2, r = std::min(cx, cy);
    if (shape == "star") {
        // A half-opaque glow under the solid star softens the space between its points.
        c.softDisc(cx, cy, r, r, kWhite.withAlpha(0.5));
        c.star(cx, cy, r * 0.95, r * 0.4, 5);
        c.fill(kWhite);
    } else if (shape == "drop") {
        // The narrower x radius makes an upright oval.
        c.softDisc(cx, cy, r * 0.7, r, kWhite);
    } else if (shape == "confetti") {
        c.roundRect(cx - r * 0.8, cy - r * 0.5, r * 1.6, r, r * 0.2);
        c.fill(kWhite);
    } else {
        c.softDisc(cx, cy, r, r, kWhite);
    }
}

}  // namespace

// Each row names the setting keys its function reads, so a new key in a function above belongs in
// its row too.
std::vector<PictureRecipe> funRecipes() {
    return {
        {"logo", {"text", "under", "color"}, logo},
        {"bird", {"color", "frames"}, bird},
        {"clock", {"part", "color"}, clock},
        {"swatch", {"kind"}, swatch},
        {"bandage_on_cut", {"colors", "angle", "length", "thickness"}, bandageOnCut},
        {"particle_texture", {"shape"}, particleTexture},
    };
}
