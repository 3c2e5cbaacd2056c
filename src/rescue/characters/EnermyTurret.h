#pragma once

#include "rescue/characters/Enermy.h"

/// The strongest enemy. It stays where it is and fires for as long as a victim is in sight.
class EnermyTurret : public Enermy {
    COMPONENT(EnermyTurret, Enermy)
public:
    void SetData(const TableEventMapCharacter& character, std::function<void(Enermy&)> actionRemove,
                 float mapSize) override;
    void ChangeState(CHARACTER_STATE state) override;

private:
    void OnFixedStep() override;
    void SetDirection() override;
    bool IsGround() const override;
    void OnAnimationComplete(ENERMY_ANIMATION anim) override;
    void OnAnimationEvent(const std::string& name) override;

    Node* m_transRootBullet = nullptr;
};
