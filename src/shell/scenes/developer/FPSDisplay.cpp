/*
 * Shows a smoothed frame time and rate on a node that outlives scene changes, coloured by how good
 * the rate is.
 */
#if CAROM_DEVELOPER
#include "shell/scenes/developer/FPSDisplay.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"

namespace {

constexpr float kSmoothing = 0.1f;
constexpr float kGoodRate = 40;
constexpr float kPoorRate = 20;
constexpr Color kGreen{0, 1, 0}, kYellow{1, 1, 0}, kRed{1, 0, 0};

}  // namespace

REGISTER_COMPONENT(FPSDisplay, m_text);

void FPSDisplay::OnCreate() {
    GetNode().KeepAcrossScenes();
}

void FPSDisplay::OnFrame() {
    // Each frame moves the value a tenth of the way to the latest one: from 16 ms, a single frame
    // of 36 ms shows as 18 ms.
    m_deltaTime = Lerp(m_deltaTime, Time::RealDelta(), kSmoothing);
    const float rate = 1 / m_deltaTime;
    m_text->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", m_deltaTime * 1000, rate));
    // Both limits are exclusive: exactly 40 is yellow and exactly 20 is red.
    m_text->SetColor(rate > kGoodRate ? kGreen : rate > kPoorRate ? kYellow : kRed);
}
#endif
