#include "engine/ui/Shine.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace {

// The band travels along this direction of the unit square, from 0 at the top left to 1 at the lower right.
constexpr Vec2 kTravel{0.75f, -0.25f};
constexpr float kHalfWidth = 0.18f;
constexpr int kCells = 16;

// Where a share of a sliced side lies in the sprite.
float SourceShare(float share, float length, float spriteLength, float before, float after) {
    const float at = share * length;
    if (before + after <= 0 || before + after >= length) return share;
    if (at <= before) return at / spriteLength;
    if (at >= length - after) return 1 - (length - at) / spriteLength;
    return Lerp(before, spriteLength - after, (at - before) / (length - before - after)) / spriteLength;
}

}  // namespace

REGISTER_COMPONENT(Shine, m_duration, m_interval, m_brightness);

void Shine::OnActivate() {
    m_clock = m_duration;
}

void Shine::OnAnimate() {
    m_clock += Time::RealDelta();
    if (m_interval > 0 && m_clock >= std::max(m_interval, m_duration)) Play();
}

// The sprite is drawn again, adding light, on a grid whose corners are only as bright as they are near the band.
void Shine::Paint(Painter& painter) {
    const Image* image = IsPlaying() ? GetNode().Get<Image>() : nullptr;
    if (!image || !image->GetSprite()) return;
    const Sprite& sprite = *image->GetSprite();
    const Rect rect = image->DrawnRect();
    const float band = Lerp(-kHalfWidth, 1 + kHalfWidth, m_clock / m_duration);

    const auto cornerAt = [&](int x, int y) {
        const Vec2 share = Vec2(x, y) / float{kCells};
        Vec2 source;
        for (int axis = 0; axis < 2; ++axis) {
            source[axis] = SourceShare(share[axis], rect.Size()[axis], sprite.Size()[axis], sprite.Borders().min[axis],
                                       sprite.Borders().max[axis]);
        }
        const float nearness = 1 - std::abs(Dot(share - Vec2(0, 1), kTravel) - band) / kHalfWidth;
        return Painter::Corner{rect.At(share), source, Color::White().WithAlpha(Clamp01(nearness))};
    };

    painter.Begin(GetNode().WorldMatrix(), Color::White().WithAlpha(m_brightness * image->Opacity()), Blend::Additive);
    const AtlasRegion& region = painter.RegionFor(sprite, rect);
    for (int y = 0; y < kCells; ++y) {
        for (int x = 0; x < kCells; ++x) {
            const Painter::Corner cell[] = {cornerAt(x, y), cornerAt(x + 1, y), cornerAt(x + 1, y + 1),
                                            cornerAt(x, y + 1)};
            const bool isLit =
                std::ranges::any_of(cell, [](const Painter::Corner& corner) { return corner.tint.a > 0; });
            if (isLit) painter.DrawPolygon(region, cell);
        }
    }
}
