#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"

namespace {
Ref<Camera> g_main;
}

REGISTER_COMPONENT(Camera, m_orthographicSize, m_background);

Camera* Camera::Main() {
    return g_main && g_main->IsActive() ? g_main.Get() : nullptr;
}

void Camera::OnActivate() {
    g_main = this;
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    return (worldPoint - Vec2(GetNode().WorldPosition())) * ScreenPixelsPerUnit() + Screen::Size() * 0.5f;
}

float Camera::ScreenPixelsPerUnit() const {
    return Screen::Size().y / (2 * m_orthographicSize);
}
