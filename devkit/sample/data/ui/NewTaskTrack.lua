-- Fills the task tracker.

Include("\\Ui\\TaskCommon.lua")

function newtaskrequesttrack()
    NewTask_TaskTrack(TRAINING_TITLE .. ": " .. TrainingProgress())
    NewTask_GetTaskTrack()
end
