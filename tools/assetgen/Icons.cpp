/*
 * Draws a fixed set of small vector pictures on a cairo-backed canvas and lets callers look them
 * up by name. A lookup scans a table that pairs a name with a width-to-height ratio, a drawing
 * function and a colour; the drawing call then shapes the target box to that ratio and hands it to
 * the function. The drawers place their parts as fractions of the box, x running right and y
 * running down, so a picture scales with it. Parts are painted back to front, so the order of
 * statements decides what covers what. The style supplies the main colour and, for some pictures,
 * a state word or a frame number that alters the drawing.
 */
#include "Icons.h"

#include <cmath>
#include <vector>

namespace {

// Fixed colours for parts that stay the same whatever the style's colour is. They are shared
// between pictures: kBlood, for example, also paints the cross on the spray can and the strokes of
// the mute icon, so changing one value shows up in several places.
const Rgba kMetal = rgb(190, 203, 212);
const Rgba kWhite = rgb(255, 255, 255);
const Rgba kInk = rgb(70, 80, 96);
const Rgba kSkin = rgb(246, 210, 184);
const Rgba kBlood = rgb(214, 48, 49);
const Rgba kWater = rgb(120, 200, 255);

// Traces one closed outline by hand: from the tip down the right side, round the bottom, and back
// up the left. The first curve ends exactly where the arc starts, at (cx + r, cy + 0.15r), and the
// second starts where the arc ends, so cairo adds no joining lines. The point (cx, cy) is not the
// middle: with r = 10 and cy = 100 the shape runs from y = 82 to 111.5.
void drop(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    cairo_t* cr = c.cr();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r * 1.8);
    cairo_curve_to(cr, cx + r * 0.4, cy - r * 0.9, cx + r, cy - r * 0.4, cx + r, cy + r * 0.15);
    // With y pointing down, going from 0 to pi sweeps through the lower half, which gives the
    // round belly.
    cairo_arc(cr, cx, cy + r * 0.15, r, 0, kPi);
    cairo_curve_to(cr, cx - r, cy - r * 0.4, cx - r * 0.4, cy - r * 0.9, cx, cy - r * 1.8);
    cairo_close_path(cr);
    c.outlined(color);
}

// Paints a translucent highlight strip near the left edge of a body. Callers pass the same sub-box
// that they used for the body, so the strip's fractions count from the body's edge: on the spray
// can it starts at 0.12 + 0.12 * 0.76, about 0.21 of the whole width.
void shine(Canvas& c, const Box& b) {
    c.roundRect(b.px(0.12), b.py(0.1), b.w * 0.12, b.h * 0.5, b.w * 0.06);
    c.fill(kWhite.withAlpha(0.45));
}

// Draws both arms in one loop, mirrored by side = -1 or 1 about the centre line at 0.5. Only the
// tips move with the state; roots, grips and hinge stay put, so switching states does not make the
// tool jump.
void tweezers(Canvas& c, const Box& b, const IconStyle& s) {
    // An empty state counts as open; any other word, "holding" included, closes the tips.
    bool open = s.state.empty() || s.state == "open";
    // The gap between the tips as a share of the width: 0.6 puts them at 0.2 and 0.8, while 0.04
    // puts them at 0.48 and 0.52, almost touching.
    double spread = open ? 0.6 : 0.04;
    for (int side : {-1, 1}) {
        double tip = 0.5 + side * spread / 2;
        double root = 0.5 + side * 0.12;
        // Runs up the outer edge to the point and back down the inner edge; the sign of side keeps
        // outer and inner right for both arms.
        c.polygon({b.at(0.5 + side * 0.02, 0.97), b.at(root + side * 0.2, 0.62), b.at(tip + side * 0.08, 0.12),
                   b.at(tip, 0.01), b.at(tip - side * 0.02, 0.12), b.at(root - side * 0.02, 0.62)});
        c.outlined(kMetal);
        c.roundRect(b.px(root + side * 0.1) - b.w * 0.11, b.py(0.45), b.w * 0.22, b.h * 0.22, b.w * 0.1);
        c.outlined(s.color);
    }
    // Drawn after the arms so that it hides where their lower ends meet.
    c.circle(b.px(0.5), b.py(0.95), b.w * 0.16);
    c.outlined(kMetal.darker(0.15));
    // The held piece sits at the very top of the box, where the closed tips meet.
    if (s.state == "holding") {
        c.polygon({b.at(0.5, 0.0), b.at(0.62, 0.09), b.at(0.5, 0.05), b.at(0.38, 0.09)});
        c.outlined(rgb(150, 100, 60));
    }
}

void iceCube(Canvas& c, const Box& b, const IconStyle& s) {
    // The whole silhouette goes down first in the darkest shade. The top and front faces then
    // cover most of it, and what remains on the right is the cube's side face.
    c.polygon({b.at(0.05, 0.3), b.at(0.3, 0.05), b.at(0.95, 0.05), b.at(0.95, 0.7), b.at(0.7, 0.95), b.at(0.05, 0.95)});
    c.outlined(s.color.darker(0.1));
    c.polygon({b.at(0.05, 0.3), b.at(0.3, 0.05), b.at(0.95, 0.05), b.at(0.7, 0.3)});
    c.outlined(s.color.lighter(0.5));
    // The front face spans 0.05 to 0.70 across and 0.30 to 0.95 down, so its corners meet the
    // slanted edges of the other two faces.
    c.roundRect(b.px(0.05), b.py(0.3), b.w * 0.65, b.h * 0.65, b.w * 0.06);
    c.outlined(s.color);
    c.roundRect(b.px(0.14), b.py(0.38), b.w * 0.12, b.h * 0.32, b.w * 0.05);
    c.fill(kWhite.withAlpha(0.7));
    c.star(b.px(0.52), b.py(0.55), b.small() * 0.1, b.small() * 0.035, 4);
    c.fill(kWhite);
}

