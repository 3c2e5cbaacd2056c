#include "engine/render/Painter.h"

#include "engine/render/Sprite.h"

namespace {

constexpr Rect kWhole{Vec2(0), Vec2(1)};
constexpr float kMaxTiles = 4096;

float LongerAxis(const Affine& affine) {
    return std::sqrt(std::max(Dot(affine.xAxis, affine.xAxis), Dot(affine.yAxis, affine.yAxis)));
}

}  // namespace

void Painter::Begin(const Affine& toWorld, const Color& color, Blend blend) {
    m_toWindow = context.view * toWorld;
    m_color = color * context.tint;
    m_blend = blend;
    m_zoom = LongerAxis(m_toWindow);
}

const AtlasRegion& Painter::RegionFor(const Sprite& sprite, const Rect& rect) const {
    const Vec2 stretch = rect.Size() / sprite.Size();
    return sprite.Region(m_zoom * std::max(std::abs(stretch.x), std::abs(stretch.y)));
}

// Asked before a sprite's region is, so that what lies outside the view is not even read.
bool Painter::IsHidden(const Affine& toWindow, const Rect& rect) const {
    return toWindow.Bounds(rect).Intersection(context.clip).IsEmpty();
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, const Color& tint) {
    if (!IsHidden(m_toWindow, rect)) DrawQuad(RegionFor(sprite, rect), rect, kWhole, tint);
}

void Painter::Draw(const Sprite& sprite, const Affine& placement, const Color& tint) {
    const Affine toWindow = m_toWindow * placement;
    const Rect rect{-sprite.Pivot() * sprite.Size(), (1.f - sprite.Pivot()) * sprite.Size()};
    if (!IsHidden(toWindow, rect)) AddQuad(sprite.Region(LongerAxis(toWindow)), toWindow, rect, kWhole, tint);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, float pixelSize) {
    if (rect.IsEmpty() || IsHidden(m_toWindow, rect)) return;
    const Rect& borders = sprite.Borders();
    // Borders that do not fit shrink, both ways alike, so that round corners stay round.
    const Vec2 needed = (borders.min + borders.max) * pixelSize;
    float shrink = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (needed[axis] > rect.Size()[axis]) shrink = std::min(shrink, rect.Size()[axis] / needed[axis]);
    }
    pixelSize *= shrink;

    const Vec2 edges[] = {rect.min, rect.min + borders.min * pixelSize, rect.max - borders.max * pixelSize, rect.max};
    const Vec2 cuts[] = {Vec2(0), borders.min / sprite.Size(), 1.f - borders.max / sprite.Size(), Vec2(1)};
    const AtlasRegion& region = sprite.Region(m_zoom * pixelSize);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            if (!cell.IsEmpty()) DrawQuad(region, cell, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}});
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, float pixelSize) {
    const Vec2 tile = sprite.Size() * pixelSize;
    const Vec2 count = rect.Size() / tile;
    if (rect.IsEmpty() || count.x * count.y > kMaxTiles) return;
    const AtlasRegion& region = sprite.Region(m_zoom * pixelSize);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Vec2 corner = rect.min + Vec2(x, y) * tile;
            const Vec2 shown(std::min(count.x - x, 1.f), std::min(count.y - y, 1.f));
            DrawQuad(region, {corner, corner + shown * tile}, {Vec2(0), shown});
        }
    }
}

void Painter::DrawQuad(const AtlasRegion& region, const Rect& rect, const Rect& part, const Color& tint) {
    AddQuad(region, m_toWindow, rect, part, tint);
}

void Painter::AddQuad(const AtlasRegion& region, const Affine& toWindow, const Rect& rect, const Rect& part,
                      const Color& tint) {
    if (IsHidden(toWindow, rect)) return;
    const Pixel color = Pixel::From(m_color * tint);
    const Vec2 origin = toWindow.Point(rect.min);
    const Vec2 across = toWindow.xAxis * rect.Size().x;
    const Vec2 up = toWindow.yAxis * rect.Size().y;
    const Vec2 uvFrom = region.At(part.min);
    const Vec2 uvTo = region.At(part.max);
    m_list.vertices.insert(m_list.vertices.end(), {{origin, color, uvFrom},
                                                   {origin + across, color, {uvTo.x, uvFrom.y}},
                                                   {origin + across + up, color, uvTo},
                                                   {origin + up, color, {uvFrom.x, uvTo.y}}});
    CloseFan(region.texture, 4);
}

void Painter::DrawPolygon(const AtlasRegion& region, std::span<const Corner> corners) {
    if (corners.size() < 3) return;
    for (const Corner& corner : corners) {
        m_list.vertices.push_back(
            {m_toWindow.Point(corner.position), Pixel::From(m_color * corner.tint), region.At(corner.fraction)});
    }
    CloseFan(region.texture, static_cast<int>(corners.size()));
}

void Painter::CloseFan(int texture, int cornerCount) {
    std::vector<DrawList::Batch>& batches = m_list.batches;
    if (batches.empty() || batches.back().texture != texture || batches.back().blend != m_blend ||
        batches.back().clip != context.clip) {
        const int firstVertex = static_cast<int>(m_list.vertices.size()) - cornerCount;
        batches.push_back({texture, m_blend, context.clip, firstVertex, 0, static_cast<int>(m_list.indices.size()), 0});
    }
    DrawList::Batch& batch = batches.back();
    for (int i = 1; i + 1 < cornerCount; ++i) {
        for (const int corner : {0, i, i + 1}) m_list.indices.push_back(batch.vertexCount + corner);
    }
    batch.vertexCount += cornerCount;
    batch.indexCount += 3 * (cornerCount - 2);
}
