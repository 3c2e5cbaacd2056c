#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "util/nrbf/Graph.h"

namespace Util::Nrbf {

/// Takes numbers, strings and primitives off the front of some bytes. Whatever they cannot give is a ContentError.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_rest(bytes), m_size(bytes.size()) {}

    /// Throws with the fault and its position unless `holds`.
    void Require(bool holds, std::string_view fault) const;

    /// A number or an enumerator, lowest byte first.
    template <class Number>
    Number Take() {
        return static_cast<Number>(TakeBits(sizeof(Number)));
    }
    std::string TakeString();
    Value TakePrimitive(PrimitiveType type);
    /// Of a primitive that keeps its place in a stream; 0 for one that has no fixed width.
    static size_t WidthOf(PrimitiveType type);

    /// The bytes not yet taken.
    size_t Remaining() const { return m_rest.size(); }

private:
    std::string_view TakeBytes(uint64_t count);
    uint64_t TakeBits(size_t byteCount);
    DateTime TakeDateTime();

    std::string_view m_rest;
    size_t m_size;
};

}  // namespace Util::Nrbf
