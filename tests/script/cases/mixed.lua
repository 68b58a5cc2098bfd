-- Sixteen digits, "and"/"or" from the left, comparisons as 1 or nil.
print(1e14, 2^53, 12345.678901234567, -1e-5, 3e100, 2^63, 1/0, -1/0)
print(10/3 .. "", format("%s", 10/3), 7 .. "", - "3", "10" < "9", 10 < 9)
print(1 and 2 or 3, nil and 2 or 3, 1 or 2 and 3, nil or nil and 1, 1 and nil or 4)
print(1 == 1 and "y" or "n", (1 < 2) == 1, nil == nil, {} == {}, "1" == 1, nil == false, true)
-- Angles in degrees; several results cut to one inside a list.
print(sin(90), cos(180), asin(1), acos(0), atan(1), rad(180), exp(0), log10(100), frexp(8), ldexp(1, 3), -3^2)
print(max(3), min(1, 2, -1), floor(3.7), ceil(3.2), mod(5.5, 2), mod(-5, 2), 7 / 2)
-- "n" and getn.
print(getn({ 1, 2, 3; n = 2 }), getn({ nil, nil, 3 }))
local t = { 10, 20, 30 }
print(tremove(t), getn(t), t.n)
function f(a, b, ...) return a, b, arg.n, arg[1] end
print(f(1), f(1, 2, 3, 4))
-- Upvalues copy a global or an enclosing local when the function is made.
x = 5
function g() local x = 3 return function() return %x end end
function h() return %x end
x = 6
print(g()(), h())
-- Tag methods.
local I = newtag()
settagmethod(I, "index", function(t, k) return k .. "?" end)
settagmethod(I, "sub", function(a, b, event) return event end)
settagmethod(I, "lt", function(a, b) return 1 end)
local p, q = settag({ x = 1 }, I), settag({}, I)
print(p.x, p.y, p[3], p - 1, 1 - p, p < q, q > p, p <= q, tag(1), tag("s"), tag({}), tag(nil))
local T = newtag()
settagmethod(T, "settable", function(t, k, v) rawset(t, k, v * 2) end)
local o = settag({}, T)
o.a = 5
print(o.a, call(settag, { {}, 999 }, "x", nil))
call(assert, {}, "x", print)
print(assert(1, "m"))
print(dostring("error('e')"))
print(dostring("return nil, 2"))
--[[ only a line comment in this language
print("shown") --]]
local s = "a\
b\065\x"
local u, v = 1
print(s, strlen(s), u, v, getn({ 1, 2, 3, }))
print(format("%g %g|%5s|%-5d|%.3s|%e|%o|%X|%%", 1e20, 0.0001, "ab", 42, "abcdef", 12345, 8, 255))
print(gsub("abc", "^a", "X"), gsub("hello", "(o)", "%1%1"), gsub("abc", "", "-"))
print(strfind("aaa", "a-", 2), strfind("a+b", "+", 1, 1), strsub("abcdef", -3), strsub("abc", 0))
print(tonumber("  5e1  "), tonumber(""), tonumber("z", 36), strupper("vi\234t"), strrep("x", 0) .. "|")
local n = 0
for i = 3, 1 do n = n + 1 end
for i = 1, 2, 0.5 do n = n + 1 end
for k, v in { "a" } do n = n + k + strlen(v) end
print(n)
