/*
 * Loads character skeletons from the resources and checks that the animations, events, skins and
 * images exist under the names that are expected of them. The helpers load a skeleton by its name
 * and report what it lacks. A fatal failure in a helper ends only that helper, so callers that go
 * on to use the skeleton wrap the call in ASSERT_NO_FATAL_FAILURE.
 */
#include <set>

#include <fmt/core.h>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Resources.h"
#include "support/EngineTest.h"

namespace {

using Characters = EngineTest;

constexpr int kSpyCount = 20;
// Numbers 1 to 11 wear the girl's skeleton, 12 to 20 the man's.
constexpr int kFemaleSpyCount = 11;

void ExpectAnimations(const std::string& name, const std::vector<std::string>& animations) {
    const SkeletonData* data = SkeletonData::Load("characters/" + name);
    ASSERT_TRUE(data) << name;
    for (const std::string& animation : animations)
        EXPECT_TRUE(data->animations.contains(animation)) << name << " lacks " << animation;
}

/// An enemy does its harm at the event that is named like the animation.
void ExpectStrike(const std::string& name, const std::string& strike) {
    // Stops when the skeleton is missing, before the next line dereferences it.
    ASSERT_NO_FATAL_FAILURE(ExpectAnimations(name, {strike}));
    const auto& events = SkeletonData::Load("characters/" + name)->animations.at(strike).events;
    ASSERT_EQ(events.size(), 1u) << name;
    EXPECT_EQ(events[0].name, strike) << name;
}

std::set<std::string> SpritesOf(const SkeletonData& data) {
    std::set<std::string> sprites;
    // A sprite can come from the slot itself or from a cue that swaps it during an animation, so
    // both are gathered.
    for (const SkeletonData::Slot& slot : data.slots) sprites.insert(slot.sprite);
    for (const auto& [name, animation] : data.animations) {
        for (const SkeletonAnimation::SlotTrack& track : animation.slotTracks) {
            for (const SkeletonAnimation::Cue& cue : track.sprites) sprites.insert(cue.name);
        }
    }
    sprites.erase("");
    return sprites;
}

TEST_F(Characters, EverySpyHasAnOutfitACelebrationAndAThumbnail) {
    for (int number = 1; number <= kSpyCount; ++number) {
        const std::string model = number <= kFemaleSpyCount ? "spy_girl" : "spy_man";
        // The first spy's celebration has no number; the second's is happy_002.
        const std::string happy = number == 1 ? "happy" : fmt::format("happy_{:03}", number);
        ASSERT_NO_FATAL_FAILURE(ExpectAnimations(model, {"idle", "walk fast", "attack", "die", happy}));
        // Suits are padded to three digits and thumbnails to two: spy 7 has suit_007 and spy_07.
        EXPECT_TRUE(SkeletonData::Load("characters/" + model)->skins.contains(fmt::format("suit_{:03}", number)));
        EXPECT_TRUE(Resources::Find(fmt::format("character_thum/spy_{:02}", number), ".png")) << number;
    }
}

TEST_F(Characters, TheRestOfTheCastHaveTheAnimationsAndEventsThatTheGameWaitsFor) {
    ExpectAnimations("beauty", {"idle", "walk", "die", "happy3"});
    ExpectAnimations("mystery", {"idle_case", "happy"});
    ExpectAnimations("enemy_turret", {"idle", "die"});
    ExpectStrike("enemy_turret", "fire");
    for (const char* enemy : {"enemy_man", "enemy_mummy", "enemy_zombie", "enemy_robot"}) {
        ExpectAnimations(enemy, {"idle", "walk", "exclamation", "die"});
        ExpectStrike(enemy, "attack");
    }
}

TEST_F(Characters, EverySkinHasEverySpriteThatItsSkeletonShows) {
    const std::vector<std::string> paths = Resources::List("characters", ".json");
    // Without this, an empty list would pass with nothing checked.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const SkeletonData* data = SkeletonData::Load(path);
        ASSERT_TRUE(data) << path;
        for (const std::string& sprite : SpritesOf(*data)) {
            // Each skin has its own folder, so two skins with ten sprites need twenty images.
            for (const auto& [skin, folder] : data->skins)
                EXPECT_TRUE(Resources::Find(SkeletonData::SpritePath(folder, sprite), ".png"))
                    << folder << ": " << sprite;
        }
    }
}

}  // namespace
