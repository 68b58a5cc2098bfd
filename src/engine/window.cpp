/*
 * Opens an SDL window with an OpenGL ES 2.0 context and passes its events on to the Director. Open
 * returns null when there is no usable display or the window or context cannot be made; the
 * destructor also cleans up a half-opened window. DeliverEvents empties SDL's queue and sorts the
 * events into keys and text, window changes and pointers. Sizes and positions come from SDL in
 * points, pixels or fractions of the window, and are converted to pixels before the Director sees
 * them.
 */
#include "engine/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/director.h"
#include "engine/log.h"

namespace engine {
namespace {

// Out of the way of the touch screen's fingers.
constexpr int kMouseFinger = -1;

// SDL's video drivers that draw into memory only. Where it finds no display SDL falls back to one of them, and the
// program would run on with no window and no word.
constexpr std::string_view kUnseenDrivers[] = {"offscreen", "dummy"};

// Whether the driver was asked for, by the option or by SDL_VIDEODRIVER, which may list several, comma-separated.
bool AskedFor(std::string_view driver) {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    for (std::string_view list = hint ? hint : ""; !list.empty();) {
        // The last name has no comma, so the list's size stands in for it, and the second min
        // keeps the removal within the list. "x11,dummy" is read as "x11", then "dummy", then ends
        // empty.
        const size_t comma = std::min(list.find(','), list.size());
        if (list.substr(0, comma) == driver) return true;
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return false;
}

// Graphics drivers keep tables for the life of the process and do not free them when they are unloaded with the
// window, so each window would leak them anew. Marks everything that is loaded by now as staying.
void KeepLibrariesLoaded() {
    using Names = std::vector<std::string>;
    Names names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            // The names are copied, and the libraries opened only after the walk, so that the
            // loader is not called from within its own iteration. Returning 0 continues the walk.
            static_cast<Names*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) {
        // RTLD_NOLOAD finds a library only if it is loaded already, and RTLD_NODELETE marks it as
        // staying. The dlclose gives back just the reference taken here; the mark remains.
        if (void* library = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(library);
    }
}

std::optional<EditKey> ToEditKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        case SDLK_ESCAPE: return EditKey::Escape;
        default: return std::nullopt;
    }
}

// Handles editing keys and pasting only. Letters are left out because they arrive as
// SDL_TEXTINPUT, already shaped by the keyboard layout and input method.
void DeliverKey(const SDL_Keysym& key, Director& director) {
    if (const auto editKey = ToEditKey(key.sym)) {
        director.InputKey(*editKey);
    } else if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        // SDL hands over a copy of the clipboard that must go back through SDL_free, not delete.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        if (text) director.InputText(text.get());
    }
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    if (options.offscreen) {
        // The override priority makes the option win over an SDL_VIDEODRIVER in the environment.
        // It also makes AskedFor find the driver below, so that this window is not turned down as
        // unseen.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody can close such a window, so an interrupt must end the program and not just ask it to.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Without these two, SDL could report one finger also as a mouse, or the mouse also as a
    // finger, and a press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Lets the click that brings the window to the front count as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log("There is no display: %s", SDL_GetError());
        return nullptr;
    }
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string_view driver = current ? current : "";
    if (std::ranges::find(kUnseenDrivers, driver) != std::end(kUnseenDrivers) && !AskedFor(driver)) {
        Log("There is no display: SDL found none to reach, and its %s driver shows nothing", current);
        // No Window exists yet to do this in its destructor. From the next step on, every return
        // leaves it to the destructor.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window);

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
    if (window->m_window) window->m_context = SDL_GL_CreateContext(window->m_window);
    if (!window->m_context) {
        Log("The window cannot be opened: %s", SDL_GetError());
        return nullptr;
    }
    // Has to follow the creation of the context, which is what loads the graphics driver.
    KeepLibrariesLoaded();
    // On a desktop SDL starts with text input switched on. It stays off until SetTextInputArea
    // gets an area.
    SDL_StopTextInput();
    return window;
}

Window::~Window() {
    // The context goes before its window, and the video subsystem after both. SDL as a whole is
    // shut down only when no other subsystem is still running.
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

Size Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

float Window::PixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(m_window, &width, nullptr);
    // A window 1280 points wide with 2560 pixels gives 2. A width of 0 gives 1, which avoids a
    // division by zero.
    return width > 0 ? PixelSize().width / width : 1;
}

void Window::Present() { SDL_GL_SwapWindow(m_window); }

void Window::SetTextInputArea(const std::optional<Rect>& area) {
    if (!area) return SDL_StopTextInput();
    // The area comes in pixels but SDL wants points: at 2 pixels a point, 300 becomes 150.
    const auto points = [scale = PixelsPerPoint()](float pixels) { return static_cast<int>(pixels / scale); };
    SDL_Rect rect{points(area->x), points(area->y), points(area->width), points(area->height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void Window::DeliverEvents(Director& director) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: director.Quit(); break;
            case SDL_APP_WILLENTERBACKGROUND: director.EnterBackground(); break;
            case SDL_APP_DIDENTERFOREGROUND: director.EnterForeground(); break;
            case SDL_RENDER_DEVICE_RESET: director.OnContextLost(); break;
            case SDL_TEXTINPUT: director.InputText(event.text.text); break;
            case SDL_TEXTEDITING: director.InputComposition(event.edit.text); break;
            case SDL_KEYDOWN: DeliverKey(event.key.keysym, director); break;
            case SDL_WINDOWEVENT: DeliverWindowEvent(event, director); break;
            default: DeliverPointerEvent(event, director); break;
        }
    }
}

void Window::DeliverWindowEvent(const SDL_Event& event, Director& director) {
    switch (event.window.event) {
        // The event carries the size in points, so the size in pixels is asked for instead.
        case SDL_WINDOWEVENT_SIZE_CHANGED: director.Resize(PixelSize()); break;
        case SDL_WINDOWEVENT_MINIMIZED: director.EnterBackground(); break;
        // Gaining the focus does not imply an earlier minimizing, so EnterForeground can come
        // without an EnterBackground before it.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: director.EnterForeground(); break;
    }
}

void Window::DeliverPointerEvent(const SDL_Event& event, Director& director) {
    const auto mouse = [&](TouchPhase phase, int x, int y) {
        // Mouse positions are in points; they become pixels first and then design units.
        director.InputTouch(phase, director.PixelToDesign(Vec2(x, y) * PixelsPerPoint()), kMouseFinger);
    };
    const auto finger = [&](TouchPhase phase) {
        // SDL gives a finger's position as fractions of the window, from 0 to 1, so it is scaled
        // by the size in pixels and not by PixelsPerPoint.
        const Vec2 pixel = PixelSize().At({event.tfinger.x, event.tfinger.y});
        director.InputTouch(phase, director.PixelToDesign(pixel), static_cast<int>(event.tfinger.fingerId));
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                  event.button.y);
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is down, since a touch has no hovering.
            if (event.motion.state & SDL_BUTTON_LMASK) mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_FINGERDOWN: finger(TouchPhase::Began); break;
        case SDL_FINGERMOTION: finger(TouchPhase::Moved); break;
        case SDL_FINGERUP: finger(TouchPhase::Ended); break;
    }
}

}  // namespace engine
