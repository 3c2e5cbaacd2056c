/*
 * Finds or builds a counter by class name and sends its button's click to the subclass.
 */
#include "shell/ui/UICounter.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(UICounter, m_btnShop, m_objPlus);

UICounter* UICounter::FindOrBuild(std::string_view className, Node* root, ShopButton shopButton) {
    const Node* built = root->Find(className);
    // A node of that name without a counter gives null; nothing is built beside it.
    UICounter* counter = built ? built->Get<UICounter>() : Instantiate<UICounter>(className, root);
    if (counter) counter->SetShopButton(shopButton == ShopButton::On);
    return counter;
}

void UICounter::OnActivate() {
    Bind(m_btnShop, &UICounter::OnClickShop);
}

void UICounter::SetShopButton(bool isActive) {
    m_btnShop->SetInteractable(isActive);
    // The plus shows only while the button reacts.
    m_objPlus->SetActive(isActive);
}
