#pragma once

#include <algorithm>
#include <functional>

/// The first of `views` whose `key` equals `value`, or nothing.
template <class Views, class Key, class Value>
auto* FindView(Views&& views, Key key, const Value& value) {
    const auto found =
        std::find_if(views.begin(), views.end(), [&](const auto& view) { return std::invoke(key, view) == value; });
    return found == views.end() ? nullptr : &*found;
}

/// The first of `views` whose saved record is in that state, or nothing.
template <class Views, class State>
auto* FindInState(Views&& views, State state) {
    const auto stateOf = [](const auto& view) { return view.saveData->state; };
    return FindView(views, stateOf, state);
}
