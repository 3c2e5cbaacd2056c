#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "fuzz/FuzzTarget.h"

namespace fs = std::filesystem;

class CorpusTest : public testing::TestWithParam<const char*> {};

// A seed that the game stopped taking would leave the fuzzer nothing to start from but the error paths.
TEST_P(CorpusTest, IsSurvivedAndOnlyItsBadInputsAreRefused) {
    const std::unique_ptr<FuzzTarget> target = FuzzTarget::All().at(GetParam())();
    for (const fs::path& file : fs::directory_iterator(fs::path(CAROM_CORPUS) / GetParam())) {
        SCOPED_TRACE(file);
        EXPECT_EQ(target->Feed(Files::Read(file).value()), !file.filename().string().starts_with("bad-"));
    }
}

INSTANTIATE_TEST_SUITE_P(, CorpusTest, testing::Values("cloud-payload", "stored-records", "level-map", "rescue-map"));
