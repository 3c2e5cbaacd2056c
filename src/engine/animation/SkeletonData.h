#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"

/// A cut-out character as its file gives it, shared by every figure that shows it. docs/CONTENT.md has the format.
struct SkeletonData {
    struct Bone {
        std::string name;
        std::optional<size_t> parent;
        /// Where it rests on its parent, in design pixels.
        Vec2 position{0};
        /// It follows its parent's place but not its turning, like a glass in a hand.
        bool isUpright = false;
        /// It takes up a new animation at once, with no fade: an effect must not fly in from where it rested unseen.
        bool snaps = false;
    };
    /// A place for one sprite on a bone.
    struct Slot {
        std::string name;
        size_t bone = 0;
        /// What it shows unless an animation changes that; empty for nothing.
        std::string sprite;
    };

    /// The skeleton at `path`, loaded once. A missing or faulty one is logged and gives nothing.
    static const SkeletonData* Load(std::string_view path);
    /// A sprite named with a slash is the same for every skin; any other lies in the skin's folder.
    static std::string SpritePath(const std::string& skinFolder, const std::string& sprite);

    /// Throws a ContentError for an unknown bone.
    size_t BoneIndex(std::string_view name) const;

    std::string path;
    /// Parents come before their children.
    std::vector<Bone> bones;
    /// From back to front.
    std::vector<Slot> slots;
    /// Each skin's folder of sprites.
    std::map<std::string, std::string, std::less<>> skins;
    std::map<std::string, SkeletonAnimation, std::less<>> animations;
};

/// A skeleton by its path.
void ReadValue(const Json& json, const SkeletonData*& data);
