#include "app/game_app.h"

#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <utility>

#include "base/deployment.h"
#include "base/file_path.h"
#include "base/image_store.h"
#include "base/pak_file.h"
#include "base/pak_list.h"
#include "base/string_util.h"
#include "core/core.h"
#include "core/core_shell.h"
#include "core/login_session.h"
#include "core/protocol/client_commands.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/home.h"
#include "engine/log.h"
#include "engine/message_box.h"
#include "engine/stored_settings.h"
#include "engine/texture_cache.h"
#include "game/client_callback.h"
#include "game/game_world.h"
#include "net/game_client.h"
#include "scene/sprite_frames.h"
#include "ui/base/ui_base.h"
#include "ui/base/vocabulary.h"
#include "ui/login/game_entry.h"
#include "ui/login/init_scene.h"
#include "ui/login/update/splash_scene.h"

namespace {

constexpr Size kDesignSize{1280, 720};
constexpr float kDesignAspect = 1.7777778f;
constexpr double kLaunchFrameInterval = 1.0 / 60;
constexpr size_t kTexturesFreedAtOnce = 100;

// The login flow lies below the game: this is its way into the game scene and to the game's client callback.
class GameEntry final : public IGameEntry {
public:
    IClientCallback& ClientCallback() override { return g_ClientCallback; }
    std::unique_ptr<engine::Node> GameScene() override { return KGameWorld::scene(); }
};

GameEntry g_GameEntry;

// Gives the box, which may be taken back once it is no longer news.
engine::MessageBox ReportInitError(engine::DisplayView text) {
    engine::MessageBox box{.text = engine::DisplayText(text), .title = "Init Error"};
    engine::ShowMessageBox(box.text, box.title);
    return box;
}

// The design area grows along whichever side the display has more of.
void FitDesignResolution(engine::Director& director) {
    const Size display = director.PixelSize();
    const float aspect = display.width / display.height;
    if (aspect > kDesignAspect) {
        director.SetDesignResolution({kDesignSize.width * aspect, kDesignSize.height}, engine::FixedSide::Height);
    } else {
        director.SetDesignResolution({kDesignSize.width, kDesignSize.height / aspect}, engine::FixedSide::Width);
    }
}

// A write to a connection that the server has closed must fail, not end the process.
void IgnoreBrokenPipes() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (sigemptyset(&ignore.sa_mask) != 0 || sigaction(SIGPIPE, &ignore, nullptr) != 0) {
        ReportInitError("Failed to Init");
        std::exit(EXIT_FAILURE);
    }
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGPIPE);
    if (pthread_sigmask(SIG_BLOCK, &blocked, nullptr) != 0) ReportInitError("Failed to Init");
}

void copyPackageINI() {
    const std::string asset = "package.ini";
    const std::string copy = engine::home::PathOf(engine::home::kPackIndex);
    const auto report = [](const std::string& path) {
        engine::ShowMessageBox(engine::DisplayView(path), "Package File Copy Error");
    };

    const auto content = engine::ReadAsset(asset);
    if (!content) return report(engine::AssetPath() + asset);
    if (!engine::WriteFileAtomically(copy, *content)) report(copy);
}

void OpenPacks() {
    copyPackageINI();
    if (g_pcPakList.Open() == 0) ReportInitError("Failed to Open PackList");
    _getinidata.ForgetFrames();
}

// A damaged pack that the update brought loses its version, so that the update fetches it whole. Gives their names,
// empty when there was none.
std::string ForgetDamagedPacks() {
    std::string names;
    for (const std::string& name : g_pcPakList.Damaged()) {
        if (engine::GetStoredSetting(name).empty()) continue;  // not the update's
        engine::SetStoredSetting(name, "");
        names += (names.empty() ? "" : ", ") + name;
    }
    if (!names.empty()) engine::Log("Damaged packs: %s", names.c_str());
    return names;
}

}  // namespace

KGameApp::KGameApp(AppHost host) : m_Host(std::move(host)) { g_pGameEntry = &g_GameEntry; }

