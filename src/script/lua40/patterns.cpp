#include "script/lua40/patterns.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "script/lua40/budget.h"

namespace lua40 {
namespace {

constexpr char kEscape = '%';
// A pattern without any of these is searched for as it stands.
constexpr char kSpecials[] = "^$*+?.([%-";
constexpr int kMaxCaptures = LUA_MAXCAPTURES;
constexpr ptrdiff_t kUnfinished = -1;
// The matcher recurses for each item that repeats or is optional, and for each capture: a pattern may be of any length,
// but no deeper than this, which keeps the stack that a match takes to some hundreds of kilobytes.
constexpr int kMaxDepth = 2048;

// A step is a comparison of one character, or the start of one pattern item: a few nanoseconds, where an instruction
// of the script's takes tens. Bytes that one memcmp compares count as a step for so many.
constexpr int64_t kStepsBetweenLooks = 10000;
constexpr size_t kBytesPerStep = 64;

int Byte(const char* at) { return static_cast<unsigned char>(*at); }

// The class of a letter after '%': a lower-case letter names it, its capital the rest; any other character is itself.
bool MatchesClass(int c, int letter) {
    int matches;
    switch (std::tolower(letter)) {
        case 'a': matches = std::isalpha(c); break;
        case 'c': matches = std::iscntrl(c); break;
        case 'd': matches = std::isdigit(c); break;
        case 'l': matches = std::islower(c); break;
        case 'p': matches = std::ispunct(c); break;
        case 's': matches = std::isspace(c); break;
        case 'u': matches = std::isupper(c); break;
        case 'w': matches = std::isalnum(c); break;
        case 'x': matches = std::isxdigit(c); break;
        case 'z': matches = c == 0; break;
        default: return letter == c;
    }
    return std::islower(letter) ? matches != 0 : matches == 0;
}

// A set from its '[' to its ']' (`end`).
bool MatchesSet(int c, const char* set, const char* end) {
    bool included = true;
    if (set[1] == '^') {
        included = false;
        ++set;
    }
    while (++set < end) {
        if (*set == kEscape) {
            ++set;
            if (MatchesClass(c, Byte(set))) return included;
        } else if (set[1] == '-' && set + 2 < end) {
            set += 2;
            if (Byte(set - 2) <= c && c <= Byte(set)) return included;
        } else if (Byte(set) == c) {
            return included;
        }
    }
    return !included;
}

// One character against the single-character class from `item` to `end`.
bool MatchesItem(int c, const char* item, const char* end) {
    switch (*item) {
        case '.': return true;
        case kEscape: return MatchesClass(c, Byte(item + 1));
        case '[': return MatchesSet(c, item, end - 1);
        default: return Byte(item) == c;
    }
}

// Matches patterns against one text. A pattern ends at its first NUL, as a C string does.
class Matcher {
public:
    Matcher(lua_State* state, const char* text, size_t length, const char* pattern)
        : m_state(state), m_end(text + length), m_countsLevels(std::strlen(pattern) > kMaxDepth) {}

    // Where a match of the pattern that starts at `at` ends, or null. The captures are those of that match.
    const char* MatchFrom(const char* at, const char* pattern) {
        m_level = 0;
        return Match(at, pattern);
    }

    // Where `part` first lies in `text`, compared byte by byte.
    const char* FindPlain(const char* text, size_t length, const char* part, size_t partLength) {
        if (partLength == 0) return text;
        if (partLength > length) return nullptr;
        const char* const last = text + (length - partLength);
        for (const char* at = text; at <= last; ++at) {
            at = static_cast<const char*>(std::memchr(at, *part, last - at + 1));
            if (!at) return nullptr;
            Spend(1 + partLength / kBytesPerStep);
            if (std::memcmp(at + 1, part + 1, partLength - 1) == 0) return at;
        }
        return nullptr;
    }

    const char* End() const { return m_end; }

