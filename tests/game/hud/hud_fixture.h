// The main game scene with its HUD on an offscreen display, over the core on the sample world. Notifications are
// recorded by the core fixture; a test hands those it needs to the HUD.
#pragma once

#include <memory>

#include "core/npc/npc.h"
#include "engine/director.h"
#include "game/client_callback.h"
#include "game/game_world.h"
#include "game/hud/hud.h"
#include "game/social_windows.h"
#include "game/window_stack.h"
#include "net/game_client.h"
#include "support/core_fixture.h"
#include "support/display.h"

namespace support {

class HudFixture : public CoreFixture {
public:
    void SetUp() override {
        m_director = OffscreenDirector();
        ASSERT_TRUE(m_director);
        CoreFixture::SetUp();
        EnterWorld(sample::kWildMap, sample::wild::kSpawn);
        g_pClient->m_bConnected = true;  // or the scene would take the link for lost
        m_director->ReplaceScene(KGameWorld::scene());
        m_director->RunFrame();
        ASSERT_TRUE(g_pGameWorld);
        TakeSent();
    }

    void TearDown() override {
        CoreFixture::TearDown();
        m_director.reset();
    }

    static Hud& TheHud() { return g_pGameWorld->GetHud(); }
    static WindowStack& Windows() { return g_pGameWorld->Windows(); }
    static SocialWindows& Social() { return g_pGameWorld->Social(); }

    void Frame() {
        Step();
        m_director->RunFrame();
    }

    // Hands the recorded notifications to the HUD and forgets them.
    void Deliver() {
        for (const CoreNotification& notification : m_callback.notifications) TheHud().CoreDataChanged(notification);
        m_callback.notifications.clear();
    }

    void Touch(engine::TouchPhase phase, engine::Vec2 at, int finger = 0) {
        m_director->InputTouch(phase, at, finger);
        m_director->RunFrame();
    }

    std::unique_ptr<engine::Director> m_director;
};

// The same, but the core's notifications reach the scene's windows, as they do in the game, instead of the record.
class LiveHudFixture : public HudFixture {
public:
    void SetUp() override {
        HudFixture::SetUp();
        SetClientCallback(&g_ClientCallback);
    }

    void TearDown() override {
        SetClientCallback(&m_callback);
        HudFixture::TearDown();
    }
};

}  // namespace support
