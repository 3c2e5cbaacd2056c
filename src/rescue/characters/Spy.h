#pragma once

#include "engine/scene/Component.h"
#include "rescue/characters/Character.h"

class ColliderCallback;
struct SpyData;

/// The player's spy in a rescue room. It walks by itself to the nearest girl or treasure that it can see.
class Spy : public Component, public Character {
    COMPONENT(Spy, Component)
public:
    static Spy* GetSpy(const SpyData& spyData);

    void SetData(const TableEventMapCharacter& tableData, const SpyData& spyData,
                 std::function<void(Spy&)> actionRemove, Action actionSucces, Action actionFailed, float mapSize);
    void StartEvent() { m_enableChecking = true; }
    /// A spy who has won stays so.
    void ChangeState(CHARACTER_STATE state);

private:
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;

    bool IsGround() const;
    void CheckTarget();
    void CheckAction(const Contact& contact);
    void CheckFeet(const Contact& contact);
    void ReachGoal();
    Routine WaitSuccess();
    void OnTrigger(const Contact& contact);
    void OnAnimationComplete(const std::string& name);
    void ChangeAnimation(SPY_ANIMATION anim, bool isLoop);

    ColliderCallback* m_colliderCharacter = nullptr;
    ColliderCallback* m_colliderGround = nullptr;
    std::function<void(Spy&)> m_actionRemove;
    Action m_actionSucces;
    Action m_actionFailed;
    SPY_ANIMATION m_anim = SPY_ANIMATION::NONE;
    bool m_enableChecking = false;
    Vec2 m_prevPosi{0};
    const SpyData* m_spyData = nullptr;
};

/// The two differ only in their templates.
class SpyMan : public Spy {
    COMPONENT(SpyMan, Spy)
};

class SpyGirl : public Spy {
    COMPONENT(SpyGirl, Spy)
};
