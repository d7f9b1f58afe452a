// The four patients, one picture per face part. Each part is drawn in the scene coordinates of
// the form that shows it (the levels, or the patient choice), from the part positions the game
// uses, so that the parts placed by the game make one face.
#include <cmath>
#include <map>

#include "Box.h"
#include "Pictures.h"
#include "SceneView.h"

namespace {

const Rgba kWhite = rgb(255, 255, 255);
const Rgba kInk = rgb(55, 50, 60);
const Rgba kLip = rgb(229, 115, 115);
const Rgba kMouth = rgb(142, 36, 48);

struct Look {
    const char* name;
    Rgba skin, hair, iris, dress, trim;
    int hairStyle;  // 1 long, 2 short, 3 bob, 4 puffs with a bun
};

// The index is the patient number less one, and the same index picks the column in the place
// tables, so the order here and there must agree.
const Look kLooks[4] = {
    {"Mia", rgb(248, 214, 190), rgb(141, 90, 59), rgb(109, 76, 65), rgb(255, 143, 177), rgb(255, 255, 255), 1},
    {"Leo", rgb(236, 188, 150), rgb(62, 44, 35), rgb(59, 110, 165), rgb(100, 181, 246), rgb(255, 241, 118), 2},
    {"Zoe", rgb(253, 224, 204), rgb(224, 121, 59), rgb(76, 175, 80), rgb(255, 213, 79), rgb(255, 138, 101), 3},
    {"Ava", rgb(198, 140, 100), rgb(43, 29, 22), rgb(93, 64, 55), rgb(165, 214, 111), rgb(255, 255, 255), 4},
};

// The geometry of one form: where the face is and how big its features are.
struct Form {
    double k;          // feature size: 1 in the levels, 0.5 on the patient choice
    Pt faceCentre;     // centre of the face's oval
    double rx, ry;     // its radii
};

// Scene y runs upwards. The level face reaches down to 668 - 240 = 428, just above the 424 where
// levelPlaces() puts the foot of the face picture, which leaves room for the outline. For the
// chooser it is 470 against 468.
const Form kLevel{1.0, {744, 668}, 270, 240};
const Form kChooser{0.5, {323, 595}, 135, 125};

// One point per patient, in the order of kLooks. The anchor says which spot of the picture lies on
// that point: {0.5, 1} goes with body and dress, drawn downwards from it, {0.5, 0} with the face,
// drawn upwards, and {1, 0.5} with the left ear, drawn to its left.
struct PartPlace {
    Pt at[4];
    Pt anchor{0.5, 0.5};
};

using PlaceTable = std::map<std::string, PartPlace>;

// Keys are part names, with "_L" or "_R" where a part comes in pairs. "back_hair" has no entry,
// because patient() takes its place from chooserPlaces() in both forms.
const PlaceTable& levelPlaces() {
    static const PlaceTable table = {
        {"body", {{{745, 452}, {745, 452}, {745, 452}, {745, 452}}, {0.5, 1}}},
        {"dress", {{{748, 356}, {747, 372}, {754, 423}, {750, 418}}, {0.5, 1}}},
        {"face", {{{744, 424}, {744, 424}, {744, 424}, {744, 424}}, {0.5, 0}}},
        {"ear_L", {{{512, 698}, {512, 698}, {540, 698}, {522, 698}}, {1, 0.5}}},
        {"ear_R", {{{650, 698}, {650, 698}, {650, 698}, {650, 698}}, {0, 0.5}}},
        {"glow", {{{737, 593}, {737, 593}, {737, 593}, {737, 593}}}},
        {"lips", {{{742, 535}, {742, 535}, {742, 535}, {742, 535}}}},
        {"nose", {{{736, 643}, {736, 643}, {736, 643}, {736, 643}}}},
        {"eyelid_L", {{{613, 727}, {613, 727}, {613, 727}, {613, 727}}}},
        {"white_L", {{{618, 725}, {613, 725}, {613, 725}, {613, 725}}}},
        {"eyeball_L", {{{618, 722}, {613, 722}, {613, 722}, {613, 722}}}},
        {"eyelid_R", {{{950, 727}, {950, 727}, {950, 727}, {950, 727}}}},
        {"white_R", {{{955, 725}, {955, 725}, {955, 725}, {955, 725}}}},
        {"eyeball_R", {{{955, 722}, {955, 722}, {955, 722}, {955, 722}}}},
        {"brow_L", {{{621, 808}, {621, 808}, {621, 808}, {621, 808}}}},
        {"brow_R", {{{950, 808}, {950, 808}, {950, 808}, {950, 808}}}},
        {"top_hair", {{{740, 859}, {740, 859}, {740, 859}, {717, 911}}}},
    };
    return table;
}

const PlaceTable& chooserPlaces() {
    static const PlaceTable table = {
        {"body", {{{323, 492}, {323, 492}, {323, 492}, {323, 492}}, {0.5, 1}}},
        {"dress", {{{330, 444}, {330, 444}, {324, 470}, {324, 470}}, {0.5, 1}}},
        {"face", {{{323, 468}, {323, 468}, {323, 468}, {323, 468}}, {0.5, 0}}},
        {"ear_L", {{{194, 601}, {194, 601}, {221, 601}, {221, 601}}, {1, 0.5}}},
        {"ear_R", {{{450, 601}, {450, 601}, {429, 601}, {427, 601}}, {0, 0.5}}},
        {"glow", {{{322, 548}, {322, 548}, {322, 548}, {322, 548}}}},
        {"lips", {{{329, 526}, {329, 526}, {329, 526}, {329, 526}}}},
        {"nose", {{{329, 589}, {329, 589}, {329, 589}, {329, 589}}}},
        {"eyelid_L", {{{252, 625}, {252, 625}, {252, 625}, {252, 625}}}},
        {"white_L", {{{255, 621}, {253, 622}, {255, 621}, {255, 621}}}},
        {"eyeball_L", {{{255, 621}, {253, 622}, {255, 621}, {255, 621}}}},
        {"eyelid_R", {{{401, 625}, {401, 625}, {401, 625}, {401, 625}}}},
        {"white_R", {{{397, 621}, {398, 626}, {397, 621}, {397, 621}}}},
        {"eyeball_R", {{{397, 621}, {397, 628}, {397, 621}, {397, 621}}}},
        {"brow_L", {{{252, 668}, {252, 668}, {252, 668}, {252, 668}}}},
        {"brow_R", {{{401, 668}, {401, 668}, {401, 668}, {398, 668}}}},
        {"back_hair", {{{323, 492}, {323, 492}, {323, 492}, {321, 496}}}},
        {"top_hair", {{{323, 697}, {323, 697}, {323, 697}, {325, 737}}}},
    };
    return table;
}

// What a part needs to draw itself. The references are bound to constant tables that outlive the
// context; do not bind a temporary here.
struct Context {
    const Look& look;
    const Form& form;
    const PlaceTable& places;
    int patient;  // 0..3
    std::string side;

