// What a call into a script costs the render thread: a short function of the kind the windows and tasks call each
// frame, and one that loops, where the host's watch over a script's time is felt most.
#include <benchmark/benchmark.h>

#include "script/lua_script.h"

namespace {

constexpr char kSource[] = R"(
    function Short(a, b) return a + b end
    function Loop(n)
      local sum, i = 0, 0
      while i < n do sum = sum + i  i = i + 1 end
      return sum
    end)";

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

}  // namespace

BENCHMARK(ShortCall)->Name("Script/ShortCall");
BENCHMARK(LoopCall)->Name("Script/LoopCall")->ArgName("steps")->Arg(100'000);
