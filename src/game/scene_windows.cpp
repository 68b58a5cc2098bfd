/*
 * Opens the scene's windows on request and carries their results back. The progress bar and text
 * box open on core notifications, while the loading screen is opened by a call and reports its
 * closing through a callback. Around that screen, NotifyToChangeWorld and the callback switch
 * touch off and on as a pair.
 */
#include "game/scene_windows.h"

#include <algorithm>

#include "core/core_shell.h"
#include "game/game_world.h"
#include "ui/base/input_pad.h"
#include "ui/login/progress_bar.h"
#include "ui/login/trans_scene.h"

namespace {

constexpr size_t kMinAnswer = 1;
constexpr size_t kMaxAnswer = 32;

}  // namespace

SceneWindows::SceneWindows(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {
    m_Handlers.On(NTF_OPEN_PROGRESS_BAR,
                  [this](const GameText& caption, int steps) { OpenProgressBar(caption, steps); });
    m_Handlers.On(NTF_OPEN_STRING_BOX, [this](const GameText& title, int limit) { OpenStringBox(title, limit); });
}

void SceneWindows::OpenTransScene() {
    if (m_pTransScene) return;
    m_pTransScene =
        m_World.Add<KuiTransScene>({.z = kLoadingScreenZ}, m_Shell, m_World, [this] { closeTransSceneCallback(); });
}

void SceneWindows::NotifyToChangeWorld() {
    // The flag makes a repeated notice harmless and records that this class took the touch away.
    if (m_bHoldsTouch) return;
    m_bHoldsTouch = true;
    m_Windows.EnableTouch(false);
}

void SceneWindows::closeTransSceneCallback() {
    // A screen that closes before the character has arrived took no touch, so there is none to
    // give back.
    if (!m_bHoldsTouch) return;
    m_bHoldsTouch = false;
    m_Windows.EnableTouch(true);
}

void SceneWindows::OpenProgressBar(const GameText& caption, int steps) {
    // A negative count is raised to 0 first, as the unsigned cast would turn -1 into 4294967295
    // steps.
    m_Windows.Open<KuiProgressBar>(WindowTag::ProgressBar, caption, static_cast<uint32_t>(std::max(steps, 0)), [] {});
}

void SceneWindows::OpenStringBox(const GameText& title, int limit) {
    auto& pad = m_Windows.Open<KuiGetString>(WindowTag::StringBox, InputRequest{.prompt = title,
                                                                                .placeholder = "Nhập nội dung"_tcvn,
                                                                                .minLength = kMinAnswer,
                                                                                .maxLength = kMaxAnswer,
                                                                                .limit = limit});
    // The callback is stored in the pad it refers to. Closing with any choice but confirm sends
    // nothing to the server.
    pad.onClose = [this, &pad](int choice) {
        if (choice == kConfirmChoice) m_Shell.OperationRequest(OP_STRING_BOX_REPLY, pad.Text());
    };
}
