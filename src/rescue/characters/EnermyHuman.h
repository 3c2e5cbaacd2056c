#pragma once

#include "rescue/characters/Enermy.h"

class ColliderCallback;

/// A man, mummy, zombie or robot: it starts at the sight of a victim, walks up to it and strikes.
class EnermyHuman : public Enermy {
    COMPONENT(EnermyHuman, Enermy)
public:
    void SetData(const TableEventMapCharacter& character, std::function<void(Enermy&)> actionRemove,
                 float mapSize) override;
    /// The dead stay so.
    void ChangeState(CHARACTER_STATE state) override;

private:
    void OnFirstFrame() override;
    void OnFixedStep() override;
    bool IsGround() const override;
    void OnAnimationComplete(ENERMY_ANIMATION anim) override;
    void OnAnimationEvent(const std::string& name) override;

    void CheckAction(const Contact& contact);
    void CheckFeet(const Contact& contact);
    void Attack();
    void Die();
    Routine Strike();
    void HideStrike();

    /// The blow: for one step it stands where the victim does.
    Node* m_objAttack = nullptr;
    ColliderCallback* m_colliderCharacter = nullptr;
    ColliderCallback* m_colliderGround = nullptr;
    Ref<Node> m_objTaget;
    Vec2 m_prevPosi{0};
};