    Pt at(const std::string& part) const { return places.at(part).at[patient]; }
    double k() const { return form.k; }
};

// Has to run before the part is drawn: the drawing functions use scene coordinates and rely on
// sceneView() to map them to the canvas. A part missing from the table makes at() throw.
void placeView(Canvas& c, const Context& ctx, const std::string& part, Pt scale = {1, 1}) {
    const PartPlace& place = ctx.places.at(part);
    Placement p;
    p.at = place.at[ctx.patient];
    p.anchor = place.anchor;
    p.scale = scale;
    sceneView(c, p);
}

// ---- face, ears, nose, cheeks ----

void face(Canvas& c, const Context& ctx) {
    const Form& f = ctx.form;
    c.ellipse(f.faceCentre.x, f.faceCentre.y, f.rx, f.ry);
    c.outlined(ctx.look.skin, ctx.look.skin.darker(0.4), c.line() * 1.4);
}

void ear(Canvas& c, const Context& ctx) {
    bool left = ctx.side == "L";
    Pt a = ctx.at(left ? "ear_L" : "ear_R");
    double k = ctx.k(), dir = left ? -1 : 1;
    Pt centre{a.x + dir * 42 * k, a.y};
    c.ellipse(centre.x, centre.y, 40 * k, 54 * k);
    c.outlined(ctx.look.skin, ctx.look.skin.darker(0.4), c.line() * 1.2);
    // cairo_arc adds a line from the current point if there is one, so the path is emptied first.
    // The fold bulges outwards: around pi on the left ear, around 0 on the right.
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), centre.x + dir * 4 * k, centre.y, 22 * k, left ? 0.6 * kPi : -0.4 * kPi, left ? 1.4 * kPi : 0.4 * kPi);
    c.stroke(ctx.look.skin.darker(0.3), c.line());
}

void nose(Canvas& c, const Context& ctx) {
    Pt n = ctx.at("nose");
    double k = ctx.k();
    c.ellipse(n.x, n.y, 18 * k, 13 * k);
    c.fill(ctx.look.skin.darker(0.1));
    cairo_new_path(c.cr());
    // With y upwards, going backwards from -0.15 pi to -0.85 pi passes -0.5 pi and draws the
    // underside of the nose. cairo_arc would take the long way over the top.
    cairo_arc_negative(c.cr(), n.x, n.y + 4 * k, 14 * k, -0.15 * kPi, -0.85 * kPi);
    c.stroke(ctx.look.skin.darker(0.45), c.line());
    c.ellipse(n.x - 6 * k, n.y + 6 * k, 4 * k, 3 * k);
    c.fill(kWhite.withAlpha(0.5));
}

