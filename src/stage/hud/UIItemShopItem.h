#pragma once

#include "data/enums/ItemEnums.h"
#include "shell/ui/UIWidget.h"

class Animator;
struct ItemData;

/// A row of the booster shop: a booster with its stock and price, or the offer of one for an advertisement.
class UIItemShopItem : public UIWidget {
    COMPONENT(UIItemShopItem, UIWidget)

public:
    using ClickAction = std::function<void(const ItemData&)>;

    /// How long the advertisement offer still rests; not above 0 when it is open.
    static double AdsRestSeconds();

    void SetData(const ItemData& itemData, ClickAction actionClick);
    void SetAdsData(ITEM_TYPE type, ClickAction actionClick);

    /// Counts the stock on show up to the real one.
    void ChangeData();
    /// Shows the offer as open, or the time until it is.
    void SetAdsTimer();

private:
    void OnActivate() override;
    void OnClickBuyItem();
    void Fill(const ItemData& itemData, bool isAds, ClickAction actionClick);
    void SetTranslate();
    void ShowCount(int count);
    void ChangeAdsState();
    Routine AddEffect();
    Routine ShowRestTime();

    Button* m_btnBuyItem = nullptr;
    Animator* m_animGetEffect = nullptr;
    Image* m_imgItemIcon = nullptr;
    Text* m_textItemName = nullptr;
    Text* m_textItemCount = nullptr;
    Node* m_objPrice = nullptr;
    Text* m_textPrice = nullptr;
    Animator* m_animAdsEffect = nullptr;
    Node* m_objAds = nullptr;
    Node* m_rectAdsIcon = nullptr;
    Text* m_textFreeExplain = nullptr;
    Text* m_textFree = nullptr;
    Text* m_textRemainAdsTime = nullptr;
    Node* m_objNoAds = nullptr;

    const ItemData* m_itemData = nullptr;
    ClickAction m_actionClick;
    RoutineHandle m_coroutineAddEffect;
    RoutineHandle m_coroutineTimer;
    /// The stock on show.
    int m_prevCount = 0;
    bool m_isAds = false;
};
