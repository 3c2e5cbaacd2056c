#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/scene/Node.h"

class GameBallItem;
class GameBallManager;
class Rigidbody;
struct GameBuffData;

/// Follows the balls through every physics step, and holds their paths against the board's records. It measures the
/// bricks itself, so a collider that is missing or out of place shows too.
class BallWatch {
public:
    /// It ends with the stage.
    explicit BallWatch(GameBallManager& balls);
    BallWatch(const BallWatch&) = delete;
    ~BallWatch() { m_watch.Stop(); }

    /// Forgets where the balls were: after an undo they may be shot again with no step between.
    void StartVolley() { m_tracks.clear(); }

    /// The first thing that went wrong; empty while nothing has.
    const std::string& Fault() const { return m_fault; }
    /// How often a ball's centre has been seen inside a buff.
    int BuffCrossings() const { return m_buffCrossings; }

private:
    /// A ball as the last step left it.
    struct Track {
        Rigidbody* body = nullptr;
        Subscription onTrigger;
        Vec2 position{0};
        /// The buffs that it has entered and is still near.
        std::set<const Node*> buffs;
    };

    Routine Watch(GameBallManager* balls);
    void Follow(GameBallItem& ball);
    void CheckBricks(Vec2 worldPoint);
    void CheckBuffs(Vec2 worldPoint, const Track& track);
    void Report(const char* what, Vec2 worldPoint);

    std::map<uint64_t, Track> m_tracks;
    int m_buffCrossings = 0;
    std::string m_fault;
    RoutineHandle m_watch;
};
