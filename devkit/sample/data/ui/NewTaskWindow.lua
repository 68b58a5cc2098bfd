-- Fills the task book.

Include("\\Ui\\TaskCommon.lua")

DESCRIPTION_LIST = -1
STEP_LIST = -2

function newtaskrequestindex()
    NewTask_AddIndex(TRAINING_TASK, TRAINING_TITLE, 0)
    NewTask_GetTaskIndex()
end

function newtaskrequestcontent(task)
    if task ~= TRAINING_TASK then
        NewTask_GetTaskInfo(task)
        return
    end
    NewTask_TaskTextOut(DESCRIPTION_LIST, "Hãy đến " .. GetWorldName(2) .. " đánh quái để nâng cao võ nghệ.")
    NewTask_TaskTextOut(STEP_LIST, TrainingProgress())
end
