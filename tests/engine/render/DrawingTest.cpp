/*
 * Renders scenes built from JSON into an offscreen window and checks single pixels of the
 * resulting picture, or the memory that the textures take. A picture is made in two stages: the
 * scene renderer collects what is to be drawn, and the window draws it and reads it back. The
 * checks look just inside and just outside an edge, so a small shift in layout or order shows.
 */
#include <malloc.h>

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Atlas.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

struct Drawing : EngineTest {
    void Photograph() { m_picture = m_window->Photograph(m_renderer.Render()); }
    // In design pixels from the middle of the screen.
    Pixel At(int x, int y) const { return m_picture.At(360 + x, 640 - y); }

    std::unique_ptr<Window> m_window = Window::OpenOffscreen(Screen::WindowSize());
    SceneRenderer m_renderer;
    Bitmap m_picture;
};

TEST_F(Drawing, TheWorldGoesByOrderThenZAndCanvasesIgnoreTheCamera) {
    WriteResource("Square.json", R"({"SpriteRenderer": {"sprite": "kit/white", "size": 1}})");
    WriteResource("Scene.json", R"({"children": [
        {"component": "Camera", "pos": [1, 0]},
        {"use": "Square", "pos": [0.6, 0, 9], "order": 1, "SpriteRenderer": {"color": "#0000FF"}},
        {"use": "Square", "pos": [0.3, 0, -1], "SpriteRenderer": {"color": "#00FF00"}},
        {"use": "Square", "pos": [0, 0, 0], "SpriteRenderer": {"color": "#FF0000"}},
        {"component": "Canvas", "children": [{"pos": [0, 300], "size": 100, "Mask": {},
            "children": [{"size": 400, "Image": {"sprite": "kit/white", "color": "#FF0000"}}]}]}]})");
    Instantiate("Scene");
    Photograph();
    // The three points lie over red alone, over red and green, and over all three squares. Green
    // wins by its lower z, and blue by its order although its z is the highest.
    EXPECT_EQ(At(-140, 0), kRed);
    EXPECT_EQ(At(-110, 0), kGreen);
    EXPECT_EQ(At(-80, 0), kBlue);
    // The mask is 100 wide and cuts the image of 400 at 50 from the middle.
    EXPECT_EQ(At(45, 300), kRed);
    EXPECT_EQ(At(55, 300), kBlack);
}

TEST_F(Drawing, FilledImagesShowTheirShareAlsoAfterTheAtlasIsCleared) {
    WriteResource("Gauge.json",
                  R"({"size": 200, "Image": {"sprite": "kit/white", "color": "#00FF00", "fillAmount": 0.4}})");
    WriteResource("Scene.json", R"({"component": "Canvas", "children": [
        {"use": "Gauge", "Image": {"fill": "radial"}}, {"use": "Gauge", "pos": [0, 300]}]})");
    Instantiate("Scene");
    // The atlas is cleared after each round, so the second one has to bring its pictures in again.
    for (int round = 0; round < 2; ++round, Atlas::Clear()) {
        Photograph();
        // Clockwise from the top, 0.4 of a turn is 144 degrees. The three points lie at about 130,
        // 166 and 346 degrees, so the first alone is filled.
        EXPECT_EQ(At(60, -50), kGreen);
        EXPECT_EQ(At(20, -80), kBlack);
        EXPECT_EQ(At(-20, 80), kBlack);
        // The straight gauge runs from -100 to 100 and is filled from the left up to -20.
        EXPECT_EQ(At(-25, 300), kGreen);
        EXPECT_EQ(At(-15, 300), kBlack);
    }
}

// Though nothing waits for a window that is never seen, what the atlas drops leaves the driver too, or a long play
// would keep every texture it ever had.
TEST_F(Drawing, AnOffscreenWindowFreesTheTexturesThatTheAtlasDrops) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers keep a heap of their own";
#endif
    // Large blocks are mapped outside the ordinary heap and counted apart, so both numbers are
    // needed.
    const auto heapBytes = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    constexpr size_t kPageBytes = 2048 * 2048 * sizeof(Pixel);
    WriteResource("Scene.json",
                  R"({"component": "Canvas", "children": [{"size": 100, "Image": {"sprite": "kit/white"}}]})");
    Instantiate("Scene");
    // One frame is shown before measuring, so that what is allocated once is not taken for growth.
    m_window->Show(m_renderer.Render());
    const size_t before = heapBytes();
    for (int frame = 0; frame < 10; ++frame, Atlas::Clear()) m_window->Show(m_renderer.Render());
    EXPECT_LT(heapBytes() - before, 2 * kPageBytes);
}

}  // namespace
