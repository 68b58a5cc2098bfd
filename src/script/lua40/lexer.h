// Splits Lua 4.0 source into tokens.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace lua40 {

// The allocator of the texts that a translation makes, its tokens among them, which counts them against the memory of
// the translation that runs (translator.h); outside one it counts nothing.
template <typename T>
struct TranslationAllocator {
    using value_type = T;

    TranslationAllocator() = default;
    template <typename U>
    TranslationAllocator(const TranslationAllocator<U>&) {}  // NOLINT(google-explicit-constructor)

    T* allocate(size_t count);
    void deallocate(T* block, size_t count);

    bool operator==(const TranslationAllocator&) const = default;
};

using TranslationText = std::basic_string<char, std::char_traits<char>, TranslationAllocator<char>>;

struct Token {
    enum class Kind { End, Name, Number, String, Symbol };  // keywords are symbols

    Kind kind = Kind::End;
    TranslationText text;  // of a string: its bytes, escapes resolved
    int line = 1;          // where the token starts

    bool Is(std::string_view symbol) const { return kind == Kind::Symbol && text == symbol; }
};

// Thrown by the lexer and the parser; Translate catches it. Its token is cut to what a message shows.
inline constexpr size_t kMaxLastToken = 50;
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
    TranslationText ReadQuoted();
    char ReadEscape(std::string_view textSoFar);
    TranslationText ReadLongString();
    TranslationText ReadSymbol();
    [[noreturn]] void Fail(std::string message, std::string_view lastToken) const;

    std::string_view m_source;
    std::function<void()> m_look;
    size_t m_position = 0;
    int m_line = 1;
};

}  // namespace lua40
