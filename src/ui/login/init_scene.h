// The hub at the start of the login flow, to which quitting and every failed login return. It lives for one frame.
#pragma once

#include "engine/layer.h"

// Set once the core has been created and the stored options have been applied.
inline bool g_bInitCore = false;

// Sets the volumes and the display rate from the core options.
void ApplySoundAndDisplayOptions();

class KuiInit : public engine::Layer {
public:
    KuiInit();

    // Has a new init scene replace the running one.
    static void Show();

protected:
    void Update(float seconds) override;
};
