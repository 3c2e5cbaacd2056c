/*
 * Declares the sign-in and cloud-save service that works through an `IGamePlatform` supplied by
 * its owner. Login state, the open saved game and the validity shown to the game are kept here,
 * and two events announce their changes.
 */
#pragma once

#include <optional>

#include "services/gameservice/IGamePlatform.h"
#include "services/gameservice/IGameService.h"

/// Drives a game-services platform: signs in, and keeps the one saved game open. It must outlive its requests.
class GameServiceAndroid final : public IGameService {
public:
    explicit GameServiceAndroid(IGamePlatform& platform) : m_platform(platform) {}

    SaveDataValid GetSaveDataValid() const override { return m_saveDataValid; }
    void Init() override;

    Subscription AddEventChangeLogin(Event<bool>::Handler onChange) override;
    Subscription AddEventChangeSaveFile(Event<SaveDataValid>::Handler onChange) override;

    // Both are needed: `Logout` clears only `m_isLogin`, while the platform may still count the
    // player as authenticated.
    bool IsLogin() const override { return m_platform.IsAuthenticated() && m_isLogin; }
    void Login(LoginResult actionLoginResult, Action onCompleteSaveFile) override;
    void Logout() override;

    void ReportAchievemnet(const std::string& id) override;
    void ShowAchievement() override { m_platform.ShowAchievements(); }
    void ReportLeaderboard(int64_t score, const std::string& id) override;
    void ShowLeaderboard() override { ShowLeaderboard(""); }
    void ShowLeaderboard(const std::string& id) override { m_platform.ShowLeaderboard(id); }

    void SaveData(const std::string& data, SaveResult actionSaveResult) override;
    void LoadData(LoadResult actionLoadResult) override;

private:
    /// Opens the saved game. A failure is silent.
    void LoadSaveData(Action onComplete);
    void SetSavedGame(std::optional<SavedGame> game);

    // Held by reference and not owned, so it must live at least as long as this object.
    IGamePlatform& m_platform;
    // Derived from `saveGameData`; change the two together through `SetSavedGame`.
    SaveDataValid m_saveDataValid;
    // Empty until an open succeeds, and again after `Init` or `Logout`. While it is empty, saving
    // and loading are refused.
    std::optional<SavedGame> saveGameData;
    Event<SaveDataValid> eventChangeSaveFile;
    Event<bool> eventChangeLogin;
    bool m_isLogin = false;
};
