/*
 * Turns source text into tokens, one for each call of Next, which skips blanks and comments, picks
 * a reader by the next character and gives a token of kind End once the text is used up. The
 * readers share one position and one line count, which only move forward. Text that cannot be read
 * leaves through Fail as a SyntaxError, and the look callback may also throw out of Take.
 */
#include "script/lua40/lexer.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace lua40 {
namespace {

// "in" is not among them: it is a keyword only inside a for statement.
constexpr std::string_view kKeywords[] = {"and", "break",    "do",     "else",  "elseif", "end",
                                          "for", "function", "if",     "local", "nil",    "not",
                                          "or",  "repeat",   "return", "then",  "until",  "while"};
// The first that fits is taken, so "..." must stand before "..", or three dots would be read as
// two and one.
constexpr std::string_view kLongSymbols[] = {"...", "..", "==", "~=", "<=", ">="};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

}  // namespace

Lexer::Lexer(std::string_view source, std::function<void()> look) : m_source(source), m_look(std::move(look)) {
    if (Peek() == '#') SkipLine();
}

Token Lexer::Next() {
    SkipBlanks();
    // The line is noted before anything is read, since a string that spans lines moves m_line on.
    Token token{.line = m_line};
    if (AtEnd()) return token;

    const size_t start = m_position;
    if (IsLetter(Peek())) {
        while (IsLetter(Peek()) || IsDigit(Peek())) Take();
        token.text = m_source.substr(start, m_position - start);
        token.kind = std::ranges::count(kKeywords, token.text) ? Token::Kind::Symbol : Token::Kind::Name;
    } else if (IsDigit(Peek()) || (Peek() == '.' && IsDigit(Peek(1)))) {
        ReadNumber();
        token.text = m_source.substr(start, m_position - start);
        token.kind = Token::Kind::Number;
    } else if (Peek() == '"' || Peek() == '\'') {
        token.text = ReadQuoted();
        token.kind = Token::Kind::String;
    } else if (TakeIf("[[")) {
        token.text = ReadLongString();
        token.kind = Token::Kind::String;
    } else {
        token.text = ReadSymbol();
        token.kind = Token::Kind::Symbol;
    }
    return token;
}

// Past the end this gives '\0', which ends the digit and letter loops without a bounds check. A
// NUL in the source looks the same, so only AtEnd tells the end.
char Lexer::Peek(size_t ahead) const {
    return m_position + ahead < m_source.size() ? m_source[m_position + ahead] : '\0';
}

char Lexer::Take() {
    constexpr size_t kBytesBetweenLooks = 4096;
    if (m_look && m_position % kBytesBetweenLooks == 0) m_look();
    const char c = m_source[m_position++];
    if (c == '\n') ++m_line;
    return c;
}

// Does not count lines as Take does, so the text asked for must hold no line break.
bool Lexer::TakeIf(std::string_view text) {
    if (!m_source.substr(m_position).starts_with(text)) return false;
    m_position += text.size();
    return true;
}

void Lexer::SkipLine() {
    while (!AtEnd() && Peek() != '\n') Take();
}

void Lexer::SkipBlanks() {
    for (;;) {
        if (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n') {
            Take();
        } else if (TakeIf("--")) {
            SkipLine();  // there are no long comments
        } else {
            return;
        }
    }
}

void Lexer::SkipDigits() {
    while (IsDigit(Peek())) Take();
}

void Lexer::ReadNumber() {
    const size_t start = m_position;
    SkipDigits();
    // Tested before the single dot, so "1..2" is refused, while "1 ..2" gives a number, the symbol
    // ".." and a number.
    if (TakeIf("..")) {
        Fail("ambiguous syntax (decimal point x string concatenation)", m_source.substr(start, m_position - start));
    }
    if (TakeIf(".")) SkipDigits();
    if (TakeIf("e") || TakeIf("E")) {
        if (!TakeIf("+")) TakeIf("-");
        if (!IsDigit(Peek())) Fail("malformed number", m_source.substr(start, m_position - start));
        SkipDigits();
    }
}

TranslationText Lexer::ReadQuoted() {
    const char quote = Take();
    TranslationText text;
    for (;;) {
        if (AtEnd() || Peek() == '\n') Fail("unfinished string", text);
        const char c = Take();
        if (c == quote) return text;
        text += c == '\\' ? ReadEscape(text) : c;
    }
}

char Lexer::ReadEscape(std::string_view textSoFar) {
    constexpr std::string_view kLetters = "abfnrtv";
    constexpr std::string_view kMeanings = "\a\b\f\n\r\t\v";

    if (AtEnd()) Fail("unfinished string", textSoFar);
    if (!IsDigit(Peek())) {
        const char c = Take();
        const size_t known = kLetters.find(c);
        // A character without a meaning of its own stands for itself, as a quote, a backslash or a
        // line break does.
        return known != std::string_view::npos ? kMeanings[known] : c;
    }
    int code = 0;
    // Takes three digits at most: "\0659" gives 'A' (65) and then a plain '9', while "\300" is
    // refused as above 255.
    for (int digits = 0; digits < 3 && IsDigit(Peek()); ++digits) code = code * 10 + (Take() - '0');
    if (code > UCHAR_MAX) Fail("escape sequence too large", textSoFar);
    return static_cast<char>(code);
}

// Long strings nest, and keep a line break that follows the opening brackets.
TranslationText Lexer::ReadLongString() {
    const size_t start = m_position;
    for (int depth = 1; depth > 0;) {
        if (AtEnd()) Fail("unfinished long string", "<eof>");
        if (TakeIf("[[")) {
            ++depth;
        } else if (TakeIf("]]")) {
            --depth;
        } else {
            Take();
        }
    }
    // Leaves out the last "]]", which the loop has already taken; inner pairs stay, so
    // "[[a[[b]]c]]" gives "a[[b]]c".
    return TranslationText(m_source.substr(start, m_position - start - 2));
}

TranslationText Lexer::ReadSymbol() {
    for (const std::string_view symbol : kLongSymbols) {
        if (TakeIf(symbol)) return TranslationText(symbol);
    }
    if (Peek() < ' ') Fail("invalid control char", std::to_string(Peek()));
    return TranslationText(1, Take());
}

// The line reported is the one reached, not the one where the token starts.
void Lexer::Fail(std::string message, std::string_view lastToken) const {
    throw SyntaxError{std::move(message), std::string(lastToken.substr(0, kMaxLastToken)), m_line};
}

}  // namespace lua40
