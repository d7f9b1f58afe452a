/*
 * Gathers the picture recipes of the families into one table and draws a chosen recipe into a PNG
 * through cairo. A caller finds a recipe by name and hands it to makePicture, which binds the
 * recipe's draw function to the job and passes it on to drawPng. Errors come back as text, with an
 * empty string for success.
 */
#include "Pictures.h"

#include <cairo.h>

namespace {

struct Family {
    std::vector<PictureRecipe> (*recipes)();
    const char* source;
};

std::vector<PictureRecipe> collect() {
    // Each file name must be the one that holds the family's drawing code, since makerFingerprint
    // looks up its hash to notice changes.
    const Family families[] = {{screenRecipes, "ScreenArt.cpp"}, {buttonRecipes, "ButtonArt.cpp"},
                               {funRecipes, "FunArt.cpp"},       {stickerRecipes, "StickerArt.cpp"},
                               {woundRecipes, "WoundArt.cpp"},
                               {handRecipes, "HandArt.cpp"},     {patientRecipes, "PatientArt.cpp"}};
    std::vector<PictureRecipe> all;
    for (const Family& family : families)
        for (PictureRecipe& r : family.recipes()) {
            r.source = family.source;
            all.push_back(std::move(r));
        }
    return all;
}

}  // namespace

const std::vector<PictureRecipe>& pictureRecipes() {
    // Built on first use and not changed afterwards, so the pointers findPictureRecipe gives out
    // stay valid.
    static const std::vector<PictureRecipe> all = collect();
    return all;
}

const PictureRecipe* findPictureRecipe(const std::string& name) {
    for (const PictureRecipe& r : pictureRecipes())
        if (name == r.name) return &r;
    return nullptr;
}

int lastNumber(const Job& job) { return job.numbers.empty() ? 1 : job.numbers.back(); }
int firstNumber(const Job& job) { return job.numbers.empty() ? 1 : job.numbers.front(); }

std::string makePicture(const PictureRecipe& recipe, const Job& job, const std::string& path) {
    return drawPng(job.row->width, job.row->height, [&](Canvas& canvas) { recipe.draw(canvas, job); }, path);
}

std::string drawPng(int w, int h, const std::function<void(Canvas&)>& draw, const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    {
        Canvas canvas(cr, w, h);
        draw(canvas);
    }
    // A drawing error sticks to the context, so it is read before cairo_destroy and keeps a failed
    // picture from being written.
    cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_status_t written = drawn == CAIRO_STATUS_SUCCESS ? cairo_surface_write_to_png(surface, path.c_str()) : drawn;
    cairo_surface_destroy(surface);
    if (written != CAIRO_STATUS_SUCCESS) return std::string("cairo: ") + cairo_status_to_string(written);
    return "";
}
