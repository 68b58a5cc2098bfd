// The quest book: the player's tasks on the left, and the description and steps of the chosen one on the right.
#pragma once

#include "core/ui_records.h"
#include "ui/base/window.h"

class iCoreShell;

namespace engine {
class ListView;
}

// Everything in it comes from the task script and from the server, one entry at a time.
class KuiTaskInfo final : public KuiWindow {
public:
    explicit KuiTaskInfo(iCoreShell& shell);

    void AddMsgIndex(const KTaskIndex& task);
    // The entry's number names its list.
    void AddMsgInfo(const KTaskInfo& entry);
    // Empties both lists of details and asks for them again; nothing while no task is chosen.
    void ReloadCurTask();

private:
    void selectedMainListItemEvent(int index);

    iCoreShell& m_Shell;
    engine::ListView* m_pTasks;
    engine::ListView* m_pDescription;
    engine::ListView* m_pSteps;
    int m_nCurTask = 0;
};
