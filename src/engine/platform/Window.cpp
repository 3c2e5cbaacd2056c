// The window's life and its events. WindowDrawing.cpp has the drawing.
#include "engine/platform/Window.h"

#include <chrono>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/BetweenSteps.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/SceneRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;
using Kind = Input::Touch::Kind;

constexpr float kShareOfDesktop = 0.92f;
// Given to SDL as the limit for resizing, in the window's own units rather than in pixels.
constexpr IVec2 kSmallestWindow{225, 400};
// The sleep ends a little early, so that where the display sets the pace no refresh is missed.
constexpr double kShareOfFrameSlept = 0.95;
// While minimised, the loop wakes this often without any event; the shorter time below applies
// while Http is busy, so that its polling keeps moving.
constexpr int kMinimisedWakeMilliseconds = 500;
constexpr int kUploadingWakeMilliseconds = 20;

IVec2 SizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::kDesignSize;
    // Only shrinks, keeping the design's shape. A usable height of 1000 gives 920 / 1280 =
    // 0.71875, so about 517 by 920.
    return Screen::kDesignSize * std::min(1.f, desktop.h * kShareOfDesktop / Screen::kDesignSize.y);
}

// SDL falls back on drivers that show nothing; those count only when the user asked for them.
bool HasDisplay() {
    // SDL gives a null name until video has started, so this may be asked only after a successful
    // start.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

// Left to itself, glibc learns from the first large picture to serve the next ones from its heap, which never shrinks.
void ReturnPicturesToSystem() {
#ifdef __GLIBC__
    constexpr int kSmallestMappedBytes = 1 << 20;
    // Blocks from this size up are mapped on their own and go back to the system when freed.
    // Setting the threshold by hand also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBytes);
#endif
}

// The BetweenSteps object lives through the render call and is gone before the list is shown. The
// list is returned by reference, so it must be used before the renderer goes.
const DrawList& RenderSmoothly(SceneRenderer& renderer) {
    const Physics::BetweenSteps smooth;
    return renderer.Render();
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, std::string_view iconSprite) {
    // Hints are read when SDL starts video or makes the window and renderer, so they come first.
    // This one asks an X11 desktop to keep its compositor running.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the game as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
#ifdef __linux__
    // Merely looking for Wayland prints errors where there is none.
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
    // The order matters: HasDisplay needs the driver that a successful start has chosen.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
        Log::Error("Cannot open a window: there is no display");
        return nullptr;
    }
    auto window = Create(title, SizeForDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return nullptr;
    SDL_SetWindowMinimumSize(window->m_window, kSmallestWindow.x, kSmallestWindow.y);
    window->SetIcon(iconSprite);
    Device::SetHasWindow(true);
    return window;
}

std::unique_ptr<Window> Window::OpenOffscreen(IVec2 size) {
    // Leaves interrupt and terminate signals to the process instead of having SDL turn them into
    // quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority beats an SDL_VIDEODRIVER set in the environment. SDL tries the two
    // drivers in this order.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    auto window = Create("", size, SDL_WINDOW_HIDDEN);
    if (window) window->m_isOffscreen = true;
    return window;
}

std::unique_ptr<Window> Window::Create(const std::string& title, IVec2 size, uint32_t flags) {
    ReturnPicturesToSystem();
    // The object exists before its SDL parts, so on a failure its destructor cleans up whatever
    // was made and stops video.
    std::unique_ptr<Window> window(new Window);
    // Asking for OpenGL at once saves making the window a second time for the renderer.
    for (const uint32_t graphics : {uint32_t{SDL_WINDOW_OPENGL}, 0u}) {
        // The second pass, without OpenGL, runs only if the first could not make a window.
        if (window->m_window) break;
        window->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                            size.y, flags | graphics);
    }
    // No flags are given, so SDL picks the driver; waiting for the display comes from the hint set
    // in Open.
    if (window->m_window) window->m_renderer = SDL_CreateRenderer(window->m_window, -1, 0);
    if (window->m_renderer) return window;
    Log::Error("Cannot open a window: {}", SDL_GetError());
    return nullptr;
}

