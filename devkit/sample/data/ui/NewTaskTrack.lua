-- Fills the task tracker.

Include("\\Ui\\TaskCommon.lua")

function newtaskrequesttrack()
    local steps, due = QuestSteps()
    if steps[due] then
        NewTask_TaskTrack(QUEST_TITLE .. ": " .. steps[due])
    end
    NewTask_TaskTrack(TRAINING_TITLE .. ": " .. TrainingProgress())
    NewTask_GetTaskTrack()
end