// The barrel's glass is nearly clear, so that the plunger and the fluid drawn
// in show through it; only its edge, a shine and the marks are solid.
void syringeBarrel(Canvas& c, const Box& b, const IconStyle& s) {
    // The needle starts at 0.74, inside the hub that ends at 0.76, so the hub painted next hides
    // its upper end.
    c.line(b.at(0.5, 0.74), b.at(0.5, 1.0), kMetal.darker(0.3), b.w * 0.08);
    c.roundRect(b.px(0.35), b.py(0.66), b.w * 0.3, b.h * 0.1, b.w * 0.08);
    c.outlined(s.color);
    c.roundRect(b.px(0.1), b.py(0.05), b.w * 0.8, b.h * 0.63, b.w * 0.15);
    // This form of outlined takes a fill, an edge colour and a width. The edge is given explicitly
    // because the fill is almost transparent; c.line() without arguments supplies the canvas's
    // usual line width.
    c.outlined(kWhite.withAlpha(0.12), kInk, c.line());
    c.roundRect(b.px(0.16), b.py(0.1), b.w * 0.07, b.h * 0.5, b.w * 0.035);
    c.fill(kWhite.withAlpha(0.6));
    // Marks at 0.15, 0.25, 0.35, 0.45 and 0.55 of the height, all inside the glass, which spans
    // 0.05 to 0.68.
    for (int i = 0; i < 5; ++i) c.line(b.at(0.7, 0.15 + i * 0.1), b.at(0.88, 0.15 + i * 0.1), kInk, c.line() * 0.6);
    c.roundRect(b.px(0.0), b.py(0.02), b.w, b.h * 0.05, b.w * 0.1);
    c.outlined(kMetal);
}

// The rod goes first, because the thumb pad and the dark stopper overlap its two ends and hide
// them.
void syringePlunger(Canvas& c, const Box& b, const IconStyle& s) {
    c.roundRect(b.px(0.4), b.py(0.1), b.w * 0.2, b.h * 0.85, b.w * 0.08);
    c.outlined(kMetal);
    c.roundRect(b.px(0.05), b.py(0.0), b.w * 0.9, b.h * 0.14, b.w * 0.1);
    c.outlined(s.color);
    c.roundRect(b.px(0.15), b.py(0.86), b.w * 0.7, b.h * 0.12, b.w * 0.1);
    c.outlined(kInk.lighter(0.3));
}

// The whole syringe, as a tray icon: filled with its colour behind the glass.
void syringe(Canvas& c, const Box& b, const IconStyle& s) {
    // The plunger reaches down to about 0.3 of the icon while the barrel begins at 0.22, so its
    // stopper ends up inside the barrel and shows through the glass.
    syringePlunger(c, b.part(0.2, 0.0, 0.6, 0.3), s);
    const Box barrel = b.part(0.25, 0.22, 0.5, 0.78);
    // The colour must be painted before the barrel, or it would cover the marks and the shine. It
    // ends at 0.66 of the barrel, just above the glass bottom at 0.68.
    c.roundRect(barrel.px(0.18), barrel.py(0.3), barrel.w * 0.64, barrel.h * 0.36, barrel.w * 0.1);
    c.fill(s.color.withAlpha(0.7));
    syringeBarrel(c, barrel, s);
}

void fluid(Canvas& c, const Box& b, const IconStyle& s) {
    c.roundRect(b.px(0.08), b.py(0.02), b.w * 0.84, b.h * 0.96, b.w * 0.3);
    c.outlined(s.color);
    c.roundRect(b.px(0.22), b.py(0.08), b.w * 0.16, b.h * 0.7, b.w * 0.08);
    c.fill(kWhite.withAlpha(0.5));
}

void cotton(Canvas& c, const Box& b, const IconStyle& s) {
    // Centre x, centre y and radius of the overlapping circles that make up the ball. The radius
    // is a fraction of the box's smaller side, so the circles stay round in any box.
    const double puffs[][3] = {{0.3, 0.42, 0.24}, {0.55, 0.3, 0.26}, {0.74, 0.5, 0.22},
                               {0.5, 0.66, 0.27}, {0.27, 0.66, 0.2}, {0.5, 0.48, 0.28}};
    for (const auto& p : puffs) c.circle(b.px(p[0]), b.py(p[1]), b.small() * p[2]);
    c.outlined(s.color, rgb(190, 190, 205), c.line());
    // The same circles again, now without an edge: this wipes out the outline where the puffs
    // overlap and leaves only the outer contour. Skip this pass and each puff shows its full ring.
    for (const auto& p : puffs) c.circle(b.px(p[0]), b.py(p[1]), b.small() * p[2]);
    c.fill(s.color);
    c.circle(b.px(0.45), b.py(0.38), b.small() * 0.09);
    c.fill(kWhite);
    // The stains form one path with a single fill. Filled one by one, the translucent red would be
    // laid twice where they overlap and show darker patches.
    if (s.state == "blood") {
        c.ellipse(b.px(0.5), b.py(0.55), b.w * 0.18, b.h * 0.13);
        c.ellipse(b.px(0.34), b.py(0.64), b.w * 0.08, b.h * 0.07);
        c.ellipse(b.px(0.66), b.py(0.42), b.w * 0.07, b.h * 0.06);
        c.fill(kBlood.withAlpha(0.85));
    }
}

void sprayCan(Canvas& c, const Box& b, const IconStyle& s) {
    c.roundRect(b.px(0.52), b.py(0.05), b.w * 0.36, b.h * 0.08, b.w * 0.05);
    c.outlined(kMetal);
    // The cap overlaps both its neighbours: it covers the left end of the nozzle, and the can body
    // painted next covers the cap's lower edge.
    c.roundRect(b.px(0.3), b.py(0.04), b.w * 0.32, b.h * 0.16, b.w * 0.08);
    c.outlined(kWhite.darker(0.05));
    c.roundRect(b.px(0.12), b.py(0.17), b.w * 0.76, b.h * 0.8, b.w * 0.2);
    c.outlined(s.color);
    // The corner radius here is a plain 2 canvas units, not a fraction of the box, so it does not
    // grow with the icon.
    c.roundRect(b.px(0.12), b.py(0.45), b.w * 0.76, b.h * 0.22, 2);
    c.fill(kWhite.withAlpha(0.85));
    c.roundRect(b.px(0.42), b.py(0.49), b.w * 0.16, b.h * 0.14, 1);
    c.fill(kBlood);
    // Both bars of the cross are centred at (0.5, 0.56), which is also the middle of the white
    // label; move the label and the bars must move with it.
    c.roundRect(b.px(0.3), b.py(0.535), b.w * 0.4, b.h * 0.05, 1);
    c.fill(kBlood);
    shine(c, b.part(0.12, 0.17, 0.76, 0.8));
}

