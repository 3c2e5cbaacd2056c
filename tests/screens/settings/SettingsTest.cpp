/*
 * Runs the settings popup against a cloud that is only a folder on disk, so a save can be carried
 * between two profiles, damaged or replaced by hand. The fixture starts the engine on a profile,
 * signs out and opens the settings. Press then taps whatever popup is on top, which is how one
 * helper serves both the settings and the notices above them. Notice turns the outcome into text,
 * and SaveCloudData serves as a snapshot that shows whether the progress has changed.
 */
#include <set>

#include "data/controllers/SettingController.h"
#include "data/views/ConstData.h"
#include "engine/core/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "screens/settings/UIPopupSetting.h"
#include "services/gameservice/GameServiceManager.h"
#include "services/gameservice/LocalGamePlatform.h"
#include "shell/BuildInfo.h"
#include "shell/translation/TranslateManager.h"
#include "support/GameTest.h"

namespace {

using Fault = LocalGamePlatform::Fault;

/// The settings are open, on a signed-out device whose cloud folder others can share.
class SettingsTest : public LoadedGameTest {
protected:
    SettingsTest() {
        // The folder is written into the settings before the engine starts, and it stays the same
        // for each later StartOn, which is how two profiles share one cloud.
        WriteResource("SDKSettings.json", R"({"cloudFolder": ")" + m_cloud.Path() + R"("})");
        StartOn(m_profile);
    }

    // The engine saves as it goes down, which must come before the folders are removed.
    ~SettingsTest() override { m_engine.reset(); }

    // Acts as a switch to another device: the engine restarts on the given profile folder, so only
    // what was saved there or in the cloud carries over. References into the old engine are void
    // afterwards, and m_settings is renewed at the end.
    void StartOn(const TemporaryFolder& profile) {
        m_options.profileFolder = profile.Path();
        RestartEngine();
        ASSERT_TRUE(SceneIntro::LoadGame());
        Data::User::Local().isFirstPlay = false;
        GoTo<SceneLobby>();
        GameServiceManager::Instance().Logout();  // The boot has signed in.
        OpenSettings();
    }

    void OpenSettings() {
        UI().CloseAllPopup();
        m_settings = &Open<UIPopupSetting>();
    }

    /// Taps a button of the top popup, and waits for what follows.
    void Press(std::string_view button) {
        // The top popup takes the tap, so a notice has to be answered before a button of the
        // settings can be pressed again. The double wait covers one popup closing and the next one
        // opening.
        Tap(*UI().GetCurrentOpenPopup(), button);
        RunSeconds(2 * kPopupSeconds);
    }

    // Also gives "none" when a popup other than a notice is on top, the settings included.
    static std::string Notice() {
        return TopPopup() == "UIPopupNotice" ? TextOf(*UI().GetCurrentOpenPopup(), "m_textContents") : "none";
    }

    // Needs a save in the cloud, for without one the load button answers with another notice and
    // asks no question.
    void Download() {
        Press("m_btnLoad");
        EXPECT_EQ(Notice(), Translate("Normal92") + '\n' + Translate("Normal93"));
        Press("m_btnYes");
    }

    std::string CloudFile() const { return m_cloud.Path() + "/saveFile"; }
    bool ShowsSaveTime() { return NodeOf(*m_settings, "m_textLastSaveTime").IsActive(); }

