// The base of the scene's parts that open, feed and close a family of windows.
#pragma once

#include "core/client_callback.h"
#include "core/core_shell.h"
#include "game/window_stack.h"
#include "scene/render_bridge.h"

class KGameWorld;
class KIniFile;

// The scene builds its families last, after the map and the HUD, with g_pGameWorld set. A family's constructor adds the
// windows that last as long as the scene and subscribes to notifications; it must not call another family. A family
// holds the scene's core shell by reference and hands it to the windows it opens.
class WindowFamily {
public:
    virtual ~WindowFamily() = default;
    WindowFamily(const WindowFamily&) = delete;
    WindowFamily& operator=(const WindowFamily&) = delete;

    void CoreDataChanged(const CoreNotification& notification) const { m_Handlers.Dispatch(notification); }

    // Both are called at every entry into the game, also after a reconnection, in this order.
    virtual void LoadPrivateSetting(const KIniFile& /*file*/) {}
    virtual void OnStartGame() {}
    virtual void SavePrivateSetting(KIniFile& /*file*/) {}
    // Every tenth drawn frame while the player has a character.
    virtual void OnHudRefresh() {}
    // A part of the figure that a window asked for with iCoreShell::DrawCustom. Every family is told of every view.
    virtual void DrawPrimitives_Custom(FigureView, const KRUImage&, PartGroup, int /*part*/, int /*order*/) {}

protected:
    // Takes the core shell from the scene.
    WindowFamily(KGameWorld& world, WindowStack& windows);

    KGameWorld& m_World;
    WindowStack& m_Windows;
    iCoreShell& m_Shell;
    // m_Handlers.On(NTF_..., ...). Several families may subscribe to the same code.
    NotificationHandlers m_Handlers;
};
