#pragma once

#include "engine/scene/Component.h"

/// One star of a UITwinkle.
class UITwinkleStar : public Component {
    COMPONENT(UITwinkleStar, Component)

public:
    using OnComplete = std::function<void(UITwinkleStar*)>;

    /// Takes a random size, and reports when its time is up.
    void ShowStar(OnComplete actionComplete);

private:
    Routine WaitClose();

    OnComplete m_actionComplete;
};
