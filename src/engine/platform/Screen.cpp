/*
 * Derives the game's area, its scale and the conversions between window, screen and world points
 * from one stored window size. Nothing is cached, so results follow SetWindowSize at once, and
 * listeners are told only after the new size is in place.
 */
#include "engine/platform/Screen.h"

namespace {

constexpr float kWidestShape = 3.f / 4;
constexpr float kDesktopDpi = 96;

IVec2 g_windowSize{Screen::kDesignSize};

float ScreenPixelsPerUnit() {
    return Screen::Size().y / Screen::FrameSize().y * kPixelsPerUnit;
}

}  // namespace

void Screen::SetWindowSize(IVec2 size) {
    // With a height of 2 the viewport is still floor(1.5) = 1 pixel wide; a height of 1 would give
    // 0 and a division by zero in FrameSize.
    size = {std::max(size.x, 2), std::max(size.y, 2)};
    if (size == g_windowSize) return;
    g_windowSize = size;
    m_eventResize.Raise();
}

IVec2 Screen::WindowSize() {
    return g_windowSize;
}

Rect Screen::Viewport() {
    const Vec2 window = g_windowSize;
    // A 1600 by 1000 window gives a width of 750 and a left bar of 425.
    const float width = std::min(window.x, std::floor(window.y * kWidestShape));
    const float bar = std::floor((window.x - width) / 2);
    return {{bar, 0}, {bar + width, window.y}};
}

Vec2 Screen::Size() {
    return Viewport().Size();
}

Rect Screen::SafeArea() {
    return {Vec2(0), Size()};
}

float Screen::Dpi() {
    return kDesktopDpi;
}

Vec2 Screen::FrameSize() {
    const Vec2 size = Size();
    return size * std::max(kDesignSize.x / size.x, kDesignSize.y / size.y);
}

Vec2 Screen::FromWindow(Vec2 windowPoint) {
    const Rect viewport = Viewport();
    return {windowPoint.x - viewport.min.x, viewport.max.y - windowPoint.y};
}

Vec2 Screen::ToWindow(Vec2 screenPoint) {
    const Rect viewport = Viewport();
    return {screenPoint.x + viewport.min.x, viewport.max.y - screenPoint.y};
}

Vec2 Screen::ToWorld(Vec2 screenPoint) {
    return (screenPoint - Size() * 0.5f) / ScreenPixelsPerUnit();
}

Vec2 Screen::FromWorld(Vec2 worldPoint) {
    return worldPoint * ScreenPixelsPerUnit() + Size() * 0.5f;
}
