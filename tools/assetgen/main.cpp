// assetgen: makes the game's asset pack (pictures, sounds, particle files) from the manifest.
//
//   assetgen --manifest assets/manifest --out build/assets [--jobs N] [--check]
//   assetgen --icon SIZE --out FILE.png      (the program's icon for the desktop)
//
// The pictures that the table "atlases" beside the manifest groups are also packed into atlas
// pages (atlases/<group>-<n>.png and atlases/index), made again when a member or the table changes.
// Every sound is made twice from one wave: its own file and an Ogg Vorbis copy (sounds/<name>.ogg,
// listed in sounds/index).
//
// Only files whose recipe changed (or that are missing) are made again; a bad manifest row
// stops the run before anything is written.
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AppIcon.h"
#include "Atlas.h"
#include "Manifest.h"
#include "OutputFile.h"
#include "Recipes.h"
#include "SoundCopies.h"
#include "SourceHashes.h"
#include "Stamps.h"

namespace fs = std::filesystem;

namespace {

// Zero carries a meaning in both numbers: for `jobs` one worker per core, for `iconSize` the
// normal pack run instead of an icon.
struct Options {
    std::string manifest, out;
    unsigned jobs = 0;
    bool checkOnly = false;
    int iconSize = 0;
};

// Returns false for an unknown option, one that lacks its value, or a set that does not fit the
// mode: an icon needs just --out, a check just --manifest, a pack both.
bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--manifest" && hasValue) o.manifest = argv[++i];
        else if (a == "--out" && hasValue) o.out = argv[++i];
        else if (a == "--jobs" && hasValue) o.jobs = unsigned(std::max(1, std::atoi(argv[++i])));
        else if (a == "--check") o.checkOnly = true;
        else if (a == "--icon" && hasValue) o.iconSize = std::atoi(argv[++i]);
        else return false;
    }
    if (o.iconSize) return !o.out.empty();
    return !o.manifest.empty() && (o.checkOnly || !o.out.empty());
}

std::string extensionOf(const std::string& name) {
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot);
}

// Font set-up is not safe to race; do it once before the workers start.
void warmUpFonts() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(s);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_text_extents_t ext;
    // Selecting a face only notes the choice; measuring text makes cairo find and load the font.
    cairo_text_extents(cr, "Aa", &ext);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

const char* const kAtlasIndex = "atlases/index";

bool soundKind(Kind k) { return k == Kind::Voice || k == Kind::Effect || k == Kind::Music; }

// Makes the given jobs on several threads that share one counter. A Runner serves a single run,
// because the counter and the failure flag are never reset.
class Runner {
public:
    Runner(const std::string& manifestPath, const std::string& packDir, const Stamps& stamps)
        : manifest_(manifestPath), pack_(packDir), temp_(packDir + "/.tmp"), stamps_(stamps) {
        std::error_code ec;
        // The error code is ignored here, while the call below throws if the folder cannot be
        // made. This must come before the workers start, since they put their temporary files
        // there.
        fs::remove_all(temp_, ec);  // left over from a run that was stopped
        fs::create_directories(temp_);
    }

    // Makes every job on `threads` workers; returns false after the first failure.
    bool run(const std::vector<const Job*>& jobs, unsigned threads) {
        std::vector<std::thread> workers;
        // Capturing by reference works because the threads are joined before this function
        // returns, and so before `jobs` goes out of scope.
        for (unsigned t = 0; t < threads; ++t) workers.emplace_back([&] { work(jobs); });
        for (std::thread& w : workers) w.join();
        return !failed_;
    }

    const std::string& error() const { return error_; }

private:
    void work(const std::vector<const Job*>& jobs) {
        // The atomic increment hands each index to one worker. After a failure the others finish
        // the file in hand but take no further one.
        for (size_t i = next_++; i < jobs.size() && !failed_; i = next_++) {
            const Job& job = *jobs[i];
            OutputFile out(pack_ + "/" + job.name, temp_, extensionOf(job.name));
            std::unique_ptr<OutputFile> copy;
            if (soundKind(job.row->kind))
                copy = std::make_unique<OutputFile>(pack_ + "/" + soundCopyName(job.name), temp_, ".ogg");
            std::string why = makeFile(job, out, copy.get());
            // The copy is committed first, then the file itself, and the stamp is recorded last,
            // so nothing counts as made until both are in place.
            if (why.empty() && copy) why = copy->commit();
            if (why.empty()) why = out.commit();
            if (!why.empty()) {
                fail(manifest_ + ":" + std::to_string(job.row->line) + ": " + job.name + ": " + why);
                return;
            }
            // Workers call this at the same time without holding a lock, each for a different file
            // name.
            stamps_.record(job.name, recipeKey(job));
        }
    }

    void fail(const std::string& why) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Only the first failure is kept. The message is set before the flag, and error() needs no
        // lock because main reads it after the workers have been joined.
        if (!failed_) error_ = why;
        failed_ = true;
    }

    std::string manifest_, pack_, temp_;
    // Held by reference, so the stamps must outlive the Runner.
    const Stamps& stamps_;
    std::atomic<size_t> next_{0};
    std::atomic<bool> failed_{false};
    std::mutex mutex_;
    std::string error_;
};

}  // namespace

