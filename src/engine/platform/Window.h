#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

class Engine;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

/// The desktop window: it shows draw lists, and turns the mouse into the finger and Escape into the back key.
class Window {
public:
    /// A resizable window as large as suits the desktop. Logs why and gives nothing when there is no display.
    static std::unique_ptr<Window> Open(const std::string& title, std::string_view iconSprite);
    /// One that is never seen and needs no display, for taking pictures.
    static std::unique_ptr<Window> OpenOffscreen(IVec2 size);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    IVec2 SizeInPixels() const;

    /// Runs and shows frames until the game quits, the window is closed or the process is asked to end.
    void Run(Engine& engine);
    void Show(const DrawList& list);
    Bitmap Photograph(const DrawList& list);

private:
    /// The graphics card's copy of one of the atlas's textures.
    struct Texture {
        SDL_Texture* handle = nullptr;
        int serial = 0;
    };

    Window() = default;

    static std::unique_ptr<Window> Create(const std::string& title, IVec2 size, uint32_t flags);
    void SetIcon(std::string_view sprite);
    void Handle(const SDL_Event& event);
    Vec2 ToScreen(int x, int y) const;
    double FrameSeconds() const;

    void Draw(const DrawList& list);
    void UpdateTextures();

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::vector<Texture> m_textures;
    bool m_isOffscreen = false;
};
