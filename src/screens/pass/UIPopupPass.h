#pragma once

#include <vector>

#include "data/enums/ProgressEnums.h"
#include "shell/ui/PopupBaseAnimation.h"

class RecyclingList;
struct PassData;

/// A ladder of levels, each of which pays a free and a premium reward once it is cleared.
class UIPopupPass : public PopupBaseAnimation {
    COMPONENT(UIPopupPass, PopupBaseAnimation)

public:
    /// The row at the top of the list when it opens: a few above the first that is locked.
    static int FirstRowShown(const std::vector<PassData>& rows, int lastClearLevel);

    /// Runs once, after the next close animation.
    void SetCloseAction(Action action) { m_actionClose = std::move(action); }

protected:
    /// All that tells one pass from the other.
    struct Kind {
        const std::vector<PassData>& rows;
        void (*claim)(const PassData& row, bool isFree);
        std::string_view titleKey;
        std::string_view explainKey;
        std::string_view stageLogCode;
        INAPP_TYPE product;
    };

private:
    virtual Kind GetKind() const = 0;

    void OnCreate() override;
    void OnActivate() override;
    void AddButtonEvent() override;
    void OnCompleteCloseAniamtion() override;
    void OnDeactivate() override;

    void SetTranslate();
    Component* GetCellView(int row);
    void CallbackClickFree(const PassData& passData);
    void CallbackClickPremium(const PassData& passData);
    void CallbackCompleteAds(const PassData& passData) { Claim(passData, /*isFree=*/false); }
    void Claim(const PassData& passData, bool isFree);

    Node* m_transRootCoin = nullptr;
    Text* m_textTitle = nullptr;
    Text* m_textExplain = nullptr;
    Button* m_btnClose = nullptr;
    RecyclingList* scroller = nullptr;

    bool m_isPurchased = false;
    int m_lastClearLevel = 0;
    Action m_actionClose;
};
