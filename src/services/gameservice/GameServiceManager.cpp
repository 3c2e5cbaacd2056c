#include "services/gameservice/GameServiceManager.h"

#include "engine/platform/Application.h"
#include "engine/scene/Singleton.h"
#include "services/ads/AdManager.h"
#include "services/gameservice/GameServiceAndroid.h"
#include "services/gameservice/LocalGamePlatform.h"

namespace {

// The platform's screens take the player out of the game, and coming back from them should not pause a level.
void ExpectTripToBackground() {
    AdManager::Instance().SetPauseAds(false);
}

}  // namespace

GameServiceManager& GameServiceManager::Instance() {
    return Singleton<GameServiceManager>();
}

GameServiceManager::GameServiceManager()
    : gameService(std::make_unique<GameServiceAndroid>(LocalGamePlatform::Instance())) {}

Subscription GameServiceManager::AddEventChangeLogin(Event<bool>::Handler onChange) {
    return gameService->AddEventChangeLogin(std::move(onChange));
}

Subscription GameServiceManager::AddEventChangeSaveFile(Event<SaveDataValid>::Handler onChange) {
    return gameService->AddEventChangeSaveFile(std::move(onChange));
}

void GameServiceManager::Login(LoginResult actionLoginResult, Action onCompleteSaveFile) {
    ExpectTripToBackground();
    const auto onAnswer = [actionLoginResult](bool isSuccess) {
        // A sign-in that needed no screen made no trip, and the player's own next one must still pause the level.
        if (!Application::IsInBackground()) AdManager::Instance().SetPauseAds(true);
        Call(actionLoginResult, isSuccess);
    };
    gameService->Login(onAnswer, std::move(onCompleteSaveFile));
}

void GameServiceManager::ShowAchievement() {
    ExpectTripToBackground();
    gameService->ShowAchievement();
}

void GameServiceManager::ShowLeaderboard() {
    ExpectTripToBackground();
    gameService->ShowLeaderboard();
}

void GameServiceManager::ShowLeaderboard(const std::string& id) {
    ExpectTripToBackground();
    gameService->ShowLeaderboard(id);
}

void GameServiceManager::SaveData(const std::string& data, SaveResult actionSaveResult) {
    gameService->SaveData(data, std::move(actionSaveResult));
}

void GameServiceManager::LoadData(LoadResult actionLoadResult) {
    gameService->LoadData(std::move(actionLoadResult));
}
