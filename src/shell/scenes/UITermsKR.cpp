/*
 * Shows two Korean documents and waits until both boxes are ticked. Each change of a box runs
 * CheckAgree, so there is no confirm button: the second tick closes the panel, stores the TermKR
 * mark and enters the game.
 */
#include "shell/scenes/UITermsKR.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Toggle.h"
#include "shell/scenes/SceneIntro.h"
#include "shell/ui/Screens.h"

namespace {

constexpr float kTextWidth = 540;

void ShowDocument(Text* text, std::string_view path) {
    const std::optional<std::string> document = Resources::LoadText(path);
    // A missing document is logged and leaves the text blank, and the panel still works.
    if (!document) Log::Error("{} is missing", path);
    text->SetText(document.value_or(""));
}

}  // namespace

REGISTER_COMPONENT(UITermsKR, m_textUsed, m_textPersonal, m_toggleUsed, m_togglePersonal);

void UITermsKR::OnActivate() {
    SetText();
    Start(SetTextSize());
    for (Toggle* toggle : {m_toggleUsed, m_togglePersonal}) {
        // Cleared before the listener is added, so that listener hears only later changes.
        toggle->SetOn(false);
        Listen(toggle->m_eventChange, [this](bool) {
            PlayEffectSound(SOUND_EFFECT_TYPE::button);
            CheckAgree();
        });
    }
}

void UITermsKR::SetText() {
    ShowDocument(m_textPersonal, "Table/personal_KR");
    ShowDocument(m_textUsed, "Table/term_KR");
}

Routine UITermsKR::SetTextSize() {
    // Puts the measuring a frame after SetText has filled the texts.
    co_await NextFrame();
    for (Text* text : {m_textUsed, m_textPersonal}) {
        // The width goes first, so that the preferred height is read at the final width.
        text->GetNode().SetWidth(kTextWidth);
        text->GetNode().SetHeight(text->PreferredHeight());
    }
}

void UITermsKR::CheckAgree() {
    if (m_toggleUsed->IsOn() && m_togglePersonal->IsOn()) Close();
}

void UITermsKR::Close() {
    Prefs::SetInt("TermKR", 1);
    SceneIntro::EnterGame();
}
