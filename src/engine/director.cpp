/*
 * Ties the window, renderer, stage and scene together behind one global pointer, which the free
 * functions at the top also consult. RunFrame is the heart: it runs queued tasks, ticks the nodes,
 * draws the scene with the message boxes over it, and only then switches scenes. Calls into nodes
 * are mostly wrapped in a Stage::Dispatch, so that nodes removed on the way live until the
 * outermost one ends. Screen geometry rests on the pixel size and the visible size, from which
 * FitViewport derives the scale and viewport used for both drawing and input.
 */
#include "engine/director.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/clock.h"
#include "engine/detail/font.h"
#include "engine/detail/gl_device.h"
#include "engine/detail/message_box_view.h"
#include "engine/detail/stage.h"
#include "engine/log.h"
#include "engine/main_thread.h"
#include "engine/texture_cache.h"

namespace engine {
namespace {

constexpr Size kDefaultVisibleSize{1280, 720};

Director* l_director = nullptr;

}  // namespace

Size VisibleSize() { return l_director ? l_director->VisibleSize() : kDefaultVisibleSize; }

float DisplayScale() { return l_director ? l_director->DisplayScale() : 1; }

TexturePtr RenderToTexture(int width, int height, const std::function<void(Renderer&)>& paint) {
    return l_director ? l_director->m_renderer->PaintTexture(width, height, paint) : nullptr;
}

std::unique_ptr<Director> Director::Create(const DirectorOptions& options) {
    if (l_director) {
        Log("There is a director already");
        return nullptr;
    }
    auto window = options.window ? Window::Open(*options.window) : nullptr;
    if (options.window && !window) return nullptr;
    auto device = GlDevice::Create();
    if (!device) return nullptr;

    Font::SetDefault(options.defaultFont);
    const Size pixels = window ? window->PixelSize() : options.hostPixels;
    return std::unique_ptr<Director>(
        new Director(std::move(window), std::make_unique<Renderer>(std::move(device)), pixels));
}

Director::Director(std::unique_ptr<Window> window, std::unique_ptr<Renderer> renderer, Size pixels)
    : m_window(std::move(window)),
      m_renderer(std::move(renderer)),
      m_stage(std::make_unique<Stage>()),
      m_pixelSize(pixels),
      m_visibleSize(pixels),
      m_lastFrameMicroseconds(clock::Microseconds()) {
    // Set before the message box view is built, so that VisibleSize and Current already answer for
    // this director.
    l_director = this;
    FitViewport();
    m_messageBoxes = std::make_unique<MessageBoxView>();
    Stage::Open(*m_messageBoxes);
}

Director::~Director() {
    // Both trees exit while the stage and the director are still there to be asked.
    if (m_scene) Stage::Close(*m_scene);
    Stage::Close(*m_messageBoxes);
    // Nodes' destructors may still ask for the director.
    m_scene.reset();
    m_nextScene.reset();
    m_messageBoxes.reset();
    DiscardMainThreadTasks();
    // Destroys the nodes retired until now, so it comes after the trees and before the cache is
    // cleared of the textures they may have held.
    m_stage.reset();
    TextureCache::Instance().Clear();
    Font::SetDefault({});
    l_director = nullptr;
}

Director* Director::Current() { return l_director; }

bool Director::Launch(Application& application) {
    const Stage::Dispatch dispatch(*m_stage);
    m_application = &application;
    const bool launched = application.OnLaunch();
    // The time that OnLaunch took is not part of the first frame's step.
    m_lastFrameMicroseconds = clock::Microseconds();
    return launched;
}

void Director::Run() {
    // Pacing is in real time, whatever has been done to the game's clock.
    using Clock = std::chrono::steady_clock;
    for (auto due = Clock::now(); !m_quit; std::this_thread::sleep_until(due)) {
        if (m_window) m_window->DeliverEvents(*this);
        RunFrame();
        const auto interval =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m_frameInterval));
        // A late frame moves the schedule instead of causing a burst to catch up. At 16.7 ms a
        // frame, one that finishes 5 ms after its due time is followed by a sleep of 11.7 ms; one
        // that finishes after 30 ms is followed by the next at once, which is then counted from
        // there.
        due = std::max(due + interval, Clock::now());
    }
}

