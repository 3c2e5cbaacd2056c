/*
 * Drives buttons, scroll views, recycling lists and the canvas through simulated touches and
 * window sizes. Each test builds its screen from a JSON fragment with Show, and a touch passes
 * through Input and some frames before anything is checked. Points are in design pixels from the
 * middle of the screen with y upwards, so the expected results follow from the sizes in the JSON.
 */
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecyclingList.h"
#include "support/EngineTest.h"

namespace {

using Kind = Input::Touch::Kind;

class NumberCell : public Component {
    COMPONENT(NumberCell, Component)
public:
    int m_index = 0;
};
REGISTER_COMPONENT(NumberCell);

struct Controls : EngineTest {
    Node& Show(const std::string& children) {
        WriteResource("Screen.json", R"({"component": "Canvas", "children": [)" + children + "]}");
        return *Instantiate("Screen");
    }

    // In design pixels from the middle of the screen.
    void Touch(Kind kind, Vec2 point, float wheel = 0) {
        Input::Feed({kind, Screen::FromWorld(point / kPixelsPerUnit), wheel});
        RunFrames();
    }

    int ClicksFrom(Button& button, Vec2 press, Vec2 release) {
        int clicks = 0;
        // The handler refers to the local count, so the subscription is a local too, declared
        // after it and destroyed before it.
        const Subscription counting = button.m_eventClick.Subscribe([&] { ++clicks; });
        Touch(Kind::Press, press);
        Touch(Kind::Move, release);
        Touch(Kind::Release, release);
        return clicks;
    }
};

TEST_F(Controls, AButtonClicksOnlyWhenNothingStandsInTheWay) {
    Node& screen = Show(R"(
        {"name": "group", "component": "CanvasGroup", "children": [{"name": "button", "size": [200, 100], "Button": {}}]},
        {"name": "cover", "active": false, "anchor": "fill", "Image": {"blocksTouch": true}, "CanvasGroup": {}})");
    Button& button = *screen.Find("button")->Get<Button>();
    // The button reaches 100 to each side and 50 up and down. Both points here lie inside it,
    // however far apart, while (0, 60) lies outside, and both press and release must hit.
    EXPECT_EQ(ClicksFrom(button, {90, 40}, {-90, -40}), 1);
    EXPECT_EQ(ClicksFrom(button, {0, 0}, {0, 60}), 0);
    EXPECT_EQ(ClicksFrom(button, {0, 60}, {0, 0}), 0);

    screen.Find("cover")->SetActive(true);
    EXPECT_EQ(ClicksFrom(button, {0, 0}, {0, 0}), 0);
    // The cover's image still asks to block touches, but its group overrules it and the button
    // behind can be clicked again.
    screen.Find("cover")->Get<CanvasGroup>()->SetBlocksTouch(false);
    EXPECT_EQ(ClicksFrom(button, {0, 0}, {0, 0}), 1);
    screen.Find("group")->Get<CanvasGroup>()->SetInteractable(false);
    EXPECT_EQ(ClicksFrom(button, {0, 0}, {0, 0}), 0);
}

TEST_F(Controls, TheCanvasFollowsTheWindowAndGetsSideBarsBeyondThreeByFour) {
    const Node& corner = *Show(R"({"name": "corner", "anchor": "top-right"})").Find("corner");
    // The frame is at least 720 wide and 1280 high, and its width stops at 960. In a 2000 by 800
    // window the scale is 800 / 1280 = 0.625, so the frame is 600 wide with bars of 700, and its
    // right edge is at 1300.
    const struct {
        IVec2 window;
        Vec2 frame;
        Vec2 cornerInWindow;
    } cases[] = {{{360, 640}, {720, 1280}, {360, 0}},
                 {{1080, 2400}, {720, 1600}, {1080, 0}},
                 {{1200, 1600}, {960, 1280}, {1200, 0}},
                 {{2000, 800}, {960, 1280}, {1300, 0}}};
    for (const auto& [window, frame, cornerInWindow] : cases) {
        Screen::SetWindowSize(window);
        EXPECT_LT(Length(Screen::FrameSize() - frame), 0.01f);
        EXPECT_LT(Length(Screen::ToWindow(Screen::FromWorld(corner.WorldPosition())) - cornerInWindow), 0.01f);
    }
}

TEST_F(Controls, AScrollViewTakesADragFromItsButtonAndSpringsBackFromItsEnd) {
    Node& screen = Show(R"({"name": "view", "size": [400, 400], "ScrollView": {}, "children": [
        {"as": "m_content", "size": [400, 1000], "RowLayout": {"vertical": true, "align": 0},
         "children": [{"size": [400, 250], "Button": {}, "repeat": 4}]}]})");
    ScrollView& view = *screen.Find("view")->Get<ScrollView>();
    const std::vector<Button*> buttons = screen.GetAll<Button>();
    RunFrames();
    // Three pixels of movement still count as a click, whereas the drag of 100 below goes to the
    // scroll view.
    EXPECT_EQ(ClicksFrom(*buttons[0], {0, 100}, {0, 103}), 1);
    // The second button spans -50 to -300, but the view ends at -200, so this point is on the
    // button and outside the view.
    EXPECT_EQ(ClicksFrom(*buttons[1], {0, -250}, {0, -250}), 0) << "that part is cut off";
    EXPECT_EQ(ClicksFrom(*buttons[0], {0, 0}, {0, 100}), 0);

    Touch(Kind::Press, {0, -190});
    // The finger travels 1040 pixels, well past the range of 1000 - 400 = 600 and beyond the
    // view's own edge. While it is held, the offset may exceed the range; the release brings it
    // back.
    for (int y = -150; y < 900; y += 50) Touch(Kind::Move, {0, y});
    EXPECT_GT(view.Offset(), view.Range());
    Touch(Kind::Release, {0, 900});
    RunSeconds(1);
    EXPECT_EQ(view.Offset(), 600);
    // The wheel stops dead at the start of the content, with no overshoot to spring back from.
    Touch(Kind::Wheel, {0, 0}, 100);
    EXPECT_EQ(view.Offset(), 0);
}

