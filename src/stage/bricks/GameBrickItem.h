#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

struct BaseBrickData;
struct Contact;

/// The view of one brick. It shows the record and reports the balls that hit it; the board decides the damage.
/// The collider that the balls bounce off is on its own node.
class GameBrickItem : public Component {
    COMPONENT(GameBrickItem, Component)
public:
    using OnHit = std::function<void(BaseBrickData&)>;

    /// Builds the view that suits the record, or nothing for an unknown shape. It still needs its SetData.
    static GameBrickItem* GetGameBrick(const BaseBrickData& brickData, Node* parent = nullptr);

    /// May be called again, to show the record afresh.
    virtual void SetData(std::shared_ptr<BaseBrickData> brickData, OnHit actionCollisionBlock);
    const BaseBrickData* GetData() const { return m_brickData.get(); }

    /// After a hit that left the brick standing.
    virtual void CollisionEffect() {}
    /// Shows the record's hit points.
    virtual void SetHp() {}
    /// After the board has moved down a row.
    virtual void SetNextRound() {}
    /// The booster has halved the hit points.
    virtual void EffectReduceHpItem() {}
    /// Fades the brick in.
    virtual void AppearNewBlock() {}
    /// A key has been broken somewhere on the board.
    virtual void Unlock(const BaseBrickData& /*keyBrick*/) {}

protected:
    void OnCreate() override;
    virtual void OnCollision(const Contact& contact);

    /// Reports an opacity that rises from 0 to 1 over the time that a brick takes to appear.
    void FadeIn(std::function<void(float)> setOpacity);

    /// The record as the kind that this view is made for.
    template <class Kind>
    Kind& DataAs() const {
        return static_cast<Kind&>(*m_brickData);
    }

    /// Shared, because the next level's board is built while this one is still on the screen.
    std::shared_ptr<BaseBrickData> m_brickData;

private:
    OnHit m_actionCollisionBlock;
    RoutineHandle m_coroutineAppear;
};
