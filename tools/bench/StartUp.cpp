/*
 * Times how long two programs take from their start to their first frame, which they announce in a
 * log file. Measure prepares a profile, then runs the two alternately and keeps the shortest time
 * of each. SecondsToFirstFrame starts a process, polls the log for the sign and ends the process
 * again.
 */
#include "bench/StartUp.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <limits>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/platform/TemporaryFolder.h"
#include "playtest/Script.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRepeats = 7;
// The wait between two looks at the log, so a time can come out about this much too long.
constexpr std::chrono::milliseconds kLookInterval{1};
/// What both programs write to their log once the frame is presented.
constexpr std::string_view kSign = "First frame shown";

void FinishTheGame(const std::string& profile) {
    Play play({.profileFolder = profile, .locale = "en_US"});
    Script::RunLine(play, "progress 1000");
    play.Quit();
}

/// Starts a program that lies beside this one, without its console output.
pid_t Spawn(const std::string& program, std::vector<std::string> arguments) {
    std::string file = fs::read_symlink("/proc/self/exe").replace_filename(program);
    // The words point into the strings of this function, which live until the process has been
    // started. The list must end with a null pointer.
    std::vector<char*> words{file.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t silence;
    posix_spawn_file_actions_init(&silence);
    posix_spawn_file_actions_addopen(&silence, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t process = 0;
    // The error is the return value here, not errno.
    const int error = posix_spawn(&process, file.c_str(), &silence, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&silence);
    if (error != 0) throw PlayFailure("cannot start " + file);
    return process;
}

double SecondsToFirstFrame(const std::string& program, std::vector<std::string> arguments, const std::string& log) {
    // Both programs write to the same path, so an old log would end the wait at once.
    fs::remove(log);
    const Clock::time_point start = Clock::now();
    const pid_t process = Spawn(program, std::move(arguments));
    // After the process has ended the log is read once more, so a program that writes the sign and
    // exits between two looks still counts.
    for (bool hasEnded = false; Files::Read(log).value_or("").find(kSign) == std::string::npos;) {
        if (hasEnded) throw PlayFailure(program + " has shown no frame");
        std::this_thread::sleep_for(kLookInterval);
        hasEnded = waitpid(process, nullptr, WNOHANG) == process;
    }
    const std::chrono::duration<double> taken = Clock::now() - start;
    // Zero means that it still runs. If the loop has already reaped it, this gives -1 and no
    // signal goes to a process number that may be in use again.
    if (waitpid(process, nullptr, WNOHANG) == 0) {
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
    }
    return taken.count();
}

}  // namespace

StartUp StartUp::Measure() {
    // An existing choice of driver is kept. The processes started later inherit the variable.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", false);
    const TemporaryFolder profile;
    FinishTheGame(profile.Path());
    const std::string log = profile.Path() + "/carom.log";

    constexpr double kNever = std::numeric_limits<double>::infinity();
    StartUp best{kNever, kNever};
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        best.game = std::min(best.game, SecondsToFirstFrame("carom", {"--profile", profile.Path()}, log));
        best.emptyWindow = std::min(best.emptyWindow, SecondsToFirstFrame("carom-empty-window", {log}, log));
    }
    return best;
}
