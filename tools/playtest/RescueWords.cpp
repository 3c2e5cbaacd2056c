// The words and keys for rescue rooms. `room` tries out a map without a board, and is meant for --scene SceneEmpty.
#include "data/save/Save.h"
#include "data/tables/Table.h"
#include "data/views/Data.h"
#include "data/views/IngameData.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "playtest/Script.h"
#include "rescue/GameEventMapManager.h"
#include "rescue/characters/Spy.h"
#include "util/Reflection.h"

namespace {

// The room is centred across these columns, and the same number goes to Data::Ingame::mapX.
constexpr int kColumns = 11;
constexpr int kDefaultCells = 7;
// About as long as a level's intro, in which the room settles.
constexpr double kSettleSeconds = 3;

std::string g_outcome = "none";

// Kinds other than MONSTER and TREASURE, BEAUTY among them, come out as the GIRL mission.
MISSION_TYPE MissionOf(EVENT_MAP_TYPE kind) {
    if (kind == EVENT_MAP_TYPE::MONSTER) return MISSION_TYPE::MONSTER;
    return kind == EVENT_MAP_TYPE::TREASURE ? MISSION_TYPE::TREASURE : MISSION_TYPE::GIRL;
}

// Takes the kind, a number for the event map info and, if wanted, how many cells wide the room is.
const Word kRoom("room", [](Play& play, const Arguments& arguments) {
    const auto kind = Util::Reflection::EnumNamed<EVENT_MAP_TYPE>(arguments.Text(0));
    if (!kind) throw PlayFailure("a room is BEAUTY, MONSTER or TREASURE");
    // An earlier room has to go first, or fire might find that one instead of the new one.
    Destroy(Scenes::Find<GameEventMapManager>());
    if (!Table::LoadData()) throw PlayFailure("the design tables cannot be loaded");
    Save::LoadData();
    Data::LoadData();

    const int cells = static_cast<int>(arguments.Number(2, kDefaultCells));
    // The default of 7 cells gives (11 - 7) / 2 = 2, so the info below ends in 2, 4 and 6. An odd
    // remainder rounds down: 6 cells also give 2.
    const int margin = (kColumns - cells) / 2;
    Data::Ingame::mapX = kColumns;
    Data::Ingame::mission = MissionOf(*kind);
    Data::Ingame::eventMapInfo = {static_cast<int>(arguments.Number(1)), *kind, margin, margin + 2, cells - 1};

    // The room is made after mapX, mission and eventMapInfo are set, so that it can find them.
    auto* room = Instantiate<GameEventMapManager>();
    if (!room) throw PlayFailure("the room cannot be built");
    g_outcome = "none";
    // The callbacks capture nothing and write to a global, so they may still be called long after
    // this word has returned.
    room->SetData([] { g_outcome = "won"; }, [] { g_outcome = "lost"; });
    play.RunSeconds(kSettleSeconds);
    room->StartEvent();
});

const Word kFire("fire", [](Play&, const Arguments& arguments) {
    auto* room = Scenes::Find<GameEventMapManager>();
    if (!room) throw PlayFailure("there is no room");
    room->ActivateEvent(static_cast<int>(arguments.Number(0)));
});

const Key kOutcome("outcome", [](const std::string&) { return g_outcome; });

const Key kSpy("spy", [](const std::string&) {
    const Spy* spy = Scenes::Find<Spy>();
    return std::string(spy ? Util::Reflection::NameOf(spy->State()) : "none");
});

}  // namespace