void glow(Canvas& c, const Context& ctx) {
    Pt g = ctx.at("glow");
    double k = ctx.k();
    for (int side : {-1, 1}) c.softDisc(g.x + side * 150 * k, g.y, 48 * k, 24 * k, rgb(255, 128, 150).withAlpha(0.55));
}

// ---- eyes ----

Pt eyeCentre(const Context& ctx) { return ctx.at(ctx.side == "L" ? "white_L" : "white_R"); }
double eyeRx(const Context& ctx) { return 46 * ctx.k(); }
double eyeRy(const Context& ctx) { return 36 * ctx.k(); }

void eyeWhite(Canvas& c, const Context& ctx) {
    Pt e = eyeCentre(ctx);
    c.ellipse(e.x, e.y, eyeRx(ctx), eyeRy(ctx));
    c.outlined(kWhite, kInk, c.line());
}

void eyeball(Canvas& c, const Context& ctx) {
    Pt e = ctx.at(ctx.side == "L" ? "eyeball_L" : "eyeball_R");
    double k = ctx.k();
    c.circle(e.x, e.y, 19 * k);
    c.outlined(ctx.look.iris, ctx.look.iris.darker(0.5), c.line() * 0.8);
    c.circle(e.x, e.y, 9 * k);
    c.fill(kInk);
    c.circle(e.x - 5 * k, e.y + 6 * k, 4.5 * k);
    c.fill(kWhite);
}

// Both values are shares of the eye's height, so the two lid edges meet in the middle when upper
// and lower add up to 1.
struct LidFrame {
    int frame;
    double upper;  // how far the upper lid has come down, 0 open to 1 closed
    double lower;  // how far the lower lid has come up (a smiling squint)
    char kind;     // 'n' plain, 's' squeezed, 'x' squeezed shut, 't' tilted
};

// In frames 1 to 5 the lower lid sinks from shut to open, and in 6 to 10 the upper lid comes down.
// Frames 1 and 10 are both shut, the first with its line at the top of the eye, the other at the
// bottom.
const LidFrame kLidFrames[] = {
    {1, 0.08, 1.0, 'n'},  {2, 0.08, 0.7, 'n'}, {3, 0.08, 0.45, 'n'}, {4, 0.08, 0.2, 'n'},  {5, 0.08, 0.0, 'n'},
    {6, 0.3, 0.0, 'n'},   {7, 0.5, 0.0, 'n'},  {8, 0.7, 0.0, 'n'},   {9, 0.88, 0.0, 'n'},  {10, 1.0, 0.0, 'n'},
    {11, 0.2, 0.1, 'n'},  {12, 0.3, 0.1, 'n'}, {13, 0.45, 0.25, 's'}, {14, 0.6, 0.35, 's'}, {15, 1.0, 0.0, 'x'},
    {16, 0.45, 0.0, 't'},
};

// A lid edge from one eye corner to the other through `midY`, as a quadratic curve.
void lidEdge(Canvas& c, Pt left, Pt right, double midY, bool startFresh) {
    // A quadratic curve passes halfway between its control point and the middle of its ends, hence
    // the doubling. With both corners at 725 and midY = 757, cy is 789 and the curve's middle is
    // (725 + 789) / 2 = 757.
    double cy = 2 * midY - (left.y + right.y) / 2;
    double cx = (left.x + right.x) / 2;
    if (startFresh) cairo_move_to(c.cr(), left.x, left.y);
    // Cairo draws cubic curves only; control points two thirds of the way from each end to the
    // quadratic one give exactly the same curve.
    cairo_curve_to(c.cr(), left.x + 2.0 / 3 * (cx - left.x), left.y + 2.0 / 3 * (cy - left.y),
                   right.x + 2.0 / 3 * (cx - right.x), right.y + 2.0 / 3 * (cy - right.y), right.x, right.y);
}

