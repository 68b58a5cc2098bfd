// What a call into a script costs the render thread: a short function of the kind the windows and tasks call each
// frame, one that loops, where the host's watch over a script's time is felt most, and ones that match patterns of the
// kinds that the windows' scripts use, over a line of chat and a page of text.
#include <benchmark/benchmark.h>

#include "script/lua_script.h"

namespace {

constexpr char kSource[] = R"script(
    function Short(a, b) return a + b end
    function Loop(n)
      local sum, i = 0, 0
      while i < n do sum = sum + i  i = i + 1 end
      return sum
    end
    line = "<color=yellow>[Trade]</color> Sword of the North, 1500 gold, ask at 12,34"
    page = strrep(line .. "\n", 40)
    function Find(n)
      local i, found = 0, 0
      while i < n do
        if strfind(line, "(%d+),(%d+)") then found = found + 1 end
        if strfind(line, "^<color=(%a+)>") then found = found + 1 end
        if strfind(line, "gold", 1, 1) then found = found + 1 end
        i = i + 1
      end
      return found
    end
    function Substitute(n)
      local i, count = 0, 0
      while i < n do
        local text, replaced = gsub(page, "<[^>]*>", "")
        count = count + replaced
        text, replaced = gsub(page, "(%d+)", "#%1")
        count = count + replaced
        i = i + 1
      end
      return count
    end)script";

void ScriptCall(benchmark::State& state, const char* function, int argument) {
    KLuaScript script;
    script.Init();
    if (!script.LoadBuffer(kSource) || !script.ExecuteCode()) {
        state.SkipWithError("the script did not load");
        return;
    }
    for (auto _ : state) {
        const int top = script.SafeCallBegin();
        benchmark::DoNotOptimize(script.CallFunction(function, 1, {argument, 2}));
        script.SafeCallEnd(top);
    }
}

void ShortCall(benchmark::State& state) { ScriptCall(state, "Short", 1); }
void LoopCall(benchmark::State& state) { ScriptCall(state, "Loop", static_cast<int>(state.range(0))); }
void FindCall(benchmark::State& state) { ScriptCall(state, "Find", static_cast<int>(state.range(0))); }
void SubstituteCall(benchmark::State& state) { ScriptCall(state, "Substitute", static_cast<int>(state.range(0))); }

}  // namespace

BENCHMARK(ShortCall)->Name("Script/ShortCall");
BENCHMARK(LoopCall)->Name("Script/LoopCall")->ArgName("steps")->Arg(100'000);
BENCHMARK(FindCall)->Name("Script/Find")->ArgName("lines")->Arg(1'000);
BENCHMARK(SubstituteCall)->Name("Script/Substitute")->ArgName("pages")->Arg(10);
