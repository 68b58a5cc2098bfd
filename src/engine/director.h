// The director owns the screen and the running scene, and turns time and input into frames.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/frame_recording.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/screen.h"
#include "engine/touch.h"
#include "engine/window.h"

namespace engine {

class MessageBoxView;
class Stage;

// What the engine tells the program.
class Application {
public:
    virtual ~Application() = default;

    // Sets the design resolution and the first scene. False gives up.
    virtual bool OnLaunch() = 0;
    virtual void OnBackground() {}
    virtual void OnForeground() {}
    virtual void OnFrameEnd() {}
};

struct DirectorOptions {
    // Without a window the director draws into the context that its host has made current, which is `hostPixels` large.
    std::optional<WindowOptions> window;
    Size hostPixels{1280, 720};
    std::string defaultFont;  // an asset or an absolute path
};

// The side of the design resolution that is kept; the other follows the display's shape.
enum class FixedSide { Width, Height };

// There is one at a time, used from the render thread. On the desktop: Create, Launch, Run. A host with a loop of its
// own, or a test, calls RunFrame and the input functions in place of Run.
class Director {
public:
    // Null, with a log line, when there is no window or context to be had.
    static std::unique_ptr<Director> Create(const DirectorOptions& options);
    // Destroys the scene, and frees every texture and font that nobody else holds.
    ~Director();

    static Director& Instance() { return *Current(); }
    // Null while there is none.
    static Director* Current();

    // --- The loop ---

    // The application must outlive the last frame. A scene set by OnLaunch is running afterwards.
    bool Launch(Application& application);
    // Takes the window's events and runs frames at the frame interval until Quit.
    void Run();
    // One frame: the main-thread queue, actions and updates, drawing, then a waiting change of scene. Its time step
    // is what engine/clock.h has advanced since the last one. While stopped it does nothing.
    void RunFrame();
    // Ends Run after the current frame. A host asks HasQuit.
    void Quit() { m_quit = true; }
    bool HasQuit() const { return m_quit; }

    double FrameInterval() const { return m_frameInterval; }
    void SetFrameInterval(double seconds) { m_frameInterval = seconds; }
    // The time between the two is not passed on to the scene.
    void StopAnimation() { m_stopped = true; }
    void ResumeAnimation();
    uint64_t FrameCount() const { return m_frameCount; }

    // --- Scenes: any node can be one ---

    // Takes effect at the end of the frame: the old scene exits and is destroyed, then the new one enters. The very
    // first scene enters at once.
    void ReplaceScene(std::unique_ptr<Node> scene);
    template <std::derived_from<Node> T, class... Args>
    void ReplaceScene(Args&&... args) {
        ReplaceScene(std::make_unique<T>(std::forward<Args>(args)...));
    }
    Node* RunningScene() const;

    // --- The screen ---

    // Until this is called, a design unit is a pixel.
    void SetDesignResolution(Size size, FixedSide fixed);
    Size VisibleSize() const { return m_visibleSize; }
    Size PixelSize() const { return m_pixelSize; }
    float DisplayScale() const { return m_scale; }
    // From pixels counted from the display's top-left corner.
    Vec2 PixelToDesign(Vec2 pixel) const;

    // --- Events, from the window, a host or a test ---

    void InputTouches(TouchPhase phase, std::span<const Finger> fingers);
    void InputTouch(TouchPhase phase, Vec2 position, int finger = 0);
    // These three go to the edit box that is being edited, if any.
    void InputText(std::string_view text);
    void InputComposition(std::string_view text);
    void InputKey(EditKey key);
    // Scenes are laid out once, so the visible size stays: it is scaled to fit, between black bars if need be.
    void Resize(Size pixels);
    // Cancels the touches under way and tells the application. Repeats are ignored.
    void EnterBackground();
    void EnterForeground();
    // To be called with the new context current. Textures are rebuilt as they are next drawn.
    void OnContextLost();

    // --- The keyboard ---

    TextInputTarget* Focus() const { return m_focus; }
    // Ends the editing of the previous target. Null puts the keyboard away.
    void SetFocus(TextInputTarget* target);
    // What the focused input asks of the keyboard; nothing while the keyboard is to be away.
    std::optional<KeyboardRequest> WantedKeyboard() const;
    // Tells a host without a window when to show its keyboard, and which, and when to hide it.
    std::function<void(const std::optional<KeyboardRequest>& wanted)> onKeyboard;

    // --- For tests and benchmarks ---

    // While off, frames run their whole draw pass, render textures included, but put nothing on the screen.
    void SetRasterizing(bool rasterizing) { m_rasterizing = rasterizing; }
    // Of the last draw pass. One that was not rasterised counts only what it drew into textures.
    const RenderStats& LastFrameStats() const { return m_stats; }
    // Each runs one more draw pass, always rasterised, with no update before it.
    Image CaptureFrame();
    bool SaveScreenshot(const std::string& path);
    FrameRecording RecordFrame();

private:
    friend TexturePtr RenderToTexture(int, int, const std::function<void(Renderer&)>&);

    Director(std::unique_ptr<Window> window, std::unique_ptr<Renderer> renderer, Size pixels);
    void FitViewport();
    void DrawPass(bool rasterize, FrameRecording* recording = nullptr);
    void SwitchScene();

    std::unique_ptr<Window> m_window;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<Stage> m_stage;
    std::unique_ptr<Node> m_scene;
    std::unique_ptr<Node> m_nextScene;
    std::unique_ptr<MessageBoxView> m_messageBoxes;
    Application* m_application = nullptr;
    TextInputTarget* m_focus = nullptr;

    Size m_pixelSize;
    Size m_visibleSize;
    Rect m_viewport;  // in pixels
    float m_scale = 1;

    double m_frameInterval = 1.0 / 60;
    int64_t m_lastFrameMicroseconds = 0;
    uint64_t m_frameCount = 0;
    RenderStats m_stats;
    bool m_rasterizing = true;
    bool m_stopped = false;
    bool m_inBackground = false;
    bool m_quit = false;
};

}  // namespace engine
