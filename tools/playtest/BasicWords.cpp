// The words that know nothing of the game: time, values, the finger and pictures.
#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "engine/animation/Skeleton.h"
#include "engine/core/Calendar.h"
#include "engine/core/TimeUnits.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "playtest/FieldPath.h"
#include "playtest/Script.h"

namespace {

// In seconds, for an `until` that names no limit.
constexpr double kDefaultPatience = 60;
constexpr int kShowcaseOrder = 5000;

Vec2 PointOf(const Arguments& arguments) {
    return Screen::FromWindow({arguments.Number(0), arguments.Number(1)});
}

// Reads the value afresh for the message, so it shows what the key gives at the moment of failing.
[[noreturn]] void FailOnValue(const std::string& key, const std::string& wanted) {
    throw PlayFailure(fmt::format("{} is \"{}\", not \"{}\"", key, Key::ValueOf(key), wanted));
}

// Holds for the rest of the play, restarts included, as nothing in Play sets it back.
const Word kAllowErrors(
    "allow-errors", [](Play& play, const Arguments&) { play.AllowErrors(); }, Word::When::Anytime);
const Word kPref(
    "pref",
    [](Play& play, const Arguments& arguments) {
        // Once the first scene has loaded, the game may already have read its preferences, and a
        // change would come too late.
        if (play.HasBooted()) throw PlayFailure("pref must come before all other commands");
        Prefs::SetString(arguments.Text(0), arguments.Rest(1));
    },
    Word::When::Anytime);

const Word kRestart("restart", [](Play& play, const Arguments&) { play.Restart(); });
const Word kWait("wait", [](Play& play, const Arguments& arguments) { play.RunSeconds(arguments.Number(0)); });

const Word kPrint("print",
                  [](Play&, const Arguments& arguments) { fmt::print("{}\n", Key::ValueOf(arguments.Text(0))); });

const Word kExpect("expect", [](Play&, const Arguments& arguments) {
    if (Key::ValueOf(arguments.Text(0)) != arguments.Rest(1)) FailOnValue(arguments.Text(0), arguments.Rest(1));
});

// Under the text of the key, so remembering the same key again replaces its value. It lives
// outside the Play and so outlasts a restart.
std::map<std::string, std::string> g_remembered;

const std::string& Remembered(const std::string& key) {
    // Checked first because operator[] would quietly add an empty value for a key that was never
    // remembered.
    if (!g_remembered.contains(key)) throw PlayFailure(key + " has not been remembered");
    return g_remembered[key];
}

const Word kRemember("remember", [](Play&, const Arguments& arguments) {
    g_remembered[arguments.Text(0)] = Key::ValueOf(arguments.Text(0));
});

const Word kExpectSame("expect-same", [](Play&, const Arguments& arguments) {
    const std::string& key = arguments.Text(0);
    if (Key::ValueOf(key) != Remembered(key)) FailOnValue(key, Remembered(key));
});

// The limit itself still passes: with 100 remembered and 3 allowed, 97 holds and 96 fails with a
// change of -4. Both values are read as numbers through Arguments.
const Word kExpectWithin("expect-within", [](Play&, const Arguments& arguments) {
    const std::string& key = arguments.Text(0);
    const double change = Arguments(Key::ValueOf(key)).Number(0) - Arguments(Remembered(key)).Number(0);
    if (std::abs(change) > arguments.Number(1)) throw PlayFailure(fmt::format("{} has changed by {}", key, change));
});

// A value may hold blanks and end in a number, so a last number is first tried as part of the value.
const Word kUntil("until", [](Play& play, const Arguments& arguments) {
    const std::string& key = arguments.Text(0);
    const size_t last = arguments.Count() - 1;
    // It takes a key, a value and a number to have a limit. In `until key 5` the 5 is the value,
    // and the default patience applies.
    const bool mayHaveLimit = last >= 2 && arguments.Text(last).find_first_not_of("0123456789.") == std::string::npos;
    const std::string whole = arguments.Rest(1);
    const std::string wanted = mayHaveLimit ? Arguments(whole.substr(0, whole.rfind(' '))).Rest(0) : whole;
    // Either reading will do. For `until key Level 5` the wait ends at "Level 5" or at "Level",
    // and lasts 5 seconds at most.
    const auto holds = [&] {
        const std::string value = Key::ValueOf(key);
        return value == wanted || value == whole;
    };
    if (!play.RunUntil(holds, mayHaveLimit ? arguments.Number(last) : kDefaultPatience)) FailOnValue(key, wanted);
});

const Word kTap("tap", [](Play& play, const Arguments& arguments) {
    // Looked up anew on each try, since the button may appear, go or be replaced while Play::Tap
    // runs frames. Without a second argument it is the oldest active component of the class.
    const auto find = [&] { return FindField<Button>(arguments.Text(0), static_cast<int>(arguments.Number(1, 0))); };
    if (play.Tap(find)) return;
    const Button* button = find();
    // Judged after the wait is over, so it tells what stood in the way at the end.
    const char* reason = !button              ? "it is not there"
                         : button->WouldAct() ? "a touch does not reach it"
                                              : "it would not act";
    throw PlayFailure(fmt::format("cannot tap {}: {}", arguments.Text(0), reason));
});

const Word kPress("press", [](Play& play, const Arguments& arguments) { play.Press(PointOf(arguments)); });
const Word kMove("move", [](Play& play, const Arguments& arguments) { play.Move(PointOf(arguments)); });
const Word kRelease("release", [](Play& play, const Arguments&) { play.Release(); });
const Word kBack("back", [](Play& play, const Arguments&) { play.PressBackKey(); });

// Runs no frame itself. From here on RunFrame only polls the network and moves the calendar, until
// `foreground`.
const Word kBackground("background", [](Play&, const Arguments&) {
    Application::SetFocused(false);
    Application::SetMinimised(true);
});

// Undoes `background` in the opposite order, then runs a frame so that the game notices its return
// before the next line.
const Word kForeground("foreground", [](Play& play, const Arguments&) {
    Application::SetMinimised(false);
    Application::SetFocused(true);
    play.RunFrame();
});

// Moves the calendar by so many hours from its present time without running the frames in between.
const Word kClock("clock", [](Play&, const Arguments& arguments) {
    Calendar::SetVirtualNow(Calendar::Now().AddSeconds(arguments.Number(0) * kSecondsPerHour));
});

const Word kShot("shot", [](Play& play, const Arguments& arguments) {
    const std::string file = arguments.Rest(0);
    std::error_code error;
    // The error is dropped on purpose: a bare file name has no folder to make, and a folder that
    // could not be made shows when the picture is saved.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    if (!play.Photograph().SavePng(file)) throw PlayFailure(fmt::format("cannot write \"{}\"", file));
});

// For looking at a template by itself: it replaces the one shown before.
const Word kShow("show", [](Play& play, const Arguments& arguments) {
    // Static, so that the next `show` finds the node to remove; the first time there is none.
    static Ref<Node> showcase;
    Destroy(showcase);
    showcase = &Node::Create("showcase");
    showcase->SetOrder(kShowcaseOrder);
    // A template gets a Canvas above it unless the line ends in "world".
    if (arguments.Rest(1) != "world") showcase->Add<Canvas>();
    Instantiate(arguments.Text(0), showcase);
    play.RunFrame();
});

// Gives "none" while the component or its Text is absent, so `until` can wait for it. A class or
// field that does not exist still fails the line.
const Key kText("text:", [](const std::string& path) {
    const Text* text = FindField<Text>(path);
    return text ? text->GetText() : "none";
});

const Key kSkin("skin:", [](const std::string& path) -> std::string {
    const Node* node = FindField(path);
    if (!node) return "none";
    // A node may carry several skeletons; the first active one counts.
    for (const Skeleton* skeleton : node->GetAll<Skeleton>()) {
        if (skeleton->IsActive()) return skeleton->SkinName();
    }
    return "none";
});

// An absent node reads as "false", like a hidden one, so a script can wait for something to go
// away whether it is hidden or destroyed.
const Key kShown("shown:", [](const std::string& path) {
    const Node* node = FindField(path);
    return node && node->IsActive() ? "true" : "false";
});

const Key kQuitting("quitting", [](const std::string&) { return Application::IsQuitting() ? "true" : "false"; });

}  // namespace
