/*
 * Shows the list of tasks and, for the chosen one, its description and steps. Tapping a task
 * stores its number, empties both detail lists and sends a request; the details then come in
 * through AddMsgInfo, entry by entry. m_nCurTask ties the parts together: it decides which button
 * is marked and what ReloadCurTask asks for.
 */
#include "ui/misc/task_info.h"

#include <cstdint>
#include <cstdlib>

#include "core/core_shell.h"
#include "engine/rich_text.h"
#include "engine/widgets/list_view.h"
#include "ui/base/dialog_frame.h"
#include "ui/misc/script_text.h"

namespace {

constexpr std::string_view TASK_TITLE = "Nhiệm vụ";
constexpr std::string_view TASK_TOTAL_TAB = "Tất cả";
constexpr std::string_view TASK_DESC_TITLE = "Giới thiệu nhiệm vụ";
constexpr std::string_view TASK_STEP_TITLE = "Các bước nhiệm vụ";

// Stand in the taskNumber of a KTaskInfo in place of a task, and tell AddMsgInfo which list the
// entry belongs to.
constexpr int kDescriptionList = -1;
constexpr int kStepList = -2;

constexpr float kTextSize = 22;
constexpr Color kTextColor = kInkColor;
constexpr Size kTaskSize{272, 46};

// A row of the task list that remembers its task's number, so a selection can be turned from a
// list index into a task.
class TaskButton final : public engine::Layout {
public:
    // The sign of the number is dropped: a task sent as -12 is kept as 12. ReloadCurTask depends
    // on this, as it takes numbers of 0 and below for no choice.
    explicit TaskButton(const KTaskIndex& task)
        : Layout(kTaskSize),
          m_nTask(static_cast<int>(std::abs(int64_t{task.taskNumber}))),
          m_Highlight(AddPicture(*this, "ui/task/task-btn.png", {0, 23}, kMiddleLeft)),
          m_Icon(AddPicture(*this, {}, {6, 23}, kMiddleLeft)) {
        AddLabel(*this, {.text = tcvn2utf8(task.title),
                         .at = {54, 23},
                         .anchor = kMiddleLeft,
                         .look = kAmberText,
                         .box = {kTaskSize.width - 54, kTaskSize.height},
                         .verticalAlign = VerticalAlign::Center});
    }

    int Task() const { return m_nTask; }

    // The icon is created without a picture and gets one here, so a new button needs this call
    // even when it is not marked.
    void SetMarked(bool marked) {
        m_Highlight.SetVisible(marked);
        m_Icon.SetPicture(marked ? "ui/task/task-icon-clicked.png" : "ui/task/task-icon-normal.png");
    }

private:
    int m_nTask;
    engine::Sprite& m_Highlight;
    engine::Sprite& m_Icon;
};

// The page holds the list; the pointer returned is for filling it later.
engine::ListView* AddList(engine::Node& page, const Rect& place) {
    auto& list = page.Add<engine::ListView>({.at = place.Origin()}, place.GetSize());
    list.SetItemAlignment(Align::Center);
    return &list;
}

void AddHeading(engine::Node& page, std::string_view text, Vec2 at) {
    AddLabel(page, {.text = text, .at = at, .look = kCaptionText});
}

}  // namespace

KuiTaskInfo::KuiTaskInfo(iCoreShell& shell) : KuiWindow(TouchPolicy::Modal), m_Shell(shell) {
    auto& frame = AddOnePageFrame(TASK_TITLE, TASK_TOTAL_TAB);

    auto& page = AddPicture(frame.getContainer(), "ui/task/task-bg.png", {0, 0});
    AddHeading(page, TASK_DESC_TITLE, {413, 513});
    AddHeading(page, TASK_STEP_TITLE, {413, 192});
    m_pTasks = AddList(page, {16, 16, 305, 532});
    m_pDescription = AddList(page, {351, 236, 568, 258});
    m_pSteps = AddList(page, {351, 25, 568, 150});
    m_pTasks->onSelect = [this](int index) { selectedMainListItemEvent(index); };
}

// An entry for the task already chosen is marked as it arrives. Before any choice m_nCurTask is 0.
void KuiTaskInfo::AddMsgIndex(const KTaskIndex& task) {
    auto& button = m_pTasks->AddItem<TaskButton>(task);
    button.SetMarked(button.Task() == m_nCurTask);
}

// Entries are appended in the order they come, and one with any other number is dropped.
void KuiTaskInfo::AddMsgInfo(const KTaskInfo& entry) {
    if (entry.taskNumber != kDescriptionList && entry.taskNumber != kStepList) return;
    engine::ListView& list = entry.taskNumber == kDescriptionList ? *m_pDescription : *m_pSteps;
    list.AdoptItem(MakeListItem(MakeScriptText(entry.text, list.Width() - 5, kTextSize, kTextColor)));
}

// The lists are emptied before the request because AddMsgInfo only appends; otherwise the new
// details would follow the old ones.
void KuiTaskInfo::ReloadCurTask() {
    if (m_nCurTask <= 0) return;
    m_pDescription->RemoveAllItems();
    m_pSteps->RemoveAllItems();
    m_Shell.OperationRequest(OP_TASK_CONTENT_REQUEST, m_nCurTask);
}

// Expects an index within the list, since the item is used unchecked after the marks are set.
void KuiTaskInfo::selectedMainListItemEvent(int index) {
    for (int other = 0; other < m_pTasks->ItemCount(); ++other) {
        m_pTasks->Item<TaskButton>(other)->SetMarked(other == index);
    }
    // Set before the reload, which reads it.
    m_nCurTask = m_pTasks->Item<TaskButton>(index)->Task();
    ReloadCurTask();
}
