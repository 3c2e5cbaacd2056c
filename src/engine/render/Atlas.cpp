#include "engine/render/Atlas.h"

#include <utility>

namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestPackedArea = 640 * 640;
constexpr size_t kBudgetPixels = 14'000'000;

// A strip of a page, filled from the left with pictures of about its height.
struct Shelf {
    int texture;
    IVec2 next;
    int height;
};

struct State {
    std::vector<Shelf> shelves;
    std::vector<Atlas::Upload> uploads;
    int textureCount = 0;
    int page = 0;
    int pageFilledTo = kPageSide;
    size_t pixels = 0;
    size_t pixelsOfFirstFrame = 0;
} g_atlas;
int g_generation = 1;

int NewTexture(IVec2 size) {
    g_atlas.pixels += static_cast<size_t>(size.x) * size.y;
    return g_atlas.textureCount++;
}

Shelf& ShelfFor(IVec2 size) {
    for (Shelf& shelf : g_atlas.shelves) {
        const bool suits = size.y <= shelf.height && size.y * 3 >= shelf.height * 2;
        if (suits && shelf.next.x + size.x <= kPageSide) return shelf;
    }
    const int height = size.y + size.y / 8;
    if (g_atlas.pageFilledTo + height > kPageSide) {
        g_atlas.page = NewTexture(IVec2(kPageSide));
        g_atlas.pageFilledTo = 0;
    }
    g_atlas.pageFilledTo += height;
    return g_atlas.shelves.emplace_back(Shelf{g_atlas.page, {0, g_atlas.pageFilledTo - height}, height});
}

}  // namespace

bool AtlasRegion::IsValid() const {
    return generation == g_generation;
}

bool Atlas::IsLarge(IVec2 size) {
    return size.x * size.y > kLargestPackedArea || size.x > kPageSide - 2 || size.y > kPageSide / 2;
}

AtlasRegion Atlas::Add(const Bitmap& picture) {
    const IVec2 size = picture.Size();
    if (IsLarge(size)) {
        const int texture = NewTexture(size);
        g_atlas.uploads.push_back({texture, size, IVec2(0), picture});
        return {texture, {Vec2(0), Vec2(1)}, g_generation};
    }
    Shelf& shelf = ShelfFor(size + 2);
    const IVec2 corner = shelf.next;
    shelf.next.x += size.x + 2;
    g_atlas.uploads.push_back({shelf.texture, IVec2(kPageSide), corner, picture.WithBorder()});
    const Vec2 inside = corner + 1;
    return {shelf.texture, {inside / float{kPageSide}, (inside + Vec2(size)) / float{kPageSide}}, g_generation};
}

void Atlas::Clear() {
    g_atlas = {};
    ++g_generation;
}

void Atlas::Trim() {
    // A huge window may need more than the budget for a single frame; clearing would then never help.
    if (g_atlas.pixelsOfFirstFrame == 0) g_atlas.pixelsOfFirstFrame = g_atlas.pixels;
    if (g_atlas.pixels > std::max(kBudgetPixels, 2 * g_atlas.pixelsOfFirstFrame)) Clear();
}

int Atlas::Generation() {
    return g_generation;
}

int Atlas::TextureCount() {
    return g_atlas.textureCount;
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    return std::exchange(g_atlas.uploads, {});
}
