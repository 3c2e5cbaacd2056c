#pragma once

#include "stage/bricks/GameColorBrick.h"

class EffectLightning;

/// The common brick of one cell, and the only one that shows an event: a bomb, a lock, a saw and so on.
class GameSquareBrick : public GameColorBrick {
    COMPONENT(GameSquareBrick, GameColorBrick)
public:
    /// A lock stays shut until the key has flown over to it.
    void Unlock(const BaseBrickData& keyBrick) override;
    /// Draws bolts from this lightning brick to those.
    void ShowLightning(const std::vector<std::shared_ptr<BaseBrickData>>& brickData);
    /// A saw takes a strip off its side.
    Vec2 GetColliderSize() const;

private:
    void OnDeactivate() override;
    void SetUp() override;
    void SetBrickEvent();
    void SetBombArrows();
    void SetSawTooth();
    void MakeRoomForIcon();
    void OpenLock();

    SpriteRenderer* m_spriteEvent = nullptr;
    Node* m_objArrowHorizontal = nullptr;
    Node* m_objArrowVertical = nullptr;
    Node* m_objEffectLaserEvent = nullptr;
    Node* m_objSawtooth = nullptr;
    Node* m_objUnlockEffect = nullptr;
    Node* m_objKeyEffect = nullptr;
    /// Holds the number, and carries it out of an icon's way.
    Node* m_transLabel = nullptr;
    BoxCollider* m_colliderBlock = nullptr;
    Ref<EffectLightning> m_effectLightning;
};
