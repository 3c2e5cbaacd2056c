#pragma once

#include "engine/scene/Component.h"

class Text;

/// Says for a moment that what was shared is on the clipboard, which would otherwise go unseen.
class ShareNotice : public Component {
    COMPONENT(ShareNotice, Component)

    void OnActivate() override;
    Routine WaitClose();

    Text* m_text = nullptr;
    float m_seconds = 0;
};
