/*
 * Formats text in two ways: Format passes literal formats to the C library, and Formatter
 * interprets formats itself with typed arguments. Formatter walks the format once; ReadConversion
 * parses flags and width, Convert picks the conversion, Take hands out the next argument, and the
 * Append functions pad into m_Output. The dialect decides what happens to %f, to empty or missing
 * texts and to unknown letters. A Formatter keeps pointers into the caller's argument list, so it
 * must not outlive that list.
 */
#include "base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <optional>

#include "base/string_util.h"

namespace {

// A format from a data file must not be able to ask for gigabytes of padding.
constexpr size_t kMaxWidth = 4096;

enum class Dialect { Plain, Bounded };

struct Conversion {
    bool leftJustified = false;
    char padding = ' ';
    size_t width = 0;
};

class Formatter {
public:
    Formatter(Dialect dialect, std::initializer_list<FormatArgument> arguments)
        : m_Dialect(dialect), m_pNext(arguments.begin()), m_pEnd(arguments.end()) {}

    std::string Run(std::string_view format) {
        for (size_t at = 0; at < format.size();) {
            if (format[at] != '%') {
                m_Output += format[at++];
                continue;
            }
            const Conversion conversion = ReadConversion(format, ++at);
            // A format that ends inside a conversion loses that conversion.
            if (at == format.size()) break;
            if (Convert(format[at], conversion) || m_Dialect == Dialect::Bounded) {
                ++at;
            } else {
                // Adds the character before the letter: for "%q" the percent sign, for "%5q" the
                // 5, so the latter prints "5q". The letter is not consumed here, and the next turn
                // copies it.
                m_Output += format[at - 1];  // and the unknown letter follows as ordinary text
            }
        }
        return std::move(m_Output);
    }

private:
    static Conversion ReadConversion(std::string_view format, size_t& at) {
        // The zero byte past the end is neither a flag nor a digit, so a cut-off format ends both
        // loops.
        const auto next = [&] { return at < format.size() ? format[at] : '\0'; };
        Conversion conversion;
        if (next() == '-') {
            conversion.leftJustified = true;
            ++at;
        }
        for (; next() == '0'; ++at) conversion.padding = '0';
        for (; IsAsciiDigit(next()); ++at) {
            // Clamping at each digit also keeps the product from overflowing: "99999" goes 9, 99,
            // 999, 4096, 4096.
            conversion.width = std::min(conversion.width * 10 + (next() - '0'), kMaxWidth);
        }
        return conversion;
    }

    static std::string Digits(uint32_t value, int base) {
        // Large enough for 32 bits, which need at most 10 decimal digits.
        char digits[16];
        return {digits, std::to_chars(digits, std::end(digits), value, base).ptr};
    }

    template <class T>
    std::optional<T> Take() {
        if (m_pNext == m_pEnd) return std::nullopt;
        // The argument is used up even when its kind is wrong, so that the later conversions still
        // meet their own values. A null C string holds neither kind and comes out as nothing.
        const T* value = std::get_if<T>(&m_pNext++->value);
        return value ? std::optional(*value) : std::nullopt;
    }
    uint32_t TakeInteger() { return Take<uint32_t>().value_or(0); }

    // False for a letter that the dialect lacks.
    bool Convert(char letter, const Conversion& conversion) {
        switch (letter) {
            case '%': m_Output += '%'; break;
            case 'd': AppendSigned(static_cast<int32_t>(TakeInteger()), conversion); break;
            case 'u': Append(Digits(TakeInteger(), 10), conversion); break;
            case 'x': Append(Digits(TakeInteger(), 16), conversion); break;
            case 'X': Append(g_StrUpper(Digits(TakeInteger(), 16)), conversion); break;
            case 'c': Append(std::string(1, static_cast<char>(TakeInteger())), conversion); break;
            case 's': AppendText(Take<std::string_view>(), conversion); break;
            case 'f':
                // Returns before Take, so in the plain dialect the number stays in the list and is
                // what the next conversion meets.
                if (m_Dialect == Dialect::Plain) return false;
                AppendFloat(Take<double>().value_or(0), conversion);
                break;
            default: return false;
        }
        return true;
    }

    void AppendSigned(int32_t value, Conversion conversion) {
        std::string text = std::to_string(value);
        // The sign goes out ahead of the zeros: -7 with "%05d" writes "-", then "7" padded to 4,
        // giving "-0007" and not "000-7".
        if (value < 0 && conversion.padding == '0' && conversion.width > 0) {
            m_Output += '-';
            text.erase(0, 1);
            --conversion.width;
        }
        Append(text, conversion);
    }

    void AppendText(std::optional<std::string_view> text, const Conversion& conversion) {
        if (m_Dialect == Dialect::Bounded) {
            Append(text.value_or("(null)"), conversion);
        } else if (text && !text->empty()) {
            Append(*text, conversion);
        }
    }

    void AppendFloat(double value, const Conversion& conversion) {
        float whole = 0;
        // 2.0625 splits into 2 and 6.25, cut to 6, and prints as "2.06". For -2.5 both parts are
        // negative, and without the abs below the text would be "-2.-50".
        const float hundredths = std::trunc(std::modf(static_cast<float>(value), &whole) * 100);
        Append(Format("%.0f.%02.0f", whole, std::abs(hundredths)), conversion);
    }

    void Append(std::string_view text, const Conversion& conversion) {
        // Taking the smaller of the two first keeps the unsigned difference from wrapping when the
        // text is wider than the field.
        const size_t missing = conversion.width - std::min(conversion.width, text.size());
        if (!conversion.leftJustified) m_Output.append(missing, conversion.padding);
        m_Output += text;
        if (conversion.leftJustified) m_Output.append(missing, conversion.padding);
    }

    Dialect m_Dialect;
    const FormatArgument* m_pNext;
    const FormatArgument* m_pEnd;
    std::string m_Output;
};

}  // namespace

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // The first pass only measures. A negative result means an error and yields an empty text.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    // The first pass leaves the list used up, so it has to be started again.
    va_start(arguments, format);
    // The extra byte is the terminator, which falls on the zero that std::string keeps behind its
    // characters.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string t_vsprintf(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    return Formatter(Dialect::Plain, arguments).Run(format);
}

std::string t_vsnprintf(size_t size, std::string_view format, std::initializer_list<FormatArgument> arguments) {
    // Without this, size - 1 would wrap to the largest value and nothing would be cut.
    if (size == 0) return {};
    return Formatter(Dialect::Bounded, arguments).Run(format).substr(0, size - 1);
}
