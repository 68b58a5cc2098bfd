#include "ui/login/init_scene.h"

#include <algorithm>
#include <string>

#include "base/ini_file.h"
#include "core/core_shell.h"
#include "core/options.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "ui/base/ui_base.h"
#include "ui/login/game_entry.h"
#include "ui/login/server_list_scene.h"
#include "ui/login/sound_effects.h"
#include "ui/social/emoji.h"

namespace {

constexpr int kMissingOption = -1;
constexpr int kFullVolume = 100;
constexpr int kLowestDisplayRate = 20;  // frames a second

int DefaultOption(int option) {
    if (option == OPTION_MUSIC_VOLUME || option == OPTION_EFFECTS_VOLUME) return kFullVolume;
    return option == OPTION_COMPARE_EQUIPMENT ? 1 : 0;
}

void LoadStoredOptions() {
    const KIniFile& settings = g_UiBase.GetCommSettingFile();
    for (int option = 0; option < kCoreOptionCount; ++option) {
        const int stored = settings.GetInteger("Options", std::to_string(option), kMissingOption);
        SetCoreOption(option, stored == kMissingOption ? DefaultOption(option) : stored);
    }
    for (int room = 0; room < kChatOptionCount; ++room) {
        SetChatSettingOption(room, settings.GetInteger("ChatOptions", "ChatRoom_" + std::to_string(room), 1));
    }
    g_UiBase.CloseCommSettingFile(false);
}

void CreateCore() {
    g_pCoreShell = CoreGetShell();
    const engine::Size area = engine::VisibleSize();
    g_pCoreShell->SetRepresentAreaSize(static_cast<int>(area.width), static_cast<int>(area.height));
    g_pCoreShell->SetCallDataChangedNofify(&g_pGameEntry->ClientCallback());
}

void preloadSFX() {
    for (const std::string_view effect : kPreloadedEffects) engine::Audio::Instance().PreloadEffect(effect);
}

void initScene() {
    if (!g_bInitCore) {
        CreateCore();
        LoadStoredOptions();
        g_bInitCore = true;
    }
    ApplySoundAndDisplayOptions();
    if (auto& audio = engine::Audio::Instance(); !audio.IsMusicPlaying()) audio.PlayMusic("music/10.mp3", true);
    preloadSFX();
    Emoji::loadEmoji();
}

}  // namespace

void ApplySoundAndDisplayOptions() {
    auto& audio = engine::Audio::Instance();
    audio.SetMusicVolume(static_cast<float>(GetCoreOption(OPTION_MUSIC_VOLUME)) / kFullVolume);
    audio.SetEffectsVolume(static_cast<float>(GetCoreOption(OPTION_EFFECTS_VOLUME)) / kFullVolume);
    // The option may come from a file that was edited by hand.
    const double extraFrames = std::max(GetCoreOption(OPTION_DISPLAY_RATE), 0);
    engine::Director::Instance().SetFrameInterval(1 / (kLowestDisplayRate + extraFrames));
}

KuiInit::KuiInit() { ScheduleUpdate(); }

void KuiInit::Show() { engine::Director::Instance().ReplaceScene<KuiInit>(); }

void KuiInit::Update(float) {
    UnscheduleUpdate();
    initScene();
    engine::Director::Instance().ReplaceScene<KuiSelServer>();
}
