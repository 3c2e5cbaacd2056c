/*
 * Paints a tree of nodes, and finds the node under a point by walking such a tree the other way
 * round. Painting takes a node before its children, and what its visuals change in the painter's
 * context holds for its whole subtree and is then undone. Touches try the last child first and the
 * node itself last, so what was painted on top is hit first.
 */
#include "engine/ui/Canvas.h"

#include <tuple>

#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace {

template <class Visit>
void VisitVisuals(const Node& node, Visit visit) {
    for (const auto& component : node.Components()) {
        if (!component->IsActive()) continue;
        if (auto* visual = dynamic_cast<Visual*>(component.get())) visit(*visual);
    }
}

void PaintTree(const Node& node, const Canvas& canvas, Painter& painter) {
    const Painter::Context inherited = painter.context;
    VisitVisuals(node, [&](Visual& visual) { visual.Affect(painter); });
    if (painter.context.tint.a > 0 && !painter.context.clip.IsEmpty()) {
        VisitVisuals(node, [&](Visual& visual) {
            // The canvas itself is left out, as its own Draw began this walk.
            if (&visual != &canvas) visual.Paint(painter);
        });
        for (int i = 0; i < node.ChildCount(); ++i) {
            if (node.Child(i).IsActive()) PaintTree(node.Child(i), canvas, painter);
        }
    }
    painter.context = inherited;
}

Node* NodeInTreeAt(Node& node, Vec2 point) {
    bool admits = node.IsActive();
    bool catches = false;
    VisitVisuals(node, [&](const Visual& visual) {
        admits &= visual.AdmitsTouch(point);
        catches |= visual.CatchesTouch();
    });
    // A node scaled to nothing has no inverse for ToLocal to use, so it is passed over with its
    // children.
    if (!admits || node.WorldMatrix().Determinant() == 0) return nullptr;
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        if (Node* hit = NodeInTreeAt(node.Child(i), point)) return hit;
    }
    // The rectangle limits only the node's own hit, so children may stick out of it and still be
    // touched.
    return catches && node.LocalRect().Contains(node.ToLocal(Vec3(point, 0))) ? &node : nullptr;
}

}  // namespace

REGISTER_COMPONENT(Canvas);

Node* Canvas::NodeAt(Vec2 worldPoint) {
    std::vector<const Drawable*> canvases;
    std::ranges::copy_if(AllActive(), std::back_inserter(canvases), [](const Drawable* drawable) {
        return drawable->GetNode().IsOnCanvas() && !drawable->IsDrawnByCanvas();
    });
    // Front to back: higher order first, then smaller z, then the later created.
    std::ranges::sort(canvases, std::greater(), [](const Drawable* canvas) {
        return std::tuple(canvas->GetNode().WorldOrder(), -canvas->GetNode().WorldPosition().z,
                          canvas->CreationOrder());
    });
    for (const Drawable* canvas : canvases) {
        if (Node* hit = NodeInTreeAt(canvas->GetNode(), worldPoint)) return hit;
    }
    return nullptr;
}

void Canvas::OnCreate() {
    GetNode().MarkAsCanvas();
    GetNode().SetScale(1 / kPixelsPerUnit);
    FitScreen();
    ListenAlways(Screen::m_eventResize, &Canvas::FitScreen);
}

void Canvas::FitScreen() {
    GetNode().SetSize(Screen::FrameSize());
}

void Canvas::Draw(Painter& painter) {
    PaintTree(GetNode(), *this, painter);
}
