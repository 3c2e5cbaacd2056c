#pragma once

#include <array>

#include "engine/core/Math.h"
#include "shell/ui/UIWidget.h"

class Animator;
class CanvasGroup;
class GameManager;
class UIIngameItem;
struct ItemData;

/// The bar below the board: the splash, between the boosters while aiming, and the undo and the recall during a volley.
class UIIngameBottom : public UIWidget {
    COMPONENT(UIIngameBottom, UIWidget)

public:
    /// Where that booster's button stands on the bar.
    static Vec2 GetItemBtnPosi(int index);

    /// Gives the extra balls that an advertisement has paid for.
    void CallbackCompleteAds();

private:
    void OnActivate() override;
    void CreateItemButton();
    void SetItemData();

    void ChangeGameState();
    void SetReadyUI(bool isActive);
    void SetShotyUI(bool isActive);
    Routine ShowItemShinyEffect();
    void ChangeSplash();
    void ChangeEnableSplashAds();

    void CallbackClickItem(const ItemData& itemData);
    void OnClickRetrieveBall();
    void OnClickRestoreStage();
    void OnClickSplash();
    void CallbackCompleteAdsSplash();

    GameManager* m_gameManager = nullptr;
    Animator* m_animReady = nullptr;
    Animator* m_animShot = nullptr;
    CanvasGroup* m_cavasGroupReady = nullptr;
    CanvasGroup* m_cavasGroupShot = nullptr;
    Button* m_btnSplash = nullptr;
    Image* m_imgSplashGauge = nullptr;
    Node* m_objSplashEnable = nullptr;
    Image* m_imgSplashIcon = nullptr;
    Node* m_splashEnableParticle = nullptr;
    Node* m_objSplashAdsIcon = nullptr;
    Button* m_btnRetrieve = nullptr;
    Button* m_btnRestoreStage = nullptr;
    Text* m_textRestorePrice = nullptr;
    std::array<UIIngameItem*, 4> m_arrayBtnItems{};
};
