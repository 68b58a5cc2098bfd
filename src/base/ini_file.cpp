/*
 * Turns settings text, plain or packed, into sections and keys that keep their order, and back
 * into text. Parsing and the writing methods meet in SetValue, which copies names and values into
 * the scratch allocator m_Texts. Sections, keys and both position maps hold only views of those
 * copies, so they must be dropped whenever the chunks are freed, as Clear does. Lookups find an
 * index in a position map and return views of the same memory.
 */
#include "base/ini_file.h"

#include <lzo/lzo1x.h>

#include <algorithm>

#include "base/byte_reader.h"
#include "base/file_path.h"
#include "base/pack_format.h"
#include "base/pak_file.h"
#include "base/string_util.h"
#include "engine/files.h"

namespace {

constexpr std::string_view kMainSection = "[MAIN]";
// Counts the brackets. Loading and lookup cut names alike, so an overlong name still matches, and
// names that agree in their first 63 bytes are one section.
constexpr size_t kMaxSectionLength = 63;
// Limits a structure to 255 bytes, which take 510 digits.
constexpr size_t kMaxStructDigits = 511;

// "MAIN" becomes "[MAIN]"; a name that already starts with a bracket is taken as it is.
std::string Bracketed(std::string_view section) {
    std::string name(section);
    if (!name.starts_with('[')) name = '[' + name + ']';
    return name.substr(0, kMaxSectionLength);
}

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

// Lines that start with anything else, such as ";", a space or "=", are skipped by ParseText. The
// cast matters where char is signed, as bytes from 0x80 up would be negative there.
bool StartsKey(char c) {
    return IsAsciiDigit(c) || (AsciiLower(c) >= 'a' && AsciiLower(c) <= 'z') || static_cast<uint8_t>(c) >= 0x80;
}

// The sizes come from the file, so they are checked before the buffer for the text is allocated.
std::optional<Bytes> Unpack(ByteReader file) {
    const auto header = file.Read<PackedIniHeader>();
    const auto stored = header ? file.ReadBytes(header->storedSize) : std::nullopt;
    if (!stored || header->textSize > kMaxDecodedSize) return std::nullopt;

    // Stored text whose two sizes differ falls through and is refused below, because its method is
    // not Lzo.
    if (header->method == PackedIniMethod::Stored && stored->size() == header->textSize) {
        return Bytes(stored->begin(), stored->end());
    }
    static const bool lzoWorks = lzo_init() == LZO_E_OK;
    const bool decodable = IsDecodable(header->textSize, stored->size(), kMaxLzoExpansion);
    if (header->method != PackedIniMethod::Lzo || !lzoWorks || !decodable) return std::nullopt;

    Bytes text(header->textSize);
    // Goes in as the room in the buffer and comes back as the number of bytes written, which must
    // match the header exactly.
    lzo_uint length = text.size();
    const int result = lzo1x_decompress_safe(stored->data(), stored->size(), text.data(), &length, nullptr);
    // Input left over after the end of the compressed stream is tolerated, since the text itself
    // is complete by then.
    if ((result != LZO_E_OK && result != LZO_E_INPUT_NOT_CONSUMED) || length != text.size()) return std::nullopt;
    return text;
}

std::string_view View(std::span<const char> text) { return {text.data(), text.size()}; }

}  // namespace

// Weights each byte by its position, counted from 1, so that order matters: "ab" adds 97 and 196,
// "ba" adds 98 and 194.
uint32_t KIniFile::String2Id(std::string_view name) {
    NameHash hash;
    uint32_t position = 0;
    for (const uint8_t byte : name) hash.Add(++position * byte);
    return hash.Id();
}

bool KIniFile::Load(std::string_view name, bool createIfMissing) {
    Clear();
    if (name.empty()) return false;
    KPakFile file;
    if (!file.Open(name)) {
        if (createIfMissing) KFile().Create(name);
        return createIfMissing;
    }
    const auto content = file.ReadToEnd();
    return content && Parse(AsText(*content));
}

