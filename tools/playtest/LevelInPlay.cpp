/*
 * Plays the level through the same touches a player would make, and reads its state from
 * Data::Ingame. MayShoot tells when an aim can start, Shoot drags and lets go, and HitPointsLeft
 * measures what remains to be broken.
 */
#include "playtest/LevelInPlay.h"

#include "data/views/IngameData.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/PointerRouter.h"
#include "playtest/Play.h"
#include "stage/balls/GameBallManager.h"
#include "stage/flow/TouchManager.h"

namespace {

constexpr Vec2 kFirstTouch{0};
constexpr float kFingerDistance = 3;
// The finger stays this far inside the side walls.
constexpr float kFurthestFingerX = 3.55f;

}  // namespace

bool Shoot(Play& play, float degrees) {
    const GameBallManager* balls = Scenes::Find<GameBallManager>();
    if (!balls) throw PlayFailure("no level is in play");
    const Vec2 launcher = balls->GetStartBallPosi();
    const Vec2 direction = DirectionAt(degrees);
    // Keeps the finger inside the walls without changing the angle, by shortening the drag. From x
    // = 2 at 30 degrees there is room for 1.55 sideways, so the distance is 1.55 / 0.87, about
    // 1.8, instead of 3.
    const float roomToTheSide = std::abs(std::copysign(kFurthestFingerX, direction.x) - launcher.x);
    const float distance = std::min(kFingerDistance, roomToTheSide / std::abs(direction.x));

    // Read before the touch; otherwise balls still flying from the last volley would pass for a
    // new shot.
    const bool wasInFlight = Data::Ingame::m_state == GAME_STATE::SHOT;
    play.Press(Screen::FromWorld(kFirstTouch));
    play.Move(Screen::FromWorld(launcher + direction * distance));
    play.Release();
    return !wasInFlight && !balls->FlyingBalls().empty();
}

bool MayShoot() {
    // The state alone is not enough: a popup over the board would take the touch instead of the
    // TouchManager.
    return Data::Ingame::m_state == GAME_STATE::READY &&
           dynamic_cast<TouchManager*>(PointerRouter::TargetAt(Screen::FromWorld(kFirstTouch)));
}

int HitPointsLeft() {
    int sum = 0;
    for (const auto& brick : Data::Ingame::m_listMissionBrick) sum += brick->hp;
    return sum;
}
