// Stickers (the tattoos and the clip art) and the drawing page's brush stamps.
#include <cmath>

#include "Box.h"
#include "Pictures.h"

namespace {

const Rgba kWhite = rgb(255, 255, 255);
const Rgba kInk = rgb(70, 80, 96);

// Insets by the line width to leave room for outlines at the canvas edge.
Box whole(const Canvas& c) { return Box{0, 0, c.width(), c.height()}.inset(c.line()); }

// ---- sticker shapes: each drawn around (cx, cy) with radius r in its main colour ----

void starSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    // A five-pointed star with a point up reaches r above its centre but about 0.81 r below it;
    // the shift down evens this out.
    c.star(cx, cy + r * 0.06, r, r * 0.45, 5);
    c.outlined(color);
}

void heartSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    c.heart(cx, cy, r * 1.9);
    c.outlined(color);
}

void flowerSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    // Six petals stand 60 degrees apart and reach 0.5 + 0.38 = 0.88 of r. The yellow middle is
    // drawn afterwards to cover the place where they meet.
    for (int i = 0; i < 6; ++i) c.circle(cx + std::cos(i * kPi / 3) * r * 0.5, cy + std::sin(i * kPi / 3) * r * 0.5, r * 0.38);
    c.outlined(color);
    c.circle(cx, cy, r * 0.3);
    c.outlined(rgb(255, 213, 79));
}

void butterflySticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    // `side` mirrors the wings about cx. All four wings go into one path, and the body is drawn
    // last, over their inner edges.
    for (int side : {-1, 1}) {
        c.ellipse(cx + side * r * 0.45, cy - r * 0.3, r * 0.45, r * 0.4);
        c.ellipse(cx + side * r * 0.38, cy + r * 0.4, r * 0.32, r * 0.3);
    }
    c.outlined(color);
    c.capsule({cx, cy - r * 0.6}, {cx, cy + r * 0.7}, r * 0.1);
    c.outlined(kInk);
}

void smileSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    c.circle(cx, cy, r * 0.95);
    c.outlined(color);
    c.circle(cx - r * 0.32, cy - r * 0.2, r * 0.1);
    c.circle(cx + r * 0.32, cy - r * 0.2, r * 0.1);
    c.fill(kInk);
    // Cairo angles grow from the x axis towards positive y, which is down here, so the arc passes
    // its lowest point at 0.5 pi and forms a smile.
    cairo_arc(c.cr(), cx, cy + r * 0.05, r * 0.5, 0.15 * kPi, 0.85 * kPi);
    c.stroke(kInk, r * 0.1);
}

void moonSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    // The moon is built in a layer of its own, because clear would otherwise also cut through the
    // card and border already on the canvas.
    cairo_push_group(c.cr());
    c.circle(cx, cy, r * 0.9);
    c.outlined(color);
    c.circle(cx + r * 0.45, cy - r * 0.3, r * 0.7);
    c.clear();
    c.save();
    // The cut leaves the inner curve without an outline. This strokes it, clipped to the moon's
    // disc so that the rest of the cutting circle doesn't show; restore drops the clip again.
    c.circle(cx, cy, r * 0.9);
    c.clip();
    c.circle(cx + r * 0.45, cy - r * 0.3, r * 0.7);
    c.stroke(color.darker(0.45), c.line());
    c.restore();
    cairo_pop_group_to_source(c.cr());
    cairo_paint(c.cr());
}

// Ignores the main colour, so even the pass that asks for white draws coloured bands; sticker
// turns them white through a mask.
void rainbowSticker(Canvas& c, double cx, double cy, double r, const Rgba&) {
    const Rgba bands[] = {rgb(239, 83, 80), rgb(255, 183, 77), rgb(255, 241, 118), rgb(129, 199, 132),
                          rgb(100, 181, 246)};
    for (int i = 0; i < 5; ++i) {
        // cairo_arc joins its start to any current point with a straight line, so each band begins
        // a new path. The radius shrinks by 0.13 of r, the same as the stroke width, which makes
        // the bands touch: 0.95, 0.82, down to 0.43.
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), cx, cy + r * 0.5, r * (0.95 - i * 0.13), kPi, 2 * kPi);
        c.stroke(bands[i], r * 0.13);
    }
}

void fishSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    c.ellipse(cx - r * 0.1, cy, r * 0.65, r * 0.45);
    c.polygon({{cx + r * 0.45, cy}, {cx + r * 0.95, cy - r * 0.4}, {cx + r * 0.95, cy + r * 0.4}});
    c.outlined(color);
    c.circle(cx - r * 0.4, cy - r * 0.1, r * 0.09);
    c.fill(kInk);
}

void catSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    // Ears and head share a path and so get one outlined call; the eyes and nose must follow, or
    // the head would cover them.
    c.polygon({{cx - r * 0.8, cy - r * 0.2}, {cx - r * 0.65, cy - r * 0.9}, {cx - r * 0.2, cy - r * 0.55}});
    c.polygon({{cx + r * 0.8, cy - r * 0.2}, {cx + r * 0.65, cy - r * 0.9}, {cx + r * 0.2, cy - r * 0.55}});
    c.ellipse(cx, cy + r * 0.1, r * 0.8, r * 0.7);
    c.outlined(color);
    c.circle(cx - r * 0.3, cy, r * 0.1);
    c.circle(cx + r * 0.3, cy, r * 0.1);
    c.fill(kInk);
    c.polygon({{cx - r * 0.1, cy + r * 0.2}, {cx + r * 0.1, cy + r * 0.2}, {cx, cy + r * 0.32}});
    c.fill(rgb(244, 143, 177));
}

void sunSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    // The rays keep their own orange; the main colour goes to the disc drawn over them.
    c.star(cx, cy, r, r * 0.7, 12);
    c.outlined(rgb(255, 183, 77));
    c.circle(cx, cy, r * 0.6);
    c.outlined(color);
}

void cloudSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    c.circle(cx - r * 0.4, cy + r * 0.1, r * 0.4);
    c.circle(cx + r * 0.1, cy - r * 0.15, r * 0.5);
    c.circle(cx + r * 0.5, cy + r * 0.15, r * 0.38);
    // The bar fills the gaps under the three circles and gives the cloud a flat base at 0.5 of r.
    c.roundRect(cx - r * 0.8, cy + r * 0.05, r * 1.65, r * 0.45, r * 0.22);
    c.outlined(color);
}

void noteSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    c.ellipse(cx - r * 0.35, cy + r * 0.55, r * 0.3, r * 0.22);
    c.ellipse(cx + r * 0.45, cy + r * 0.4, r * 0.3, r * 0.22);
    // One polygon makes both stems and the beam: up the left stem, along the top, down the right
    // stem, then back along the inner side. The stems are 0.12 of r wide, from -0.1 to 0.02 and
    // from 0.6 to 0.72.
    c.polygon({{cx - r * 0.1, cy + r * 0.5}, {cx - r * 0.1, cy - r * 0.8}, {cx + r * 0.72, cy - r * 0.95},
               {cx + r * 0.72, cy + r * 0.35}, {cx + r * 0.6, cy + r * 0.35}, {cx + r * 0.6, cy - r * 0.6},
               {cx + r * 0.02, cy - r * 0.48}, {cx + r * 0.02, cy + r * 0.5}});
    c.outlined(color);
}

void crownSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    c.polygon({{cx - r * 0.9, cy + r * 0.6}, {cx - r * 0.9, cy - r * 0.5}, {cx - r * 0.45, cy},
               {cx, cy - r * 0.8}, {cx + r * 0.45, cy}, {cx + r * 0.9, cy - r * 0.5}, {cx + r * 0.9, cy + r * 0.6}});
    c.outlined(color);
    c.circle(cx, cy + r * 0.25, r * 0.14);
    c.outlined(rgb(236, 64, 122));
}

void balloonSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    // The string goes first and starts at 0.55 of r, inside the balloon, whose lower end is at
    // -0.15 + 0.75 = 0.6, so no gap appears between them.
    c.line({cx, cy + r * 0.55}, {cx - r * 0.1, cy + r}, kInk, r * 0.05);
    c.ellipse(cx, cy - r * 0.15, r * 0.62, r * 0.75);
    c.outlined(color);
    c.ellipse(cx - r * 0.25, cy - r * 0.4, r * 0.12, r * 0.2);
    c.fill(kWhite.withAlpha(0.6));
}

void appleSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    c.circle(cx - r * 0.3, cy + r * 0.1, r * 0.6);
    c.circle(cx + r * 0.3, cy + r * 0.1, r * 0.6);
    c.outlined(color);
    c.ellipse(cx + r * 0.25, cy - r * 0.65, r * 0.25, r * 0.12);
    c.outlined(rgb(102, 187, 106));
}

void carSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    c.roundRect(cx - r * 0.95, cy - r * 0.1, r * 1.9, r * 0.6, r * 0.2);
    c.roundRect(cx - r * 0.5, cy - r * 0.55, r * 1.0, r * 0.55, r * 0.2);
    c.outlined(color);
    // The wheels are centred on the body's lower edge, at -0.1 + 0.6 = 0.5 of r, and drawn over
    // it.
    c.circle(cx - r * 0.5, cy + r * 0.5, r * 0.22);
    c.circle(cx + r * 0.5, cy + r * 0.5, r * 0.22);
    c.outlined(kInk);
}

void boatSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    c.polygon({{cx - r * 0.95, cy + r * 0.2}, {cx + r * 0.95, cy + r * 0.2}, {cx + r * 0.6, cy + r * 0.7},
               {cx - r * 0.6, cy + r * 0.7}});
    c.outlined(color);
    c.polygon({{cx - r * 0.05, cy + r * 0.1}, {cx - r * 0.05, cy - r * 0.9}, {cx + r * 0.7, cy + r * 0.1}});
    c.outlined(kWhite);
}

void treeSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    // The trunk starts at 0.2 of r, well above the crown's lower edge at 0.42, and the crown then
    // covers its top.
    c.roundRect(cx - r * 0.14, cy + r * 0.2, r * 0.28, r * 0.75, r * 0.05);
    c.outlined(rgb(161, 136, 127));
    c.circle(cx, cy - r * 0.2, r * 0.62);
    c.outlined(color);
}

void rocketSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    // Drawn before the hull, which hides the upper part and leaves the flared lower end showing.
    c.polygon({{cx - r * 0.55, cy + r * 0.9}, {cx - r * 0.3, cy + r * 0.3}, {cx + r * 0.3, cy + r * 0.3},
               {cx + r * 0.55, cy + r * 0.9}});
    c.outlined(rgb(239, 83, 80));
    c.smooth({{cx, cy - r}, {cx + r * 0.35, cy - r * 0.2}, {cx + r * 0.3, cy + r * 0.6}, {cx - r * 0.3, cy + r * 0.6},
              {cx - r * 0.35, cy - r * 0.2}});
    c.outlined(color);
    c.circle(cx, cy - r * 0.15, r * 0.15);
    c.outlined(rgb(129, 212, 250));
}

void diamondSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    c.polygon({{cx, cy - r * 0.9}, {cx + r * 0.8, cy - r * 0.2}, {cx, cy + r * 0.95}, {cx - r * 0.8, cy - r * 0.2}});
    c.outlined(color);
    c.line({cx - r * 0.8, cy - r * 0.2}, {cx + r * 0.8, cy - r * 0.2}, color.darker(0.3), c.line() * 0.6);
}

void pawSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    c.ellipse(cx, cy + r * 0.3, r * 0.5, r * 0.42);
    // i - 1.5 centres the four toes on cx, at -0.63, -0.21, 0.21 and 0.63 of r. i % 3 is nonzero
    // for the two middle toes, which sit 0.18 of r higher.
    for (int i = 0; i < 4; ++i) c.circle(cx + (i - 1.5) * r * 0.42, cy - r * 0.35 - (i % 3 ? r * 0.18 : 0), r * 0.18);
    c.outlined(color);
}

void ladybugSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    c.circle(cx, cy - r * 0.6, r * 0.3);
    c.outlined(kInk);
    c.circle(cx, cy + r * 0.1, r * 0.75);
    c.outlined(color);
    c.line({cx, cy - r * 0.62}, {cx, cy + r * 0.85}, kInk, c.line());
    // i % 2 picks the side and i / 2 the row: i = 3 is the right spot of the lower row, at 0.35 of
    // r below the centre.
    for (int i = 0; i < 4; ++i) c.circle(cx + (i % 2 ? 1 : -1) * r * 0.35, cy - r * 0.1 + (i / 2) * r * 0.45, r * 0.12);
    c.fill(kInk);
}

