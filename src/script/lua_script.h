// The script host: one Lua state that loads a Lua 4.0 script from the packs and calls its functions.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/byte_reader.h"

struct lua_State;

// A function that scripts can call. It uses the Lua 5.1 C API (<lua.hpp>) but never pushes a boolean: to a script,
// truth is the number 1 and falsehood nil.
using LuaFunction = int (*)(lua_State*);

struct TLua_Funcs {
    const char* name;
    LuaFunction function;
};

// A copy of the value at this index of the Lua stack.
struct LuaStackValue {
    int index;
};

// One argument of a call. nullptr is nil; a pointer becomes userdata.
using LuaArgument = std::variant<std::nullptr_t, int, double, std::string_view, LuaFunction, void*, LuaStackValue>;

// A script's source from the packs or the disk. Nothing when it is missing, or when the scripts' memory budget has no
// room left for it, which its size tells before it is read; that is a script error. While the source lives it is to
// be counted against the budget (lua40::HeldMemory).
std::optional<Bytes> ReadScriptSource(std::string_view fileName);

class KScript {
public:
    virtual ~KScript() = default;

    virtual bool Init() = 0;
    virtual void Exit() = 0;
    virtual bool Load(std::string_view fileName) = 0;
    virtual bool Execute() = 0;
    virtual bool CallFunction(std::string_view function, int results,
                              std::initializer_list<LuaArgument> arguments = {}) = 0;
    virtual bool RegisterFunction(std::string_view name, LuaFunction function) = 0;
};

class KLuaScript final : public KScript {
public:
    // Opens a state with no libraries in it.
    KLuaScript();
    ~KLuaScript() override;

    // Opens a state when there is none, then the standard libraries.
    bool Init() override;
    void Exit() override;
    void RegisterStandardFunctions();

    bool RegisterFunction(std::string_view name, LuaFunction function) override;
    bool RegisterFunctions(std::span<const TLua_Funcs> functions);

    // Reads a file from the packs or the disk, compiles it and runs its main chunk.
    bool Load(std::string_view fileName) override;
    // Compiles source text, leaving the chunk on the stack for ExecuteCode.
    bool LoadBuffer(std::string_view source);
    bool ExecuteCode();

    // Calls the script's "main".
    bool Execute() override;

    // Calls a global function. On success its `results` results are on top of the stack until SafeCallEnd; on failure
    // the stack is as it was and there are no results.
    bool CallFunction(std::string_view function, int results,
                      std::initializer_list<LuaArgument> arguments = {}) override;

    // A result of the last call, counted from 0. Numbers and texts convert into each other as in a script; any other
    // value, or a failed call, gives nothing.
    std::optional<double> ResultNumber(int result = 0) const;
    std::optional<std::string> ResultText(int result = 0) const;

    // The number of values on the stack.
    int SafeCallBegin() const;
    // Empties the stack for a count of 0; otherwise drops count - 1 values.
    void SafeCallEnd(int count);

    // Pops the top of the stack into a global.
    void SetGlobalName(std::string_view name);

    void SetScriptName(std::string_view name);
    bool IsRunning() const { return m_LuaState != nullptr; }
    lua_State* GetState() const { return m_LuaState.get(); }

    // How many errors all scripts have reported in this process.
    static int ErrorCount();

private:
    enum class Error { StateNotOpened = 1, Syntax = 3, CallFailed = 4, NotRunning = 20 };

    bool OpenState();
    void ScriptError(Error code, std::optional<int> status = std::nullopt) const;
    std::optional<int> ResultIndex(int result) const;

    std::unique_ptr<lua_State, void (*)(lua_State*)> m_LuaState;
    std::string m_name;
    int m_nFirstResult = 0;  // stack index; 0 when the last call left nothing
};
