// The room's place, its groups and its mission. EventMapBuilding.cpp fills it.
#include "rescue/EventMap.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/core.h>

#include "data/board/Board.h"
#include "data/views/IngameData.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "rescue/characters/Beauty.h"
#include "rescue/characters/Enermy.h"
#include "rescue/characters/Spy.h"
#include "rescue/looks/GroupMark.h"
#include "rescue/objects/Electro.h"
#include "rescue/objects/Rope.h"
#include "util/JsonHelper.h"

REGISTER_COMPONENT(EventMap, m_spriteRendererBG, m_transRootItems);

namespace {

// Far beyond any room, and still well within what the physics can reckon with.
constexpr float kLargestMeasure = 1000;

// Goes through optionals, lists and records down to each float, and fails if one lies beyond the
// limit on either side. Infinity and NaN fail the comparison too. Values of other kinds pass.
template <class T>
bool IsMeasurable(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return std::abs(value) <= kLargestMeasure;
    } else if constexpr (Util::Reflection::Optional<T>) {
        // An empty optional has nothing to measure, so it passes.
        return !value || IsMeasurable(*value);
    } else if constexpr (Util::Reflection::List<T>) {
        return std::ranges::all_of(value, [](const auto& item) { return IsMeasurable(item); });
    } else if constexpr (Util::Reflection::Record<T>) {
        bool is = true;
        Util::Reflection::ForEachField(value, [&](std::string_view, const auto& field) { is &= IsMeasurable(field); });
        return is;
    } else {
        return true;
    }
}

// Gives an empty map when nothing could be loaded, and also when a single measure is out of range,
// so the room is never built from part of a bad table.
TableEventMap LoadMap(const std::string& path) {
    TableEventMap map = Util::JsonHelper::LoadResource<TableEventMap>(path).value_or(TableEventMap());
    if (IsMeasurable(map)) return map;
    Log::Error("{}: no place or angle can lie beyond {}", path, kLargestMeasure);
    return {};
}

template <class T>
void DestroyOne(std::vector<Ref<T>>& list, T& thing) {
    // Taken off the list before it is destroyed, so nothing that runs meanwhile finds it there.
    std::erase_if(list, [&](T* each) { return each == &thing; });
    Destroy(&thing);
}

template <class T>
void DestroyAll(std::vector<Ref<T>>& list) {
    // The list is emptied before the first thing is destroyed, so a removal that comes back to
    // this map cannot disturb the loop.
    for (T* thing : std::exchange(list, {})) Destroy(thing);
}

}  // namespace

std::string EventMap::PathOf(const TableEventMapInfo& info) {
    // The folder is the enum value's name, or a question mark if it has none. The number is padded
    // to four digits, so 7 gives level_0007.
    return fmt::format("Table/eventMap/Output/{}/level_{:04}", boost::describe::enum_to_string(info.t, "?"), info.i);
}

void EventMap::SetData(MISSION_TYPE mission, Action actionSuccess, Action actionFailed) {
    m_mission = mission;
    m_actionSuccess = std::move(actionSuccess);
    m_actionFailed = std::move(actionFailed);
    // Allows one new result to be reported for this mission.
    m_isResult = false;

    const TableEventMapInfo& info = Data::Ingame::eventMapInfo;
    // Done before the table is turned into a room, so the contents go onto a node that already has
    // its place and scale.
    PlaceOnBoard(info);
    SetData(LoadMap(PathOf(info)));
}

void EventMap::PlaceOnBoard(const TableEventMapInfo& info) {
    // Adding half the position of block (s, s) moves the node from the room's first block to its
    // middle.
    GetNode().SetLocalPosition(Board::PositionOf(info.x, info.y) + Board::PositionOf(info.s, info.s) / 2.f);
    // The room covers s + 1 blocks each way: with s = 2 it is scaled to three block gaps.
    const float scale = (info.s + 1) * ConstData::blockGap / kRoomSize;
    GetNode().SetScale(scale);
    m_mapSize = scale * Board::ScaleFor(Data::Ingame::mapX);
}