void lightningSticker(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    c.polygon({{cx + r * 0.2, cy - r}, {cx - r * 0.6, cy + r * 0.1}, {cx - r * 0.05, cy + r * 0.1},
               {cx - r * 0.25, cy + r}, {cx + r * 0.6, cy - r * 0.15}, {cx + r * 0.05, cy - r * 0.15}});
    c.outlined(color);
}

// Pairs a name from the "shapes" setting with its drawing function. A new shape needs the same
// signature and an entry in kStickers; it should keep its parts close to radius r, as the border
// is sized for that.
struct StickerShape {
    const char* name;
    void (*draw)(Canvas&, double cx, double cy, double r, const Rgba& color);
};

const StickerShape kStickers[] = {
        {"star", starSticker},
        {"heart", heartSticker},
        {"flower", flowerSticker},
        {"butterfly", butterflySticker},
        {"smile", smileSticker},
        {"moon", moonSticker},
        {"rainbow", rainbowSticker},
        {"fish", fishSticker},
        {"cat", catSticker},
        {"sun", sunSticker},
        {"cloud", cloudSticker},
        {"note", noteSticker},
        {"crown", crownSticker},
        {"balloon", balloonSticker},
        {"apple", appleSticker},
        {"car", carSticker},
        {"boat", boatSticker},
        {"tree", treeSticker},
        {"rocket", rocketSticker},
        {"diamond", diamondSticker},
        {"paw", pawSticker},
        {"ladybug", ladybugSticker},
        {"lightning", lightningSticker}
};

// Draws the first shape of that name, with half the box's smaller side as radius. An unknown name
// gives a plain disc instead of an error.
void stickerShape(Canvas& c, const std::string& shape, const Box& b, const Rgba& color) {
    for (const StickerShape& s : kStickers)
        if (shape == s.name) return s.draw(c, b.cx(), b.cy(), b.small() / 2, color);
    c.circle(b.cx(), b.cy(), b.small() * 0.45);
    c.outlined(color);
}

// A sticker: the shape with a white sticker border; thumbnails sit on a small card.
void sticker(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    // item counts from 0, hence the minus one. Shapes and colours wrap separately: for number 5
    // with 3 shapes and 2 colours, index 4 picks the second shape and the first colour.
    int n = lastNumber(job) - 1;
    std::string shape = s.item("shapes", n, "star");
    Rgba color = s.colorItem("colors", n, rgb(255, 213, 79));
    Box b = whole(c);
    if (s.text("card") == "yes") {
        c.roundRect(b.x, b.y, b.w, b.h, b.small() * 0.18);
        c.outlined(rgb(255, 250, 240), rgb(255, 183, 77), c.line());
        // From here on `b` is the area inside the card, so the border and line widths below shrink
        // with it.
        b = b.inset(b.small() * 0.16);
    }
    double edge = b.small() * 0.08;
    Box inner = b.inset(edge);
    // The white sticker border: the shape drawn with a thick outline, then painted all white.
    double line = c.line();
    c.setLine(edge * 2.2);
    // Collects the thick drawing in a layer instead of putting it on the canvas.
    cairo_push_group(c.cr());
    stickerShape(c, shape, inner, kWhite);
    cairo_pattern_t* border = cairo_pop_group(c.cr());
    cairo_set_source_rgba(c.cr(), 1, 1, 1, 1);
    // The mask uses just the layer's alpha, so outlines, dark eyes and fixed colours all come out
    // white.
    cairo_mask(c.cr(), border);
    // cairo_pop_group hands over a reference that the caller has to release.
    cairo_pattern_destroy(border);
    c.setLine(line);
    // The visible outline follows the sticker's size, 5 for a smaller side of 200, and is at least
    // 1. It has to be set before the second drawing, which would otherwise use a width not fitted
    // to the sticker.
    c.setLine(std::max(1.0, b.small() * 0.025));
    stickerShape(c, shape, inner, color);
}

// ---- brush stamps: white shapes, opaque in the middle ----

void roundStamp(Canvas& c, double cx, double cy, double r) { c.circle(cx, cy, r); }

// Paints the soft disc at once, then leaves a small circle as the path for stamp to fill, which
// makes the core opaque.
void softStamp(Canvas& c, double cx, double cy, double r) {
    c.softDisc(cx, cy, r, r, kWhite);
    c.circle(cx, cy, r * 0.35);
}

void squareStamp(Canvas& c, double cx, double cy, double r) {
    c.roundRect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, r * 0.15);
}

