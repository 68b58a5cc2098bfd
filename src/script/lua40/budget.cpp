#include "script/lua40/budget.h"

#include <ldo.h>
#include <lstate.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/clock.h"

namespace lua40 {

// The allocator's data, also kept in the registry: an embedder may put an allocator of its own in front.
struct StateBudget {
    size_t memory = 0;
    size_t reserve = 0;      // taken from the shared budget while an entry runs, beyond what the state holds
    size_t freed = 0;        // since the process was last given back what the allocator keeps
    bool collected = false;  // and nothing run since, so that collecting again would free nothing
    int entries = 0;         // nested
    int64_t start = 0;
    bool outOfTime = false;
    lua_Hook eventHook = nullptr;
    int eventMask = 0;
    bool inHookFunction = false;
    int64_t steps = 0;  // of C functions' work, since the last look at the clock
    lua_State* main = nullptr;
    std::thread::id owner = std::this_thread::get_id();  // the thread that runs the state
    // For the watch on its own thread: the start of the outermost entry while it runs under the count hook, 0 when no
    // entry runs; and whether the watch is making the state look at the clock, which an entry waits out as it ends.
    std::atomic<int64_t> watchedSince{0};
    std::atomic<bool> poking{false};
};

namespace {

// Often enough that a loop is stopped soon after its time, seldom enough that the clock costs nothing to speak of.
constexpr int kInstructionsBetweenLooks = 1000;
// The same for the steps of C functions, which take from a few nanoseconds to some tens each: a look at most every
// half millisecond or so.
constexpr int64_t kStepsBetweenLooks = 10000;

// What the C library's allocator may keep of what the states freed before the process is given it back: whole pages
// that lie free between blocks still in use are never reused for larger blocks, nor given back by the allocator itself.
// Giving them back walks the allocator's free blocks, so it waits for this much: at the end of an entry, or of a state,
// and within anything that frees more.
constexpr size_t kFreedBeforeReturnAtEnd = size_t{8} << 20;
constexpr size_t kFreedBetweenReturns = size_t{64} << 20;

// What a state within an entry takes from the shared budget ahead of its need, and keeps of what it frees.
constexpr size_t kReserveAhead = size_t{64} << 10;

std::atomic<int64_t> l_nTimeBudget{kTimeBudgetMicroseconds};

// What all the states hold, with what is held outside them for them. The states of one thread share it with those of
// any other.
std::atomic<size_t> l_nMemoryInUse{0};

// Every state, so that a state that is refused memory can first collect what the states that run nothing let go of.
// It outlives the process's static objects, since states that such objects hold are closed as those go.
struct StateList {
    std::mutex mutex;
    std::vector<StateBudget*> states;
    bool collecting = false;  // under the mutex
};

StateList& States() {
    static auto* const list = new StateList;
    return *list;
}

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

// Takes the bytes from the budget that all states share, unless they do not fit.
bool TakeFromBudget(size_t bytes) {
    size_t used = l_nMemoryInUse.load(std::memory_order_relaxed);
    do {
        if (bytes > kMemoryBudget - std::min(used, kMemoryBudget)) return false;
    } while (!l_nMemoryInUse.compare_exchange_weak(used, used + bytes, std::memory_order_relaxed));
    return true;
}

// Collects the garbage of the states of this thread that run nothing, where it would lie until they run again; whether
// that gave anything back. A state that runs an entry cannot be collected, since one of its C functions may be what
// called into the asking state.
bool CollectIdleStates(const StateBudget& asking) {
    StateList& list = States();
    const std::lock_guard lock(list.mutex);
    if (list.collecting) return false;
    list.collecting = true;
    const size_t before = l_nMemoryInUse.load(std::memory_order_relaxed);
    for (StateBudget* other : list.states) {
        if (other == &asking || other->owner != asking.owner || other->entries > 0 || other->collected) continue;
        lua_gc(other->main, LUA_GCCOLLECT, 0);
        other->collected = true;
    }
    list.collecting = false;
    return l_nMemoryInUse.load(std::memory_order_relaxed) < before;
}

// What Take does where the state's reserve cannot serve it: seldom, so kept out of the allocator's way.
[[gnu::noinline]] bool TakeFromOutside(StateBudget& budget, size_t bytes) {
    if (budget.entries == 0) {
        l_nMemoryInUse.fetch_add(bytes, std::memory_order_relaxed);
    } else {
        const size_t missing = bytes - budget.reserve;
        size_t taken = missing + kReserveAhead;
        if (!TakeFromBudget(taken)) {
            taken = missing;
            if (!TakeFromBudget(taken) && !(CollectIdleStates(budget) && TakeFromBudget(taken))) return false;
        }
        budget.reserve += taken;
        budget.reserve -= bytes;
    }
    budget.memory += bytes;
    budget.collected = false;
    return true;
}

// Only a script is held to the budget: the host's few bytes between calls, such as a call's arguments, are never
// refused, since nothing would catch that. Within an entry the state takes from the shared budget a little ahead, and
// keeps a little of what it frees, until the entry ends, so that a script that makes and drops many small blocks
// seldom touches the shared count.
bool Take(StateBudget& budget, size_t bytes) {
    if (budget.entries == 0 || bytes > budget.reserve) return TakeFromOutside(budget, bytes);
    budget.reserve -= bytes;
    budget.memory += bytes;
    budget.collected = false;
    return true;
}

void ReturnFreedMemory(StateBudget& budget) {
    budget.freed = 0;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Gives the shared budget what the reserve holds beyond `kept` bytes.
void ReleaseReserve(StateBudget& budget, size_t kept) {
    if (budget.reserve <= kept) return;
    l_nMemoryInUse.fetch_sub(budget.reserve - kept, std::memory_order_relaxed);
    budget.reserve = kept;
}

// What was taken for memory that a state never got, or that it freed.
void Untake(StateBudget& budget, size_t bytes) {
    budget.memory -= bytes;
    if (budget.entries == 0) {
        l_nMemoryInUse.fetch_sub(bytes, std::memory_order_relaxed);
        return;
    }
    budget.reserve += bytes;
    if (budget.reserve > 2 * kReserveAhead) ReleaseReserve(budget, kReserveAhead);
}

void GiveBack(StateBudget& budget, size_t bytes) {
    Untake(budget, bytes);
    budget.freed += bytes;
    if (budget.freed >= kFreedBetweenReturns) ReturnFreedMemory(budget);
}

void* Allocate(void* data, void* block, size_t oldSize, size_t newSize) {
    StateBudget& budget = *static_cast<StateBudget*>(data);
    if (newSize == 0) {
        std::free(block);
        GiveBack(budget, oldSize);
        return nullptr;
    }
    // Lua cannot take a refusal to shrink, so only growth counts against the budget, and before it is made.
    if (newSize <= oldSize) {
        void* resized = std::realloc(block, newSize);
        if (resized) GiveBack(budget, oldSize - newSize);
        return resized;
    }
    if (!Take(budget, newSize - oldSize)) return nullptr;
    void* resized = std::realloc(block, newSize);
    if (!resized) {
        Untake(budget, newSize - oldSize);
        return nullptr;
    }
    // Filling memory takes time too, and the C function that asked for it may not count its steps: the next
    // instruction of the script's looks at the clock.
    CountSteps(budget, 1 + static_cast<int64_t>(newSize / kBytesPerStep));
    return resized;
}

// The count hook is Lua's own way to stop a state that runs, from elsewhere, as its interpreter does on an interrupt:
// the machine reads the count afresh before each instruction, and at 0 calls the hook, which looks at the clock. The
// count is the one field written, and only while the entry runs (Poke). A write that the machine's own decrement
// overwrites is made again at the watch's next round.
__attribute__((noinline, no_sanitize("thread"))) void MakeTheNextInstructionLook(lua_State* state) {
    state->hookcount = 1;
}

void Poke(StateBudget& budget) {
    budget.poking.store(true);
    if (budget.watchedSince.load() != 0) MakeTheNextInstructionLook(budget.main);
    budget.poking.store(false);
}

// Makes an entry that has spent its time fail at its next instruction, however long one instruction takes and however
// many pass between two looks of the count hook. It runs while any state is open, looking every few milliseconds, and
// costs an entry two writes of its own.
class Watch {
public:
    static Watch& Get() {
        static Watch& watch = *new Watch;  // never destroyed: a state may be closed while the program ends
        return watch;
    }

    void Add(StateBudget* budget) {
        const std::lock_guard lock(m_mutex);
        m_budgets.push_back(budget);
        if (!m_thread.joinable()) m_thread = std::thread(&Watch::Run, this, m_generation);
    }

    // Once this returns, the watch touches neither the budget nor its state.
    void Remove(StateBudget* budget) {
        std::thread ended;
        {
            const std::lock_guard lock(m_mutex);
            std::erase(m_budgets, budget);
            if (!m_budgets.empty()) return;
            ++m_generation;
            ended = std::move(m_thread);
        }
        m_wake.notify_all();
        if (ended.joinable()) ended.join();
    }

private:
    // Often enough that an entry ends well within its time and the next instruction, seldom enough to cost nothing.
    static constexpr auto kInterval = std::chrono::milliseconds(20);

    void Run(uint64_t generation) {
        std::unique_lock lock(m_mutex);
        while (generation == m_generation) {
            const int64_t now = engine::clock::Microseconds();
            for (StateBudget* budget : m_budgets) {
                const int64_t since = budget->watchedSince.load();
                if (since != 0 && now - since >= l_nTimeBudget) Poke(*budget);
            }
            m_wake.wait_for(lock, kInterval, [&] { return generation != m_generation; });
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<StateBudget*> m_budgets;
    std::thread m_thread;
    uint64_t m_generation = 0;  // of the thread that runs; a thread whose generation has passed ends
};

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
    StateList& list = States();
    const std::lock_guard lock(list.mutex);
    list.states.push_back(budget);
    Watch::Get().Add(budget);
    return state;
}

void CloseBudgetedState(lua_State* state) {
    if (!state) return;
    StateBudget* budget = &BudgetOf(state);
    {
        StateList& list = States();
        const std::lock_guard lock(list.mutex);
        std::erase(list.states, budget);
    }
    Watch::Get().Remove(budget);
    lua_close(state);
    if (budget->freed >= kFreedBeforeReturnAtEnd) ReturnFreedMemory(*budget);
    delete budget;
}

size_t MemoryInUse(lua_State* state) { return BudgetOf(state).memory; }

size_t MemoryInUseByAllStates() { return l_nMemoryInUse.load(std::memory_order_relaxed); }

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
    return budget.entries == 0 ? SIZE_MAX : MemoryLeftInBudget() + budget.reserve;
}

size_t MemoryLeftInBudget() {
    return kMemoryBudget - std::min(l_nMemoryInUse.load(std::memory_order_relaxed), kMemoryBudget);
}

void RaiseMemoryError(lua_State* state) {
    luaD_throw(state, LUA_ERRMEM);
    std::abort();  // never reached: Lua throws
}

void TakeHeldMemory(lua_State* state, size_t bytes) {
    if (!Take(BudgetOf(state), bytes)) RaiseMemoryError(state);
}

void GiveBackHeldMemory(lua_State* state, size_t bytes) { GiveBack(BudgetOf(state), bytes); }

void CheckTextLength(lua_State* state, size_t length) {
    if (length > kMaxTextBytes || length > MemoryLeft(state)) RaiseMemoryError(state);
}

HeldMemory::HeldMemory(lua_State* state, size_t bytes) : m_budget(&BudgetOf(state)), m_bytes(bytes) {
    l_nMemoryInUse.fetch_add(bytes, std::memory_order_relaxed);
    m_budget->memory += bytes;
}

HeldMemory::~HeldMemory() { GiveBack(*m_budget, m_bytes); }

ScriptEntry::ScriptEntry(lua_State* state) : m_budget(&BudgetOf(state)), m_outermost(m_budget->entries == 0) {
    StateBudget& budget = *m_budget;
    ++budget.entries;
    if (!m_outermost) return;
    budget.start = engine::clock::Microseconds();
    budget.outOfTime = false;
    budget.collected = false;  // the entry may let go of what it held without taking anything
    // A hook that an embedder put in front, with limits of its own, stays, and the watch leaves it alone.
    if (lua_gethook(state) != Hook) return;
    InstallHook(state, budget);
    budget.watchedSince.store(budget.start, std::memory_order_release);
}

ScriptEntry::~ScriptEntry() {
    if (m_outermost) {
        // Either the watch sees that the entry has ended, or this sees it poking and waits until it is done.
        m_budget->watchedSince.store(0);
        while (m_budget->poking.load()) std::this_thread::yield();
    }
    if (--m_budget->entries > 0) return;
    ReleaseReserve(*m_budget, 0);
    // What the entry freed goes back to the system before the client goes on.
    if (m_budget->freed >= kFreedBeforeReturnAtEnd) ReturnFreedMemory(*m_budget);
}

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
