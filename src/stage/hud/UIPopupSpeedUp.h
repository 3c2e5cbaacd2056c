#pragma once

#include "engine/scene/Component.h"

/// Tells for a moment that the balls have doubled their speed. It is a part of the scene, and no popup.
class UIPopupSpeedUp : public Component {
    COMPONENT(UIPopupSpeedUp, Component)

    void OnActivate() override { Start(WaitClose()); }
    Routine WaitClose();
};
