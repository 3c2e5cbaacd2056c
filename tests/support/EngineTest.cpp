/*
 * Runs an engine on temporary folders for each test, drives it frame by frame in virtual time, and
 * turns errors left in the log into failures.
 */
#include "support/EngineTest.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

EngineTest::EngineTest() {
    m_options = {.profileFolder = m_profile.Path(),
                 .extraResourceFolders = {m_resources.Path()},
                 .now = DateTime::FromLocal({2026, 3, 1, 10}),
                 .locale = "en_US"};
    RestartEngine();
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors it logs while quitting are still collected below.
    m_engine.reset();
    for (const std::string& error : Log::TakeErrors()) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void EngineTest::RestartEngine() {
    // emplace destroys the running engine before it builds the next, so the old one has quit when
    // the new one opens the profile.
    m_engine.emplace(m_options);
}

void EngineTest::RunFrames(int count) {
    while (count-- > 0) m_engine->RunFrame();
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / Engine::kVirtualFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no time.
    for (; !condition(); seconds -= Engine::kVirtualFrame) {
        if (seconds <= 0) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::WriteResource(const std::string& file, std::string_view content) {
    ASSERT_TRUE(Files::Replace(m_resources.Path() + '/' + file, content));
}

std::string EngineTest::ReadFixture(const std::string& file) {
    const std::optional<std::string> content = Files::Read(CAROM_FIXTURES "/" + file);
    EXPECT_TRUE(content) << "There is no fixture " << file;
    return content.value_or("");
}

testing::AssertionResult EngineTest::LoggedError(std::string_view text) {
    testing::AssertionResult failure = testing::AssertionFailure() << "No error holds \"" << text << "\". Logged:";
    // This empties the log, so a match also discards the other errors and the destructor does not
    // report them.
    for (const std::string& error : Log::TakeErrors()) {
        if (error.find(text) != std::string::npos) return testing::AssertionSuccess();
        failure << "\n  " << error;
    }
    return failure;
}
