// The scene's start and end, the offer of notifications, the private settings and the way into and out of the game.
#include "game/game_world.h"

#include <algorithm>

#include "base/ini_file.h"
#include "core/core.h"
#include "core/core_shell.h"
#include "core/item/item_views.h"
#include "core/login_session.h"
#include "core/npc/npc.h"
#include "core/options.h"
#include "core/player/player.h"
#include "core/world/sub_world.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/texture_cache.h"
#include "game/autoplay_windows.h"
#include "game/character_windows.h"
#include "game/chat/chat_routing.h"
#include "game/dialogue_windows.h"
#include "game/hud/hud.h"
#include "game/hud/skill_pad.h"
#include "game/item_windows.h"
#include "game/paint/map_view.h"
#include "game/scene_windows.h"
#include "game/server_link.h"
#include "game/social_windows.h"
#include "game/system_messages.h"
#include "game/trade_windows.h"
#include "game/window_stack.h"
#include "net/game_client.h"
#include "scene/scene_place.h"
#include "ui/login/init_scene.h"

namespace {

// The map is the lowest layer here; the touch marker, for one, is added at kWindowZ.
constexpr int kMapZ = 0;

constexpr int kDefaultZoomOption = 10;
constexpr float kLeastZoom = 0.8f;
constexpr float kGreatestZoom = 2.5f;
// With the default option of 10 the scale is 0.8 + 10 * 0.017 = 0.97, and an option of 100 gives
// just the greatest zoom, 2.5.
constexpr float kZoomPerOption = 0.017f;

}  // namespace

WindowFamily::WindowFamily(KGameWorld& world, WindowStack& windows)
    : m_World(world), m_Windows(windows), m_Shell(world.Shell()) {}

std::unique_ptr<engine::Node> KGameWorld::scene() { return std::make_unique<KGameWorld>(*g_pCoreShell); }

KGameWorld::KGameWorld(iCoreShell& shell) : m_Shell(shell) {
    // Set before any part is built, so code that runs while the parts are constructed already
    // finds the scene. The accessors of parts that come later still dereference null pointers at
    // that point.
    g_pGameWorld = this;
    if (auto& audio = engine::Audio::Instance(); audio.IsMusicPlaying()) audio.StopMusic();
    EnableTouch(engine::kWidgetTouchPriority, engine::TouchMode::Multi);
    ScheduleUpdate();
    // Zeroes the step count and starts the timer together. StepsDue measures from that start, so
    // one without the other would leave the steps taken and the steps due out of line.
    RestartLogicClock();

    m_pWindows = std::make_unique<WindowStack>(shell, *this);
    m_pMessages = std::make_unique<SystemMessages>(shell, *this);
    m_pLink = std::make_unique<ServerLink>(*this);
    m_pMap = &Add<MapView>({.z = kMapZ});
    m_pHud = std::make_unique<Hud>(shell, *this);

    // Last, with the map and the HUD in place.
    m_pSceneWindows = std::make_unique<SceneWindows>(*this, *m_pWindows);
    m_pChat = std::make_unique<ChatRouting>(*this, *m_pWindows);
    m_pItems = std::make_unique<ItemWindows>(*this, *m_pWindows);
    m_pTrade = std::make_unique<TradeWindows>(*this, *m_pWindows);
    m_pSocial = std::make_unique<SocialWindows>(*this, *m_pWindows);
    m_pDialogue = std::make_unique<DialogueWindows>(*this, *m_pWindows);
    m_pCharacter = std::make_unique<CharacterWindows>(*this, *m_pWindows);
    m_pAutoPlay = std::make_unique<AutoPlayWindows>(*this, *m_pWindows);
    // Families() is read at each call, not captured, and its entries are null until the eight
    // families above exist. The callback must therefore not run before the constructor has filled
    // them all.
    m_pMap->onFigurePart = [this](FigureView view, const KRUImage& record, PartGroup group, int part, int order) {
        for (WindowFamily* family : Families()) family->DrawPrimitives_Custom(view, record, group, part, order);
    };

    BuildTouchMarker();
    LoadMapZoom();

    m_Handlers.On(NTF_SYSTEM_MESSAGE, [this](const KSystemMessage& message) { m_pMessages->AMessageArrival(message); });
    m_Handlers.On(NTF_START_GAME, [this] { NotifyToStartGame(); });
    m_Handlers.On(NTF_QUIT_GAME, [this] { NotifyToQuitGame(); });

    // These globals hold plain pointers to the scene and its parts, so the destructor has to take
    // back each one that is set here.
    g_pChatView = m_pChat.get();
    g_pLinkDescView = m_pItems.get();
    g_pWorldChangeView = this;
    g_UiBase.SetPrivateSettingsUser(this);
}

