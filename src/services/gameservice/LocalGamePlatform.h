#pragma once

#include "engine/scene/Component.h"
#include "services/gameservice/IGamePlatform.h"

/// Game services without an account or a network. A saved game is a file in the cloud folder that holds its content
/// and nothing else; achievements and best scores are kept in the profile. Answers come a frame later.
class LocalGamePlatform : public Component, public IGamePlatform {
    COMPONENT(LocalGamePlatform, Component)

public:
    /// The kind of request that fails.
    enum class Fault { None, SignIn, Open, Commit, Read };

    static LocalGamePlatform& Instance();
    void SetFault(Fault fault) { m_fault = fault; }

    void Activate(bool isLogEnabled) override;
    void Authenticate(std::function<void(bool)> onAnswer) override;
    bool IsAuthenticated() const override { return m_isAuthenticated; }

    void ReportProgress(const std::string& achievement, int percent) override;
    void ReportScore(const std::string& leaderboard, int64_t score) override;
    /// There are no screens for these here: they go to the log.
    void ShowAchievements() override;
    void ShowLeaderboard(const std::string& leaderboard) override;

    /// A folder holds one version of a file, so there is no source to choose and no conflict to resolve.
    void Open(const std::string& name, Source, Conflict,
              std::function<void(SavedGameStatus, const SavedGame&)> onAnswer) override;
    void Commit(const SavedGame& game, const std::string& description, const std::string& content,
                std::function<void(SavedGameStatus)> onAnswer) override;
    void Read(const SavedGame& game, std::function<void(SavedGameStatus, const std::string&)> onAnswer) override;

private:
    std::string PathOf(const std::string& name) const { return m_folder + '/' + name; }
    void AnswerLater(Action answer) { Later(0, std::move(answer)); }

    /// Empty until activated.
    std::string m_folder;
    Fault m_fault = Fault::None;
    bool m_isLogEnabled = false;
    bool m_isAuthenticated = false;
};
