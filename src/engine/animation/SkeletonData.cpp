/*
 * Turns a skeleton's JSON into a SkeletonData that is cached by its path. The file and those it
 * names under "use" are first merged into one Source. ReadSkeleton then takes bones, slots, skins
 * and animations in that order, because slots look up bones and animations need both. Bad content
 * throws a ContentError on the way.
 */
#include "engine/animation/SkeletonData.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace {

constexpr int kMaxUseDepth = 8;

/// A skeleton's file merged with the files that it uses.
struct Source {
    /// Adds what the file uses and then the file itself, whose skins, moves and animations replace their namesakes.
    void Add(const Json& file, int depth = 0) {
        // Only the depth is checked, not the paths. The first file is at 0, so a chain of nine
        // files is read and a tenth throws.
        if (depth > kMaxUseDepth) throw ContentError("\"use\" goes round in a circle");
        std::vector<std::string> used;
        ReadMember(file, "use", used);
        for (const std::string& path : used) {
            if (!Resources::ReadJson(path, [&](const Json& json) { Add(json, depth + 1); }))
                throw ContentError(fmt::format("cannot use {}", path));
        }

        const Json ownBones = file.value("bones", Json::array());
        // Bones are appended, even namesakes: using A and then B gives A, B, own, so a file's own
        // bone can hang on a borrowed one.
        bones.insert(bones.end(), ownBones.begin(), ownBones.end());
        // Borrowed slots stay in front, so that shared effects show over whichever body uses them.
        const Json ownSlots = file.value("slots", Json::array());
        slots.insert(slots.begin(), ownSlots.begin(), ownSlots.end());
        // A namesake is replaced whole; nothing inside the two is merged.
        skins.update(file.value("skins", Json::object()));
        moves.update(file.value("moves", Json::object()));
        animations.update(file.value("animations", Json::object()));
    }

    std::vector<Json> bones;
    std::vector<Json> slots;
    Json skins = Json::object();
    Json moves = Json::object();
    Json animations = Json::object();
};

SkeletonData::Bone ReadBone(const Json& json, const SkeletonData& data) {
    SkeletonData::Bone bone;
    ReadValue(json.at("name"), bone.name);
    ReadMember(json, "pos", bone.position);
    ReadMember(json, "upright", bone.isUpright);
    ReadMember(json, "snap", bone.snaps);
    // Only the bones read so far are searched, so naming a later bone, or the bone itself, throws.
    // This keeps parents before their children.
    if (std::string parent; ReadMember(json, "parent", parent)) bone.parent = data.BoneIndex(parent);
    return bone;
}

SkeletonData::Slot ReadSlot(const Json& json, const SkeletonData& data) {
    SkeletonData::Slot slot;
    slot.bone = data.BoneIndex(json.at("bone").get<std::string>());
    ReadMember(json, "name", slot.name);
    ReadMember(json, "sprite", slot.sprite);
    return slot;
}

void ReadSkeleton(const Json& file, SkeletonData& data) {
    Source source;
    source.Add(file);
    for (const Json& bone : source.bones) data.bones.push_back(ReadBone(bone, data));
    for (const Json& slot : source.slots) data.slots.push_back(ReadSlot(slot, data));
    for (const auto& [name, folder] : source.skins.items()) ReadValue(folder, data.skins[name]);
    if (data.skins.empty()) throw ContentError("a skeleton needs a skin");

    for (const auto& [name, animation] : source.animations.items()) {
        try {
            data.animations[name] = SkeletonAnimation::Read(animation, source.moves, data);
        } catch (const ContentError& error) {
            throw ContentError(fmt::format("animation \"{}\": {}", name, error.what()));
        }
    }
}

std::unique_ptr<SkeletonData> LoadFile(std::string_view path) {
    auto data = std::make_unique<SkeletonData>();
    data->path = path;
    // On failure the half-filled skeleton is freed with `data`.
    if (!Resources::ReadJson(path, [&](const Json& file) { ReadSkeleton(file, *data); })) return nullptr;
    return data;
}

}  // namespace

const SkeletonData* SkeletonData::Load(std::string_view path) {
    static Resources::Cache<SkeletonData> cache;
    return cache.Get(path, LoadFile);
}

std::string SkeletonData::SpritePath(const std::string& skinFolder, const std::string& sprite) {
    return sprite.find('/') == std::string::npos ? skinFolder + '/' + sprite : sprite;
}

size_t SkeletonData::BoneIndex(std::string_view name) const {
    // Of two bones with one name the first is found, so a borrowed one wins over the file's own.
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    if (bone == bones.end()) throw ContentError(fmt::format("no bone \"{}\"", name));
    return bone - bones.begin();
}

void ReadValue(const Json& json, const SkeletonData*& data) {
    std::string path;
    ReadValue(json, path);
    data = SkeletonData::Load(path);
    // Load reports failure as null; here it becomes an error, so a normal return leaves a usable
    // pointer.
    if (!data) throw ContentError(fmt::format("no skeleton {}", path));
}
