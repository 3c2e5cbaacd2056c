#pragma once

/// Takes a finished player through the game with every cache cold, and prints the longest frame of each first sight:
/// a scene, a popup, a script. A frame counts until its pictures are ready to upload. It throws a PlayFailure.
void PrintHitches();
