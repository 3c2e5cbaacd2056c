#include "engine/render/SceneRenderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace {

template <class WorldToScreen>
Affine ViewThrough(WorldToScreen toScreen) {
    const auto toWindow = [&](Vec2 point) { return Screen::ToWindow(toScreen(point)); };
    const Vec2 origin = toWindow(Vec2(0));
    return {toWindow({1, 0}) - origin, toWindow({0, 1}) - origin, origin};
}

}  // namespace

const DrawList& SceneRenderer::Render() {
    Atlas::BeginFrame();
    CollectAndSort();

    const Camera* camera = Camera::Main();
    const Affine canvasView = ViewThrough(Screen::FromWorld);
    const Affine worldView =
        camera ? ViewThrough([&](Vec2 point) { return camera->WorldToScreen(point); }) : canvasView;
    m_list.background = camera ? camera->Background() : Color::Black();
    m_list.vertices.clear();
    m_list.indices.clear();
    m_list.batches.clear();

    Painter painter(m_list);
    painter.context.clip = Screen::Viewport();
    for (const Item& item : m_items) {
        painter.context.view = item.drawable->GetNode().IsOnCanvas() ? canvasView : worldView;
        item.drawable->Paint(painter);
    }
    Atlas::EndFrame();
    return m_list;
}

void SceneRenderer::CollectAndSort() {
    m_items.clear();
    for (Drawable* drawable : Drawable::AllActive()) {
        if (drawable->Opacity() <= 0 || drawable->IsDrawnByCanvas()) continue;
        const Node& node = drawable->GetNode();
        m_items.push_back({node.WorldOrder(), node.WorldPosition().z, drawable->CreationOrder(), drawable});
    }
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.z != b.z ? a.z > b.z : a.creationOrder < b.creationOrder;
    });
}
