#pragma once

#include "engine/scene/Component.h"

class SpriteRenderer;

/// Pulses red around the board for as long as it is active: a brick is one round from the fail line.
class EndAlertEffect : public Component {
    COMPONENT(EndAlertEffect, Component)
    void OnActivate() override;
    void FitBoard();
    Routine SoundAlarm();

    /// One for each column of the widest board.
    std::vector<SpriteRenderer*> m_arraySpriteRenderAlert;
    SpriteRenderer* m_spriteRenderArea = nullptr;
    RoutineHandle m_coroutineChangeAlpha;
};
