/*
 * Reads a skeleton's animation from JSON and answers what it looks like at a given time. Read
 * merges the tracks of shared moves with the animation's own, then AddTrack sorts them into curves
 * for bone channels and sprite changes for slots. Pose and SpriteAt evaluate these. Times of keys
 * and events are shares of the whole from 0 to 1, and only "seconds" gives the real length.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonData.h"

namespace {

using Cue = SkeletonAnimation::Cue;

constexpr float kFullTurn = 360;

// Serves both the reading of tracks and Blend, so a channel missing here could be neither animated
// nor faded.
const std::map<std::string, float BonePose::*> kChannels = {
    {"x", &BonePose::x},         {"y", &BonePose::y},           {"angle", &BonePose::angle},
    {"scale", &BonePose::scale}, {"scaleX", &BonePose::scaleX}, {"scaleY", &BonePose::scaleY},
    {"alpha", &BonePose::alpha}};

/// Reads `[time, value]`, which may come no earlier than `earliest`.
template <class T>
void ReadKey(const Json& json, float earliest, float& time, T& value) {
    if (!json.is_array() || json.size() != 2) throw ContentError("a key is [time, value]");
    ReadValue(json[0], time);
    ReadValue(json[1], value);
    // Equal times are allowed and make the value jump.
    if (time < earliest || time > 1) throw ContentError("keys go in order of time, from 0 to 1");
}

/// A hop slows down on its way up and speeds up on its way down, as under gravity.
Ease ReadEase(const Json& word, bool isRising) {
    // In 0, "hop", 10, 0 the way up to 10 gets "out" and the way back to 0 gets "in".
    if (word == "hop") return isRising ? Ease::out : Ease::in;
    Ease ease{};
    ReadValue(word, ease);
    return ease;
}

/// One number holds throughout. In a list, bare numbers are spread evenly, and a word eases the keys after it.
Curve ReadCurve(const Json& json) {
    const Json items = json.is_array() ? json : Json::array({json});
    // Words are not keys and must not count, or the even spacing below would be too tight.
    const auto keyCount = std::ranges::count_if(items, [](const Json& item) { return !item.is_string(); });
    if (keyCount == 0) throw ContentError("a track needs a key");

    Curve curve;
    Json easing = "smooth";
    for (const Json& item : items) {
        if (item.is_string()) {
            easing = item;
            continue;
        }
        // Three keys get the times 0, 0.5 and 1. A single key takes 0, which also avoids dividing
        // by zero.
        const float evenTime = curve.IsEmpty() ? 0 : static_cast<float>(curve.keys.size()) / (keyCount - 1);
        Curve::Key key;
        // A key with its own time still counts as one place in the even spacing, and a bare number
        // after it must not fall earlier than it.
        ReadKey(item.is_array() ? item : Json::array({evenTime, item}), curve.Duration(), key.time, key.value);
        key.ease = ReadEase(easing, !curve.IsEmpty() && key.value > curve.keys.back().value);
        curve.keys.push_back(key);
    }
    return curve;
}

std::vector<Cue> ReadSprites(const Json& json) {
    // A lone name holds from the start to the end.
    if (json.is_string()) return {{0, json.get<std::string>()}};
    std::vector<Cue> sprites;
    for (const Json* item : ItemsOf(json)) {
        Cue sprite;
        ReadKey(*item, sprites.empty() ? 0 : sprites.back().time, sprite.time, sprite.name);
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

/// The target is "bone.channel", or the name of one or more slots.
void AddTrack(SkeletonAnimation& animation, const std::string& target, const Json& json, const SkeletonData& skeleton) {
    // A dot anywhere marks a bone's channel, so the name of a slot with a dot in it cannot be a
    // target.
    if (const size_t dot = target.find('.'); dot != std::string::npos) {
        const auto channel = kChannels.find(target.substr(dot + 1));
        if (channel == kChannels.end()) throw ContentError("no such channel");
        animation.boneTracks.push_back({skeleton.BoneIndex(target.substr(0, dot)), channel->second, ReadCurve(json)});
        return;
    }
    const size_t countBefore = animation.slotTracks.size();
    for (size_t slot = 0; slot < skeleton.slots.size(); ++slot) {
        // Slots that share the name each get their own copy of the track.
        if (skeleton.slots[slot].name == target) animation.slotTracks.push_back({slot, ReadSprites(json)});
    }
    if (animation.slotTracks.size() == countBefore) throw ContentError("no such slot");
}

/// The tracks of the animation's moves and then its own, each replacing any earlier one with the same target.
Json GatherTracks(const Json& json, const Json& moves) {
    std::vector<std::string> moveNames;
    ReadMember(json, "with", moveNames);
    Json tracks = Json::object();
    for (const std::string& name : moveNames) {
        const Json* move = MemberOf(moves, name);
        if (!move) throw ContentError(fmt::format("no move \"{}\"", name));
        // Replaces whole tracks and does not merge their keys, so of two moves with the same
        // target the later one wins.
        tracks.update(*move);
    }
    if (const Json* own = MemberOf(json, "tracks")) tracks.update(*own);
    return tracks;
}

std::vector<Cue> ReadEvents(const Json& json) {
    std::vector<Cue> events;
    for (const auto& [name, time] : json.items()) {
        Cue& event = events.emplace_back(Cue{0, name});
        ReadValue(time, event.time);
        if (event.time < 0 || event.time > 1) throw ContentError(fmt::format("event \"{}\" is not from 0 to 1", name));
    }
    // Skeleton walks the events with a rising index, which needs them in order of time.
    std::ranges::stable_sort(events, {}, &Cue::time);
    return events;
}

}  // namespace

BonePose BonePose::Blend(const BonePose& from, const BonePose& to, float t) {
    BonePose pose;
    for (const auto& [name, channel] : kChannels) pose.*channel = Lerp(from.*channel, to.*channel, t);
    // Replaces the plain blend of the angle with the shorter way round. From 350 to 10 the
    // remainder is -20, so halfway gives 0 and not 180.
    pose.angle = to.angle + std::remainder(from.angle - to.angle, kFullTurn) * (1 - t);
    return pose;
}

SkeletonAnimation SkeletonAnimation::Read(const Json& json, const Json& moves, const SkeletonData& skeleton) {
    SkeletonAnimation animation;
    ReadMember(json, "seconds", animation.seconds);
    // Skeleton divides by this length.
    if (animation.seconds <= 0) throw ContentError("\"seconds\" must be above 0");
    if (const Json* events = MemberOf(json, "events")) animation.events = ReadEvents(*events);

    const Json tracks = GatherTracks(json, moves);
    for (const auto& [target, track] : tracks.items()) {
        try {
            AddTrack(animation, target, track, skeleton);
        } catch (const ContentError& error) {
            // Adds the target to the message, as the inner errors do not name it.
            throw ContentError(fmt::format("track \"{}\": {}", target, error.what()));
        }
    }
    return animation;
}

void SkeletonAnimation::Pose(float time, std::vector<BonePose>& pose) const {
    // Channels without a track go back to their defaults and keep nothing of the previous
    // animation. The caller must have sized the vector to the skeleton's bones.
    std::ranges::fill(pose, BonePose{});
    for (const BoneTrack& track : boneTracks) pose[track.bone].*track.channel = track.curve.Evaluate(time);
}

const std::string* SkeletonAnimation::SpriteAt(size_t slot, float time) const {
    const auto track = std::ranges::find(slotTracks, slot, &SlotTrack::slot);
    if (track == slotTracks.end()) return nullptr;
    // Finds the first change after this time; the one before it is on show. With changes at 0.2
    // and 0.6, a time of 0.6 gives the second, and 0.1 gives null, on which Skeleton falls back to
    // the slot's own sprite.
    const auto next = std::ranges::upper_bound(track->sprites, time, {}, &Cue::time);
    return next == track->sprites.begin() ? nullptr : &std::prev(next)->name;
}
