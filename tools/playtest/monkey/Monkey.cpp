/*
 * Plays the game at random for a given time, as the script word `monkey`. Run strings together
 * spells, each in a random mood, and walks back to the lobby after every few of them. Within a
 * spell, MakeMove draws a move by the mood's odds, and a random rest follows it. The moves tell
 * Note what they are about to do before they do it, so that a PlayFailure thrown on the way can be
 * reported with the moves that led up to it. A Watchdog checks the frames meanwhile.
 */
#include "playtest/monkey/Monkey.h"

#include <limits>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "playtest/FieldPath.h"
#include "playtest/LevelInPlay.h"
#include "playtest/Script.h"
#include "playtest/bot/Bot.h"
#include "playtest/monkey/Touches.h"
#include "playtest/monkey/Watchdog.h"
#include "playtest/monkey/WayHome.h"

/// How likely each move is, in the order that MakeMove lists them, and the longest rest after one.
struct Monkey::Mood {
    // Weights against their own sum, which need not be 100: kKeen's add up to 200, so its 194 for
    // PlayOn is 97%. A move with 0 is never drawn.
    std::array<int, 8> odds;
    float longestRestSeconds;
    float longestSpellSeconds;
};

namespace {

constexpr size_t kMovesRemembered = 25;
constexpr int kMovesPerSituation = 3;
constexpr int kSpellsFromHome = 5;
constexpr int kMostDragMoves = 12;
constexpr float kLongestAbsenceSeconds = 90;

/// The buttons that lead into a level and on from it.
constexpr const char* kWaysToPlay[] = {"UILobbyBottomButton.m_btnPlay", "UIPopupReady.m_btnPlay",
                                       "UIPopupResult.m_btnNext", "UIPopupResult.m_btnRetry",
                                       "UIPopupPause.m_btnContinue"};
// Past the advertisement offers' rests, past midnight, past a week; and back again.
constexpr float kClockJumpHours[] = {0.1f, 0.5f, 3, 13, 24, 24, 200, -1, -30};
constexpr const char* kAdHabits[] = {"watch", "watch", "watch", "skip", "manual", "empty", "broken"};

// The list must not be empty. Range leaves out its upper bound, and an entry listed twice is twice
// as likely.
template <class List>
const auto& OneOf(const List& list, RandomGenerator& random) {
    return list[random.Range(0, static_cast<int>(std::size(list)))];
}

// The monkey draws from a generator of its own, and takes a single number from the shared one as
// its seed.
const Word kMonkey("monkey", [](Play& play, const Arguments& arguments) {
    Monkey(play, Random::Range(0, std::numeric_limits<int>::max())).Run(arguments.Number(0));
});

}  // namespace

void Monkey::Run(double seconds) {
    static constexpr Mood kCurious{{70, 8, 5, 8, 4, 2, 2, 1}, 2.5f, 90};
    static constexpr Mood kKeen{{2, 194, 1, 0, 0, 1, 1, 1}, 1, 240};
    static constexpr Mood kFrantic{{40, 20, 10, 8, 14, 4, 2, 2}, 0.15f, 20};
    static constexpr Mood kMoods[] = {kCurious, kCurious, kKeen, kFrantic, kFrantic};

    const Watchdog watchdog(m_play);
    // Moves may change how advertisements are watched, so the script gets its own setting back
    // after the last walk.
    const AdViewer adViewer = m_play.m_adViewer;
    const double end = Time::RealNow() + seconds;
    try {
        do {
            for (int spell = 0; spell < kSpellsFromHome; ++spell) {
                const Mood& mood = OneOf(kMoods, m_random);
                // Past the end this is negative and the spell makes no move, so the remaining
                // spells fall through to the walk home. That walk comes on top of the time asked
                // for.
                PlaySpell(mood, std::min<double>(m_random.Range(0.f, mood.longestSpellSeconds), end - Time::RealNow()));
            }
            Note("head for the lobby");
            WayHome::Walk(m_play, m_random);
        } while (Time::RealNow() < end);
    } catch (const PlayFailure& failure) {
        throw PlayFailure(fmt::format("{}\nat {:.2f} s, after these moves:\n  {}", failure.what(), Time::RealNow(),
                                      fmt::join(m_lastMoves, "\n  ")));
    }
    m_play.m_adViewer = adViewer;
}

void Monkey::PlaySpell(const Mood& mood, double seconds) {
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        MakeMove(mood);
        m_play.RunSeconds(m_random.Range(0.f, mood.longestRestSeconds));
    }
}

void Monkey::MakeMove(const Mood& mood) {
    static constexpr std::array kMoves{&Monkey::TapButton, &Monkey::PlayOn,       &Monkey::TapAnywhere,
                                       &Monkey::Drag,      &Monkey::PressBackKey, &Monkey::LeaveAndReturn,
                                       &Monkey::MoveClock, &Monkey::ChangeAds};
    // The roll is below the sum of the odds, so the loop stops within the array. In kCurious, a
    // roll of 75 less 70 leaves 5, and less 8 is negative: move 1, PlayOn. The order of kMoves
    // must match that of the odds.
    int roll = m_random.Range(0, std::accumulate(mood.odds.begin(), mood.odds.end(), 0));
    size_t move = 0;
    while ((roll -= mood.odds[move]) >= 0) ++move;
    (this->*kMoves[move])();
}

