#include <gtest/gtest.h>

#include "Letterbox.h"

namespace {

struct BoxCase {
    int w, h;
    PixelBox box;
};

TEST(Letterbox, TheSurfaceKeepsItsThreeByFourShapeCentredInAnyDrawable) {
    const BoxCase cases[] = {
        {768, 1024, {0, 0, 768, 1024}},      // the design size: no bars
        {384, 512, {0, 0, 384, 512}},        // the first window on a small screen
        {1920, 1080, {555, 0, 810, 1080}},   // wide (fullscreen): bars left and right
        {768, 2000, {0, 488, 768, 1024}},    // tall: bars above and below
        {1000, 1000, {125, 0, 750, 1000}},   // square
        {1536, 2048, {0, 0, 1536, 2048}},    // a high-DPI drawable of the first window
        {101, 100, {13, 0, 75, 100}},        // odd sizes round to whole pixels
        {1, 1, {0, 0, 1, 1}},                // tiny never gives an empty box
        {0, 600, {0, 0, 0, 0}},              // minimised: nothing
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const PixelBox box = letterbox(c.w, c.h);
        EXPECT_EQ(box.x, c.box.x);
        EXPECT_EQ(box.y, c.box.y);
        EXPECT_EQ(box.w, c.box.w);
        EXPECT_EQ(box.h, c.box.h);
    }
}

struct PointCase {
    eng::Size window, drawable;
    eng::Vec2 at;         // window point
    bool inside;
    eng::Vec2 onSurface;  // surface pixels, y down (clamped when outside)
};

TEST(Letterbox, WindowPointsMapThroughTheSameBoxAndOutsideItIsNothing) {
    const eng::Size wide(1920, 1080), tall(768, 2000), hiDpiWindow(384, 512), hiDpiDrawable(768, 1024);
    const PointCase cases[] = {
        {wide, wide, {555, 0}, true, {0, 0}},             // the picture's top-left corner
        {wide, wide, {960, 540}, true, {405, 540}},       // the middle
        {wide, wide, {1364, 1079}, true, {809, 1079}},    // just inside the bottom-right
        {wide, wide, {1365, 540}, false, {810, 540}},     // the first pixel of the right bar
        {wide, wide, {100, 540}, false, {0, 540}},        // in the left bar
        {tall, tall, {384, 487}, false, {384, 0}},        // in the top bar
        {tall, tall, {384, 488}, true, {384, 0}},         // the picture's top edge
        {tall, tall, {384, 1600}, false, {384, 1024}},    // in the bottom bar
        {hiDpiWindow, hiDpiDrawable, {192, 256}, true, {384, 512}},   // points are doubled
        {hiDpiWindow, hiDpiDrawable, {383, 511}, true, {766, 1022}},
        {{0, 0}, wide, {10, 10}, false, {0, 0}},           // no window size yet
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.window.width << "x" << c.window.height << " point "
                                        << c.at.x << "," << c.at.y);
        const SurfacePoint p = windowToSurface(c.at, c.window, c.drawable);
        EXPECT_EQ(p.inside, c.inside);
        EXPECT_FLOAT_EQ(p.point.x, c.onSurface.x);
        EXPECT_FLOAT_EQ(p.point.y, c.onSurface.y);
    }
}

}  // namespace