// Animated over two frames, told apart by whether s.frame is odd. Alternating them makes the bit
// seem to turn; the body is identical in both, so only the tip appears to move.
void drill(Canvas& c, const Box& b, const IconStyle& s) {
    c.roundRect(b.px(0.42), b.py(0.0), b.w * 0.16, b.h * 0.14, b.w * 0.06);
    c.outlined(kMetal.darker(0.1));
    bool odd = s.frame % 2 == 1;
    for (int i = 0; i < 4; ++i) {
        // Even frames shift the grooves by 0.015, half their spacing of 0.03. Odd frames put them
        // at 0.02, 0.05, 0.08 and 0.11, even ones at 0.035, 0.065, 0.095 and 0.125.
        double y = 0.02 + i * 0.03 + (odd ? 0 : 0.015);
        c.line(b.at(0.43, y), b.at(0.57, y + 0.015), kInk, c.line() * 0.5);
    }
    // Painted after the bit, so that the collar hides the bit's lower end and any groove that
    // reaches it.
    c.roundRect(b.px(0.3), b.py(0.12), b.w * 0.4, b.h * 0.16, b.w * 0.15);
    c.outlined(kMetal);
    c.roundRect(b.px(0.2), b.py(0.26), b.w * 0.6, b.h * 0.72, b.w * 0.25);
    c.outlined(s.color);
    for (int i = 0; i < 3; ++i) {
        c.roundRect(b.px(0.28), b.py(0.5 + i * 0.12), b.w * 0.44, b.h * 0.04, b.w * 0.05);
        c.fill(s.color.darker(0.25));
    }
    shine(c, b.part(0.2, 0.26, 0.6, 0.72));
    // Motion strokes beside the bit appear on even frames only, so they flicker as the frames
    // alternate. A still drawn with frame 0 has them.
    if (!odd) {
        c.line(b.at(0.2, 0.06), b.at(0.32, 0.1), kInk.withAlpha(0.6), c.line() * 0.6);
        c.line(b.at(0.8, 0.06), b.at(0.68, 0.1), kInk.withAlpha(0.6), c.line() * 0.6);
    }
}

// A sewing needle lying flat, eye on the left; with "thread" a loop of thread hangs from it.
void needle(Canvas& c, const Box& b, const IconStyle& s) {
    bool thread = s.state == "thread";
    // With thread, the needle is squeezed into a band from 0.1 to 0.5 of the height to leave room
    // below. From here on n places the needle and b places the loop.
    Box n = thread ? b.part(0, 0.1, 1, 0.4) : b;
    c.polygon({n.at(0.02, 0.3), n.at(0.8, 0.3), n.at(1.0, 0.5), n.at(0.8, 0.7), n.at(0.02, 0.7)});
    c.outlined(kMetal);
    c.ellipse(n.px(0.1), n.py(0.5), n.w * 0.05, n.h * 0.12);
    c.fill(kInk);
    if (thread) {
        cairo_t* cr = c.cr();
        cairo_move_to(cr, n.px(0.1), n.py(0.5));
        // The control points lie partly outside the box, at x = -0.05 and y = 1.05. They only pull
        // on the curve, which itself stays inside and reaches down to about 0.91 of the height.
        cairo_curve_to(cr, b.px(-0.05), b.py(1.0), b.px(0.5), b.py(1.05), b.px(0.62), b.py(0.7));
        c.stroke(s.color, c.line() * 1.3);
    }
}

void bandage(Canvas& c, const Box& b, const IconStyle& s) {
    // The corner radius is half of the 0.7 height, which turns the ends into full half circles.
    c.roundRect(b.px(0.02), b.py(0.15), b.w * 0.96, b.h * 0.7, b.h * 0.35);
    c.outlined(s.color);
    c.roundRect(b.px(0.33), b.py(0.22), b.w * 0.34, b.h * 0.56, b.h * 0.12);
    c.outlined(s.color.lighter(0.55), s.color.darker(0.25), c.line() * 0.7);
    // Four x positions times two y positions give eight holes, collected into one path and filled
    // together. The x values stay clear of the pad, which spans 0.33 to 0.67.
    for (double fx : {0.12, 0.2, 0.8, 0.88})
        for (double fy : {0.38, 0.62}) c.circle(b.px(fx), b.py(fy), b.small() * 0.045);
    c.fill(s.color.darker(0.2));
}

void scissors(Canvas& c, const Box& b, const IconStyle& s) {
    // Anything except "closed" counts as open, unlike the tweezers, where an unknown word closes
    // them.
    bool open = s.state != "closed";
    double spread = open ? 0.22 : 0.0;
    for (int side : {-1, 1}) {
        // spread moves only the blade tips outward: the inner tip corner is 0.04 from the centre
        // line when closed and 0.26 when open. The ends near the pivot stay fixed, and so do the
        // handles below.
        c.polygon({b.at(0.5 + side * 0.05, 0.58), b.at(0.5 + side * (0.04 + spread), 0.02),
                   b.at(0.5 + side * (0.14 + spread), 0.08), b.at(0.5 + side * 0.12, 0.6)});
        c.outlined(kMetal);
    }
    for (int side : {-1, 1}) {
        c.ellipse(b.px(0.5 - side * 0.22), b.py(0.8), b.w * 0.2, b.h * 0.13);
        c.ellipse(b.px(0.5 - side * 0.22), b.py(0.8), b.w * 0.1, b.h * 0.06);
        // The two ellipses share a path, and the even-odd rule leaves the inner one unfilled,
        // which makes the finger hole.
        cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
        c.outlined(s.color);
        // The fill rule is part of the cairo context's state and would carry over to later shapes,
        // so it goes back to cairo's default.
        cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
    }
    c.circle(b.px(0.5), b.py(0.6), b.small() * 0.06);
    c.outlined(kMetal.darker(0.3));
}

void xrayMachine(Canvas& c, const Box& b, const IconStyle& s) {
    c.roundRect(b.px(0.05), b.py(0.08), b.w * 0.9, b.h * 0.72, b.w * 0.12);
    c.outlined(s.color);
    c.roundRect(b.px(0.16), b.py(0.18), b.w * 0.68, b.h * 0.5, b.w * 0.06);
    c.outlined(rgb(30, 50, 90));
    // The bone's shaft and its two ends are gathered into one path, so the translucent white is
    // laid only once where they overlap.
    c.capsule(b.at(0.35, 0.32), b.at(0.62, 0.56), b.small() * 0.05);
    c.circle(b.px(0.33), b.py(0.3), b.small() * 0.06);
    c.circle(b.px(0.64), b.py(0.58), b.small() * 0.06);
    c.fill(kWhite.withAlpha(0.9));
    c.roundRect(b.px(0.3), b.py(0.8), b.w * 0.4, b.h * 0.16, b.w * 0.05);
    c.outlined(kMetal);
}

