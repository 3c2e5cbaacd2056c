/*
 * Turns a press into down, drag and up calls with world points, with m_isTouching as the one flag
 * that lets drags and the release through.
 */
#include "stage/flow/TouchManager.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(TouchManager);

namespace {

// As an unshaken camera sees it, so that a shake does not throw the aim about.
Vec3 WorldPoint(Vec2 screenPoint) {
    return {Screen::ToWorld(screenPoint), 0};
}

}  // namespace

void TouchManager::SetEvent(PointCallback actionDown, PointCallback actionDrag, PointCallback actionUp) {
    m_actionDown = std::move(actionDown);
    m_actionDrag = std::move(actionDrag);
    m_actionUp = std::move(actionUp);
}

void TouchManager::DisableTouching() {
    // The flag is down before the event is raised, so a listener that calls this again raises
    // nothing more.
    if (std::exchange(m_isTouching, false)) m_eventCancel.Raise();
}

void TouchManager::OnPointDown(const Pointer& eventData) {
    if (m_isTouching) return;
    Call(m_actionDown, WorldPoint(eventData.screen));
    m_isTouching = true;
}

void TouchManager::OnFrame() {
    if (m_isTouching) Call(m_actionDrag, WorldPoint(Input::PointerPosition()));
}

void TouchManager::OnPointUp(const Pointer& eventData) {
    // Cleared before the call, so DisableTouching called from within the action raises no cancel.
    if (std::exchange(m_isTouching, false)) Call(m_actionUp, WorldPoint(eventData.screen));
}
