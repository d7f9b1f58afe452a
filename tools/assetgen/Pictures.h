// Picture recipes: each draws one PNG of the manifest's size with cairo.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Manifest.h"

struct PictureRecipe {
    const char* name;
    std::vector<std::string> keys;  // the settings it reads
    void (*draw)(Canvas&, const Job&);
    const char* source = "";        // the file that draws it (filled in by pictureRecipes)
};

// The recipe tables of the picture families.
std::vector<PictureRecipe> screenRecipes();
std::vector<PictureRecipe> buttonRecipes();
std::vector<PictureRecipe> funRecipes();
std::vector<PictureRecipe> stickerRecipes();
std::vector<PictureRecipe> woundRecipes();
std::vector<PictureRecipe> handRecipes();
std::vector<PictureRecipe> patientRecipes();

const std::vector<PictureRecipe>& pictureRecipes();
const PictureRecipe* findPictureRecipe(const std::string& name);

// Draws the job's picture and writes it as a PNG at `path`; returns "" or the error.
std::string makePicture(const PictureRecipe& recipe, const Job& job, const std::string& path);
// Draws a w x h picture with `draw` and writes it as a PNG at `path`; returns "" or the error.
std::string drawPng(int w, int h, const std::function<void(Canvas&)>& draw, const std::string& path);

// The value put in for the last (or first) %d of the name, 1 when there is none.
int lastNumber(const Job& job);
int firstNumber(const Job& job);