void showerHead(Canvas& c, const Box& b, const IconStyle& s) {
    c.roundRect(b.px(0.44), b.py(0.0), b.w * 0.12, b.h * 0.3, b.w * 0.05);
    c.outlined(kMetal);
    c.polygon({b.at(0.2, 0.55), b.at(0.4, 0.28), b.at(0.6, 0.28), b.at(0.8, 0.55)});
    c.outlined(s.color);
    c.roundRect(b.px(0.1), b.py(0.5), b.w * 0.8, b.h * 0.1, b.h * 0.04);
    c.outlined(s.color.darker(0.15));
    // The drops alternate between two heights, 0.74 and 0.86, because i % 2 is 0 or 1; their x
    // runs 0.22, 0.41, 0.60, 0.79.
    for (int i = 0; i < 4; ++i) drop(c, b.px(0.22 + i * 0.19), b.py(0.74 + (i % 2) * 0.12), b.small() * 0.06, kWater);
}

void longShower(Canvas& c, const Box& b, const IconStyle& s) {
    c.roundRect(b.px(0.44), b.py(0.0), b.w * 0.12, b.h * 0.84, b.w * 0.05);
    c.outlined(kMetal);
    c.polygon({b.at(0.12, 0.98), b.at(0.3, 0.84), b.at(0.7, 0.84), b.at(0.88, 0.98)});
    c.outlined(s.color);
    // The holes run from 0.26 to 0.74 in steps of 0.12, centred on the head, and are filled as one
    // path.
    for (int i = 0; i < 5; ++i) c.circle(b.px(0.26 + i * 0.12), b.py(0.965), b.small() * 0.025);
    c.fill(rgb(40, 90, 140));
}

void towel(Canvas& c, const Box& b, const IconStyle& s) {
    c.roundRect(b.px(0.08), b.py(0.05), b.w * 0.84, b.h * 0.9, b.w * 0.1);
    c.outlined(s.color);
    c.roundRect(b.px(0.08), b.py(0.05), b.w * 0.84, b.h * 0.25, b.w * 0.1);
    // The fold repeats the towel's left edge, top and width in a darker shade, so it must be
    // changed together with the body.
    c.outlined(s.color.darker(0.1));
    for (double fy : {0.6, 0.7}) {
        c.roundRect(b.px(0.08), b.py(fy), b.w * 0.84, b.h * 0.04, 1);
        c.fill(kWhite.withAlpha(0.8));
    }
}

void handShower(Canvas& c, const Box& b, const IconStyle& s) {
    c.capsule(b.at(0.15, 0.85), b.at(0.55, 0.45), b.small() * 0.09);
    c.outlined(s.color);
    c.circle(b.px(0.66), b.py(0.34), b.small() * 0.2);
    c.outlined(kMetal);
    c.circle(b.px(0.66), b.py(0.34), b.small() * 0.12);
    c.outlined(s.color.lighter(0.4));
    // Each drop sits further right and higher than the one before: (0.82, 0.28), (0.88, 0.24),
    // (0.94, 0.20), leading away from the head.
    for (int i = 0; i < 3; ++i) drop(c, b.px(0.82 + i * 0.06), b.py(0.18 - i * 0.04 + 0.1), b.small() * 0.04, kWater);
}

void dryer(Canvas& c, const Box& b, const IconStyle& s) {
    c.capsule(b.at(0.3, 0.9), b.at(0.38, 0.55), b.small() * 0.09);
    c.outlined(s.color.darker(0.15));
    // The body comes after the grip and covers its upper end; the nozzle then covers the body's
    // front.
    c.capsule(b.at(0.2, 0.45), b.at(0.72, 0.3), b.small() * 0.2);
    c.outlined(s.color);
    c.polygon({b.at(0.7, 0.18), b.at(0.95, 0.12), b.at(0.98, 0.38), b.at(0.74, 0.44)});
    c.outlined(kMetal);
    c.circle(b.px(0.22), b.py(0.44), b.small() * 0.11);
    c.outlined(s.color.lighter(0.4));
}

void cutter(Canvas& c, const Box& b, const IconStyle& s) {
    c.roundRect(b.px(0.25), b.py(0.05), b.w * 0.5, b.h * 0.9, b.w * 0.25);
    c.outlined(kMetal);
    c.polygon({b.at(0.3, 0.12), b.at(0.7, 0.12), b.at(0.66, 0.2), b.at(0.34, 0.2)});
    c.fill(kInk);
    c.roundRect(b.px(0.32), b.py(0.3), b.w * 0.36, b.h * 0.6, b.w * 0.18);
    c.outlined(s.color);
    c.circle(b.px(0.5), b.py(0.3), b.small() * 0.08);
    c.outlined(kMetal.darker(0.2));
}

void tissueBox(Canvas& c, const Box& b, const IconStyle& s) {
    // The sheet is painted before the box, whose top at 0.32 hides the sheet's lower edge at 0.35.
    c.smooth({b.at(0.35, 0.35), b.at(0.42, 0.1), b.at(0.55, 0.02), b.at(0.62, 0.18), b.at(0.7, 0.35)});
    c.outlined(kWhite);
    c.roundRect(b.px(0.06), b.py(0.32), b.w * 0.88, b.h * 0.62, b.w * 0.08);
    c.outlined(s.color);
    c.ellipse(b.px(0.5), b.py(0.36), b.w * 0.22, b.h * 0.05);
    c.fill(s.color.darker(0.35));
    c.circle(b.px(0.3), b.py(0.68), b.small() * 0.08);
    c.circle(b.px(0.7), b.py(0.72), b.small() * 0.06);
    c.fill(kWhite.withAlpha(0.6));
}

