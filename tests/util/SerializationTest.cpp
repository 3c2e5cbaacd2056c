/*
 * Sends records through the binary format of .NET and back, then feeds the reader streams put
 * together by hand. Those streams claim impossible sizes, repeat ids, point nowhere or nest
 * without end, and each has to be refused with a ContentError that names the fault. The last test
 * works on the object graph itself, between encoder and decoder.
 */
#include <boost/describe.hpp>
#include <gmock/gmock.h>

#include "util/Serialization.h"

using namespace Util;
using namespace std::string_literals;

struct Parcel {
    std::string note;
    DateTime sent;
    std::optional<std::vector<int>> stops;
};
BOOST_DESCRIBE_STRUCT(Parcel, (), (note, sent, stops))

namespace {

// The lowest byte comes first: 300 becomes 2C 01 00 00.
std::string Int(int value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// Wraps the records in a valid header and end mark, so that a refusal is due to the records alone.
// The header names the id of the root object.
std::string Stream(const std::string& records, int root = 1) {
    return '\0' + Int(root) + Int(-1) + Int(1) + Int(0) + records + '\x0B';
}

auto IsRefusedAs(const char* fault) {
    return testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault));
}

TEST(SerializationTest, RecordsComeBackAsTheyWent) {
    // The note is longer than 16383 bytes, so its length takes three bytes of seven bits each. The
    // time has seven decimals and an offset, which must survive as well.
    const Parcel parcel{std::string(20'000, 'n'), *DateTime::Parse("2026-07-01T23:59:58.1234567+09:00"), {{-1, 300}}};
    Serialization::Dictionary sent("Post");
    sent.Add("parcels", std::vector{parcel, Parcel()});

    const auto received = Serialization::GetDeserialize(GetSerialize(sent));
    const auto parcels = received.value().Get<std::vector<Parcel>>("parcels").value();
    ASSERT_EQ(parcels.size(), 2u);
    EXPECT_EQ(parcels[0].note, parcel.note);
    EXPECT_EQ(parcels[0].sent, parcel.sent);
    EXPECT_EQ(parcels[0].stops, parcel.stops);
    EXPECT_TRUE(parcels[1].sent.IsNever());
    EXPECT_FALSE(parcels[1].stops);

    // A missing key gives an empty result, while a value of another type throws.
    EXPECT_FALSE(received->Get<Parcel>("absent"));
    EXPECT_THAT([&] { received->Get<Parcel>("parcels"); }, IsRefusedAs("parcels: expected a Parcel"));
}

TEST(SerializationTest, ANullGraphGivesNothing) {
    EXPECT_FALSE(Serialization::GetDeserialize(Stream("\x0A", 0)));
}

TEST(SerializationTest, RefusesStreamsThatLie) {
    // The largest count that fits. The reader has to hold it against the bytes that are left
    // before it reserves memory.
    constexpr int kHuge = 0x7FFFFFFF;
    const auto array = [](int id, int length) { return '\x10' + Int(id) + Int(length); };
    std::string nested;
    // Each array holds the next as its only element, which makes 99999 levels. A reader that calls
    // itself for each level could run out of stack.
    for (int id = 1; id < 100'000; ++id) nested += array(id, 1);

    // Each case breaks one rule. A run of three nulls, for example, is too long for an array of
    // two, and a run of zero would fill nothing. The suffix s keeps a zero byte that would
    // otherwise end the text.
    const std::pair<std::string, const char*> cases[] = {
        {array(1, kHuge) + '\x0E' + Int(kHuge), "an impossible count"},
        {array(1, -1), "an impossible count"},
        {'\x04' + Int(1) + "\1A" + Int(kHuge), "an impossible count"},
        // As many members or numbers as there are bytes, where each needs two or four.
        {'\x04' + Int(1) + "\1A" + Int(1000) + std::string(1000, '\0'), "an impossible count"},
        {"\x0F"s + Int(1) + Int(1000) + '\x08' + std::string(1000, '\0'), "an impossible count"},
        {array(1, 0) + '\x0B', "bytes after the end"},
        {array(1, 2) + "\x0D\3", "a run of nulls"},
        {array(1, 2) + "\x0D\0"s, "a run of nulls"},
        {'\x06' + Int(1) + "\xFF\xFF\xFF\xFF\x07", "cut short"},
        {'\x06' + Int(1) + std::string(12, '\xFF'), "never ends"},
        {array(1, 1) + '\x09' + Int(7), "a reference to nothing"},
        {array(1, 1) + array(1, 0), "an id used twice"},
        {'\x01' + Int(1) + Int(1), "an undescribed class"},
        {'\x05' + Int(1) + "\1A" + Int(0) + Int(9), "an unknown library"},
        {nested, "nested too deeply"},
        {array(1, 1) + '\x09' + Int(1), "the wrong kind"},
        {'\x04' + Int(1) + "\1A" + Int(0), "expected a System.Collections.Generic.Dictionary"},
    };
    for (const auto& [records, fault] : cases)
        EXPECT_THAT([bytes = Stream(records)] { Serialization::GetDeserialize(bytes); }, IsRefusedAs(fault));
}

TEST(SerializationTest, RefusesToMakeManyCopiesOfOneLargeObject) {
    Nrbf::Graph graph;
    std::vector<Parcel> parcels(1000);
    parcels[0].note.assign(100'000, 'n');
    const Nrbf::Value list = Nrbf::Encoder(graph, "Post").Encode(parcels);
    for (auto& [id, object] : graph.objects) {
        // All 1000 entries now point to the first parcel. The graph stays small, but decoding
        // would copy its note 1000 times, about 100 MB. The value is copied first because fill
        // also overwrites the entry it comes from.
        if (object.kind == Nrbf::Object::Kind::Array) std::ranges::fill(object.values, Nrbf::Value(object.values[0]));
    }
    EXPECT_THAT([&] { Nrbf::Decoder(graph).Decode(list, parcels); }, IsRefusedAs("too many references"));
}

}  // namespace
