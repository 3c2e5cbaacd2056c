#pragma once

#include "engine/scene/Component.h"

class Text;

/// Counts down to midnight while it is active, and starts the new day when that comes.
class UITimer : public Component {
    COMPONENT(UITimer, Component)

public:
    /// The daily features have just been reset.
    Event<> m_eventNewDate;

    void SetTimer() { Restart(m_countdown, CheckTimer()); }
    void StopTimer() { m_countdown.Stop(); }

private:
    void OnActivate() override { SetTimer(); }
    Routine CheckTimer();

    Text* m_textTime = nullptr;
    /// Whether it goes on to count down to the midnight after.
    bool m_repeats = true;
    RoutineHandle m_countdown;
};