    // Capture `i` (from 0) of the last match. A pattern without captures has none, not even the whole match.
    // Gives its length.
    size_t PushCapture(int i) {
        if (i < 0 || i >= m_level) luaL_error(m_state, "invalid capture index");
        const ptrdiff_t length = m_captures[i].length;
        if (length == kUnfinished) luaL_error(m_state, "unfinished capture");
        lua_pushlstring(m_state, m_captures[i].start, length);
        return static_cast<size_t>(length);
    }

    int PushCaptures() {
        luaL_checkstack(m_state, m_level, "too many captures");
        for (int i = 0; i < m_level; ++i) PushCapture(i);
        return m_level;
    }

private:
    struct Capture {
        const char* start;
        ptrdiff_t length;
    };

    void Spend(int64_t steps) {
        m_steps += steps;
        if (m_steps < kStepsBetweenLooks) return;
        m_steps = 0;
        LookAtTheClock(m_state);
    }

    // Past the single-character class that starts at `item`.
    const char* ItemEnd(const char* item) {
        switch (*item++) {
            case kEscape:
                if (*item == '\0') luaL_error(m_state, "malformed pattern (ends with '%%')");
                return item + 1;
            case '[':
                if (*item == '^') ++item;
                // The first member may be ']'.
                do {
                    if (*item == '\0') luaL_error(m_state, "malformed pattern (missing ']')");
                    if (*item++ == kEscape && *item != '\0') ++item;
                } while (*item != ']');
                return item + 1;
            default: return item;
        }
    }

    // Match where the caller goes on after it: a level deeper into the stack. Each level takes a byte of the pattern at
    // least, so only a pattern longer than the deepest level allowed counts them.
    const char* MatchDeeper(const char* at, const char* pattern) {
        return m_countsLevels ? MatchCountingLevels(at, pattern) : Match(at, pattern);
    }

    [[gnu::noinline]] const char* MatchCountingLevels(const char* at, const char* pattern) {
        if (++m_depth > kMaxDepth) luaL_error(m_state, "pattern too complex");
        const char* const end = Match(at, pattern);
        --m_depth;
        return end;
    }

    const char* Match(const char* at, const char* pattern) {
        for (;;) {
            Spend(1);
            switch (*pattern) {
                // "()" is a capture of nothing, as any other.
                case '(': return StartCapture(at, pattern + 1);
                case ')': return EndCapture(at, pattern + 1);
                case '\0': return at;
                case '$':
                    if (pattern[1] == '\0') return at == m_end ? at : nullptr;
                    break;
                case kEscape:
                    if (pattern[1] == 'b') {
                        at = MatchBalance(at, pattern + 2);
                        if (!at) return nullptr;
                        pattern += 4;
                        continue;
                    }
                    if (std::isdigit(Byte(pattern + 1))) {
                        at = MatchReference(at, Byte(pattern + 1));
                        if (!at) return nullptr;
                        pattern += 2;
                        continue;
                    }
                    break;
                default: break;
            }

            const char* const next = ItemEnd(pattern);
            const bool matches = at < m_end && MatchesItem(Byte(at), pattern, next);
            switch (*next) {
                case '?':
                    if (matches) {
                        if (const char* end = MatchDeeper(at + 1, next + 1)) return end;
                    }
                    pattern = next + 1;
                    continue;
                case '*': return MatchLongest(at, pattern, next);
                case '+': return matches ? MatchLongest(at + 1, pattern, next) : nullptr;
                case '-': return MatchShortest(at, pattern, next);
                default:
                    if (!matches) return nullptr;
                    ++at;
                    pattern = next;
            }
        }
    }

    // As many repetitions of the item as the rest of the pattern allows.
    const char* MatchLongest(const char* at, const char* item, const char* itemEnd) {
        ptrdiff_t count = 0;
        while (at + count < m_end && MatchesItem(Byte(at + count), item, itemEnd)) {
            Spend(1);
            ++count;
        }
        for (; count >= 0; --count) {
            if (const char* end = MatchDeeper(at + count, itemEnd + 1)) return end;
        }
        return nullptr;
    }

