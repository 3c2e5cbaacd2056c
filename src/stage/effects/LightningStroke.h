#pragma once

#include "engine/scene/Component.h"

class LineRenderer;

/// One bolt between two of its children, which finds a new jagged way many times a second.
class LightningStroke : public Component {
    COMPONENT(LightningStroke, Component)
    void OnActivate() override { Start(Flicker()); }
    Routine Flicker();
    void Zigzag();

    Node* m_from = nullptr;
    Node* m_to = nullptr;
    /// Its glow and its core, which take the same way.
    std::vector<LineRenderer*> m_lines;
};
