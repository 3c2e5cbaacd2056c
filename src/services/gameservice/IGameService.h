#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

/// The one saved game on the platform that holds the player's progress.
inline constexpr char kSaveFileName[] = "saveFile";
/// No save of the player's comes near this: a finished player's is some 54 KB. A larger one is refused unread.
inline constexpr size_t kMaxSaveFileBytes = size_t{1} << 20;

/// Sign-in, achievements, leaderboards and the cloud copy of the player's progress.
class IGameService {
public:
    /// Whether there is a cloud save, and its time; otherwise the moment the state was reset.
    struct SaveDataValid {
        bool isValid = false;
        DateTime dateTime;
    };

    using LoginResult = std::function<void(bool isSuccess)>;
    using SaveResult = std::function<void(bool isSuccess, const std::string& errorMessage)>;
    using LoadResult = std::function<void(bool isSuccess, const std::string& data, const std::string& errorMessage)>;

    virtual ~IGameService() = default;

    virtual SaveDataValid GetSaveDataValid() const = 0;
    virtual void Init() = 0;

    virtual Subscription AddEventChangeLogin(Event<bool>::Handler onChange) = 0;
    void RemoveEventChangeLogin(Subscription& subscription) { subscription.Reset(); }
    virtual Subscription AddEventChangeSaveFile(Event<SaveDataValid>::Handler onChange) = 0;
    void RemoveEventChangeSaveFile(Subscription& subscription) { subscription.Reset(); }

    virtual bool IsLogin() const = 0;
    /// `onCompleteSaveFile` runs once the saved game is open or the sign-in has failed, and never if opening fails.
    virtual void Login(LoginResult actionLoginResult, Action onCompleteSaveFile) = 0;
    virtual void Logout() = 0;

    virtual void ReportAchievemnet(const std::string& id) = 0;
    virtual void ShowAchievement() = 0;
    virtual void ReportLeaderboard(int64_t score, const std::string& id) = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void ShowLeaderboard(const std::string& id) = 0;

    virtual void SaveData(const std::string& data, SaveResult actionSaveResult) = 0;
    virtual void LoadData(LoadResult actionLoadResult) = 0;
};
