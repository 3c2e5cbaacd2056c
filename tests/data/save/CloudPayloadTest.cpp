/*
 * Feeds cloud saves to CheckCloud and LoadCloud and compares the records before and after, both in
 * memory and in the store's file. The payloads are a fixture read from disk, one made by
 * GetCloudSaveData, or small Dictionaries built by hand so that a chosen entry can be wrong. The
 * records are global, so each test works on whatever the RecordsTest constructor loaded.
 * SaveAndRead writes memory to the store before reading it, while Stored only reads, and the
 * choice between them decides what a comparison proves.
 */
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/save/RecordsTest.h"
#include "engine/core/Random.h"
#include "services/gameservice/IGameService.h"
#include "util/Serialization.h"

namespace {

using Util::Serialization::Dictionary;

class CloudPayloadTest : public RecordsTest {
protected:
    /// Written by another program than ours.
    const std::string m_foreign = ReadFixture("cloud-payload.bin");
};

/// Every class and array type of a stream, with its members' names and types in order.
std::set<std::string> TypesIn(const std::string& bytes) {
    const auto describe = [](const Util::Nrbf::Type& type) {
        return fmt::format("{} {} {}", static_cast<int>(type.kind), static_cast<int>(type.primitive), type.name);
    };
    std::set<std::string> types;
    // Object ids stay out of the text, so two streams may number their objects differently and
    // still compare equal.
    for (const auto& [id, object] : Util::Nrbf::Read(bytes).objects) {
        if (!object.layout) continue;
        std::string text = describe(object.layout->type);
        for (const auto& member : object.layout->members) text += "; " + member.name + ": " + describe(member.type);
        // The set folds the many objects of one class into one entry, so the number of records
        // does not matter, but the order of a class's members does.
        types.insert(text);
    }
    return types;
}

TEST_F(CloudPayloadTest, AForeignPayloadLoadsIntoMemoryOnly) {
    // Switched off so that the check after the load can tell whether the payload touched the
    // settings.
    Save::Setting::saveSetting.EnableBGM = false;
    const PrefsFile::Values before = SaveAndRead();
    ASSERT_TRUE(Save::CheckCloud(m_foreign));
    // SaveAndRead writes memory out first, so equality here means that checking a payload changed
    // neither memory nor file.
    EXPECT_EQ(SaveAndRead(), before);

    ASSERT_TRUE(Save::LoadCloud(m_foreign));
    EXPECT_EQ(Save::UserData::userSave.coin, 1234);
    EXPECT_EQ(Save::UserData::userSave.cash, 77);
    EXPECT_EQ(std::ranges::count(Save::Level::levels, LOCK_STATE::COMPLETE, &SaveLevel::state), 3);
    EXPECT_TRUE(Save::Spy::saveSpies.at(1).arrayCard[4]);
    EXPECT_EQ(Save::Inapp::inappSaves.at(0).id, "coin_1000");
    EXPECT_FALSE(Save::Setting::saveSetting.EnableBGM);

    RestartEngine();
    // Stored and not SaveAndRead, which would write the adopted records out and so hide whether
    // LoadCloud had done it.
    EXPECT_EQ(Stored(), before);
}

TEST_F(CloudPayloadTest, OursHasTheSameTypesAndCarriesEverythingToAnotherDevice) {
    ASSERT_TRUE(Save::LoadCloud(m_foreign));
    // Adds 995 levels, so the round trip also covers a long list.
    for (int level = 6; level <= 1000; ++level) Save::Level::levels.push_back({level});
    const std::string ours = Save::GetCloudSaveData();
    const PrefsFile::Values sent = SaveAndRead();
    EXPECT_EQ(TypesIn(ours), TypesIn(m_foreign));

    // Emptying the keys and loading again plays the part of the other device: progress that shows
    // up afterwards can only have come from the payload.
    for (const auto& [key, value] : sent) Prefs::SetString(key, "");
    Save::LoadData();
    ASSERT_TRUE(Save::LoadCloud(ours));
    EXPECT_EQ(SaveAndRead(), sent);
}

TEST_F(CloudPayloadTest, OnlyTheCloudKeysThatItHoldsAreReplaced) {
    SaveBall& staleBall = Save::Ball::GetSaveBall(3);
    // The payload has no "spy" entry, so this record must outlive the load.
    Save::Spy::GetSaveSpy(5, 0);
    Dictionary payload("CaromCaper");
    payload.Add("ball", Save::List<SaveBall>{{3, BALL_STATE::GET}});
    payload.Add("userData", SaveUserData{.coin = 8, .spyIndex = 99});
    // A key of the store but not of the cloud: the load still succeeds and the value is ignored.
    payload.Add("localUserData", SaveLocalUserData{.isRemoveAds = true});
    ASSERT_TRUE(Save::LoadCloud(GetSerialize(payload)));

    // A reference taken before the load must stay writable, yet no longer reach the record that
    // the list holds now.
    staleBall.state = BALL_STATE::OPEN;
    EXPECT_EQ(Save::Ball::GetSaveBall(3).state, BALL_STATE::GET);
    EXPECT_EQ(Save::Spy::saveSpies.size(), 1u);
    EXPECT_EQ(Save::UserData::userSave.coin, 8);
    EXPECT_EQ(Save::UserData::userSave.spyIndex, 0);
    EXPECT_FALSE(Save::UserData::localUserData.isRemoveAds);
}

TEST_F(CloudPayloadTest, OneBadEntryAndNothingChanges) {
    const PrefsFile::Values before = SaveAndRead();
    Dictionary payload("CaromCaper");
    payload.Add("ball", Save::List<SaveBall>{{3, BALL_STATE::GET}});
    // Places under the key of the spies. The valid ball comes first, so a load that applied
    // entries one by one would leave ball 3 behind.
    payload.Add("spy", Save::List<SavePlace>{{0}});

    EXPECT_FALSE(Save::CheckCloud(GetSerialize(payload)));
    EXPECT_FALSE(Save::LoadCloud(GetSerialize(payload)));
    EXPECT_TRUE(LoggedError("spy"));
    EXPECT_EQ(SaveAndRead(), before);
}

TEST_F(CloudPayloadTest, ValuesOutOfRangeAreMendedAndToldOnlyOnceAdopted) {
    Dictionary mendable("CaromCaper");
    mendable.Add("userData", SaveUserData{.coin = 2'000'000'000});
    Dictionary broken = mendable;
    broken.Add("spy", Save::List<SavePlace>{{0}});

    // All three calls meet the coin above the cap of 999,999,999, but only the last adopts it, so
    // only that one may report the mending.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Save::LoadCloud(GetSerialize(broken)));
    EXPECT_TRUE(Save::CheckCloud(GetSerialize(mendable)));
    EXPECT_TRUE(Save::LoadCloud(GetSerialize(mendable)));
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Save::UserData::userSave.coin, 999'999'999);
    // Both searches agree when the word occurs once but also when it is absent, so the check for
    // the message itself is needed too.
    EXPECT_EQ(logged.find("mended"), logged.rfind("mended")) << logged;
    EXPECT_THAT(logged, testing::HasSubstr(R"(The cloud save's "userData" held values out of range)"));
    EXPECT_TRUE(LoggedError("spy"));
}

TEST_F(CloudPayloadTest, IsRefusedWhenItRunsOnOrIsLargerThanAnySave) {
    EXPECT_FALSE(Save::CheckCloud(m_foreign + '\0'));
    EXPECT_TRUE(LoggedError("The cloud save saveFile cannot be read: bytes after the end"));
    // One byte above the limit of 1,048,576. Zeros are no valid stream either, so the message is
    // what shows that the size was the reason.
    EXPECT_FALSE(Save::CheckCloud(std::string(kMaxSaveFileBytes + 1, '\0')));
    EXPECT_TRUE(LoggedError("its 1048577 bytes are more than any save could be"));
}

TEST_F(CloudPayloadTest, IsRefusedWhenCutAtAnyLength) {
    // Calls the reader directly, so that the kind of exception is seen and not just a refusal.
    // Every proper prefix is tried, from no bytes to all but the last.
    for (size_t length = 0; length < m_foreign.size(); ++length)
        ASSERT_THROW(Util::Serialization::GetDeserialize(m_foreign.substr(0, length)), ContentError) << length;
}

TEST_F(CloudPayloadTest, IsReadOrRefusedWithBytesChangedAtRandom) {
    constexpr int kTrials = 3000;
    RandomGenerator random;
    int refused = 0;
    testing::internal::CaptureStderr();
    for (int trial = 0; trial < kTrials; ++trial) {
        std::string bytes = m_foreign;
        // The upper end of Range is excluded, as its use as an index below requires, so one to
        // four bytes are overwritten in a fresh copy.
        for (int changes = random.Range(1, 5); changes > 0; --changes)
            bytes[random.Range(0, static_cast<int>(bytes.size()))] = static_cast<char>(random.Next());
        refused += !Save::LoadCloud(bytes);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(LoggedError("The cloud save saveFile cannot be read"));
    // Both outcomes have to occur, or the changes would be too harsh or too mild to exercise
    // reading as well as refusing.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, kTrials);
}

}  // namespace
