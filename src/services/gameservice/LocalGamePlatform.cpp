/*
 * Plays an online game service with files on disk. `Activate` must come first, as sign-in fails
 * while the folder is empty; `Open` in turn needs the sign-in. Requests for sign-in and saved
 * games answer through `AnswerLater`, so the fault and the sign-in flag are read when the answer
 * runs, not when the request is made. Achievements and scores skip all this and are written to the
 * profile at once.
 */
#include "services/gameservice/LocalGamePlatform.h"

#include <filesystem>

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <utime.h>

#include "engine/core/Calendar.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Singleton.h"
#include "services/gameservice/IGameService.h"
#include "services/native/SDKSettings.h"

REGISTER_COMPONENT(LocalGamePlatform);

namespace {

constexpr char kAchievementsFile[] = "/achievements.json";
constexpr char kLeaderboardsFile[] = "/leaderboards.json";

// A path that cannot be examined gives a default time, which counts as never. `Open` uses that to
// mark a save without content, and `Read` to tell a missing file from an unreadable one.
DateTime ModifiedTime(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? DateTime::FromUnixSeconds(status.st_mtime) : DateTime();
}

// The game's calendar need not be the file system's.
void StampWithNow(const std::string& path) {
    // `utime` takes seconds since the Unix epoch, and `ModifiedTime` converts them back, so a save
    // reports the time of the game's calendar.
    const auto now = static_cast<time_t>(Calendar::Now().SecondsSince(DateTime::FromUnixSeconds(0)));
    const utimbuf times{now, now};
    utime(path.c_str(), &times);
}

// A damaged file starts again: the game reports all achievements anew at every start.
Json ReadBests(const char* file) {
    // The last argument turns parse exceptions off: bad text yields a discarded value, which is no
    // object. A missing file takes the same way and gives an empty object.
    const Json bests = Json::parse(Files::Read(Application::ProfileFolder() + file).value_or(""), nullptr, false);
    return bests.is_object() ? bests : Json::object();
}

void KeepBest(const char* file, const std::string& id, int64_t value) {
    Json bests = ReadBests(file);
    // Indexing an unknown id adds a null, which is no number, so a first value is stored. With 120
    // stored, 90 and 120 both return without a write, and 150 replaces it.
    if (bests[id].is_number() && bests[id] >= value) return;
    bests[id] = value;
    const std::string path = Application::ProfileFolder() + file;
    if (!Files::Replace(path, bests.dump(2))) Log::Warning("Cannot write {}", path);
}

}  // namespace

LocalGamePlatform& LocalGamePlatform::Instance() {
    return Singleton<LocalGamePlatform>();
}

void LocalGamePlatform::Activate(bool isLogEnabled) {
    m_isLogEnabled = isLogEnabled;
    m_folder = std::filesystem::path(Application::ProfileFolder()) / SDKSettings::Load().GetCloudFolder();
}

void LocalGamePlatform::Authenticate(std::function<void(bool)> onAnswer) {
    AnswerLater([=, this] {
        const bool isSuccess = !m_folder.empty() && m_fault != Fault::SignIn;
        // A later failed attempt does not undo an earlier sign-in.
        m_isAuthenticated |= isSuccess;
        if (isSuccess && m_isLogEnabled) Log::Info("Cloud saves are kept in {}", m_folder);
        onAnswer(isSuccess);
    });
}

void LocalGamePlatform::ReportProgress(const std::string& achievement, int percent) {
    KeepBest(kAchievementsFile, achievement, percent);
}

void LocalGamePlatform::ReportScore(const std::string& leaderboard, int64_t score) {
    KeepBest(kLeaderboardsFile, leaderboard, score);
}

void LocalGamePlatform::ShowAchievements() {
    Log::Info("Achievements: {}", ReadBests(kAchievementsFile).dump());
}

void LocalGamePlatform::ShowLeaderboard(const std::string& leaderboard) {
    // A modifiable copy, because indexing a missing name inserts a null, which is then logged. The
    // file is not changed.
    Json bests = ReadBests(kLeaderboardsFile);
    Log::Info("Leaderboard {}: {}", leaderboard, (leaderboard.empty() ? bests : bests[leaderboard]).dump());
}

void LocalGamePlatform::Open(const std::string& name, Source, Conflict,
                             std::function<void(SavedGameStatus, const SavedGame&)> onAnswer) {
    AnswerLater([=, this] {
        if (!m_isAuthenticated) return onAnswer(SavedGameStatus::NotSignedIn, {});
        if (m_fault == Fault::Open) return onAnswer(SavedGameStatus::ReadError, {});
        // A missing file is still a success: its time is never, and the first commit creates it.
        onAnswer(SavedGameStatus::Success, {name, ModifiedTime(PathOf(name))});
    });
}

void LocalGamePlatform::Commit(const SavedGame& game, const std::string& description, const std::string& content,
                               std::function<void(SavedGameStatus)> onAnswer) {
    AnswerLater([=, this] {
        const std::string path = PathOf(game.name);
        // An injected fault is tested first, so the file on disk stays as it was.
        if (m_fault == Fault::Commit || !Files::Replace(path, content)) {
            Log::Warning("Cannot write {}", path);
            return onAnswer(SavedGameStatus::WriteError);
        }
        // Must follow the replacement, as writing the content would give the file the system's own
        // time.
        StampWithNow(path);
        if (m_isLogEnabled) Log::Info("Saved {} ({})", path, description);
        onAnswer(SavedGameStatus::Success);
    });
}

void LocalGamePlatform::Read(const SavedGame& game, std::function<void(SavedGameStatus, const std::string&)> onAnswer) {
    AnswerLater([=, this] {
        const std::string path = PathOf(game.name);
        std::error_code error;
        // The size is checked before the content is brought into memory. A file of exactly
        // 1,048,576 bytes passes, and one byte more is refused. If the size cannot be had, as for
        // a missing file, the code below finds the reason.
        if (const uintmax_t size = std::filesystem::file_size(path, error); !error && size > kMaxSaveFileBytes) {
            Log::Error("Cannot read {}: its {} bytes are more than any save could be", path, size);
            return onAnswer(SavedGameStatus::ReadError, "");
        }
        const std::optional<std::string> content = m_fault == Fault::Read ? std::nullopt : Files::Read(path);
        if (content) return onAnswer(SavedGameStatus::Success, *content);
        const bool isThere = !ModifiedTime(path).IsNever();
        Log::Warning("Cannot read {}: {}", path, isThere ? "the file does not open" : "there is no such file");
        onAnswer(isThere ? SavedGameStatus::ReadError : SavedGameStatus::NotFound, "");
    });
}
