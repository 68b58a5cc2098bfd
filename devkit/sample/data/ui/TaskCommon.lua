-- The one task that the client works out by itself. The server tells about all the others.

TRAINING_TASK = 900
TRAINING_TITLE = "Rèn luyện"

-- The next round level.
function TrainingGoal()
    return (floor(GetLevel() / 10) + 1) * 10
end

function TrainingProgress()
    return format("Đạt cấp %d (%d/%d)", TrainingGoal(), GetLevel(), TrainingGoal())
end
