#pragma once

#include "rescue/characters/Character.h"
#include "rescue/objects/HingeObject.h"

/// The girl who waits to be rescued, standing or hanging from a rope. Nothing can touch her while she hangs.
class Beauty : public HingeObject, public Character {
    COMPONENT(Beauty, HingeObject)
public:
    /// Where a rope holds her, from her feet.
    static constexpr Vec2 kRopeAnchor{0, 0.8f};

    static Beauty* GetBeauty();

    /// `rope` is absent when she stands.
    void SetData(const TableEventMapCharacter& beautyData, float mapSize, std::function<void(Beauty&)> actionRemove,
                 Rope* rope, float ropeDistance);
    void CutRope() override;
    void ChangeState(CHARACTER_STATE state);

private:
    void OnActivate() override;
    void OnTrigger(const Contact& contact);
    void OnAnimationComplete(const std::string& name);
    void ChangeAnimation(SPY_ANIMATION anim, bool isLoop);

    std::function<void(Beauty&)> m_actionRemove;
    SPY_ANIMATION m_anim = SPY_ANIMATION::NONE;
};
