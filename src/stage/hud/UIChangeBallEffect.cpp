/*
 * Shows the balls of the ball list one after another in an endless loop. Two sets of image and
 * shadow share the work: the dummy set brings in the next ball during the animation, then the main
 * set takes that ball over and rests. The animator's end event clears m_isRolling, on which the
 * loop waits.
 */
#include "stage/hud/UIChangeBallEffect.h"

#include "data/views/BallData.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "shell/sprites/SpriteManager.h"

namespace {

constexpr float kRestSeconds = 3;
constexpr float kBaseHeight = 35;
constexpr float kHeightPerSize = 5;
constexpr float kShadowFlatness = 0.25f;
constexpr float kSmallShadowWidth = 30;
constexpr float kMediumShadowWidth = 35;
constexpr float kLargeShadowWidth = 40;

float ShadowWidthOf(int size) {
    if (size == 1) return kSmallShadowWidth;
    return size == 2 ? kMediumShadowWidth : kLargeShadowWidth;
}

void ShowBall(const BallData& ball, Image& image, Node& shadow) {
    const Sprite* sprite = SpriteManager::GetBallIcon(ball.index);
    image.SetSprite(sprite);
    // The height sets the scale and the width follows the sprite's proportions. Size 2 gives 35 +
    // 5 x 2 = 45, so a sprite of 90 by 180 is shown at 22.5 by 45.
    const float height = kBaseHeight + kHeightPerSize * ball.size;
    if (sprite) image.GetNode().SetSize(sprite->Size() * (height / sprite->Size().y));
    // A width of 40 gives a shadow of 40 by 10.
    shadow.SetSize(Vec2(1, kShadowFlatness) * ShadowWidthOf(ball.size));
}

}  // namespace

REGISTER_COMPONENT(UIChangeBallEffect, m_animChangeBall, m_transRoot, m_imgBall, m_rectShadow, m_imgBallDummy,
                   m_rectShadowDummy);

void UIChangeBallEffect::OnActivate() {
    Listen(m_animChangeBall->m_eventEnd, [this](const std::string&) { m_isRolling = false; });
    // An empty list has no front and would make the modulo in ChangeBalls divide by zero.
    if (!Data::Ball::ballDatas.empty()) Start(ChangeBalls());
}

Routine UIChangeBallEffect::ChangeBalls() {
    const std::vector<BallData>& balls = Data::Ball::ballDatas;
    ShowBall(balls.front(), *m_imgBall, *m_rectShadow);
    for (size_t turn = 1;; ++turn) {
        // Wraps round the list: with 3 balls, turns 1, 2 and 3 show balls 1, 2 and 0.
        const BallData& next = balls[turn % balls.size()];
        // Raised before the animation starts, so that its end cannot come first and leave the loop
        // waiting.
        m_isRolling = true;
        m_animChangeBall->Play("ChangeBallAnimation");
        ShowBall(next, *m_imgBallDummy, *m_rectShadowDummy);
        co_await Until([this] { return !m_isRolling; });

        m_animChangeBall->Play("New State");
        ShowBall(next, *m_imgBall, *m_rectShadow);
        m_transRoot->SetLocalPosition(Vec3(0));
        co_await Seconds(kRestSeconds);
    }
}
