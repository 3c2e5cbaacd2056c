/*
 * Checks that saved settings survive restarts, full disks, damaged files and a second game on the
 * same profile. Values go through the in-memory store, and a separate reader of the file shows
 * what has really been saved. A restart of the engine stands for quitting and starting again: it
 * writes what is pending and makes the store read the file anew.
 */
#include <csignal>
#include <filesystem>

#include <sys/resource.h>

#include "engine/core/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/PrefsFile.h"
#include "engine/platform/ProfileLock.h"
#include "support/EngineTest.h"

namespace {

/// While it lives, no file can grow beyond that size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        // The hard limit stays as it was, because an ordinary process could not raise it again
        // afterwards.
        const rlimit tight{bytes, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_usual);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_usual{};
    // This initialiser runs before the constructor's body, so the signal is already ignored when
    // the limit drops. A write beyond the limit then fails with an error instead of ending the
    // process.
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class PrefsTest : public EngineTest {
protected:
    PrefsFile::Values OnDisk() const { return PrefsFile(m_file).Read(); }

    const std::string m_file = m_profile.Path() + "/prefs.sqlite";
};

TEST_F(PrefsTest, ChangesReachTheFileOnlyWithAFlushOrAQuit) {
    Prefs::SetInt("number", -7);
    Prefs::SetString("digits", "42");
    EXPECT_FALSE(std::filesystem::exists(m_file));
    ASSERT_TRUE(Prefs::Flush());
    EXPECT_EQ(OnDisk(), (PrefsFile::Values{{"number", -7}, {"digits", "42"}}));

    Prefs::SetString("text", "it's 보석");
    RestartEngine();
    EXPECT_EQ(Prefs::GetString("text"), "it's 보석");
    EXPECT_EQ(Prefs::GetInt("number"), -7);
    // A string of digits is not converted: asked for as a number, it yields the default.
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_FALSE(Prefs::HasKey("absent"));
}

TEST_F(PrefsTest, AFailedFlushLeavesTheLastSaveWholeAndIsTriedAgain) {
    Prefs::SetInt("coin", 1);
    ASSERT_TRUE(Prefs::Flush());

    Prefs::SetInt("coin", 2);
    Prefs::SetString("levels", std::string(1'000'000, 'x'));
    {
        const FullDisk full(100'000);
        EXPECT_FALSE(Prefs::Flush());
    }
    EXPECT_TRUE(LoggedError("prefs.sqlite was not saved"));
    EXPECT_EQ(OnDisk(), (PrefsFile::Values{{"coin", 1}}));

    // Nothing is set again in between, so the failed flush must have kept its changes pending.
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_EQ(OnDisk().at("coin"), PrefsFile::Value(2));
}

TEST_F(PrefsTest, EachDamagedFileIsKeptAsideAndTheStoreStartsAfresh) {
    // The long value makes the file larger than 6000 bytes, so that the cut leaves a proper
    // beginning without its end.
    Prefs::SetString("levels", std::string(20'000, 'x'));
    RestartEngine();
    const std::string cutShort = Files::Read(m_file)->substr(0, 6000);

    // The first round's file still lies beside the new one, so the second needs another name.
    for (const auto& [damaged, aside] : {std::pair(cutShort, ".damaged"), {"not a database at all", ".damaged-2"}}) {
        ASSERT_TRUE(Files::Replace(m_file, damaged));
        EXPECT_FALSE(Prefs::HasKey("levels"));
        EXPECT_TRUE(LoggedError("prefs.sqlite cannot be read"));
        Prefs::SetInt("coin", 3);
        RestartEngine();
        EXPECT_EQ(OnDisk(), (PrefsFile::Values{{"coin", 3}}));
        EXPECT_EQ(Files::Read(m_file + aside), damaged);
    }
}

TEST_F(PrefsTest, AFileThatCouldNotBeOpenedIsNeverOverwritten) {
    // A folder at the file's path cannot be opened as a file.
    std::filesystem::create_directory(m_file);
    Prefs::SetInt("coin", 0);
    EXPECT_TRUE(LoggedError("nothing will be saved"));

    std::filesystem::remove(m_file);
    // A good file turns up while the store holds 0. The quit must leave it alone, and 900 is read
    // back.
    ASSERT_TRUE(PrefsFile(m_file).Write({{"coin", 900}}));
    RestartEngine();
    EXPECT_TRUE(LoggedError("was not saved"));
    EXPECT_EQ(Prefs::GetInt("coin"), 900);
}

TEST(ProfileLockTest, OnlyOneGameHasAProfileAtATime) {
    const TemporaryFolder folder;
    const std::string profile = folder.Path() + "/new";
    {
        const ProfileLock first(profile);
        EXPECT_FALSE(first.IsTakenByAnother());
        // The lock also holds between two objects of one process.
        EXPECT_TRUE(ProfileLock(profile).IsTakenByAnother());
        EXPECT_FALSE(ProfileLock(folder.Path() + "/other").IsTakenByAnother());
    }
    EXPECT_FALSE(ProfileLock(profile).IsTakenByAnother());
}

}  // namespace