KGameApp::~KGameApp() {
    g_pGameEntry = nullptr;
    StopAccountClient();
    g_pAcclient.reset();
    DropGameClient();
    if (std::exchange(g_bInitCore, false)) {
        g_ReleaseCore();
        g_pCoreShell = nullptr;
    }
    g_UiBase.Release();
    engine::Audio::Instance().End();
    engine::TextureCache::Instance().SetFallbackReader(nullptr);
    g_pcPakList.Close();
}

engine::DirectorOptions KGameApp::MakeDirectorOptions(std::optional<engine::WindowOptions> window) {
    return {.window = std::move(window), .defaultFont = std::string(kUiFont)};
}

bool KGameApp::OnLaunch() {
    auto& director = engine::Director::Instance();
    FitDesignResolution(director);
    director.SetFrameInterval(kLaunchFrameInterval);
    IgnoreBrokenPipes();
    LoadDeployment();
    engine::TextureCache::Instance().SetFallbackReader(ReadGameFile);
    onPermissionReady(true);
    return true;
}

void KGameApp::onPermissionReady(bool granted) {
    if (!granted) return;
    g_UiBase.Init();
    // Other threads may be reading the paths when this step is repeated.
    if (m_SDcardDirPath != engine::WritablePath()) m_SDcardDirPath = engine::WritablePath();
    if (m_PreDownloadDirPath != engine::PreDownloadPath()) m_PreDownloadDirPath = engine::PreDownloadPath();
    StartUpdate();
}

void KGameApp::StartUpdate(bool dataDamaged) {
    engine::Director::Instance().ReplaceScene<SplashScene>(
        UpdateContext{.appVersion = Version(), .onGameReady = [this] { onGameReady(); }, .dataDamaged = dataDamaged});
}

void KGameApp::onGameReady() {
    m_bIsClientConnecting = false;
    m_ImageStore.Init();
    OpenPacks();
    const std::string damaged = ForgetDamagedPacks();
    if (damaged.empty()) return KuiInit::Show();
    // The first time they are fetched again at once, and the player is told in one box. Packs that come damaged again
    // are the player's to try once more, from the update's popup, so that a server cannot keep the client fetching, and
    // no game starts on them; the popup is then all the player should face, and the first news is taken back.
    if (m_DamagedPacksNews) {
        engine::WithdrawMessageBox(*m_DamagedPacksNews);
        return StartUpdate(true);
    }
    m_DamagedPacksNews = ReportInitError(engine::DisplayText("A damaged pack is fetched again: " + damaged));
    StartUpdate();
}

void KGameApp::finishDownload(bool succeeded) {
    if (succeeded) OpenPacks();
    KuiInit::Show();
}

void KGameApp::OnBackground() {
    engine::Director::Instance().StopAnimation();
    engine::Audio::Instance().PauseMusic();
    engine::Audio::Instance().PauseEffects();
}

void KGameApp::OnForeground() {
    engine::Director::Instance().ResumeAnimation();
    engine::Audio::Instance().ResumeMusic();
    engine::Audio::Instance().ResumeEffects();
}

void KGameApp::OnFrameEnd() {
    if (m_bFreeingTextures) requestFreeMemory();
}

void KGameApp::requestFreeMemory() {
    m_bFreeingTextures = engine::TextureCache::Instance().DropUnused(kTexturesFreedAtOnce) == kTexturesFreedAtOnce;
}

void KGameApp::onCaptchaSuccess() { ::onCaptchaSuccess(); }

std::string KGameApp::getKey() { return GetDeployment().app.downloadKey; }

int64_t KGameApp::getTextureMemoryUsage() {
    return static_cast<int64_t>(engine::TextureCache::Instance().MemoryBytes());
}

uint32_t KGameApp::Version() const {
    const auto fromHost = m_Host.getVersion ? m_Host.getVersion() : std::nullopt;
    return fromHost.value_or(static_cast<uint32_t>(ParseInteger(GetDeployment().app.version)));
}
