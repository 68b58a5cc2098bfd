writeto("notes.txt") write("12.5 word\n", 1 / 3, "\nrest") writeto()
readfrom("notes.txt") print(read("*n", "*w", "*l", "*l", 2, "*a", "*l")) readfrom()
local file = openfile("notes.txt", "r+")
print(seek(file, "end"), seek(file, "set", 5), read(file, 4), closefile(file) and 1)
call(read, { file }, "x", print)
writeto("chunk.lua") write("return 6 * 7") writeto()
print(rename("chunk.lua", "moved.lua") and dofile("moved.lua"), remove("moved.lua") and 1, dofile("moved.lua"))
-- Nothing outside the writable directory is in reach, nor is any command or library of Lua 5.1.
for _, name in { "../escape", "a/../../escape", "/etc/passwd", "|touch ran", "a\0b" } do
  write(openfile(name, "a") and "opened " or "", writeto(name) and "written " or "", dofile(name) and "run " or "")
end
print(execute("touch ran"), openfile("ran", "r") and 1)
print(os, io, string, debug, require, loadstring, setmetatable, call(function() local s = "" return s.rep end, {}, "x", nil))
_ERRORMESSAGE = nil
print(dostring("\27Lua"))
