#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Text;
struct LuckyWheelData;

/// A prize on the lucky wheel's face. It is drawn from the table, so the face always shows what the wheel pays.
class UIRouletteSlot : public Component {
    COMPONENT(UIRouletteSlot, Component)

public:
    static constexpr float kDegrees = 45;

    /// The wheel's angle at which that slot is under the pointer.
    static float WheelAngleOf(const LuckyWheelData& slot);

    void SetData(const LuckyWheelData& slot);

private:
    Text* m_textCount = nullptr;
    Node* m_objCoin = nullptr;
    Node* m_objCash = nullptr;
    /// Any other kind of prize.
    Node* m_objGift = nullptr;
    std::vector<Node*> m_arrayCoins;
    std::vector<Node*> m_arrayCash;
};
