/*
 * Draws shapes, glows and text through one cairo context that the caller supplies. Work runs in
 * two steps: shape methods add sub-paths under the current transform, then a painting method sets
 * its colour and uses the path up, so several shapes can share one fill or outline. The pending
 * path lives in the context, so whatever is left unpainted is swept into the next paint call,
 * glows and text included. Methods that scale, pick a font or switch the operator for their own
 * use put it back, whereas rotate lasts until the caller restores.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

Canvas::Canvas(cairo_t* cr, double width, double height) : cr_(cr), w_(width), h_(height) {
    // The outline follows the shorter side within limits: 60 gives 2.1, 20 would give 0.7 and is
    // raised to 1.2, 200 would give 7 and is cut to 5.
    line_ = std::clamp(std::min(width, height) * 0.035, 1.2, 5.0);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

void Canvas::roundRect(double x, double y, double w, double h, double radius) {
    // Half the shorter side is the largest radius at which the corners don't overlap; radius 20 on
    // a 100 by 30 box becomes 15 and gives a pill.
    double r = std::min({radius, w / 2, h / 2});
    // Without a new sub-path cairo would draw a line from the last current point to the first arc.
    // The straight sides come from that same joining between one arc and the next.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr_, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr_, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr_);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
    // A zero scale makes the matrix impossible to invert, which puts the cairo context in a
    // lasting error state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr_);
    // The path survives the restore, so the ellipse keeps its shape while a later stroke gets an
    // even width instead of a stretched one.
    cairo_restore(cr_);
}

// Two half circles, round b and then round a, joined by straight sides. When both points coincide
// atan2 gives 0 and the result is a plain circle.
void Canvas::capsule(Pt a, Pt b, double radius) {
    double angle = std::atan2(b.y - a.y, b.x - a.x);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, b.x, b.y, radius, angle - kPi / 2, angle + kPi / 2);
    cairo_arc(cr_, a.x, a.y, radius, angle + kPi / 2, angle + 3 * kPi / 2);
    cairo_close_path(cr_);
}

void Canvas::star(double cx, double cy, double outer, double inner, int points, double turnDegrees) {
    cairo_new_sub_path(cr_);
    for (int i = 0; i < points * 2; ++i) {
        double r = i % 2 == 0 ? outer : inner;
        // Starts straight up and steps half a point at a time, so a five-pointed star has ten
        // corners 36 degrees apart. A positive turn is clockwise, since y grows downwards.
        double a = -kPi / 2 + turnDegrees * kPi / 180 + i * kPi / points;
        if (i == 0)
            cairo_move_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr_);
}

void Canvas::heart(double cx, double cy, double size) {
    // Two mirrored curves run from the lower tip to the notch and back; size 100 puts the tip 47.5
    // below cy and the notch 22.5 above it.
    double s = size / 2;
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, cx, cy + s * 0.95);
    cairo_curve_to(cr_, cx - s * 1.3, cy + s * 0.1, cx - s * 1.0, cy - s * 1.0, cx, cy - s * 0.45);
    cairo_curve_to(cr_, cx + s * 1.0, cy - s * 1.0, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.95);
    cairo_close_path(cr_);
}

void Canvas::polygon(const std::vector<Pt>& points) {
    if (points.empty()) return;
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
    cairo_close_path(cr_);
}

void Canvas::smooth(const std::vector<Pt>& p) {
    size_t n = p.size();
    if (n < 3) return polygon(p);
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Neighbours wrap round the ends to close the curve. Adding n before subtracting 1 keeps
        // the unsigned index from underflowing at i = 0.
        const Pt& p0 = p[(i + n - 1) % n];
        const Pt& p1 = p[i];
        const Pt& p2 = p[(i + 1) % n];
        const Pt& p3 = p[(i + 2) % n];
        // A Catmull-Rom segment from p1 to p2 written as a Bezier: each end's control point lies a
        // sixth of its neighbours' distance away, so adjoining segments share a tangent.
        cairo_curve_to(cr_, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr_);
}

void Canvas::fill(const Rgba& c) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_fill(cr_);
}

void Canvas::stroke(const Rgba& c, double width) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void Canvas::outlined(const Rgba& fillColor) { outlined(fillColor, fillColor.darker(0.45), line_); }

void Canvas::outlined(const Rgba& fillColor, const Rgba& edge, double width) {
    cairo_set_source_rgba(cr_, fillColor.r, fillColor.g, fillColor.b, fillColor.a);
    cairo_fill_preserve(cr_);
    // The edge is at least as opaque as the fill, so a translucent edge can't look weaker than the
    // shape it surrounds.
    stroke(edge.withAlpha(std::max(edge.a, fillColor.a)), width);
}

void Canvas::gradientFill(const Rgba& top, const Rgba& bottom, double y0, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    // The context holds its own reference to the pattern, so this gives up only the one from
    // creation.
    cairo_pattern_destroy(p);
}

// Painting happens inside the scaled space, unlike ellipse, so that the round gradient stretches
// with the disc. Opacity falls from full at the centre to 70% at 0.55 and nothing at the rim.
void Canvas::softDisc(double cx, double cy, double rx, double ry, const Rgba& c) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, c.a * 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr_, p);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    cairo_restore(cr_);
}

namespace {

// Sets a bold font sized to fit the box and moves to where centred text starts; returns the size.
double placeText(cairo_t* cr, const std::string& text, double cx, double cy, double maxW, double maxH) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = maxH;
    cairo_text_extents_t ext;
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, text.c_str(), &ext);
    if (ext.width > maxW) {
        // Too wide a text shrinks in proportion: 200 wide in a box of 100 halves the size. The new
        // size needs fresh extents for the centring below.
        size *= maxW / ext.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    // Bearings are the offset from the text origin to the inked box, so subtracting them centres
    // the visible letters, not the advance or baseline.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    return size;
}

}  // namespace

void Canvas::text(const std::string& text, double cx, double cy, double maxW, double maxH, const Rgba& color) {
    if (text.empty()) return;
    cairo_save(cr_);
    placeText(cr_, text, cx, cy, maxW, maxH);
    cairo_text_path(cr_, text.c_str());
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Canvas::label(const std::string& text, double cx, double cy, double maxW, double maxH, const Rgba& color) {
    if (text.empty()) return;
    cairo_save(cr_);
    double size = placeText(cr_, text, cx, cy, maxW, maxH);
    cairo_text_path(cr_, text.c_str());
    Rgba edge = color.darker(0.7);
    cairo_set_source_rgba(cr_, edge.r, edge.g, edge.b, 0.9);
    cairo_set_line_width(cr_, std::max(1.0, size * 0.14));
    // The edge goes down first and the fill then covers its inner half: size 20 gives a stroke of
    // 2.8, of which about 1.4 shows outside the letters.
    cairo_stroke_preserve(cr_);
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Canvas::line(Pt a, Pt b, const Rgba& color, double width) {
    cairo_move_to(cr_, a.x, a.y);
    cairo_line_to(cr_, b.x, b.y);
    stroke(color, width);
}

void Canvas::rotate(double degrees) { cairo_rotate(cr_, degrees * kPi / 180); }

void Canvas::clear() {
    cairo_save(cr_);
    // This operator erases whatever lies under the filled path, whatever the source colour; the
    // restore brings normal painting back.
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr_);
    cairo_restore(cr_);
}
