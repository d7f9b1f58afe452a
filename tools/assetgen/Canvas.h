// A cairo context with the shapes and the outlined, soft-coloured style all pictures share.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "Color.h"

struct Pt {
    double x = 0, y = 0;
};

class Canvas {
public:
    Canvas(cairo_t* cr, double width, double height);

    cairo_t* cr() const { return cr_; }
    double width() const { return w_; }
    double height() const { return h_; }
    // Outline width that suits the picture's size.
    double line() const { return line_; }
    void setLine(double width) { line_ = width; }

    // Paths: each call adds a closed sub-path to the current path.
    void roundRect(double x, double y, double w, double h, double radius);
    void ellipse(double cx, double cy, double rx, double ry);
    void circle(double cx, double cy, double r) { ellipse(cx, cy, r, r); }
    void capsule(Pt a, Pt b, double radius);
    void star(double cx, double cy, double outer, double inner, int points, double turnDegrees = 0);
    void heart(double cx, double cy, double size);
    void polygon(const std::vector<Pt>& points);
    void smooth(const std::vector<Pt>& points);  // closed curve through the points

    // Painting the current path (the path is cleared afterwards).
    void fill(const Rgba& color);
    void stroke(const Rgba& color, double width);
    void outlined(const Rgba& fill);                         // fill, then a darker outline
    void outlined(const Rgba& fill, const Rgba& edge, double width);
    void gradientFill(const Rgba& top, const Rgba& bottom, double y0, double y1);
    void softDisc(double cx, double cy, double rx, double ry, const Rgba& color);  // glow that fades out

    // Text fitted into a box and centred on (cx, cy), with a thin dark edge for legibility.
    void label(const std::string& text, double cx, double cy, double maxW, double maxH, const Rgba& color);
    // The same without the edge, for small print on a light ground.
    void text(const std::string& text, double cx, double cy, double maxW, double maxH, const Rgba& color);
    void line(Pt a, Pt b, const Rgba& color, double width);

    void save() { cairo_save(cr_); }
    void restore() { cairo_restore(cr_); }
    void translate(double x, double y) { cairo_translate(cr_, x, y); }
    void rotate(double degrees);
    void scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }
    void clip() { cairo_clip(cr_); }
    void clear();  // current path becomes transparent

private:
    cairo_t* cr_;
    double w_, h_;
    double line_;
};

constexpr double kPi = 3.14159265358979323846;
