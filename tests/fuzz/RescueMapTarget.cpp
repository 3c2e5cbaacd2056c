#include "fuzz/FuzzTarget.h"
#include "support/RescueTest.h"

namespace {

/// Builds the room whose map is the input, sets its characters going and fires each group.
class RescueMapTarget : public FuzzTargetIn<RescueTest> {
    static constexpr int kNumber = 9000;
    static constexpr double kSecondsApart = 0.5;

    void Use(std::string_view input) override {
        // The mission and the room's size are the level's to choose, so here the input's length does.
        using enum EVENT_MAP_TYPE;
        constexpr std::array kKinds{BEAUTY, MONSTER, TREASURE};
        const EVENT_MAP_TYPE kind = kKinds[input.size() % kKinds.size()];
        WriteResource(EventMap::PathOf({kNumber, kind}) + ".json", input);
        BuildRoom(kind, kNumber, input.size() % 2 ? kLargestRoom : kSmallestRoom);

        m_room->StartEvent();
        for (const ACTIVATE_TYPE group : {ACTIVATE_TYPE::A, ACTIVATE_TYPE::B, ACTIVATE_TYPE::C}) {
            m_room->ActivateEvent(static_cast<int>(group));
            RunSeconds(kSecondsApart);
        }
    }
};

const bool kIsRegistered = FuzzTarget::Register<RescueMapTarget>("rescue-map");

}  // namespace