TEST_F(Controls, ARecyclingListShowsTheRightCellsWithFewNodes) {
    WriteResource("NumberCell.json", R"({"component": "NumberCell"})");
    Node& screen =
        Show(R"({"name": "list", "size": [400, 350], "RecyclingList": {}, "children": [{"as": "m_content"}]})");
    RecyclingList& list = *screen.Find("list")->Get<RecyclingList>();
    list.SetDelegate({[] { return 1000; }, [](int) { return 100.f; },
                      [&](int index) {
                          NumberCell* cell = list.TakeCell<NumberCell>();
                          cell->m_index = index;
                          return cell;
                      }});
    list.Reload();
    const auto cellAtTop = [&] {
        for (const NumberCell* cell : screen.GetAll<NumberCell>()) {
            const float y = cell->GetNode().WorldPosition().y * kPixelsPerUnit;
            // The list's top edge is at 175 and a cell's position is its middle. After a jump to
            // 500 the top cell is at 125. A jump to 5000 stops at 100000 - 350 = 99650, where cell
            // 996 is half cut off with its middle at 175. Inactive cells don't count as shown.
            if (cell->IsActive() && y > 100 && y <= 200) return cell->m_index;
        }
        return -1;
    };
    for (const auto& [target, top] : {std::pair{500, 500}, {-3, 0}, {5000, 996}}) {
        list.JumpTo(target);
        EXPECT_EQ(cellAtTop(), top);
    }
    // A height of 350 can touch at most five cells of 100, so the thousand items must share that
    // many nodes.
    EXPECT_LE(list.Content().ChildCount(), 5);
}

}  // namespace
