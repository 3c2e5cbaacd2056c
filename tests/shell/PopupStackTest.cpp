/*
 * Checks the stack of popups: drawing order, backdrop, focus, and the moment at which a notice
 * runs its answer. Probe and Overlay are small popups built from resources that the fixture
 * writes; their hooks and the notice's answers add lines to g_heard, while Layers reads the drawn
 * order from the canvas. Popups take time to open and close, so tests that press buttons let
 * kPopupSeconds pass first.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/ui/UIButtonParticle.h"
#include "shell/ui/UIPopupBack.h"
#include "shell/ui/UIPopupExit.h"
#include "shell/ui/UIPopupNotice.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by the hooks and the answers, which cannot reach the fixture. Its constructor clears the
// list, so nothing carries over between tests.
std::vector<std::string> g_heard;

/// Notes its focus hooks, and does what the test likes when it is deactivated.
class Probe : public PopupBase {
    COMPONENT(Probe, PopupBase)

public:
    void OnFocus() override { g_heard.push_back("focus " + GetNode().Name()); }
    void OnDefocus() override { g_heard.push_back("defocus " + GetNode().Name()); }
    // The action is taken out before it runs, so one that opens or closes this probe again cannot
    // set itself off a second time.
    void OnDeactivate() override { Call(std::exchange(m_onDeactivate, nullptr)); }

    Action m_onDeactivate;
};

class Overlay : public Probe {
    COMPONENT(Overlay, Probe)

public:
    // Asks for no backdrop, so the back stays under the next popup below that wants one.
    static constexpr Backdrop kBackdrop{0, false, false};
};

REGISTER_COMPONENT(Probe);
REGISTER_COMPONENT(Overlay);

class PopupStack : public LoadedGameTest {
protected:
    PopupStack() {
        // A popup is looked up by a resource named like its type, so these must exist before the
        // first OpenPopup.
        WriteResource("Probe.json", R"({"component": "Probe"})");
        WriteResource("Overlay.json", R"({"component": "Overlay"})");
        g_heard.clear();
    }

    static Image& Back() { return *Scenes::Find<UIPopupBack>()->GetNode().Get<Image>(); }

    /// What is drawn on the popups' canvas, from the back.
    static std::vector<std::string> Layers() {
        std::vector<std::string> names;
        for (const Node* node : Back().GetNode().Parent()->Children()) {
            if (node->IsActive()) names.push_back(node == &Back().GetNode() ? "back" : node->Name());
        }
        return names;
    }

    /// Opens the notice with an action for each answer that notes itself, and the popup that is then on top.
    static UIPopupNotice& Ask(bool isOK) {
        // Records the top popup at the moment the answer runs; none shows that the notice had
        // already left the stack.
        const auto note = [](std::string answer) {
            return [answer] { g_heard.push_back(answer + " over " + std::string(TopPopup())); };
        };
        return *OpenPopup<UIPopupNotice>(isOK, "Title", "Text", note("yes"), note("no"), note("ok"), note("close"),
                                         "Aye");
    }
};

TEST_F(PopupStack, TheBackdropLiesUnderTheTopmostPopupThatWantsIt) {
    Probe* probe = OpenPopup<Probe>();
    UI().OpenPopup<UIPopupExit>({0.5f, false, true});
    OpenPopup<Overlay>();
    EXPECT_THAT(Layers(), ElementsAre("Probe", "back", "UIPopupExit", "Overlay"));
    EXPECT_EQ(Back().GetColor().a, 0.5f);
    EXPECT_FALSE(Back().CatchesTouch());

    EXPECT_EQ(OpenPopup<Probe>(), probe) << "opening it again moves it up";
    EXPECT_THAT(Layers(), ElementsAre("UIPopupExit", "Overlay", "back", "Probe"));
    EXPECT_EQ(Back().GetColor().a, 0.9f);
    EXPECT_TRUE(Back().CatchesTouch());

    UI().ClosePopup<Probe>();
    // Overlay is still open and derives from Probe, so the check must compare the exact type.
    EXPECT_FALSE(IsPopupOpen<Probe>()) << "it was on the stack once, and a subclass does not count";
    UI().ClosePopup<UIPopupExit>();
    EXPECT_THAT(Layers(), ElementsAre("Overlay"));
}

TEST_F(PopupStack, FocusPassesBetweenTheSceneAndTheTopPopup) {
    UI().SetActionOpenSceneComplete(
        {}, {}, [] { g_heard.push_back("focus scene"); }, [] { g_heard.push_back("defocus scene"); });
    // Opening a popup defocuses what was on top but sends the new one no focus. During
    // CloseAllPopup Probe hears nothing, Overlay gets the focus once more, and the scene has it at
    // the end.
    OpenPopup<Probe>();
    OpenPopup<Overlay>();
    UI().CloseAllPopup();
    EXPECT_THAT(g_heard, ElementsAre("defocus scene", "defocus Probe", "defocus Overlay", "focus Overlay",
                                     "defocus Overlay", "focus scene"));
}

TEST_F(PopupStack, APopupMayOpenAndCloseOthersWhileItIsDeactivated) {
    const std::pair<Action, std::vector<std::string>> cases[] = {
        {[] { OpenPopup<UIPopupNotice>(); }, {"UIPopupExit", "back", "UIPopupNotice"}},
        {[] { UI().ClosePopup<UIPopupExit>(); }, {}},
        {[] { UI().CloseAllPopup(); }, {}},
        {[] { OpenPopup<Probe>(); }, {"UIPopupExit", "back", "Probe"}},
    };
    for (const auto& [onDeactivate, layers] : cases) {
        // Each row starts with UIPopupExit below Probe and changes the stack from inside Probe's
        // closing. In the last row Probe opens itself again and has to stay open.
        OpenPopup<UIPopupExit>();
        OpenPopup<Probe>()->m_onDeactivate = onDeactivate;
        UI().ClosePopup<Probe>();
        EXPECT_EQ(Layers(), layers);
        EXPECT_EQ(TopPopup(), layers.empty() ? "none" : layers.back());
        UI().CloseAllPopup();
    }
}

TEST_F(PopupStack, MistakesAreLoggedAndLeaveTheStackAlone) {
    Probe* closed = OpenPopup<Probe>();
    UI().ClosePopup(closed);
    OpenPopup<UIPopupExit>();

    EXPECT_FALSE(UI().OpenPopup("UIPopupNowhere"));
    EXPECT_TRUE(LoggedError("No Resources = UIPopupNowhere"));
    // Closing by type and closing by pointer report a popup that is not open with different
    // errors.
    UI().ClosePopup<Probe>();
    EXPECT_TRUE(LoggedError("No Popup"));
    UI().ClosePopup(closed);
    EXPECT_TRUE(LoggedError("Remove Popup Fail"));
    EXPECT_THAT(Layers(), ElementsAre("back", "UIPopupExit"));
}

TEST_F(PopupStack, TheNoticeRunsItsAnswerOnceItHasClosed) {
    // Popups have to open and close even while game time stands still. The empty button name
    // stands for the back key, which gives the close answer.
    Time::SetScale(0);
    for (const std::string button : {"m_btnYes", "m_btnNo", "m_btnOK", ""}) {
        UIPopupNotice& notice = Ask(button == "m_btnOK");
        EXPECT_EQ(NodeOf(notice, "m_btnOK").IsActive(), !NodeOf(notice, "m_btnYes").IsActive());
        EXPECT_EQ(TextOf(notice, "m_textYes") + TextOf(notice, "m_textNo"), "AyeNo");
        RunSeconds(kPopupSeconds);
        button.empty() ? PressBackKey() : Tap(notice, button);
        RunSeconds(kPopupSeconds);
    }
    EXPECT_THAT(g_heard, ElementsAre("yes over none", "no over none", "ok over none", "close over none"));
}

TEST_F(PopupStack, ButtonsAndTheBackKeyAreLiveOnlyWhileItIsFullyOpen) {
    UIPopupNotice& notice = Ask(false);
    // At 0.15 seconds the notice is still opening, so both presses are dropped. Later No starts
    // the closing, and Yes and the back key come too late.
    RunSeconds(0.15);
    Tap(notice, "m_btnYes");
    PressBackKey();
    RunSeconds(kPopupSeconds);
    ASSERT_TRUE(notice.IsOpenComplete());

    Tap(notice, "m_btnNo");
    Tap(notice, "m_btnYes");
    PressBackKey();
    RunSeconds(kPopupSeconds);
    EXPECT_THAT(g_heard, ElementsAre("no over none"));
}

TEST_F(PopupStack, ClosingAllDropsTheFollowUpsAndTheBindings) {
    UIPopupExit& exit = Open<UIPopupExit>();
    // Closing has begun but not finished, so the answer is still pending when CloseAllPopup drops
    // it.
    Ask(true).Close();
    UI().CloseAllPopup();
    RunSeconds(kPopupSeconds);
    EXPECT_THAT(g_heard, IsEmpty());
    EXPECT_EQ(exit.GetPopupState(), PopupBaseAnimation::POPUP_ANIMATION_STATE::CLOSE_COMPLETE);
    EXPECT_FALSE(NodeOf(exit, "m_btnYes").Get<Button>()->WouldAct());

    Tap(Open<UIPopupExit>(), "m_btnYes");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(PopupStack, TheClickParticleHidesASecondAfterTheLastClick) {
    UI().ShowButtonParticle({1, 1});
    RunSeconds(0.5);
    UI().ShowButtonParticle({-2, 3});
    // This is 1.4 seconds after the first click but 0.9 after the second, which has started the
    // wait anew; 0.2 more makes 1.1 and hides the particle.
    RunSeconds(0.9);
    const Node& particle = Scenes::Find<UIButtonParticle>()->GetNode();
    EXPECT_TRUE(particle.IsActive());
    EXPECT_NEAR(particle.WorldPosition().x, -2, 1e-3);
    RunSeconds(0.2);
    EXPECT_FALSE(particle.IsActive());
}

}  // namespace
