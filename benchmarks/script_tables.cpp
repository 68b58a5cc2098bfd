// What the game's scripts do with tables every frame, through the Lua 4.0 front end: reading fields of plain tables and
// of tables whose tag looks up missing fields, walking a table, and the raw functions. Each call does 1000 of them.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include "script/lua40/runtime.h"
#include "script/lua_script.h"

namespace {

// Tags set the three tables apart. The plain table has none. The tag of object has only an "index"
// method, so a and b are read directly and only a missing field calls the function. The "gettable"
// method of watched runs on each read, and it uses rawget because t[k] would call it again.
constexpr char kScript[] = R"(
    plain = { a = 1, b = 2 }
    Class = newtag()
    settagmethod(Class, "index", function(t, k) return 0 end)
    object = settag({ a = 1, b = 2 }, Class)
    Watched = newtag()
    settagmethod(Watched, "gettable", function(t, k) return rawget(t, k) end)
    watched = settag({ a = 1, b = 2 }, Watched)
    list = {}
    for i = 1, 100 do list[i] = i end

    function Reads(t)
      local sum = 0
      for i = 1, 500 do sum = sum + t.a + t.b end
      return sum
    end
    function Misses(t)
      local sum = 0
      for i = 1, 1000 do sum = sum + t.missing end
      return sum
    end
    function Writes(t)
      for i = 1, 1000 do t.a = i end
    end
    function Walks()
      local sum = 0
      for i = 1, 10 do for k, v in list do sum = sum + v end end
      return sum
    end
    function RawCalls(t)
      local sum = 0
      for i = 1, 500 do sum = sum + rawget(t, "a") + getn(t) end
      return sum
    end
)";

void Run(benchmark::State& state, const char* function, const char* table = nullptr) {
    KLuaScript script;
    if (!script.Init() || !script.LoadBuffer(kScript) || !script.ExecuteCode()) {
        state.SkipWithError("the script did not load");
        return;
    }
    lua_State* lua = script.GetState();
    // Clears what loading left on the stack, so the table lands in slot 1 and top is 1, or 0 when
    // there is no table.
    lua_settop(lua, 0);
    if (table) lua40::RawGetGlobal(lua, table);
    const int top = lua_gettop(lua);
    for (auto _ : state) {
        if (table) {
            script.CallFunction(function, 1, {LuaStackValue{top}});
        } else {
            script.CallFunction(function, 1);
        }
        // Drops whatever the call left above the table, so that the stack does not grow from one
        // iteration to the next.
        lua_settop(lua, top);
    }
    // Must agree with the loops in the script: Reads does 500 rounds of two reads, Walks 10 rounds
    // over 100 entries.
    state.SetItemsProcessed(state.iterations() * 1000);
}

void PlainReads(benchmark::State& state) { Run(state, "Reads", "plain"); }
void PlainWrites(benchmark::State& state) { Run(state, "Writes", "plain"); }
void TaggedReads(benchmark::State& state) { Run(state, "Reads", "object"); }
// Needs a tagged table: a missing field of the plain one is nil, and adding nil to sum would fail.
void TaggedMisses(benchmark::State& state) { Run(state, "Misses", "object"); }
void TaggedWrites(benchmark::State& state) { Run(state, "Writes", "object"); }
void GettableReads(benchmark::State& state) { Run(state, "Reads", "watched"); }
void Walks(benchmark::State& state) { Run(state, "Walks"); }
void RawCalls(benchmark::State& state) { Run(state, "RawCalls", "plain"); }

BENCHMARK(PlainReads);
BENCHMARK(PlainWrites);
BENCHMARK(TaggedReads);
BENCHMARK(TaggedMisses);
BENCHMARK(TaggedWrites);
BENCHMARK(GettableReads);
BENCHMARK(Walks);
BENCHMARK(RawCalls);

}  // namespace
