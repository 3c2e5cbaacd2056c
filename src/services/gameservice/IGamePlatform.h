#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <boost/describe/enum.hpp>

#include "engine/core/DateTime.h"

/// How a request about a saved game ended. The player is shown the name of a failure.
BOOST_DEFINE_ENUM_CLASS(SavedGameStatus, Success, NotSignedIn, NotOpen, NotFound, ReadError, WriteError)

/// A platform's description of a saved game that it has opened.
struct SavedGame {
    std::string name;
    /// Never, until something has been committed to it.
    DateTime lastModified;
};

/// The outside service that signs players in and keeps their achievements, scores and saved games.
/// It answers later, on the main thread.
class IGamePlatform {
public:
    enum class Source { CacheOrNetwork, NetworkOnly };
    enum class Conflict { KeepLongestPlayed, KeepNewest };

    virtual ~IGamePlatform() = default;

    virtual void Activate(bool isLogEnabled) = 0;
    virtual void Authenticate(std::function<void(bool isSuccess)> onAnswer) = 0;
    virtual bool IsAuthenticated() const = 0;

    virtual void ReportProgress(const std::string& achievement, int percent) = 0;
    virtual void ReportScore(const std::string& leaderboard, int64_t score) = 0;
    virtual void ShowAchievements() = 0;
    /// An empty name shows them all.
    virtual void ShowLeaderboard(const std::string& leaderboard) = 0;

    /// Opening a name for the first time gives a saved game without content.
    virtual void Open(const std::string& name, Source source, Conflict conflict,
                      std::function<void(SavedGameStatus, const SavedGame&)> onAnswer) = 0;
    virtual void Commit(const SavedGame& game, const std::string& description, const std::string& content,
                        std::function<void(SavedGameStatus)> onAnswer) = 0;
    virtual void Read(const SavedGame& game, std::function<void(SavedGameStatus, const std::string&)> onAnswer) = 0;
};