void EventMap::StartEvent() {
    if (spy) spy->StartEvent();
    for (Enermy* enermy : m_listEnermy) enermy->StartEvent();
}

void EventMap::AddActivate(int index, IEventActivate& active) {
    // NONE and anything below it mean that the object belongs to no group, so it is not listed.
    if (index <= static_cast<int>(ACTIVATE_TYPE::NONE)) return;
    // Throws std::bad_cast if the object is not a Component as well.
    auto& component = dynamic_cast<Component&>(active);
    m_listEventActivate.push_back({index, &active, &component});
    if (GroupMark* mark = component.GetNode().Get<GroupMark>()) mark->SetGroup(index);
}

void EventMap::ActivateObject(int index) {
    // Works on a copy, newest first, because entries leave the list on the way and an activation
    // may change it further.
    const std::vector<EventMapActionData> lastFirst(m_listEventActivate.rbegin(), m_listEventActivate.rend());
    for (const EventMapActionData& entry : lastFirst) {
        if (entry.index != index) continue;
        // Taken off before it acts, so setting off the same group from within does not reach this
        // entry again.
        RemoveActivate(entry);
        // An activation earlier in this loop may have removed the object, so its component is
        // tested first.
        if (entry.component) entry.active->ActivateObject();
    }
}

void EventMap::MissionSuccess() {
    // The first result stands. The flag is set before the states change and the callback runs, so
    // neither can bring about a second result.
    if (std::exchange(m_isResult, true)) return;
    if (beauty) beauty->ChangeState(CHARACTER_STATE::CLEAR);
    if (spy) spy->ChangeState(CHARACTER_STATE::CLEAR);
    Call(m_actionSuccess);
}

void EventMap::MissionFailed() {
    // Shares its flag with MissionSuccess, so a failure after a success does nothing, and the
    // other way round.
    if (std::exchange(m_isResult, true)) return;
    if (beauty) beauty->ChangeState(CHARACTER_STATE::DIE);
    if (spy) spy->ChangeState(CHARACTER_STATE::DIE);
    Call(m_actionFailed);
}

void EventMap::DieBeauty(Beauty&) {
    RemoveBeauty();
    // Her death fails only the GIRL mission; in the others she is just removed.
    if (m_mission == MISSION_TYPE::GIRL) MissionFailed();
}

void EventMap::DieEnermy(Enermy& enermy) {
    // Must come before the test below, which wins a MONSTER mission once the last one has left the
    // list.
    RemoveEnermy(enermy);
    if (m_mission == MISSION_TYPE::MONSTER && m_listEnermy.empty()) MissionSuccess();
}

void EventMap::RemoveSpy() {
    Destroy(spy);
}

void EventMap::RemoveBeauty() {
    Destroy(beauty);
}

void EventMap::RemoveEnermy(Enermy& enermy) {
    DestroyOne(m_listEnermy, enermy);
}

// Does not look at the mission, so clearing the room this way is not itself a win.
void EventMap::RemoveEnermy() {
    DestroyAll(m_listEnermy);
}

// Leaves m_listEventActivate alone, which is one reason why ActivateObject tests each component.
void EventMap::RemoveObject(Node& object) {
    DestroyOne(m_listObject, object);
}

void EventMap::RemoveObject() {
    DestroyAll(m_listObject);
}

void EventMap::RemoveRope(Rope& rope) {
    // A rope that is not on the list is destroyed all the same; the erase just finds nothing.
    DestroyOne(m_listRope, rope);
}

void EventMap::RemoveRope() {
    DestroyAll(m_listRope);
}

void EventMap::RemoveElectro(Electro& electro) {
    DestroyOne(m_listElectro, electro);
}

void EventMap::RemoveElectro() {
    DestroyAll(m_listElectro);
}
