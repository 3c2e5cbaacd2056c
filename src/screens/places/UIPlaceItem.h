#pragma once

#include "data/enums/ProgressEnums.h"
#include "engine/animation/Curve.h"
#include "shell/ui/UIWidget.h"

struct PlaceItemData;

/// One decoration in the catalogue, with its price. It leaves the list once it is bought.
class UIPlaceItem : public UIWidget {
    COMPONENT(UIPlaceItem, UIWidget)

public:
    using OnClick = std::function<void(const PlaceItemData&)>;

    void SetData(PLACE_TYPE type, const PlaceItemData& placeItemData, OnClick actionClick);
    /// Shrinks the row, as a sign that it is sold.
    void ShowButtonEffect(Action onComplete);

private:
    void OnActivate() override;
    void SetTranslate();
    Routine ButtonEffect(Action onComplete);

    Button* m_btnClick = nullptr;
    Image* m_imgIcon = nullptr;
    Text* m_textName = nullptr;
    Text* m_textPrice = nullptr;
    Node* m_objLock = nullptr;
    Curve m_curveComplete;

    OnClick m_actionClick;
    const PlaceItemData* m_placeItemData = nullptr;
};
