// selvar-script FILE: runs one Lua 4.0 script as the client would, with the current directory as its writable one.

#include <cstdio>
#include <string_view>

#include "engine/files.h"
#include "script/lua_script.h"

int main(int argc, char** argv) {
    const bool wantsHelp = argc == 2 && std::string_view(argv[1]) == "--help";
    if (argc != 2 || wantsHelp) {
        std::fputs(
            "Usage: selvar-script FILE\nRuns a Lua 4.0 script. The files that it opens are those of the folder\n"
            "script-files in the current directory.\n",
            wantsHelp ? stdout : stderr);
        return wantsHelp ? 0 : 2;
    }

    const auto source = engine::ReadFile(argv[1]);
    if (!source) {
        std::fprintf(stderr, "selvar-script: cannot read %s\n", argv[1]);
        return 1;
    }

    KLuaScript script;
    script.SetScriptName(argv[1]);
    return script.Init() && script.LoadBuffer(engine::AsText(*source)) && script.ExecuteCode() ? 0 : 1;
}
