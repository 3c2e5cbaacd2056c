#pragma once

class Play;
class RandomGenerator;

namespace WayHome {

/// Gets the game back to the lobby, with nothing open over it, by tapping buttons and nothing else.
/// Throws a PlayFailure at a dead end, or when the lobby's time does not run as it should.
void Walk(Play& play, RandomGenerator& random);

}  // namespace WayHome
