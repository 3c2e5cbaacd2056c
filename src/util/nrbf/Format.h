#pragma once

#include <cstdint>

// The numbers of MS-NRBF that its reader and its writer share.
namespace Util::Nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 0;

/// The shape of a BinaryArray that has one dimension and starts at 0.
constexpr uint8_t kSingleArray = 0;

/// A string's length comes seven bits to a byte, lowest first; the eighth says that more follow.
constexpr int kLengthBits = 7;
constexpr uint8_t kMoreLength = 1 << kLengthBits;

/// A moment is 62 bits of ticks, below two that say which clock they were read from.
constexpr int kTickBits = 62;
constexpr uint64_t kUtcClock = 1;
constexpr uint64_t kLocalClock = 2;

}  // namespace Util::Nrbf