/// Moves that change nothing would crowd out those that led into a dead end, so most of those are dropped.
void Monkey::Note(const std::string& move) {
    const std::string situation = fmt::format("{}, {}, {}, time scale {}", Key::ValueOf("scene"), Key::ValueOf("state"),
                                              Key::ValueOf("popup"), Time::Scale());
    // Counts from 0 at each change of situation. From the fourth move on, the newest replaces the
    // one before it: five moves in one situation leave the first, the second and the fifth. The
    // list cannot be empty at pop_back, since those earlier moves are in it.
    m_movesInSituation = std::exchange(m_situation, situation) == situation ? m_movesInSituation + 1 : 0;
    if (m_movesInSituation >= kMovesPerSituation) m_lastMoves.pop_back();
    if (m_lastMoves.size() == kMovesRemembered) m_lastMoves.pop_front();
    m_lastMoves.push_back(fmt::format("{:.2f} s, {}: {}", Time::RealNow(), situation, move));
}

Vec2 Monkey::AnyPoint() {
    // Drawn in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed, and a seed should give the same points everywhere.
    const float x = m_random.Value();
    return Screen::Size() * Vec2(x, m_random.Value());
}

/// The less often a button has been tapped, the likelier it is.
void Monkey::TapButton() {
    const Button* chosen = nullptr;
    float bestDraw = 0;
    for (const Button* button : Touches::LiveButtons()) {
        // Three earlier taps halve a button's draw, and 99 cut it to a tenth, yet it can still
        // win. The counts last as long as the monkey, across spells and moods.
        const float draw = m_random.Value() / std::sqrt(1.f + m_tapCounts[button->GetNode().Path()]);
        if (draw < bestDraw) continue;
        chosen = button;
        bestDraw = draw;
    }
    if (!chosen) return;
    // Taken before the tap, which may do away with the button.
    const std::string path = chosen->GetNode().Path();
    ++m_tapCounts[path];
    Note("tap " + path);
    Touches::Tap(m_play, Touches::MiddleOf(*chosen));
}

/// What someone who came to play would do next.
void Monkey::PlayOn() {
    // A shot comes before any button. Failing that, the first live one of kWaysToPlay is tapped,
    // and with none of them live a random button, provided that a popup is open.
    if (MayShoot()) {
        const float degrees = Bot(m_play, Aim::Skill::Careful, m_random.Next()).ChooseAngle();
        Note(fmt::format("shoot {}", degrees));
        std::ignore = Shoot(m_play, degrees);
        return;
    }
    for (const char* field : kWaysToPlay) {
        if (!Touches::IsLive(FindField<Button>(field))) continue;
        Note(fmt::format("tap {}", field));
        return Touches::Tap(m_play, Touches::MiddleOf(*FindField<Button>(field)));
    }
    if (Key::ValueOf("popup") != "none") TapButton();
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
    Touches::Tap(m_play, point);
}

/// Half the time the finger stays down through the moves that follow.
void Monkey::Drag() {
    // An earlier drag may have left the finger down, and a new press needs it up.
    if (Input::IsPointerDown()) m_play.Release();
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    if (Touches::WouldQuit(from)) return;
    const bool isHeld = m_random.Range(0, 2) == 0;
    Note(fmt::format("drag from {:.0f} {:.0f} to {:.0f} {:.0f}{}", from.x, from.y, to.x, to.y, isHeld ? ", hold" : ""));
    m_play.Press(from);
    const int moves = m_random.Range(1, kMostDragMoves);
    // The last step has the fraction 1 and so ends on the target: four moves go to 0.25, 0.5, 0.75
    // and 1. A held finger is lifted later by Touches::Tap, the next Drag or WayHome::Walk.
    for (int move = 1; move <= moves; ++move) m_play.Move(Lerp(from, to, static_cast<float>(move) / moves));
    if (!isHeld) m_play.Release();
}

void Monkey::PressBackKey() {
    Note("back");
    m_play.PressBackKey();
}

void Monkey::LeaveAndReturn() {
    Note("background");
    Script::RunLine(m_play, "background");
    // This may outlast the Watchdog's limit for a still level, which does not count time in the
    // background.
    m_play.RunSeconds(m_random.Range(0.f, kLongestAbsenceSeconds));
    Script::RunLine(m_play, "foreground");
}

void Monkey::MoveClock() {
    // Noted word for word as the script line that is run, so it can be copied from a failure into
    // a script.
    const std::string line = fmt::format("clock {}", OneOf(kClockJumpHours, m_random));
    Note(line);
    Script::RunLine(m_play, line);
}

void Monkey::ChangeAds() {
    const std::string line = fmt::format("ads {}", OneOf(kAdHabits, m_random));
    Note(line);
    Script::RunLine(m_play, line);
}
