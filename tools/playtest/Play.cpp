#include "playtest/Play.h"

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "services/stagelog/qxStageLogMng.h"

using Kind = Input::Touch::Kind;

Play::Play(EngineOptions options, std::string firstScene)
    : m_options(std::move(options)), m_firstScene(std::move(firstScene)), m_engine(std::in_place, m_options) {}

Play::~Play() = default;

void Play::Boot() {
    // Marks the boot as done and returns if it already was, so calling it again does no harm.
    if (std::exchange(m_hasBooted, true)) return;
    if (!m_stageLogUrl.empty()) qxStageLogMng::inst().SetServer(m_stageLogUrl);
    Scenes::Load(m_firstScene);
    RunFrame();
}

void Play::Quit() {
    // Read while the engine is still there. The log is checked after the engine is gone, so errors
    // made while shutting down count too.
    const int status = Application::ExitStatus();
    m_engine.reset();
    CheckLog();
    if (status != 0) throw PlayFailure(fmt::format("the game ended with status {}", status));
}

void Play::Restart() {
    // Taken before the engine goes, so the new one starts at the time the old one had reached.
    m_options.now = Calendar::Now();
    Quit();
    m_engine.emplace(m_options);
    m_hasBooted = false;
    Boot();
}

void Play::RunFrame() {
    if (Application::IsQuitting()) return;
    if (Application::IsMinimised()) {
        Http::Poll();
        return Calendar::SetVirtualNow(Calendar::Now().AddSeconds(Engine::kVirtualFrame));
    }
    // Both come before the engine's frame, so what they do takes effect within it.
    m_adViewer.Attend();
    m_eventFrame.Raise();
    m_engine->RunFrame();
    if (m_framesPerDrawing > 0 && ++m_framesUndrawn >= m_framesPerDrawing) {
        m_framesUndrawn = 0;
        OffscreenWindow().Show(m_renderer.Render());
    }
    CheckLog();
}

void Play::RunSeconds(double seconds) {
    // Rounded to whole frames, so less than half a frame runs none.
    for (long frames = std::lround(seconds / Engine::kVirtualFrame); frames > 0; --frames) RunFrame();
}

bool Play::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Tested before the first frame and again after the last: a limit of two frames gives three
    // tries. With 0 seconds it is tried once and no frame runs.
    for (; !condition(); seconds -= Engine::kVirtualFrame) {
        if (seconds <= 0) return false;
        RunFrame();
    }
    return true;
}

void Play::Press(Vec2 point) {
    Input::Feed({Kind::Press, point});
    RunFrame();
}

void Play::Move(Vec2 point) {
    Input::Feed({Kind::Move, point});
    RunFrame();
}

void Play::Release() {
    // A release carries a point as well, and the finger lifts where it last was.
    Input::Feed({Kind::Release, Input::PointerPosition()});
    RunFrame();
}

// Within one frame, so that a moving button cannot slip from under the finger.
void Play::TapAt(Vec2 point) {
    Input::Feed({Kind::Press, point});
    Input::Feed({Kind::Release, point});
    RunFrame();
}

std::optional<Vec2> Play::ReachablePoint(Button& button) {
    if (!button.WouldAct()) return std::nullopt;
    const Node& node = button.GetNode();
    ScrollView* view = node.GetInParents<ScrollView>();
    // Scrolls only when the view would refuse a touch at the button's middle, so a list that
    // already shows the button stays still.
    if (view && !view->AdmitsTouch(node.WorldRect().Center())) view->Reveal(node);

    // The middle, unless something lies over it.
    for (const Vec2 share : {Vec2(.5f, .5f), Vec2(.2f, .5f), Vec2(.8f, .5f), Vec2(.5f, .1f), Vec2(.5f, .9f)}) {
        const Vec2 point = Screen::FromWorld(node.WorldRect().At(share));
        // The router must name this very button, so one covered by a popup does not count as
        // reachable.
        if (Screen::SafeArea().Contains(point) && PointerRouter::TargetAt(point) == &button) return point;
    }
    return std::nullopt;
}

bool Play::Tap(const std::function<Button*()>& find, double seconds) {
    std::optional<Vec2> point;
    const auto isReachable = [&] {
        // While the game is minimised no button is looked for, and the wait goes on.
        Button* button = Application::IsMinimised() ? nullptr : find();
        point = button ? ReachablePoint(*button) : std::nullopt;
        return point.has_value();
    };
    if (!RunUntil(isReachable, seconds)) return false;
    // No frame runs between finding the point and touching it, so it still fits the button.
    TapAt(*point);
    return true;
}

void Play::PressBackKey() {
    Input::FeedBackKey();
    RunFrame();
}

Bitmap Play::Photograph() {
    Bitmap picture = OffscreenWindow().Photograph(m_renderer.Render());
    CheckLog();
    return picture;
}

void Play::DrawEvery(double seconds) {
    // 0, or anything under half a frame, turns the drawing off.
    m_framesPerDrawing = std::lround(seconds / Engine::kVirtualFrame);
}

Window& Play::OffscreenWindow() {
    // Opened at the first picture, so a play that draws nothing needs nothing to draw with.
    if (!m_window) m_window = Window::OpenOffscreen(Screen::WindowSize());
    if (!m_window) throw PlayFailure("there is nothing to draw with");
    return *m_window;
}

void Play::CheckLog() const {
    const std::vector<std::string> errors = Log::TakeErrors();
    if (!errors.empty() && !m_allowsErrors) throw PlayFailure("the game logged an error: " + errors.front());
}
