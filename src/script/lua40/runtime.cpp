#include "script/lua40/runtime.h"

#include <lobject.h>
#include <lstate.h>
#include <ltable.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <new>
#include <variant>

#include "engine/log.h"
#include "script/lua40/budget.h"
#include "script/lua40/libraries.h"
#include "script/lua40/tags.h"
#include "script/lua40/translator.h"

namespace lua40 {
namespace {

constexpr char kGlobalsKey[] = "lua40.globals";
constexpr char kGlobalContentsKey[] = "lua40.globalcontents";  // what the raw accesses of the globals read and write

// The helpers that translated source calls

// Joins from the right, so that a tag method sees the same operands as in Lua 4.0.
int Concat(lua_State* state) {
    while (lua_gettop(state) > 1) {
        int texts = 0;
        while (texts < lua_gettop(state) && lua_isstring(state, -texts - 1)) ++texts;
        if (texts >= 2) {
            size_t length = 0;
            for (int i = 1; i <= texts; ++i) {
                NumberToText(state, -i);
                length += lua_objlen(state, -i);
            }
            CheckTextLength(state, length);
            lua_concat(state, texts);
            // A result that is a text already takes no memory, which would count its bytes.
            Spend(state, static_cast<int64_t>(length / kBytesPerStep));
            continue;
        }
        // As Lua 4.0 gives them to the tag method: a number turns into its text, the right one only after a left one
        // that is a text.
        NumberToText(state, -2);
        if (lua_isstring(state, -2)) NumberToText(state, -1);
        if (!CallBinaryTagMethod(state, "concat")) {
            return luaL_error(state, "attempt to concat a %s value",
                              luaL_typename(state, lua_isstring(state, -2) ? -1 : -2));
        }
    }
    return 1;
}

int Table(lua_State* state) {
    SetTag(state, 1, kTableTag);
    return 1;
}

int Step(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    lua_settop(state, 2);
    return NextElement(state, 1) ? 2 : 0;
}

int Each(lua_State* state) {
    if (!lua_istable(state, 1)) return luaL_error(state, "`for' table must be a table");
    CheckContents(state, 1);
    lua_pushcfunction(state, Step);
    lua_insert(state, 1);
    return 2;
}

int Bounds(lua_State* state) {
    int index = 0;
    for (const char* name : {"initial value", "limit", "step"}) {
        // A text is read as a number through all of its bytes.
        if (lua_type(state, ++index) == LUA_TSTRING)
            Spend(state, static_cast<int64_t>(lua_objlen(state, index) / kBytesPerStep));
        if (!lua_isnumber(state, index)) return luaL_error(state, "`for' %s must be a number", name);
        lua_pushnumber(state, lua_tonumber(state, index));
    }
    return index;
}

int Results(lua_State* state) { return lua_gettop(state); }

int CallBound(lua_State* state) {
    lua_pushvalue(state, lua_upvalueindex(2));
    lua_insert(state, 1);
    return CallUpvalue(state);
}

int Method(lua_State* state) {
    lua_gettable(state, 1);
    lua_insert(state, 1);
    lua_pushcclosure(state, CallBound, 2);
    return 1;
}

constexpr luaL_Reg kHelpers[] = {
    {helper::kConcat, Concat}, {helper::kTable, Table},     {helper::kEach, Each},
    {helper::kBounds, Bounds}, {helper::kResults, Results}, {helper::kMethod, Method},
};

// Global variables

template <lua_CFunction access>
int ThroughGateway(lua_State* state) {
    lua_remove(state, 1);
    return access(state);
}

void MakeGateway(lua_State* state, int table) {
    lua_createtable(state, 0, 2);
    lua_pushcfunction(state, ThroughGateway<GetGlobal>);
    lua_setfield(state, -2, "__index");
    lua_pushcfunction(state, ThroughGateway<SetGlobal>);
    lua_setfield(state, -2, "__newindex");
    lua_setmetatable(state, table);
}

int Prepare(lua_State* state) {
    OpenTags(state);
    lua_newtable(state);
    SetTag(state, -1, kTableTag);
    ReplaceGlobals(state);

    for (const luaL_Reg& function : kHelpers) lua_register(state, function.name, function.func);
    lua_newtable(state);
    MakeGateway(state, lua_gettop(state));
    lua_setglobal(state, helper::kGlobals);
    MakeGateway(state, LUA_GLOBALSINDEX);
    return 0;
}

// Errors

bool IsCalledByItsAdapter(lua_State* state, int level);

// Pushes the name that Lua 4.0 gives the function running at the level, if it finds one. Lua 5.1 names a function only
// from the code of the Lua function that called it; where C called it, through `call` or as a tag method, Lua 4.0 names
// it by the global variable that holds it, or else by the event that it is a tag method of. A function of Lua 5.1's
// goes by the name of its adapter.
bool PushFunctionName(lua_State* state, int level) {
    lua_Debug frame;
    if (!lua_getstack(state, level, &frame)) return false;
    lua_getinfo(state, "f", &frame);
    if (IsCalledByItsAdapter(state, level)) {
        lua_pop(state, 1);
        return PushFunctionName(state, level + 1);
    }
    lua_getinfo(state, "n", &frame);
    if (frame.name) {
        lua_pop(state, 1);
        lua_pushstring(state, frame.name);
        return true;
    }
    PushGlobalContents(state);
    for (lua_pushnil(state); lua_next(state, -2); lua_pop(state, 1)) {
        Spend(state, 1);
        if (lua_type(state, -2) != LUA_TSTRING || !lua_rawequal(state, -1, -4)) continue;
        lua_pop(state, 1);
        lua_replace(state, -3);
        lua_pop(state, 1);
        return true;
    }
    lua_pop(state, 1);
    const char* event = TagMethodEvent(state, -1);
    lua_pop(state, 1);
    if (event) lua_pushstring(state, event);
    return event != nullptr;
}

// "bad argument #1 to '?' (...)" from a function that Lua 5.1 cannot name, which raised the error at the level.
void NameFunction(lua_State* state, std::string& message, int level) {
    constexpr std::string_view kStart = "bad argument #";
    constexpr std::string_view kUnnamed = " to '?' (";
    constexpr size_t kMaxName = 50;
    if (!message.starts_with(kStart)) return;
    const size_t end = message.find_first_not_of("0123456789", kStart.size());
    if (end == std::string::npos || message.compare(end, kUnnamed.size(), kUnnamed) != 0) return;
    if (!PushFunctionName(state, level)) return;
    message.replace(end + kUnnamed.find('?'), 1, CheckText(state, -1).substr(0, kMaxName));
    lua_pop(state, 1);
}

// Lua 5.1 puts the position first and quotes with 'name'; scripts expect no position and `name'.
void RewordError(lua_State* state) {
    std::string message(CheckText(state, 1));
    for (const int level : {1, 2}) {
        luaL_where(state, level);
        const std::string_view position = CheckText(state, -1);
        if (message.starts_with(position)) message.erase(0, position.size());
        lua_pop(state, 1);
    }
    NameFunction(state, message, 1);
    for (size_t at = 0; (at = message.find(" '", at)) != std::string::npos;) message[++at] = '`';
    PushText(state, message);
    lua_replace(state, 1);
}

bool WasRaisedByScript(lua_State* state) {
    lua_Debug frame;
    if (!lua_getstack(state, 1, &frame)) return false;
    lua_getinfo(state, "f", &frame);
    const bool raised = lua_tocfunction(state, -1) == RaiseError;
    lua_pop(state, 1);
    return raised;
}

int ReportError(lua_State* state) {
    if (!lua_isstring(state, 1)) return 0;
    if (!WasRaisedByScript(state)) RewordError(state);
    RawGetGlobal(state, "_ERRORMESSAGE");
    if (lua_isfunction(state, -1)) {
        lua_pushvalue(state, 1);
        lua_pcall(state, 1, 0, 0);
    }
    return 0;
}

// The calls of these do what Lua 4.0's machine does itself.
bool IsHelper(lua_CFunction function) {
    static constexpr lua_CFunction kHidden[] = {Concat,
                                                Table,
                                                Each,
                                                Bounds,
                                                Results,
                                                Method,
                                                CallBound,
                                                Step,
                                                ReportError,
                                                CallGlobal,
                                                ApplyOperator,
                                                CallReplacement,
                                                CompareForSort,
                                                ReadContents,
                                                WriteContents,
                                                ThroughGateway<GetGlobal>,
                                                ThroughGateway<SetGlobal>};
    return std::ranges::find(kHidden, function) != std::end(kHidden);
}

// Whether the function on top of the stack is the first upvalue of the C function that called it, not a helper.
bool IsCalledByItsAdapter(lua_State* state, int level) {
    lua_Debug caller;
    if (!lua_getstack(state, level + 1, &caller)) return false;
    lua_getinfo(state, "f", &caller);
    bool adapted = false;
    if (lua_iscfunction(state, -1) && !IsHelper(lua_tocfunction(state, -1)) && lua_getupvalue(state, -1, 1)) {
        adapted = lua_rawequal(state, -1, -3);
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    return adapted;
}

LuaStatus ReportSyntaxError(lua_State* state, const std::string& message) {
    lua_pushcfunction(state, RaiseError);
    PushText(state, message);
    ProtectedCall(state, 1, 0);
    return LuaStatus::SyntaxError;
}

LuaStatus ReportOutOfTime(lua_State* state) {
    ReportSyntaxError(state, "script ran out of time");
    return LuaStatus::RunError;
}

LuaStatus ReportOutOfMemory(lua_State* state) {
    ReportSyntaxError(state, "not enough memory");
    return LuaStatus::MemoryError;
}

// Gives Lua's compiler the translation a piece at a time, and ends it early when the entry has spent its time.
struct CodeReader {
    lua_State* state;
    std::string_view code;
    bool outOfTime = false;
};

const char* ReadCode(lua_State*, void* data, size_t* size) {
    constexpr size_t kPiece = 64 << 10;
    auto& reader = *static_cast<CodeReader*>(data);
    reader.outOfTime = !reader.code.empty() && HasRunOutOfTime(reader.state);
    *size = reader.outOfTime ? 0 : std::min(kPiece, reader.code.size());
    const char* piece = reader.code.data();
    reader.code.remove_prefix(*size);
    return *size > 0 ? piece : nullptr;
}

std::string Describe(const SyntaxError& error, const std::string& chunkName) {
    constexpr size_t kMaxQuoted = 50;
    const std::string chunk = chunkName.starts_with('@') ? "file `" + chunkName.substr(1) + "'"
                                                         : "string \"" + chunkName.substr(0, kMaxQuoted) + "\"";
    return error.message + ";\n  last token read: `" + error.lastToken + "' at line " + std::to_string(error.line) +
           " in " + chunk;
}

}  // namespace

lua_State* OpenState() {
    lua_State* state = NewBudgetedState();
    if (!state || lua_cpcall(state, Prepare, nullptr) == 0) return state;
    CloseBudgetedState(state);
    return nullptr;
}

LuaStatus ProtectedCall(lua_State* state, int arguments, int results) {
    const int handler = lua_gettop(state) - arguments;
    lua_pushcfunction(state, ReportError);
    lua_insert(state, handler);
    const ScriptEntry entry(state);
    const int status = lua_pcall(state, arguments, results, handler);
    lua_remove(state, handler);
    if (status == 0) return LuaStatus::Ok;

    lua_pop(state, 1);
    // What a script that ran out of memory let go of is taken back before the next call needs it.
    if (status == LUA_ERRMEM && entry.IsOutermost()) lua_gc(state, LUA_GCCOLLECT, 0);
    if (status == LUA_ERRMEM) return LuaStatus::MemoryError;
    return status == LUA_ERRERR ? LuaStatus::HandlerError : LuaStatus::RunError;
}

int RaiseError(lua_State* state) {
    lua_settop(state, 1);
    if (!lua_isnil(state, 1)) CheckText(state, 1);
    return lua_error(state);
}

int CallGlobal(lua_State* state) {
    const char* name = lua_tostring(state, 1);
    lua_getglobal(state, name);
    if (lua_isnil(state, -1)) return luaL_error(state, "attempt to call global `%s' (a nil value)", name);
    lua_replace(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

bool IsHiddenLevel(lua_State* state, int level) {
    lua_Debug frame;
    if (!lua_getstack(state, level, &frame)) return false;
    lua_getinfo(state, "f", &frame);
    bool hidden = false;
    if (lua_iscfunction(state, -1)) {
        hidden = IsHelper(lua_tocfunction(state, -1)) || IsCalledByItsAdapter(state, level);
    } else if (const char* first = lua_getlocal(state, &frame, 1)) {
        hidden = std::string_view(first).starts_with(helper::kUpvalue);
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    return hidden;
}

namespace {

// A step of a walk over a table: so many of its slots, used or not.
constexpr int kSlotsPerStep = 64;

int SlotCount(const ::Table* table) { return table->sizearray + sizenode(table); }

}  // namespace

bool NextElement(lua_State* state, int table) {
    auto* contents = static_cast<::Table*>(const_cast<void*>(lua_topointer(state, table)));
    const int arraySlots = contents->sizearray;
    // Lua goes through the array part and then through the nodes of the hash part in their order. A hash part too
    // small to hold a step is passed over as one slot.
    const bool countsNodes = sizenode(contents) >= kSlotsPerStep;
    // The slot that the key at `index` (below the top) stands for, from 1; 0 for nil, which starts the walk.
    const auto slotOf = [&](int index) {
        if (lua_isnil(state, index)) return 0;
        const double key = lua_type(state, index) == LUA_TNUMBER ? lua_tonumber(state, index) : 0;
        if (key >= 1 && key <= arraySlots && key == std::floor(key)) return static_cast<int>(key);
        if (!countsNodes) return arraySlots;
        // A node's value is its first member.
        const auto* value = luaH_get(contents, state->top + index);
        if (value == luaO_nilobject) return arraySlots;
        return arraySlots + 1 + static_cast<int>(reinterpret_cast<const Node*>(value) - contents->node);
    };
    const int from = slotOf(-1);
    const bool found = lua_next(state, table);
    const int to = found ? slotOf(-2) : arraySlots + (countsNodes ? sizenode(contents) : 0);
    if (to - from >= kSlotsPerStep) Spend(state, (to - from) / kSlotsPerStep);
    return found;
}

void SpendOnWalk(lua_State* state, int table) {
    Spend(state, SlotCount(static_cast<const ::Table*>(lua_topointer(state, table))) / kSlotsPerStep);
}

void PushGlobals(lua_State* state) { lua_getfield(state, LUA_REGISTRYINDEX, kGlobalsKey); }

void ReplaceGlobals(lua_State* state) {
    PushContents(state, -1);
    lua_setfield(state, LUA_REGISTRYINDEX, kGlobalContentsKey);
    lua_setfield(state, LUA_REGISTRYINDEX, kGlobalsKey);
}

void PushGlobalContents(lua_State* state) { lua_getfield(state, LUA_REGISTRYINDEX, kGlobalContentsKey); }

void RawGetGlobal(lua_State* state, std::string_view name) {
    PushGlobalContents(state);
    PushText(state, name);
    lua_rawget(state, -2);
    lua_remove(state, -2);
}

void RawSetGlobal(lua_State* state, std::string_view name) {
    PushGlobalContents(state);
    PushText(state, name);
    lua_pushvalue(state, -3);
    lua_rawset(state, -3);
    lua_pop(state, 2);
}

void SetGlobalFunctions(lua_State* state, std::span<const luaL_Reg> functions) {
    for (const luaL_Reg& function : functions) {
        lua_pushcfunction(state, function.func);
        RawSetGlobal(state, function.name);
    }
}

int GetGlobal(lua_State* state) {
    lua_settop(state, 1);
    RawGetGlobal(state, CheckText(state, 1));
    if (PushTagMethodOf(state, 2, "getglobal")) {
        lua_insert(state, 1);
        lua_call(state, 2, 1);
    }
    return 1;
}

int SetGlobal(lua_State* state) {
    luaL_checkany(state, 2);
    lua_settop(state, 2);
    const std::string_view name = CheckText(state, 1);
    RawGetGlobal(state, name);
    if (PushTagMethodOf(state, 3, "setglobal")) {
        for (const int argument : {1, 3, 2}) lua_pushvalue(state, argument);  // name, old value, new value
        lua_call(state, 3, 0);
    } else {
        lua_pushvalue(state, 2);
        RawSetGlobal(state, name);
    }
    return 0;
}

void NumberToText(lua_State* state, int index) {
    if (lua_type(state, index) != LUA_TNUMBER) return;
    char text[32];
    std::snprintf(text, sizeof text, "%.16g", lua_tonumber(state, index));
    lua_pushstring(state, text);
    lua_replace(state, index < 0 ? index - 1 : index);
}

std::string_view CheckText(lua_State* state, int index) {
    NumberToText(state, index);
    size_t length = 0;
    const char* text = luaL_checklstring(state, index, &length);
    return {text, length};
}

std::string_view OptionalText(lua_State* state, int index, std::string_view fallback) {
    return lua_isnoneornil(state, index) ? fallback : CheckText(state, index);
}

int CheckInt(lua_State* state, int index) { return SaturateToInt(luaL_checknumber(state, index)); }

int OptionalInt(lua_State* state, int index, int fallback) {
    return lua_isnone(state, index) ? fallback : CheckInt(state, index);
}

int SaturateToInt(double number) {
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

void PushText(lua_State* state, std::string_view text) {
    lua_pushlstring(state, text.empty() ? "" : text.data(), text.size());
}

void AdoptNativeFunctions(lua_State* state, lua_CFunction open, std::span<const NativeFunction> functions) {
    // The library installs itself among the globals, so it is given a table of its own for that.
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    lua_newtable(state);
    lua_replace(state, LUA_GLOBALSINDEX);
    lua_pushcfunction(state, open);
    lua_call(state, 0, 1);
    lua_insert(state, -2);
    lua_replace(state, LUA_GLOBALSINDEX);
    RestoreBasicTags(state);  // the string library replaces the metatable of strings

    for (const NativeFunction& function : functions) {
        lua_getfield(state, -1, function.nativeName);
        if (function.adapter) lua_pushcclosure(state, function.adapter, 1);
        RawSetGlobal(state, function.name);
    }
    lua_pop(state, 1);
}

int CallUpvalue(lua_State* state) {
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

}  // namespace lua40

LuaStatus lua_compilebuffer(lua_State* state, std::string_view source, const std::string& chunkName) {
    // A compile keeps to the budgets as an entry does, or within the entry that asks for it.
    const lua40::ScriptEntry entry(state);
    if (source.size() > lua40::kMemoryBudget) return lua40::ReportOutOfMemory(state);

    struct OutOfTime {};
    std::variant<lua40::TranslatedCode, lua40::SyntaxError> translation;
    try {
        translation = lua40::Translate(source, {.memory = lua40::MemoryLeft(state), .look = [state] {
                                                    if (lua40::HasRunOutOfTime(state)) throw OutOfTime{};
                                                }});
    } catch (const OutOfTime&) {
        return lua40::ReportOutOfTime(state);
    } catch (const std::bad_alloc&) {
        return lua40::ReportOutOfMemory(state);
    }
    if (const auto* error = std::get_if<lua40::SyntaxError>(&translation)) {
        return lua40::ReportSyntaxError(state, lua40::Describe(*error, chunkName));
    }
    const lua40::TranslatedCode& code = std::get<lua40::TranslatedCode>(translation);
    const lua40::HeldMemory held(state, code.capacity());
    lua40::CodeReader reader{state, code};
    const int status = lua_load(state, lua40::ReadCode, &reader, chunkName.c_str());
    // What was cut short may have compiled all the same.
    if (status == 0 && !reader.outOfTime) return LuaStatus::Ok;

    // One of Lua 5.1's limits, such as the number of locals, or the budget's.
    const std::string message = status == 0 ? "" : lua_tostring(state, -1);
    lua_pop(state, 1);
    if (reader.outOfTime) return lua40::ReportOutOfTime(state);
    if (status == LUA_ERRMEM) return lua40::ReportOutOfMemory(state);
    return lua40::ReportSyntaxError(state, message);
}

LuaStatus lua_execute(lua_State* state) { return lua40::ProtectedCall(state, 0, LUA_MULTRET); }

void lua_outerrmsg(std::string_view text) { engine::Log("%.*s'", static_cast<int>(text.size()), text.data()); }
