/*
 * Declares the ball shop's card. SetData ties it to a ball and a click action, OnActivate wires
 * the button and the subscriptions, and the private setters redraw parts of the card from the
 * stored ball.
 */
#pragma once

#include <vector>

#include "shell/ui/UIWidget.h"

struct BallData;

/// A card of the ball shop: a ball that is locked, for sale, owned or in use.
class UIShopBall : public UIWidget {
    COMPONENT(UIShopBall, UIWidget)

public:
    using OnClick = std::function<void(const BallData&)>;

    // May be called again, and then replaces both ball and action. The ball is kept by address and
    // must outlive the card's use of it.
    void SetData(const BallData& ballData, OnClick actionClick);

private:
    void OnActivate() override;
    void SetIcon();
    void SetState();
    void SetNewOpenAlert();
    void SetTranslate();

    Button* m_btnClick = nullptr;
    Image* m_imgIcon = nullptr;
    Image* m_imgSelectIcon = nullptr;
    Image* m_imgNamePad = nullptr;
    Text* m_textAddBall = nullptr;
    Node* m_objPrice = nullptr;
    Text* m_textPrice = nullptr;
    Text* m_textSize = nullptr;
    std::vector<Node*> m_arrayObjSize;
    Node* m_objSelect = nullptr;
    Node* m_objSelectIcon = nullptr;
    Node* m_objEnable = nullptr;
    Text* m_textEnable = nullptr;
    Node* m_objLock = nullptr;
    Text* m_textLock = nullptr;
    Node* m_objNewOpenAlert = nullptr;
    const Sprite* m_spriteEnableBuyPad = nullptr;
    const Sprite* m_spriteLockUsedPad = nullptr;

    // Null until the first SetData; the click, the alert and the texts test for that.
    const BallData* m_ballData = nullptr;
    OnClick m_actionClick;
};
