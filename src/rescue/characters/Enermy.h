#pragma once

#include "engine/scene/Component.h"
#include "rescue/characters/Character.h"

BOOST_DEFINE_ENUM_CLASS(ENERMY_ANIMATION, none, idle, walk, die, attack, fire, exclamation)

/// An enemy in a rescue room. It preys on the spy, the girl and every weaker kind of enemy.
class Enermy : public Component, public Character {
    COMPONENT(Enermy, Component)
public:
    /// Nothing for an unknown kind.
    static Enermy* GetEnermy(ENERMY_TYPE type);

    /// `actionRemove` runs at the end of its death.
    virtual void SetData(const TableEventMapCharacter& character, std::function<void(Enermy&)> actionRemove,
                         float mapSize);
    void StartEvent() { m_enableChecking = true; }
    virtual void ChangeState(CHARACTER_STATE state) = 0;

protected:
    virtual void SetDirection();
    virtual bool IsGround() const = 0;
    void ChangeAnimation(ENERMY_ANIMATION anim, bool isLoop);
    /// An animation that does not loop has ended.
    virtual void OnAnimationComplete(ENERMY_ANIMATION anim) = 0;
    virtual void OnAnimationEvent(const std::string& name) = 0;

    /// Whether that is one of its victims.
    bool EnableTarget(const Node& node) const;
    void CheckTarget();

    std::function<void(Enermy&)> m_actionRemove;
    ENERMY_TYPE m_type = ENERMY_TYPE::man;

private:
    void OnActivate() override;
    bool IsPredator(ENERMY_TYPE other) const { return other < m_type; }
    void OnTrigger(const Contact& contact);

    ENERMY_ANIMATION m_animState = ENERMY_ANIMATION::none;
    bool m_enableChecking = false;
};
