#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/TemporaryFolder.h"

/// A test with a running engine: a fresh profile, seed 1, 10:00 on 1 March 2026, en_US, and no window.
/// It fails if an error is logged that the test did not expect.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Quits, and starts again on the same profile with `m_options` as they are now.
    void RestartEngine();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs until `condition` holds; false when it still does not after `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Puts a file, named with its extension, ahead of the shipped resources.
    void WriteResource(const std::string& file, std::string_view content);
    /// The bytes of a file in tests/fixtures/.
    static std::string ReadFixture(const std::string& file);

    /// Whether an error with that text has been logged since the last call. It excuses all errors so far.
    static testing::AssertionResult LoggedError(std::string_view text);

    TemporaryFolder m_profile;
    TemporaryFolder m_resources;
    EngineOptions m_options;
    std::optional<Engine> m_engine;
};
