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

private:
    std::string_view TakeBytes(uint64_t count);
    uint64_t TakeBits(size_t byteCount);
    DateTime TakeDateTime();

    std::string_view m_rest;
    size_t m_size;
};

}  // namespace Util::Nrbf
