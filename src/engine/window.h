// A desktop window with an OpenGL ES 2.0 context.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Director;

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool offscreen = false;  // needs no display: for tests and benchmarks, as SDL_VIDEODRIVER=offscreen does
};

class Window {
public:
    // Leaves the context current on this thread. Null, with a log line, on failure, and where there is no display
    // unless the window was asked to need none.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Size PixelSize() const;
    void Present();
    // Hands the waiting events to the director. The left mouse button is a finger.
    void DeliverEvents(Director& director);
    // Starts text input for an area given in pixels from the top left, or stops it.
    void SetTextInputArea(const std::optional<Rect>& area);

private:
    Window() = default;
    void DeliverWindowEvent(const SDL_Event& event, Director& director);
    void DeliverPointerEvent(const SDL_Event& event, Director& director);
    float PixelsPerPoint() const;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace engine
