// Settings files of sections and keys, plain or packed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/memory_block.h"
#include "base/point.h"

// A section may be named with or without its brackets. Names are case-sensitive and nothing is trimmed. Views that a
// document hands out stay valid until it is changed. It can be moved but not copied.
class KIniFile {
public:
    // Reads a game file. With createIfMissing a missing one is created empty and counts as loaded.
    bool Load(std::string_view name, bool createIfMissing = false);

    // Takes the content of a file that was read elsewhere.
    bool Parse(std::string_view content);

    // Writes the document under the writable directory. A failure leaves the old file whole.
    bool Save(std::string_view name) const;
    std::string ToText() const;
    void Clear();

    // Nothing when the key is missing; a key with an empty value is found.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    std::optional<int> FindInteger(std::string_view section, std::string_view key) const;

    std::string GetString(std::string_view section, std::string_view key, std::string_view fallback = {},
                          size_t maxLength = std::string::npos) const;
    int GetInteger(std::string_view section, std::string_view key, int fallback = 0) const;

    // "a,b"; b is 0 when there is no comma.
    std::optional<std::pair<int, int>> GetInteger2(std::string_view section, std::string_view key) const;

    // "left,top,right,bottom".
    std::optional<RECT> GetRect(std::string_view section, std::string_view key) const;

    // Bytes as hexadecimal text. GetStruct leaves them alone unless the value has their size.
    bool GetStruct(std::string_view section, std::string_view key, std::span<uint8_t> bytes) const;
    bool WriteStruct(std::string_view section, std::string_view key, std::span<const uint8_t> bytes);

    // Line ends in a value, which would start new lines in the file, are cut off with what follows them.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    bool WriteInteger(std::string_view section, std::string_view key, int value);

    bool IsSectionExist(std::string_view section) const;
    void EraseSection(std::string_view section);  // its keys; the section stays
    void EraseKey(std::string_view section, std::string_view key);

    // The key after `key` in the order of the file; the first one for an empty `key`.
    std::optional<std::string_view> GetNextKey(std::string_view section, std::string_view key = {}) const;

    static uint32_t String2Id(std::string_view name);

private:
    struct NameHasher {
        size_t operator()(std::string_view name) const { return String2Id(name); }
    };
    using Positions = std::unordered_map<std::string_view, size_t, NameHasher>;

    struct Key {
        std::string_view name;
        std::span<char> value;
    };
    struct Section {
        std::string_view name;  // with its brackets
        std::vector<Key> keys;
        Positions positions;
    };

    bool ParseText(std::string_view text);
    const Section* FindSection(std::string_view name) const;
    Section* FindSection(std::string_view name);
    bool SetValue(std::string_view bracketedSection, std::string_view key, std::string_view value);
    std::optional<std::span<char>> Keep(std::string_view text);

    KMemStack m_Texts;
    std::vector<Section> m_Sections;
    Positions m_Positions;
};
