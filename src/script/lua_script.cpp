/*
 * Hosts one Lua state for a script: reads source from a file, compiles it, runs the main chunk and
 * then calls its globals by name. Load chains ReadScriptSource, LoadBuffer and ExecuteCode,
 * handing the compiled chunk over on the Lua stack. CallFunction leaves its results on that same
 * stack and keeps their position in m_nFirstResult, which the Result methods read until
 * SafeCallEnd clears it. Failures come back as false or an empty optional, and reported ones add
 * to a counter that all hosts share.
 */
#include "script/lua_script.h"

#include <atomic>
#include <string>

#include "base/game_text.h"
#include "base/pak_file.h"
#include "engine/files.h"
#include "engine/log.h"
#include "script/lua40/budget.h"
#include "script/lua40/libraries.h"
#include "script/lua40/runtime.h"

namespace {

constexpr size_t kMaxNameLength = 255;

std::atomic<int> l_nErrors{0};

// Visitor for one LuaArgument. Every overload pushes exactly one value, so the argument count
// given to the call stays right even when a stack index is invalid and becomes nil.
struct ArgumentPusher {
    lua_State* state;
    int stackTop;  // before the call was set up, which relative indices refer to

    void operator()(std::nullptr_t) const { lua_pushnil(state); }
    void operator()(double number) const { lua_pushnumber(state, number); }
    void operator()(int number) const { lua_pushnumber(state, number); }
    void operator()(std::string_view text) const { lua40::PushText(state, text); }
    void operator()(LuaFunction function) const { lua_pushcfunction(state, function); }
    void operator()(void* pointer) const { lua_pushlightuserdata(state, pointer); }
    void operator()(LuaStackValue value) const {
        // Earlier pushes have already moved the top, so a negative index is resolved against the
        // saved one: with stackTop 3, -1 becomes 3 and -3 becomes 1, while -4 becomes 0 and yields
        // nil.
        const int index = value.index < 0 ? stackTop + value.index + 1 : value.index;
        if (index >= 1 && index <= stackTop) {
            lua_pushvalue(state, index);
        } else {
            lua_pushnil(state);
        }
    }
};

}  // namespace

KLuaScript::KLuaScript() : m_LuaState(nullptr, lua40::CloseBudgetedState) { OpenState(); }

KLuaScript::~KLuaScript() = default;

bool KLuaScript::OpenState() {
    m_name.clear();
    // A failed open leaves the pointer null, which IsRunning reports; the constructor itself does
    // not signal it.
    m_LuaState.reset(lua40::OpenState());
    if (!m_LuaState) ScriptError(Error::StateNotOpened);
    return IsRunning();
}

// After Exit this starts from a fresh state, so functions registered earlier must be registered
// again.
bool KLuaScript::Init() {
    if (!IsRunning() && !OpenState()) return false;
    RegisterStandardFunctions();
    return true;
}

void KLuaScript::Exit() {
    m_LuaState.reset();
    m_nFirstResult = 0;
}

void KLuaScript::RegisterStandardFunctions() {
    if (!IsRunning()) {
        engine::Log("m_LuaState 为空!!!..");
        return;
    }
    for (const auto open : {lua40::OpenBaseLibrary, lua40::OpenIoLibrary, lua40::OpenStringLibrary,
                            lua40::OpenMathLibrary, lua40::OpenDebugLibrary}) {
        open(GetState());
    }
}

bool KLuaScript::RegisterFunction(std::string_view name, LuaFunction function) {
    if (!IsRunning()) return false;
    lua_pushcfunction(GetState(), function);
    SetGlobalName(name);
    return true;
}

// The result tells only whether a state is open. Each entry's name must be non-null, since it is
// converted to a string_view.
bool KLuaScript::RegisterFunctions(std::span<const TLua_Funcs> functions) {
    for (const TLua_Funcs& entry : functions) RegisterFunction(entry.name, entry.function);
    return IsRunning();
}

std::optional<Bytes> ReadScriptSource(std::string_view fileName) {
    KPakFile file;
    if (!file.Open(fileName)) return std::nullopt;
    // A file exactly as large as the remaining budget is still read. A missing file, unlike an
    // oversized one, is not counted as an error.
    if (file.Size() <= lua40::MemoryLeftInBudget()) return file.ReadToEnd();
    ++l_nErrors;
    lua_outerrmsg("ScriptError: " + gbk2utf8(fileName) + " is larger than a script may hold (" +
                  std::to_string(file.Size()) + " bytes)\n");
    return std::nullopt;
}

