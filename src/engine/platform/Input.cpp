/*
 * Collects touches and the back key as they arrive and hands them out once a frame. `Feed` and
 * `FeedBackKey` only store; `BeginFrame` replays the touches in order, updating the pointer before
 * routing each one. A back key press lasts until the next `BeginFrame`, unless `TakeBackKey` ends
 * it sooner.
 */
#include "engine/platform/Input.h"

#include <utility>
#include <vector>

#include "engine/ui/PointerRouter.h"

namespace {

struct {
    std::vector<Input::Touch> touches;
    Vec2 position{0};
    bool isPointerDown = false;
    bool isBackKeyFed = false;
    bool isBackKeyDown = false;
} g_input;

}  // namespace

void Input::Feed(const Touch& touch) {
    // A fast mouse reports many moves a frame, and only the last one matters.
    std::vector<Touch>& touches = g_input.touches;
    // Only neighbouring moves merge, so a press or release keeps its place between them.
    if (touch.kind == Touch::Kind::Move && !touches.empty() && touches.back().kind == touch.kind) touches.pop_back();
    touches.push_back(touch);
}

void Input::FeedBackKey() {
    g_input.isBackKeyFed = true;
}

Vec2 Input::PointerPosition() {
    return g_input.position;
}

bool Input::IsPointerDown() {
    return g_input.isPointerDown;
}

bool Input::IsBackKeyDown() {
    return g_input.isBackKeyDown;
}

void Input::TakeBackKey() {
    g_input.isBackKeyDown = false;
}

void Input::BeginFrame() {
    // The queue is emptied first, so a touch fed during routing waits for the next frame.
    for (const Touch& touch : std::exchange(g_input.touches, {})) {
        if (touch.kind != Touch::Kind::Cancel) g_input.position = touch.position;
        if (touch.kind != Touch::Kind::Move && touch.kind != Touch::Kind::Wheel) {
            g_input.isPointerDown = touch.kind == Touch::Kind::Press;
        }
        PointerRouter::Route(touch);
    }
    g_input.isBackKeyDown = std::exchange(g_input.isBackKeyFed, false);
    if (g_input.isBackKeyDown) m_eventBackKey.Raise();
}

void Input::Reset() {
    g_input = {};
}
