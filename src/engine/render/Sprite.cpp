/*
 * Looks up baked pictures by resource path through a cache, and hands out the atlas region that
 * suits the zoom at which a sprite is drawn. Load reads only the picture's dimensions and its
 * optional facts; Region later picks a reduction, and ReadPicture decodes it if the atlas has not
 * kept it. Template values reach the same cache through ReadValue.
 */
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

constexpr float kBakeScale = 2;
// Texels to a window pixel beyond which the next reduction is used. Large pictures trade a little sharpness for memory.
constexpr float kMostTexels = 2.3f;
constexpr float kMostTexelsWhenLarge = 1.7f;
constexpr int kLargeArea = 640 * 640;

}  // namespace

const Sprite* Sprite::Find(std::string_view path) {
    static Resources::Cache<Sprite> sprites;
    return sprites.Get(path, Load);
}

std::unique_ptr<Sprite> Sprite::Load(std::string_view path) {
    const std::optional<std::string> file = Resources::Find(path, ".png");
    if (!file) return nullptr;
    const std::optional<IVec2> pixels = Bitmap::SizeOfPng(*file);
    if (!pixels) {
        Log::Error("{}: not a PNG picture", path);
        return nullptr;
    }

    auto sprite = std::make_unique<Sprite>();
    sprite->m_path = path;
    sprite->m_file = *file;
    // Only from the same folder: a picture that is replaced from outside must not meet the shipped one's half.
    if (const auto half = Resources::Find(path, ".half");
        half && half->starts_with(file->substr(0, file->rfind('.')))) {
        sprite->m_halfFile = *half;
    }
    sprite->m_size = Vec2(*pixels) / kBakeScale;
    sprite->m_isLarge = pixels->x * pixels->y > kLargeArea;
    if (const auto facts = Resources::Find(path, ".sprite")) {
        try {
            // An unreadable or empty facts file ends as a logged parse error. The sprite is still
            // returned, with whatever was read before the failure.
            sprite->ReadFacts(Json::parse(Files::Read(*facts).value_or("")));
        } catch (const std::exception& error) {
            Log::Error("{}: {}", path, error.what());
        }
    }
    return sprite;
}

void Sprite::ReadFacts(const Json& facts) {
    // The facts measure from the upper left in design pixels, so y is flipped: in a 100 by 50
    // sprite a pivot of [25, 10] becomes (0.25, 0.8).
    if (Vec2 pivot; ReadMember(facts, "pivot", pivot)) m_pivot = {pivot.x / m_size.x, 1 - pivot.y / m_size.y};
    if (std::vector<float> slice; ReadMember(facts, "slice", slice)) {
        if (slice.size() != 4) throw ContentError("a slice is left, top, right and bottom");
        m_borders = {{slice[0], slice[3]}, {slice[2], slice[1]}};
    }
}

const AtlasRegion& Sprite::Region(float zoom) const {
    const float most = m_isLarge ? kMostTexelsWhenLarge : kMostTexels;
    int level = 0;
    // At zoom 1 a small picture stays at level 0, as 2 texels are within 2.3, while a large one
    // goes to level 1, as 2 exceeds 1.7.
    for (float texels = kBakeScale; texels > most * zoom && level < kLevelCount - 1; texels /= 2) ++level;

    AtlasRegion& region = m_levels[level];
    if (!Atlas::Keep(region)) region = Atlas::Add(ReadPicture(level));
    return region;
}

Bitmap Sprite::ReadPicture(int level) const {
    const bool startsHalved = level > 0 && !m_halfFile.empty();
    std::optional<Bitmap> picture = Bitmap::LoadPng(startsHalved ? m_halfFile : m_file);
    if (!picture) {
        Log::Error("{}: the picture is damaged", m_path);
        picture.emplace(IVec2(1));
    }
    // The half-size file already is level 1, so level 2 takes one halving from it but two from the
    // full picture.
    for (int i = startsHalved ? 1 : 0; i < level; ++i) picture = picture->Halved();
    picture->BleedColors();
    return std::move(*picture);
}

void ReadValue(const Json& json, const Sprite*& sprite) {
    sprite = nullptr;
    if (json.is_null()) return;
    std::string path;
    ReadValue(json, path);
    sprite = Sprite::Find(path);
    if (!sprite) throw ContentError(fmt::format("there is no sprite \"{}\"", path));
}
