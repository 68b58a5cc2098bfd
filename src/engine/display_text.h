// The texts that the engine draws and the player types: UTF-8, kept apart in type from bytes of any other code page.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// A view of UTF-8 bytes owned elsewhere. A literal of the source is UTF-8, and so converts; any other bytes only by
// saying that they are UTF-8. Only a constant converts, so that a character field of a record, which holds the game's
// code page, does not pass for a literal.
class DisplayView {
public:
    constexpr DisplayView() = default;
    template <size_t N>
    consteval DisplayView(const char (&literal)[N]) : m_bytes(literal) {}
    constexpr explicit DisplayView(std::string_view utf8) : m_bytes(utf8) {}

    constexpr std::string_view view() const { return m_bytes; }
    constexpr bool empty() const { return m_bytes.empty(); }
    constexpr size_t size() const { return m_bytes.size(); }

private:
    std::string_view m_bytes;
};

// UTF-8 bytes of its own. A literal converts; a writable character array, which is a buffer filled at run time in
// whatever code page, does not, and says what it holds with `DisplayText(std::string_view(buffer))`.
class DisplayText {
public:
    DisplayText() = default;
    template <size_t N>
    DisplayText(const char (&literal)[N]) : m_bytes(literal) {}
    template <size_t N>
    DisplayText(char (&buffer)[N]) = delete;
    DisplayText(DisplayView text) : m_bytes(text.view()) {}
    explicit DisplayText(std::string utf8) : m_bytes(std::move(utf8)) {}
    explicit DisplayText(std::string_view utf8) : m_bytes(utf8) {}

    operator DisplayView() const { return DisplayView(std::string_view(m_bytes)); }
    std::string_view view() const { return m_bytes; }
    const std::string& str() const { return m_bytes; }
    bool empty() const { return m_bytes.empty(); }
    size_t size() const { return m_bytes.size(); }

    DisplayText& operator+=(DisplayView text) {
        m_bytes += text.view();
        return *this;
    }
    // One operator for every pair, so that none is ambiguous.
    friend DisplayText operator+(DisplayText a, DisplayView b) { return std::move(a += b); }

private:
    std::string m_bytes;
};

constexpr bool operator==(DisplayView a, DisplayView b) { return a.view() == b.view(); }

// So that a failed test shows the text.
std::ostream& operator<<(std::ostream& out, DisplayView text);

}  // namespace engine

template <>
struct std::hash<engine::DisplayText> {
    size_t operator()(const engine::DisplayText& text) const { return std::hash<std::string_view>()(text.view()); }
};
