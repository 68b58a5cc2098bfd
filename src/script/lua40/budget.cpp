#include "script/lua40/budget.h"

#include <ldo.h>
#include <lstate.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/clock.h"

namespace lua40 {

// The allocator's data, also kept in the registry: an embedder may put an allocator of its own in front.
struct StateBudget {
    size_t memory = 0;
    int entries = 0;  // nested
    int64_t start = 0;
    bool outOfTime = false;
    lua_Hook eventHook = nullptr;
    int eventMask = 0;
    bool inHookFunction = false;
    int64_t steps = 0;  // of C functions' work, since the last look at the clock
    lua_State* main = nullptr;
};

namespace {

// Often enough that a loop is stopped soon after its time, seldom enough that the clock costs nothing to speak of.
constexpr int kInstructionsBetweenLooks = 1000;
// The same for the steps of C functions, which take from a few nanoseconds to some tens each: a look at most every
// half millisecond or so.
constexpr int64_t kStepsBetweenLooks = 10000;

std::atomic<int64_t> l_nTimeBudget{kTimeBudgetMicroseconds};

constexpr char kBudgetKey = 0;  // its address

void* Allocate(void* data, void* block, size_t oldSize, size_t newSize);
void Hook(lua_State* state, lua_Debug* event);

StateBudget& BudgetOf(lua_State* state) {
    // Functions that count their steps ask often, so the allocator's own data is taken where it is ours.
    if (G(state)->frealloc == Allocate) return *static_cast<StateBudget*>(G(state)->ud);
    lua_pushlightuserdata(state, const_cast<char*>(&kBudgetKey));
    lua_rawget(state, LUA_REGISTRYINDEX);
    auto* budget = static_cast<StateBudget*>(lua_touserdata(state, -1));
    lua_pop(state, 1);
    return *budget;
}

// Steps that cannot be followed by an error at once: the script's next instruction looks at the clock.
void CountSteps(StateBudget& budget, int64_t steps) {
    budget.steps += steps;
    if (budget.steps >= kStepsBetweenLooks && budget.main && budget.main->hook == Hook) budget.main->hookcount = 1;
}

void* Allocate(void* data, void* block, size_t oldSize, size_t newSize) {
    StateBudget& budget = *static_cast<StateBudget*>(data);
    if (newSize == 0) {
        std::free(block);
        budget.memory -= oldSize;
        return nullptr;
    }
    // Lua cannot take a refusal to shrink, so only growth counts against the budget. Only a script is held to it: the
    // host's few bytes between calls, such as a call's arguments, are never refused, since nothing would catch that.
    const bool overBudget = newSize - oldSize > kMemoryBudget - std::min(budget.memory, kMemoryBudget);
    if (budget.entries > 0 && newSize > oldSize && overBudget) return nullptr;
    void* resized = std::realloc(block, newSize);
    if (!resized) return nullptr;
    budget.memory = budget.memory - oldSize + newSize;
    // Filling memory takes time too, and the C function that asked for it may not count its steps: the next
    // instruction of the script's looks at the clock.
    if (newSize > oldSize) CountSteps(budget, 1 + static_cast<int64_t>(newSize / kBytesPerStep));
    return resized;
}

int Panic(lua_State* state) {
    std::fprintf(stderr, "PANIC: unprotected error in call to Lua API (%s)\n", lua_tostring(state, -1));
    return 0;
}

// Also starts the count anew.
void InstallHook(lua_State* state, const StateBudget& budget) {
    lua_sethook(state, Hook, budget.eventMask | LUA_MASKCOUNT, budget.outOfTime ? 1 : kInstructionsBetweenLooks);
}

bool HasRunOutOfTime(lua_State* state, StateBudget& budget) {
    budget.steps = 0;
    if (budget.entries == 0) return false;
    if (!budget.outOfTime && engine::clock::Microseconds() - budget.start < l_nTimeBudget) return false;
    // From now on every instruction fails, so that a protected call inside the entry keeps the error only until the
    // script goes on.
    budget.outOfTime = true;
    InstallHook(state, budget);
    return true;
}

void LookAtTheClock(lua_State* state, StateBudget& budget) {
    if (!HasRunOutOfTime(state, budget)) return;
    // The error's handlers run within the budget too, which they would not inside a hook.
    state->allowhook = 1;
    luaL_error(state, "script ran out of time");
}

void Hook(lua_State* state, lua_Debug* event) {
    StateBudget& budget = BudgetOf(state);
    if (event->event == LUA_HOOKCOUNT) {
        LookAtTheClock(state, budget);
    } else if (budget.eventHook && !budget.inHookFunction && !budget.outOfTime) {
        budget.eventHook(state, event);
    }
}

}  // namespace

lua_State* NewBudgetedState() {
    auto* budget = new StateBudget;
    lua_State* state = lua_newstate(Allocate, budget);
    if (!state) {
        delete budget;
        return nullptr;
    }
    lua_atpanic(state, Panic);
    lua_pushlightuserdata(state, const_cast<char*>(&kBudgetKey));
    lua_pushlightuserdata(state, budget);
    lua_rawset(state, LUA_REGISTRYINDEX);
    budget->main = state;
    InstallHook(state, *budget);
    return state;
}

void CloseBudgetedState(lua_State* state) {
    if (!state) return;
    StateBudget* budget = &BudgetOf(state);
    lua_close(state);
    delete budget;
}

size_t MemoryInUse(lua_State* state) { return BudgetOf(state).memory; }

void SetTimeBudget(int64_t microseconds) { l_nTimeBudget = microseconds; }

void LookAtTheClock(lua_State* state) { LookAtTheClock(state, BudgetOf(state)); }

void Spend(lua_State* state, int64_t steps) {
    StateBudget& budget = BudgetOf(state);
    budget.steps += steps;
    if (budget.steps >= kStepsBetweenLooks) LookAtTheClock(state, budget);
}

void SpendWithoutLooking(lua_State* state, int64_t steps) { CountSteps(BudgetOf(state), steps); }

bool HasRunOutOfTime(lua_State* state) { return HasRunOutOfTime(state, BudgetOf(state)); }

size_t MemoryLeft(lua_State* state) {
    const StateBudget& budget = BudgetOf(state);
    return budget.entries == 0 ? SIZE_MAX : kMemoryBudget - std::min(budget.memory, kMemoryBudget);
}

void RaiseMemoryError(lua_State* state) {
    luaD_throw(state, LUA_ERRMEM);
    std::abort();  // never reached: Lua throws
}

HeldMemory::HeldMemory(lua_State* state, size_t bytes) : m_budget(&BudgetOf(state)), m_bytes(bytes) {
    m_budget->memory += bytes;
}

HeldMemory::~HeldMemory() { m_budget->memory -= m_bytes; }

ScriptEntry::ScriptEntry(lua_State* state) : m_budget(&BudgetOf(state)), m_outermost(m_budget->entries == 0) {
    StateBudget& budget = *m_budget;
    ++budget.entries;
    if (!m_outermost) return;
    budget.start = engine::clock::Microseconds();
    budget.outOfTime = false;
    // A hook that an embedder put in front, with limits of its own, stays.
    if (lua_gethook(state) == Hook) InstallHook(state, budget);
}

ScriptEntry::~ScriptEntry() { --m_budget->entries; }

void SetEventHook(lua_State* state, lua_Hook hook, int mask) {
    StateBudget& budget = BudgetOf(state);
    budget.eventHook = hook;
    budget.eventMask = hook ? mask : 0;
    // Setting the hook starts the count anew, which would let a loop that keeps setting it run on for ever.
    const int remaining = state->hookcount;
    InstallHook(state, budget);
    state->hookcount = remaining;
}

// Lua calls no hook while one runs, the count hook included; a loop in a script's hook function would never be stopped.
HookFunctionCall::HookFunctionCall(lua_State* state) : m_state(state), m_budget(&BudgetOf(state)) {
    m_budget->inHookFunction = true;
    state->allowhook = 1;
}

HookFunctionCall::~HookFunctionCall() {
    m_state->allowhook = 0;
    m_budget->inHookFunction = false;
}

}  // namespace lua40
