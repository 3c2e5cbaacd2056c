/*
 * Reads what the level in play pays while its saved state is OPEN, and shows an amount or hides
 * its node.
 */
#include "stage/hud/FirstClearReward.h"

#include "data/views/IngameData.h"
#include "data/views/LevelData.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"

FirstClearReward FirstClearReward::OfLevelInPlay() {
    const LevelData* level = Data::Level::GetLevelData(Data::Ingame::level);
    // An unknown level gives zeros too, so IsAny is false.
    if (!level || level->saveData->state != LOCK_STATE::OPEN) return {};
    return {level->coin, level->cash};
}

void FirstClearReward::Show(int amount, Node* node, Text* text) {
    node->SetActive(amount > 0);
    text->SetNumber(amount);
}
