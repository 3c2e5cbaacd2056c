// Fills the room from its map. What cannot be made has been logged, and is left out.
#include <boost/describe/enum_to_string.hpp>

#include "data/views/IngameData.h"
#include "data/views/SpyData.h"
#include "data/views/UserData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "rescue/EventMap.h"
#include "rescue/characters/Beauty.h"
#include "rescue/characters/Enermy.h"
#include "rescue/characters/Spy.h"
#include "rescue/objects/ActionObject.h"
#include "rescue/objects/BigBall.h"
#include "rescue/objects/DropCutter.h"
#include "rescue/objects/Dynamite.h"
#include "rescue/objects/Electro.h"
#include "rescue/objects/Lava.h"
#include "rescue/objects/Rope.h"
#include "rescue/objects/TrapArrow.h"
#include "rescue/objects/Treasure.h"
#include "rescue/objects/Water.h"
#include "shell/sprites/SpriteManager.h"

namespace {

// Smaller is in front.
constexpr float kObjectDepth = 10;
constexpr float kCharacterDepth = 40;
constexpr float kElectroDepth = 50;
constexpr float kRopeDepth = 60;

// One Water or Lava row becomes this many nodes, each with a scatter of its own; any other object
// row makes one.
constexpr int kDropsPerLiquid = 5;
// Room units either way on each axis, so a drop for x = 1 starts between 0.9 and 1.1.
constexpr float kDropScatter = 0.1f;

bool IsLiquid(OBJECT_TYPE kind) {
    return kind == OBJECT_TYPE::Water || kind == OBJECT_TYPE::Lava;
}

// The straight distance in room units from the rope's top to the row's place: a rope at (0, 2) and
// an object at (0, 0.5) give 1.5. Without a rope it is 0. Being a template, it takes object and
// character rows alike.
template <class Hanging>
float RopeLength(const TableEventMapRope* rope, const Hanging& hanging) {
    return rope ? Length(Vec2(rope->x - hanging.x, rope->y - hanging.y)) : 0;
}

template <class Kind>
void WarnOfUnknown(std::string_view what, Kind kind) {
    Log::Warning("{}: there is no {} of kind {}", EventMap::PathOf(Data::Ingame::eventMapInfo), what,
                 static_cast<int>(kind));
}

}  // namespace

void EventMap::SetData(const TableEventMap& data) {
    // The copy comes first because the steps below read m_eventMapData, and rope rows are handed
    // about as pointers into it. Ropes and the activation list are cleared here since they have no
    // Create step of their own: CreateBeauty and CreateObject add to both, so clearing them later
    // would lose the new entries.
    m_eventMapData = data;
    RemoveRope();
    RemoveActivate();
    SetBg(data.bg);
    CreateSpy();
    CreateBeauty();
    CreateEnermy();
    CreateObject();
    CreateElectro();
}

void EventMap::SetBg(int index) {
    m_spriteRendererBG->SetSprite(SpriteManager::GetEventMapBG(index));
}

void EventMap::CreateSpy() {
    RemoveSpy();
    const std::optional<TableEventMapCharacter>& data = m_eventMapData.s;
    const SpyData* spyData = Data::Spy::GetSpy(Data::User::Saved().spyIndex);
    // The assignment stands last in the chain, so no spy is made when the map has none or the
    // saved index finds no data.
    if (!data || !spyData || !(spy = Spy::GetSpy(*spyData))) return;
    Place(spy->GetNode(), {data->x, data->y, kCharacterDepth});
    spy->SetData(*data, *spyData, Callback([this](Spy&) { RemoveSpy(); }), Callback(&EventMap::MissionSuccess),
                 Callback(&EventMap::MissionFailed), m_mapSize);
}

void EventMap::CreateBeauty() {
    RemoveBeauty();
    const std::optional<TableEventMapCharacter>& data = m_eventMapData.b;
    if (!data || !(beauty = Beauty::GetBeauty())) return;
    Place(beauty->GetNode(), {data->x, data->y, kCharacterDepth});
    const TableEventMapRope* ropeData = GetRopeDataByBeauty();
    Rope* rope = GetNewRope(ropeData);
    // A rope is non-null only when its row was found, so the row can be read here. If the row
    // exists but no rope could be made, she is set up standing.
    if (rope) rope->SetData(*ropeData, *data, *beauty, RopeRemoval());
    beauty->SetData(*data, m_mapSize, Callback(&EventMap::DieBeauty), rope, RopeLength(ropeData, *data));
}

void EventMap::CreateEnermy() {
    RemoveEnermy();
    for (const TableEventMapCharacter& data : m_eventMapData.e) {
        Enermy* enermy = Enermy::GetEnermy(data.t);
        if (!enermy) {
            WarnOfUnknown("enemy", data.t);
            continue;
        }
        Place(enermy->GetNode(), {data.x, data.y, kCharacterDepth});
        enermy->SetData(data, Callback(&EventMap::DieEnermy), m_mapSize);
        m_listEnermy.emplace_back(enermy);
    }
}

void EventMap::CreateObject() {
    RemoveObject();
    for (const TableEventMapObject& data : m_eventMapData.o) CreateObject(data);
}

