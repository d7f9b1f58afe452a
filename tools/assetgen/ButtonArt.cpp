// Buttons, tools in hand, hint cards, markers and invisible hit areas.
#include <cmath>

#include "Box.h"
#include "Icons.h"
#include "Pictures.h"

namespace {

const Rgba kWhite = rgb(255, 255, 255);
const Rgba kCream = rgb(255, 250, 235);

// A "colors" list takes precedence over the single colour key, with the icon's own colour passed
// as the fallback in both cases. If lastNumber gives 3, index 2 of the list is asked for, and
// frame is 3 unless the row sets it.
IconStyle styleFor(const Job& job, const Icon& icon, const char* colorKey) {
    const Settings& s = job.row->settings;
    IconStyle style;
    style.color = s.has("colors") ? s.colorItem("colors", lastNumber(job) - 1, icon.color) : s.color(colorKey, icon.color);
    style.state = s.text("state");
    style.frame = int(s.number("frame", lastNumber(job)));
    return style;
}

const Icon& iconOf(const Job& job) {
    // Returned for a name findIcon does not know: it draws nothing, so callers need no null check.
    // It is static because a reference to it leaves the function.
    static const Icon none{"", 1, [](Canvas&, const Box&, const IconStyle&) {}, {}};
    const Icon* icon = findIcon(job.row->settings.text("icon"));
    return icon ? *icon : none;
}

// Painted from back to front: the face, a pale ring set in by 7% of the short side, then a faint
// gloss near the top. The caller adds icon and label afterwards, so they lie over the gloss.
void buttonFace(Canvas& c, const Box& b, const Rgba& color, bool round) {
    if (round)
        c.circle(b.cx(), b.cy(), b.small() / 2);
    else
        c.roundRect(b.x, b.y, b.w, b.h, b.small() * 0.24);
    c.outlined(color, color.darker(0.4), c.line());
    Box inner = b.inset(b.small() * 0.07);
    if (round)
        c.circle(inner.cx(), inner.cy(), inner.small() / 2);
    else
        c.roundRect(inner.x, inner.y, inner.w, inner.h, inner.small() * 0.2);
    c.stroke(kWhite.withAlpha(0.6), c.line() * 0.8);
    c.ellipse(b.cx(), b.py(0.24), b.w * 0.3, b.h * 0.1);
    c.fill(kWhite.withAlpha(0.28));
}

// A round or rounded-square button with an icon and a short label.
void button(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    // Stepping in by the line width leaves room for the outline at the picture's edge.
    Box b = Box{0, 0, c.width(), c.height()}.inset(c.line());
    bool round = s.text("shape", "round") == "circle";
    buttonFace(c, b, s.color("color", rgb(100, 181, 246)), round);
    const Icon& icon = iconOf(job);
    IconStyle style = styleFor(job, icon, "iconColor");
    std::string text = s.text("label");
    // Without a label the icon sits in the middle; with one it moves up and ends at 0.68 of the
    // height, clear of the text centred on 0.8.
    Box iconBox = text.empty() ? b.part(0.2, 0.2, 0.6, 0.6) : b.part(0.2, 0.1, 0.6, 0.58);
    drawIconFitted(c, icon, iconBox, style);
    // A circle is already narrowing at this height, so its label gets less width than that of a
    // square button.
    if (!text.empty()) c.label(text, b.cx(), b.py(0.8), b.w * (round ? 0.62 : 0.84), b.h * 0.2, kWhite);
}

// The tool itself, filling its picture.
void tool(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    const Icon& icon = iconOf(job);
    IconStyle style = styleFor(job, icon, "color");
    double turn = s.number("turn", 0);
    Box b = Box{0, 0, c.width(), c.height()}.inset(c.line());
    if (turn != 0) {
        // Moving the origin to the middle and back makes the tool turn about the picture's centre;
        // rotate alone would swing it round the top left corner.
        c.translate(c.width() / 2, c.height() / 2);
        c.rotate(turn);
        c.translate(-c.width() / 2, -c.height() / 2);
        // At a quarter turn the sides are swapped about the same centre, so the turned tool still
        // fills the picture: a 200 x 100 box at 0, 0 becomes 100 x 200 at 50, -50. The fabs and
        // fmod let -90 and 270 count too.
        if (std::fabs(std::fmod(turn, 180)) == 90) b = {b.cx() - b.h / 2, b.cy() - b.w / 2, b.h, b.w};
    }
    icon.draw(c, b, style);
}

// A card that unrolls from its top edge: a coloured band with the tool's name, the tool below.
void hint(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    Rgba color = s.color("color", rgb(255, 167, 38));
    Box b = Box{0, 0, c.width(), c.height()}.inset(c.line());
    c.roundRect(b.x, b.y, b.w, b.h, b.small() * 0.12);
    c.outlined(kCream, color.darker(0.3), c.line());
    // The band goes over the card with the same top corners. It ends at 0.2 of the height and the
    // icon takes 0.26 to 0.8, which leaves the foot for the tip.
    c.roundRect(b.x, b.y, b.w, b.h * 0.2, b.small() * 0.12);
    c.outlined(color, color.darker(0.3), c.line());
    c.label(s.text("label"), b.cx(), b.py(0.1), b.w * 0.86, b.h * 0.11, kWhite);
    const Icon& icon = iconOf(job);
    drawIconFitted(c, icon, b.part(0.14, 0.26, 0.72, 0.54), styleFor(job, icon, "iconColor"));
    c.text(s.text("tip", "drag me"), b.cx(), b.py(0.9), b.w * 0.84, b.h * 0.08, color.darker(0.35));
}

// Invisible: only its size matters, as a touch area.
void hitbox(Canvas&, const Job&) {}

// A pulsing marker ring that shows where to treat.
void ring(Canvas& c, const Job& job) {
    Rgba color = job.row->settings.color("color", rgb(255, 241, 118));
    double r = std::min(c.width(), c.height()) / 2;
    c.softDisc(c.width() / 2, c.height() / 2, r, r, color.withAlpha(0.35));
    // The wide dark stroke goes down first and the narrower coloured one over it, leaving a dark
    // rim on both sides. With r at 50 they are 10 and 6 wide, so 2 shows on each side.
    c.circle(c.width() / 2, c.height() / 2, r * 0.72);
    c.stroke(color.darker(0.3), r * 0.2);
    c.circle(c.width() / 2, c.height() / 2, r * 0.72);
    c.stroke(color, r * 0.12);
}

// Small guides: a target, a dashed cut line, an arrow, or a piece of stitching thread.
void mark(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    Rgba color = s.color("color", rgb(255, 82, 82));
    Box b = Box{0, 0, c.width(), c.height()}.inset(c.line());
    // A shape that none of the tests below names ends in the last branch, the upward arrow.
    std::string shape = s.text("shape", "target");
    if (shape == "target") {
        c.circle(b.cx(), b.cy(), b.small() * 0.45);
        c.stroke(color, c.line() * 1.2);
        c.circle(b.cx(), b.cy(), b.small() * 0.25);
        c.stroke(color, c.line());
        c.line(b.at(0.5, 0.0), b.at(0.5, 0.3), color, c.line());
        c.line(b.at(0.5, 0.7), b.at(0.5, 1.0), color, c.line());
        c.line(b.at(0.0, 0.5), b.at(0.3, 0.5), color, c.line());
        c.line(b.at(0.7, 0.5), b.at(1.0, 0.5), color, c.line());
    } else if (shape == "dash") {
        // Dash and gap lengths follow the short side: 50 gives dashes of 6 with gaps of 4.
        const double dashes[] = {b.small() * 0.12, b.small() * 0.08};
        cairo_set_dash(c.cr(), dashes, 2, 0);
        c.line(b.at(0.05, 0.5), b.at(0.95, 0.5), color, c.line() * 1.4);
        // The dash pattern stays set on the cairo context, so it is cleared before the circle;
        // otherwise its outline would be broken up too.
        cairo_set_dash(c.cr(), nullptr, 0, 0);
        c.circle(b.cx(), b.cy(), b.small() * 0.12);
        c.outlined(color.withAlpha(0.8));
    } else if (shape == "thread" || shape == "thread_cut") {
        const Rgba blue = rgb(40, 53, 147);
        if (shape == "thread") {
            c.line(b.at(0.04, 0.75), b.at(0.96, 0.25), blue, b.h * 0.4);
        } else {
            // Both halves follow the slant of the uncut thread, with the gap between 0.38 and 0.62
            // of the width.
            c.line(b.at(0.04, 0.75), b.at(0.38, 0.57), blue, b.h * 0.4);
            c.line(b.at(0.62, 0.43), b.at(0.96, 0.25), blue, b.h * 0.4);
        }
    } else {
        c.polygon({b.at(0.5, 0.02), b.at(0.95, 0.5), b.at(0.66, 0.5), b.at(0.66, 0.98), b.at(0.34, 0.98),
                   b.at(0.34, 0.5), b.at(0.05, 0.5)});
        c.outlined(color);
    }
}

// A cartoon hand pointing up with its index finger.
void pointer(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    Rgba skin = s.color("color", rgb(255, 224, 189));
    // The fit keeps the hand's proportions in a picture of any shape: a 100 x 100 box gives 80 x
    // 100 at x 10.
    Box b = Box{0, 0, c.width(), c.height()}.inset(c.line()).fit(0.8);
    std::vector<Box> parts = {b.part(0.36, 0.0, 0.24, 0.55), b.part(0.58, 0.36, 0.2, 0.24), b.part(0.72, 0.42, 0.18, 0.22),
                              b.part(0.12, 0.44, 0.2, 0.3), b.part(0.2, 0.38, 0.66, 0.48)};
    // All the parts are stroked before any is filled, so the fill covers the lines where they meet
    // and one outline is left round the whole hand. It also hides the stroke's inner half, hence
    // the double width.
    for (const Box& p : parts) c.roundRect(p.x, p.y, p.w, p.h, p.w * 0.48);
    c.stroke(skin.darker(0.45), c.line() * 2);
    for (const Box& p : parts) c.roundRect(p.x, p.y, p.w, p.h, p.w * 0.48);
    c.fill(skin);
    // Drawn after the skin, so the cuff covers the palm's lower edge, which ends at 0.86 of the
    // height.
    c.roundRect(b.px(0.24), b.py(0.82), b.w * 0.58, b.h * 0.17, 6);
    c.outlined(s.color("cuff", rgb(100, 181, 246)));
    c.ellipse(b.px(0.48), b.py(0.07), b.w * 0.07, b.h * 0.04);
    c.fill(kWhite.withAlpha(0.8));
}

// A tab of the drawing page's tab row.
void tab(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    // Colour and label are picked by the same number, so the two lists in a row have to run in the
    // same order.
    Rgba color = s.colorItem("colors", lastNumber(job) - 1, rgb(129, 199, 132));
    Box b = Box{0, 0, c.width(), c.height()}.inset(c.line());
    c.roundRect(b.x, b.y, b.w, b.h, b.h * 0.35);
    c.outlined(color);
    c.label(s.item("labels", lastNumber(job) - 1), b.cx(), b.cy(), b.w * 0.8, b.h * 0.45, kWhite);
}

}  // namespace

// Ties each recipe name to its setting keys and its drawing function. The keys include those read
// indirectly through styleFor and iconOf, such as "state" and "frame" for a tool.
std::vector<PictureRecipe> buttonRecipes() {
    return {
        {"button", {"shape", "color", "icon", "iconColor", "colors", "label", "state", "frame"}, button},
        {"tool", {"icon", "color", "colors", "state", "frame", "turn"}, tool},
        {"hint", {"icon", "color", "iconColor", "colors", "label", "tip", "state", "frame"}, hint},
        {"hitbox", {}, hitbox},
        {"ring", {"color"}, ring},
        {"mark", {"shape", "color"}, mark},
        {"pointer", {"color", "cuff"}, pointer},
        {"tab", {"colors", "labels"}, tab},
    };
}