bool KLuaScript::Load(std::string_view fileName) {
    const auto source = ReadScriptSource(fileName);
    if (!source) return false;
    // Keeps the source counted while the chunk runs too, because the text lives until Load
    // returns.
    const lua40::HeldMemory held(GetState(), source->size());
    // The first file loaded names the state; a second Load keeps that name until OpenState clears
    // it or SetScriptName replaces it.
    if (m_name.empty()) SetScriptName(fileName);

    if (!LoadBuffer(engine::AsText(*source))) {
        engine::Log("Load Script %s 错误A!!", gbk2utf8(fileName).c_str());
        return false;
    }
    if (!ExecuteCode()) {
        engine::Log("Load Script %s 错误B!!", gbk2utf8(fileName).c_str());
        return false;
    }
    return true;
}

bool KLuaScript::LoadBuffer(std::string_view source) {
    // The leading "@" is Lua's mark for a chunk name that is a file name.
    if (IsRunning() && lua_compilebuffer(GetState(), source, "@" + m_name) == LuaStatus::Ok) return true;
    ScriptError(Error::Syntax);
    return false;
}

bool KLuaScript::ExecuteCode() {
    // Zero means either no state or an empty stack, so there is no chunk to run.
    if (SafeCallBegin() == 0) {
        ScriptError(Error::NotRunning);
        engine::Log("-------------m_LuaState 为空---------------");
        return false;
    }
    if (lua_execute(GetState()) == LuaStatus::Ok) return true;
    ++l_nErrors;
    engine::Log("-------------Lua_Execute 错误---------------");
    return false;
}

bool KLuaScript::Execute() { return IsRunning() && CallFunction("main", 0); }

// Results of earlier calls stay below the new ones, so a caller that never uses SafeCallEnd lets
// the stack grow.
bool KLuaScript::CallFunction(std::string_view function, int results, std::initializer_list<LuaArgument> arguments) {
    m_nFirstResult = 0;
    const int count = static_cast<int>(arguments.size());
    // Room is reserved up front because the pushes below do not check for it.
    if (!IsRunning() || !lua_checkstack(GetState(), count + results + LUA_MINSTACK)) {
        ScriptError(Error::NotRunning);
        return false;
    }

    lua_State* state = GetState();
    const ArgumentPusher push{state, lua_gettop(state)};
    // CallGlobal is the function really called, with the name as its first argument, hence count +
    // 1. With stackTop 5 and two arguments, it sits at 6, the name at 7 and the arguments at 8 and
    // 9; the results then start at 6.
    push(lua40::CallGlobal);
    push(function);
    for (const LuaArgument& argument : arguments) std::visit(push, argument);

    const LuaStatus status = lua40::ProtectedCall(state, count + 1, results);
    // Set after the call in either case, since the script may have called into this object meanwhile.
    m_nFirstResult = status == LuaStatus::Ok ? push.stackTop + 1 : 0;
    if (status != LuaStatus::Ok) ScriptError(Error::CallFailed, static_cast<int>(status));
    return status == LuaStatus::Ok;
}

std::optional<int> KLuaScript::ResultIndex(int result) const {
    const int index = m_nFirstResult + result;
    // Checked against the current top, so a result that has since been dropped is not read.
    if (m_nFirstResult == 0 || result < 0 || index > SafeCallBegin()) return std::nullopt;
    return index;
}

std::optional<double> KLuaScript::ResultNumber(int result) const {
    const auto index = ResultIndex(result);
    if (!index || !lua_isnumber(GetState(), *index)) return std::nullopt;
    return lua_tonumber(GetState(), *index);
}

std::optional<std::string> KLuaScript::ResultText(int result) const {
    const auto index = ResultIndex(result);
    if (!index || !lua_isstring(GetState(), *index)) return std::nullopt;
    // Copied, so the text outlives its stack slot.
    return std::string(lua40::CheckText(GetState(), *index));
}

int KLuaScript::SafeCallBegin() const { return IsRunning() ? lua_gettop(GetState()) : 0; }

void KLuaScript::SafeCallEnd(int count) {
    m_nFirstResult = 0;
    // With five values, a count of 3 keeps the lowest three and 1 keeps all five; a negative count
    // or one above five empties the stack.
    if (IsRunning()) lua_settop(GetState(), count > 0 && count <= SafeCallBegin() ? -count : 0);
}

void KLuaScript::SetGlobalName(std::string_view name) {
    if (SafeCallBegin() > 0) lua40::RawSetGlobal(GetState(), name);
}

void KLuaScript::SetScriptName(std::string_view name) { m_name = name.substr(0, kMaxNameLength); }

int KLuaScript::ErrorCount() { return l_nErrors; }

// Needs no open state. CallFailed with status 2 prints "ScriptError 4:[2]" and a syntax error
// "ScriptError 3.", each followed by the script name in parentheses.
void KLuaScript::ScriptError(Error code, std::optional<int> status) const {
    ++l_nErrors;
    const std::string detail = status ? ":[" + std::to_string(*status) + "]" : ".";
    lua_outerrmsg("ScriptError " + std::to_string(static_cast<int>(code)) + detail + " (" + m_name + ") \n");
}