void eyelid(Canvas& c, const Context& ctx, int frame) {
    // Frame 5, the plain open eye, stands in for a frame number that the table lacks.
    LidFrame lid = kLidFrames[4];
    for (const LidFrame& f : kLidFrames)
        if (f.frame == frame) lid = f;
    Pt e = eyeCentre(ctx);
    double k = ctx.k(), rx = eyeRx(ctx) + 2 * k, ry = eyeRy(ctx) + 2 * k;
    double outer = ctx.side == "L" ? -1 : 1;  // the side of the eye away from the nose
    Rgba lidSkin = ctx.look.skin.darker(0.06);
    double lash = 4.5 * k;
    Pt left{e.x - rx, e.y}, right{e.x + rx, e.y};
    if (lid.kind == 't') {
        // The outer corner rises by 10k and the inner one drops by 4k, on either side of the face.
        left.y += outer < 0 ? 10 * k : -4 * k;
        right.y += outer > 0 ? 10 * k : -4 * k;
    }
    // Squeezed shut has no lid edges: skin covers the whole eye, and a bent line with its tip
    // towards the nose is drawn on it, ">" for the left eye and "<" for the right. It returns
    // before the clip is set, so it needs no restore().
    if (lid.kind == 'x') {
        c.ellipse(e.x, e.y, rx + 2 * k, ry + 2 * k);
        c.fill(lidSkin);
        double in = -outer;
        cairo_move_to(c.cr(), e.x - in * rx * 0.8, e.y + ry * 0.55);
        cairo_line_to(c.cr(), e.x + in * rx * 0.55, e.y);
        cairo_line_to(c.cr(), e.x - in * rx * 0.8, e.y - ry * 0.55);
        c.stroke(kInk, lash);
        return;
    }
    c.save();
    // The lid shapes below run far past the eye, to three times ry. The clip trims them to an oval
    // 4k larger than the white.
    c.ellipse(e.x, e.y, rx + 2 * k, ry + 2 * k);
    c.clip();
    // In the levels e.y is 725 and ry is 38: upper = 0 puts the edge at 763, 0.5 at 725 and 1 at
    // 687, the foot of the eye. The lid is what lies above that edge.
    double upperY = e.y + ry - lid.upper * 2 * ry;
    lidEdge(c, left, right, upperY, true);
    cairo_line_to(c.cr(), right.x + 10 * k, e.y + ry * 3);
    cairo_line_to(c.cr(), left.x - 10 * k, e.y + ry * 3);
    cairo_close_path(c.cr());
    c.fill(lidSkin);
    if (lid.lower > 0) {
        // The upper lid turned over: 0 is the foot of the eye, 1 its top, and the skin fills what
        // lies below the edge.
        double lowerY = e.y - ry + lid.lower * 2 * ry;
        lidEdge(c, left, right, lowerY, true);
        cairo_line_to(c.cr(), right.x + 10 * k, e.y - ry * 3);
        cairo_line_to(c.cr(), left.x - 10 * k, e.y - ry * 3);
        cairo_close_path(c.cr());
        c.fill(lidSkin);
    }
    // The clip ends here so that the ink lines and lashes can reach past the eye.
    c.restore();
    bool shut = lid.upper >= 1 || lid.lower >= 1;
    // A lower lid at 1 covers the whole eye and the upper lid with it, so only the lower edge is
    // inked, at full thickness.
    if (lid.lower < 1) {
        lidEdge(c, left, right, upperY, true);
        c.stroke(kInk, lash);
    }
    if (lid.lower > 0) {
        lidEdge(c, left, right, e.y - ry + lid.lower * 2 * ry, true);
        c.stroke(kInk, lid.lower >= 1 ? lash : lash * 0.6);
    }
    if (!shut && lid.kind != 's') {
        Pt corner = outer < 0 ? left : right;
        for (int i = 0; i < 3; ++i) {
            double a = (outer < 0 ? kPi * 0.8 : kPi * 0.2) + outer * -0.25 * i;
            Pt from{corner.x - outer * (i * 9 * k), std::max(corner.y, upperY) + i * 3 * k};
            c.line(from, {from.x + std::cos(a) * 12 * k, from.y + std::sin(a) * 12 * k}, kInk, lash * 0.6);
        }
    }
    if (lid.kind == 's') c.line({e.x - outer * rx * 0.2, e.y + ry + 6 * k}, {e.x + outer * rx * 0.6, e.y + ry}, kInk, lash * 0.5);
}

// ---- brows ----

