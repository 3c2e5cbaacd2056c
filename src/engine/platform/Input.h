#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

/// One finger and the back key. The window or a script feeds it; the game hears at the start of the next frame.
namespace Input {

struct Touch {
    enum class Kind { Press, Move, Release, Cancel, Wheel };

    Kind kind;
    /// A screen point.
    Vec2 position{0};
    /// Notches of the wheel, away from the player.
    float wheel = 0;
};

void Feed(const Touch& touch);
void FeedBackKey();

/// Where the pointer last was, as a screen point.
Vec2 PointerPosition();
bool IsPointerDown();

/// Whether the back key went down this frame and nobody has taken it.
bool IsBackKeyDown();
/// Raised before OnFrame, so that whatever covers the game can take the key first.
inline Event<> m_eventBackKey;
void TakeBackKey();

/// Delivers what has been fed since the last frame.
void BeginFrame();
void Reset();

}  // namespace Input
