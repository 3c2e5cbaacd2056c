#pragma once

class Play;

// What the tools do to the level in play, and ask of it.

/// Drags and releases so that the volley leaves at that angle (90 is up). False when that made no shot.
[[nodiscard]] bool Shoot(Play& play, float degrees);

/// Whether a touch would reach the board now and start an aim.
bool MayShoot();

/// Of all the bricks still to be broken.
int HitPointsLeft();
