/*
 * Leads one player through a fixed tour of the game and prints the longest frame of each stop. The
 * subscription draws after every frame and takes the CPU time since the previous one ended, while
 * the loop over the tour resets the shared maximum before each stop and prints it afterwards.
 */
#include "bench/Hitches.h"

#include <chrono>

#include <fmt/core.h>

#include "bench/Volley.h"
#include "engine/audio/Audio.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Atlas.h"
#include "playtest/Script.h"

namespace {

constexpr double kMilliseconds = 1e3;
constexpr double kLookingSeconds = 1.5;

struct Sight {
    const char* name;
    std::vector<const char*> lines;
};

// The order matters, as each stop starts from where the one before it ended: the first volley
// needs the stage that the entry above it opens.
const Sight kTour[] = {
    {"lobby (behind the fade)", {"restart", "until scene SceneLobby"}},
    {"level list", {"close-popups", "tap UILobbyBottomButton.m_btnLevel"}},
    {"map", {"close-popups", "tap UILobbyRightButton.m_btnMap"}},
    {"ball shop", {"close-popups", "open UIPopupBallShop"}},
    {"lucky wheel", {"close-popups", "open UIPopupRoulette"}},
    {"spies", {"close-popups", "open UIPopupSpy"}},
    {"settings", {"close-popups", "open UIPopupSetting"}},
    {"Korean", {"language KO"}},
    {"Thai", {"language TH"}},
    {"Arabic", {"language AR"}},
    {"ready screen", {"language EN", "level 2"}},
    {"stage (behind the fade)", {"tap UIPopupReady.m_btnPlay", "until state READY"}},
    {"first volley", {"shoot 70", "until flying 0"}},
    {"pause", {"back"}},
};

}  // namespace

void PrintHitches() {
    const TemporaryFolder profile;
    Play play({.profileFolder = profile.Path(), .locale = "en_US"});
    Script::RunLine(play, "progress 1000");

    SceneRenderer renderer;
    double frameStart = 0;
    double longest = 0;
    // The callback refers to the locals above, which therefore have to outlive the subscription.
    const Subscription timing = play.m_eventFrame.Subscribe([&] {
        renderer.Render();
        Atlas::TakeUploads();
        longest = std::max(longest, CpuSeconds() - frameStart);
        frameStart = CpuSeconds();
    });

    fmt::print("first sight of            longest frame ms\n");
    for (const Sight& sight : kTour) {
        longest = 0;
        // Starts afresh, so that printing the last row is not counted.
        frameStart = CpuSeconds();
        for (const char* line : sight.lines) Script::RunLine(play, line);
        play.RunSeconds(kLookingSeconds);
        fmt::print("{:25} {:16.1f}\n", sight.name, longest * kMilliseconds);
    }
    fmt::print("\n");
}