void EventMap::CreateObject(const TableEventMapObject& data) {
    // Templates are found by the enumerator's name: kind 7 gives "Dynamite", while 18, past the
    // last one, gives null and is logged. NONE has a name but stands for no object, so it is
    // turned away as well.
    const char* templateName = boost::describe::enum_to_string(data.t, nullptr);
    if (!templateName || data.t == OBJECT_TYPE::NONE) return WarnOfUnknown("object", data.t);
    for (int count = IsLiquid(data.t) ? kDropsPerLiquid : 1; count > 0; --count) {
        if (Node* object = GetObjectItem(data, templateName)) SetUpObject(*object, data);
    }
}

Node* EventMap::GetObjectItem(const TableEventMapObject& data, std::string_view templateName) {
    const auto* marker = Instantiate<EventMapObject>(templateName);
    if (!marker) return nullptr;
    Vec3 position(data.x, data.y, kObjectDepth);
    if (IsLiquid(data.t)) {
        position.x += Random::Range(-kDropScatter, kDropScatter);
        position.y += Random::Range(-kDropScatter, kDropScatter);
    }
    Node& object = marker->GetNode();
    Place(object, position);
    object.SetAngle(data.a);
    m_listObject.emplace_back(&object);
    return &object;
}

// The template says what an object does. Fixed walls and the cogwheel need nothing.
void EventMap::SetUpObject(Node& object, const TableEventMapObject& data) {
    // The lookups are independent, so one node may match several: a hanging object that can also
    // be activated gets both its rope and its group.
    const RemoveAction remove = ObjectRemoval();
    if (auto* hanging = object.Get<HingeObject>()) SetUpHingeObject(*hanging, data);
    if (auto* pin = object.Get<ActionObject>()) pin->SetData(data, remove);
    if (auto* cutter = object.Get<DropCutter>()) cutter->SetData(remove);
    if (auto* trap = object.Get<TrapArrow>()) trap->SetData(data.a);
    if (auto* water = object.Get<Water>()) water->SetData(remove);
    if (auto* lava = object.Get<Lava>()) lava->SetData();
    if (auto* active = object.Get<IEventActivate>()) AddActivate(data.b, *active);
}

void EventMap::SetUpHingeObject(HingeObject& object, const TableEventMapObject& data) {
    const TableEventMapRope* ropeData = GetRopeDataByObject(data.i);
    Rope* rope = GetNewRope(ropeData);
    if (rope) rope->SetData(*ropeData, data, object, RopeRemoval());

    // With no rope row the rope is null and the length 0, and the object is still set up.
    const float length = RopeLength(ropeData, data);
    const Node& node = object.GetNode();
    if (auto* dynamite = node.Get<Dynamite>()) dynamite->SetData(ObjectRemoval(), rope, length);
    if (auto* ball = node.Get<BigBall>()) ball->SetData(rope, length, ObjectRemoval());
    if (auto* treasure = node.Get<Treasure>()) treasure->SetData(rope, length, Callback(&EventMap::MissionFailed));
}

void EventMap::CreateElectro() {
    RemoveElectro();
    for (const TableEventMapElectro& data : m_eventMapData.el) {
        Electro* electro = Electro::GetElectro();
        if (!electro) continue;
        Place(electro->GetNode(), {data.x, data.y, kElectroDepth});
        electro->SetData(data);
        m_listElectro.emplace_back(electro);
    }
}

Rope* EventMap::GetNewRope(const TableEventMapRope* data) {
    Rope* rope = data ? Rope::GetRope() : nullptr;
    if (!rope) return nullptr;
    // The rope is listed and joins its own group, not that of what it holds, before the caller
    // attaches it with SetData.
    m_listRope.emplace_back(rope);
    Place(rope->GetNode(), {data->x, data->y, kRopeDepth});
    AddActivate(data->b, *rope);
    return rope;
}

const TableEventMapRope* EventMap::GetRopeDataByObject(int number) const {
    // The test of g keeps the girl's rope out: its o may be left at 0, which would otherwise match
    // object 0. The first match wins, and the pointer holds only until m_eventMapData is replaced.
    const auto found = std::ranges::find_if(m_eventMapData.r, [&](auto& rope) { return !rope.g && rope.o == number; });
    return found == m_eventMapData.r.end() ? nullptr : &*found;
}

const TableEventMapRope* EventMap::GetRopeDataByBeauty() const {
    const auto found = std::ranges::find(m_eventMapData.r, true, &TableEventMapRope::g);
    return found == m_eventMapData.r.end() ? nullptr : &*found;
}

RemoveAction EventMap::ObjectRemoval() {
    // RemoveObject has two overloads, and the lambda picks the one that takes a single node;
    // RopeRemoval does the same for ropes.
    return Callback([this](Node& object) { RemoveObject(object); });
}

std::function<void(Rope&)> EventMap::RopeRemoval() {
    return Callback([this](Rope& rope) { RemoveRope(rope); });
}

// Gravity grows with the room, so that a map plays out alike at every size.
void EventMap::Place(Node& thing, Vec3 position) {
    // The parent goes first, as the local position is measured in its units.
    thing.SetParent(m_transRootItems);
    thing.SetLocalPosition(position);
    // At a scale of 2 a fall is twice as long in the world, and doubled gravity makes it take the
    // same time.
    if (Rigidbody* body = thing.Get<Rigidbody>()) body->SetGravityScale(m_mapSize);
}
