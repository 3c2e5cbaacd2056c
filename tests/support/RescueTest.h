#pragma once

#include "data/views/IngameData.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "rescue/EventMap.h"
#include "rescue/GameEventMapManager.h"
#include "support/GameDataTest.h"

/// A test with one rescue room, on the real physics, and no board round it.
class RescueTest : public GameDataTest {
protected:
    enum class Outcome { None, Won, Lost };

    /// A room of `cells` each way on a board of `columns`.
    struct RoomSize {
        int cells = 7;
        int columns = 11;
    };
    /// Levels keep within these two.
    static constexpr RoomSize kSmallestRoom{5, 11};
    static constexpr RoomSize kLargestRoom{9, 11};

    /// About as long as a level's intro, in which the room settles.
    static constexpr double kSettleSeconds = 3;
    /// About the least time between two shots.
    static constexpr double kShotSeconds = 4;

    /// Builds that map in place of the last one. Nothing has moved yet, and nobody is looking.
    void BuildRoom(EVENT_MAP_TYPE kind, int number, RoomSize size) {
        Destroy(m_room);
        RunFrames();
        Data::Ingame::mapX = size.columns;
        Data::Ingame::eventMapInfo = {number, kind, 1, 2, size.cells - 1};
        Data::Ingame::mission = kind == EVENT_MAP_TYPE::BEAUTY    ? MISSION_TYPE::GIRL
                                : kind == EVENT_MAP_TYPE::MONSTER ? MISSION_TYPE::MONSTER
                                                                  : MISSION_TYPE::TREASURE;
        m_outcome = Outcome::None;
        m_room = Instantiate<GameEventMapManager>();
        m_room->SetData([this] { Report(Outcome::Won); }, [this] { Report(Outcome::Lost); });
    }

    /// Plays a map from its start, firing the groups in that order a pause apart, and waits for what comes of it.
    Outcome PlayRoom(EVENT_MAP_TYPE kind, int number, RoomSize size, const std::vector<int>& groups,
                     double pauseSeconds = kShotSeconds) {
        BuildRoom(kind, number, size);
        RunSeconds(kSettleSeconds);
        m_room->StartEvent();
        for (size_t i = 0; i < groups.size(); ++i) {
            if (AwaitOutcome(i == 0 ? kShotSeconds : pauseSeconds) == Outcome::None) m_room->ActivateEvent(groups[i]);
        }
        return AwaitOutcome();
    }

    Outcome AwaitOutcome(double seconds = 10) {
        std::ignore = RunUntil([this] { return m_outcome != Outcome::None; }, seconds);
        return m_outcome;
    }

    /// All of that class that the room holds now, in the order of the map.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> all = m_room->GetNode().GetAll<T>();
        std::erase_if(all, [](T* each) { return each->IsDestroyed(); });
        return all;
    }

    /// In room units.
    Vec2 PlaceOf(const Component& thing) const {
        return All<EventMap>().at(0)->GetNode().ToLocal(thing.GetNode().WorldPosition());
    }

    Ref<GameEventMapManager> m_room;
    Outcome m_outcome = Outcome::None;

private:
    void Report(Outcome outcome) {
        EXPECT_EQ(m_outcome, Outcome::None) << "The room has reported twice";
        m_outcome = outcome;
    }
};
