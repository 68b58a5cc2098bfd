// The loading screen that covers the main game scene while the server sends a new map.
#pragma once

#include <functional>

#include "engine/layer.h"
#include "ui/base/scene_views.h"

class iCoreShell;

namespace engine {
class ProgressBar;
}

// It takes no touches, and closes itself once the player's character stands on the map and the logic has caught up
// with the clock, or at most 100 frames after the character stands there.
class KuiTransScene final : public engine::Layer {
public:
    enum class Stage { Starting, Placing, CatchingUp, Done };

    // `onLoaded` is called once, just before the screen removes itself.
    KuiTransScene(iCoreShell& shell, IGameSceneView& scene, std::function<void()> onLoaded);

    Stage GetStage() const { return m_nStage; }
    float Percentage() const { return m_fPercentage; }

protected:
    void Update(float seconds) override;

private:
    void loadSuccess();

    iCoreShell& m_Shell;
    IGameSceneView& m_Scene;
    std::function<void()> m_OnLoaded;
    engine::ProgressBar& m_Bar;
    int m_nCounter = 0;
    Stage m_nStage = Stage::Starting;
    float m_fPercentage = 0;
};
