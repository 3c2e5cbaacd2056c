#pragma once

#include "data/enums/ProgressEnums.h"
#include "engine/animation/Curve.h"
#include "shell/ui/PopupBase.h"

class UIPlaceBase;
struct PlaceData;
struct PlaceItemData;

/// Gives a place the whole screen: to welcome a new decoration, to celebrate the last one, or to be admired.
class UIPopupPlacePreview : public PopupBase {
    COMPONENT(UIPopupPlacePreview, PopupBase)

public:
    /// A finished place with its effects, and then an OK button.
    void ShowPlace(const PlaceData& placeData);
    /// The decoration appears, and the preview closes by itself. `onComplete` runs as it closes.
    void OpenNewItem(const PlaceData& placeData, const PlaceItemData& placeItemData, Action onComplete);
    /// The last decoration appears, then the effects, then the reward. `onComplete` runs as the preview closes.
    void CompletePlace(const PlaceData& placeData, const PlaceItemData& placeItemData, Action onComplete);

private:
    void OnActivate() override;
    void AddButtonEvent() override;
    void OnDeactivate() override;
    void SetTranslate();

    /// Sets the stage with nothing in front of it. False when the place has no view.
    bool Prepare(const PlaceData& placeData);
    void LoadPlace(PLACE_TYPE type);
    void ShowNewItem(const PlaceItemData& placeItemData, Action next);
    Routine Linger(Action next);
    void ShowReward();
    void OnClickGet();
    void Leave();

    Node* m_transRoot = nullptr;
    Node* m_objNewItemEffect = nullptr;
    Node* m_objCompletion = nullptr;
    Text* m_textCompletion = nullptr;
    Node* m_objReward = nullptr;
    Text* m_textRewardCoin = nullptr;
    Text* m_textRewardCash = nullptr;
    Button* m_btnOK = nullptr;
    Text* m_textOK = nullptr;
    Button* m_btnGet = nullptr;
    Text* m_textGet = nullptr;
    Curve m_curveNewOpen;
    Curve m_curveComplete;

    Action m_actionOnClose;
    PLACE_TYPE m_type = PLACE_TYPE::NONE;
    UIPlaceBase* m_placeBase = nullptr;
    const PlaceData* m_placeData = nullptr;
};
