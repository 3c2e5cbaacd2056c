#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// One of the game's tips, with its picture, in the player's language.
class HouseTip : public Component {
    COMPONENT(HouseTip, Component)

public:
    static constexpr int kCount = 8;

    void SetTip(int index);

private:
    void OnActivate() override;
    void SetTranslate();

    Image* m_imgTip = nullptr;
    Text* m_textTitle = nullptr;
    Text* m_textTip = nullptr;
    int m_index = 0;
};
