// The windows that lie over the map, by tag. A table in the source gives each tag its z order, whether it blocks the
// map and the HUD, and how it takes part in closing everything.
//
//     auto& shop = windows.Open<KuiShop>(WindowTag::NpcShop, shell, descs, info);
//     shop.onClose = [this](int) { ... };  // only if more is to be done than closing
//     if (auto* bag = windows.Find<KuiItem>(WindowTag::Bag)) ...
//
// Whether a window is open, and whether touch is blocked, is read off the scene. There are no flags or counts to keep:
// a window that removes or hides itself is closed. The tags, which the windows ask about too, are in
// ui/base/scene_views.h.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/node.h"
#include "ui/base/scene_views.h"

// Z orders among the scene's children, for the nodes that have no tag.
inline constexpr int kControlsZ = 7;
inline constexpr int kWindowZ = 8;  // also of the HUD's panels
inline constexpr int kLoadingScreenZ = 10;
inline constexpr int kCaptchaZ = 1'000'000'000;

class iCoreShell;

class WindowStack final : public IWindowStackView {
public:
    WindowStack(iCoreShell& shell, engine::Node& scene) : m_Shell(shell), m_Scene(scene) {}

    // Builds a window in place of the one that has the tag, which reports nothing.
    template <std::derived_from<engine::Node> T, class... Args>
    T& Open(WindowTag tag, Args&&... args) {
        Remove(tag);
        return m_Scene.Adopt(std::make_unique<T>(std::forward<Args>(args)...), PlacementOf(tag));
    }

    // The window, shown or hidden; null when there is none or it is not a T.
    template <class T = engine::Node>
    T* Find(WindowTag tag) const {
        return m_Scene.FindByTag<T>(static_cast<int>(tag));
    }
    bool IsOpen(WindowTag tag) const override;
    void Remove(WindowTag tag) override;
    // Closes an open window over the player's head; it reports nothing. The stall view, the lottery wheel, the trade
    // and the compose window are also ended in the core, and those that are only ever hidden are hidden.
    void Close(WindowTag tag);
    // Closes all that must not outlive a map or stand beside a trade.
    void CloseAll();
    // Shows a hidden window and hides a shown one. A hidden window takes no touches.
    void Toggle(WindowTag tag);

    // While true the map, the joystick and most of the HUD ignore touches.
    bool IsTouchBlocked() const;
    // Blocks touch, or lifts that block, for a reason other than a window of the table.
    void EnableTouch(bool enable) { m_bTouchHeld = !enable; }
    bool isDisablePickPut() const override;

private:
    static engine::Placement PlacementOf(WindowTag tag);

    iCoreShell& m_Shell;
    engine::Node& m_Scene;
    bool m_bTouchHeld = false;
};