void brow(Canvas& c, const Context& ctx, int variant) {
    Pt b = ctx.at(ctx.side == "L" ? "brow_L" : "brow_R");
    double k = ctx.k();
    double inner = ctx.side == "L" ? 1 : -1;  // towards the nose
    // Heights relative to the brow's place, in units of k. Variant 5 lifts the middle, variant 3
    // lowers the inner end and raises the outer one, and any other number gives the resting brow.
    double innerY = -4, middleY = 6, outerY = -4;
    if (variant == 5) {
        innerY = 0;
        middleY = 14;
        outerY = -4;
    } else if (variant == 3) {
        innerY = -10;
        middleY = 2;
        outerY = 12;
    }
    Pt a{b.x - inner * 44 * k, b.y + outerY * k}, z{b.x + inner * 44 * k, b.y + innerY * k};
    cairo_move_to(c.cr(), a.x, a.y);
    // The middle of the curve gets only three quarters of its control points' height, so the
    // factor 1.6 brings the arch near middleY: at rest 0.75 * 9.6 - 1 = 6.2 for a middleY of 6.
    cairo_curve_to(c.cr(), b.x - inner * 18 * k, b.y + middleY * 1.6 * k, b.x + inner * 18 * k, b.y + middleY * 1.6 * k, z.x, z.y);
    c.stroke(ctx.look.hair.darker(0.25), 12 * k);
}

// ---- mouth ----

struct LipFrame {
    int frame;
    char kind;  // s smile, f frown, o round, w wavy, a open "ah", g clenched teeth, O open smile
    // `width` is the full width, which 'o' ignores. `size` depends on the kind: half the height
    // for 'o', the full height for 'a' and 'g', and a measure of the bend or opening for the
    // others.
    double width, size;
};

const LipFrame kLipFrames[] = {
    {5, 'f', 70, 14},  {6, 'f', 60, 8},   {7, 'o', 0, 10},   {8, 'o', 0, 16},   {9, 'o', 0, 24},
    {10, 'o', 0, 32},  {11, 'w', 70, 6},  {12, 'a', 60, 36}, {13, 'g', 72, 26}, {14, 's', 70, 16},
    {15, 's', 86, 24}, {16, 'O', 84, 22}, {17, 'O', 100, 36},
};

void lips(Canvas& c, const Context& ctx, int frame) {
    // Frame 14, the smaller smile, is the fallback for a number that the table lacks.
    LipFrame lip = kLipFrames[9];
    for (const LipFrame& f : kLipFrames)
        if (f.frame == frame) lip = f;
    Pt m = ctx.at("lips");
    double k = ctx.k(), w = lip.width * k / 2, d = lip.size * k, edge = 7 * k;
    cairo_t* cr = c.cr();
    switch (lip.kind) {
    case 's':
    case 'f': {
        // For frame 14 in the levels d is 16: the corners lie 6.4 above the mouth's place and the
        // middle of the curve 10.4 below it. A frown is the same curve turned over.
        double sign = lip.kind == 's' ? 1 : -1;
        cairo_move_to(cr, m.x - w, m.y + sign * d * 0.4);
        cairo_curve_to(cr, m.x - w * 0.4, m.y - sign * d, m.x + w * 0.4, m.y - sign * d, m.x + w, m.y + sign * d * 0.4);
        c.stroke(kLip.darker(0.3), edge);
        break;
    }
    case 'o':
        c.ellipse(m.x, m.y, d * 0.8, d);
        c.outlined(kMouth, kLip.darker(0.2), edge * 0.8);
        c.ellipse(m.x, m.y - d * 0.5, d * 0.45, d * 0.3);
        c.fill(rgb(255, 138, 128));
        break;
    case 'w':
        cairo_move_to(cr, m.x - w, m.y);
        // The sine comes full circle every 8 steps, so 16 steps of w / 8 cross the whole width 2w
        // in two waves.
        for (int i = 1; i <= 16; ++i) cairo_line_to(cr, m.x - w + i * w / 8, m.y + std::sin(i * kPi / 4) * d);
        c.stroke(kLip.darker(0.3), edge);
        break;
    case 'a':
        c.ellipse(m.x, m.y, w, d / 2);
        c.outlined(kMouth, kLip.darker(0.2), edge * 0.8);
        c.ellipse(m.x, m.y - d * 0.25, w * 0.55, d * 0.18);
        c.fill(rgb(255, 138, 128));
        break;
    case 'g':
        c.roundRect(m.x - w, m.y - d / 2, 2 * w, d, d * 0.4);
        c.outlined(kWhite, kLip.darker(0.3), edge * 0.8);
        c.line({m.x - w, m.y}, {m.x + w, m.y}, kInk.withAlpha(0.6), edge * 0.3);
        for (int i = -2; i <= 2; ++i) c.line({m.x + i * w / 3, m.y - d / 2}, {m.x + i * w / 3, m.y + d / 2}, kInk.withAlpha(0.5), edge * 0.3);
        break;
    default:  // open smile
        cairo_move_to(cr, m.x - w, m.y + d * 0.3);
        cairo_line_to(cr, m.x + w, m.y + d * 0.3);
        cairo_curve_to(cr, m.x + w * 0.8, m.y - d, m.x - w * 0.8, m.y - d, m.x - w, m.y + d * 0.3);
        cairo_close_path(cr);
        c.outlined(kMouth, kLip.darker(0.3), edge * 0.8);
        c.roundRect(m.x - w * 0.7, m.y + d * 0.05, w * 1.4, d * 0.22, d * 0.08);
        c.fill(kWhite);
        c.ellipse(m.x, m.y - d * 0.45, w * 0.4, d * 0.2);
        c.fill(rgb(255, 138, 128));
        break;
    }
}

