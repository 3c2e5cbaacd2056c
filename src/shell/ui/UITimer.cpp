#include "shell/ui/UITimer.h"

#include "data/controllers/UserController.h"
#include "engine/core/Calendar.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"

namespace {

constexpr float kRefreshSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(UITimer, m_textTime, m_repeats);

Routine UITimer::CheckTimer() {
    // By the calendar and not by counted seconds, because no frames run while the game is away.
    const DateTime today = Calendar::Now().Midnight();
    while (Calendar::Now().Midnight() == today) {
        m_textTime->SetText(Controller::User::GetStrRemainNextDay());
        co_await RealSeconds(kRefreshSeconds);
    }
    Controller::User::CheckNewDate();
    if (m_repeats) SetTimer();
    m_eventNewDate.Raise();
}
