#pragma once

#include "engine/scene/Component.h"
#include "services/native/IJavaBridge.h"
#include "services/native/INative.h"

/// The bridge on Android: the locale comes from Java, and the network's state from the game's own plug-in.
class AndroidNative : public Component, public INative {
    COMPONENT(AndroidNative, Component)

public:
    void Init() override { InitNativePlugin(); }
    bool GetIsEnableNetwork() const override { return isEnableNetwork; }
    Subscription AddEventChangeNetwork(Event<bool>::Handler onChange) override;
    std::string GetLanguageCode() const override;
    std::string GetCountryCode() const override;

    // The plug-in's two messages.
    void CallbackNetworkState(const std::string& state);
    void CallbackLog(const std::string&) {}

private:
    void InitNativePlugin();

    Event<bool> m_eventChangeNetworkState;
    bool isEnableNetwork = false;
    JavaValue m_activity;
    JavaValue m_plugin;
};
