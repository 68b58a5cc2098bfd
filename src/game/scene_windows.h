// The scene's own windows: the loading screen between maps, the timed progress bar and the text input that the server
// asks for.
#pragma once

#include "engine/handle.h"
#include "game/window_family.h"

class KuiTransScene;

class SceneWindows final : public WindowFamily {
public:
    SceneWindows(KGameWorld& world, WindowStack& windows);

    // Unless it is up. The map takes no touches from the moment the character stands on it until the screen closes.
    void OpenTransScene();
    // The loading screen has the character on the new map.
    void NotifyToChangeWorld();

    // In place of an open bar, which reports nothing.
    void OpenProgressBar(const GameText& caption, int steps);
    // In place of an open one. The answer goes to the server; a limit of -2 hides what is typed.
    void OpenStringBox(const GameText& title, int limit);

private:
    void closeTransSceneCallback();

    engine::Handle<KuiTransScene> m_pTransScene;
    bool m_bHoldsTouch = false;  // since the character stood on the new map
};
