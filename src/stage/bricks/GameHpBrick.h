#pragma once

#include "stage/bricks/GameBrickItem.h"

class Animator;
class SpriteRenderer;
class Text;

/// A brick that shows its hit points.
class GameHpBrick : public GameBrickItem {
    COMPONENT(GameHpBrick, GameBrickItem)
public:
    void SetHp() override;
    void EffectReduceHpItem() override;
    void AppearNewBlock() override;

protected:
    void OnActivate() override { ResetEffects(); }
    void OnDeactivate() override { ResetEffects(); }

    /// Leaves nothing of an effect that was cut short.
    virtual void ResetEffects();
    /// Of the brick and its number.
    virtual void SetOpacity(float opacity);

    Animator* m_animReduceHpEffect = nullptr;
    Node* m_transRoot = nullptr;
    Text* m_textHP = nullptr;
    SpriteRenderer* m_spriteRenderBlock = nullptr;
    RoutineHandle m_coroutineCollisionEffect;
};
