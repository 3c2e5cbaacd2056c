// The word `audit`: the faults of a screen that can be found without looking at it.
#include <fmt/format.h>

#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Script.h"
#include "screens/lobby/UILobbyCashAds.h"

namespace {

// Lets a button that lies flush with the edge pass in spite of rounding.
constexpr float kEdgeTolerance = 1;

// The node's component of type T if it can be seen, or null when it is missing, inactive or fully
// transparent. What cannot be seen is not checked for faults.
template <class T>
const T* Shown(const Node& node) {
    const T* drawable = node.Get<T>();
    return drawable && drawable->IsActive() && drawable->Opacity() > 0 ? drawable : nullptr;
}

// Both corners must be inside, so a button that is partly cut off counts as off the screen.
bool IsOnScreen(const Node& node) {
    const Rect screen{Vec2(-kEdgeTolerance), Screen::Size() + kEdgeTolerance};
    const Rect rect = node.WorldRect();
    return screen.Contains(Screen::FromWorld(rect.min)) && screen.Contains(Screen::FromWorld(rect.max));
}

/// The rows of a list and the lobby's cash bubble come in over the edge of the screen, and leave over it.
bool Travels(const Node& node) {
    return node.GetInParents<ScrollView>() || node.GetInParents<UILobbyCashAds>();
}

// Walks the tree from the node down and appends to `faults`, so one run gathers the faults of the
// whole screen.
void Inspect(const Node& node, std::vector<std::string>& faults) {
    const CanvasGroup* group = node.Get<CanvasGroup>();
    // Returning here leaves out the children too: an inactive node or a group with no alpha hides
    // all that is below it.
    if (!node.IsActive() || (group && group->Alpha() <= 0)) return;
    const auto report = [&](std::string_view fault) { faults.push_back(fmt::format("{}: {}", node.Path(), fault)); };

    if (const Text* text = Shown<Text>(node)) {
        const std::string quoted = '"' + text->GetText() + '"';
        if (text->Overflows()) report(quoted + " leaves its box");
        if (text->LacksGlyph()) report(quoted + " lacks a glyph");
        // Searches the text as displayed, so the marker is found in the middle of a sentence too.
        if (quoted.find("No Key_") != std::string::npos) report(quoted + " is a missing key");
    }
    if (const Image* image = Shown<Image>(node); image && !image->GetSprite()) report("the image has no sprite");
    if (node.Get<Button>() && !Travels(node) && !IsOnScreen(node)) report("the button is off the screen");

    for (const Node* child : node.Children()) Inspect(*child, faults);
}

// Throws only after the whole walk, with one line for each fault, so that a script's author sees
// them together.
const Word kAudit("audit", [](Play&, const Arguments&) {
    std::vector<std::string> faults;
    Inspect(Node::Root(), faults);
    if (!faults.empty()) throw PlayFailure(fmt::format("the audit found\n  {}", fmt::join(faults, "\n  ")));
});

}  // namespace