void Director::RunFrame() {
    if (m_stopped) return;
    const int64_t now = clock::Microseconds();
    // The exchange stores the new time and yields the old one: 16,667 microseconds apart gives a
    // step of 0.016667 seconds.
    const auto seconds = static_cast<float>((now - std::exchange(m_lastFrameMicroseconds, now)) / 1e6);
    {
        // This scope closes before SwitchScene, so nodes retired during the frame are gone by
        // then.
        const Stage::Dispatch dispatch(*m_stage);
        RunMainThreadTasks();
        m_stage->Tick(seconds);
        DrawPass(m_rasterizing);
        if (m_window && m_rasterizing) m_window->Present();
    }
    if (m_nextScene) SwitchScene();
    ++m_frameCount;
    if (m_application) m_application->OnFrameEnd();
}

void Director::ResumeAnimation() {
    // Does nothing if the animation was not stopped, so that a stray call does not shorten the
    // next step.
    if (std::exchange(m_stopped, false)) m_lastFrameMicroseconds = clock::Microseconds();
}

void Director::DrawPass(bool rasterize, FrameRecording* recording) {
    const Stage::Dispatch dispatch(*m_stage);
    m_renderer->BeginFrame({m_pixelSize, m_viewport, m_scale, rasterize, recording});
    if (m_scene) m_scene->Visit(*m_renderer);
    // Refreshed and visited after the scene, so that the box lies on top and is up to date with
    // what the scene has just queued.
    m_messageBoxes->Refresh();
    m_messageBoxes->Visit(*m_renderer);
    m_stats = m_renderer->EndFrame();
}

void Director::ReplaceScene(std::unique_ptr<Node> scene) {
    // Replaces a scene that was still waiting, which is destroyed without having entered. Null
    // withdraws the waiting change.
    m_nextScene = std::move(scene);
    if (m_scene || !m_nextScene) return;
    m_scene = std::move(m_nextScene);
    Stage::Open(*m_scene);
}

void Director::SwitchScene() {
    // The old scene stays the running one until it is gone, so a scene that it asks for on its way out is the next.
    {
        const Stage::Dispatch dispatch(*m_stage);
        // Touches are cancelled while the old scene still runs, so that their claimants hear of it
        // before they exit.
        m_stage->Touches().CancelAll();
        Stage::Close(*m_scene);
    }
    const Stage::Dispatch dispatch(*m_stage);
    // m_scene names the new scene before the old one's destructor runs, but the new one enters
    // only after that.
    std::exchange(m_scene, std::move(m_nextScene)).reset();
    Stage::Open(*m_scene);
    // The time that the change took is not the new scene's.
    m_lastFrameMicroseconds = clock::Microseconds();
}

Node* Director::RunningScene() const { return m_scene.get(); }

// A design of 1280 x 720 on a display of 1920 x 1440 becomes 1280 x 960 with the width fixed, and
// 960 x 720 with the height fixed. An empty size is ignored, as FitViewport divides by it.
void Director::SetDesignResolution(Size size, FixedSide fixed) {
    if (size.IsEmpty()) return;
    m_visibleSize = fixed == FixedSide::Width ? Size(size.width, size.width * m_pixelSize.height / m_pixelSize.width)
                                              : Size(size.height * m_pixelSize.width / m_pixelSize.height, size.height);
    FitViewport();
}

void Director::Resize(Size pixels) {
    if (pixels.IsEmpty()) return;
    m_pixelSize = pixels;
    FitViewport();
}

