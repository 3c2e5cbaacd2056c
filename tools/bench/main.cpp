// Measures the longest frames, the start against an empty window, and a large volley against bare Box2D.
// See docs/ARCHITECTURE.md.
#include <fmt/core.h>

#include "bench/BareVolley.h"
#include "bench/GameVolley.h"
#include "bench/Hitches.h"
#include "bench/StartUp.h"
#include "data/board/Board.h"

namespace {

constexpr int kColumns = 11;
constexpr int kShaftColumn = 5;
constexpr int kHitPoints = 9000;
constexpr float kShotDegrees = 72;
constexpr int kBalls = 300;
constexpr int kRepeats = 5;
constexpr double kMicroseconds = 1e6;

/// Bricks that outlast the volley in every cell above the fail line, but for one shaft. Without it each ball would
/// bounce once and land; through it they get behind the bricks and stay there.
TableMap FullBoard() {
    TableMap map{.h = Board::RowsFor(kColumns), .w = kColumns};
    for (int y = 1; y < map.h; ++y) {
        for (int x = 0; x < map.w; ++x) {
            if (x == kShaftColumn) continue;
            map.br.push_back({.x = x, .y = y, .hp = kHitPoints, .w = 1, .h = 1, .e = BRICK_EVENT_TYPE::NONE});
        }
    }
    return map;
}

struct Comparison {
    VolleyCost game;
    VolleyCost bare;
};

/// The two take turns, and each time is the best of its runs: other work on the machine only ever adds to it.
Comparison Compare(GameVolley& game, const Volley& volley) {
    Comparison best{game.Run(), BareVolley(volley).Run()};
    for (int repeat = 1; repeat < kRepeats; ++repeat) {
        const Comparison next{game.Run(), BareVolley(volley).Run()};
        const int newTextures = best.game.newTextures + next.game.newTextures;
        const int mostDrawCalls = std::max(best.game.mostDrawCalls, next.game.mostDrawCalls);
        if (next.game.FrameSeconds() < best.game.FrameSeconds()) best.game = next.game;
        if (next.bare.StepSeconds() < best.bare.StepSeconds()) best.bare = next.bare;
        best.game.newTextures = newTextures;
        best.game.mostDrawCalls = mostDrawCalls;
    }
    return best;
}

void PrintRow(int balls, std::string_view side, const VolleyCost& cost) {
    const std::string frame = cost.frames ? fmt::format("{:.1f}", cost.FrameSeconds() * kMicroseconds) : "-";
    fmt::print("{:5} {:5} {:6} {:12.1f} {:12} {:11} {:8.1f} {:>9}\n", balls, side, cost.steps, cost.MeanFlying(),
               cost.mostFlying, cost.brickHits, cost.StepSeconds() * kMicroseconds, frame);
}

void PrintStartUp() {
    const StartUp seconds = StartUp::Measure();
    fmt::print("First frame after {:.3f} s, and an empty window's after {:.3f} s:\n", seconds.game,
               seconds.emptyWindow);
    fmt::print("start_ratio {:.2f}\n\n", seconds.game / seconds.emptyWindow);
}

void PrintVolleys() {
    GameVolley game(FullBoard());
    Comparison result;
    fmt::print("balls        steps  mean flying  most flying  brick hits  step µs  frame µs\n");
    for (const int balls : {50, 100, 150, kBalls}) {
        const Comparison each = Compare(game, game.Aim(balls, kShotDegrees));
        PrintRow(balls, "game", each.game);
        PrintRow(balls, "bare", each.bare);
        if (balls == kBalls) result = each;
    }

    fmt::print("\nWith {} balls:\n", kBalls);
    fmt::print("new_textures {} (while hit points changed {} times)\n", result.game.newTextures, result.game.brickHits);
    fmt::print("step_ratio {:.2f}\n", result.game.StepSeconds() / result.bare.StepSeconds());
    fmt::print("frame_ratio {:.2f}\n", result.game.FrameSeconds() / (2 * result.bare.StepSeconds()));
    fmt::print("draw_calls {}\n", result.game.mostDrawCalls);
}

}  // namespace

int main() {
    try {
        PrintHitches();
        PrintStartUp();
        PrintVolleys();
        return EXIT_SUCCESS;
    } catch (const PlayFailure& failure) {
        fmt::print(stderr, "Cannot measure: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
