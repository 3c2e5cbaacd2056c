/*
 * Writes a number into a text, then moves and fades it with two routines while the base class
 * counts down to its destruction.
 */
#include "stage/effects/RisingNumbers.h"

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "util/Move.h"
#include "util/Tween.h"

namespace {

constexpr Vec3 kRiseFrom{0, 0.2f, 0};
constexpr Vec3 kRiseTo{0, 0.5f, 0};
constexpr float kRiseSeconds = 0.5f;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

REGISTER_COMPONENT(RisingNumber);
REGISTER_COMPONENT(EffectScore, m_textScore);
REGISTER_COMPONENT(EffectReduceHp, m_textHp);

void RisingNumber::Rise(Text& text, std::string_view number, bool shrinks) {
    // The number is a view of the caller's temporary string, so the routines below must not
    // capture it.
    text.SetText(number);
    const auto fade = [&text, shrinks](float left) {
        text.SetAlpha(Clamp01(left));
        if (shrinks) text.GetNode().SetScale(Clamp01(left));
    };
    Start(Util::Move::MoveByTime(&text.GetNode(), kRiseFrom, kRiseTo, false, kRiseSeconds));
    Start(Util::Tween::TweenFloat(1, 0, kFadeSeconds, kRiseSeconds, false, EASING_TYPE::linear, {}, fade));
    // This is the base's ShowEffect, which starts the countdown; the two classes below hide it
    // with their own.
    ShowEffect();
}

void EffectScore::ShowEffect(int score) {
    Rise(*m_textScore, std::to_string(score), /*shrinks=*/true);
}

void EffectReduceHp::ShowEffect(int hp) {
    // The loss comes in as a positive number: 30 is shown as -30.
    Rise(*m_textHp, '-' + std::to_string(hp), /*shrinks=*/false);
}
