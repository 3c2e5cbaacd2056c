#include <gmock/gmock.h>

#include "engine/platform/TemporaryFolder.h"
#include "playtest/Script.h"

namespace {

/// What the monkey says when it starts on a profile with that record, or nothing when it plays on.
std::string MonkeyFailureWith(const std::string& record) {
    const TemporaryFolder profile;
    Play play({.profileFolder = profile.Path(), .locale = "en_US"});
    try {
        Script::RunLine(play, "pref " + record);
        Script::RunLine(play, "monkey 1");
        play.Quit();
    } catch (const PlayFailure& failure) {
        return failure.what();
    }
    return {};
}

TEST(MonkeyTest, StopsAtEveryNegativeBalance) {
    const std::pair<const char*, const char*> kCases[] = {
        {R"(userData {"coin":-1})", "coin is -1"},
        {R"(userData {"prevCash":-5})", "cash is -5"},  // the pending cash joins the balance at the start
        {R"(userData {"mysteryCoin":-2})", "the mystery box's coins is -2"},
        {R"(coinPig {"coin":-3})", "the piggy bank is -3"},
        {R"(item [{"index":1,"count":-4}])", "a booster's stock is -4"},
    };
    for (const auto& [record, failure] : kCases) {
        EXPECT_THAT(MonkeyFailureWith(record), testing::StartsWith(failure)) << record;
    }
    EXPECT_EQ(MonkeyFailureWith(R"(userData {"coin":0,"mysteryCoin":0})"), "");
}

}  // namespace
