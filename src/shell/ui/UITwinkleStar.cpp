/*
 * Gives a star a random scale, waits a fixed real time, then calls back.
 */
#include "shell/ui/UITwinkleStar.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float kLargestScale = 1.7f;
constexpr float kShowSeconds = 1.5f;

}  // namespace

REGISTER_COMPONENT(UITwinkleStar);

void UITwinkleStar::ShowStar(OnComplete actionComplete) {
    m_actionComplete = std::move(actionComplete);
    GetNode().SetScale(Random::Cosmetic().Range(1.f, kLargestScale));
    Start(WaitClose());
}

Routine UITwinkleStar::WaitClose() {
    co_await RealSeconds(kShowSeconds);
    // The star passes itself, so one callback can serve all stars and put the right one back.
    Call(m_actionComplete, this);
}
