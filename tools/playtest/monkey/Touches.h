#pragma once

#include <vector>

#include "engine/core/Math.h"

class Button;
class Play;

/// The monkey's finger, which scrolls nothing into view and keeps off the button that quits the game.
namespace Touches {

bool WouldQuit(Vec2 screenPoint);
Vec2 MiddleOf(const Button& button);
/// Whether there is such a button, and a tap on its middle would be acted on now.
bool IsLive(const Button* button);
std::vector<const Button*> LiveButtons();

/// Lifts the finger first if it is down. Takes a frame.
void Tap(Play& play, Vec2 screenPoint);

}  // namespace Touches
