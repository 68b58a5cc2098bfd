#include "ui/login/trans_scene.h"

#include <utility>

#include "base/format.h"
#include "base/random.h"
#include "core/core.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "ui/base/vocabulary.h"

namespace {

constexpr int kPictureCount = 5;
// The counter's marks: where each stage starts, and the end.
constexpr int kPlacingMark = 100;
constexpr int kCatchingUpMark = 200;
constexpr int kMaximum = 300;
constexpr int kRunaway = 999;

constexpr float kCaptionSize = 15;
constexpr float kBarHeightScale = 2;

engine::Sprite& AddBackdrop(engine::Node& screen) {
    const Size size = VisibleSize();
    auto& backdrop =
        screen.Add<engine::Sprite>({.at = size.Center(), .z = 0}, Format("transcene%d.png", g_Random(kPictureCount)));
    if (!backdrop.HasPicture()) backdrop.SetPicture("transcene0.png");
    if (backdrop.Width() > 0 && backdrop.Height() > 0) {
        backdrop.SetScale(size.width / backdrop.Width(), size.height / backdrop.Height());
    }
    return backdrop;
}

bool IsPlayerPlaced(const iCoreShell& shell) {
    if (!m_bIsPlayerInGame || shell.GetPlayer().m_nIndex <= 0) return false;
    const MapPoint at = shell.GetPlayerNpc().GetMpsPos();
    return at.x != 0 && at.y != 0;
}

}  // namespace

KuiTransScene::KuiTransScene(iCoreShell& shell, IGameSceneView& scene, std::function<void()> onLoaded)
    : m_Shell(shell),
      m_Scene(scene),
      m_OnLoaded(std::move(onLoaded)),
      m_Bar(Add<engine::ProgressBar>({.z = 1}, "loading.png")) {
    const Size size = VisibleSize();
    AddBackdrop(*this);
    AddLabel(*this, {.text = "Đang tải bản đồ...",
                     .at = {size.width / 2, size.height / 4 - 70},
                     .anchor = kCenter,
                     .look = OutlinedText(kCaptionSize),
                     .z = 1});
    m_Bar.SetPosition({size.width / 2, size.height / 4 - 50});
    if (m_Bar.Width() > 0) m_Bar.SetScale(size.width / m_Bar.Width(), kBarHeightScale);
    m_Bar.SetPercent(1);
    ScheduleUpdate();
}

void KuiTransScene::Update(float) {
    switch (m_nStage) {
        case Stage::Starting:
            m_nStage = Stage::Placing;
            m_nCounter = kPlacingMark;
            break;
        case Stage::Placing:
            if (m_nCounter < kCatchingUpMark) ++m_nCounter;
            if (IsPlayerPlaced(m_Shell)) {
                m_Scene.NotifyToChangeWorld();
                m_nStage = Stage::CatchingUp;
                m_nCounter = kCatchingUpMark;
            }
            break;
        case Stage::CatchingUp:
            if (m_nCounter < kMaximum) ++m_nCounter;
            if (m_Scene.isGameLoopPerfect()) {
                m_nStage = Stage::Done;
                m_nCounter = kMaximum;
            }
            break;
        case Stage::Done: break;
    }
    m_fPercentage = static_cast<float>(m_nCounter) / kMaximum * 100;
    m_Bar.SetPercent(m_fPercentage);
    if (m_nCounter >= kMaximum || m_nCounter > kRunaway) {
        m_nCounter = 0;
        loadSuccess();
    }
}

void KuiTransScene::loadSuccess() {
    UnscheduleUpdate();
    if (auto loaded = std::exchange(m_OnLoaded, nullptr)) loaded();
    RemoveFromParent();
}
