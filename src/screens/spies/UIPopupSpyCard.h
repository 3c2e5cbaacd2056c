#pragma once

#include <vector>

#include "shell/ui/PopupBaseAnimation.h"

class UISpyCard;

/// The card table, where `Data::Spy::selectSpy` is looked for one paid card at a time.
class UIPopupSpyCard : public PopupBaseAnimation {
    COMPONENT(UIPopupSpyCard, PopupBaseAnimation)

public:
    /// Lays the cards out as they are saved.
    void SetData();

private:
    void OnActivate() override;
    void AddButtonEvent() override;
    void SetTranslate();

    void CallbackClickCard(int index);
    void CallbackOpenCard(int index);
    void OnCardTurned(bool isSuccess);
    Routine Win();

    Node* m_transRootUIGem = nullptr;
    Text* m_textTitle = nullptr;
    Node* m_transRootCard = nullptr;
    Button* m_btnClose = nullptr;
    Text* m_textClose = nullptr;

    std::vector<UISpyCard*> m_arraySpyCard;
    bool m_isOpening = false;
};
