#pragma once

#include <functional>

/// Something to do later. It may be absent.
using Action = std::function<void()>;

/// Calls `callback` unless it is absent. It runs on a copy, so it may replace or destroy the original.
template <class... Parameters, class... Arguments>
void Call(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}