// ---- hair ----

// Where the fringe ends at x (scene units), for each hair style; beyond the temples the hair
// comes down lower as side locks.
double fringeAt(const Look& look, const Form& f, double x) {
    double k = f.k, rel = (x - f.faceCentre.x) / f.rx;
    double y = f.faceCentre.y + 172 * k;
    double wave = std::sin(rel * kPi * 4);
    // Style 2 gets a jagged edge that swings 12k up and down. Styles 1 and 4 get shallower lobes
    // on a slope that falls towards the right, and style 3 keeps a straight edge between its side
    // locks.
    if (look.hairStyle == 2) y += 12 * k * (2 * std::fabs(wave) - 1);
    if (look.hairStyle == 1 || look.hairStyle == 4) y -= 10 * k * std::fabs(wave) + rel * 20 * k;
    if (look.hairStyle != 2) {
        double lockDepth = (look.hairStyle == 3 ? 130 : 100) * k;
        // Goes from 0 to 1 between rel = -0.62 and -0.74 on the left and between 0.9 and 0.96 on
        // the right; the next line smooths the step. For style 3 in the levels, rel = -0.68 gives
        // into = 0.5 and lowers the edge by 130 * 0.5 = 65.
        double into = std::max(std::clamp((-0.62 - rel) / 0.12, 0.0, 1.0), std::clamp((rel - 0.9) / 0.06, 0.0, 1.0));
        y -= lockDepth * into * into * (3 - 2 * into);
    }
    return y;
}

// The hair on top of the head: a cap over the face's oval down to the fringe.
void topHair(Canvas& c, const Context& ctx) {
    const Form& f = ctx.form;
    const Look& look = ctx.look;
    double k = ctx.k();
    Pt fc = f.faceCentre;
    double capRx = f.rx + 16 * k, capRy = f.ry + 18 * k;
    // The bun comes first so that the cap, drawn later, covers its lower part.
    if (look.hairStyle == 4) {
        c.circle(fc.x, fc.y + f.ry + 30 * k, 62 * k);
        c.outlined(look.hair, look.hair.darker(0.4), c.line());
    }
    // One outline per stretch of x where there is hair between the cap's top and the fringe.
    const int steps = 240;
    // Half the cap's height at x. max() keeps rounding at the two ends from putting a negative
    // number under the root.
    auto half = [&](double x) {
        double dx = (x - fc.x) / capRx;
        return capRy * std::sqrt(std::max(0.0, 1 - dx * dx));
    };
    std::vector<Pt> top, bottom;
    // Closes one stretch: `top` runs left to right and `bottom` is added in reverse, so the
    // polygon goes round without crossing itself. A single sample has no area and is dropped.
    auto flush = [&] {
        if (top.size() > 1) {
            std::vector<Pt> outline = top;
            outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
            c.polygon(outline);
            c.outlined(look.hair, look.hair.darker(0.4), c.line());
        }
        top.clear();
        bottom.clear();
    };
    for (int i = 0; i <= steps; ++i) {
        double x = fc.x - capRx + 2 * capRx * i / steps;
        // Where the fringe would fall below the cap's oval, the oval's own lower edge is the
        // limit, so the side locks stay inside it.
        double upper = fc.y + half(x), lower = std::max(fringeAt(look, f, x), fc.y - half(x));
        if (lower < upper - 0.5) {
            top.push_back({x, upper});
            bottom.push_back({x, lower});
        } else {
            flush();
        }
    }
    flush();
    c.ellipse(fc.x - f.rx * 0.35, fc.y + f.ry * 0.85, 40 * k, 12 * k);
    c.fill(look.hair.lighter(0.3).withAlpha(0.6));
}

