#pragma once

#include "engine/core/Event.h"

class Play;

/// Looks at the game before every frame, for as long as it lives, and throws a PlayFailure at what must never be:
/// a negative balance or stock, or a level that stands still. It notes the popups it sees, for the key `seen`.
class Watchdog {
public:
    explicit Watchdog(Play& play);

private:
    void CheckLevelMoves();

    double m_stillSeconds = 0;
    Subscription m_frames;
};
