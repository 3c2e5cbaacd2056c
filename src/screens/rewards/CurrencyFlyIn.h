#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "shell/sound/SoundTypes.h"
#include "shell/ui/PopupBase.h"

class UICash;
class UIGem;

/// Flies a handful of icons to a counter. Each that lands carries its share of a pending amount into the balance, so
/// that the two add up to the same at every moment.
class CurrencyFlyIn : public PopupBase {
    COMPONENT(CurrencyFlyIn, PopupBase)

public:
    /// The backdrop stays under the popup that shows the reward.
    static constexpr Backdrop kBackdrop{.backAlpha = 0, .isBackRaycastTarget = false, .isBackSort = false};

    /// Starts afresh. `gemCount` must be pending already; whatever else is pending arrives with it.
    void SetData(int gemCount, Action onComplete);

protected:
    UIGem* m_uiGem = nullptr;
    UICash* m_uiCash = nullptr;

private:
    virtual const Node& TargetIcon() const = 0;
    virtual SOUND_EFFECT_TYPE ArrivalSound() const = 0;
    /// No more than is still pending: another reward's landing may have paid it all meanwhile.
    virtual void MoveShare(int share) = 0;
    virtual void MoveRest() = 0;

    GameTime UseOfGameTime() const override { return GameTime::Ignores; }
    void OnActivate() override;
    Routine ShowGetEffect(int gemCount, Action onComplete);
    void Launch(Image* icon, Vec2 target, int share);
    void Land(const Image* icon, int share);
    void HideAll();

    Node* m_transRootUIGem = nullptr;
    Node* m_transRootGemEffect = nullptr;
    Node* m_objArriveParticle = nullptr;
    std::vector<Image*> m_arrayImgEffectGems;
    Curve m_curveGemEffectAlpha;

    /// The icons in the air.
    int m_effectCount = 0;
};
