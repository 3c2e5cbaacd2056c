/*
 * Shows one of two hand-and-light sets and keeps the explanation pads as wide as their text.
 * SetData picks the set, and both it and a change of language go through SetTranslate, which
 * writes the labels and then starts the fitting of the pads.
 */
#include "rescue/popups/UIPopupEventMapGuide.h"

#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UIPopupEventMapGuide, m_objHandStage5, m_rectExplainPadStage5, m_textExplainStage5, m_objHandStage10,
                   m_rectExplainPadStage10, m_textExplainStage10, m_objLightStage5, m_objLightStage10);

namespace {

void FitPad(Node& pad, const Text& text) {
    constexpr float kMargins = 50;
    // The text's own box caps the width: in a box 400 wide, text that wants 300 gives a pad of
    // 350, and text that wants 600 gives 450.
    pad.SetWidth(std::min(text.PreferredWidth(), text.GetNode().Size().x) + kMargins);
}

}  // namespace

void UIPopupEventMapGuide::OnActivate() {
    Base::OnActivate();
    FollowLanguage(&UIPopupEventMapGuide::SetTranslate);
    BindBackKey([this] { UIManager::Instance().ClosePopup(this); });
}

void UIPopupEventMapGuide::SetData(bool isStage5) {
    for (Node* part : {m_objHandStage5, m_objLightStage5}) part->SetActive(isStage5);
    for (Node* part : {m_objHandStage10, m_objLightStage10}) part->SetActive(!isStage5);
    SetTranslate();
}

void UIPopupEventMapGuide::SetTranslate() {
    // Both labels get the same words whichever set is shown, so a change of language need not know
    // the level.
    for (Text* text : {m_textExplainStage5, m_textExplainStage10}) SetLabel(text, "Normal222");
    Start(FitPads());
}

Routine UIPopupEventMapGuide::FitPads() {
    // The pads are measured a frame after the labels change, not in the same call, so the new text
    // has time to be laid out.
    co_await NextFrame();
    FitPad(*m_rectExplainPadStage5, *m_textExplainStage5);
    FitPad(*m_rectExplainPadStage10, *m_textExplainStage10);
}
