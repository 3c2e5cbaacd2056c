#include "screens/settings/CloudSave.h"

#include "data/controllers/SettingController.h"
#include "data/save/Save.h"
#include "engine/platform/Prefs.h"
#include "services/gameservice/GameServiceManager.h"
#include "shell/scenes/SceneLobby.h"
#include "shell/translation/TranslateManager.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/UIPopupNotice.h"

namespace {

GameServiceManager& Service() {
    return GameServiceManager::Instance();
}

bool HasCloudSave() {
    return Service().GetSaveDataValid().isValid;
}

std::string TwoLines(std::string_view first, std::string_view second) {
    return Format("{0}\n{1}", first, second);
}

// A sign-in that fails or is cancelled ends the matter without a word.
void WhenSignedIn(const Action& action) {
    if (Service().IsLogin()) return action();
    Service().Login([](bool isSuccess) { Prefs::SetInt("IsLogin", isSuccess ? 1 : 0); },
                    [action] {
                        if (Service().IsLogin()) action();
                    });
}

void Upload() {
    Service().SaveData(Controller::Setting::SaveCloudData(), [](bool isSuccess, const std::string& error) {
        UIPopupNotice::Tell(isSuccess ? Translate("Normal90") : TwoLines(Translate("Normal96"), error));
    });
}

void Apply(const std::string& payload) {
    UIManager::Instance().CloseAllPopup();
    // It was read once already, so only a lack of memory can stop it now; then the progress stays as it was.
    if (!Controller::Setting::LoadCloudData(payload)) return UIPopupNotice::Tell(Translate("Normal97"));
    UIManager::Instance().SetScene<SceneLobby>();
}

void Download() {
    Service().LoadData([](bool isSuccess, const std::string& payload, const std::string& error) {
        if (!isSuccess) return UIPopupNotice::Tell(TwoLines(Translate("Normal97"), error));
        if (!Save::CheckCloud(payload)) return UIPopupNotice::Tell(Translate("Normal97"));

        // The notice says that the save is loaded, so the back key must load it too.
        const Action apply = [payload] { Apply(payload); };
        UIPopupNotice::Tell(Translate("Normal94"), apply, apply);
    });
}

}  // namespace

void CloudSave::OnClickSave() {
    WhenSignedIn([] {
        if (!HasCloudSave()) return Upload();
        UIPopupNotice::Ask(Translate("Normal95"), Upload);
    });
}

void CloudSave::OnClickLoad() {
    WhenSignedIn([] {
        if (!HasCloudSave()) return UIPopupNotice::Tell(Translate("Normal91"));
        UIPopupNotice::Ask(TwoLines(Translate("Normal92"), Translate("Normal93")), Download);
    });
}
