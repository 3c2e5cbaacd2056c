#include "stage/balls/Rebound.h"

namespace Rebound {

namespace {

// A ball whose one component is this many times the other counts as stalled, and is given the second slope.
constexpr float kStalledRatio = 100;
constexpr float kCorrectedRatio = 40;
constexpr float kDiagonal = 0.70710677f;
// Cells are placed by multiplication, so neighbours agree only to within rounding.
constexpr float kSamePlace = 1e-4f;

}  // namespace

Vec2 GetBallDirection(Vec2 velocity, Vec2 previous) {
    const bool isFlat = std::abs(velocity.x) > std::abs(velocity.y);
    const float major = isFlat ? velocity.x : velocity.y;
    float& minor = isFlat ? velocity.y : velocity.x;
    const float nudge = std::abs(major) / kCorrectedRatio;

    if (minor == 0) {
        minor = previous.y > 0 ? -nudge : nudge;
    } else if ((isFlat ? std::abs(major / minor) : major / minor) > kStalledRatio) {
        minor = nudge;
    }
    return Normalized(velocity);
}

std::optional<Vec2> OffSeam(Vec2 first, Vec2 second, Vec2 previous) {
    if (std::abs(first.x - second.x) < kSamePlace) return Normalized(Vec2(-previous.x, previous.y));
    if (std::abs(first.y - second.y) < kSamePlace) return Normalized(Vec2(previous.x, -previous.y));
    return std::nullopt;
}

std::optional<Vec2> OffDeflector(std::string_view tag) {
    if (tag == "topleft") return Vec2(-kDiagonal, kDiagonal);
    if (tag == "topright") return Vec2(kDiagonal, kDiagonal);
    if (tag == "bottomleft") return Vec2(-kDiagonal, -kDiagonal);
    if (tag == "bottomright") return Vec2(kDiagonal, -kDiagonal);
    return std::nullopt;
}

}  // namespace Rebound
