#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// One of at most 16 named kinds of node, which physics tells apart. A name is given its number on first use.
class Layer {
public:
    static constexpr int kMaxCount = 16;

    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    int Index() const { return m_index; }
    std::string_view Name() const;
    bool operator==(const Layer&) const = default;

private:
    int m_index = 0;
};

/// A set of layers.
struct LayerMask {
    uint16_t bits = 0;

    static constexpr LayerMask All() { return {0xFFFF}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Has(Layer layer) const { return bits >> layer.Index() & 1; }
};
