/*
 * Reads the command line, settles on a profile folder and locks it, and only then starts the
 * engine, the window, the audio and the first scene. Having no folder, a profile in use, no window
 * or no first scene ends the program with EXIT_FAILURE; otherwise the status is the one that
 * Application holds.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"
#include "engine/platform/ProfileLock.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "services/stagelog/qxStageLogMng.h"

namespace {

int Play(const EngineOptions& options, const std::string& stageLogUrl) {
    // The window outlives the engine, whose last act is to let the game save.
    std::unique_ptr<Window> window;
    Engine engine(options);
    window = Window::Open("Carom Caper", "AppIcon");
    if (!window) return EXIT_FAILURE;
    Audio::Open();
    Screen::SetWindowSize(window->SizeInPixels());

    // Set before the first scene loads. Without the option the server is left as it is.
    if (!stageLogUrl.empty()) qxStageLogMng::inst().SetServer(stageLogUrl);
    if (!Scenes::Load("SceneIntro")) return EXIT_FAILURE;
    window->Run(engine);
    return Application::ExitStatus();
}

}  // namespace

int main(int argc, char** argv) {
    EngineOptions options{.seed = std::random_device()()};
    std::string stageLogUrl;

    CLI::App program("Carom Caper: aim, shoot a volley, break the bricks and save the day.", "carom");
    program.set_version_flag("--version", "Carom Caper " CAROM_VERSION);
    program.add_option("--profile", options.profileFolder, "The folder that keeps the progress")->type_name("DIR");
    program
        .add_option("--resources", options.extraResourceFolders, "A folder looked in before the game's own resources")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    program.add_option("--stagelog", stageLogUrl, "The stage-log server's address")->type_name("URL");
    // This macro returns from main by itself: with 0 after help or the version, and with an error
    // code after a bad argument.
    CLI11_PARSE(program, argc, argv);

    // Falls back to the user's data folder only when no profile was named. If that is empty too,
    // there is nowhere to save, so the game does not start.
    if (options.profileFolder.empty()) options.profileFolder = Folders::UserData("Thornvale", "CaromCaper");
    if (options.profileFolder.empty()) {
        Log::Error("There is no folder to keep the progress in; name one with --profile");
        return EXIT_FAILURE;
    }
    // Declared here so that it outlives Play, and with it the engine's last save.
    const ProfileLock lock(options.profileFolder);
    if (lock.IsTakenByAnother()) {
        Log::Error("Carom Caper is already running on the profile {}", options.profileFolder);
        return EXIT_FAILURE;
    }
    return Play(options, stageLogUrl);
}
