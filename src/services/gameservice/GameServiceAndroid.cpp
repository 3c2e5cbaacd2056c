/*
 * Signs the player in on the platform and keeps a handle to one saved game, through which saves
 * and loads go. `Init` resets the state, `Login` authenticates and then opens the save, and only
 * then can `SaveData` and `LoadData` work. Each change of the handle passes through
 * `SetSavedGame`, which also tells the listeners. Platform answers come back through callbacks
 * that hold `this`.
 */
#include "services/gameservice/GameServiceAndroid.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace {

constexpr int kFullyDone = 100;

// Success gives an empty text, so `LoadData` can pass any status through without a branch;
// `ReadError` gives "ReadError".
std::string ErrorText(SavedGameStatus status) {
    return status == SavedGameStatus::Success ? "" : boost::describe::enum_to_string(status, "");
}

}  // namespace

void GameServiceAndroid::Init() {
    m_isLogin = false;
    m_platform.Activate(/*isLogEnabled=*/true);
    SetSavedGame(std::nullopt);
}

Subscription GameServiceAndroid::AddEventChangeLogin(Event<bool>::Handler onChange) {
    return eventChangeLogin.Subscribe(std::move(onChange));
}

Subscription GameServiceAndroid::AddEventChangeSaveFile(Event<SaveDataValid>::Handler onChange) {
    return eventChangeSaveFile.Subscribe(std::move(onChange));
}

void GameServiceAndroid::Login(LoginResult actionLoginResult, Action onCompleteSaveFile) {
    m_platform.Authenticate([=, this](bool isSuccess) {
        // Set before anyone is told, so that a callback or listener that asks `IsLogin` sees the
        // new state.
        m_isLogin = isSuccess;
        Call(actionLoginResult, isSuccess);
        eventChangeLogin.Raise(isSuccess);
        if (isSuccess) {
            // The completion is handed on rather than called here, because the saved game is open
            // only once the platform has answered a second time.
            LoadSaveData(onCompleteSaveFile);
        } else {
            Call(onCompleteSaveFile);
        }
    });
}

void GameServiceAndroid::Logout() {
    m_isLogin = false;
    SetSavedGame(std::nullopt);
    eventChangeLogin.Raise(false);
}

void GameServiceAndroid::ReportAchievemnet(const std::string& id) {
    m_platform.ReportProgress(id, kFullyDone);
}

void GameServiceAndroid::ReportLeaderboard(int64_t score, const std::string& id) {
    // Without a sign-in on the platform the score is dropped, not queued for later.
    if (m_platform.IsAuthenticated()) m_platform.ReportScore(id, score);
}

void GameServiceAndroid::SaveData(const std::string& data, SaveResult actionSaveResult) {
    // This refusal reaches the callback before `SaveData` returns, unlike the platform's later
    // answers.
    if (!saveGameData) {
        Log::Warning("Cannot save to {}: it is not open", kSaveFileName);
        return Call(actionSaveResult, false, ErrorText(SavedGameStatus::NotOpen));
    }
    m_platform.Commit(*saveGameData, Device::FormatDateTime(Calendar::Now()), data, [=, this](SavedGameStatus status) {
        if (status != SavedGameStatus::Success) return Call(actionSaveResult, false, ErrorText(status));
        // The handle still carries the time from before the commit. Opening the game again fetches
        // the new one, so after a first save the state turns valid before success is reported.
        LoadSaveData([=] { Call(actionSaveResult, true, ""); });
    });
}

void GameServiceAndroid::LoadData(LoadResult actionLoadResult) {
    if (!saveGameData) {
        Log::Warning("Cannot load {}: it is not open", kSaveFileName);
        return Call(actionLoadResult, false, "", ErrorText(SavedGameStatus::NotOpen));
    }
    // Opening first refreshes the handle, and the read then uses the refreshed one.
    LoadSaveData([=, this] {
        m_platform.Read(*saveGameData, [=](SavedGameStatus status, const std::string& data) {
            Call(actionLoadResult, status == SavedGameStatus::Success, data, ErrorText(status));
        });
    });
}

void GameServiceAndroid::LoadSaveData(Action onComplete) {
    m_platform.Open(kSaveFileName, IGamePlatform::Source::CacheOrNetwork, IGamePlatform::Conflict::KeepLongestPlayed,
                    [=, this](SavedGameStatus status, const SavedGame& game) {
                        if (status != SavedGameStatus::Success) return;
                        // Must come before `onComplete`, since the action that `LoadData` passes
                        // dereferences `saveGameData`.
                        SetSavedGame(game);
                        Call(onComplete);
                    });
}

void GameServiceAndroid::SetSavedGame(std::optional<SavedGame> game) {
    saveGameData = std::move(game);
    // A saved game that was never written to is open for saving, but is no cloud save to date, overwrite or load.
    const bool hasSave = saveGameData && !saveGameData->lastModified.IsNever();
    // Stored before the event is raised, so listeners that call `GetSaveDataValid` get the same
    // value as the event carries. Without a save the time is the present moment.
    m_saveDataValid = {hasSave, hasSave ? saveGameData->lastModified : Calendar::Now()};
    eventChangeSaveFile.Raise(m_saveDataValid);
}
