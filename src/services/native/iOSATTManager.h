#pragma once

#include "engine/core/Log.h"

/// The start-up step that asks for permission to track the player.
class iOSATTManager {
public:
    /// Only iOS has such a permission, and only its port would ask here.
    void Check() {}
    void AuthorizationTrackingReceived(int status) { Log::Info("Tracking status received: {0}", status); }
};
