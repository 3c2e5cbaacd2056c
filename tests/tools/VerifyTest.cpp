/*
 * Runs the check of whole levels on small maps written to a temporary folder, and compares its
 * result and its printed report. A second test kills one task of a worker pool to see that the
 * others still deliver.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "data/board/TableMap.h"
#include "engine/core/Files.h"
#include "engine/platform/TemporaryFolder.h"
#include "levels/Verify.h"
#include "levels/Workers.h"

namespace {

TEST(VerifyTest, NamesEveryLevelThatCannotBeCleared) {
    const TemporaryFolder resources;
    const auto writeLevel = [&](int level, const std::string& brick) {
        const std::string file = resources.Path() + '/' + Table::Map::PathOf(level) + ".json";
        // Every level is a board of 10 rows and 9 columns with a single brick, and differs only in
        // the end of that brick's text.
        ASSERT_TRUE(Files::Replace(file, R"({"h":10,"w":9,"br":[{"x":4,"y":5,"w":1,"h":1,)" + brick + "}]}"));
    };
    // A plain brick; a lock without a key, which sinks to the floor; a deflector, which stays for ever; a broken file.
    writeLevel(1, R"("hp":20,"e":"NONE")");
    writeLevel(2, R"("hp":1,"e":"locks")");
    writeLevel(3, R"("t":"tele","e":"NONE")");
    writeLevel(4, "?");

    testing::internal::CaptureStdout();
    EXPECT_FALSE(Verify({.from = 1, .to = 4, .resources = {resources.Path()}}, 2, Workers(2)));
    EXPECT_TRUE(Verify({.from = 1, .to = 1, .resources = {resources.Path()}}, 2, Workers(2)));
    // The report follows the order of the levels, although two workers share them.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "level 2 was not cleared in 2 attempts\n"
              "level 3 was not cleared in 2 attempts\n"
              "level 4 could not be played\n"
              "cleared 1 of 4\n"
              "cleared 1 of 1\n");
}

TEST(WorkersTest, ATaskThatDiesLosesOnlyItsOwnResult) {
    const auto squares = Workers(2).Map<size_t>(4, [](size_t index) {
        // SIGKILL cannot be caught, so the test survives only because the task runs in another
        // process.
        if (index == 1) std::raise(SIGKILL);
        return index * index;
    });
    EXPECT_THAT(squares, testing::ElementsAre(0, std::nullopt, 4, 9));
}

}  // namespace
