/*
 * Keeps the program's state in `g_state` and raises the events that go with its changes. Being
 * minimised and being covered are separate reasons for the background, and both setters go through
 * `SetReasonForBackground`, so pause and resume follow the two combined. A request to quit is only
 * recorded, for others to ask about.
 */
#include "engine/platform/Application.h"

#include <optional>
#include <utility>

namespace {

struct State {
    std::string profileFolder;
    std::string localeOverride;
    std::optional<int> exitStatus;
    bool isMinimised = false;
    bool isCovered = false;
    bool hasFocus = true;
} g_state;

// `reason` is one of the flags that `IsInBackground` reads, so the old state must be taken before
// the write. Being covered while already minimised raises nothing.
void SetReasonForBackground(bool& reason, bool holds) {
    const bool wasInBackground = Application::IsInBackground();
    reason = holds;
    if (Application::IsInBackground() == wasInBackground) return;
    if (holds) {
        Application::m_eventPause.Raise();
    } else {
        Application::m_eventWillResume.Raise();
        Application::m_eventResume.Raise();
    }
}

}  // namespace

const std::string& Application::ProfileFolder() {
    return g_state.profileFolder;
}

const std::string& Application::LocaleOverride() {
    return g_state.localeOverride;
}

void Application::Quit(int status) {
    // The first request wins: after `Quit(3)`, `Quit(0)` still ends with 3.
    if (!g_state.exitStatus) g_state.exitStatus = status;
}

bool Application::IsQuitting() {
    return g_state.exitStatus.has_value();
}

int Application::ExitStatus() {
    return g_state.exitStatus.value_or(0);
}

bool Application::IsInBackground() {
    return g_state.isMinimised || g_state.isCovered;
}

bool Application::IsMinimised() {
    return g_state.isMinimised;
}

void Application::SetMinimised(bool isMinimised) {
    if (g_state.isMinimised == isMinimised) return;
    SetReasonForBackground(g_state.isMinimised, isMinimised);
    m_eventChangeMinimised.Raise(isMinimised);
}

void Application::SetCovered(bool isCovered) {
    SetReasonForBackground(g_state.isCovered, isCovered);
}

void Application::SetFocused(bool hasFocus) {
    if (std::exchange(g_state.hasFocus, hasFocus) != hasFocus) m_eventChangeFocus.Raise(hasFocus);
}

void Application::Reset(std::string profileFolder, std::string localeOverride) {
    // Members not named here return to their defaults, which also withdraws a request to quit.
    g_state = {std::move(profileFolder), std::move(localeOverride)};
    m_settings = {};
}
