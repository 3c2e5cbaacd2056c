/*
 * Packs small pictures onto shared pages and gives large ones a texture of their own, queueing the
 * pixels until the drawing side takes them. A region carries its texture's serial, so a holder
 * calls Keep each frame to learn whether it is still valid and to mark it as drawn, and adds the
 * picture again if not. BeginFrame and EndFrame bracket that work: the first repacks when pages
 * have multiplied, the second evicts down to the budget.
 */
#include "engine/render/Atlas.h"

#include <utility>

namespace {

constexpr int kPageSide = 2048;
// Larger pictures pack badly, and are few enough to afford a draw call each.
constexpr int kLargestPackedArea = 640 * 640;
// A full page is 2048 * 2048 = 4,194,304 pixels, so two fit and a third goes over. Textures drawn
// in the current frame are kept even beyond the budget.
constexpr long kBudgetPixels = 12'000'000;
// One glyph in use keeps its whole page. With more than this many beyond what a fresh packing took, it is done anew.
constexpr int kMostSparePages = 1;

struct Texture {
    /// No other texture has had it, in this place or another; 0 while the place is free.
    int serial = 0;
    long pixels = 0;
    long lastFrameDrawn = 0;
    bool isPage = false;
};

// A strip of a page, filled from the left with pictures of about its height.
struct Shelf {
    int texture;
    IVec2 next;
    int height;
};

struct State {
    std::vector<Texture> textures;
    std::vector<Shelf> shelves;
    std::vector<Atlas::Upload> uploads;
    int page = 0;
    // Starts as full, so the first small picture opens a page.
    int pageFilledTo = kPageSide;
    long pixels = 0;
    long frame = 0;
    int pagesOfFirstFrame = 0;
} g_atlas;
// Kept outside the state so that Clear does not restart it; otherwise an old region could match a
// new texture.
int g_lastSerial = 0;

int NewTexture(IVec2 size, bool isPage) {
    std::vector<Texture>& textures = g_atlas.textures;
    // Reuses the first free place, so indices stay small and those of living textures do not
    // shift.
    const size_t place = std::ranges::find(textures, 0, &Texture::serial) - textures.begin();
    if (place == textures.size()) textures.emplace_back();
    textures[place] = {++g_lastSerial, long{size.x} * size.y, g_atlas.frame, isPage};
    g_atlas.pixels += textures[place].pixels;
    return static_cast<int>(place);
}

void Evict(int texture) {
    g_atlas.pixels -= std::exchange(g_atlas.textures[texture], {}).pixels;
    std::erase_if(g_atlas.shelves, [&](const Shelf& shelf) { return shelf.texture == texture; });
    // Pixels still waiting must go too, or they would land in whichever texture takes this place
    // next.
    std::erase_if(g_atlas.uploads, [&](const Atlas::Upload& upload) { return upload.texture == texture; });
    // Marks the current page as full, so the next shelf opens a new page instead of using the
    // evicted one.
    if (g_atlas.page == texture) g_atlas.pageFilledTo = kPageSide;
}

/// The texture that has gone undrawn the longest; nothing when this frame has drawn them all.
std::optional<int> StalestTexture() {
    std::optional<int> stalest;
    long oldest = g_atlas.frame;
    for (int i = 0; i < std::ssize(g_atlas.textures); ++i) {
        const Texture& texture = g_atlas.textures[i];
        // Textures drawn in this frame are not older than the starting value, so they are passed
        // over.
        if (texture.serial == 0 || texture.lastFrameDrawn >= oldest) continue;
        stalest = i;
        oldest = texture.lastFrameDrawn;
    }
    return stalest;
}

// A picture may use between two thirds and all of a shelf's height. One 40 high opens a shelf of
// 45, which later takes heights from 30 to 45. The reference holds only until the list of shelves
// changes.
Shelf& ShelfFor(IVec2 size) {
    for (Shelf& shelf : g_atlas.shelves) {
        const bool suits = size.y <= shelf.height && size.y * 3 >= shelf.height * 2;
        if (suits && shelf.next.x + size.x <= kPageSide) return shelf;
    }
    const int height = size.y + size.y / 8;
    if (g_atlas.pageFilledTo + height > kPageSide) {
        g_atlas.page = NewTexture(IVec2(kPageSide), /*isPage=*/true);
        g_atlas.pageFilledTo = 0;
    }
    g_atlas.pageFilledTo += height;
    return g_atlas.shelves.emplace_back(Shelf{g_atlas.page, {0, g_atlas.pageFilledTo - height}, height});
}

AtlasRegion DrawnRegion(int texture, const Rect& uv) {
    g_atlas.textures[texture].lastFrameDrawn = g_atlas.frame;
    return {texture, uv, g_atlas.textures[texture].serial};
}

int PageCount() {
    return static_cast<int>(std::ranges::count(g_atlas.textures, true, &Texture::isPage));
}

void EvictPages() {
    for (int i = 0; i < std::ssize(g_atlas.textures); ++i) {
        if (g_atlas.textures[i].isPage) Evict(i);
    }
    // Zero makes the next BeginFrame take a new count, after this frame has packed its pictures
    // afresh.
    g_atlas.pagesOfFirstFrame = 0;
}

bool IsLarge(IVec2 size) {
    // The 2 leaves room for a border pixel on either side.
    return size.x * size.y > kLargestPackedArea || size.x > kPageSide - 2 || size.y > kPageSide / 2;
}

}  // namespace

