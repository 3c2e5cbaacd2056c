#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "services/ads/AdTypes.h"
#include "services/ads/NativeAdData.h"

class Button;
class Image;
class Text;

/// The view of one native advertisement. Those are switched off, so it only ever shows its placeholder.
class UINativeADItem : public Component {
    COMPONENT(UINativeADItem, Component)

public:
    void SetData(bool isShowAD, NATIVE_TYPE nativeType);
    void SetCollider(bool isEnable);
    void SetFocusing(bool isEnable) { SetCollider(isEnable); }
    /// Fills the view from `m_nativeData`.
    void SetNativeAD();

    /// Shrinks a picture, if need be, to fit the main image's box.
    static Vec2 GetTextureSize(Vec2 size);

    NativeAdData m_nativeData;

private:
    void SetIcon();

    Node* m_objAds = nullptr;
    Node* m_objNoAds = nullptr;
    Image* m_imgIcon = nullptr;
    Image* m_imgMain = nullptr;
    Image* m_imgADChoice = nullptr;
    Text* m_textHeadline = nullptr;
    Text* m_textBody = nullptr;
    Text* m_textAction = nullptr;
    /// On the three images, the headline and the body, whose rectangles they share.
    std::array<Button*, 5> m_arrayClickAreas{};
    NATIVE_TYPE m_nativeType = NATIVE_TYPE::NORMAL;
};
