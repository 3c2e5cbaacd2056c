#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

inline constexpr float kPixelsPerUnit = 100;

/// The part of the window that the game fills: all of it, less side bars when it is wider than 3:4.
///
/// A *screen* point is in pixels from that part's lower left. A *window* point is in pixels from the window's top left.
namespace Screen {

inline constexpr Vec2 kDesignSize{720, 1280};

inline Event<> m_eventResize;

void SetWindowSize(IVec2 size);
IVec2 WindowSize();
/// The game's part, in window points.
Rect Viewport();

Vec2 Size();
/// In screen points. A desktop window has no notch, so this is the whole screen.
Rect SafeArea();
float Dpi();

/// The screen in design pixels: the design size, made wider or taller to the screen's shape.
Vec2 FrameSize();

Vec2 FromWindow(Vec2 windowPoint);
Vec2 ToWindow(Vec2 screenPoint);
/// Canvases lie in the world, around its origin, where an unshaken camera would see them.
Vec2 ToWorld(Vec2 screenPoint);
Vec2 FromWorld(Vec2 worldPoint);

}  // namespace Screen
