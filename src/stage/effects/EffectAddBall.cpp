/*
 * Pours a stream of ball icons into one point of the canvas, using a fixed set of images over and
 * over. ShowEffect sets the target and starts Pour, which calls Launch wave by wave, and each
 * launch runs a fade and a flight of its own. The completion callback waits in a member, so that
 * either the end of Pour or the next ShowEffect can settle it.
 */
#include "stage/effects/EffectAddBall.h"

#include "data/controllers/ShopController.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "shell/sprites/SpriteManager.h"
#include "util/Move.h"
#include "util/Tween.h"

namespace {

constexpr float kIconScale = 1.f / 3;

// 31 waves of 2 make 62 launches, spread over 31 * 0.02 = 0.62 seconds.
constexpr int kWaveCount = 31;
constexpr int kBallsPerWave = 2;
constexpr float kWaveGapSeconds = 0.02f;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kFlightSeconds = 0.3f;
// Must outlast kFlightSeconds, or the root would be hidden while the last balls are still in the
// air.
constexpr float kLingerSeconds = 0.5f;

// How far from the launch point a ball appears.
constexpr float kReach = 150;
constexpr float kLowest = 30;

}  // namespace

REGISTER_COMPONENT(EffectAddBall, m_objRoot, m_transParticle, m_arrayBalls);

void EffectAddBall::OnCreate() {
    SetBallSptite();
    m_objRoot->SetActive(false);
}

void EffectAddBall::OnActivate() {
    Listen(Controller::Shop::m_eventChangeBall, &EffectAddBall::SetBallSptite);
}

void EffectAddBall::SetBallSptite() {
    const BallData* ball = Data::Ball::GetSelectBall();
    const Sprite* icon = ball ? SpriteManager::GetBallIcon(ball->index) : nullptr;
    // With no selected ball, or no icon for it, the images keep the sprite and size they had.
    if (!icon) return;
    for (Image* image : m_arrayBalls) {
        image->SetSprite(icon);
        image->GetNode().SetSize(icon->Size() * kIconScale);
    }
}

void EffectAddBall::ShowEffect(Vec3 posi, Action onComplete) {
    // The new callback is stored before the old one runs, so the old one is called once and the
    // new Pour cannot call it again.
    Call(std::exchange(m_onComplete, std::move(onComplete)));
    m_objRoot->SetActive(true);
    m_target = Vec3(Vec2(GetNode().ToLocal(posi)), 0);
    m_transParticle->SetLocalPosition(m_target);
    // Flights that are stopped below never reach the callback that hides their image, so all are
    // hidden here.
    for (Image* image : m_arrayBalls) image->SetActive(false);
    StopRoutines();
    Start(Pour());
}

Routine EffectAddBall::Pour() {
    size_t launched = 0;
    for (int wave = 0; wave < kWaveCount; ++wave) {
        // The images are used in rotation, so the list must not be empty. With 40 of them, launch
        // 40 takes image 0 again after 20 waves, or 0.4 seconds, when its 0.3 second flight is
        // over.
        for (int i = 0; i < kBallsPerWave; ++i) Launch(launched++ % m_arrayBalls.size());
        co_await Seconds(kWaveGapSeconds);
    }
    co_await Seconds(kLingerSeconds);
    m_objRoot->SetActive(false);
    // The member is emptied before the call, so a callback that starts another shower does not get
    // itself called twice.
    Call(std::exchange(m_onComplete, {}));
}

void EffectAddBall::Launch(size_t index) {
    Image* image = m_arrayBalls[index];
    image->SetActive(true);
    Start(Util::Tween::TweenFloat(0, 1, kFadeInSeconds, [image](float alpha) { image->SetAlpha(Clamp01(alpha)); }));

    // Even images start on the positive x side and odd ones on the negative, while y is offset by
    // 30 to 150, so no ball starts level with the target.
    const float side = index % 2 == 0 ? 1 : -1;
    const Vec3 offset{side * Random::Cosmetic().Range(0.f, kReach), Random::Cosmetic().Range(kLowest, kReach), 0};
    Start(Util::Move::MoveByTime(&image->GetNode(), m_target + offset, m_target, false, kFlightSeconds,
                                 EASING_TYPE::linear, [image] { image->SetActive(false); }));
}
