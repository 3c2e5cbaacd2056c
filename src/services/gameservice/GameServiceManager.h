#pragma once

#include <memory>

#include "services/gameservice/IGameService.h"

/// The game's door to sign-in, achievements, leaderboards and the cloud save. Any callback may be absent.
/// Before `Init` it answers as for a player who is not signed in.
class GameServiceManager final : public IGameService {
public:
    static GameServiceManager& Instance();
    GameServiceManager();

    SaveDataValid GetSaveDataValid() const override { return gameService->GetSaveDataValid(); }
    void Init() override { gameService->Init(); }

    Subscription AddEventChangeLogin(Event<bool>::Handler onChange) override;
    Subscription AddEventChangeSaveFile(Event<SaveDataValid>::Handler onChange) override;

    bool IsLogin() const override { return gameService->IsLogin(); }
    void Login(LoginResult actionLoginResult, Action onCompleteSaveFile) override;
    void Logout() override { gameService->Logout(); }

    void ReportAchievemnet(const std::string& id) override { gameService->ReportAchievemnet(id); }
    void ShowAchievement() override;
    void ReportLeaderboard(int64_t score, const std::string& id) override { gameService->ReportLeaderboard(score, id); }
    void ShowLeaderboard() override;
    void ShowLeaderboard(const std::string& id) override;

    void SaveData(const std::string& data, SaveResult actionSaveResult) override;
    void LoadData(LoadResult actionLoadResult) override;

private:
    std::unique_ptr<IGameService> gameService;
};