// The content must not be a view that this document handed out, because Clear frees that memory
// first. It need not outlive the call, as ParseText copies what it keeps.
bool KIniFile::Parse(std::string_view content) {
    Clear();
    const ByteReader file(AsBytes(content));
    bool parsed = false;
    if (file.Peek<uint32_t>() != kPackMagic) {
        parsed = ParseText(content);
    } else if (const auto text = Unpack(file)) {
        parsed = ParseText(AsText(*text));
    }
    // Running out of scratch memory midway would otherwise leave half a document behind.
    if (!parsed) Clear();
    return parsed;
}

bool KIniFile::ParseText(std::string_view text) {
    std::string_view section = kMainSection;
    while (!text.empty()) {
        const std::string_view whole = FirstLine(text);
        // Removes the line and one byte of its end. After "a=1\r\n" the "\n" is left over and
        // reads as an empty line, which is skipped. The minimum covers a last line without an end.
        text.remove_prefix(std::min(whole.size() + 1, text.size()));

        const std::string_view line = UpToTerminator(whole);
        if (line.starts_with('[')) {
            // Only remembered here: SetValue creates the section with its first key, so a heading
            // without keys leaves no section. A repeated heading continues the earlier section.
            section = line.substr(0, kMaxSectionLength);
        } else if (!line.empty() && StartsKey(line.front())) {
            // Splits at the first "=": "a=b=c" gives "a" and "b=c". Without one the whole line is
            // the key and its value is empty. A repeated key keeps its first place and takes the
            // last value.
            const std::string_view key = line.substr(0, line.find('='));
            if (!SetValue(section, key, line.substr(std::min(key.size() + 1, line.size())))) return false;
        }
    }
    return true;
}

bool KIniFile::Save(std::string_view name) const {
    const auto path = name.empty() ? std::nullopt : g_GetDiskPath(name);
    return path && engine::WriteFileAtomically(*path, AsBytes(ToText()));
}

// Always plain text, even for a document that was read packed. Lines that ParseText skipped were
// not stored, so saving a loaded file drops its comments.
std::string KIniFile::ToText() const {
    constexpr std::string_view kLineEnd = "\r\n";
    std::string text;
    for (const Section& section : m_Sections) {
        text.append(section.name).append(kLineEnd);
        for (const Key& key : section.keys) text.append(key.name).append("=").append(View(key.value)).append(kLineEnd);
        text += kLineEnd;
    }
    return text;
}

void KIniFile::Clear() {
    m_Positions.clear();
    m_Sections.clear();
    m_Texts.FreeAllChunks();
}

const KIniFile::Section* KIniFile::FindSection(std::string_view name) const {
    const auto position = m_Positions.find(Bracketed(name));
    return position == m_Positions.end() ? nullptr : &m_Sections[position->second];
}

KIniFile::Section* KIniFile::FindSection(std::string_view name) {
    // Without as_const this overload would call itself forever.
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

std::optional<std::string_view> KIniFile::Find(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (!found) return std::nullopt;
    const auto position = found->positions.find(key);
    if (position == found->positions.end()) return std::nullopt;
    return View(found->keys[position->second].value);
}

std::optional<int> KIniFile::FindInteger(std::string_view section, std::string_view key) const {
    const auto value = Find(section, key);
    return value ? std::optional(ParseInteger(*value)) : std::nullopt;
}

// The length limit applies to the fallback too.
std::string KIniFile::GetString(std::string_view section, std::string_view key, std::string_view fallback,
                                size_t maxLength) const {
    return std::string(Find(section, key).value_or(fallback).substr(0, maxLength));
}

int KIniFile::GetInteger(std::string_view section, std::string_view key, int fallback) const {
    return FindInteger(section, key).value_or(fallback);
}

std::optional<std::pair<int, int>> KIniFile::GetInteger2(std::string_view section, std::string_view key) const {
    const auto value = Find(section, key);
    if (!value) return std::nullopt;
    const size_t comma = value->find(',');
    return std::pair(ParseInteger(*value),
                     comma == std::string_view::npos ? 0 : ParseInteger(value->substr(comma + 1)));
}

std::optional<RECT> KIniFile::GetRect(std::string_view section, std::string_view key) const {
    auto cursor = Find(section, key);
    if (!cursor) return std::nullopt;
    RECT rect;
    for (int* side : {&rect.left, &rect.top, &rect.right, &rect.bottom}) {
        *side = VDM_StringGetInt(*cursor, 0, true);
        VDM_StringSkipSymbol(*cursor, ',');
    }
    return rect;
}

// Half the digit count is rounded down, so an odd last digit is ignored: 9 digits fit 4 bytes and
// the ninth is cut off. The target is written only after all digits have been decoded.
bool KIniFile::GetStruct(std::string_view section, std::string_view key, std::span<uint8_t> bytes) const {
    const std::string digits = GetString(section, key, {}, kMaxStructDigits);
    if (digits.empty() || digits.size() / 2 != bytes.size()) return false;
    const auto decoded = FromHex(digits.substr(0, 2 * bytes.size()));
    if (decoded) std::ranges::copy(*decoded, bytes.begin());
    return decoded.has_value();
}

bool KIniFile::WriteStruct(std::string_view section, std::string_view key, std::span<const uint8_t> bytes) {
    return 2 * bytes.size() <= kMaxStructDigits && WriteString(section, key, ToHex(bytes));
}

bool KIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    return SetValue(Bracketed(FirstLine(section)), FirstLine(key), FirstLine(value));
}

