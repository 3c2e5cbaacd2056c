/*
 * Flips the saved settings, passes each change to the sound or translation manager and then raises
 * its event, so listeners find the manager up to date. The cloud functions hand the payload to
 * Save.
 */
#include "data/controllers/SettingController.h"

#include "data/controllers/Controller.h"
#include "data/save/Save.h"
#include "data/views/Data.h"
#include "shell/sound/SoundManager.h"
#include "shell/translation/TranslateManager.h"

namespace Controller::Setting {

using Data::Setting::Saved;

void ChangeLanguage() {
    LANGUAGE_TYPE& language = Saved().language;
    language =
        language == LANGUAGE_TYPE::TR ? LANGUAGE_TYPE::EN : static_cast<LANGUAGE_TYPE>(static_cast<int>(language) + 1);
    TranslateManager& translator = TranslateManager::Instance();
    translator.SetLanguageData(language);
    // The font flag is on only while the event runs, for the listeners that redraw their text
    // then.
    translator.SetChangeFont(true);
    m_eventChangeLanguage.Raise();
    translator.SetChangeFont(false);
}

void ChangeBGM() {
    Saved().EnableBGM = !Saved().EnableBGM;
    SoundManager::Instance().MuteBGM(!Saved().EnableBGM);
    m_eventChangeBGM.Raise();
}

void ChangeSFX() {
    Saved().EnableSFX = !Saved().EnableSFX;
    SoundManager::Instance().SetMuteSFX(!Saved().EnableSFX);
    m_eventChangeSFX.Raise();
}

std::string SaveCloudData() {
    return Save::GetCloudSaveData();
}

bool LoadCloudData(std::string_view saveData) {
    if (!Save::LoadCloud(saveData)) return false;
    // The views are rebuilt on the loaded records before the controllers start from them again.
    Data::RebuildViews();
    Controller::Init();
    return true;
}

}  // namespace Controller::Setting
