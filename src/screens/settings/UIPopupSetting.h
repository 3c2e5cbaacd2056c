/*
 * Declares the settings popup, which holds widgets and sprites but no settings of its own: the
 * icons are drawn from the saved settings and the save time from the game service. Its one piece
 * of run-time state is a subscription that lives from OnActivate to OnDeactivate.
 */
#pragma once

#include "services/gameservice/IGameService.h"
#include "shell/ui/PopupBaseAnimation.h"

struct BuildInfo;

/// The sound switches, the language, the cloud save, the store's links and the build's version.
class UIPopupSetting : public PopupBaseAnimation {
    COMPONENT(UIPopupSetting, PopupBaseAnimation)

public:
    // Static, so the text can be had without an open popup.
    static std::string VersionText(const BuildInfo& build);

private:
    void OnActivate() override;
    void AddButtonEvent() override;
    void OnDeactivate() override;

    void SetSoundIcons();
    void SetTranslate();
    // Serves both the save file event and a change of language.
    void SetSaveTime(IGameService::SaveDataValid save);

    Node* m_transRootUIGem = nullptr;
    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    Button* m_btnLanguage = nullptr;
    Text* m_textLanguage = nullptr;
    Button* m_btnSFX = nullptr;
    Image* m_imgSFXIcon = nullptr;
    Button* m_btnBGM = nullptr;
    Image* m_imgBGMIcon = nullptr;
    Button* m_btnShare = nullptr;
    Button* m_btnReview = nullptr;
    Button* m_btnSave = nullptr;
    Text* m_textSave = nullptr;
    Button* m_btnLoad = nullptr;
    Text* m_textLoad = nullptr;
    Text* m_textLastSaveTime = nullptr;
    Text* m_textVersion = nullptr;
    const Sprite* m_spriteEnableSFX = nullptr;
    const Sprite* m_spriteDisableSFX = nullptr;
    const Sprite* m_spriteEnableBGM = nullptr;
    const Sprite* m_spriteDisableBGM = nullptr;

    // Reports changes of the save file to SetSaveTime.
    Subscription m_saveFileChange;
};
