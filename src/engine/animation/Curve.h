#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Json.h"

/// How a curve travels from one key to the next: `in` starts slowly, `out` ends slowly, `smooth` does both, `back`
/// overshoots a little, and `step` jumps on arrival.
enum class Ease { linear, in, out, smooth, back, step };
BOOST_DESCRIBE_ENUM(Ease, linear, in, out, smooth, back, step)

/// The share of the way that is covered when the share `t` of the time has passed.
float Eased(Ease ease, float t);

/// A value that changes over time by keys, written `[[time, value], [time, value, "ease"], …]`. A key's ease shapes
/// the way to that key. Before the first key and after the last the value holds.
template <class T>
struct Keyframes {
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::linear;
    };

    /// A component's field of this type has no sensible default.
    static constexpr bool kMustBeSet = true;

    std::vector<Key> keys;

    bool IsEmpty() const { return keys.empty(); }
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        if (time <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key& from = keys[i - 1];
            const Key& to = keys[i];
            if (time < to.time)
                return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
        }
        return keys.back().value;
    }
};

using Curve = Keyframes<float>;

template <class T>
void ReadValue(const Json& json, Keyframes<T>& curve) {
    curve.keys.clear();
    for (const Json* item : ItemsOf(json)) {
        const std::vector<const Json*> parts = ItemsOf(*item);
        if (parts.size() != 2 && parts.size() != 3) throw ContentError("a key is [time, value] or [time, value, ease]");
        typename Keyframes<T>::Key key;
        ReadValue(*parts[0], key.time);
        ReadValue(*parts[1], key.value);
        if (parts.size() == 3) ReadValue(*parts[2], key.ease);
        if (!curve.IsEmpty() && key.time < curve.Duration()) throw ContentError("keys go in order of time");
        curve.keys.push_back(key);
    }
}
