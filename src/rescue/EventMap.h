#pragma once

#include <string>
#include <vector>

#include "data/board/TableMap.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "rescue/TableEventMap.h"

class Beauty;
class Electro;
class Enermy;
class HingeObject;
class IEventActivate;
class Rope;
class SpriteRenderer;
class Spy;

/// Something that waits for group `index` to fire.
struct EventMapActionData {
    bool operator==(const EventMapActionData& other) const { return index == other.index && active == other.active; }

    int index = 0;
    IEventActivate* active = nullptr;
    /// The same thing, to tell whether it still exists.
    Ref<Component> component;
};

/// A rescue room: it stands on a square of the board, builds its characters and objects from a map file, fires their
/// groups and decides the mission, once.
class EventMap : public Component {
    COMPONENT(EventMap, Component)
public:
    /// The room's width and height in its own units.
    static constexpr float kRoomSize = 4.3f;

    /// The resource that holds that map.
    static std::string PathOf(const TableEventMapInfo& info);

    /// Places the room for the level in play and loads its map. A missing or broken map is logged and leaves it empty.
    void SetData(MISSION_TYPE mission, Action actionSuccess, Action actionFailed);
    /// Replaces all that is in the room.
    void SetData(const TableEventMap& data);

    void StartEvent();
    /// Sets off all that is left of a group.
    void ActivateObject(int index);

    void MissionSuccess();
    void MissionFailed();

private:
    void PlaceOnBoard(const TableEventMapInfo& info);

    // ---- The activation list
    /// Also gives the thing its group's colour and mark. Group 0 is none.
    void AddActivate(int index, IEventActivate& active);
    void RemoveActivate(const EventMapActionData& entry) { std::erase(m_listEventActivate, entry); }
    void RemoveActivate() { m_listEventActivate.clear(); }

    // ---- Building, in EventMapBuilding.cpp
    void SetBg(int index);
    void CreateSpy();
    void CreateBeauty();
    void CreateEnermy();
    void CreateObject();
    void CreateObject(const TableEventMapObject& data);
    void CreateElectro();
    Node* GetObjectItem(const TableEventMapObject& data, std::string_view templateName);
    void SetUpObject(Node& object, const TableEventMapObject& data);
    void SetUpHingeObject(HingeObject& object, const TableEventMapObject& data);
    /// Nothing when there is no data.
    Rope* GetNewRope(const TableEventMapRope* data);
    const TableEventMapRope* GetRopeDataByObject(int number) const;
    const TableEventMapRope* GetRopeDataByBeauty() const;
    void Place(Node& thing, Vec3 position);

    // ---- Deaths, and removals of one thing or of all of its sort
    void DieBeauty(Beauty& girl);
    void DieEnermy(Enermy& enermy);
    void RemoveSpy();
    void RemoveBeauty();
    void RemoveEnermy(Enermy& enermy);
    void RemoveEnermy();
    void RemoveObject(Node& object);
    void RemoveObject();
    void RemoveRope(Rope& rope);
    void RemoveRope();
    void RemoveElectro(Electro& electro);
    void RemoveElectro();
    /// What an object or a rope calls to have itself taken away.
    std::function<void(Node&)> ObjectRemoval();
    std::function<void(Rope&)> RopeRemoval();

    SpriteRenderer* m_spriteRendererBG = nullptr;
    Node* m_transRootItems = nullptr;
    TableEventMap m_eventMapData;
    Ref<Spy> spy;
    Ref<Beauty> beauty;
    std::vector<Ref<Rope>> m_listRope;
    std::vector<Ref<Enermy>> m_listEnermy;
    std::vector<Ref<Node>> m_listObject;
    std::vector<EventMapActionData> m_listEventActivate;
    std::vector<Ref<Electro>> m_listElectro;
    Action m_actionSuccess;
    Action m_actionFailed;
    bool m_isResult = false;
    /// World units to a room unit.
    float m_mapSize = 1;
    MISSION_TYPE m_mission = MISSION_TYPE::BRICK;
};