// The body runs before the members are destroyed, so the globals are cleared while the chat and
// item families can still be compared with them. A view pointer is cleared only if it still names
// this scene's object; one that something else has replaced is left alone.
KGameWorld::~KGameWorld() {
    g_UiBase.SetPrivateSettingsUser(nullptr);
    if (g_pWorldChangeView == this) g_pWorldChangeView = nullptr;
    if (g_pChatView == m_pChat.get()) g_pChatView = nullptr;
    if (g_pLinkDescView == m_pItems.get()) g_pLinkDescView = nullptr;
    // Update holds this mutex for its whole pass, so the scene's pointer is not cleared in the
    // middle of a pass on another thread.
    const std::lock_guard lock(m_SceneMutex);
    g_pGameWorld = nullptr;
}

// Every broadcast to the families goes through this list, in this order. A new family needs an
// entry here and a larger array size, here and in the header, or it receives no notifications,
// settings or refreshes.
std::array<WindowFamily*, 8> KGameWorld::Families() const {
    return {m_pSceneWindows.get(), m_pChat.get(),     m_pItems.get(),     m_pTrade.get(),
            m_pSocial.get(),       m_pDialogue.get(), m_pCharacter.get(), m_pAutoPlay.get()};
}

// The scene's own handlers run first. On NTF_START_GAME the settings call and OnStartGame are
// therefore over before the HUD and the families see the notification itself.
void KGameWorld::CoreDataChanged(const CoreNotification& notification) {
    m_Handlers.Dispatch(notification);
    m_pHud->CoreDataChanged(notification);
    for (WindowFamily* family : Families()) family->CoreDataChanged(notification);
}

void KGameWorld::LoadMapZoom() {
    m_pMap->setMapScale(1);
    const int option =
        g_UiBase.GetCommSettingFile().GetInteger("Options", std::to_string(OPTION_MAP_ZOOM), kDefaultZoomOption);
    g_UiBase.CloseCommSettingFile(false);
    SetCoreOption(OPTION_MAP_ZOOM, option);
    SetMapZoom(option);
}

// The clamp covers options outside the useful range: 120 would give 2.84 and becomes 2.5, and a
// negative option becomes 0.8.
void KGameWorld::SetMapZoom(int option) {
    m_pMap->setMapScale(
        std::clamp(kLeastZoom + static_cast<float>(option) * kZoomPerOption, kLeastZoom, kGreatestZoom));
}

// ---- Private settings

void KGameWorld::LoadPrivateSetting(const KIniFile& file) {
    for (WindowFamily* family : Families()) family->LoadPrivateSetting(file);
}

void KGameWorld::SavePrivateSetting(KIniFile& file) {
    for (WindowFamily* family : Families()) family->SavePrivateSetting(file);
}

// ---- Into and out of the game

void KGameWorld::NotifyToStartGame() {
    // Draw refreshes this name on later passes; taking it here makes it available before the
    // families' OnStartGame.
    m_szSelfName = m_Shell.GetPlayerNpc().m_strName;
    g_UiBase.SetUserAccount(m_ClientChoices.GetAccountPassword().account, m_ClientChoices.roleName);
    g_UiBase.LoadPrivateSetting();
    for (WindowFamily* family : Families()) family->OnStartGame();
}

void KGameWorld::NotifyToQuitGame() {
    // Only the first call does the work. The flag is raised before anything is closed, because
    // Update, Draw, the message loop and the map touch all test it and must stop using the world
    // from here on.
    if (m_bQuitting) return;
    m_bQuitting = true;
    // Saved first, while the families, the quick-use row and the world still hold what is to be
    // written.
    g_UiBase.SavePrivateSetting();
    StopAccountClient();
    g_pAcclient.reset();
    DropGameClient();
    g_SubWorldSet.Close();
    g_cImeItem.DeleteAll();  // so that the next character does not find this one's quick-use row
    g_ScenePlace.ClosePlace();
    // The start screen loads its own pictures and sounds; what the world used goes.
    engine::TextureCache::Instance().DropUnused();
    engine::Audio::Instance().End();
    KuiInit::Show();
}

void KGameWorld::NotifyToChangeWorld() { m_pSceneWindows->NotifyToChangeWorld(); }

void KGameWorld::RemoveSkillSettings() { m_pHud->Skills().RemoveSkillSettings(); }
