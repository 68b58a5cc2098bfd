/*
 * Connects notifications about talk, quests, news and captchas to the windows that show them. Most
 * windows are found again through their tag in the window stack: some handlers open one, others
 * only feed one that is already there. Quest entries arriving without a quest book are dropped,
 * and the first opening of the book asks for the index. The top message and the captcha are added
 * to the world itself, with their own depth.
 */
#include "game/dialogue_windows.h"

#include <utility>

#include "core/core_shell.h"
#include "game/game_world.h"
#include "ui/misc/captcha.h"
#include "ui/misc/give_task_dialog.h"
#include "ui/misc/news_message.h"
#include "ui/misc/npc_talk.h"
#include "ui/misc/sys_message.h"
#include "ui/misc/task_info.h"
#include "ui/misc/top_message.h"

namespace {

constexpr int kCaptchaDecoys = 3;
constexpr int kCaptchaSteps = 2;

}  // namespace

DialogueWindows::DialogueWindows(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {
    AddNewsTickers();

    // Pages, questions and plain talk all use the NpcTalk tag, which is also where
    // DrawPrimitives_Custom looks for the window to draw in.
    m_Handlers.On(NTF_NPC_INFORMATION, [this](const std::vector<KUiInformationParam>& pages) { CreatNpcTalk(pages); });
    m_Handlers.On(NTF_NPC_QUESTION, [this](const KUiQuestionAndAnswer& question, bool) {
        m_Windows.Open<KuiNpcTalk>(WindowTag::NpcTalk, m_Shell, question);
    });
    m_Handlers.On(NTF_NPC_TALK, [this](const GameText& text, int buttons) {
        m_Windows.Open<KuiNpcTalk>(WindowTag::NpcTalk, m_Shell, text, buttons);
    });
    m_Handlers.On(NTF_GIVE_TASK_DIALOG, [this](const KUiQuestionAndAnswer& offer) {
        m_Windows.Open<KuiGiveTaskDialog>(WindowTag::GiveTask, m_Shell, offer);
    });
    m_Handlers.On(NTF_TASK_INDEX, [this](const KTaskIndex& task) { UpdateTaskIndex(task); });
    m_Handlers.On(NTF_TASK_INFO, [this](const KTaskInfo& entry) { UpdateTaskInfo(entry); });
    m_Handlers.On(NTF_RELOAD_TASKS, [this] { ReloadCurTask(); });
    m_Handlers.On(NTF_SHOW_CAPTCHA, [this](int pictureId) { showCaptchaView(pictureId); });
}

// Both last as long as the scene.
void DialogueWindows::AddNewsTickers() {
    const auto add = [this](auto notification, WindowTag tag, KuiNewsMessage::Style style, float y) {
        auto& ticker = m_Windows.Open<KuiNewsMessage>(tag, style);
        ticker.SetPosition({VisibleSize().width / 4, y});
        // The handler holds a reference to the ticker, not its tag. Removing the window while the
        // handler is registered would leave that reference dangling.
        m_Handlers.On(notification, [&ticker](const KNewsMessage& message, const KSystemTime& time) {
            ticker.MessageArrival(message, time);
        });
    };
    // On a view of 1280 by 720 the strip is placed at x 320 and y 640, and the tall ticker below
    // at x 320 and y 125.
    add(NTF_NEWS_MESSAGE, WindowTag::News, KuiNewsMessage::Style::Strip, VisibleSize().height - 80);
    add(NTF_NEWS_MESSAGE2, WindowTag::News2, KuiNewsMessage::Style::Tall, 125);
}

void DialogueWindows::CreatNpcTalk(std::vector<KUiInformationParam> pages, bool keepLineFeeds) {
    // The pages are taken by value: the notification's handler copies its const list once, and the
    // copy is moved into the window.
    if (!pages.empty()) m_Windows.Open<KuiNpcTalk>(WindowTag::NpcTalk, m_Shell, std::move(pages), keepLineFeeds);
}

void DialogueWindows::DrawPrimitives_Custom(FigureView view, const KRUImage& record, PartGroup, int, int) {
    // Images for other views are ignored, and so are dialogue images while no talk window exists.
    if (view != FigureView::Dialogue) return;
    if (auto* talk = m_Windows.Find<KuiNpcTalk>(WindowTag::NpcTalk)) talk->DrawPrimitives(record);
}

void DialogueWindows::ToggleTaskInfo() {
    if (auto* book = m_Windows.Find<KuiTaskInfo>(WindowTag::TaskInfo)) {
        m_Windows.Toggle(WindowTag::TaskInfo);
        // A book that was just hidden is not reloaded; it catches up here when it is shown again.
        if (book->IsVisible()) book->ReloadCurTask();
    } else {
        // The book must exist before the index is requested, because UpdateTaskIndex drops entries
        // that find no book.
        m_Windows.Open<KuiTaskInfo>(WindowTag::TaskInfo, m_Shell);
        m_Shell.OperationRequest(OP_TASK_INDEX_REQUEST);
    }
}

void DialogueWindows::UpdateTaskIndex(const KTaskIndex& task) {
    if (auto* book = m_Windows.Find<KuiTaskInfo>(WindowTag::TaskInfo)) book->AddMsgIndex(task);
}

void DialogueWindows::UpdateTaskInfo(const KTaskInfo& entry) {
    if (auto* book = m_Windows.Find<KuiTaskInfo>(WindowTag::TaskInfo)) book->AddMsgInfo(entry);
}

void DialogueWindows::ReloadCurTask() {
    if (auto* book = m_Windows.Find<KuiTaskInfo>(WindowTag::TaskInfo)) book->ReloadCurTask();
}

void DialogueWindows::OpenInformation(const GameText& text, int kind, const std::optional<KUiPlayerItem>& player) {
    // Without a player the box gets a blank KUiPlayerItem.
    auto& box =
        m_Windows.Open<KuiInformation>(WindowTag::Information, m_Shell, text, kind, player.value_or(KUiPlayerItem{}));
    // The callback ignores which choice closed the box, so every one of them leaves the game.
    // Boxes of other kinds get no callback here.
    if (kind == kPlainInformation) box.onClose = [this](int) { m_World.NotifyToQuitGame(); };
}

void DialogueWindows::CloseInformation(int kind) {
    const auto* box = m_Windows.Find<KuiInformation>(WindowTag::Information);
    // The kind is compared so that a late request to close one question does not take away another
    // that has since replaced it.
    if (box && box->Kind() == kind) m_Windows.Remove(WindowTag::Information);
}

void DialogueWindows::ShowSysMessage(const GameText& text) {
    auto* strip = m_Windows.Find<KuiSysMessage>(WindowTag::SysMessage);
    // The strip is made for the first message and used again for later ones while it exists.
    if (!strip) strip = &m_Windows.Open<KuiSysMessage>(WindowTag::SysMessage);
    strip->MessageArrival(text);
}

void DialogueWindows::ShowTopMessage(const GameText& text) {
    // The banner lies across the system strip's place and lives a second: it is drawn over the strip.
    if (!text.empty()) m_World.Add<KuiTopMessage>({.z = kWindowZ + 2}, text);
}

void DialogueWindows::showCaptchaView(int pictureId) {
    auto& captcha = m_World.Add<uiCaptcha>({.z = kCaptchaZ}, pictureId, kCaptchaDecoys, kCaptchaSteps);
    captcha.onClose = [&shell = m_Shell](int choice) {
        // Only the confirm choice sends true; any other way of closing that reports a choice sends
        // false. The callback holds the shell alone, not this object.
        shell.OperationRequest(OP_CAPTCHA_ANSWER, choice == kConfirmChoice);
    };
}
