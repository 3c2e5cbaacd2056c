#include "engine/render/Drawable.h"

#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace {
std::vector<Drawable*> g_active;
}

REGISTER_COMPONENT(Drawable, m_color, m_additive);

const std::vector<Drawable*>& Drawable::AllActive() {
    return g_active;
}

bool Drawable::IsDrawnByCanvas() const {
    return GetNode().IsOnCanvas();
}

void Drawable::Paint(Painter& painter) {
    if (Opacity() <= 0) return;
    painter.Begin(GetNode().WorldMatrix(), m_color.WithAlpha(Opacity()), m_additive ? Blend::Additive : Blend::Alpha);
    if (painter.Zoom() > 0) Draw(painter);
}

float Drawable::PixelSize() const {
    return GetNode().IsOnCanvas() ? 1 : 1 / kPixelsPerUnit;
}

void Drawable::OnActivate() {
    m_placeInList = g_active.size();
    g_active.push_back(this);
}

void Drawable::OnDeactivate() {
    g_active.back()->m_placeInList = m_placeInList;
    g_active[m_placeInList] = g_active.back();
    g_active.pop_back();
}