// Exits with 2 for bad usage, 1 when a step reports an error and 0 on success.
int main(int argc, char** argv) {
    auto started = std::chrono::steady_clock::now();
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: assetgen --manifest FILE --out DIR [--jobs N] | --manifest FILE --check"
                     " | --icon SIZE --out FILE.png\n");
        return 2;
    }
    if (options.iconSize) {
        const std::string why = makeAppIcon(options.iconSize, options.out);
        if (!why.empty()) std::fprintf(stderr, "assetgen: %s: %s\n", options.out.c_str(), why.c_str());
        return why.empty() ? 0 : 1;
    }
    Manifest manifest;
    std::string error;
    // load() puts its own message into `error`; checkPack runs only once loading has worked, and
    // its message replaces the text, empty meaning no complaint.
    if (!manifest.load(options.manifest, checkRow, error) || !(error = checkPack(manifest, options.manifest)).empty()) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    AtlasTable atlases;
    const std::string atlasTable = (fs::path(options.manifest).parent_path() / "atlases").string();
    // The atlas table is optional: without it every atlas step below is skipped.
    const bool haveAtlases = fs::exists(atlasTable);
    if (haveAtlases && !atlases.load(atlasTable, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    std::vector<Job> jobs = manifest.jobs();
    std::vector<std::string> pictures;
    for (const Job& job : jobs)
        if (job.row->kind == Kind::Picture) pictures.push_back(job.name);
    if (haveAtlases && !(error = atlases.ruleMatchingNothing(pictures)).empty()) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    // A check ends here, before any folder is created, so it leaves the disk untouched.
    if (options.checkOnly) {
        std::printf("assetgen: %s is fine: %zu rows, %zu files\n", options.manifest.c_str(), manifest.rows().size(),
                    jobs.size());
        return 0;
    }

    fs::create_directories(options.out + "/sounds");
    Stamps stamps(options.out);
    // Holds pointers into `jobs`, which must not grow or be reordered from here on.
    std::vector<const Job*> todo;
    std::set<std::string> names, sounds;
    for (const Job& job : jobs) {
        names.insert(job.name);
        const bool sound = soundKind(job.row->kind);
        if (sound) sounds.insert(job.name);
        // The stamp goes by the sound's own name, so a lost Ogg copy has to be looked for
        // separately.
        if (!stamps.upToDate(job.name, recipeKey(job)) ||
            (sound && !fs::exists(options.out + "/" + soundCopyName(job.name))))
            todo.push_back(&job);
    }
    // Sounds take longest: start them first.
    std::stable_sort(todo.begin(), todo.end(),
                     [](const Job* a, const Job* b) { return soundKind(a->row->kind) && !soundKind(b->row->kind); });

    // hardware_concurrency may return 0 when the count is unknown. `cores` stays apart from
    // `threads` because packing atlases may use them all even when just one file was made again.
    const unsigned cores = options.jobs ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    // With nothing to do there is still one worker, which finds no job and ends at once.
    unsigned threads = std::max(1u, std::min<unsigned>(cores, unsigned(todo.size())));
    if (!todo.empty()) warmUpFonts();
    Runner runner(options.manifest, options.out, stamps);
    bool ok = runner.run(todo, threads);
    if (!ok) {
        std::fprintf(stderr, "assetgen: %s\n", runner.error().c_str());
        // Stopping here skips the clean-up below, while files already finished keep their stamps
        // and need not be made again next time.
        return 1;
    }
    if (haveAtlases) {
        std::vector<std::string> packed;
        std::uint64_t atlasKey = hashText(atlases.text() + sourceHashes().at("Atlas.cpp"));
        for (const Job& job : jobs)
            if (job.row->kind == Kind::Picture && !atlases.groupOf(job.name).empty()) {
                packed.push_back(job.name);
                // Each picture's name and recipe key are hashed on top of the key so far, so
                // adding, dropping, reordering or changing a member gives a new key, as does a
                // change to the table or to Atlas.cpp.
                atlasKey = hashText(job.name + " " + std::to_string(recipeKey(job)), atlasKey);
            }
        // `names` lists what removeStale is to keep, so the index joins it even when no packing is
        // needed.
        names.insert(kAtlasIndex);
        if (!packed.empty() && (!stamps.upToDate(kAtlasIndex, atlasKey) || !atlasPagesPresent(options.out))) {
            const std::string why = makeAtlases(atlases, packed, options.out, options.out + "/.tmp", cores);
            if (!why.empty()) {
                std::fprintf(stderr, "assetgen: %s: %s\n", atlasTable.c_str(), why.c_str());
                return 1;
            }
            stamps.record(kAtlasIndex, atlasKey);
            std::printf("assetgen: %zu pictures packed into atlas pages\n", packed.size());
        }
    }
    if (const std::string why =
            writeSoundIndex(std::vector<std::string>(sounds.begin(), sounds.end()), options.out, options.out + "/.tmp");
        !why.empty()) {
        std::fprintf(stderr, "assetgen: %s\n", why.c_str());
        return 1;
    }
    // Old files go only after everything new has been made, so a failed run removes none.
    int removed = stamps.removeStale(names);
    removeStaleSoundCopies(options.out, sounds);
    // Opening with "w" leaves an empty file that marks a completed run; failing to create it does
    // not fail the run.
    std::FILE* done = std::fopen((options.out + "/.stamps/pack").c_str(), "w");
    if (done) std::fclose(done);

    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("assetgen: %zu files: %zu made, %zu up to date, %d removed, in %.2f s on %u threads\n", jobs.size(),
                todo.size(), jobs.size() - todo.size(), removed, seconds, todo.empty() ? 0u : threads);
    return 0;
}
