#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/render/Atlas.h"

/// A baked drawing. Sprites live as long as the engine; their pixels are only read when they are drawn.
class Sprite {
public:
    /// The sprite at that resource path, or nothing.
    static const Sprite* Find(std::string_view path);

    const std::string& Path() const { return m_path; }
    /// In design pixels.
    Vec2 Size() const { return m_size; }
    /// As a fraction of the size, from the lower left.
    Vec2 Pivot() const { return m_pivot; }
    /// The borders that keep their size when the sprite is stretched: `min` is left and bottom, `max` right and top.
    const Rect& Borders() const { return m_borders; }
    bool IsSliced() const { return m_borders != Rect(); }

    /// The copy that looks best when one design pixel covers `zoom` pixels of the window.
    const AtlasRegion& Region(float zoom) const;

private:
    /// The baked picture, and two reductions: drawing does not filter well beyond half size.
    static constexpr int kLevelCount = 3;

    static std::unique_ptr<Sprite> Load(std::string_view path);
    void ReadFacts(const Json& facts);
    Bitmap ReadPicture(int level) const;

    std::string m_path;
    std::string m_file;
    /// A large picture is baked at half size too, which reads four times as fast. Empty for the others.
    std::string m_halfFile;
    Vec2 m_size{0};
    Vec2 m_pivot{0.5f};
    Rect m_borders;
    bool m_isLarge = false;
    mutable AtlasRegion m_levels[kLevelCount];
};

/// A sprite's path. `null` is no sprite.
void ReadValue(const Json& json, const Sprite*& sprite);
