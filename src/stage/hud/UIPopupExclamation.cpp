/*
 * Shows praise for a brick combo, with picture and wording chosen by the same grade, and closes
 * itself after a fixed time.
 */
#include "stage/hud/UIPopupExclamation.h"

#include "data/views/IngameData.h"
#include "engine/render/Sprite.h"
#include "shell/ui/Screens.h"

namespace {

constexpr int kBricksPerGrade = 5;
constexpr float kShowSeconds = 1.7f;

}  // namespace

REGISTER_COMPONENT(UIPopupExclamation, m_imgIcon, m_textPraise, m_arraySpriteExclamation);

void UIPopupExclamation::OnActivate() {
    PlayEffectSound(SOUND_EFFECT_TYPE::Exclamation);
    SetData();
    m_coroutineClose = Start(WaitClose());
}

void UIPopupExclamation::SetData() {
    const int topGrade = static_cast<int>(m_arraySpriteExclamation.size()) - 1;
    // Combos 1 to 5 above kPlainCombo give grade 0, and 6 to 10 give grade 1. The clamp holds
    // longer combos at the last sprite, and it needs at least one sprite in the array.
    const int grade = std::clamp((Data::Ingame::brickCombo - kPlainCombo - 1) / kBricksPerGrade, 0, topGrade);
    m_imgIcon->SetSprite(m_arraySpriteExclamation[grade]);
    m_imgIcon->SetNativeSize();
    FollowLanguage([this, grade] { SetLabel(m_textPraise, Format("Stage_Praise{0}", grade)); });
}

Routine UIPopupExclamation::WaitClose() {
    co_await Seconds(kShowSeconds);
    UIManager::Instance().ClosePopup(this);
}
