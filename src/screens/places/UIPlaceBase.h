#pragma once

#include <vector>

#include "data/enums/ProgressEnums.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class Image;
struct PlaceData;
struct PlaceItemData;

/// The full-screen picture of a place, whose decorations appear as they are bought.
class UIPlaceBase : public Component {
    COMPONENT(UIPlaceBase, Component)

public:
    /// A new view of that place, for the caller to parent and destroy; nothing for no place.
    static UIPlaceBase* GetPlace(PLACE_TYPE type);
    /// Destroys `shown`, if there is one, and gives a view of that place under `root`.
    static UIPlaceBase* Replace(UIPlaceBase* shown, PLACE_TYPE type, Node& root);

    /// Shows the decorations that are bought, and nothing else.
    virtual void SetData(const PlaceData& placeData);
    /// The same, but the new one grows in along the curve.
    virtual void ShowOpenNewItem(const PlaceData& placeData, const PlaceItemData& newOpenItem,
                                 const Curve& curveNewOpen, Action onComplete);
    /// Pops the completion effects in, one after the other.
    virtual Routine ShowCompleteEffect(Curve curveComplete, Action onComplete);

    Node& DecorationOf(const PlaceItemData& item) const;

private:
    void OnCreate() override;
    void OnActivate() override;

    void SetBG();
    void HideCompleteEffects();
    void Grow(Node* node, float seconds, const Curve& curve, Action onComplete = {});

    Image* m_imgBG = nullptr;
    /// Holds what stands on the backdrop, and grows with it.
    Node* m_transScenery = nullptr;
    std::vector<Node*> m_arrayItems;
    std::vector<Node*> m_arrayCompleteEffect;
    /// Things outside the scenery, of which only the height follows the screen's shape.
    std::vector<Node*> m_arrayChangePositionObject;

    /// Where the template put those, so that resizing the window does not add up.
    std::vector<float> m_designHeights;
};