// The smaller ratio wins, so the whole visible area fits. For 1280 x 720 on 1920 x 1200 pixels the
// ratios are 1.5 and 1.67; the scale is 1.5, the viewport 1920 x 1080, with margins of 60 above
// and below. Margins are rounded to start on a whole pixel.
void Director::FitViewport() {
    m_scale = std::min(m_pixelSize.width / m_visibleSize.width, m_pixelSize.height / m_visibleSize.height);
    const Size size{m_visibleSize.width * m_scale, m_visibleSize.height * m_scale};
    const Vec2 margin = m_pixelSize.Center() - size.Center();
    m_viewport = {Vec2(std::round(margin.x), std::round(margin.y)), size};
}

// Pixels count down from the top and design units up from the bottom. With the viewport of 1920 x
// 1080 in 1920 x 1200, pixel (960, 60) gives (1200 - 60 - 60) / 1.5 = 720, hence (640, 720), the
// middle of the top edge.
Vec2 Director::PixelToDesign(Vec2 pixel) const {
    return (Vec2(pixel.x, m_pixelSize.height - pixel.y) - m_viewport.Origin()) / m_scale;
}

void Director::InputTouches(TouchPhase phase, std::span<const Finger> fingers) {
    const Stage::Dispatch dispatch(*m_stage);
    for (const Finger& finger : fingers) {
        // A touch outside the edited field ends the editing before any handler sees the touch.
        // Positions are in design units, as InputArea is.
        if (phase == TouchPhase::Began && m_focus && !m_focus->InputArea().Contains(finger.position)) SetFocus(nullptr);
    }
    m_stage->Touches().Dispatch(phase, fingers);
}

void Director::InputTouch(TouchPhase phase, Vec2 position, int finger) {
    const Finger fingers[] = {{finger, position}};
    InputTouches(phase, fingers);
}

void Director::InputText(std::string_view text) {
    const Stage::Dispatch dispatch(*m_stage);
    if (m_focus) m_focus->InsertText(text);
}

void Director::InputComposition(std::string_view text) {
    if (m_focus) m_focus->SetComposition(text);
}

void Director::InputKey(EditKey key) {
    const Stage::Dispatch dispatch(*m_stage);
    if (m_focus) m_focus->PressKey(key);
}

void Director::SetFocus(TextInputTarget* target) {
    if (target == m_focus) return;
    // The new target is in place before the previous one is told, so Focus no longer returns the
    // old one during EndEditing.
    if (TextInputTarget* previous = std::exchange(m_focus, target)) previous->EndEditing();

    std::optional<Rect> area;
    if (m_focus) {
        // The inverse of PixelToDesign: the negative scale turns the y axis over, and the offsets
        // add the margins. Design point (640, 720) in the same example goes back to pixel (960,
        // 60).
        const Transform toPixels{m_scale, 0, 0, -m_scale, m_viewport.x, m_pixelSize.height - m_viewport.y};
        area = toPixels.Bounds(m_focus->InputArea());
    }
    if (m_window) m_window->SetTextInputArea(area);
    if (onKeyboard) onKeyboard(WantedKeyboard());
}

std::optional<KeyboardRequest> Director::WantedKeyboard() const {
    if (!m_focus) return std::nullopt;
    return m_focus->Keyboard();
}

void Director::EnterBackground() {
    if (std::exchange(m_inBackground, true)) return;
    const Stage::Dispatch dispatch(*m_stage);
    m_stage->Touches().CancelAll();
    if (m_application) m_application->OnBackground();
}

void Director::EnterForeground() {
    // The application hears of the foreground only if it had been sent to the background.
    if (std::exchange(m_inBackground, false) && m_application) m_application->OnForeground();
}

void Director::OnContextLost() { m_renderer->OnContextLost(); }

Image Director::CaptureFrame() {
    // Drawn even while rasterizing is off, and not presented, so the window does not show this
    // extra pass.
    DrawPass(true);
    return m_renderer->ReadScreen();
}

bool Director::SaveScreenshot(const std::string& path) { return SavePng(CaptureFrame(), path); }

FrameRecording Director::RecordFrame() {
    FrameRecording recording{m_pixelSize};
    DrawPass(true, &recording);
    return recording;
}

}  // namespace engine
