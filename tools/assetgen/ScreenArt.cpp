// Full-screen pictures and large panels: backgrounds, dimmers, frames, boards and bars.
#include <cmath>

#include "Box.h"
#include "Pictures.h"

namespace {

const Rgba kWhite = rgb(255, 255, 255);

// A cloud is one large circle with a smaller one on either side, set lower by 0.3 of the radius. A
// table row holds centre x, centre y and radius, the last as a share of the box width: 72 for the
// first cloud on an 800 wide box.
void clouds(Canvas& c, const Box& b) {
    const double at[][3] = {{0.2, 0.12, 0.09}, {0.7, 0.2, 0.11}, {0.45, 0.3, 0.07}};
    for (const auto& p : at) {
        double r = b.w * p[2];
        c.circle(b.px(p[0]), b.py(p[1]), r);
        c.circle(b.px(p[0]) - r, b.py(p[1]) + r * 0.3, r * 0.7);
        c.circle(b.px(p[0]) + r, b.py(p[1]) + r * 0.3, r * 0.75);
        // One fill covers the three circles together; at 0.9 alpha, separate fills would show the
        // overlaps as denser patches.
        c.fill(kWhite.withAlpha(0.9));
    }
}

void meadow(Canvas& c, const Box& b, const Settings& s) {
    c.circle(b.px(0.86), b.py(0.08), b.w * 0.08);
    c.outlined(rgb(255, 224, 102));
    clouds(c, b);
    Rgba grass = s.color("ground", rgb(165, 214, 120));
    // The ground reaches from -0.2 to 1.2 across and down to 1.2, so its side and bottom outlines
    // fall outside the picture and just the ridge shows.
    c.smooth({b.at(-0.2, 0.72), b.at(0.3, 0.64), b.at(0.7, 0.7), b.at(1.2, 0.62), b.at(1.2, 1.2), b.at(-0.2, 1.2)});
    c.outlined(grass);
    for (int i = 0; i < 9; ++i) {
        // Spreads nine flowers from 0.06 to 0.94 across while their height cycles through 0.8,
        // 0.85 and 0.9. The petal offsets and radii are fixed canvas units and don't grow with the
        // box.
        double fx = 0.06 + i * 0.11, fy = 0.8 + (i % 3) * 0.05;
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * kPi / 5;
            c.circle(b.px(fx) + std::cos(a) * 8, b.py(fy) + std::sin(a) * 8, 6);
        }
        c.fill(i % 2 ? rgb(255, 255, 255) : rgb(255, 171, 201));
        c.circle(b.px(fx), b.py(fy), 5);
        c.fill(rgb(255, 213, 79));
    }
}

void stage(Canvas& c, const Box& b, const Settings& s) {
    Rgba dots = s.color("dots", rgb(255, 255, 255)).withAlpha(0.5);
    // Odd rows shift by 45, half the column step, to stagger the dots. The positions don't scale:
    // the last row sits at y = 40 + 13 * 62 = 846.
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 9; ++col) c.circle(40 + col * 90 + (row % 2) * 45, 40 + row * 62, 9);
    c.fill(dots);
    c.roundRect(b.px(0), b.py(0.78), b.w, b.h * 0.22, 0);
    c.outlined(s.color("ground", rgb(215, 170, 120)));
    // The floor seams lean left by 0.05 of the width on their way down: i = 3 runs from 0.5 to
    // 0.45.
    for (int i = 1; i < 6; ++i) c.line(b.at(i / 6.0, 0.78), b.at(i / 6.0 - 0.05, 1.0), rgb(190, 140, 95), 3);
}

