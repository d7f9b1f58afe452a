/*
 * Sorts pictures into groups by a table of patterns, packs each group's trimmed pictures into PNG
 * pages and writes an index of where each one landed. makeAtlases asks the table for every
 * picture's group, then worker threads run makeGroup, which loads and trims the pieces, lets
 * packGroup choose a page width and has writePage draw to temporary files. The workers share a job
 * counter and write to separate result slots. Old pages are removed and new ones committed once
 * all workers have ended without an error, with the index last.
 */
#include "Atlas.h"

#include <cairo.h>
#include <fnmatch.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include "OutputFile.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPageSide = 2048;
// Pages are kept to about this many pixels, so that the engine's decode pool decodes a scene's
// pages side by side; a page is at least a full-screen picture (768 x 1024) tall.
constexpr long long kPagePixels = 1100LL * 1100LL;
constexpr int kMinPageHeight = 1040;
constexpr int kPad = 1;  // each picture's edge repeated once round it, so sampling never reaches a neighbour

std::string trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The name becomes part of a page's file name and a field of the tab-separated index, so slashes,
// dots, tabs and spaces are refused along with capitals.
bool goodGroupName(const std::string& g) {
    return !g.empty() && std::all_of(g.begin(), g.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// Lets a unique_ptr own a cairo surface, so the early error returns below still release it.
struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

// One picture of a group: its pixels (premultiplied, as cairo holds them) and where it goes.
struct Piece {
    std::string name;
    Surface surface;
    int width = 0, height = 0;
    // A drawnW of 0 marks a wholly clear picture: packPages and writePage pass over it, and its
    // index line keeps page 0 and zeros for place and size.
    int left = 0, top = 0, drawnW = 0, drawnH = 0;  // the drawn part, with a clear pixel round it
    int page = 0, x = 0, y = 0;                     // where the drawn part lands
    uintmax_t bytes = 0;
};

uint32_t pixelAt(const Piece& p, int x, int y) {
    const auto* data = cairo_image_surface_get_data(p.surface.get());
    const int stride = cairo_image_surface_get_stride(p.surface.get());
    // Rows lie stride bytes apart, which can be more than 4 * width, so the row is found in bytes
    // and the column in whole pixels.
    uint32_t px = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x];
    // The top byte of an RGB24 pixel is undefined in cairo; without this an opaque picture could
    // be taken for a clear one and trimmed away.
    if (cairo_image_surface_get_format(p.surface.get()) == CAIRO_FORMAT_RGB24) px |= 0xff000000u;
    return px;
}

// The same box the engine trims a loose picture to: every pixel with any alpha and one round it.
void findDrawnPart(Piece& p) {
    // The box starts inside out, so the first drawn pixel sets all four edges, and an x1 still at
    // -1 means none was found.
    int x0 = p.width, x1 = -1, y0 = p.height, y1 = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (pixelAt(p, x, y) >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return;  // wholly clear: nothing to store
    // Drawn columns 10 to 19 of a picture 100 wide become 9 to 20, a drawnW of 12. Where the
    // drawing touches the picture's edge the clamp leaves that clear column out.
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(p.width - 1, x1 + 1);
    y1 = std::min(p.height - 1, y1 + 1);
    p.left = x0;
    p.top = y0;
    p.drawnW = x1 - x0 + 1;
    p.drawnH = y1 - y0 + 1;
}

std::string loadPiece(const std::string& pack, Piece& p) {
    const std::string path = pack + "/" + p.name;
    p.surface.reset(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(p.surface.get()) != CAIRO_STATUS_SUCCESS) return "cannot read " + path;
    cairo_surface_flush(p.surface.get());
    p.width = cairo_image_surface_get_width(p.surface.get());
    p.height = cairo_image_surface_get_height(p.surface.get());
    std::error_code ec;
    p.bytes = fs::file_size(path, ec);
    findDrawnPart(p);
    if (p.drawnW + 2 * kPad > kPageSide || p.drawnH + 2 * kPad > kPageSide) return p.name + " is too big for a page";
    return "";
}

struct Box {
    int x, y, w, h;
};

// The comparisons are strict, so boxes that only share an edge do not overlap and split keeps a
// free box lying right beside the used one.
bool overlaps(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool contains(const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The free space of one page as overlapping maximal boxes; a piece goes where its bottom
// edge is highest up the page (then leftmost), so the pages fill from the top and can be cut short.
class PageSpace {
public:
    PageSpace(int w, int h) : free_{{0, 0, w, h}} {}

    // On false x and y are left as they were and no space is taken, so the caller can go on to the
    // next page.
    bool place(int w, int h, int& x, int& y) {
        const Box* best = nullptr;
        for (const Box& f : free_)
            if (f.w >= w && f.h >= h && (!best || f.y < best->y || (f.y == best->y && f.x < best->x))) best = &f;
        if (!best) return false;
        // The corner is copied out first, because split rebuilds free_ and best would then point
        // at nothing valid.
        const Box used{best->x, best->y, w, h};
        x = used.x;
        y = used.y;
        split(used);
        return true;
    }

private:
    // Each free box that the used one overlaps gives way to as many as four strips, left, right,
    // above and below, each as long as the old box, so the strips overlap one another. Using 30 x
    // 20 at the top left of a 100 x 100 box leaves 70 x 100 at x 30 and 100 x 80 at y 20.
    void split(const Box& used) {
        std::vector<Box> next;
        for (const Box& f : free_) {
            if (!overlaps(f, used)) {
                next.push_back(f);
                continue;
            }
            if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
            if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
            if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
            if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
        }
        free_.clear();
        for (size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            // A box inside another offers no extra room and is dropped. Two equal boxes contain
            // each other, so j < i decides and the earlier one stays; without that test they would
            // both go or both stay.
            for (size_t j = 0; j < next.size() && !inside; ++j)
                inside = j != i && contains(next[j], next[i]) && (!contains(next[i], next[j]) || j < i);
            if (!inside) free_.push_back(next[i]);
        }
    }

    std::vector<Box> free_;
};

// Rounds up to a multiple of 4, never below 4: 5 gives 8, 8 stays 8. The 0 of a page that holds
// only clear pictures gives 4, so there is still a surface to write.
int roundUp4(int v) { return std::max(4, (v + 3) / 4 * 4); }

// The pixel budget divided by the width, held between the two limits: width 2048 gives 590, raised
// to 1040; 1024 gives 1181; 512 gives 2363, cut to 2048.
int pageHeight(int width) {
    return int(std::min<long long>(kPageSide, std::max<long long>(kMinPageHeight, kPagePixels / width)));
}

// Packs the pieces into pages `width` wide; returns the pixels of the pages cut to what they hold.
long long packPages(std::vector<Piece*>& pieces, int width, int& pageCount) {
    std::vector<PageSpace> pages;
    std::vector<std::pair<int, int>> extents;
    for (Piece* p : pieces) {
        if (p->drawnW == 0) continue;  // nothing stored; framed on the first page
        const int w = p->drawnW + 2 * kPad, h = p->drawnH + 2 * kPad;
        int x = 0, y = 0;
        // Pages are tried from the first, so small later pieces fill gaps in earlier pages. When
        // the loop stops short of the end, place has already taken the space.
        size_t page = 0;
        while (page < pages.size() && !pages[page].place(w, h, x, y)) ++page;
        if (page == pages.size()) {
            pages.emplace_back(width, pageHeight(width));
            extents.emplace_back(0, 0);
            if (!pages.back().place(w, h, x, y)) return -1;  // wider than the page
        }
        p->page = int(page);
        // The reserved box includes the border; the stored place is that of the drawn part, one
        // pixel in from it.
        p->x = x + kPad;
        p->y = y + kPad;
        extents[page].first = std::max(extents[page].first, x + w);
        extents[page].second = std::max(extents[page].second, y + h);
    }
    // Clear pictures name the first page in the index, so there has to be one even if nothing was
    // placed.
    pageCount = std::max<int>(1, int(pages.size()));
    long long pixels = 0;
    for (const auto& [w, h] : extents) pixels += (long long)roundUp4(w) * roundUp4(h);
    return pixels;
}

// Largest pieces first, at the page width that gives fewest pages (each may cost a draw call),
// then wastes least.
int packGroup(std::vector<Piece*>& pieces) {
    // The sort is stable, so pieces with the same longest side keep their given order and the same
    // input is packed the same way on every run.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece* a, const Piece* b) {
        return std::max(a->drawnW, a->drawnH) > std::max(b->drawnW, b->drawnH);
    });
    int bestWidth = kPageSide, bestPages = 0, pages = 1;
    long long bestPixels = -1;
    // Widths go from 2048 down to 512 in steps of 128. On a full tie the wider page stays, as only
    // a strictly better result replaces it.
    for (int width = kPageSide; width >= 512; width -= 128) {
        const long long pixels = packPages(pieces, width, pages);
        if (pixels < 0) continue;
        if (bestPixels < 0 || pages < bestPages || (pages == bestPages && pixels < bestPixels)) {
            bestPixels = pixels;
            bestPages = pages;
            bestWidth = width;
        }
    }
    // Every trial overwrote the pieces' page and place, so the chosen width is packed once more to
    // bring its layout back.
    packPages(pieces, bestWidth, pages);
    return pages;
}

// Pages count from 0 in the code and from 1 in file names: page 0 of group "tools" is tools-1.png.
std::string pageName(const std::string& group, int page) { return group + "-" + std::to_string(page + 1) + ".png"; }

// Draws one page (each piece's drawn part and its repeated edge) and writes it under a temporary name.
std::string writePage(const std::vector<Piece*>& pieces, int page, const std::string& finalPath,
                      const std::string& tempDir, std::unique_ptr<OutputFile>& out) {
    int w = 0, h = 0;
    for (const Piece* p : pieces)
        if (p->page == page && p->drawnW) {
            w = std::max(w, p->x + p->drawnW + kPad);
            h = std::max(h, p->y + p->drawnH + kPad);
        }
    // A new ARGB32 surface starts out clear, so the gaps between pieces stay transparent.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, roundUp4(w), roundUp4(h)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return "cannot make a page";
    cairo_surface_flush(surface.get());
    auto* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (const Piece* p : pieces) {
        if (p->page != page || !p->drawnW) continue;
        // The loops run one pixel past the drawn part on each side and the clamps bring the
        // reading back to the nearest edge. With a drawnH of 10, dy goes from -1 to 10 and reads
        // rows 0, 0, 1 and so on to 9, 9.
        for (int dy = -kPad; dy < p->drawnH + kPad; ++dy) {
            auto* row = reinterpret_cast<uint32_t*>(data + size_t(p->y + dy) * size_t(stride));
            const int sy = p->top + std::clamp(dy, 0, p->drawnH - 1);
            for (int dx = -kPad; dx < p->drawnW + kPad; ++dx)
                row[p->x + dx] = pixelAt(*p, p->left + std::clamp(dx, 0, p->drawnW - 1), sy);
        }
    }
    // The pixels were written behind cairo's back, so it has to be told before it reads the
    // surface again.
    cairo_surface_mark_dirty(surface.get());
    out = std::make_unique<OutputFile>(finalPath, tempDir, ".png");
    if (cairo_surface_write_to_png(surface.get(), out->tempPath().c_str()) != CAIRO_STATUS_SUCCESS)
        return "cannot write " + finalPath;
    return "";
}

// One worker fills each result and the main thread reads it after the join, so no lock is needed.
// An empty error means success.
struct GroupResult {
    std::string error;
    std::vector<std::unique_ptr<OutputFile>> pages;
    std::vector<std::string> indexLines;
};

void makeGroup(const std::string& group, const std::vector<std::string>& names, const std::string& pack,
               const std::string& dir, const std::string& tempDir, GroupResult& result) {
    // Sized once and not grown afterwards, since order holds pointers into it.
    std::vector<Piece> pieces(names.size());
    std::vector<Piece*> order;
    for (size_t i = 0; i < names.size(); ++i) {
        pieces[i].name = names[i];
        result.error = loadPiece(pack, pieces[i]);
        if (!result.error.empty()) return;
        order.push_back(&pieces[i]);
    }
    const int pages = packGroup(order);
    for (int page = 0; page < pages; ++page) {
        std::unique_ptr<OutputFile> out;
        result.error = writePage(order, page, dir + "/" + pageName(group, page), tempDir, out);
        if (!result.error.empty()) return;
        result.pages.push_back(std::move(out));
    }
    // packGroup sorts only the pointers, so the lines keep the order of names. After name and page
    // come the place and size on the page, the whole picture's size, the drawn part's offset in it
    // and the file's bytes.
    for (const Piece& p : pieces) {
        std::ostringstream line;
        line << p.name << '\t' << pageName(group, p.page) << '\t' << p.x << '\t' << p.y << '\t' << p.drawnW << '\t'
             << p.drawnH << '\t' << p.width << '\t' << p.height << '\t' << p.left << '\t' << p.top << '\t' << p.bytes;
        result.indexLines.push_back(line.str());
    }
}

}  // namespace

bool AtlasTable::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read it";
        return false;
    }
    std::stringstream all;
    all << in.rdbuf();
    path_ = path;
    text_ = all.str();
    std::istringstream lines(text_);
    std::string line;
    // Blank lines and # lines are skipped but still counted, so a message gives the line number an
    // editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string text = trimmed(line);
        if (text.empty() || text[0] == '#') continue;
        const size_t bar = text.find('|');
        AtlasRule rule;
        rule.line = number;
        // A row without a bar leaves both fields empty and fails the same check as a bad group
        // name.
        rule.group = bar == std::string::npos ? "" : trimmed(text.substr(0, bar));
        rule.pattern = bar == std::string::npos ? "" : trimmed(text.substr(bar + 1));
        if (!goodGroupName(rule.group) || rule.pattern.empty() || rule.pattern.find('|') != std::string::npos) {
            error = path + ":" + std::to_string(number) + ": want 'group | picture' (group of a-z, 0-9, - and _)";
            return false;
        }
        rules_.push_back(rule);
    }
    return true;
}