void tissue(Canvas& c, const Box& b, const IconStyle& s) {
    c.smooth({b.at(0.1, 0.15), b.at(0.5, 0.06), b.at(0.9, 0.14), b.at(0.94, 0.5), b.at(0.88, 0.9), b.at(0.5, 0.94),
              b.at(0.1, 0.88), b.at(0.05, 0.5)});
    // The edge has its own grey because the table's colour for this icon is white.
    c.outlined(s.color, rgb(180, 190, 205), c.line());
    c.line(b.at(0.25, 0.3), b.at(0.75, 0.32), rgb(210, 215, 225), c.line() * 0.6);
    c.line(b.at(0.25, 0.7), b.at(0.7, 0.66), rgb(210, 215, 225), c.line() * 0.6);
    if (s.state == "blood") {
        c.ellipse(b.px(0.5), b.py(0.5), b.w * 0.2, b.h * 0.15);
        c.ellipse(b.px(0.66), b.py(0.62), b.w * 0.08, b.h * 0.07);
        c.fill(kBlood.withAlpha(0.85));
    }
}

void tube(Canvas& c, const Box& b, const IconStyle& s) {
    // Builds the tube upright around the origin and lets the canvas transform tilt it. The move to
    // the box centre must come before the turn, so that the tube turns about the icon's middle.
    // The matching restore is essential: without it, whatever is drawn next would be shifted and
    // tilted too.
    c.save();
    c.translate(b.cx(), b.cy());
    c.rotate(40);
    // The length follows the box's diagonal, since the tube lies aslant. In a 100 by 100 box that
    // gives 141.4 * 0.62, about 88, with a width of 34.
    double len = std::hypot(b.w, b.h) * 0.62, wid = b.small() * 0.34;
    // Centred on the origin, which the translate above has put at the icon's middle; the fractions
    // below refer to this box, not to b.
    Box t{-wid / 2, -len / 2, wid, len};
    c.roundRect(t.px(0.3), t.py(-0.08), t.w * 0.4, t.h * 0.12, t.w * 0.1);
    c.outlined(kWhite.darker(0.1));
    c.polygon({t.at(0.0, 0.2), t.at(1.0, 0.2), t.at(1.08, 1.0), t.at(-0.08, 1.0)});
    c.outlined(s.color);
    c.roundRect(t.px(0.1), t.py(0.45), t.w * 0.8, t.h * 0.25, 2);
    c.fill(kWhite.withAlpha(0.85));
    c.roundRect(t.px(0.38), t.py(0.5), t.w * 0.24, t.h * 0.15, 1);
    c.fill(rgb(76, 175, 80));
    c.restore();
}

void cream(Canvas& c, const Box& b, const IconStyle& s) {
    c.smooth({b.at(0.05, 0.6), b.at(0.3, 0.25), b.at(0.6, 0.3), b.at(0.95, 0.2), b.at(0.9, 0.7), b.at(0.5, 0.85),
              b.at(0.15, 0.85)});
    c.outlined(s.color, s.color.darker(0.2), c.line() * 0.8);
    c.ellipse(b.px(0.45), b.py(0.45), b.w * 0.12, b.h * 0.08);
    c.fill(kWhite);
}

void dish(Canvas& c, const Box& b, const IconStyle& s) {
    c.smooth({b.at(0.03, 0.3), b.at(0.3, 0.12), b.at(0.5, 0.3), b.at(0.7, 0.12), b.at(0.97, 0.3), b.at(0.9, 0.85),
              b.at(0.5, 0.95), b.at(0.1, 0.85)});
    c.outlined(s.color);
    c.smooth({b.at(0.15, 0.4), b.at(0.32, 0.3), b.at(0.5, 0.45), b.at(0.68, 0.3), b.at(0.85, 0.4), b.at(0.8, 0.75),
              b.at(0.5, 0.82), b.at(0.2, 0.75)});
    c.fill(s.color.darker(0.12));
}

void glass(Canvas& c, const Box& b, const IconStyle& s) {
    c.polygon({b.at(0.1, 0.05), b.at(0.9, 0.05), b.at(0.8, 0.95), b.at(0.2, 0.95)});
    c.outlined(kWhite.withAlpha(0.6), kInk, c.line());
    // The liquid is set slightly inside the slanted walls: at y = 0.4 the left wall is at about
    // 0.14 and the liquid starts at 0.15.
    c.polygon({b.at(0.15, 0.4), b.at(0.85, 0.4), b.at(0.8, 0.93), b.at(0.2, 0.93)});
    c.fill(s.color.withAlpha(0.8));
    c.roundRect(b.px(0.22), b.py(0.12), b.w * 0.08, b.h * 0.6, 2);
    c.fill(kWhite.withAlpha(0.7));
}

void paintBrush(Canvas& c, const Box& b, const IconStyle& s) {
    // Same scheme as the tube: draw upright in a local box, tilt through the transform, then
    // restore. Here the bristles are at the top of the local box and the handle at the bottom.
    c.save();
    c.translate(b.cx(), b.cy());
    c.rotate(35);
    double len = std::hypot(b.w, b.h) * 0.66, wid = b.small() * 0.22;
    Box t{-wid / 2, -len / 2, wid, len};
    c.roundRect(t.px(0.2), t.py(0.4), t.w * 0.6, t.h * 0.62, t.w * 0.3);
    c.outlined(rgb(200, 140, 90));
    // The metal band spans 0.28 to 0.42 and so covers the handle's end at 0.40; the bristles are
    // then painted over the band's upper edge.
    c.roundRect(t.px(0.05), t.py(0.28), t.w * 0.9, t.h * 0.14, 2);
    c.outlined(kMetal);
    c.smooth({t.at(0.08, 0.3), t.at(0.5, -0.02), t.at(0.92, 0.3)});
    c.outlined(s.color);
    c.restore();
}

// A nail-polish brush held at a slant: bristles low at the left, handle up to the right.
void polishBrush(Canvas& c, const Box& b, const IconStyle& s) {
    c.save();
    c.translate(b.cx(), b.cy());
    c.rotate(38);
    double len = std::hypot(b.w, b.h) * 0.78, wid = b.small() * 0.3;
    Box t{-wid / 2, -len / 2, wid, len};
    // The local box runs the other way round from the paint brush: handle at the top, metal band
    // from 0.46 to 0.56, bristles from there down to 1.0.
    c.roundRect(t.px(0.1), t.py(-0.02), t.w * 0.8, t.h * 0.5, t.w * 0.3);
    c.outlined(s.color);
    c.roundRect(t.px(0.22), t.py(0.05), t.w * 0.14, t.h * 0.35, t.w * 0.07);
    c.fill(kWhite.withAlpha(0.5));
    c.roundRect(t.px(0.15), t.py(0.46), t.w * 0.7, t.h * 0.1, 2);
    c.outlined(kMetal);
    c.smooth({t.at(0.2, 0.56), t.at(0.8, 0.56), t.at(0.62, 0.9), t.at(0.5, 1.0), t.at(0.38, 0.9)});
    c.outlined(s.color.darker(0.1));
    c.restore();
}