// The hair behind the head and shoulders. Its file is shared by both forms; it is drawn to
// frame the face on the patient choice.
void backHair(Canvas& c, const Context& ctx) {
    const Form& f = kChooser;
    const Look& look = ctx.look;
    double k = f.k;
    Pt fc = f.faceCentre;
    Rgba color = look.hair.darker(0.08);
    switch (look.hairStyle) {
    case 1:
        c.ellipse(fc.x, fc.y, f.rx + 30 * k, f.ry + 32 * k);
        c.roundRect(fc.x - f.rx - 30 * k, 300, 2 * (f.rx + 30 * k), fc.y - 300, 60 * k);
        break;
    case 3:
        c.ellipse(fc.x, fc.y, f.rx + 26 * k, f.ry + 26 * k);
        c.roundRect(fc.x - f.rx - 26 * k, fc.y - f.ry * 0.9, 2 * (f.rx + 26 * k), f.ry * 0.9, 40 * k);
        break;
    case 4:
        c.ellipse(fc.x, fc.y, f.rx + 20 * k, f.ry + 22 * k);
        for (int side : {-1, 1}) c.circle(fc.x + side * (f.rx + 30 * k), fc.y - f.ry * 0.1, 92 * k);
        break;
    default:
        c.ellipse(fc.x, fc.y, f.rx + 14 * k, f.ry + 16 * k);
        break;
    }
    c.outlined(color, color.darker(0.4), c.line());
}

// ---- body and clothes ----

void body(Canvas& c, const Context& ctx) {
    Pt top = ctx.at("body");
    double k = ctx.k();
    const Rgba& skin = ctx.look.skin;
    // Neck and torso overlap, so the outline goes first at double width; the fill then covers its
    // inner half and the lines where the two shapes cross.
    for (int pass = 0; pass < 2; ++pass) {
        c.roundRect(top.x - 190 * k, top.y - 452 * k, 380 * k, 360 * k, 80 * k);
        c.capsule({top.x, top.y + 20 * k}, {top.x, top.y - 140 * k}, 46 * k);
        if (pass == 0)
            c.stroke(skin.darker(0.4), c.line() * 2);
        else
            c.fill(skin);
    }
}

void dress(Canvas& c, const Context& ctx) {
    Pt top = ctx.at("dress");
    double k = ctx.k();
    const Look& look = ctx.look;
    double bottom = top.y - 460 * k, half = 205 * k;
    bool highCollar = ctx.patient >= 2;
    // The dress gets a layer of its own, so that clear() below cuts the neck hole out of the dress
    // and leaves what is already on the canvas.
    cairo_push_group(c.cr());
    c.roundRect(top.x - half, bottom, 2 * half, top.y - bottom - 6 * k, 70 * k);
    c.outlined(look.dress, look.dress.darker(0.35), c.line());
    // Three rows of six: i % 6 is the column, 62k apart, and i / 6 the row, 90k apart. Stripes
    // ignore the column, so six of them coincide; the single fill after the loop keeps them from
    // adding up to a denser colour.
    for (int i = 0; i < 18; ++i) {
        double x = top.x - half + 30 * k + (i % 6) * 62 * k, y = top.y - 70 * k - (i / 6) * 90 * k;
        if (look.hairStyle == 2)
            c.roundRect(top.x - half, y, 2 * half, 14 * k, 4 * k);
        else if (look.hairStyle == 3)
            c.star(x, y, 14 * k, 6 * k, 5);
        else
            c.circle(x, y, 9 * k);
    }
    c.fill(look.trim.withAlpha(0.75));
    double neckR = highCollar ? 44 * k : 62 * k;
    c.ellipse(top.x, top.y, neckR, neckR * 0.8);
    c.clear();
    cairo_pop_group_to_source(c.cr());
    cairo_paint(c.cr());
    cairo_new_path(c.cr());
    cairo_arc_negative(c.cr(), top.x, top.y, neckR + 5 * k, -0.05 * kPi, -0.95 * kPi);
    c.stroke(look.trim, 10 * k);
}

// ---- dispatch ----

struct PartDrawing {
    const char* part;
    void (*draw)(Canvas&, const Context&, int frame);
};

// Names come without a side, which the drawing functions take from the context. "back_hair" is
// absent because patient() draws it itself.
const PartDrawing kParts[] = {
    {"face", [](Canvas& c, const Context& x, int) { face(c, x); }},
    {"ear", [](Canvas& c, const Context& x, int) { ear(c, x); }},
    {"nose", [](Canvas& c, const Context& x, int) { nose(c, x); }},
    {"glow", [](Canvas& c, const Context& x, int) { glow(c, x); }},
    {"white", [](Canvas& c, const Context& x, int) { eyeWhite(c, x); }},
    {"eyeball", [](Canvas& c, const Context& x, int) { eyeball(c, x); }},
    {"eyelid", eyelid},
    {"brow", brow},
    {"lips", lips},
    {"top_hair", [](Canvas& c, const Context& x, int) { topHair(c, x); }},
    {"body", [](Canvas& c, const Context& x, int) { body(c, x); }},
    {"dress", [](Canvas& c, const Context& x, int) { dress(c, x); }},
};

