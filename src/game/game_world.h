// The main game scene. It runs the frame loop and owns the parts below, each of which has its own header:
//
//     g_pGameWorld->Windows().IsOpen(WindowTag::NpcShop);  // game/window_stack.h
//     g_pGameWorld->Items().OpenBag();                     // game/item_windows.h
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "base/game_text.h"
#include "core/chat_view.h"
#include "core/client_callback.h"
#include "engine/layer.h"
#include "engine/texture.h"
#include "net/protocol/message_sizes.h"
#include "ui/base/scene_views.h"
#include "ui/base/ui_base.h"

class AutoPlayWindows;
class CGameClient;
class iCoreShell;
class CharacterWindows;
class ChatRouting;
class DialogueWindows;
class Hud;
class ItemWindows;
class MapView;
class SceneWindows;
class ServerLink;
class SocialWindows;
class SystemMessages;
class TradeWindows;

namespace engine {
class Sprite;
}
class WindowFamily;
class WindowStack;

class KGameWorld final : public engine::Layer,
                         public IWorldChangeView,
                         public IPrivateSettingsUser,
                         public IGameSceneView {
public:
    // For Director::ReplaceScene. The game client's frames wait in its buffer until the scene's first update.
    static std::unique_ptr<engine::Node> scene();

    explicit KGameWorld(iCoreShell& shell);
    ~KGameWorld() override;

    // The scene exists only while the core does.
    iCoreShell& Shell() const { return m_Shell; }

    MapView& Map() const { return *m_pMap; }                       // game/paint/map_view.h
    Hud& GetHud() const { return *m_pHud; }                        // game/hud/hud.h
    WindowStack& Windows() const { return *m_pWindows; }           // game/window_stack.h
    SystemMessages& Messages() const { return *m_pMessages; }      // game/system_messages.h
    ServerLink& Link() const { return *m_pLink; }                  // game/server_link.h
    ItemWindows& Items() const { return *m_pItems; }               // game/item_windows.h
    TradeWindows& Trade() const { return *m_pTrade; }              // game/trade_windows.h
    ChatRouting& Chat() const { return *m_pChat; }                 // game/chat/chat_routing.h
    SocialWindows& Social() const { return *m_pSocial; }           // game/social_windows.h
    DialogueWindows& Dialogue() const { return *m_pDialogue; }     // game/dialogue_windows.h
    CharacterWindows& Character() const { return *m_pCharacter; }  // game/character_windows.h
    AutoPlayWindows& AutoPlay() const { return *m_pAutoPlay; }     // game/autoplay_windows.h
    SceneWindows& Scene() const { return *m_pSceneWindows; }       // game/scene_windows.h

    // The name of the player's character; empty until it is known.
    const GameText& SelfName() const { return m_szSelfName; }

    // Offers a notification of the core to every part.
    void CoreDataChanged(const CoreNotification& notification);

    // Each asks every family of windows.
    void LoadPrivateSetting(const KIniFile& file) override;
    void SavePrivateSetting(KIniFile& file) override;

    void NotifyToCloseIfVisible() override;
    void NotifyToSyncWorld() override;
    void NotifyToQuitGame() override;
    void NotifyToChangeWorld() override;
    void SetMapZoom(int option) override;
    bool isGameLoopPerfect() const override;
    void RemoveSkillSettings() override;
    // Logic steps taken since the logic clock was last restarted.
    uint32_t StepCount() const { return m_nStepCount; }

protected:
    void Update(float seconds) override;
    void Draw(engine::Renderer& renderer) override;
    void OnTouches(engine::TouchPhase phase, std::span<const engine::Touch> touches) override;

private:
    std::array<WindowFamily*, 8> Families() const;
    void BuildTouchMarker();
    void LoadMapZoom();
    void NotifyToStartGame();

    // A frame from the game server whose messages are being handed on; what a display frame left waits here.
    struct ReceivedFrame {
        ReceivedFrame(const CGameClient* from, ByteView received)
            : client(from), bytes(received.begin(), received.end()) {}

        const CGameClient* client;
        // A message may replace the game client or end the game, and so free what it received: the walk is over a
        // copy.
        const Bytes bytes;
        MessageWalk walk{bytes};
    };

    // game_world_loop.cpp
    void TakeGameMessages();
    void StepCore();
    void RestartLogicClock();

    // game_world_touch.cpp
    void OnMapTouch(engine::Vec2 point);
    void ShowTouchMarker(engine::Vec2 point);

    iCoreShell& m_Shell;
    MapView* m_pMap = nullptr;
    std::unique_ptr<WindowStack> m_pWindows;
    std::unique_ptr<SystemMessages> m_pMessages;
    std::unique_ptr<ServerLink> m_pLink;
    std::unique_ptr<Hud> m_pHud;
    std::unique_ptr<SceneWindows> m_pSceneWindows;
    std::unique_ptr<ItemWindows> m_pItems;
    std::unique_ptr<TradeWindows> m_pTrade;
    std::unique_ptr<ChatRouting> m_pChat;
    std::unique_ptr<SocialWindows> m_pSocial;
    std::unique_ptr<DialogueWindows> m_pDialogue;
    std::unique_ptr<CharacterWindows> m_pCharacter;
    std::unique_ptr<AutoPlayWindows> m_pAutoPlay;
    std::unique_ptr<ReceivedFrame> m_pFrame;

    engine::Sprite* m_pTouchMarker = nullptr;
    std::vector<engine::TexturePtr> m_TouchAnimation;

    NotificationHandlers m_Handlers;  // of the scene itself
    GameText m_szSelfName;
    std::mutex m_SceneMutex;    // held by every update pass
    uint32_t m_nStepCount = 0;  // since the logic clock was last restarted
    uint32_t m_nDrawCount = 0;
    bool m_bQuitting = false;
};

// Null outside the game scene.
inline KGameWorld* g_pGameWorld = nullptr;
