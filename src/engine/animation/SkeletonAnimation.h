#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"

struct SkeletonData;

/// How far one bone is from where it rests.
struct BonePose {
    float x = 0;
    float y = 0;
    float angle = 0;
    float scale = 1;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;

    /// The pose `t` of the way from `from` to `to`, turning the short way round.
    static BonePose Blend(const BonePose& from, const BonePose& to, float t);
};

/// One named animation of a skeleton. All its times are shares of its length, from 0 to 1.
struct SkeletonAnimation {
    /// Something named that comes at a time: an event, or the sprite that a slot changes to.
    struct Cue {
        float time = 0;
        std::string name;
    };
    struct BoneTrack {
        size_t bone = 0;
        float BonePose::*channel = nullptr;
        Curve curve;
    };
    struct SlotTrack {
        size_t slot = 0;
        std::vector<Cue> sprites;
    };

    /// Reads an animation of `skeleton`, whose bones and slots are known, with the `moves` that it may build on.
    static SkeletonAnimation Read(const Json& json, const Json& moves, const SkeletonData& skeleton);

    /// Puts every bone in its pose at `time`; those without a track rest.
    void Pose(float time, std::vector<BonePose>& pose) const;
    /// The sprite that the slot has been changed to by `time`, or nothing.
    const std::string* SpriteAt(size_t slot, float time) const;

    float seconds = 0;
    std::vector<BoneTrack> boneTracks;
    std::vector<SlotTrack> slotTracks;
    /// In order of time.
    std::vector<Cue> events;
};
