// Splits Lua 4.0 source into tokens.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lua40 {

struct Token {
    enum class Kind { End, Name, Number, String, Symbol };  // keywords are symbols

    Kind kind = Kind::End;
    std::string text;  // of a string: its bytes, escapes resolved
    int line = 1;      // where the token starts

    bool Is(std::string_view symbol) const { return kind == Kind::Symbol && text == symbol; }
};

// Thrown by the lexer and the parser; Translate catches it.
struct SyntaxError {
    std::string message;
    std::string lastToken;
    int line;
};

class Lexer {
public:
    // Calls `look` now and then as it reads, if it is given, to let the reader stop it by throwing.
    explicit Lexer(std::string_view source, std::function<void()> look = {});

    Token Next();

private:
    bool AtEnd() const { return m_position >= m_source.size(); }
    char Peek(size_t ahead = 0) const;
    char Take();
    bool TakeIf(std::string_view text);
    void SkipLine();
    void SkipBlanks();
    void SkipDigits();
    void ReadNumber();
    std::string ReadQuoted();
    char ReadEscape(const std::string& textSoFar);
    std::string ReadLongString();
    std::string ReadSymbol();
    [[noreturn]] void Fail(std::string message, std::string_view lastToken) const;

    std::string_view m_source;
    std::function<void()> m_look;
    size_t m_position = 0;
    int m_line = 1;
};

}  // namespace lua40
