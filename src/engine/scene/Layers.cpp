/*
 * Turns layer names into small indexes by their place in one shared list that only grows, and sets
 * of names into bit masks built from those indexes.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <deque>
#include <string>

#include "engine/core/Log.h"

namespace {

// A function's static, since layers are also made as constants before main.
std::deque<std::string>& Names() {
    // Growing a deque at its end leaves its strings where they are, so views handed out by Name
    // stay valid.
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    std::deque<std::string>& names = Names();
    const auto index = std::find(names.begin(), names.end(), name) - names.begin();
    // The search gives 16 only for a new name in a full list; the layer then keeps index 0,
    // "Default".
    if (index == kMaxCount) {
        Log::Error("No room for the layer \"{}\"", name);
        return;
    }
    if (index == std::ssize(names)) names.emplace_back(name);
    m_index = static_cast<int>(index);
}

std::string_view Layer::Name() const {
    return Names()[m_index];
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= 1 << Layer(name).Index();
    return mask;
}
