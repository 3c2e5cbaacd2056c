/*
 * Reads and writes a described struct as JSON. The tests compare whole texts, so they also fix the
 * order of the fields and the way numbers, enums and dates are written. Bad input has to end in a
 * ContentError that tells where or why.
 */
#include <boost/describe.hpp>
#include <gmock/gmock.h>

#include "util/JsonHelper.h"

using namespace Util::JsonHelper;

namespace {

BOOST_DEFINE_ENUM_CLASS(Fruit, Apple, Pear)

struct Crate {
    // Several defaults differ from zero, so a field that was reset instead of left alone shows up.
    std::string label = "plain";
    Fruit fruit = Fruit::Apple;
    float weight = 0;
    int count = 12;
    std::array<bool, 2> seals{};
    std::optional<std::vector<int>> stops;
    DateTime packed;
};
BOOST_DESCRIBE_STRUCT(Crate, (), (label, fruit, weight, count, seals, stops, packed))

TEST(JsonHelperTest, WritesCompactlyInOrderWhatItRead) {
    const std::string text = R"([{"label":"a \"b\" {","fruit":1,"weight":0.1,"count":-3,"seals":[false,true],)"
                             R"("stops":[4,5],"packed":"0001-01-01T00:00:00"}])";
    EXPECT_EQ(SerializeObject(DeserializeObject<std::vector<Crate>>(text)), text);
}

TEST(JsonHelperTest, KeepsDefaultsForWhatTheTextLeavesOut) {
    // Names are matched by case, so "Count" is ignored like "extra". A list of one does not fit
    // the two seals and leaves both at their default.
    for (const char* text : {"null", "{}", R"({"label":null,"stops":null,"Count":1,"extra":[{}],"seals":[true]})"})
        EXPECT_EQ(SerializeObject(DeserializeObject<Crate>(text)), SerializeObject(Crate())) << text;
    EXPECT_EQ(DeserializeObject<Crate>(R"({"fruit":"Pear"})").fruit, Fruit::Pear);
}

TEST(JsonHelperTest, SaysWhereTheTextDoesNotFit) {
    // 4294967297 is 2^32 + 1, which would pass for 1 if it were cut to 32 bits. "pear" is refused,
    // as enumerators too are matched by case.
    const std::pair<std::string, const char*> cases[] = {
        {R"([{},{"count":"many"}])", "[1]: count: expected a whole number"},
        {R"([{"count":4294967297}])", "does not fit"},
        {R"([{"fruit":"pear"}])", "fruit"},
        {R"([{"packed":"yesterday"}])", "packed"},
        {"[null]", "expected an object"},
        {"[{", "parse error"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "too deeply"},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_THAT([&input = text] { DeserializeObject<std::vector<Crate>>(input); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault)));
    }
}

}  // namespace
