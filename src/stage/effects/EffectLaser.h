#pragma once

#include "data/enums/BoardEnums.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// The beams of a laser buff, or of the booster that clears a row. They reach from their cell to the board's edges.
class EffectLaser : public Component {
    COMPONENT(EffectLaser, Component)
public:
    /// Sizes the beams for that cell, and hides them.
    void SetData(int x, int y, BUFF_TYPE type);
    void ChangePosition(int x, int y);
    /// Flashes, unless it is flashing already.
    void ShowEffect();
    /// Flashes, and destroys itself.
    void ShowEffectDestroy();
    void SetCrossSize();
    void StopShowLaser();
    void Close();

private:
    /// The cells in which a diagonal through the beam's cell leaves the board.
    struct Diagonal {
        int minX, minY, maxX, maxY;
    };

    void OnDeactivate() override { StopShowLaser(); }
    Routine ShowLaser();
    void HideBeams();
    void SetLine(float angle, float topRight, float bottomLeft);
    void SetCross(float angle, float top, float right, float bottom, float left);
    void SetDiagonals();
    Diagonal GetIncreaseDiagonalMax() const;
    Diagonal GetDecreaseDiagonalMax() const;

    float m_laserWidth = 0.26f;
    Node* m_objCross = nullptr;
    SpriteRenderer* m_spriteRenderCrossTop = nullptr;
    SpriteRenderer* m_spriteRenderCrossRight = nullptr;
    SpriteRenderer* m_spriteRenderCrossBottom = nullptr;
    SpriteRenderer* m_spriteRenderCrossLeft = nullptr;
    Node* m_objLine = nullptr;
    SpriteRenderer* m_spriterRenderLineTopRight = nullptr;
    SpriteRenderer* m_spriterRenderLineBottomLeft = nullptr;
    RoutineHandle m_coroutineEffect;
    BUFF_TYPE m_type = BUFF_TYPE::NONE;
    int m_x = 0;
    int m_y = 0;
};