std::string AtlasTable::groupOf(const std::string& name) const {
    // The first matching rule wins, so a narrow exception has to stand above a wider pattern. With
    // these flags * also matches slashes and a backslash is an ordinary character.
    for (const AtlasRule& rule : rules_)
        if (fnmatch(rule.pattern.c_str(), name.c_str(), FNM_NOESCAPE) == 0) return rule.group == "loose" ? "" : rule.group;
    return "";
}

bool atlasPagesPresent(const std::string& pack) {
    std::ifstream index(pack + "/atlases/index");
    std::string line, name, page;
    // The first line is the format header, not a picture's row.
    std::getline(index, line);
    while (std::getline(index, line)) {
        std::istringstream fields(line);
        if (std::getline(fields, name, '\t') && std::getline(fields, page, '\t') &&
            !fs::exists(pack + "/atlases/" + page))
            return false;
    }
    // Reading to the end sets eof. An index that could not be opened fails without it, and so
    // counts as not present.
    return bool(index.eof());
}

std::string AtlasTable::ruleMatchingNothing(const std::vector<std::string>& pictures) const {
    // Each rule is tried by itself, regardless of order, so one that earlier rules hide completely
    // still counts as matching.
    for (const AtlasRule& rule : rules_) {
        const bool matches = std::any_of(pictures.begin(), pictures.end(), [&](const std::string& name) {
            return fnmatch(rule.pattern.c_str(), name.c_str(), FNM_NOESCAPE) == 0;
        });
        if (!matches) return path_ + ":" + std::to_string(rule.line) + ": '" + rule.pattern + "' is no picture of the manifest";
    }
    return "";
}

