/*
 * Restarts its stars in turn, half a second apart, for as long as the routine runs.
 */
#include "screens/daily/UIStarEffect.h"

#include "engine/scene/Fields.h"

namespace {

constexpr float kSecondsApart = 0.5f;

}  // namespace

REGISTER_COMPONENT(UIStarEffect, m_arrayStars);

void UIStarEffect::OnActivate() {
    for (Node* star : m_arrayStars) star->SetActive(false);
    Start(ShowStars());
}

Routine UIStarEffect::ShowStars() {
    // Without any stars the inner loop would never wait and this one would spin forever, so an
    // empty list ends the routine.
    while (!m_arrayStars.empty()) {
        for (Node* star : m_arrayStars) {
            star->SetActive(false);
            star->SetActive(true);
            co_await Seconds(kSecondsApart);
        }
    }
}