    TemporaryFolder m_cloud;
    TemporaryFolder m_otherProfile;
    UIPopupSetting* m_settings = nullptr;
};

TEST_F(SettingsTest, ProgressTravelsToAnotherProfileWhoseSettingsWorkAsBefore) {
    SkipLevels(12);
    Player().coin = 4321;
    Press("m_btnLoad");
    EXPECT_EQ(Notice(), Translate("Normal91"));
    EXPECT_FALSE(ShowsSaveTime());
    Press("m_btnOK");
    Press("m_btnSave");
    EXPECT_EQ(Notice(), Translate("Normal90"));
    EXPECT_TRUE(ShowsSaveTime());
    EXPECT_EQ(TextOf(*m_settings, "m_textLastSaveTime"),
              Translate("Normal89") + " : " +
                  Device::FormatDateTime(GameServiceManager::Instance().GetSaveDataValid().dateTime));
    // The setup had signed out, so the transfer must have signed in by itself.
    EXPECT_EQ(Prefs::GetInt("IsLogin"), 1);

    StartOn(m_otherProfile);
    // The music is switched off here so that the check after the download can show that a cloud
    // save leaves the device's own settings alone.
    Press("m_btnBGM");
    Download();
    EXPECT_EQ(Notice(), Translate("Normal94"));
    // The save has been read but not yet applied: the progress changes only when the notice is
    // closed, and the scene is changed with it.
    EXPECT_EQ(Player().coin, 0);
    Press("m_btnOK");
    FinishSceneChange();
    EXPECT_FALSE(IsPopupOpen<UIPopupSetting>());
    EXPECT_EQ(Player().coin, 4321);
    // Twelve levels were skipped on the first profile, so the thirteenth is the last open one.
    EXPECT_EQ(Data::Level::GetLastOpenLevelData()->level, 13);
    EXPECT_FALSE(Data::Setting::Saved().EnableBGM);

    OpenSettings();
    EXPECT_TRUE(ShowsSaveTime());
    Press("m_btnBGM");
    EXPECT_TRUE(Data::Setting::Saved().EnableBGM);
    Press("m_btnLanguage");
    EXPECT_EQ(TextOf(*m_settings, "m_textLanguage"), "한국어");
    Press("m_btnClose");
    EXPECT_EQ(TopPopup(), "none");
}

TEST_F(SettingsTest, ANewDeviceAsksBeforeItOverwritesTheCloudSave) {
    const std::string existing = ReadFixture("cloud-payload.bin");
    // The file is put there directly, so this profile has never saved to the cloud and cannot know
    // of the save it would replace.
    ASSERT_TRUE(Files::Replace(CloudFile(), existing));
    Press("m_btnSave");
    EXPECT_EQ(Notice(), Translate("Normal95"));
    Press("m_btnNo");
    EXPECT_EQ(Files::Read(CloudFile()), existing);

    Press("m_btnSave");
    Press("m_btnYes");
    EXPECT_EQ(Notice(), Translate("Normal90"));
    EXPECT_EQ(Files::Read(CloudFile()), Controller::Setting::SaveCloudData());
}

TEST_F(SettingsTest, AGoodSaveIsAppliedEvenWhenTheBackKeyClosesItsNotice) {
    ASSERT_TRUE(Files::Replace(CloudFile(), ReadFixture("cloud-payload.bin")));
    Download();
    // The save is applied by the closing of the notice and not by its button, so the back key must
    // have the same effect.
    PressBackKey();
    RunSeconds(kPopupSeconds);
    EXPECT_EQ(Player().coin, 1234);
    EXPECT_EQ(Player().cash, 77);
}

/// A stream of `size` bytes that begins a class of `members` members, each named nothing and typed as nothing.
std::string ClassOfManyMembers(int members, size_t size) {
    // Copies the four bytes of the int as they lie in memory, in the machine's own byte order.
    const auto number = [](int value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    // The octal escape ends before the letter, so "\1A" is two bytes, a 1 followed by an A.
    // Together the parts come to 28 bytes.
    std::string bytes =
        '\0' + number(1) + number(-1) + number(1) + number(0) + '\x04' + number(1) + "\1A" + number(members);
    // The rest is filled with zero bytes, which bring the stream to the wanted size and stand for
    // the empty names and types.
    bytes.resize(size);
    return bytes;
}

TEST_F(SettingsTest, ADamagedOrHostileSaveIsReportedAndChangesNothing) {
    Player().coin = 55;
    const std::string before = Controller::Setting::SaveCloudData();
    const std::string good = ReadFixture("cloud-payload.bin");
    // The streams go wrong in different ways: half a save, plain text, nothing at all, a good save
    // with one byte too many, and two with huge counts. The 60,000 members look possible in 65,536
    // bytes, but at a byte for the name and one for the type they would need 120,000. The last
    // file is one byte over the size limit, so it is turned down for its length and its notice
    // adds a reason.
    const struct {
        std::string bytes;
        std::string notice;
        std::string logged;
    } cases[] = {
        {good.substr(0, good.size() / 2), Translate("Normal97"), "The cloud save saveFile cannot be read: cut short"},
        {"not a save", Translate("Normal97"), "saveFile cannot be read"},
        {"", Translate("Normal97"), "saveFile cannot be read"},
        {good + '\0', Translate("Normal97"), "saveFile cannot be read: bytes after the end"},
        {ClassOfManyMembers(60'000, 1 << 16), Translate("Normal97"), "saveFile cannot be read: an impossible count"},
        {ClassOfManyMembers(30'000'000, kMaxSaveFileBytes + 1), Translate("Normal97") + "\nReadError",
         "saveFile: its 1048577 bytes are more than any save could be"},
    };
    for (const auto& [damaged, notice, logged] : cases) {
        ASSERT_TRUE(Files::Replace(CloudFile(), damaged));
        Download();
        EXPECT_EQ(Notice(), notice);
        EXPECT_TRUE(LoggedError(logged));
        Press("m_btnOK");
        EXPECT_EQ(TopPopup(), "UIPopupSetting");
        // The serialized progress must be the same after each case, so the comparison covers
        // everything a save holds and not just the coins.
        EXPECT_EQ(Controller::Setting::SaveCloudData(), before);
    }
}

TEST_F(SettingsTest, AFailedSignInIsSilentAndAFailedTransferGivesItsReason) {
    LocalGamePlatform::Instance().SetFault(Fault::SignIn);
    Press("m_btnSave");
    EXPECT_EQ(Notice(), "none");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("IsLogin", -1), 0);

    LocalGamePlatform::Instance().SetFault(Fault::Commit);
    Press("m_btnSave");
    // The translated text comes first and the reason on a new line, so only the beginning is
    // fixed.
    EXPECT_TRUE(Notice().starts_with(Translate("Normal96") + '\n')) << Notice();
    Press("m_btnOK");

    LocalGamePlatform::Instance().SetFault(Fault::Read);
    // A load asks its question only when there is a save, so one is made before the reading is
    // tested.
    Press("m_btnSave");
    Press("m_btnOK");
    Download();
    EXPECT_TRUE(Notice().starts_with(Translate("Normal97") + '\n')) << Notice();
}

TEST_F(SettingsTest, TheLanguageButtonGoesRoundAllSixteen) {
    std::set<std::string> names;
    for (int press = 0; press < 16; ++press) {
        Tap(*m_settings, "m_btnLanguage");
        names.insert(TextOf(*m_settings, "m_textLanguage"));
    }
    // Sixteen different names in sixteen presses mean that none came twice, and the English title
    // after the last press shows that the round has closed.
    EXPECT_EQ(names.size(), 16u);
    EXPECT_EQ(TextOf(*m_settings, "m_textTitle"), "Settings");
}

TEST_F(SettingsTest, EachSwitchChangesOnlyItsOwnIcon) {
    const auto icons = [this] {
        return std::pair(NodeOf(*m_settings, "m_imgSFXIcon").Get<Image>()->GetSprite(),
                         NodeOf(*m_settings, "m_imgBGMIcon").Get<Image>()->GetSprite());
    };
    // Taken before any press, as the icons of both switches turned on.
    const auto [effectsOn, musicOn] = icons();
    Press("m_btnSFX");
    EXPECT_FALSE(Data::Setting::Saved().EnableSFX);
    EXPECT_NE(icons().first, effectsOn);
    EXPECT_EQ(icons().second, musicOn);
    Press("m_btnBGM");
    EXPECT_NE(icons().second, musicOn);
}

TEST_F(SettingsTest, TheStoreLinksAndTheVersion) {
    Press("m_btnReview");
    EXPECT_EQ(Device::LastOpenedUrl(), ConstData::storeLinkIos);
    Press("m_btnShare");
    EXPECT_EQ(Device::LastCopiedText(), ConstData::storeShortLink);
    // The flag chooses the form: without it the text is marked as a test and ends with the build
    // time, and with it only the platform and the version are shown.
    EXPECT_EQ(UIPopupSetting::VersionText({"1.2.3", false, "noon"}), "Test(1.2.3) noon");
    EXPECT_EQ(UIPopupSetting::VersionText({"1.2.3", true, "noon"}), "Linux 1.2.3");
}

}  // namespace
