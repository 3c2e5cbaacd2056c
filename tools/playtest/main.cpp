/*
 * Turns the command line into engine options, checks them, and plays one script against a Play.
 * Whatever is refused is refused before the Play exists, with the reason on standard error. The
 * exit status tells the caller whether the script passed.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/platform/ProfileLock.h"
#include "engine/platform/TemporaryFolder.h"
#include "playtest/Script.h"

int main(int argc, char** argv) {
    EngineOptions options{.locale = "en_US"};
    std::string script;
    std::string firstScene = "SceneIntro";
    std::string stageLogUrl;
    std::string now = "2026-03-01T10:00:00";
    std::string size = "720x1280";

    CLI::App program("Plays Carom Caper from a script, without a window. See docs/PLAYTEST.md.", "carom-playtest");
    // Applies to the options added after it, so it has to come first.
    program.option_defaults()->always_capture_default();
    program.add_option("SCRIPT", script, "The script, or - for standard input")->required();
    program.add_option("--profile", options.profileFolder, "The profile folder (default: a temporary one)");
    // One folder for each flag: in "--resources mods test.txt" the script must not be taken for a
    // second folder.
    program
        .add_option("--resources", options.extraResourceFolders, "A folder looked in before the game's own resources")
        ->allow_extra_args(false);
    program.add_option("--stagelog", stageLogUrl, "The stage-log server's address");
    program.add_option("--seed", options.seed, "The random seed");
    program.add_option("--now", now, "The local time at the start");
    program.add_option("--locale", options.locale, "The device's language and country");
    program.add_option("--size", size, "The screen, in pixels");
    program.add_option("--scene", firstScene, "The scene to start in");
    CLI11_PARSE(program, argc, argv);

    const auto refuse = [](const std::string& reason) {
        std::cerr << reason << '\n';
        return EXIT_FAILURE;
    };
    options.now = DateTime::Parse(now);
    if (!options.now) return refuse("--now takes a time such as 2026-03-01T10:00:00");
    IVec2& screen = options.screenSize;
    // At most four characters a number, so neither can overflow. 12800x720 is refused, as a 0
    // follows 1280 where the x should be.
    if (std::sscanf(size.c_str(), "%4dx%4d", &screen.x, &screen.y) != 2 || std::min(screen.x, screen.y) <= 0) {
        return refuse("--size takes a size such as 720x1280");
    }
    // A stream that was never opened is not in a failed state, so "-" passes the check below.
    std::ifstream file;
    if (script != "-") file.open(script);
    if (!file) return refuse("Cannot read " + script);

    // Declared before the lock and the play, so that it is destroyed after both.
    const TemporaryFolder temporaryProfile;
    if (options.profileFolder.empty()) options.profileFolder = temporaryProfile.Path();
    const ProfileLock lock(options.profileFolder);
    if (lock.IsTakenByAnother()) return refuse("Carom Caper is already running on that profile");
    Play play(options, firstScene);
    play.SetStageLogUrl(stageLogUrl);
    return Script::Run(play, script == "-" ? std::cin : file) ? EXIT_SUCCESS : EXIT_FAILURE;
}
