/*
 * Runs the warning each time the node is activated: it fits the signs to the level's columns,
 * sounds the alarm twice and starts a pulse from white to transparent. The column count must be
 * set before activation, since it is read only then.
 */
#include "stage/effects/EndAlertEffect.h"

#include "data/board/Board.h"
#include "data/views/IngameData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "shell/sound/SoundManager.h"
#include "util/Tween.h"

namespace {

/// In the world, whatever the board's scale.
constexpr Vec2 kAreaSize{7.2f, 9.2f};
constexpr float kPulseSeconds = 0.5f;
constexpr float kAlarmGapSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(EndAlertEffect, m_arraySpriteRenderAlert, m_spriteRenderArea);

void EndAlertEffect::OnActivate() {
    FitBoard();
    Start(SoundAlarm());

    const auto paint = [this](Color color) {
        for (SpriteRenderer* sign : m_arraySpriteRenderAlert) sign->SetColor(color);
        m_spriteRenderArea->SetColor(color);
    };
    // Restarted through a handle, so a second activation can't leave two pulses writing different
    // colours to the same sprites.
    Restart(m_coroutineChangeAlpha,
            Util::Tween::TweenColorPingPong(Color::White(), Color::White().WithAlpha(0), kPulseSeconds, true,
                                            EASING_TYPE::linear, {}, paint));
}

void EndAlertEffect::FitBoard() {
    for (int column = 0; SpriteRenderer * sign : m_arraySpriteRenderAlert) {
        sign->GetNode().SetLocalPosition(Board::PositionOf(column, 0));
        // With 7 columns, the signs 0 to 6 are shown and the rest are hidden.
        sign->SetActive(column++ < Data::Ingame::mapX);
    }
    // Dividing cancels the board's scale: at a scale of 0.5 the local width is 14.4, which is 7.2
    // in the world.
    m_spriteRenderArea->SetSize(kAreaSize / Board::ScaleFor(Data::Ingame::mapX));
}

Routine EndAlertEffect::SoundAlarm() {
    PlayEffectSound(SOUND_EFFECT_TYPE::Warning);
    co_await Seconds(kAlarmGapSeconds);
    PlayEffectSound(SOUND_EFFECT_TYPE::Warning);
}
