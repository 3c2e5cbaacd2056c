/*
 * Writes a gift's amount and shows either the coin or, once `isGet` is true, the check mark.
 */
#include "screens/daily/UIDailyFreeReward.h"

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"

REGISTER_COMPONENT(UIDailyFreeReward, m_textCount, m_objCoin, m_objCheck);

void UIDailyFreeReward::SetData(int count, bool isGet) {
    m_textCount->SetNumber(count);
    m_objCheck->SetActive(isGet);
    m_objCoin->SetActive(!isGet);
}