AtlasRegion Atlas::Add(Bitmap picture) {
    const IVec2 size = picture.Size();
    if (IsLarge(size)) {
        const int texture = NewTexture(size, /*isPage=*/false);
        g_atlas.uploads.push_back({texture, size, IVec2(0), std::move(picture)});
        return DrawnRegion(texture, {Vec2(0), Vec2(1)});
    }
    Shelf& shelf = ShelfFor(size + 2);
    const IVec2 corner = shelf.next;
    // Moves past the picture and its border, while the region returned below covers only the
    // inside.
    shelf.next.x += size.x + 2;
    g_atlas.uploads.push_back({shelf.texture, IVec2(kPageSide), corner, picture.WithBorder()});
    const Vec2 inside = corner + 1;
    return DrawnRegion(shelf.texture, {inside / float{kPageSide}, (inside + Vec2(size)) / float{kPageSide}});
}

bool Atlas::Keep(const AtlasRegion& region) {
    // A free place also has serial 0, so an empty region must be refused before the comparison.
    if (region.serial == 0 || region.serial != SerialOf(region.texture)) return false;
    g_atlas.textures[region.texture].lastFrameDrawn = g_atlas.frame;
    return true;
}

void Atlas::Clear() {
    g_atlas = {};
}

void Atlas::BeginFrame() {
    if (g_atlas.pagesOfFirstFrame == 0) g_atlas.pagesOfFirstFrame = PageCount();
    // If the first frame took 2 pages, a third is tolerated and a fourth clears them all.
    if (PageCount() > g_atlas.pagesOfFirstFrame + kMostSparePages) EvictPages();
    ++g_atlas.frame;
}

void Atlas::EndFrame() {
    while (g_atlas.pixels > kBudgetPixels) {
        const std::optional<int> stalest = StalestTexture();
        // Everything left was drawn in this frame, so the loop stops over budget rather than evict
        // what is in use.
        if (!stalest) return;
        Evict(*stalest);
    }
}

int Atlas::SerialOf(int texture) {
    return texture < std::ssize(g_atlas.textures) ? g_atlas.textures[texture].serial : 0;
}

int Atlas::TextureCount() {
    return static_cast<int>(std::ranges::count_if(g_atlas.textures, &Texture::serial));
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    // Leaves the queue empty, so each picture is handed over once and the caller must upload it.
    return std::exchange(g_atlas.uploads, {});
}