// Also runs for a window that was only partly made, hence the null checks. The renderer goes
// before the window that it draws to.
Window::~Window() {
    Device::SetHasWindow(false);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);  // with its textures
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(std::string_view sprite) {
    const std::optional<std::string> file = Resources::Find(sprite, ".png");
    if (SDL_Surface* icon = file ? IMG_Load(file->c_str()) : nullptr) {
        SDL_SetWindowIcon(m_window, icon);
        // SDL keeps its own copy of the icon. A missing or unreadable picture simply leaves the
        // default one.
        SDL_FreeSurface(icon);
    }
}

IVec2 Window::SizeInPixels() const {
    IVec2 size;
    SDL_GetRendererOutputSize(m_renderer, &size.x, &size.y);
    return size;
}

// Each pass handles events, brings the screen size up to date, runs the engine, then renders and
// shows the result. Events come first, so a quit still lets the current pass finish, while a
// return from minimised draws in the same pass.
void Window::Run(Engine& engine) {
    SceneRenderer renderer;
    Clock::time_point lastFrame = Clock::now();
    bool hasShownFrame = false;
    while (!Application::IsQuitting()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (Application::IsMinimised()) {
            // What was posted on leaving must not wait for the return.
            Http::Poll();
            // With a null event SDL only waits and leaves the event in the queue, for the poll at
            // the top of the loop to handle.
            SDL_WaitEventTimeout(nullptr, Http::IsBusy() ? kUploadingWakeMilliseconds : kMinimisedWakeMilliseconds);
            // Keeps the time spent minimised out of the next frame's duration.
            lastFrame = Clock::now();
            continue;
        }
        Application::m_settings.keepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        Screen::SetWindowSize(SizeInPixels());

        const Clock::time_point now = Clock::now();
        // Measures from the start of the previous frame to the start of this one, so sleeping and
        // drawing are included.
        engine.RunFrame(Duration(now - std::exchange(lastFrame, now)).count());
        Show(RenderSmoothly(renderer));
        if (!std::exchange(hasShownFrame, true)) Log::Info("First frame shown");
        // Counted from the start of the frame, so the work done is already taken off. At 60 frames
        // a second it wakes about 15.8 ms after the start, and at once if the frame took longer.
        std::this_thread::sleep_until(now + Duration(FrameSeconds() * kShareOfFrameSlept));
    }
}

// A faster display gets all its frames: skipping some would make motion stutter.
double Window::FrameSeconds() const {
    // Zeroed so that a failed query leaves a refresh rate of 0. The target rate then decides, and
    // the 1 below keeps the divisor positive.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode);
    return 1.0 / std::max({mode.refresh_rate, Application::m_settings.targetFrameRate, 1});
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_MOUSEMOTION: return Input::Feed({Kind::Move, ToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL:
            return Input::Feed({Kind::Wheel, ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left button acts as the finger; the others are dropped.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Feed({event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                                ToScreen(event.button.x, event.button.y)});
        case SDL_KEYDOWN:
            // Holding the key down counts as one press.
            if (event.key.repeat) return;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) Input::FeedBackKey();
            return;
        case SDL_WINDOWEVENT: break;
        default: return;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetMinimised(true);
        // A minimised window can come back maximised, so both events end the minimised state.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Application::SetMinimised(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocused(false);
        default: return;
    }
}

// The mouse reports points, of which a dense display has fewer than pixels.
Vec2 Window::ToScreen(int x, int y) const {
    IVec2 points;
    SDL_GetWindowSize(m_window, &points.x, &points.y);
    // Where 400 points span 800 pixels, the mouse at (100, 50) becomes pixel (200, 100) before the
    // side bar is taken off and the y axis is flipped.
    return Screen::FromWindow(Vec2(x, y) * Vec2(SizeInPixels()) / Vec2(points));
}
