/*
 * Presents a spy, shrinks it away and moves on without a click. The end of the opening starts the
 * shrinking, the end of the shrinking calls Close, and the end of the closing opens the card
 * table.
 */
#include "screens/spies/UIPopupSpyNew.h"

#include "screens/spies/UIPopupSpyCard.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UISpyFigure.h"
#include "util/Tween.h"

namespace {

constexpr float kPoseSeconds = 1;
constexpr float kVanishSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(UIPopupSpyNew, m_transRootSpy, m_figure, m_textTitle);

void UIPopupSpyNew::OnActivate() {
    Base::OnActivate();
    FollowLanguage([this] { SetLabel(m_textTitle, "Normal227"); });
}

void UIPopupSpyNew::SetData(const SpyData& spy) {
    // Undoes the shrinking of an earlier showing, which ends at scale 0.
    m_transRootSpy->SetScale(1);
    m_figure->SetSpy(spy);
}

void UIPopupSpyNew::OnCompleteOpenAniamtion() {
    Base::OnCompleteOpenAniamtion();
    // The spy holds its pose for 1 second and is gone half a second later.
    Start(Util::Tween::TweenFloat(1, 0, kVanishSeconds, kPoseSeconds, /*isUnscaleTime=*/false, EASING_TYPE::easeInBack,
                                  Callback(&UIPopupSpyNew::Close),
                                  [this](float scale) { m_transRootSpy->SetScale(scale); }));
}

void UIPopupSpyNew::OnCompleteCloseAniamtion() {
    Base::OnCompleteCloseAniamtion();
    OpenPopup<UIPopupSpyCard>();
}
