#pragma once

#include "engine/scene/Component.h"

class Text;

/// For developers: the frame time and rate, in the top left corner of every scene.
class FPSDisplay : public Component {
    COMPONENT(FPSDisplay, Component)

    void OnCreate() override;
    void OnFrame() override;

    Text* m_text = nullptr;
    float m_deltaTime = 0;
};
