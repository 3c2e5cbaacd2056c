#pragma once

#include "engine/scene/Component.h"

/// The root of the running game: routes the back key, counts play time, and saves whenever the player leaves.
/// The boot scene makes it once the progress is loaded, so that a failed start can never save over it.
class Main : public Component {
    COMPONENT(Main, Component)

public:
#if CAROM_DEVELOPER
    /// Set from a debugger: opens the ready screen ten levels further on.
    bool start = false;
    int level = 0;
#endif

private:
    void OnActivate() override;
    void OnFrame() override;
};
