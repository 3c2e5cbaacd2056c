#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Sprite;
class SpriteRenderer;

/// Gives a thing the colour and the mark of the event brick that sets it off. Until then it looks as its template does.
class GroupMark : public Component {
    COMPONENT(GroupMark, Component)
public:
    /// From 1. A group that has no brick shows nothing.
    void SetGroup(int group);

private:
    void OnLayout() override;

    std::vector<Color> m_colors;
    std::vector<const Sprite*> m_marks;
    std::vector<SpriteRenderer*> m_arrayTinted;
    Node* m_objBadge = nullptr;
    SpriteRenderer* m_spriteMark = nullptr;
};