bool KIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    return WriteString(section, key, std::to_string(value));
}

// Fails only when the scratch memory is used up. The section name must already be bracketed and
// cut, as it is looked up unchanged.
bool KIniFile::SetValue(std::string_view bracketedSection, std::string_view key, std::string_view value) {
    if (!m_Positions.contains(bracketedSection)) {
        const auto name = Keep(bracketedSection);
        if (!name) return false;
        // The map's key is a view, so it must refer to the kept copy and not to the caller's text.
        // The index is taken before the section is appended.
        m_Positions[View(*name)] = m_Sections.size();
        m_Sections.push_back({.name = View(*name)});
    }
    Section& section = m_Sections[m_Positions[bracketedSection]];

    if (!section.positions.contains(key)) {
        const auto name = Keep(key);
        if (!name) return false;
        section.positions[View(*name)] = section.keys.size();
        section.keys.push_back({.name = View(*name)});
    }
    // Taken only after the key has been appended, which may move the keys to new memory.
    std::span<char>& stored = section.keys[section.positions[key]].value;

    // Scratch pieces are never freed singly, so a setting that changes often reuses its own.
    if (value.size() <= stored.size()) {
        // The room shrinks with the value: going from "100" to "99" reuses the piece, but going
        // back to "100" takes a new one.
        stored = stored.first(value.size());
        // Moves instead of copying, because the value may be a view of this same piece, as when
        // the result of Find is written back.
        std::char_traits<char>::move(stored.data(), value.data(), value.size());
        return true;
    }
    const auto kept = Keep(value);
    if (kept) stored = *kept;
    return kept.has_value();
}

// Push gives a real address even for an empty text, so null means only that memory ran out.
std::optional<std::span<char>> KIniFile::Keep(std::string_view text) {
    auto* copy = static_cast<char*>(m_Texts.Push(text.size()));
    if (!copy) return std::nullopt;
    std::ranges::copy(text, copy);
    return std::span(copy, text.size());
}

bool KIniFile::IsSectionExist(std::string_view section) const { return FindSection(section) != nullptr; }

void KIniFile::EraseSection(std::string_view section) {
    // The name is kept because the key in m_Positions refers to the section by it. The memory of
    // the erased keys is not reused before Clear.
    if (Section* found = FindSection(section)) *found = {.name = found->name};
}

void KIniFile::EraseKey(std::string_view section, std::string_view key) {
    Section* found = FindSection(section);
    if (!found || found->positions.erase(key) == 0) return;
    std::erase_if(found->keys, [key](const Key& entry) { return entry.name == key; });
    // Later keys have moved up: with a, b and c, erasing b takes c from index 2 to 1.
    for (size_t i = 0; i < found->keys.size(); ++i) found->positions[found->keys[i].name] = i;
}

// Keeps no cursor and looks the given key up each time. An unknown key ends the walk, so a caller
// that erases while walking must ask for the next key first.
std::optional<std::string_view> KIniFile::GetNextKey(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (!found) return std::nullopt;
    size_t next = 0;
    if (!key.empty()) {
        const auto position = found->positions.find(key);
        if (position == found->positions.end()) return std::nullopt;
        next = position->second + 1;
    }
    return next < found->keys.size() ? std::optional(found->keys[next].name) : std::nullopt;
}
