/*
 * Plays an endless demonstration of aiming. Each turn moves the hand from left to right along an
 * arc while the ball manager's direction line is pointed at it, then lets the hand grow and
 * vanish. Activation finds the ball manager through a GameManager among the node's parents, so the
 * node has to sit below one.
 */
#include "stage/flow/UIGuideAim.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "stage/balls/GameBallManager.h"
#include "stage/flow/GameManager.h"
#include "util/Tween.h"

REGISTER_COMPONENT(UIGuideAim, m_transHands, m_imgHands, curve, curveHeight);

namespace {

constexpr float kSweepSeconds = 1;
constexpr float kFadeSeconds = 1;
// In design pixels and degrees.
constexpr float kSweepHalfWidth = 110;
constexpr float kSweepY = -200;
constexpr float kSweepLift = 20;
constexpr float kSweepTilt = 15;

}  // namespace

void UIGuideAim::OnActivate() {
    m_ballManager = &GetNode().GetInParents<GameManager>()->Balls();
    Start(Demonstrate());
}

Routine UIGuideAim::Demonstrate() {
    const Util::Tween::OnFloat sweep = [this](float value) { Sweep(value); };
    const Util::Tween::OnFloat fade = [this](float value) { Fade(Clamp01(curve.Evaluate(value))); };
    while (true) {
        // Brings the hand back to full opacity and size, which the last fade took away.
        Fade(0);
        co_await Util::Tween::TweenFloat(0, 1, kSweepSeconds, sweep);
        co_await Util::Tween::TweenFloat(0, 1, kFadeSeconds, fade);
    }
}

void UIGuideAim::Sweep(float progress) {
    // Progress 0 to 1 becomes side -1 to 1. At 0.25 side is -0.5, so x is -55 and the tilt 7.5
    // degrees.
    const float side = Lerp(-1.f, 1.f, Clamp01(progress));
    const float lift = Clamp01(curveHeight.Evaluate(progress));
    m_transHands->SetLocalPosition(Vec2(side * kSweepHalfWidth, kSweepY + lift * kSweepLift));
    m_transHands->SetAngle(-side * kSweepTilt);
    m_ballManager->SetActiveDirectionLine(true, /*showEffect=*/false);
    m_ballManager->SetDirectLine(m_transHands->WorldPosition(), /*isCurve=*/true);
}

void UIGuideAim::Fade(float amount) {
    // At 0 the hand is opaque at its normal size; at 1 it is invisible at double size.
    m_imgHands->SetAlpha(1 - amount);
    m_transHands->SetScale(1 + amount);
}
