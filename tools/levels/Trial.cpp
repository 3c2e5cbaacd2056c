/*
 * Plays one level on a fresh profile with the bot and reports the attempt together with the stars
 * it earned. The order matters: the game boots and loads its data, ArriveAt writes the progress
 * into that data, the level is prepared, and only then does the game scene open for the bot.
 */
#include "levels/Trial.h"

#include <fmt/core.h>

#include "data/board/BallStock.h"
#include "data/controllers/IngameController.h"
#include "data/views/LevelData.h"
#include "data/views/UserData.h"
#include "engine/platform/TemporaryFolder.h"
#include "playtest/Play.h"
#include "playtest/bot/Bot.h"
#include "shell/scenes/SceneGame.h"
#include "shell/scenes/SceneIntro.h"
#include "shell/ui/UIManager.h"

namespace {

// Earlier levels become complete and this one open; later ones stay as they are. The extra balls
// match what those levels would have earned.
void ArriveAt(int level) {
    for (const LevelData& each : Data::Level::levelDatas) {
        if (each.level <= level) each.saveData->state = each.level < level ? LOCK_STATE::COMPLETE : LOCK_STATE::OPEN;
    }
    Data::User::Saved().additiveBall = BallStock::EarnedBefore(level);
    Controller::Ingame::SetLevel(level);
}

Trial PlayLevel(const Campaign& campaign, int level, Aim::Skill skill, uint64_t seed) {
    const TemporaryFolder profile;
    // A fixed seed and clock keep chance and the date from differing between runs with the same
    // arguments.
    Play play({.profileFolder = profile.Path(),
               .extraResourceFolders = campaign.resources,
               .seed = seed,
               .now = DateTime::Parse("2026-03-01T10:00:00"),
               .locale = "en_US"},
              "SceneEmpty");
    play.Boot();
    if (!SceneIntro::LoadGame()) throw PlayFailure("the game cannot be loaded");
    ArriveAt(level);
    if (!Controller::Ingame::InitData()) throw PlayFailure("it cannot be prepared");
    UIManager::Instance().SetScene<SceneGame>();

    const Attempt attempt = Bot(play, skill, seed).Run();
    return {attempt, Data::Level::GetLevelData(level)->saveData->star};
}

}  // namespace

// Each pair of seed and level gets a number of its own as long as levels run from 1 to levelCount.
// If that were 1000, seed 2 at level 7 would give 2007.
Trial Trial::Run(const Campaign& campaign, int level, Aim::Skill skill, uint64_t seed) {
    try {
        // Or every level would get the same angles from a random player.
        return PlayLevel(campaign, level, skill, seed * ConstData::levelCount + level);
    } catch (const PlayFailure& failure) {
        throw PlayFailure(fmt::format("level {}: {}", level, failure.what()));
    }
}