void starStamp(Canvas& c, double cx, double cy, double r) { c.star(cx, cy + r * 0.05, r, r * 0.45, 5); }

void heartStamp(Canvas& c, double cx, double cy, double r) { c.heart(cx, cy, r * 1.9); }

void splatStamp(Canvas& c, double cx, double cy, double r) {
    // The points alternate between far and near ones, and smooth turns them into rounded blobs.
    c.smooth({{cx, cy - r}, {cx + r * 0.4, cy - r * 0.4}, {cx + r, cy - r * 0.2}, {cx + r * 0.5, cy + r * 0.3},
              {cx + r * 0.7, cy + r}, {cx, cy + r * 0.6}, {cx - r * 0.8, cy + r * 0.9}, {cx - r * 0.5, cy + r * 0.1},
              {cx - r, cy - r * 0.5}, {cx - r * 0.35, cy - r * 0.45}});
}

void sprayStamp(Canvas& c, double cx, double cy, double r) {
    for (int i = 0; i < 40; ++i) {
        // Each dot turns 2.399 radians, about 137 degrees, from the one before, so the dots don't
        // line up in spokes. The square root spreads them evenly by area: the first lies at 0.11
        // of r, the last at 0.99.
        double a = i * 2.399, d = r * std::sqrt((i + 0.5) / 40.0);
        c.circle(cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.06);
    }
    c.circle(cx, cy, r * 0.3);
}

void flowerStamp(Canvas& c, double cx, double cy, double r) {
    for (int i = 0; i < 5; ++i) c.circle(cx + std::cos(i * 1.2566) * r * 0.5, cy + std::sin(i * 1.2566) * r * 0.5, r * 0.48);
    // Fills the petals here and leaves the middle circle as the path for the caller's fill.
    c.fill(kWhite);
    c.circle(cx, cy, r * 0.5);
}

void diamondStamp(Canvas& c, double cx, double cy, double r) {
    c.polygon({{cx, cy - r}, {cx + r * 0.75, cy}, {cx, cy + r}, {cx - r * 0.75, cy}});
}

void triangleStamp(Canvas& c, double cx, double cy, double r) {
    c.polygon({{cx, cy - r}, {cx + r, cy + r * 0.8}, {cx - r, cy + r * 0.8}});
}

void leafStamp(Canvas& c, double cx, double cy, double r) { c.ellipse(cx, cy, r * 0.5, r); }

void crossStamp(Canvas& c, double cx, double cy, double r) {
    // The two bars overlap in the middle and merge in the caller's single fill.
    c.roundRect(cx - r * 0.3, cy - r, r * 0.6, r * 2, r * 0.2);
    c.roundRect(cx - r, cy - r * 0.3, r * 2, r * 0.6, r * 0.2);
}

struct StampShape {
    const char* name;
    void (*path)(Canvas&, double cx, double cy, double r);  // adds the shape; it is filled white after
};

const StampShape kStamps[] = {
    {"round", roundStamp},     {"soft", softStamp},         {"square", squareStamp}, {"star", starStamp},
    {"heart", heartStamp},     {"splat", splatStamp},       {"spray", sprayStamp},   {"flower", flowerStamp},
    {"diamond", diamondStamp}, {"triangle", triangleStamp}, {"leaf", leafStamp},     {"cross", crossStamp},
};

void stamp(Canvas& c, const Job& job) {
    std::string shape = job.row->settings.item("shapes", lastNumber(job) - 1, "round");
    // Taking the smaller half side keeps the stamp inside a canvas that isn't square; on 100 by
    // 60, r is 30 * 0.92 = 27.6.
    double cx = c.width() / 2, cy = c.height() / 2, r = std::min(cx, cy) * 0.92;
    // Starts from the first entry, so an unknown name gives the round stamp and `chosen` is never
    // null.
    const StampShape* chosen = &kStamps[0];
    for (const StampShape& s : kStamps)
        if (shape == s.name) chosen = &s;
    chosen->path(c, cx, cy, r);
    c.fill(kWhite);
}

}  // namespace

// A stamp takes no "colors" setting, since its shapes are filled white.
std::vector<PictureRecipe> stickerRecipes() {
    return {
        {"sticker", {"shapes", "colors", "card"}, sticker},
        {"stamp", {"shapes"}, stamp},
    };
}
