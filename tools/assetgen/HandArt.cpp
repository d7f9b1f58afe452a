// The hands, drawn in scene coordinates so that nails, bones, dirt and glows land where the
// game puts its targets, and the X-ray scanner pictures.
#include <cmath>

#include "Box.h"
#include "Pictures.h"
#include "SceneView.h"

namespace {

const Rgba kSkin = rgb(243, 201, 168);
const Rgba kNail = rgb(255, 219, 222);
const Rgba kWhite = rgb(255, 255, 255);

// The line from base to nail centre gives the finger its direction; width is the full thickness,
// halved when the capsule is drawn.
struct Finger {
    Pt base, nail;
    double width;
};

// The outline parts overlap on purpose and are joined only when handPath puts them into one path.
struct HandModel {
    std::vector<Pt> palm;
    std::vector<Pt> wrist;
    Finger fingers[5];  // thumb first
};

Pt add(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt sub(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt scaled(Pt a, double k) { return {a.x * k, a.y * k}; }
// Needs a vector with some length, as zero would divide by zero; a finger's base and nail must
// therefore differ.
Pt unit(Pt a) {
    double len = std::hypot(a.x, a.y);
    return {a.x / len, a.y / len};
}
// In the form Canvas::rotate takes: straight down, (0, 1), is 90.
double degrees(Pt dir) { return std::atan2(dir.y, dir.x) * 180 / kPi; }

std::vector<Pt> moved(const std::vector<Pt>& points, Pt by) {
    std::vector<Pt> out;
    for (Pt p : points) out.push_back(add(p, by));
    return out;
}

// The open hand seen from above with its nails, thumb on the left; `nails` are scene points.
HandModel openHand(Pt centre, const Pt (&nails)[5]) {
    HandModel m;
    m.palm = moved({{-125, -235}, {120, -235}, {190, -80}, {215, 60}, {175, 140}, {80, 178}, {-40, 182}, {-120, 125},
                    {-160, 0}, {-150, -120}},
                   centre);
    m.wrist = moved({{-105, -200}, {-112, -440}, {112, -440}, {105, -200}}, centre);
    const Pt bases[5] = {{-95, -110}, {-110, 140}, {5, 170}, {110, 150}, {185, 95}};
    const double widths[5] = {66, 58, 60, 56, 48};
    for (int i = 0; i < 5; ++i) m.fingers[i] = {add(centre, bases[i]), nails[i], widths[i]};
    return m;
}

// The back of the other hand, fingers up and thumb on the right, for the first level.
HandModel backHand() {
    HandModel m;
    m.palm = {{240, 200}, {555, 200}, {615, 320}, {620, 450}, {590, 610}, {470, 665},
              {330, 670}, {210, 630}, {205, 450}, {215, 300}};
    m.wrist = {{265, 210}, {265, 0}, {545, 0}, {545, 210}};
    m.fingers[0] = {{585, 360}, {690, 470}, 64};
    m.fingers[1] = {{530, 625}, {554, 738}, 56};
    m.fingers[2] = {{425, 650}, {425, 752}, 58};
    m.fingers[3] = {{325, 640}, {302, 745}, 56};
    m.fingers[4] = {{230, 600}, {206, 712}, 54};
    return m;
}

// Two poses of the same open hand. Each centre belongs with the nail table after it; mixing them
// would bend the fingers.
const Pt kFrontHandCentre{380, 412};
const Pt kFrontNails[5] = {{148, 416}, {255, 730}, {388, 772}, {507, 718}, {604, 613}};
const Pt kPolishHandCentre{380, 405};
const Pt kPolishNails[5] = {{150, 403}, {255, 725}, {391, 766}, {513, 710}, {609, 608}};

Pt fingerDir(const Finger& f) { return unit(sub(f.nail, f.base)); }
// This is the centre of the rounded end, not the end itself. With a width of 60 it lies 19.2 past
// the nail's centre, and the flesh goes on for another 30.
Pt fingerTip(const Finger& f) { return add(f.nail, scaled(fingerDir(f), f.width * 0.32)); }

// Adds the whole hand as overlapping sub-paths and leaves the painting to the caller. All parts
// run clockwise on screen, so under cairo's default winding rule the overlaps stay filled; a part
// listed the other way round would cut holes.
void handPath(Canvas& c, const HandModel& m) {
    c.polygon(m.wrist);
    c.smooth(m.palm);
    for (const Finger& f : m.fingers) c.capsule(f.base, fingerTip(f), f.width / 2);
}

// Fill and outline of the hand's silhouette.
void handShape(Canvas& c, const HandModel& m, const Rgba& skin) {
    handPath(c, m);
    // The stroke comes first so that the fill hides its inner half and the seams where parts
    // overlap, leaving one outline about line() wide round the whole hand.
    c.stroke(skin.darker(0.4), c.line() * 2);
    // The stroke used the path up, so it has to be built again for the fill.
    handPath(c, m);
    c.fill(skin);
}

// Only adds the path, with `along` measured down the finger and `across` over it. The turn is
// undone before returning, but the path keeps it.
void nailShape(Canvas& c, Pt centre, Pt dir, double along, double across) {
    c.save();
    c.translate(centre.x, centre.y);
    c.rotate(degrees(dir));
    c.roundRect(-along / 2, -across / 2, along, across, across * 0.45);
    c.restore();
}

void nails(Canvas& c, const HandModel& m) {
    for (const Finger& f : m.fingers) {
        // The polish mask in hand repeats these two factors so that its holes match the painted
        // nails; change both together.
        nailShape(c, f.nail, fingerDir(f), f.width * 0.62, f.width * 0.66);
        c.outlined(kNail, kNail.darker(0.35), c.line() * 0.7);
    }
}

void knuckles(Canvas& c, const HandModel& m) {
    // Starts at 1 because the thumb gets no crease.
    for (int i = 1; i < 5; ++i) {
        const Finger& f = m.fingers[i];
        Pt dir = fingerDir(f);
        // The finger's direction turned by 90 degrees; the crease runs 0.22 of the width to each
        // side of a point 40 past the base.
        Pt side{-dir.y, dir.x};
        Pt mid = add(f.base, scaled(dir, 40));
        c.line(add(mid, scaled(side, f.width * 0.22)), sub(mid, scaled(side, f.width * 0.22)), kSkin.darker(0.25),
               c.line() * 0.6);
    }
}

// The "at" setting wins when present; otherwise the scene point chosen by the calling picture is
// used.
Placement placementOf(const Job& job, Pt fallback) {
    auto at = job.row->settings.point("at");
    Placement p;
    p.at = at ? Pt{at->first, at->second} : fallback;
    return p;
}

void hand(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    std::string view = s.text("view", "open");
    Rgba skin = s.color("skin", kSkin);
    if (view == "back") {
        // The view has to be set before anything is drawn, because the model's points are scene
        // coordinates.
        sceneView(c, placementOf(job, {427, 414}));
        HandModel m = backHand();
        handShape(c, m, skin);
        knuckles(c, m);
        nails(c, m);
        return;
    }
    // The mask uses the same pose as the polish view, so that the two pictures line up.
    bool polish = view == "polish" || view == "polish_mask";
    Pt centre = polish ? kPolishHandCentre : kFrontHandCentre;
    sceneView(c, placementOf(job, centre));
    HandModel m = openHand(centre, polish ? kPolishNails : kFrontNails);
    handShape(c, m, skin);
    knuckles(c, m);
    if (view == "polish_mask") {
        // Here the nails are cut out instead of painted: the five shapes form one path, and clear
        // makes them transparent in the finished hand.
        for (const Finger& f : m.fingers) nailShape(c, f.nail, fingerDir(f), f.width * 0.62, f.width * 0.66);
        c.clear();
        return;
    }
    nails(c, m);
}

// The first level's close-up of the back of the hand around the cut.
void zoomHand(Canvas& c, const Job& job) {
    Rgba skin = job.row->settings.color("skin", kSkin);
    sceneView(c, placementOf(job, {510, 724}));
    std::vector<Pt> outline = {{140, 250},  {880, 250},  {900, 640}, {875, 900}, {800, 1030}, {680, 1090},
                               {520, 1110}, {370, 1090}, {240, 1030}, {150, 900}, {125, 640}};
    c.smooth(outline);
    c.outlined(skin, skin.darker(0.4), c.line() * 2);
    for (int i = 0; i < 4; ++i) {
        // Four creases at x = 290, 440, 590 and 740. Their angles lie around straight down, so
        // each is the lower part of a circle.
        double x = 290 + i * 150;
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), x, 1010, 50, 0.2 * kPi, 0.8 * kPi);
        c.stroke(skin.darker(0.2), c.line());
    }
    // The remainders scatter the dots without random numbers, so the picture is the same each
    // time: dot 0 is at (200, 320), dot 1 at (373, 571). One shared fill keeps overlapping dots
    // from darkening.
    for (int i = 0; i < 14; ++i) c.circle(200 + (i * 173) % 620, 320 + (i * 251) % 620, 3 + i % 3);
    c.fill(skin.darker(0.12));
}

// Brown dirt over the open hand, thick enough that washing it off in steps shows.
void dust(Canvas& c, const Job& job) {
    sceneView(c, placementOf(job, {380, 479}));
    HandModel m = openHand(kFrontHandCentre, kFrontNails);
    c.save();
    // The clip keeps the dirt within the silhouette. It uses the path up, which is why the hand is
    // added again for the base coat.
    handPath(c, m);
    c.clip();
    handPath(c, m);
    c.fill(rgb(141, 110, 99).withAlpha(0.35));
    for (int i = 0; i < 60; ++i) {
        // Fixed multipliers spread the 60 blobs in a repeatable way; blob 1 is at (227, 231) with
        // radius 21. Those that land off the hand are cut away by the clip.
        double x = 90 + (i * 137) % 600, y = 20 + (i * 211) % 800;
        double r = 14 + (i * 7) % 22;
        c.softDisc(x, y, r, r * 0.8, rgb(121, 85, 72).withAlpha(0.75));
    }
    c.restore();
}

// The hand's skeleton for the X-ray; picture n shows bone n cracked, 0 (or "healed") none.
void bones(Canvas& c, const Job& job) {
    const Settings& s = job.row->settings;
    sceneView(c, placementOf(job, {380, 479}));
    HandModel m = openHand(kFrontHandCentre, kFrontNails);
    // All bones are placed from this point, (380, 207).
    Pt wrist = add(kFrontHandCentre, {0, -205});
    Rgba bone = rgb(236, 245, 255);
    Rgba edge = rgb(144, 202, 249);
    // Runs for -1 and 1 only, giving two forearm bones that spread slightly towards the far end.
    for (int k = -1; k <= 1; k += 2) {
        c.capsule(add(wrist, {k * 45.0, -40}), add(wrist, {k * 55.0, -260}), 24);
        c.outlined(bone, edge, c.line());
    }
    for (int i = 0; i < 7; ++i) {
        // Seven small bones 25 apart, from 75 left to 75 right of the wrist, every second one 18
        // lower.
        c.circle(wrist.x - 75 + i * 25, wrist.y + (i % 2) * 18, 17);
        c.outlined(bone, edge, c.line());
    }
    for (int i = 0; i < 5; ++i) {
        const Finger& f = m.fingers[i];
        // The roots sit close together, 36 apart, and fan out to the finger bases. The .0 keeps
        // the value a double, since braces don't accept an int variable there.
        Pt root = add(wrist, {-70 + i * 36.0, 25});
        c.capsule(root, f.base, f.width * 0.16);
        c.outlined(bone, edge, c.line());
        int segments = i == 0 ? 2 : 3;
        Pt tip = fingerTip(f);
        for (int k = 0; k < segments; ++k) {
            // Each segment fills its share of the finger from 0.08 to 0.86, which leaves room for
            // a joint. With three segments the first runs from about 0.03 to 0.29 of the finger
            // and the next starts at 0.36.
            Pt a = add(f.base, scaled(sub(tip, f.base), (k + 0.08) / segments));
            Pt b = add(f.base, scaled(sub(tip, f.base), (k + 0.86) / segments));
            c.capsule(a, b, f.width * 0.17);
            c.outlined(bone, edge, c.line());
        }
    }
    const Pt cracks[4] = {{288, 389}, {316, 615}, {416, 639}, {507, 609}};
    int n = lastNumber(job);
    // Anything without a crack to show gets a green glow over the hand and stops here, which also
    // keeps n - 1 inside the table.
    if (s.text("state") == "healed" || n < 1 || n > 4) {
        c.softDisc(kFrontHandCentre.x, kFrontHandCentre.y + 80, 260, 320, rgb(129, 199, 132).withAlpha(0.25));
        return;
    }
    Pt at = cracks[n - 1];
    c.softDisc(at.x, at.y, 40, 40, rgb(255, 82, 82).withAlpha(0.6));
    // The glow has used its path up, so this zigzag of three strokes starts clean and is centred
    // on the crack.
    cairo_move_to(c.cr(), at.x - 22, at.y + 14);
    cairo_line_to(c.cr(), at.x - 8, at.y - 6);
    cairo_line_to(c.cr(), at.x + 4, at.y + 10);
    cairo_line_to(c.cr(), at.x + 22, at.y - 12);
    c.stroke(rgb(198, 40, 40), c.line() * 1.6);
}

// A red glow along one finger (the number), for the nail that needs its injection.
void fingerGlow(Canvas& c, const Job& job) {
    const Pt points[5] = {{194, 398}, {309, 628}, {410, 662}, {504, 627}, {586, 558}};
    // Clamping keeps the index in the table: 0 or less is treated as the thumb, more than 5 as the
    // last finger.
    int n = std::clamp(lastNumber(job), 1, 5);
    Placement p;
    p.at = points[n - 1];
    sceneView(c, p);
    HandModel m = openHand(kFrontHandCentre, kFrontNails);
    Pt dir = fingerDir(m.fingers[n - 1]);
    double half = std::min(c.width(), c.height()) * 0.5;
    for (int i = 0; i < 7; ++i) {
        // Seven discs sit along the finger from -3 to 3 steps about the picture's point. With half
        // at 80 the step is 20; the translucent discs overlap and build up a continuous band.
        Pt at = add(p.at, scaled(dir, (i - 3) * half / 4));
        c.softDisc(at.x, at.y, m.fingers[n - 1].width * 0.7, m.fingers[n - 1].width * 0.7, rgb(255, 82, 82).withAlpha(0.3));
    }
}

// The injured nail of finger (first number): piece 1 cracked plate, 2 dirt under the tip,
// 3 a broken sliver, 4 the sore nail bed; each at its own point, all along the finger.
void nailPiece(Canvas& c, const Job& job) {
    // Rows are pieces and columns are fingers. The points only place the picture; the piece itself
    // is drawn from the hand model, so it stays on the nail when a point is shifted.
    const Pt points[4][5] = {{{148, 416}, {255, 730}, {388, 772}, {507, 718}, {604, 613}},
                             {{150, 425}, {264, 734}, {401, 772}, {521, 722}, {615, 612}},
                             {{148, 428}, {266, 734}, {401, 774}, {526, 720}, {617, 613}},
                             {{149, 425}, {266, 734}, {401, 774}, {526, 720}, {617, 613}}};
    int finger = std::clamp(firstNumber(job), 1, 5);
    int piece = std::clamp(lastNumber(job), 1, 4);
    Placement p;
    p.at = points[piece - 1][finger - 1];
    sceneView(c, p);
    HandModel m = openHand(kFrontHandCentre, kFrontNails);
    const Finger& f = m.fingers[finger - 1];
    Pt dir = fingerDir(f);
    double along = f.width * 0.62, across = f.width * 0.66;
    if (piece == 1) {
        nailShape(c, f.nail, dir, along, across);
        c.outlined(rgb(255, 236, 179), rgb(161, 136, 127), c.line());
        Pt side{-dir.y, dir.x};
        // The crack is a bent line from one side of the nail, past its middle, to the other side,
        // built from the finger's own directions so that it turns with the finger.
        cairo_move_to(c.cr(), f.nail.x + side.x * across * 0.4, f.nail.y + side.y * across * 0.4);
        cairo_line_to(c.cr(), f.nail.x + dir.x * 4, f.nail.y + dir.y * 4);
        cairo_line_to(c.cr(), f.nail.x - side.x * across * 0.3 + dir.x * 10, f.nail.y - side.y * across * 0.3 + dir.y * 10);
        c.stroke(rgb(121, 85, 72), c.line());
    } else if (piece == 2) {
        // The strip reaches from 0.175 to 0.525 of the nail's length past its centre, so it just
        // crosses the tip edge at 0.5.
        Pt at = add(f.nail, scaled(dir, along * 0.35));
        nailShape(c, at, dir, along * 0.35, across * 0.9);
        c.fill(rgb(109, 76, 65).withAlpha(0.8));
    } else if (piece == 3) {
        Pt at = add(f.nail, scaled(dir, along * 0.55));
        Pt side{-dir.y, dir.x};
        // A triangle with its base across the nail near the tip and its point 1.05 nail lengths
        // from the centre.
        c.polygon({add(at, scaled(side, across * 0.3)), add(at, scaled(dir, along * 0.5)), sub(at, scaled(side, across * 0.2))});
        c.outlined(rgb(255, 245, 230), rgb(161, 136, 127), c.line() * 0.8);
    } else {
        nailShape(c, f.nail, dir, along * 0.8, across * 0.8);
        c.fill(rgb(239, 83, 80).withAlpha(0.55));
    }
}

// The decoration scene's nail (setting "nail", 1 to 5): picture 1 is the base (also the hit area, so the nail fills the part of the
// picture the game uses as its box) and the top gloss that lies over the paint.
void polishNail(Canvas& c, const Job& job) {
    const Pt hitCentres[5] = {{154, 406}, {258, 725}, {392, 766}, {516, 708}, {611, 605}};
    const Pt hitScales[5] = {{0.4, 0.3}, {0.45, 0.47}, {0.23, 0.5}, {0.15, 0.5}, {0.1, 0.45}};
    int n = std::clamp(int(job.row->settings.number("nail", 1)), 1, 5);
    // Only number 2 is the gloss; any other number gives the base.
    bool top = lastNumber(job) == 2;
    Placement p;
    p.at = kPolishNails[n - 1];
    double w = c.width(), h = c.height();
    sceneView(c, p);
    HandModel m = openHand(kPolishHandCentre, kPolishNails);
    const Finger& f = m.fingers[n - 1];
    Pt dir = fingerDir(f);
    double boxW = w * hitScales[n - 1].x, boxH = h * hitScales[n - 1].y;
    // The longer side of the box is taken as the nail's length, whichever axis it lies on. A thumb
    // picture of 200 by 200 has a box of 80 by 60, which gives 84 along and 57 across.
    double along = std::max(boxW, boxH) * 1.05, across = std::min(boxW, boxH) * 0.95;
    // Drawn at the hit centre, a few units from the nail point that places the picture. The path
    // is left pending for whichever branch paints it.
    nailShape(c, hitCentres[n - 1], dir, along, across);
    if (!top) {
        c.outlined(kNail, kNail.darker(0.35), c.line() * 0.8);
        return;
    }
    // The gloss has an outline but no fill, so the paint beneath stays visible; the thin white
    // strip, set off to one side, adds the shine.
    c.stroke(kNail.darker(0.35), c.line() * 0.8);
    Pt side{-dir.y, dir.x};
    Pt shineAt = add(hitCentres[n - 1], scaled(side, across * 0.22));
    nailShape(c, shineAt, dir, along * 0.5, across * 0.14);
    c.fill(kWhite.withAlpha(0.75));
}

// The bandage that covers finger (number)'s broken nail, wrapped across the finger.
// The game centres the picture on its plaster point, down the finger from the nail;
// the bandage itself lies on the nail.
void fingerPlaster(Canvas& c, const Job& job) {
    const Pt points[5] = {{206, 399}, {291, 671}, {404, 712}, {515, 665}, {595, 570}};
    int n = std::clamp(lastNumber(job), 1, 5);
    Placement p;
    p.at = points[n - 1];
    sceneView(c, p);
    HandModel m = openHand(kFrontHandCentre, kFrontNails);
    const Finger& f = m.fingers[n - 1];
    c.save();
    c.translate(f.nail.x, f.nail.y);
    // The extra 90 degrees lays the long side across the finger instead of along it.
    c.rotate(degrees(fingerDir(f)) + 90);
    // For a width of 60 the bandage is 90 by 42, so it sticks out 15 on each side of the finger.
    double len = f.width * 1.5, thick = f.width * 0.7;
    c.roundRect(-len / 2, -thick / 2, len, thick, thick * 0.45);
    c.outlined(rgb(240, 200, 160));
    c.roundRect(-len * 0.2, -thick * 0.36, len * 0.4, thick * 0.72, thick * 0.2);
    c.outlined(rgb(255, 236, 220));
    c.restore();
}

// The X-ray scanner: the head that hangs from above, the dark lens and the window brush.
void scanner(Canvas& c, const Job& job) {
    std::string part = job.row->settings.text("part", "head");
    Box b = Box{0, 0, c.width(), c.height()}.inset(c.line());
    if (part == "head") {
        // The arm comes first and ends at half the height; the body starts at 0.4 and covers its
        // lower end.
        c.roundRect(b.px(0.4), b.y, b.w * 0.2, b.h * 0.5, 6);
        c.outlined(rgb(176, 190, 197));
        c.roundRect(b.x, b.py(0.4), b.w, b.h * 0.5, b.w * 0.2);
        c.outlined(rgb(120, 144, 156));
        c.circle(b.px(0.25), b.py(0.62), b.small() * 0.06);
        c.outlined(rgb(129, 199, 132));
        c.circle(b.px(0.42), b.py(0.62), b.small() * 0.06);
        c.outlined(rgb(255, 213, 79));
        c.label("X-RAY", b.px(0.68), b.py(0.66), b.w * 0.4, b.h * 0.12, kWhite);
        c.roundRect(b.px(0.3), b.py(0.86), b.w * 0.4, b.h * 0.14, 6);
        c.outlined(rgb(96, 125, 139));
    } else if (part == "lens") {
        c.circle(b.cx(), b.cy(), b.small() / 2);
        c.outlined(rgb(13, 27, 62).withAlpha(0.92), rgb(96, 125, 139), c.line() * 3);
        // A thin lighter ring just inside the rim, stroked without a fill so that the dark glass
        // stays as it is.
        c.circle(b.cx(), b.cy(), b.small() * 0.44);
        c.stroke(rgb(100, 181, 246).withAlpha(0.6), c.line());
    } else {
        // Any other part name gives the brush, a plain white disc as large as the lens.
        c.circle(b.cx(), b.cy(), b.small() / 2);
        c.fill(kWhite);
    }
}

}  // namespace

// The key lists match what the functions read, with "at" read through placementOf. Rows with an
// empty list take their position from tables chosen by the job's numbers.
std::vector<PictureRecipe> handRecipes() {
    return {
        {"hand", {"view", "at", "skin"}, hand},
        {"zoom_hand", {"at", "skin"}, zoomHand},
        {"dust", {"at"}, dust},
        {"bones", {"at", "state"}, bones},
        {"finger_glow", {}, fingerGlow},
        {"nail_piece", {}, nailPiece},
        {"polish_nail", {"nail"}, polishNail},
        {"finger_plaster", {}, fingerPlaster},
        {"scanner", {"part"}, scanner},
    };
}
