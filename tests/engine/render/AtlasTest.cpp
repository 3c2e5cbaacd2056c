/*
 * Adds pictures to the texture atlas frame by frame and checks which of them are still there
 * later. Each simulated frame first claims the pictures it draws again and then adds new ones, and
 * the atlas settles its budget from what the frames have used. A region that was dropped is
 * recognised by a refused claim.
 */
#include "engine/render/Atlas.h"
#include "support/EngineTest.h"

namespace {

// Three of these fit the budget, and four do not.
constexpr IVec2 kBackdrop{1440, 2560};
// Thirty-six of these fill a page.
constexpr IVec2 kIcon{300, 300};

using Atlases = EngineTest;

/// One frame that draws the pictures in `kept`, which must still be there, and `count` new ones.
std::vector<AtlasRegion> DrawFrame(const std::vector<AtlasRegion>& kept, IVec2 size, int count) {
    Atlas::BeginFrame();
    for (const AtlasRegion& region : kept) EXPECT_TRUE(Atlas::Keep(region));
    std::vector<AtlasRegion> added;
    while (std::ssize(added) < count) added.push_back(Atlas::Add(Bitmap(size)));
    Atlas::EndFrame();
    return added;
}

TEST_F(Atlases, OverTheBudgetTheLongestUndrawnGoesFirst) {
    const AtlasRegion lobby = DrawFrame({}, kBackdrop, 1)[0];
    std::vector<AtlasRegion> visited;
    // Together with the lobby, which every frame draws, this makes five backdrops. Three remain:
    // the lobby and the last two visits.
    for (int i = 0; i < 4; ++i) visited.push_back(DrawFrame({lobby}, kBackdrop, 1)[0]);

    EXPECT_EQ(Atlas::TextureCount(), 3);
    EXPECT_EQ(Atlas::TakeUploads().size(), 3u);
    EXPECT_EQ(visited[3].texture, visited[0].texture) << "the number is used again, but the old region knows";
    EXPECT_FALSE(Atlas::Keep(visited[0]));
    EXPECT_FALSE(Atlas::Keep(visited[1]));
    EXPECT_TRUE(Atlas::Keep(visited[2]));
}

TEST_F(Atlases, AFrameKeepsAllItDrawsWhateverTheBudget) {
    const std::vector<AtlasRegion> backdrops = DrawFrame({}, kBackdrop, 4);
    // The icons need five more pages, 150 / 36 rounded up, on top of four backdrops that are over
    // the budget already.
    std::vector<AtlasRegion> all = DrawFrame(backdrops, kIcon, 150);
    all.insert(all.end(), backdrops.begin(), backdrops.end());
    for (int frame = 0; frame < 3; ++frame) DrawFrame(all, kIcon, 0);
}

TEST_F(Atlases, PagesHeldByOnePictureEachArePackedAnew) {
    const AtlasRegion backdrop = DrawFrame({}, kBackdrop, 1)[0];
    std::vector<AtlasRegion> kept{backdrop};
    // Each round fills a page and keeps its first icon alone, so three icons come to hold three
    // pages.
    for (int page = 0; page < 3; ++page) kept.push_back(DrawFrame(kept, kIcon, 36)[0]);

    DrawFrame({backdrop}, kIcon, 0);
    EXPECT_EQ(Atlas::TextureCount(), 1);
}

}  // namespace