void clinic(Canvas& c, const Box& b, const Settings& s) {
    Rgba tile = s.color("tiles", rgb(255, 255, 255)).withAlpha(0.35);
    for (int i = 1; i < 12; ++i) c.line({0, b.py(i / 12.0)}, {b.w, b.py(i / 12.0)}, tile, 2);
    for (int i = 1; i < 8; ++i) c.line({b.px(i / 8.0), 0}, {b.px(i / 8.0), b.h}, tile, 2);
    // Sizes use b.w for heights too, so the sign stays square whatever the canvas proportions.
    // Both bars of the cross centre 0.12 of the width below 0.05: 0.24 / 2 for the upright, 0.09 +
    // 0.06 / 2 for the other.
    c.roundRect(b.px(0.36), b.py(0.035), b.w * 0.28, b.w * 0.28, 24);
    c.outlined(kWhite.withAlpha(0.8), rgb(144, 202, 249), 4);
    c.roundRect(b.px(0.47), b.py(0.05), b.w * 0.06, b.w * 0.24, 6);
    c.roundRect(b.px(0.39), b.py(0.05) + b.w * 0.09, b.w * 0.22, b.w * 0.06, 6);
    c.fill(rgb(239, 154, 154));
}

void bathroom(Canvas& c, const Box& b, const Settings& s) {
    Rgba line = s.color("tiles", rgb(255, 255, 255)).withAlpha(0.6);
    // Tiles are a fixed 64 units here, while the clinic's divide the box; the lines end at y = 960
    // and x = 704.
    for (int i = 1; i < 16; ++i) c.line({0, i * 64.0}, {b.w, i * 64.0}, line, 3);
    for (int i = 1; i < 12; ++i) c.line({i * 64.0, 0}, {i * 64.0, b.h}, line, 3);
    for (int i = 0; i < 12; ++i) {
        // Remainders scatter the bubbles without a random source, so repeated runs give the same
        // picture. For i = 4: x = 60 + 788 % 700 = 148, y = 80 + 1324 % 900 = 504, radius 10.
        c.circle(60 + (i * 197) % 700, 80 + (i * 331) % 900, 10 + (i % 4) * 6);
        c.outlined(kWhite.withAlpha(0.5), kWhite.withAlpha(0.8), 2);
    }
}

void paper(Canvas& c, const Box& b, const Settings&) {
    for (int i = 1; i < 32; ++i) c.line({0, i * 32.0}, {b.w, i * 32.0}, rgb(187, 222, 251).withAlpha(0.6), 1.5);
    c.line({70, 0}, {70, b.h}, rgb(239, 154, 154).withAlpha(0.7), 2);
}

// The gradient goes down first because it covers the whole canvas; the decoration is drawn over
// it. A "deco" name not in the table, such as the default "plain", leaves the gradient alone.
void backdrop(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    Box b{0, 0, c.width(), c.height()};
    c.roundRect(0, 0, b.w, b.h, 0);
    c.gradientFill(s.color("top", rgb(200, 230, 255)), s.color("bottom", rgb(255, 255, 255)), 0, b.h);
    struct Decoration {
        const char* name;
        void (*draw)(Canvas&, const Box&, const Settings&);
    };
    const Decoration decorations[] = {
        {"meadow", meadow}, {"stage", stage}, {"clinic", clinic}, {"bathroom", bathroom}, {"paper", paper}};
    std::string deco = s.text("deco", "plain");
    for (const Decoration& d : decorations)
        if (deco == d.name) d.draw(c, b, s);
}

// Transparent above, an opaque tray band along the bottom edge.
void panel(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    double band = s.number("band", 170);
    Rgba color = s.color("color", rgb(128, 203, 196));
    // The band sticks out 20 units left, right and below, which puts those outlines off the
    // canvas. With height 800 and band 170 it runs from y = 630 to 820.
    c.roundRect(-20, c.height() - band, c.width() + 40, band + 20, 30);
    c.outlined(color, color.darker(0.3), 5);
    c.roundRect(12, c.height() - band + 14, c.width() - 24, 10, 5);
    c.fill(kWhite.withAlpha(0.35));
}

void fill(Canvas& c, const Job& job) {
    c.roundRect(0, 0, c.width(), c.height(), 0);
    c.fill(job.row->settings.color("color", rgb(255, 255, 255)));
}