void polishBottle(Canvas& c, const Box& b, const IconStyle& s) {
    c.roundRect(b.px(0.35), b.py(0.02), b.w * 0.3, b.h * 0.38, b.w * 0.08);
    c.outlined(kInk.lighter(0.2));
    // The bottle starts at 0.36, above the cap's lower edge at 0.40, so it covers the joint.
    c.roundRect(b.px(0.15), b.py(0.36), b.w * 0.7, b.h * 0.6, b.w * 0.2);
    c.outlined(s.color);
    shine(c, b.part(0.15, 0.36, 0.7, 0.6));
}

void tattoo(Canvas& c, const Box& b, const IconStyle& s) {
    c.star(b.px(0.45), b.py(0.55), b.small() * 0.42, b.small() * 0.2, 5);
    c.outlined(s.color);
    c.star(b.px(0.8), b.py(0.2), b.small() * 0.12, b.small() * 0.04, 4);
    c.fill(kWhite);
    c.heart(b.px(0.82), b.py(0.78), b.small() * 0.22);
    c.outlined(rgb(255, 120, 170));
}

void gear(Canvas& c, const Box& b, const IconStyle& s) {
    // The inner radius is three quarters of the outer one, 0.36 against 0.48, which makes the
    // points short enough to read as teeth.
    c.star(b.cx(), b.cy(), b.small() * 0.48, b.small() * 0.36, 8, 22.5);
    c.outlined(s.color);
    c.circle(b.cx(), b.cy(), b.small() * 0.16);
    c.outlined(kWhite.darker(0.1));
}

void home(Canvas& c, const Box& b, const IconStyle& s) {
    c.polygon({b.at(0.5, 0.05), b.at(0.97, 0.5), b.at(0.03, 0.5)});
    c.outlined(s.color.darker(0.1));
    // The walls begin at 0.45 and overlap the roof's base line at 0.5, so no gap opens between
    // them.
    c.roundRect(b.px(0.15), b.py(0.45), b.w * 0.7, b.h * 0.5, b.w * 0.05);
    c.outlined(s.color);
    c.roundRect(b.px(0.41), b.py(0.65), b.w * 0.18, b.h * 0.3, b.w * 0.04);
    c.outlined(kWhite.darker(0.15));
}

// Shared drawing for both sound icons: the same loudspeaker, with either two waves or a red cross
// to its right.
void speaker(Canvas& c, const Box& b, const IconStyle& s, bool on) {
    c.polygon({b.at(0.05, 0.35), b.at(0.25, 0.35), b.at(0.5, 0.1), b.at(0.5, 0.9), b.at(0.25, 0.65), b.at(0.05, 0.65)});
    c.outlined(s.color);
    if (on) {
        for (int i = 1; i <= 2; ++i) {
            // cairo_arc draws a line from the current point to the start of the arc, so the path
            // has to be empty or a stray stroke would appear.
            cairo_new_path(c.cr());
            // A quarter circle facing right. The radii are 0.32 and 0.48 of the smaller side, so
            // in a square box the outer wave reaches x = 0.98.
            cairo_arc(c.cr(), b.px(0.5), b.py(0.5), b.small() * (0.16 + 0.16 * i), -kPi / 4, kPi / 4);
            c.stroke(s.color, c.line() * 1.5);
        }
    } else {
        c.line(b.at(0.62, 0.32), b.at(0.95, 0.68), kBlood, c.line() * 1.8);
        c.line(b.at(0.95, 0.32), b.at(0.62, 0.68), kBlood, c.line() * 1.8);
    }
}

// The table stores functions that take canvas, box and style only, so thin wrappers like these fix
// the extra argument.
void soundOn(Canvas& c, const Box& b, const IconStyle& s) { speaker(c, b, s, true); }
void soundOff(Canvas& c, const Box& b, const IconStyle& s) { speaker(c, b, s, false); }

void menuLines(Canvas& c, const Box& b, const IconStyle& s) {
    for (int i = 0; i < 3; ++i) {
        // Bars start at 0.14, 0.42 and 0.70 and are 0.16 high, leaving 0.14 free at both top and
        // bottom. The radius is half the height, which rounds the ends.
        c.roundRect(b.px(0.1), b.py(0.14 + i * 0.28), b.w * 0.8, b.h * 0.16, b.h * 0.08);
        c.outlined(s.color);
    }
}

void share(Canvas& c, const Box& b, const IconStyle& s) {
    Pt a = b.at(0.25, 0.5), p = b.at(0.75, 0.2), q = b.at(0.75, 0.8);
    // The links go first so that the dots cover their ends.
    c.line(a, p, s.color.darker(0.3), c.line() * 1.5);
    c.line(a, q, s.color.darker(0.3), c.line() * 1.5);
    for (Pt d : {a, p, q}) c.circle(d.x, d.y, b.small() * 0.15);
    c.outlined(s.color);
}

// One set of points serves both directions, written for an arrow to the right.
void arrow(Canvas& c, const Box& b, const Rgba& color, bool right) {
    double d = right ? 1 : -1;
    // Mirrors x about the centre when d is -1: the point at 0.95 becomes 0.5 - 0.45 = 0.05. With d
    // = 1 the fractions pass through unchanged.
    auto at = [&](double fx, double fy) { return b.at(0.5 + d * (fx - 0.5), fy); };
    c.polygon({at(0.05, 0.38), at(0.5, 0.38), at(0.5, 0.1), at(0.95, 0.5), at(0.5, 0.9), at(0.5, 0.62), at(0.05, 0.62)});
    c.outlined(color);
}

void back(Canvas& c, const Box& b, const IconStyle& s) { arrow(c, b, s.color, false); }
void next(Canvas& c, const Box& b, const IconStyle& s) { arrow(c, b, s.color, true); }

void play(Canvas& c, const Box& b, const IconStyle& s) {
    c.polygon({b.at(0.2, 0.08), b.at(0.92, 0.5), b.at(0.2, 0.92)});
    c.outlined(s.color);
}

