-- The level data of every sample skill. `data` holds the numbers of level 1, separated by blanks.

function Numbers(data)
    local numbers = {}
    gsub(data, "(%-?%d+)", function(word) tinsert(%numbers, tonumber(word)) end)
    return numbers
end

-- A fifth more for each level.
function Power(first, level)
    return first + floor(first * (level - 1) / 5)
end

function Cost(numbers, level)
    return numbers[1] + level - 1
end

function Damage(numbers, level)
    local least = Power(numbers[1], level)
    return format("%d,0,%d", least, floor(least * 3 / 2))
end

-- An amount and how many steps it lasts.
function Bonus(numbers, level)
    return Power(numbers[1], level) .. "," .. (numbers[2] or 0)
end

-- One more for every so many levels.
function Count(numbers, level)
    return numbers[1] + floor(level / numbers[2])
end

Rules = {
    skill_cost_v = Cost,
    skill_misslenum_v = Count,
    physicsdamage_v = Damage,
    magicdamage_v = Damage,
    firedamage_v = Damage,
    colddamage_v = Damage,
    lightingdamage_v = Damage,
    earthdamage_v = Damage,
}

function GetSkillLevelData(setting, data, level)
    local rule = Rules[setting] or Bonus
    return rule(Numbers(data), level)
end
