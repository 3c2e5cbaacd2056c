/*
 * Lays out one native advertisement from `m_nativeData`. `SetData` puts the view into its
 * placeholder state with the click areas off, and `SetNativeAD` copies pictures and words into the
 * widgets without switching between the two states. The headline and the body have two layouts,
 * chosen by whether there is an icon.
 */
#include "services/ads/UINativeADItem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(UINativeADItem, m_objAds, m_objNoAds, m_imgIcon, m_imgMain, m_imgADChoice, m_textHeadline,
                   m_textBody, m_textAction, m_arrayClickAreas);

namespace {

struct Box {
    Vec2 position;
    Vec2 size;
};

constexpr Vec2 kMainImageBox{510, 225};
// Without an icon the headline widens from 350 to 430 and the body from 440 to 510, and both move
// left.
constexpr Box kHeadlineBesideIcon{{-15, 130}, {350, 37}};
constexpr Box kHeadlineAlone{{-40, 130}, {430, 37}};
constexpr Box kBodyBesideIcon{{30, 95}, {440, 30}};
constexpr Box kBodyAlone{{0, 95}, {510, 30}};

void Place(Node& node, const Box& box) {
    node.SetAnchoredPosition(box.position);
    node.SetSize(box.size);
}

}  // namespace

void UINativeADItem::SetData(bool, NATIVE_TYPE nativeType) {
    m_nativeType = nativeType;
    m_objNoAds->SetActive(true);
    m_objAds->SetActive(false);
    SetCollider(false);
}

void UINativeADItem::SetCollider(bool isEnable) {
    // All five entries must be set, as none is checked for null.
    for (Button* area : m_arrayClickAreas) area->SetEnabled(isEnable);
}

void UINativeADItem::SetNativeAD() {
    SetIcon();
    m_imgIcon->SetSprite(m_nativeData.textureIcon);
    m_imgADChoice->SetSprite(m_nativeData.textureADChoice);
    m_imgMain->SetSprite(m_nativeData.textureMain);
    // Without a main picture the image keeps the size it had.
    if (m_nativeData.textureMain) m_imgMain->GetNode().SetSize(GetTextureSize(m_nativeData.textureMain->Size()));
    m_textHeadline->SetText(m_nativeData.strHeadline);
    m_textBody->SetText(m_nativeData.strBody);
    m_textAction->SetText(m_nativeData.strAction);
}

// Divides both sides by one factor, which keeps the proportions. A picture of 1020 by 225 gives
// max(1, 2, 1) = 2 and becomes 510 by 112.5. The 1 keeps smaller pictures from being enlarged.
Vec2 UINativeADItem::GetTextureSize(Vec2 size) {
    return size / std::max({1.f, size.x / kMainImageBox.x, size.y / kMainImageBox.y});
}

void UINativeADItem::SetIcon() {
    const bool hasIcon = m_nativeData.textureIcon != nullptr;
    m_imgIcon->SetActive(hasIcon);
    Place(m_textHeadline->GetNode(), hasIcon ? kHeadlineBesideIcon : kHeadlineAlone);
    Place(m_textBody->GetNode(), hasIcon ? kBodyBesideIcon : kBodyAlone);
}
