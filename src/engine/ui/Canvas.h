#pragma once

#include "engine/render/Drawable.h"

/// The root of a user interface: a node as large as the screen, in design pixels, whose subtree is drawn in tree order.
/// It takes its turn among the world's drawables and the other canvases by its node's order.
class Canvas : public Drawable {
    COMPONENT(Canvas, Drawable)
public:
    /// The topmost node, on any canvas, that catches a touch at that point; or nothing.
    static Node* NodeAt(Vec2 worldPoint);

    bool IsDrawnByCanvas() const override { return false; }

private:
    void OnCreate() override;
    void Draw(Painter& painter) override;
    void FitScreen();
};