std::string makeAtlases(const AtlasTable& table, const std::vector<std::string>& pictures, const std::string& pack,
                        const std::string& tempDir, unsigned threads) {
    // The map keeps groups sorted by name, which fixes the order of jobs, results and index lines
    // whichever worker finishes first.
    std::map<std::string, std::vector<std::string>> groups;
    for (const std::string& name : pictures)
        if (std::string group = table.groupOf(name); !group.empty()) groups[group].push_back(name);
    const std::string dir = pack + "/atlases";
    std::error_code ec;
    fs::create_directories(dir, ec);

    std::vector<std::pair<std::string, std::vector<std::string>>> jobs(groups.begin(), groups.end());
    std::vector<GroupResult> results(jobs.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    // No more threads than groups: 8 threads for 3 groups start 3. At least one starts even with
    // no groups, and it ends at once.
    for (unsigned t = 0; t < std::max(1u, std::min<unsigned>(threads, unsigned(jobs.size()))); ++t)
        workers.emplace_back([&] {
            // next++ is atomic, so each job goes to exactly one worker, and a worker with small
            // groups simply takes more of them.
            for (size_t i = next++; i < jobs.size(); i = next++)
                makeGroup(jobs[i].first, jobs[i].second, pack, dir, tempDir, results[i]);
        });
    for (std::thread& w : workers) w.join();
    // No old page has been removed yet, so an error in any group returns before the replacing
    // starts.
    for (const GroupResult& r : results)
        if (!r.error.empty()) return r.error;

    // The old pages go, the new ones move in, and the index comes last.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec))
        if (entry.path().extension() == ".png") fs::remove(entry.path(), ec);
    std::string index = "hand-clinic-atlas 1\n";
    for (GroupResult& r : results) {
        for (auto& page : r.pages)
            if (std::string why = page->commit(); !why.empty()) return why;
        for (const std::string& line : r.indexLines) index += line + "\n";
    }
    OutputFile out(dir + "/index", tempDir, "");
    {
        // The block closes the stream before the commit, and the flush brings out a failed write
        // while it can still be reported.
        std::ofstream file(out.tempPath(), std::ios::binary);
        file << index;
        if (!file.flush()) return "cannot write " + dir + "/index";
    }
    return out.commit();
}