// A picture frame: an opaque border with a transparent window.
void frame(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    double border = s.number("border", 60);
    Rgba color = s.color("color", rgb(255, 204, 128));
    c.roundRect(0, 0, c.width(), c.height(), 0);
    c.roundRect(border, border, c.width() - 2 * border, c.height() - 2 * border, border / 2);
    // Both rectangles are in one path, and under the even-odd rule the area inside both stays
    // unpainted, which makes the window.
    cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    c.outlined(color, color.darker(0.35), 6);
    // The fill rule stays set on the cairo context, so the default is put back before the stars
    // are drawn.
    cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks right over left and i / 2 picks bottom over top, so i = 2 is the bottom left
        // corner.
        double x = i % 2 ? c.width() - border / 2 : border / 2, y = i / 2 ? c.height() - border / 2 : border / 2;
        c.star(x, y, border * 0.4, border * 0.18, 5);
        c.outlined(rgb(255, 241, 118));
    }
}

// The board of a choice pop-up.
void board(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    Rgba color = s.color("color", rgb(255, 243, 224));
    Rgba edge = s.color("edge", rgb(255, 183, 77));
    c.roundRect(8, 8, c.width() - 16, c.height() - 16, 40);
    c.outlined(edge, edge.darker(0.35), 6);
    // The inner panel starts 22 units inside the outer one, leaving a rim in the edge colour.
    c.roundRect(30, 30, c.width() - 60, c.height() - 60, 28);
    c.outlined(color, edge.darker(0.1), 3);
}

void shelf(Canvas& c, const Job& job) {
    Rgba wood = job.row->settings.color("color", rgb(200, 148, 92));
    Box b{0, 0, c.width(), c.height()};
    c.roundRect(b.px(0.01), b.py(0.05), b.w * 0.98, b.h * 0.3, 10);
    c.outlined(wood.lighter(0.2));
    // The front starts at 0.32, above the top board's lower edge at 0.35, so it must be drawn
    // second to cover that edge.
    c.roundRect(b.px(0.03), b.py(0.32), b.w * 0.94, b.h * 0.6, 8);
    c.outlined(wood);
    for (double fx : {0.25, 0.5, 0.75}) c.line(b.at(fx, 0.4), b.at(fx, 0.85), wood.darker(0.3), 3);
}

// A long rounded bar, as for the drawing page's strips.
void bar(Canvas& c, const Job& job) {
    Rgba color = job.row->settings.color("color", rgb(255, 204, 128));
    c.roundRect(3, 3, c.width() - 6, c.height() - 6, c.height() * 0.35);
    c.outlined(color);
    c.roundRect(14, 8, c.width() - 28, c.height() * 0.18, c.height() * 0.09);
    c.fill(kWhite.withAlpha(0.4));
}

// The X-ray screen: dark and see-through, with a faint grid.
void xrayScreen(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    c.roundRect(0, 0, c.width(), c.height(), 0);
    // The 0.72 alpha belongs to the fallback only; a "color" setting is used as parsed.
    c.fill(s.color("color", rgb(10, 30, 70).withAlpha(0.72)));
    for (int i = 1; i < 16; ++i) c.line({0, i * 64.0}, {c.width(), i * 64.0}, rgb(100, 180, 255).withAlpha(0.18), 2);
    for (int i = 1; i < 12; ++i) c.line({i * 64.0, 0}, {i * 64.0, c.height()}, rgb(100, 180, 255).withAlpha(0.18), 2);
}

}  // namespace

// The middle list names the settings a recipe's function reads. For backdrop it includes those
// read by its decorations, such as "ground" in meadow and stage.
std::vector<PictureRecipe> screenRecipes() {
    return {
        {"backdrop", {"top", "bottom", "deco", "ground", "dots", "tiles"}, backdrop},
        {"panel", {"band", "color"}, panel},
        {"fill", {"color"}, fill},
        {"frame", {"border", "color"}, frame},
        {"board", {"color", "edge"}, board},
        {"shelf", {"color"}, shelf},
        {"bar", {"color"}, bar},
        {"xray_screen", {"color"}, xrayScreen},
    };
}
