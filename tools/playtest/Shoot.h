#pragma once

class Play;

/// Drags and releases so that the volley leaves at that angle (90 is up). False when that made no shot.
[[nodiscard]] bool Shoot(Play& play, float degrees);

/// Whether a touch would reach the board now and start an aim.
bool MayShoot();