    // As few repetitions of the item as the rest of the pattern allows.
    const char* MatchShortest(const char* at, const char* item, const char* itemEnd) {
        for (;;) {
            if (const char* end = MatchDeeper(at, itemEnd + 1)) return end;
            if (at >= m_end || !MatchesItem(Byte(at), item, itemEnd)) return nullptr;
            ++at;
        }
    }

    // %bxy: from an x to the y that balances it.
    const char* MatchBalance(const char* at, const char* pair) {
        if (pair[0] == '\0' || pair[1] == '\0') luaL_error(m_state, "unbalanced pattern");
        if (*at != pair[0]) return nullptr;
        int open = 1;
        while (++at < m_end) {
            Spend(1);
            if (*at == pair[1]) {
                if (--open == 0) return at + 1;
            } else if (*at == pair[0]) {
                ++open;
            }
        }
        return nullptr;
    }

    const char* StartCapture(const char* at, const char* pattern) {
        if (m_level >= kMaxCaptures) luaL_error(m_state, "too many captures");
        m_captures[m_level] = {at, kUnfinished};
        ++m_level;
        const char* const end = MatchDeeper(at, pattern);
        if (!end) --m_level;
        return end;
    }

    const char* EndCapture(const char* at, const char* pattern) {
        const int open = OpenCapture();
        m_captures[open].length = at - m_captures[open].start;
        const char* const end = MatchDeeper(at, pattern);
        if (!end) m_captures[open].length = kUnfinished;
        return end;
    }

    int OpenCapture() {
        for (int level = m_level - 1; level >= 0; --level) {
            if (m_captures[level].length == kUnfinished) return level;
        }
        return luaL_error(m_state, "invalid pattern capture");
    }

    // %1 to %9: the text of a capture again.
    const char* MatchReference(const char* at, int digit) {
        const int i = digit - '1';
        if (i < 0 || i >= m_level || m_captures[i].length == kUnfinished) luaL_error(m_state, "invalid capture index");
        const auto length = static_cast<size_t>(m_captures[i].length);
        if (static_cast<size_t>(m_end - at) < length) return nullptr;
        Spend(length / kBytesPerStep);
        return std::memcmp(m_captures[i].start, at, length) == 0 ? at + length : nullptr;
    }

