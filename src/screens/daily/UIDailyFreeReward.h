#pragma once

#include "engine/scene/Component.h"

class Text;

/// A gift's marker on the gauge of the daily gifts.
class UIDailyFreeReward : public Component {
    COMPONENT(UIDailyFreeReward, Component)

public:
    void SetData(int count, bool isGet);

private:
    Text* m_textCount = nullptr;
    Node* m_objCoin = nullptr;
    Node* m_objCheck = nullptr;
};
