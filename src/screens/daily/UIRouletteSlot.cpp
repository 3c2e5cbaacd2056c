/*
 * Places one prize on the wheel's face, setting its angle, its number and the picture that suits
 * its kind and amount.
 */
#include "screens/daily/UIRouletteSlot.h"

#include "data/views/LuckyWheelData.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "screens/daily/DailyRewards.h"

REGISTER_COMPONENT(UIRouletteSlot, m_textCount, m_objCoin, m_objCash, m_objGift, m_arrayCoins, m_arrayCash);

float UIRouletteSlot::WheelAngleOf(const LuckyWheelData& slot) {
    return static_cast<float>(slot.index) * kDegrees;
}

void UIRouletteSlot::SetData(const LuckyWheelData& slot) {
    // The slot is turned against the wheel's own angle so that the two cancel: index 2 sits at -90
    // and comes upright when the wheel stands at 90.
    GetNode().SetAngle(-WheelAngleOf(slot));
    m_textCount->SetNumber(slot.count);
    m_objCoin->SetActive(slot.type == REWARD_TYPE::COIN);
    m_objCash->SetActive(slot.type == REWARD_TYPE::CASH);
    m_objGift->SetActive(slot.type != REWARD_TYPE::COIN && slot.type != REWARD_TYPE::CASH);
    for (const auto* pictures : {&m_arrayCoins, &m_arrayCash}) {
        DailyRewards::ShowPictureFor(slot.count, *pictures, {50, 100, 200});
    }
}
