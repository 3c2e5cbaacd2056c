#pragma once

#include "engine/platform/Input.h"

class PointerTarget;

/// Hands each touch to the control under it.
namespace PointerRouter {

void Route(const Input::Touch& touch);

/// The control that a press at that screen point would land on, interactable or not; or nothing.
PointerTarget* TargetAt(Vec2 screenPoint);

/// How many screen pixels a press must travel before a scroll view takes it from a button.
void SetDragThreshold(int pixels);

}  // namespace PointerRouter
