// The picture of the whole world, with a tap spot on each place. It closes when a place or its close button is tapped.
#pragma once

#include <functional>

#include "ui/base/window.h"

class KuiWorldMap final : public KuiWindow {
public:
    KuiWorldMap();

    // When a place was tapped, after onClose has reported its map id and the window is gone.
    std::function<void(int mapId)> onSelectMap;

private:
    void SelectPlace(int mapId);
};
