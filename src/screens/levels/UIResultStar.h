#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// One of the result's three stars.
class UIResultStar : public Component {
    COMPONENT(UIResultStar, Component)

public:
    /// Not earned; flying in, after which it settles; settled.
    enum class STAR_STATE { DISABLE, APEAR_EFFECT, WAIT_EFFECT };
    using ActionStar = std::function<void(int index)>;

    /// The actions run when a star that flies in has landed, and when it has settled.
    void SetData(int index, STAR_STATE state, ActionStar actionArriveComplete = {},
                 ActionStar actionAppearComplete = {});

private:
    void Show(STAR_STATE state);
    Routine Appear();

    Node* m_objPad = nullptr;
    Node* m_objAppearEffect = nullptr;
    Node* m_objWaitEffect = nullptr;
    Node* m_objParticle = nullptr;

    int m_index = 0;
    ActionStar m_actionArriveComplete;
    ActionStar m_actionAppearComplete;
};
