/*
 * Lights hidden stars at random intervals and takes each back when it reports that its time is up.
 * A star is either in m_listWait or on show, and moves between the two.
 */
#include "shell/ui/UITwinkle.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "shell/ui/UITwinkleStar.h"

namespace {

constexpr float kShortestGapSeconds = 0.3f;
constexpr float kLongestGapSeconds = 0.6f;

}  // namespace

REGISTER_COMPONENT(UITwinkle, m_arrayStar);

void UITwinkle::OnActivate() {
    for (UITwinkleStar* star : m_arrayStar) star->SetActive(false);
    // A new activation starts with every star hidden and waiting, whatever was lit before.
    m_listWait = m_arrayStar;
    Start(ShowEffect());
}

Routine UITwinkle::ShowEffect() {
    while (true) {
        // With all stars lit, this round lights none and just waits for the next.
        if (!m_listWait.empty()) {
            UITwinkleStar* star = m_listWait[Random::Cosmetic().Range(0, static_cast<int>(m_listWait.size()))];
            std::erase(m_listWait, star);
            star->SetActive(true);
            star->ShowStar(Callback(&UITwinkle::CallbackComplete));
        }
        co_await RealSeconds(Random::Cosmetic().Range(kShortestGapSeconds, kLongestGapSeconds));
    }
}

void UITwinkle::CallbackComplete(UITwinkleStar* uITwinkleStar) {
    uITwinkleStar->SetActive(false);
    m_listWait.push_back(uITwinkleStar);
}
