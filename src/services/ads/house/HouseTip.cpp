/*
 * Shows one tip as a picture and two labels, and renews the labels when the language changes.
 */
#include "services/ads/house/HouseTip.h"

#include <fmt/core.h>

#include "data/controllers/SettingController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "shell/translation/TranslateManager.h"

REGISTER_COMPONENT(HouseTip, m_imgTip, m_textTitle, m_textTip);

void HouseTip::OnActivate() {
    Listen(Controller::Setting::m_eventChangeLanguage, &HouseTip::SetTranslate);
}

void HouseTip::SetTip(int index) {
    m_index = index;
    // The index picks picture and text together: 3 gives the sprite "ads/tip3" and the label
    // "Tip3".
    m_imgTip->SetSprite(Sprite::Find(fmt::format("ads/tip{}", index)));
    SetTranslate();
}

// Works from the stored `m_index`, so a change of language needs no new `SetTip`; the picture
// stays as it is.
void HouseTip::SetTranslate() {
    SetLabel(m_textTitle, "Ad_Title");
    SetLabel(m_textTip, fmt::format("Tip{}", m_index));
}
