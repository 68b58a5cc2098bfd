-- The tasks that the client works out by itself. The server tells about all the others.

Include("\\Ui\\QuestData.lua")

TRAINING_TASK = 900
TRAINING_TITLE = "Rèn luyện"

-- The next round level.
function TrainingGoal()
    return (floor(GetLevel() / 10) + 1) * 10
end

function TrainingProgress()
    return format("Đạt cấp %d (%d/%d)", TrainingGoal(), GetLevel(), TrainingGoal())
end

-- The quest's steps, and the number of the one that is due: one more than the last when it is over.
function QuestSteps()
    local stage = GetTask(QUEST_TASK)
    local pelts = min(GetItemCount(PELT_NATURE, PELT_GENRE, PELT_DETAIL), QUEST_PELTS)
    local due = 1
    if stage == STAGE_CARRY_LETTER then
        due = 2
    elseif stage == STAGE_GATHER_PELTS and pelts < QUEST_PELTS then
        due = 3
    elseif stage == STAGE_GATHER_PELTS then
        due = 4
    elseif stage == STAGE_DONE then
        due = 5
        pelts = QUEST_PELTS
    end
    local steps = {
        "Gặp " .. ELDER_LINK,
        "Đưa thư cho " .. HEALER_LINK,
        format("Da Sói ngoài %s (%d/%d)", GATE_LINK, pelts, QUEST_PELTS),
        "Giao Da Sói cho " .. ELDER_LINK,
    }
    -- A link takes taps only on its own map: in the wild the steps lead to the wolves and back to the gate.
    local map = GetWorldPos()
    if map == WILD_MAP then
        steps[3] = format("Da Sói ở %s (%d/%d)", WOLVES_LINK, pelts, QUEST_PELTS)
        steps[4] = "Về " .. HOME_GATE_LINK .. " giao Da Sói"
    end
    return steps, due
end
