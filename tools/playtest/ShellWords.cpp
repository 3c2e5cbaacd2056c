// The words and keys for scenes, popups, languages and the player's progress.
#include <fmt/core.h>

#include "data/controllers/SettingController.h"
#include "data/save/Save.h"
#include "data/views/UserData.h"
#include "engine/scene/Scenes.h"
#include "playtest/Script.h"
#include "screens/rewards/UIPopupRewardEffect.h"
#include "services/stagelog/qxStageLogMng.h"
#include "shell/scenes/SceneIntro.h"
#include "shell/translation/TranslateManager.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/UIPopupNotice.h"
#include "util/Reflection.h"

namespace {

LANGUAGE_TYPE CurrentLanguage() {
    return Data::Setting::Saved().language;
}

// For a play that starts in another scene than the boot scene.
const Word kLoadGame("load-game", [](Play&, const Arguments&) {
    if (!SceneIntro::LoadGame()) throw PlayFailure("the game cannot be loaded");
});

const Word kOpen("open", [](Play& play, const Arguments& arguments) {
    UIManager::Instance().OpenPopup(arguments.Text(0));
    play.RunFrame();
});

const Word kClosePopups("close-popups", [](Play&, const Arguments&) { UIManager::Instance().CloseAllPopup(); });

// The text is a translation key. The wait gives the notice time to open before the next line runs.
const Word kNotice("notice", [](Play& play, const Arguments& arguments) {
    constexpr double kOpeningSeconds = 0.4;
    UIPopupNotice::Ask(Translate(arguments.Text(0)), {});
    play.RunSeconds(kOpeningSeconds);
});

// Takes the type, the count and, if wanted, a multiple that is otherwise 0.
const Word kReward("reward", [](Play& play, const Arguments& arguments) {
    const auto type = Util::Reflection::EnumNamed<REWARD_TYPE>(arguments.Text(0));
    // An unknown name gives an empty optional, which differs from both values and so fails here
    // too. That is why type can be dereferenced below.
    if (type != REWARD_TYPE::ITEM && type != REWARD_TYPE::BALL) throw PlayFailure("the reward is ITEM or BALL");
    const auto count = static_cast<int>(arguments.Number(1));
    const auto multiple = static_cast<int>(arguments.Number(2, 0));
    OpenPopup<UIPopupRewardEffect>(*type, count, /*index=*/0, multiple);
    play.RunFrame();
});

const Word kLanguage("language", [](Play& play, const Arguments& arguments) {
    const auto wanted = Util::Reflection::EnumNamed<LANGUAGE_TYPE>(arguments.Text(0));
    // MAX is refused since the loop below steps through the languages until the wanted one comes
    // up, and it would not end on one that cannot be selected.
    if (!wanted || wanted == LANGUAGE_TYPE::MAX) throw PlayFailure("there is no language " + arguments.Text(0));
    while (CurrentLanguage() != wanted) Controller::Setting::ChangeLanguage();
    play.RunFrame();
});

// Changes the language before the first audit, so the starting language is audited last and is the
// one in use afterwards. When an audit fails, the game stays in the language that failed.
const Word kAuditLanguages("audit-languages", [](Play& play, const Arguments&) {
    const LANGUAGE_TYPE first = CurrentLanguage();
    do {
        Controller::Setting::ChangeLanguage();
        play.RunFrame();
        try {
            // Run as a script line, so that the audit is the same as the one a script asks for.
            Script::RunLine(play, "audit");
        } catch (const PlayFailure& failure) {
            // All languages are audited under one line number, so the message has to say which of
            // them failed.
            throw PlayFailure(fmt::format("in {}, {}", Util::Reflection::NameOf(CurrentLanguage()), failure.what()));
        }
    } while (CurrentLanguage() != first);
});

const Key kScene("scene", [](const std::string&) {
    // While a fade is under way no scene is named, so waiting for a scene by name also waits until
    // its fade is over.
    const bool isChanging = UIManager::Instance().GetFadeState() != UIManager::FADE_STATE::NONE;
    return isChanging ? "none" : Scenes::CurrentName();
});

// Names the top popup alone. Others may lie open beneath it.
const Key kPopup("popup", [](const std::string&) {
    const PopupBase* top = UIManager::Instance().GetCurrentOpenPopup();
    return std::string(top ? top->ClassName() : "none");
});

const Key kCoin("coin", [](const std::string&) { return std::to_string(Save::UserData::userSave.coin); });
const Key kCash("cash", [](const std::string&) { return std::to_string(Save::UserData::userSave.cash); });

const Key kStageLog("stagelog", [](const std::string&) {
    std::string lines = qxStageLogMng::inst().GetStageLog().ToData();
    // Line breaks are taken out so that the log can be printed and compared as one line.
    std::erase(lines, '\n');
    return lines.empty() ? "none" : lines;
});

// The subject is what follows the colon, and it names the record.
const Key kRecord("record:", [](const std::string& key) {
    const std::optional<std::string> json = Save::RecordAsJson(key);
    if (!json) throw PlayFailure("there is no record " + key);
    return *json;
});

}  // namespace