std::string partName(const Job& job) {
    const Settings& s = job.row->settings;
    std::string part = s.text("part");
    std::string side = s.text("side");
    return side.empty() ? part : part + "_" + side;
}

void patient(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    bool chooser = s.text("form", "level") == "chooser";
    // Numbers outside 1 to 4 take the nearest patient, so p is a valid index: 0 gives 0 and 7
    // gives 3.
    int p = std::clamp(firstNumber(job), 1, 4) - 1;
    Context ctx{kLooks[p], chooser ? kChooser : kLevel, chooser ? chooserPlaces() : levelPlaces(), p, s.text("side", "L")};
    std::string part = s.text("part");
    std::string place = partName(job);
    // The tables know these parts only with a side, so a row that names none gets the left one,
    // the default in ctx. Without this line at() would throw for a bare "eyelid".
    if (part == "eyelid" || part == "white" || part == "eyeball" || part == "brow" || part == "ear") place = part + "_" + ctx.side;
    if (part == "back_hair") {
        Context chooserCtx{kLooks[p], kChooser, chooserPlaces(), p, ctx.side};
        placeView(c, chooserCtx, "back_hair", p == 3 ? Pt{1.15, 1} : Pt{1, 1});
        backHair(c, chooserCtx);
        return;
    }
    placeView(c, ctx, place);
    // lastNumber(job) serves as the frame of eyelid and lips and as the variant of brow; the other
    // parts ignore it.
    for (const PartDrawing& d : kParts)
        if (part == d.part) return d.draw(c, ctx, lastNumber(job));
}

// A patient's card for the choice: a small portrait and the patient's name.
void card(Canvas& c, const Job& job) {
    // Unlike the face parts, the card calls no sceneView(). Here y runs downwards, so cy - r is
    // the top of the head, and the arc from 0.15 pi to 0.85 pi is a smile.
    int p = std::clamp(lastNumber(job), 1, 4) - 1;
    const Look& look = kLooks[p];
    Box b = Box{0, 0, c.width(), c.height()}.inset(c.line());
    c.roundRect(b.x, b.y, b.w, b.h, b.small() * 0.14);
    c.outlined(look.dress.lighter(0.6), look.dress.darker(0.3), c.line() * 1.4);
    double cx = b.cx(), cy = b.py(0.42), r = b.w * 0.3;
    if (look.hairStyle != 2) {
        c.ellipse(cx, cy + r * 0.25, r * 1.18, r * 1.25);
        c.outlined(look.hair, look.hair.darker(0.4), c.line());
    }
    if (look.hairStyle == 4) {
        c.circle(cx, cy - r * 1.05, r * 0.35);
        c.outlined(look.hair, look.hair.darker(0.4), c.line());
    }
    c.circle(cx, cy, r);
    c.outlined(look.skin, look.skin.darker(0.4), c.line());
    // The fringe is a plain rectangle from 1.2r to 0.45r above the centre; the clip gives it the
    // round edge of the head.
    c.save();
    c.circle(cx, cy, r + 1);
    c.clip();
    c.roundRect(cx - r * 1.2, cy - r * 1.2, r * 2.4, r * 0.75, 0);
    c.fill(look.hair);
    c.restore();
    for (int side : {-1, 1}) {
        c.ellipse(cx + side * r * 0.38, cy + r * 0.05, r * 0.16, r * 0.13);
        c.outlined(kWhite, kInk, c.line() * 0.6);
        c.circle(cx + side * r * 0.38, cy + r * 0.07, r * 0.08);
        c.fill(look.iris.darker(0.3));
        c.softDisc(cx + side * r * 0.55, cy + r * 0.4, r * 0.16, r * 0.1, rgb(255, 128, 150).withAlpha(0.6));
    }
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), cx, cy + r * 0.35, r * 0.3, 0.15 * kPi, 0.85 * kPi);
    c.stroke(kLip.darker(0.3), c.line());
    c.roundRect(cx - r * 1.1, b.py(0.72), r * 2.2, b.h * 0.08, 6);
    c.fill(look.dress);
    c.text(look.name, cx, b.py(0.88), b.w * 0.8, b.h * 0.13, look.dress.darker(0.5));
}

}  // namespace

// The first entry lists the settings that patient() reads from the row; card() reads none.
std::vector<PictureRecipe> patientRecipes() {
    return {
        {"patient", {"part", "side", "form"}, patient},
        {"patient_card", {}, card},
    };
}
