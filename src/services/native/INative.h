/*
 * Lets callers read the locale and follow the network without knowing the device. A listener stays
 * subscribed through its `Subscription`, and resetting that ends it.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"

/// The bridge to what only the device knows.
class INative {
public:
    virtual ~INative() = default;

    virtual void Init() = 0;
    virtual bool GetIsEnableNetwork() const = 0;
    virtual Subscription AddEventChangeNetwork(Event<bool>::Handler onChange) = 0;
    void RemoveEventChangeNetwork(Subscription& subscription) { subscription.Reset(); }
    virtual std::string GetLanguageCode() const = 0;
    virtual std::string GetCountryCode() const = 0;
};
