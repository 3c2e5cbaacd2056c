/*
 * Hands a ball and its rope to SetHinge and watches the ball's triggers. A hit on anything but the
 * frame or an object wall starts a blink, and the remove action runs when the blink is over.
 */
#include "rescue/objects/BigBall.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "rescue/Touches.h"
#include "util/Tween.h"

REGISTER_COMPONENT(BigBall, m_rigidbody, m_renderer);

namespace {

constexpr float kBlinkSeconds = 0.2f;
constexpr int kBlinkCount = 5;

}  // namespace

void BigBall::OnActivate() {
    Listen(m_rigidbody->m_eventTriggerEnter, &BigBall::OnTrigger);
}

void BigBall::SetData(Rope* rope, float distance, RemoveAction actionRemove) {
    m_actionRemove = std::move(actionRemove);
    // The blink changes the alpha, so a ball that is set up again needs its full colour back.
    m_renderer->SetColor(Color::White());
    SetHinge(rope, distance);
}

void BigBall::OnTrigger(const Contact& contact) {
    if (Touches::IsFrame(contact.otherNode) || Touches::IsObjectWall(contact.otherNode)) return;
    Start(Util::Tween::TweenColorPingPong(
        Color::White(), Color::White().WithAlpha(0), kBlinkSeconds, kBlinkCount, EASING_TYPE::linear,
        [this] { Call(m_actionRemove, GetNode()); }, [this](Color color) { m_renderer->SetColor(color); }));
}
