// What scripts may spend of the client: the memory that all their states hold together, and the time that one entry
// into a state takes. Scripts arrive in downloaded packs and run on the render thread, so a script that spends more
// fails, as any script that fails, and the client goes on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <lua.hpp>
#include <string>

namespace lua40 {

struct StateBudget;

// Bytes that all the client's script states may hold together, with what our functions hold outside a state for it
// (HeldMemory, HeldText). Files that a script reads whole are refused beyond it too.
inline constexpr size_t kMemoryBudget = size_t{256} << 20;
// The longest text that a script can make, which bounds what one instruction does with a text: comparing two of them,
// reading one as a number, hashing, copying. A longer one fails as memory that has run out. As much as the scripts'
// files may hold, so that a file that a script wrote can be read back whole; a comparison of two such texts takes some
// 0.3 s, which the time budget allows for.
inline constexpr size_t kMaxTextBytes = size_t{32} << 20;
// How long one entry into a state may run (a load, a call of a script function, and all that they run, tag methods
// among it), on the engine's clock. The instruction that follows the end of it fails, however long the one before
// took: a watch on another thread makes the count hook look at the clock then.
inline constexpr int64_t kTimeBudgetMicroseconds = 3'000'000;

// A state whose allocator keeps to the memory budget and whose count hook keeps the time budget.
lua_State* NewBudgetedState();
void CloseBudgetedState(lua_State* state);

// What one state holds, and what all of them hold together.
size_t MemoryInUse(lua_State* state);
size_t MemoryInUseByAllStates();

// Changes the time budget of all states, for tests: 0 ends an entry at the first look at the clock.
void SetTimeBudget(int64_t microseconds);

// For a C function that works long without returning to the script, where the count hook cannot fire: raises the time
// budget's error once the running entry has spent its time, as the hook would. Outside an entry it does nothing.
void LookAtTheClock(lua_State* state);

// A step of a C function's work: a visit of one element of a table, a call that it makes, or so many bytes handled.
inline constexpr size_t kBytesPerStep = 64;

// For a C function whose work grows with a count or a length that the script chose: counts its steps, and looks at the
// clock once the entry has taken some ten thousand since the last look. The count belongs to the entry, not to the
// call, so that many short calls between two looks of the count hook are stopped as one long call is. The memory that
// the state takes counts as well, by its bytes, and makes the next instruction look at the clock.
void Spend(lua_State* state, int64_t steps);

// The same for work that an error would leave half done: the look waits for the script's next instruction.
void SpendWithoutLooking(lua_State* state, int64_t steps);

// Spends the steps of a loop a batch at a time, which costs less than a call for each. What is left of a batch at the
// end goes uncounted.
class StepCounter {
public:
    explicit StepCounter(lua_State* state) : m_state(state) {}
    StepCounter(const StepCounter&) = delete;
    StepCounter& operator=(const StepCounter&) = delete;

    void Step() {
        if (++m_steps < kBatch) return;
        m_steps = 0;
        Spend(m_state, kBatch);
    }

private:
    static constexpr int kBatch = 256;
    lua_State* m_state;
    int m_steps = 0;
};

// As LookAtTheClock, for work that cannot take an error where it stands: whether the entry has spent its time, after
// which the script's next instruction fails.
bool HasRunOutOfTime(lua_State* state);

// What the running entry may still take of the memory budget, which the states share; all of it outside an entry.
size_t MemoryLeft(lua_State* state);
// What the budget has left, within an entry or not: the most that a script's source, read for a state, may take.
size_t MemoryLeftInBudget();

// Fails as the allocator fails when a script asks for more than the budget.
[[noreturn]] void RaiseMemoryError(lua_State* state);

// Memory that our functions take outside the state for it, counted against the budget before it is taken: beyond what
// the running entry may take, the state's memory error is raised instead.
void TakeHeldMemory(lua_State* state, size_t bytes);
void GiveBackHeldMemory(lua_State* state, size_t bytes);

// The allocator of what our functions build for a state outside it, through TakeHeldMemory.
template <typename T>
struct HeldAllocator {
    using value_type = T;

    explicit HeldAllocator(lua_State* state) : state(state) {}
    template <typename U>
    HeldAllocator(const HeldAllocator<U>& other) : state(other.state) {}  // NOLINT(google-explicit-constructor)

    T* allocate(size_t count) {
        TakeHeldMemory(state, count * sizeof(T));
        return static_cast<T*>(::operator new(count * sizeof(T)));
    }
    void deallocate(T* block, size_t count) {
        ::operator delete(block);
        GiveBackHeldMemory(state, count * sizeof(T));
    }

    bool operator==(const HeldAllocator&) const = default;

    lua_State* state;
};

// A text that a function of ours builds for a script before the script gets it.
using HeldText = std::basic_string<char, std::char_traits<char>, HeldAllocator<char>>;

// For the functions that make a text longer than those that they were given (joining, repeating, formatting,
// substituting, reading): raises the memory error before a text of `length` bytes is made that is longer than
// kMaxTextBytes or than the memory left.
void CheckTextLength(lua_State* state, size_t length);

// Memory held outside the state for it, such as the translation that a compile works on, counted against the budget
// while this lives. It is never refused: what it holds was measured against what was left.
class HeldMemory {
public:
    HeldMemory(lua_State* state, size_t bytes);
    HeldMemory(const HeldMemory&) = delete;
    HeldMemory& operator=(const HeldMemory&) = delete;
    ~HeldMemory();

private:
    StateBudget* m_budget;
    size_t m_bytes;
};

// One entry into a state. The time budget runs from the start of the outermost entry to its end: a C function that
// calls back into the script starts no budget of its own.
class ScriptEntry {
public:
    explicit ScriptEntry(lua_State* state);
    ScriptEntry(const ScriptEntry&) = delete;
    ScriptEntry& operator=(const ScriptEntry&) = delete;
    ~ScriptEntry();

    bool IsOutermost() const { return m_outermost; }

private:
    StateBudget* m_budget;  // no call of Lua's while an error unwinds
    bool m_outermost;
};

// The hook of the debug library's call and line events; the count hook of the time budget runs beside it.
void SetEventHook(lua_State* state, lua_Hook hook, int mask);

// While a script's own hook function runs: it runs within the time budget, and sees no hook events itself.
class HookFunctionCall {
public:
    explicit HookFunctionCall(lua_State* state);
    HookFunctionCall(const HookFunctionCall&) = delete;
    HookFunctionCall& operator=(const HookFunctionCall&) = delete;
    ~HookFunctionCall();

private:
    lua_State* m_state;
    StateBudget* m_budget;
};

}  // namespace lua40
