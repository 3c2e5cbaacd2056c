/*
 * Connects the settings buttons to the controllers and keeps the popup's icons and texts in step
 * with the saved state. A tap changes no widget directly: the sound switches go through
 * Controller::Setting, whose events lead back to SetSoundIcons, and a changed save file leads to
 * SetSaveTime. OnActivate subscribes and writes the version, and OnDeactivate ends the save file
 * subscription.
 */
#include "screens/settings/UIPopupSetting.h"

#include "data/controllers/SettingController.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "screens/settings/CloudSave.h"
#include "services/gameservice/GameServiceManager.h"
#include "shell/BuildInfo.h"
#include "shell/StoreLinks.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"

namespace {

void ShowIcon(Image* icon, const Sprite* sprite) {
    icon->SetSprite(sprite);
    icon->SetNativeSize();
}

// The click follows the switch, so it is heard only when the effects have just come on.
void OnClickSFX() {
    Controller::Setting::ChangeSFX();
    PlayEffectSound(SOUND_EFFECT_TYPE::button);
}

}  // namespace

REGISTER_COMPONENT(UIPopupSetting, m_transRootUIGem, m_textTitle, m_btnClose, m_btnLanguage, m_textLanguage, m_btnSFX,
                   m_imgSFXIcon, m_btnBGM, m_imgBGMIcon, m_btnShare, m_btnReview, m_btnSave, m_textSave, m_btnLoad,
                   m_textLoad, m_textLastSaveTime, m_textVersion, m_spriteEnableSFX, m_spriteDisableSFX,
                   m_spriteEnableBGM, m_spriteDisableBGM);

std::string UIPopupSetting::VersionText(const BuildInfo& build) {
    // Version code 12 reads "Test(12)" and the build time in a test build, and the platform's name
    // and 12 in a release.
    if (!build.isRelease) return Format("Test({0}) {1}", build.versionCode, build.buildTime);
    return Format("{0} {1}", Device::PlatformName(), build.versionCode);
}

void UIPopupSetting::OnActivate() {
    Base::OnActivate();
    UIGem::Under(m_transRootUIGem, ShopButton::On);
    // These two subscriptions are the only users of SetSoundIcons, which redraws both icons
    // whichever switch has changed.
    Follow(Controller::Setting::m_eventChangeSFX, &UIPopupSetting::SetSoundIcons);
    Listen(Controller::Setting::m_eventChangeBGM, &UIPopupSetting::SetSoundIcons);
    FollowLanguage(&UIPopupSetting::SetTranslate);
    // Kept in a field because OnDeactivate has to end it; a closed popup must not go on receiving
    // save times.
    m_saveFileChange = GameServiceManager::Instance().AddEventChangeSaveFile(Callback(&UIPopupSetting::SetSaveTime));
    m_textVersion->SetText(VersionText(BuildInfo::Load()));
}

void UIPopupSetting::AddButtonEvent() {
    BindClose(m_btnClose, Click::Silent);
    Bind(m_btnSFX, OnClickSFX, Click::Silent);
    Bind(m_btnBGM, Controller::Setting::ChangeBGM);
    Bind(m_btnLanguage, Controller::Setting::ChangeLanguage);
    Bind(m_btnShare, StoreLinks::Share);
    Bind(m_btnReview, StoreLinks::OpenPage);
    Bind(m_btnSave, CloudSave::OnClickSave);
    Bind(m_btnLoad, CloudSave::OnClickLoad);
}

void UIPopupSetting::OnDeactivate() {
    Base::OnDeactivate();
    m_saveFileChange.Reset();
}

void UIPopupSetting::SetSoundIcons() {
    const SaveSetting& setting = Data::Setting::Saved();
    ShowIcon(m_imgSFXIcon, setting.EnableSFX ? m_spriteEnableSFX : m_spriteDisableSFX);
    ShowIcon(m_imgBGMIcon, setting.EnableBGM ? m_spriteEnableBGM : m_spriteDisableBGM);
}

void UIPopupSetting::SetTranslate() {
    SetLabel(m_textTitle, "Normal85");
    SetLabel(m_textLanguage, "Normal69");
    SetLabel(m_textSave, "Cloud_Save");
    SetLabel(m_textLoad, "Cloud_Load");
    // The line of the save time contains a translated word, so a change of language has to rebuild
    // it from the current save data.
    SetSaveTime(GameServiceManager::Instance().GetSaveDataValid());
}

void UIPopupSetting::SetSaveTime(IGameService::SaveDataValid save) {
    // Written even while it is hidden, so that it keeps up with the language's font.
    SetWords(m_textLastSaveTime, Format("{0} : {1}", Translate("Normal89"), Device::FormatDateTime(save.dateTime)));
    // Without a valid save there is no time worth showing, so the line disappears.
    m_textLastSaveTime->SetActive(save.isValid);
}
