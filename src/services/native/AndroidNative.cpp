/*
 * Gets the locale straight from Java and the network state from a plug-in that sends messages.
 * `InitNativePlugin` connects the plug-in; until a message reports a connection, the network
 * counts as off. The locale needs no such start, only a current Java bridge.
 */
#include "services/native/AndroidNative.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(AndroidNative);

namespace {

constexpr std::string_view kPluginClass = "com.vintrask.aosplugin.CustomPlugin";

std::string AskDefaultLocale(std::string_view method) {
    IJavaBridge& java = *IJavaBridge::current;
    // `std::get` throws if Java returns anything but a string.
    return std::get<std::string>(java.Call(java.CallStatic("java.util.Locale", "getDefault", {}), method, {}));
}

}  // namespace

Subscription AndroidNative::AddEventChangeNetwork(Event<bool>::Handler onChange) {
    return m_eventChangeNetworkState.Subscribe(std::move(onChange));
}

std::string AndroidNative::GetLanguageCode() const {
    return AskDefaultLocale("getLanguage");
}

std::string AndroidNative::GetCountryCode() const {
    return AskDefaultLocale("getCountry");
}

void AndroidNative::CallbackNetworkState(const std::string& state) {
    // Any text but "true" is checked against the bridge, so "false" on a reachable network still
    // counts as connected.
    const bool isConnected = state == "true" || IJavaBridge::current->IsNetworkReachable();
    // The new state is stored before the event, so listeners read it correctly; a repeated state
    // raises nothing.
    if (std::exchange(isEnableNetwork, isConnected) != isConnected) m_eventChangeNetworkState.Raise(isConnected);
}

void AndroidNative::InitNativePlugin() {
    IJavaBridge& java = *IJavaBridge::current;
    m_activity = java.CurrentActivity();
    m_plugin = java.CallStatic(kPluginClass, "Instance", {});
    java.Call(m_plugin, "SetContext", {m_activity});
    // The actions hold their own copy of the plug-in value, but only a reference to the bridge,
    // which must outlive them.
    java.RunOnUiThread(
        [&java, plugin = m_plugin] { java.Call(plugin, "SetSendReceiverName", {std::string(kClassName)}); });
    java.RunOnUiThread([&java, plugin = m_plugin] { java.Call(plugin, "AddChangeNetworkStateEvent", {}); });
}
