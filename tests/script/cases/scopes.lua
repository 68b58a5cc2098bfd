-- The loop variable is the real counter.
for i = 1, 10 do write(i, " ") i = i + 3 end
print()
-- "until" does not see the body's locals.
done, rounds = nil, 0
repeat local done = 1 rounds = rounds + 1 if rounds == 3 then setglobal("done", 1) end until done
print(rounds)
-- Words that later versions reserve, and the translator's own names, are ordinary names.
local true, __40concat = 1, 2
in = { false = 3 }
function in:true(x) return self.false + x end
print(true .. __40concat, in:true(4), getglobal("in") == in)
-- Parentheses keep all results, and a call may open on the next line.
function two() return 1, 2 end
print
  ((two()))
print(1 < 2 and two(), - -3, 2 ^ -1, 1 <= 1, not (1 >= 2) or 5)
-- Lines survive long strings and split expressions.
local text = [[
a
]] ..
  "b"
print(strlen(text), getinfo(1, "l").currentline)
function locals(a) local b = 5 for i = 1, 1 do setlocal(1, 2, 6) return getlocal(1, 3), b end end
print(locals(1))
local old = globals({ print = print, tostring = tostring, globals = globals, only = "new" })
print(only, two)
globals(old)
