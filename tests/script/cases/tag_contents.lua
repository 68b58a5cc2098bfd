-- A table whose tag has gettable and settable methods keeps what it holds for the raw functions and the table functions,
-- through a change of its tag or of the methods.
local T = newtag()
settagmethod(T, "gettable", function(t, k) return "tm" end)
settagmethod(T, "settable", function(t, k, v) rawset(t, k, v .. "!") end)
local t = settag({ "a", "b"; n = 2 }, T)
tinsert(t, "c")
tinsert(t, 1, "z")
print(t[1], t.n, getn(t), rawget(t, 1), rawget(t, "n"), tremove(t, 1), tremove(t))
seen = ""
function Note(i, v) seen = seen .. i .. v end
foreachi(t, Note)
sort(t, function(a, b) return a > b end)
foreachi(t, Note)
foreach(t, function(k, v) if k == "n" then seen = seen .. " n" .. v end end)
local k, count = next(t, nil), 0
while k do count = count + 1 k = next(t, k) end
print(seen, count)
call(print, t)
t.x = "y"
local U = newtag()
settagmethod(U, "index", function(t, k) return "no " .. k end)
settag(t, U)
print(t[1], t.x, t.w, getn(t))
settag(t, T)
settagmethod(T, "gettable", nil)
settagmethod(T, "index", function(t, k) return "none " .. k end)
t.w = "v"
print(t[1], t.w, t.u, rawget(t, "u"))
settagmethod(T, "settable", nil)
t.w = "x"
print(t.w, t.u, getn(t))
local V = newtag()
settagmethod(V, "gettable", function(t, k) return "V" end)
copytagmethods(T, V)
print(t.w, rawget(t, "w"), t.u)
-- The globals keep working when their table has such a tag.
local G = newtag()
settagmethod(G, "gettable", function(t, k) return "global " .. k end)
settag(globals(), G)
print(globals().print, rawget(globals(), "print") == print, getglobal("tag") == tag)
settag(globals(), newtag())
print(globals().print == print)
-- A C function that is a tag method goes by its global name, or else by its event.
settagmethod(tag(nil), "getglobal", strrep)
call(getglobal, { "missing" }, "x", print)
local rep = strrep
strrep = nil
settagmethod(V, "gettable", rep)
call(getglobal, { "missing" }, "x", print)
settagmethod(tag(nil), "getglobal", nil)