    lua_State* m_state;
    const char* m_end;
    int m_level = 0;
    Capture m_captures[kMaxCaptures];
    int64_t m_steps = 0;
    bool m_countsLevels;
    int m_depth = 0;  // of MatchDeeper's recursion
};

// A position from 1, or counted back from the end when negative; 0 before the text.
ptrdiff_t FromStart(lua_Integer position, size_t length) {
    if (position < 0) position += static_cast<ptrdiff_t>(length) + 1;
    return position >= 0 ? position : 0;
}

// The text that a substitution makes, which fails before it grows longer than a script's text may be.
class Result {
public:
    explicit Result(lua_State* state) : m_state(state) { luaL_buffinit(state, &m_buffer); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    void Add(char c) {
        Grow(1);
        luaL_addchar(&m_buffer, c);
    }
    // Bytes of the text, which stay as they are.
    void Add(const char* text, size_t length) {
        Grow(length);
        for (const char* const end = text + length; text < end; ++text) luaL_addchar(&m_buffer, *text);
    }
    // The text of `length` bytes, or the number, on top of the stack, which it pops.
    void AddValue(size_t length) {
        Grow(length);
        luaL_addvalue(&m_buffer);
    }
    void Push() { luaL_pushresult(&m_buffer); }

private:
    void Grow(size_t bytes) {
        m_length += bytes;
        if (m_length > kMaxTextBytes) RaiseMemoryError(m_state);
    }

    lua_State* m_state;
    luaL_Buffer m_buffer;
    size_t m_length = 0;
};

// The replacement text, where %1 to %9 are the captures, and % before any other character (the NUL that ends the text
// among them) is that character. %0 is no capture.
void AddReplacementText(lua_State* state, Matcher& matcher, Result& result) {
    size_t length;
    const char* const replacement = lua_tolstring(state, 3, &length);
    for (size_t i = 0; i < length; ++i) {
        if (replacement[i] != kEscape) {
            result.Add(replacement[i]);
            continue;
        }
        ++i;
        if (!std::isdigit(Byte(replacement + i))) {
            result.Add(replacement[i]);
        } else {
            result.AddValue(matcher.PushCapture(replacement[i] - '1'));
        }
    }
}

// A function replacement is called with the captures; one that gives false or nil keeps the match as it was.
void AddReplacement(lua_State* state, Matcher& matcher, Result& result, const char* start, const char* end) {
    if (lua_type(state, 3) != LUA_TFUNCTION) {
        AddReplacementText(state, matcher, result);
        return;
    }
    lua_pushvalue(state, 3);
    const int captures = matcher.PushCaptures();
    lua_call(state, captures, 1);
    if (!lua_toboolean(state, -1)) {
        lua_pop(state, 1);
        lua_pushlstring(state, start, end - start);
    } else if (!lua_isstring(state, -1)) {
        luaL_error(state, "invalid replacement value (a %s)", luaL_typename(state, -1));
    }
    result.AddValue(lua_objlen(state, -1));
}

}  // namespace

int FindPattern(lua_State* state) {
    size_t length;
    size_t patternLength;
    const char* const text = luaL_checklstring(state, 1, &length);
    const char* pattern = luaL_checklstring(state, 2, &patternLength);
    ptrdiff_t start = FromStart(luaL_optinteger(state, 3, 1), length) - 1;
    if (start < 0) {
        start = 0;
    } else if (static_cast<size_t>(start) > length) {
        start = static_cast<ptrdiff_t>(length);
    }
    Matcher matcher(state, text, length, pattern);
    if (lua_toboolean(state, 4) || std::strpbrk(pattern, kSpecials) == nullptr) {
        if (const char* found = matcher.FindPlain(text + start, length - start, pattern, patternLength)) {
            lua_pushinteger(state, found - text + 1);
            lua_pushinteger(state, found - text + static_cast<ptrdiff_t>(patternLength));
            return 2;
        }
        lua_pushnil(state);
        return 1;
    }
    const bool anchored = *pattern == '^';
    if (anchored) ++pattern;
    const char* at = text + start;
    do {
        if (const char* end = matcher.MatchFrom(at, pattern)) {
            lua_pushinteger(state, at - text + 1);
            lua_pushinteger(state, end - text);
            return matcher.PushCaptures() + 2;
        }
    } while (at++ < matcher.End() && !anchored);
    lua_pushnil(state);
    return 1;
}

int SubstitutePattern(lua_State* state) {
    size_t length;
    const char* at = luaL_checklstring(state, 1, &length);
    const char* pattern = luaL_checkstring(state, 2);
    const int replacementType = lua_type(state, 3);
    const auto most = static_cast<int>(luaL_optinteger(state, 4, static_cast<lua_Integer>(length + 1)));
    const bool anchored = *pattern == '^';
    if (anchored) ++pattern;
    luaL_argcheck(state,
                  replacementType == LUA_TNUMBER || replacementType == LUA_TSTRING || replacementType == LUA_TFUNCTION,
                  3, "string or function expected");
    Result result(state);
    Matcher matcher(state, at, length, pattern);
    int replaced = 0;
    const char* kept = at;  // the first of the bytes that stay as they are, not added yet
    while (replaced < most) {
        const char* const end = matcher.MatchFrom(at, pattern);
        if (end) {
            ++replaced;
            result.Add(kept, at - kept);
            AddReplacement(state, matcher, result, at, end);
            kept = end;
        }
        if (end && end > at) {
            at = end;
        } else if (at < matcher.End()) {
            ++at;
        } else {
            break;
        }
        if (anchored) break;
    }
    result.Add(kept, matcher.End() - kept);
    result.Push();
    lua_pushinteger(state, replaced);
    return 2;
}

}  // namespace lua40
