-- Fills the task book.

Include("\\Ui\\TaskCommon.lua")

DESCRIPTION_LIST = -1
STEP_LIST = -2

function DescribeQuest()
    NewTask_TaskTextOut(DESCRIPTION_LIST, "Mùa đông sắp đến mà người già trong làng chưa đủ áo ấm. " ..
        "Trưởng Làng cần người giúp một tay. Sói Xám ở " .. GetWorldName(WILD_MAP) .. " có bộ da rất dày.")
    NewTask_TaskTextOut(DESCRIPTION_LIST, format("Phần thưởng: %d tiền và một Hộp Quà.", QUEST_REWARD))

    local steps, due = QuestSteps()
    for step = 1, min(due, getn(steps)) do
        local mark = ""
        if step < due then
            mark = " - xong"
        end
        NewTask_TaskTextOut(STEP_LIST, step .. ". " .. steps[step] .. mark)
    end
end

function DescribeTraining()
    NewTask_TaskTextOut(DESCRIPTION_LIST, "Hãy đến " .. GetWorldName(WILD_MAP) .. " đánh quái để nâng cao võ nghệ.")
    NewTask_TaskTextOut(STEP_LIST, TrainingProgress())
end

function newtaskrequestindex()
    if GetTask(QUEST_TASK) ~= STAGE_DONE then
        NewTask_AddIndex(QUEST_TASK, QUEST_TITLE, 0)
    end
    NewTask_AddIndex(TRAINING_TASK, TRAINING_TITLE, 0)
    NewTask_GetTaskIndex()
end

function newtaskrequestcontent(task)
    if task == QUEST_TASK then
        DescribeQuest()
    elseif task == TRAINING_TASK then
        DescribeTraining()
    else
        NewTask_GetTaskInfo(task)
    end
end