void more(Canvas& c, const Box& b, const IconStyle& s) {
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row, so tiles start at 0.08 or 0.56 and end at 0.44
        // or 0.92.
        c.roundRect(b.px(0.08 + (i % 2) * 0.48), b.py(0.08 + (i / 2) * 0.48), b.w * 0.36, b.h * 0.36, b.w * 0.08);
        c.outlined(s.color);
    }
}

void closeMark(Canvas& c, const Box& b, const IconStyle& s) {
    // Both wide dark strokes come before both narrow bright ones. Finishing one diagonal at a time
    // would leave dark lines across the crossing. The difference in width, 0.26 against 0.16,
    // gives a rim of 0.05 on each side.
    c.line(b.at(0.15, 0.15), b.at(0.85, 0.85), s.color.darker(0.3), b.small() * 0.26);
    c.line(b.at(0.85, 0.15), b.at(0.15, 0.85), s.color.darker(0.3), b.small() * 0.26);
    c.line(b.at(0.15, 0.15), b.at(0.85, 0.85), s.color, b.small() * 0.16);
    c.line(b.at(0.85, 0.15), b.at(0.15, 0.85), s.color, b.small() * 0.16);
}

void camera(Canvas& c, const Box& b, const IconStyle& s) {
    c.roundRect(b.px(0.3), b.py(0.12), b.w * 0.4, b.h * 0.2, b.w * 0.05);
    c.outlined(s.color.darker(0.1));
    c.roundRect(b.px(0.04), b.py(0.25), b.w * 0.92, b.h * 0.65, b.w * 0.12);
    c.outlined(s.color);
    c.circle(b.cx(), b.py(0.57), b.small() * 0.24);
    c.outlined(kInk.lighter(0.2));
    c.circle(b.px(0.45), b.py(0.52), b.small() * 0.07);
    c.fill(kWhite.withAlpha(0.8));
}

void trash(Canvas& c, const Box& b, const IconStyle& s) {
    c.roundRect(b.px(0.38), b.py(0.02), b.w * 0.24, b.h * 0.1, b.w * 0.04);
    c.outlined(s.color.darker(0.1));
    c.roundRect(b.px(0.08), b.py(0.1), b.w * 0.84, b.h * 0.12, b.w * 0.05);
    c.outlined(s.color);
    c.polygon({b.at(0.16, 0.24), b.at(0.84, 0.24), b.at(0.76, 0.97), b.at(0.24, 0.97)});
    c.outlined(s.color);
    for (double fx : {0.36, 0.5, 0.64}) c.line(b.at(fx, 0.36), b.at(fx, 0.85), s.color.darker(0.35), c.line());
}

void people(Canvas& c, const Box& b, const IconStyle& s) {
    for (int i = 0; i < 2; ++i) {
        double fx = 0.32 + i * 0.36;
        c.ellipse(b.px(fx), b.py(0.85), b.w * 0.2, b.h * 0.22);
        // The first figure keeps the plain colour and the second is a tenth darker, which tells
        // the two apart.
        c.outlined(s.color.darker(i * 0.1));
        c.circle(b.px(fx), b.py(0.38), b.small() * 0.16);
        c.outlined(kSkin);
    }
}

void bird(Canvas& c, const Box& b, const IconStyle& s) {
    c.ellipse(b.px(0.5), b.py(0.55), b.w * 0.34, b.h * 0.3);
    c.outlined(s.color);
    c.polygon({b.at(0.82, 0.45), b.at(1.0, 0.52), b.at(0.82, 0.6)});
    c.outlined(rgb(255, 183, 77));
    c.ellipse(b.px(0.42), b.py(0.55), b.w * 0.18, b.h * 0.12);
    c.outlined(s.color.lighter(0.3));
    c.circle(b.px(0.68), b.py(0.45), b.small() * 0.05);
    c.fill(kInk);
}

void mail(Canvas& c, const Box& b, const IconStyle& s) {
    c.roundRect(b.px(0.05), b.py(0.2), b.w * 0.9, b.h * 0.6, b.w * 0.08);
    c.outlined(s.color);
    // The path stays open, so only the V of the flap is stroked and no line joins its upper
    // corners.
    cairo_move_to(c.cr(), b.px(0.08), b.py(0.24));
    cairo_line_to(c.cr(), b.px(0.5), b.py(0.55));
    cairo_line_to(c.cr(), b.px(0.92), b.py(0.24));
    c.stroke(s.color.darker(0.4), c.line());
}

void save(Canvas& c, const Box& b, const IconStyle& s) {
    c.roundRect(b.px(0.08), b.py(0.62), b.w * 0.84, b.h * 0.3, b.w * 0.06);
    c.outlined(s.color.darker(0.1));
    // Painted after the tray, so the arrow's tip at 0.72 appears to dip into it; the tray's top is
    // at 0.62.
    c.polygon({b.at(0.38, 0.05), b.at(0.62, 0.05), b.at(0.62, 0.4), b.at(0.8, 0.4), b.at(0.5, 0.72), b.at(0.2, 0.4),
               b.at(0.38, 0.4)});
    c.outlined(s.color);
}

void palette(Canvas& c, const Box& b, const IconStyle& s) {
    c.smooth({b.at(0.1, 0.5), b.at(0.3, 0.1), b.at(0.7, 0.08), b.at(0.95, 0.4), b.at(0.8, 0.75), b.at(0.55, 0.7),
              b.at(0.45, 0.92), b.at(0.2, 0.85)});
    c.outlined(s.color);
    const Rgba dots[] = {rgb(239, 83, 80), rgb(255, 202, 40), rgb(102, 187, 106), rgb(66, 165, 245)};
    // Positions matched to the colours above by index; the loop count of 4 must equal the length
    // of both arrays.
    const double at[][2] = {{0.3, 0.35}, {0.5, 0.25}, {0.7, 0.32}, {0.78, 0.55}};
    for (int i = 0; i < 4; ++i) {
        c.circle(b.px(at[i][0]), b.py(at[i][1]), b.small() * 0.08);
        c.outlined(dots[i]);
    }
}

