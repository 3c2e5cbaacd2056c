/*
 * Checks how JSON templates turn into nodes and components. Registering a component names the
 * fields that a template may set or bind. The first test lays one template over another and
 * follows sizes, links and values into the built tree. The second puts faulty templates under one
 * name, restarting the engine for each, and expects a log line that carries the path of the fault.
 */
#include "engine/animation/Curve.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

class Lamp : public Component {
    COMPONENT(Lamp, Component)
public:
    Color m_color;
    float m_watts = 40;
};
REGISTER_COMPONENT(Lamp, m_color, m_watts);

class Room : public Component {
    COMPONENT(Room, Component)
public:
    Node* m_door = nullptr;
    std::vector<Lamp*> m_lamps;
    Ref<Lamp> m_spare;
    Curve m_dimming;
};
// Fields outside Optional must be bound: the first test leaves m_spare out and still builds, while
// a Room without m_lamps is refused.
REGISTER_COMPONENT(Room, m_door, m_lamps, Optional(m_spare), Optional(m_dimming));

class Fuse : public Component {
    COMPONENT(Fuse, Component)
    void OnCreate() override { throw ContentError("the fuse has blown"); }
};
REGISTER_COMPONENT(Fuse);

using Template = EngineTest;

TEST_F(Template, BuildsOnTheKitAndBindsItsFields) {
    WriteResource("kit/Stand.json", R"({"size": [200, 100], "children": [
        {"name": "bulb", "anchor": "top-right", "pos": [-10, -10], "Lamp": {"color": "#FF000080", "watts": 60}}]})");
    WriteResource("Room.json", R"({"Room": {"dimming": [[0, 1], [2, 0]]}, "pos": [1, 2], "scale": 2, "children": [
        {"use": "kit/Stand", "as": "m_door", "size": [400, 100], "bulb": {"as": "m_lamps[2]", "Lamp": {"watts": 5}}},
        {"component": "Lamp", "as": "m_lamps[]", "repeat": 2, "active": false}  // comments are allowed
    ]})");
    const Room* room = Instantiate<Room>();
    ASSERT_TRUE(room);
    // The stand's bulb claims place 2 and the two repeated lamps fill the places before it, which
    // makes three.
    ASSERT_EQ(room->m_lamps.size(), 3u);
    const Lamp& bulb = *room->m_lamps[2];
    EXPECT_EQ(bulb.m_watts, 5);
    EXPECT_EQ(bulb.m_color, (Color{1, 0, 0, 128 / 255.f}));
    // The use site widens the stand to 400 by 100, so its top right corner is (200, 50) and the
    // bulb sits at (190, 40). The room's scale of 2 and its position (1, 2) then give (381, 82).
    EXPECT_EQ(bulb.GetNode().WorldPosition(), Vec3(1 + 2 * 190, 2 + 2 * 40, 0));
    EXPECT_FALSE(room->m_lamps[0]->IsActive());
    EXPECT_EQ(room->m_dimming.Evaluate(0.5f), 0.75f);

    // Anchors stay live after the build: at a width of 100 the bulb moves to 50 - 10 = 40 from the
    // middle.
    room->m_door->SetWidth(100);
    EXPECT_EQ(bulb.GetNode().WorldPosition().x, 1 + 2 * 40);
}

TEST_F(Template, AFaultIsLoggedWithItsPathAndBuildsNothing) {
    const std::pair<const char*, const char*> faults[] = {
        {R"({"component": "Room", "children": [{"as": "m_door"}]})", "Room.m_lamps is not bound"},
        {R"({"component": "Room", "children": [{"as": "m_lamps[]"}]})", "Room.m_lamps is bound twice, or to a node"},
        {R"({"as": "m_window"})", "no component has the link m_window"},
        {R"({"Lamp": {"volts": 3}})", "Lamp.volts: there is no such value"},
        {R"({"Lamp": {"color": "red"}})", "Lamp.color: expected #RRGGBB"},
        {R"({"Lamp": {"enabled": "no"}})", "Lamp.enabled: expected true or false"},
        {R"({"scale": 1e99})", "1e+99 does not fit a float"},
        {R"({"order": 4294967296})", "4294967296 does not fit 32 bits"},
        {R"({"Fuse": {}})", "the fuse has blown"},
        {R"({"Torch": {}})", "there is no component Torch"},
        {R"({"shade": {}})", "\"shade\" is neither"},
        {R"({"use": "kit/Nothing"})", "cannot use \"kit/Nothing\""},
        {R"({"children": [{"use": "Bad"}]})", "nested too deeply"},
        {R"({"pos": [1, )", "[json.exception.parse_error"},
    };
    for (const auto& [text, reason] : faults) {
        WriteResource("Bad.json", text);
        RestartEngine();
        EXPECT_FALSE(Instantiate("Bad"));
        EXPECT_TRUE(LoggedError(std::string("Bad: ") + reason));
        // A fault met deep in a template must not leave the nodes above it behind.
        EXPECT_EQ(Node::Root().ChildCount(), 0);
    }
    EXPECT_FALSE(Instantiate("Absent"));
    EXPECT_TRUE(LoggedError("No Resources = Absent"));
}

}  // namespace