void germ(Canvas& c, const Box& b, const IconStyle& s) {
    for (int i = 0; i < 8; ++i) {
        // Spikes stand 45 degrees apart and start at the centre; the round body painted afterwards
        // covers all but the part from radius 0.34 to 0.46. Their length scales with width and
        // height separately, so they are even only in a square box, which the table's ratio of 1.0
        // asks for.
        double a = i * kPi / 4;
        c.line(b.at(0.5, 0.5), {b.px(0.5 + 0.46 * std::cos(a)), b.py(0.5 + 0.46 * std::sin(a))}, s.color.darker(0.3),
               c.line());
    }
    c.circle(b.cx(), b.cy(), b.small() * 0.34);
    c.outlined(s.color);
    c.circle(b.px(0.4), b.py(0.45), b.small() * 0.07);
    c.circle(b.px(0.6), b.py(0.45), b.small() * 0.07);
    c.fill(kInk);
}

void thorn(Canvas& c, const Box& b, const IconStyle& s) {
    c.polygon({b.at(0.5, 0.02), b.at(0.7, 0.95), b.at(0.3, 0.95)});
    c.outlined(s.color);
    c.ellipse(b.px(0.5), b.py(0.95), b.w * 0.4, b.h * 0.05);
    c.fill(kBlood.withAlpha(0.6));
}

void star(Canvas& c, const Box& b, const IconStyle& s) {
    c.star(b.cx(), b.py(0.54), b.small() * 0.48, b.small() * 0.22, 5);
    c.outlined(s.color);
}

// Same picture as the bandage, under its own table entry so that it can carry a different colour.
void plaster(Canvas& c, const Box& b, const IconStyle& s) { bandage(c, b, s); }

// Holds the table in a function-local static: it is built on the first call, once even with
// several threads, and never changes afterwards, so pointers to its entries stay valid. An entry
// gives name, width over height, drawing function and colour. Nothing here applies that colour by
// itself; the drawers read the one in the style they are passed.
const std::vector<Icon>& icons() {
    static const std::vector<Icon> table = {
        {"tweezers", 0.32, tweezers, rgb(129, 199, 132)},
        {"ice", 1.0, iceCube, rgb(179, 229, 252)},
        {"syringe", 0.3, syringe, rgb(100, 181, 246)},
        {"syringe_barrel", 0.22, syringeBarrel, rgb(100, 181, 246)},
        {"syringe_plunger", 0.5, syringePlunger, rgb(100, 181, 246)},
        {"fluid", 0.3, fluid, rgb(129, 212, 250)},
        {"cotton", 1.0, cotton, rgb(255, 255, 255)},
        {"spray", 0.5, sprayCan, rgb(77, 182, 172)},
        {"drill", 0.2, drill, rgb(149, 117, 205)},
        {"needle", 2.0, needle, rgb(63, 81, 181)},
        {"bandage", 2.4, bandage, rgb(246, 196, 150)},
        {"scissors", 0.5, scissors, rgb(239, 83, 80)},
        {"xray", 1.0, xrayMachine, rgb(120, 144, 156)},
        {"shower", 1.0, showerHead, rgb(79, 195, 247)},
        {"long_shower", 0.34, longShower, rgb(79, 195, 247)},
        {"towel", 0.8, towel, rgb(244, 143, 177)},
        {"hand_shower", 1.0, handShower, rgb(77, 208, 225)},
        {"dryer", 1.0, dryer, rgb(255, 167, 38)},
        {"cutter", 0.5, cutter, rgb(255, 138, 101)},
        {"tissue_box", 1.1, tissueBox, rgb(149, 205, 255)},
        {"tissue", 1.0, tissue, rgb(255, 255, 255)},
        {"tube", 1.0, tube, rgb(255, 255, 255)},
        {"cream", 2.0, cream, rgb(255, 253, 240)},
        {"plaster", 2.4, plaster, rgb(240, 200, 160)},
        {"dish", 2.2, dish, rgb(207, 216, 220)},
        {"glass", 0.8, glass, rgb(129, 212, 250)},
        {"paint_brush", 0.7, paintBrush, rgb(255, 112, 67)},
        {"polish_brush", 0.77, polishBrush, rgb(236, 64, 122)},
        {"polish", 0.7, polishBottle, rgb(236, 64, 122)},
        {"tattoo", 1.0, tattoo, rgb(255, 202, 40)},
        {"gear", 1.0, gear, rgb(255, 255, 255)},
        {"home", 1.0, home, rgb(255, 255, 255)},
        {"sound", 1.0, soundOn, rgb(255, 255, 255)},
        {"mute", 1.0, soundOff, rgb(255, 255, 255)},
        {"menu", 1.0, menuLines, rgb(255, 255, 255)},
        {"share", 1.0, share, rgb(255, 255, 255)},
        {"back", 1.0, back, rgb(255, 255, 255)},
        {"next", 1.0, next, rgb(255, 255, 255)},
        {"play", 1.0, play, rgb(255, 255, 255)},
        {"more", 1.0, more, rgb(255, 255, 255)},
        {"close", 1.0, closeMark, rgb(255, 255, 255)},
        {"camera", 1.2, camera, rgb(255, 255, 255)},
        {"trash", 0.8, trash, rgb(255, 255, 255)},
        {"people", 1.2, people, rgb(255, 255, 255)},
        {"bird", 1.3, bird, rgb(255, 255, 255)},
        {"mail", 1.3, mail, rgb(255, 255, 255)},
        {"save", 1.0, save, rgb(255, 255, 255)},
        {"palette", 1.1, palette, rgb(255, 224, 178)},
        {"germ", 1.0, germ, rgb(139, 195, 74)},
        {"thorn", 0.4, thorn, rgb(141, 110, 99)},
        {"star", 1.0, star, rgb(255, 213, 79)},
    };
    return table;
}

}  // namespace

// Compares names exactly, case included, from the top of the table, so if a name appeared twice
// the later entry would never be found. An unknown name gives nullptr, which callers must check.
// The result points into the static table and must not be deleted.
const Icon* findIcon(const std::string& name) {
    for (const Icon& icon : icons())
        if (name == icon.name) return &icon;
    return nullptr;
}

// Shapes the box to the icon's ratio before drawing. The drawers stretch to whatever box they get,
// so calling icon.draw directly with, say, a square box would squash the bandage, whose ratio is
// 2.4. The style is passed on unchanged, so its colour must already be set.
void drawIconFitted(Canvas& c, const Icon& icon, const Box& box, const IconStyle& style) {
    icon.draw(c, box.fit(icon.aspect), style);
}
