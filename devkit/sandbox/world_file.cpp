/*
 * Keeps the sandbox's accounts and characters in a text file. One set of field functions defines
 * the format for both directions: run with Out they write the lines, run with Match they read one
 * line into the field of its key. WriteWorld and ReadWorld convert between the accounts and the
 * text, and ReadWorld also checks that the result can be played. WorldFile loads the file when
 * constructed; after that Step and Save turn the state into text on the caller's thread, and a
 * writer thread puts it on disk. The two threads meet in the queued text and flags under the
 * mutex.
 */
#include "sandbox/world_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <concepts>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/utf8.h"
#include "net/protocol/account_messages.h"
#include "sample/map_ids.h"
#include "sandbox/game/items.h"

namespace sandbox {
namespace {

constexpr std::string_view kMagic = "selvar-sandbox-world";
constexpr int kVersion = 2;
constexpr int kFirstVersion = 1;  // without the closing line, and still read
constexpr std::string_view kEnd = "end";
constexpr std::string_view kClosing = "end-of-world";  // the text's last line

// ---- The fields of each struct, in the order in which they are written. Each visitor is called as
// io(key, field...) for a line of values, io.Block(key, list, fields) for a block for each element of a list, and
// io.Rows(key, container, ...) for a line for each element of a list or a map. What is left out lasts one run.

template <class Io, class Body>
void ActorFields(Io& io, Body& body) {
    // Left out: the id, what it is doing and where it is going, and its menu state (a trade's, a stall's).
    io("name", body.name);
    // In reading, a line finds its field by key, so lines may come in another order. A field
    // without a line keeps the value that Blank gave it, and a plain field that comes twice keeps
    // the last value.
    io("template", body.settingIndex);
    io("class", body.playerClass);
    io("level", body.level);
    io("life", body.life, body.lifeMax);
    io("speed", body.walkSpeed, body.runSpeed);
    io("frames", body.attackFrames, body.castFrames);
    io("map", body.mapId);
    io("at", body.at.x, body.at.y);
    io("direction", body.direction);
    io("conditions", body.conditions);
    io("state-graphics", body.stateGraphics);
    auto& player = body.player;
    // Left out: the team, the target of a fight and the fight mode, which entering a map sets.
    io("look", player.helm, player.armor, player.weapon, player.armorVariant);
    io("horse", player.horse);
    io("transformation", player.transformation);
    io("pk-value", player.pkValue);
    io("rank", player.rank);
    io("title", player.title);
    io("server-rank", player.topServerRank);
    io("guild", player.guildName);
    io("stall-title", player.stallTitle);
}

template <class Io, class ItemT>
void ItemFields(Io& io, ItemT& item) {
    // Keys need to differ only within one block. The "at" here and the "at" of ActorFields do not
    // clash, because an item's lines stand inside its own block.
    io("kind", item.kind.genre, item.kind.detail, item.kind.particular, item.kind.level, item.kind.nature);
    io("count", item.count);
    io("at", item.at.nPlace, item.at.nX, item.at.nY);
    io("durability", item.durability);
    io("seed", item.seed);
    io("luck", item.luck);
    io("magic", item.magicLevels);
    io("enhance", item.enhanceKind, item.enhanceLevel);
    io("time-limit", item.timeLimit, item.expiry);
    io("script-param", item.scriptParam);
    io("no-sale-trade-drop", item.noSale, item.noTrade, item.noDrop);
}

template <class Io, class CharacterT>
void CharacterFields(Io& io, CharacterT& character) {
    // Left out: the session, and the team lines, for a player leaves the team on logging out.
    ActorFields(io, character.body);
    io("mana", character.mana, character.manaMax);
    io("stamina-max", character.staminaMax);
    io("attributes", character.strength, character.dexterity, character.vitality, character.energy, character.luck);
    io("weight-max", character.weightMax);
    io("experience", character.experience, character.nextLevelExperience);
    io("faction", character.faction);
    io("money", character.bagMoney, character.storeMoney);
    io("expansion", character.bagExpansion, character.storeExpansion);
    io("gear", character.gear.life, character.gear.mana, character.gear.damage, character.gear.defence);
    auto& pet = character.partner;
    io("pet", pet.partner, pet.npcId, pet.name, pet.summoned, pet.triggerSkill, pet.flags);
    io("relations-met", character.relations.met);
    io.Rows("skill", character.skills, [](auto&& row, auto& skill) {
        // The record is packed, so its fields go through copies rather than references.
        uint16_t id = skill.skillId;
        uint8_t level = skill.level, temporary = skill.temporary;
        int32_t experience = skill.experience;
        row(id, level, experience, temporary);
        // In writing, the record is const and this branch is not compiled. In reading, the parsed
        // copies have to be put back into the record.
        if constexpr (!std::is_const_v<std::remove_reference_t<decltype(skill)>>) {
            skill = {.skillId = id, .level = level, .experience = experience, .temporary = temporary};
        }
    });
    io.Rows("buff", character.buffs,
            [](auto&& row, auto& buff) { row(buff.skillId, buff.level, buff.stepsLeft, buff.attrib, buff.value); });
    // This form of Rows takes a map and writes one line for each entry, its key and then its
    // value.
    io.Rows("task", character.taskValues);
    io.Rows("friend", character.relations.friends);
    io.Rows("enemy", character.relations.enemies);
    io.Block("item", character.items, [](auto& fields, auto& item) { ItemFields(fields, item); });
}

template <class Io, class AccountT>
void AccountFields(Io& io, AccountT& account) {
    io("name", account.name);
    io("password-digest", account.passwordDigest);
    io.Block("character", account.characters,
             [](auto& fields, auto& character) { CharacterFields(fields, character); });
}

// ---- Values as words

// A text in quotes: its TCVN3 letters as UTF-8, the bytes that are neither those nor printable ASCII as \xHH.
bool IsLetterByte(unsigned char byte) {
    // The letter must also convert back to the same byte. If two bytes look up to one letter, only
    // the byte that the letter converts back to counts, and the other is written as an escape;
    // otherwise reading would change it.
    const char32_t letter = byte >= 0x80 ? lookUpChar(static_cast<char>(byte)) : 0;
    return letter != 0 && static_cast<unsigned char>(UnicodeToTCVN(letter)) == byte;
}

// Control bytes must be escaped, for Split cuts the text at every newline before it looks at
// quotes. The text a"b followed by byte 0x0A becomes "a\"b\x0A".
std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            quoted += c;
        } else if (IsLetterByte(byte)) {
            quoted += engine::EncodeUtf8(std::u32string(1, lookUpChar(c)));
        } else {
            // Room for the backslash, the x, two digits and the terminating null.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            quoted += escape;
        }
    }
    return quoted + '"';
}

template <class T>
std::string Word(const T& value) {
    // Strings are tested first because they also have size() and an index, and would otherwise be
    // written as a list of numbers.
    if constexpr (std::same_as<T, std::string>) {
        return Quote(value);
    } else if constexpr (std::is_array_v<T>) {
        return Quote(std::string_view(value, strnlen(value, sizeof value)));  // a name field
    } else if constexpr (requires {
                             value.size();
                             value[0];
                         }) {
        std::string words;
        // An empty list gives no words, so its line holds just the key and a trailing blank, which
        // Split skips.
        for (const auto& element : value) words += (words.empty() ? "" : " ") + Word(element);
        return words;
    } else {  // a number, a flag or an enumerator
        // The cast makes a uint8_t print as a number and turns a flag into 0 or 1, the two values
        // that Parse accepts for a bool.
        return std::to_string(static_cast<int64_t>(value));
    }
}

// The reason why a file is refused. The parsing code throws it, Split or ReadWorld puts the line
// number in front, and ReadWorld turns it into its error text.
class Damaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Token {
    std::string text;  // a quoted one without its quotes and escapes
    // Kept because the quotes carry meaning: texts must have them, while numbers and field keys
    // must not.
    bool quoted = false;
};

// Split keeps no line without tokens, so the other code may use tokens[0] unchecked. The number
// counts from 1 and includes blank and comment lines, to match what an editor shows.
struct Line {
    int number = 0;
    std::vector<Token> tokens;  // the key first
};

int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    return -1;
}

// The rest of a quoted word, after its opening quote, up to the closing one.
std::string Unquote(const std::u32string& line, size_t& at) {
    std::string text;
    while (true) {
        if (at >= line.size()) throw Damaged("a text has no closing quote");
        const char32_t c = line[at++];
        if (c == '"') return text;
        if (c == '\\') {
            // At the end of the line this is 0, which falls through to the unknown escape.
            const char32_t next = at < line.size() ? line[at++] : 0;
            if (next == '"' || next == '\\') {
                text += static_cast<char>(next);
            } else if (next == 'x' && at + 1 < line.size() && HexDigit(line[at]) >= 0 && HexDigit(line[at + 1]) >= 0) {
                // For \x4F this is 4 * 16 + 15 = 79.
                text += static_cast<char>(HexDigit(line[at]) * 16 + HexDigit(line[at + 1]));
                at += 2;
            } else {
                throw Damaged("a text has an unknown escape");
            }
        } else if (c >= 0x20 && c < 0x7F) {
            text += static_cast<char>(c);
        } else {
            const char byte = c >= 0x80 && c != engine::kReplacementCharacter ? UnicodeToTCVN(c) : 0;
            // The character must convert to a letter byte and back to itself, so that writing the
            // text again gives the same file. Control characters leave the byte 0 and are refused,
            // as is the replacement character that broken UTF-8 decodes to.
            if (!IsLetterByte(static_cast<unsigned char>(byte)) || lookUpChar(byte) != c) {
                throw Damaged("a text holds a character that is not a letter of the game");
            }
            text += byte;
        }
    }
}

std::vector<Line> Split(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    while (!text.empty()) {
        ++number;
        // A last line without a newline runs to the end of the text. For "a\nb" the first pass
        // removes two characters and the second, limited by the size, just one.
        const size_t end = std::min(text.find('\n'), text.size());
        const std::u32string line = engine::DecodeUtf8(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        Line parsed{.number = number};
        try {
            for (size_t at = 0; at < line.size();) {
                const char32_t c = line[at];
                if (c == ' ' || c == '\t' || c == '\r') {
                    ++at;
                } else if (c == '#' && parsed.tokens.empty()) {
                    // A '#' opens a comment only where a line's first word would start; further on
                    // it is an ordinary character of a word.
                    break;
                } else if (c == '"') {
                    ++at;
                    parsed.tokens.push_back({Unquote(line, at), true});
                } else {
                    std::string word;
                    // A bare word ends at a blank, so a quote in its middle is an error. After a
                    // closing quote no blank is needed: "a"b gives two tokens.
                    for (; at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r'; ++at) {
                        if (line[at] < 0x21 || line[at] > 0x7E || line[at] == '"') {
                            throw Damaged("a word holds a character that no word may hold");
                        }
                        word += static_cast<char>(line[at]);
                    }
                    parsed.tokens.push_back({std::move(word), false});
                }
            }
        } catch (const Damaged& damaged) {
            throw Damaged("line " + std::to_string(number) + ": " + damaged.what());
        }
        // Blank and comment lines are dropped here, after they have been counted.
        if (!parsed.tokens.empty()) lines.push_back(std::move(parsed));
    }
    return lines;
}

template <class T>
void Parse(const Token& token, T& value) {
    if constexpr (std::same_as<T, std::string>) {
        if (!token.quoted) throw Damaged("a text is not in quotes");
        value = token.text;
    } else if constexpr (std::is_array_v<T>) {
        if (!token.quoted) throw Damaged("a text is not in quotes");
        // The null has to fit as well, so a field of 16 bytes takes at most 15. A null inside the
        // text is refused because Word stops at the first one and would lose the rest on the next
        // writing.
        if (token.text.size() >= sizeof value || token.text.find('\0') != std::string::npos) {
            throw Damaged("a name is too long");
        }
        // Clears what the field held before, so that no old bytes remain behind a shorter name.
        std::memset(value, 0, sizeof value);
        std::memcpy(value, token.text.data(), token.text.size());
    } else {
        using Number =
            typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        // Every number is read as 64 bits and then checked against its field, so 300 for a uint8_t
        // is refused instead of becoming 44.
        int64_t number = 0;
        const char* end = token.text.data() + token.text.size();
        const auto [stop, fault] = std::from_chars(token.text.data(), end, number);
        // Requiring the parser to stop at the end refuses words such as "12x" as well as empty
        // ones.
        if (token.quoted || fault != std::errc{} || stop != end) throw Damaged("a number is not a number");
        bool fits = false;
        if constexpr (std::same_as<Number, bool>) {
            // std::in_range does not accept bool, hence the branch of its own.
            fits = number == 0 || number == 1;
        } else {
            fits = std::in_range<Number>(number);
        }
        if (!fits) throw Damaged("a number is out of range");
        value = static_cast<T>(number);
    }
}

// ---- Writing

class Out {
public:
    // Appends to the caller's string, which must outlive this object.
    explicit Out(std::string& text) : m_text(text) {}

    template <class... Values>
    void operator()(std::string_view key, const Values&... values) {
        Indent();
        m_text += key;
        ((m_text += ' ', m_text += Word(values)), ...);
        m_text += '\n';
    }

    template <class List, class Fields>
    void Block(std::string_view key, const List& list, Fields fields) {
        // Each element gets a line with the key, its fields one level deeper, and an "end" line at
        // the key's own depth. An empty list writes nothing, which reads back as an empty list.
        for (const auto& element : list) {
            Indent();
            m_text.append(key).append("\n");
            ++m_depth;
            fields(*this, element);
            --m_depth;
            Indent();
            m_text.append(kEnd).append("\n");
        }
    }

    template <class List, class Row>
    void Rows(std::string_view key, const List& list, Row row) {
        for (const auto& element : list) {
            // The row function picks the values; the writer passed to it puts the key in front and
            // makes the line.
            row([&](const auto&... values) { (*this)(key, values...); }, element);
        }
    }

    template <class Key, class Value>
    void Rows(std::string_view key, const std::map<Key, Value>& map) {
        for (const auto& [first, second] : map) (*this)(key, first, second);
    }

private:
    // The indent is for people; Split skips leading blanks.
    void Indent() { m_text.append(2 * m_depth, ' '); }

    std::string& m_text;
    int m_depth = 0;
};

// ---- Reading

class In;

// Applies one line to the field of its key.
class Match {
public:
    // Made anew for each line. The field function offers it every key of the struct, the first
    // equal key takes the line, and the later ones do nothing.
    Match(In& in, const Line& line) : m_in(in), m_line(line) {}

    bool Matched() const { return m_matched; }

    template <class... Values>
    void operator()(std::string_view key, Values&... values) {
        if (!Take(key)) return;
        // The number of values must be exact: "life 50 100" has three tokens, and without the key
        // that leaves the two that the field wants. The added 0 covers a call with no values.
        const size_t wanted = (Count(values) + ... + 0);
        if (m_line.tokens.size() - 1 != wanted)
            throw Damaged("the field " + std::string(key) + " has too few or too many values");
        // Starts behind the key. The comma fold runs from left to right, so the values are taken
        // in the order in which Out wrote them.
        size_t at = 1;
        (Read(values, at), ...);
    }

    template <class List, class Fields>
    void Block(std::string_view key, List& list, Fields fields);

    template <class List, class Row>
    void Rows(std::string_view key, List& list, Row row) {
        if (!Take(key)) return;
        // The element is added before its values are read. If one is bad, the exception makes
        // ReadWorld give up all the accounts, so a half-read element is never returned.
        auto& element = list.emplace_back();
        size_t at = 1;
        row(
            [&](auto&... values) {
                const size_t wanted = (Count(values) + ... + 0);
                if (m_line.tokens.size() - 1 != wanted)
                    throw Damaged("a " + std::string(key) + " has too few or too many values");
                (Read(values, at), ...);
            },
            element);
    }

    template <class Key, class Value>
    void Rows(std::string_view key, std::map<Key, Value>& map) {
        if (!Take(key)) return;
        // The key of the line, the key of the entry and its value.
        if (m_line.tokens.size() != 3) throw Damaged("a " + std::string(key) + " has too few or too many values");
        Key first{};
        Value second{};
        Parse(m_line.tokens[1], first);
        Parse(m_line.tokens[2], second);
        // A repeated entry is refused, where a repeated plain field would simply be overwritten.
        if (!map.emplace(first, second).second) throw Damaged("a " + std::string(key) + " comes twice");
    }

private:
    bool Take(std::string_view key) {
        if (m_matched || m_line.tokens[0].quoted || m_line.tokens[0].text != key) return false;
        // Set before the values are read; ReadBlock uses it to tell an unknown key from a known
        // one.
        m_matched = true;
        return true;
    }

    template <class T>
    static size_t Count(const T& value) {
        if constexpr (!std::is_array_v<T> &&
                      requires {
                          value.size();
                          value[0];
                      } &&
                      !std::same_as<T, std::string>) {
            // A list counts as many values as it holds now. Reading fills the elements that are
            // there and does not resize it.
            return value.size();
        } else {
            return 1;
        }
    }

    template <class T>
    void Read(T& value, size_t& at) {
        if constexpr (!std::is_array_v<T> &&
                      requires {
                          value.size();
                          value[0];
                      } &&
                      !std::same_as<T, std::string>) {
            for (auto& element : value) Parse(m_line.tokens[at++], element);
        } else {
            Parse(m_line.tokens[at++], value);
        }
    }

    // Needed by Block alone, which goes on to take the following lines from the same reader.
    In& m_in;
    const Line& m_line;
    bool m_matched = false;
};

// Hands out the lines one after another. The vector does not change after construction, so the
// references from Next stay valid while nested blocks read on.
class In {
public:
    explicit In(std::vector<Line> lines) : m_lines(std::move(lines)) {}

    const Line& Next() {
        if (m_next >= m_lines.size()) throw Damaged("the file ends inside a block");
        // Remembered for LineNumber, so that an error names the line last handed out rather than
        // the one after it.
        m_current = m_next;
        return m_lines[m_next++];
    }
    bool AtEnd() const { return m_next >= m_lines.size(); }
    int LineNumber() const { return m_lines.empty() ? 0 : m_lines[m_current].number; }

    // The lines up to the block's end.
    template <class T, class Fields>
    void ReadBlock(T& into, Fields fields) {
        while (true) {
            const Line& line = Next();
            // Only a bare "end" alone on its line closes the block.
            if (!line.tokens[0].quoted && line.tokens[0].text == kEnd && line.tokens.size() == 1) return;
            Match match(*this, line);
            // When the key opens a nested block, this call comes back through Match::Block into
            // ReadBlock and uses up the lines as far as the inner "end".
            fields(match, into);
            if (!match.Matched()) throw Damaged("no field is called " + line.tokens[0].text);
        }
    }

private:
    std::vector<Line> m_lines;
    size_t m_next = 0, m_current = 0;
};

// What a block's element is before its fields are read: a character is a beginner's body.
template <class T>
T Blank() {
    // The fields that the file leaves out, and those whose line is absent, keep what is set here.
    if constexpr (std::same_as<T, Character>) {
        return Character{.body = MakePlayerBody({}, false, 0, sample::kTownMap.id, sample::town::kSpawn)};
    } else {
        return T{};
    }
}

template <class List, class Fields>
void Match::Block(std::string_view key, List& list, Fields fields) {
    if (!Take(key)) return;
    if (m_line.tokens.size() != 1) throw Damaged("a block's first line has values");
    // The list's element type decides the starting value, so characters get a beginner's body and
    // accounts and items are default-made.
    auto& element = list.emplace_back(Blank<typename List::value_type>());
    m_in.ReadBlock(element, [&fields](Match& match, auto& into) { fields(match, into); });
}

// ---- What a file may hold

bool IsKnownKind(const sample::ItemKind& kind) {
    if (kind.genre == GENRE_EQUIPMENT) {
        // The detail and the style count from 0 but the level from 1, so level 0 is refused and
        // the highest level allowed.
        return kind.detail >= 0 && kind.detail < EQUIP_DETAIL_COUNT && kind.particular >= 0 &&
               kind.particular < sample::kGearStyleCount && kind.level >= 1 && kind.level <= sample::kGearLevelCount;
    }
    if (kind.genre == GENRE_MEDICINE) return kind.detail >= 0 && kind.detail < std::ssize(sample::kMedicines);
    // Other items are known by genre and detail alone; their remaining numbers are not compared.
    return std::ranges::any_of(sample::kOtherItems, [&kind](const sample::OtherItemInfo& item) {
        return item.kind.genre == kind.genre && item.kind.detail == kind.detail;
    });
}

// The values that the game servers take as they are: a character must stand on a map of the world, and its items on
// cells that exist, one an item.
void Check(std::list<Account>& accounts) {
    // Both sets span the whole file, so a character's name may not return under another account
    // either.
    std::set<std::string> accountNames, characterNames;
    for (Account& account : accounts) {
        if (account.name.empty() || !accountNames.insert(account.name).second) {
            throw Damaged("an account has no name or that of another");
        }
        if (account.characters.size() > kMaxRoles) throw Damaged("an account has too many characters");
        for (Character& character : account.characters) {
            const Actor& body = character.body;
            // Names are held in TCVN3; the message needs UTF-8.
            const std::string who = "the character " + std::string(tcvn2utf8(body.name).view());
            if (body.name.empty() || !characterNames.insert(body.name).second) {
                throw Damaged("a character has no name or that of another");
            }
            if (body.playerClass >= kPlayerClassCount || character.faction >= kPlayerClassCount ||
                (body.settingIndex != kMalePlayerTemplate && body.settingIndex != kFemalePlayerTemplate) ||
                body.level == 0 || body.lifeMax <= 0 || character.manaMax < 0) {
                throw Damaged(who + " is of no class, sex or level of the game");
            }
            if (std::ranges::none_of(sample::kMaps,
                                     [&body](const sample::MapInfo& map) { return map.id == body.mapId; })) {
                throw Damaged(who + " is on no map of the world");
            }
            // An empty character with the same expansions serves as a trial bag. The items go into
            // it one by one, so each must find its cell free of those before it.
            Character room{.bagExpansion = character.bagExpansion, .storeExpansion = character.storeExpansion};
            for (Item& item : character.items) {
                if (!IsKnownKind(item.kind) || item.count < 1 || item.count > sample::ItemMaxStack(item.kind)) {
                    throw Damaged(who + " holds an item that the world does not know");
                }
                if (!PutItem(room, item, item.at)) throw Damaged(who + " holds an item on no free cell");
                Register(item);
            }
        }
    }
}

// Where a file that cannot be read is kept: beside it, named for the moment.
std::filesystem::path AsidePath(const std::filesystem::path& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path aside = path;
    aside += std::string(".unreadable-") + stamp;
    // A second file put aside within the same second gets "-2", the next "-3". The name is built
    // again from the path each time, so the numbers do not pile up.
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = path;
        aside += std::string(".unreadable-") + stamp + "-" + std::to_string(n);
    }
    return aside;
}

int CountPlaying(const State& state) {
    int playing = 0;
    for (const Account& account : state.Accounts()) {
        // A character with a session counts as playing. Step compares the total with the previous
        // one to notice that somebody has come or gone.
        playing +=
            static_cast<int>(std::ranges::count_if(account.characters, [](const Character& c) { return c.session; }));
    }
    return playing;
}

}  // namespace

// Nothing that varies by itself, such as the time, goes into the text: WorldFile compares it with
// the last one to see whether there is anything to write.
std::string WriteWorld(const std::list<Account>& accounts) {
    std::string text = std::string(kMagic) + " " + std::to_string(kVersion) + "\n";
    text +=
        "# The sandbox's accounts and characters. Written whole on every change; delete the file to start afresh.\n";
    Out out(text);
    out.Block("account", accounts, [](Out& fields, const Account& account) { AccountFields(fields, account); });
    // Shows a reader that the text is complete. Without it, a file cut off between two accounts
    // would look like a smaller world.
    return text.append(kClosing).append("\n");
}

std::optional<std::list<Account>> ReadWorld(std::string_view text, std::string& error) {
    std::list<Account> accounts;
    try {
        std::vector<Line> lines = Split(text);
        // An empty text has no first line, so the version stays empty and is refused below, before
        // anything is erased.
        const bool headed = !lines.empty() && lines[0].tokens.size() == 2 && lines[0].tokens[0].text == kMagic;
        const std::string version = headed ? lines[0].tokens[1].text : std::string();
        // Versions are compared as text, so "02" is not version 2.
        const bool first = version == std::to_string(kFirstVersion);
        if (!first && version != std::to_string(kVersion)) {
            // Thrown outside the inner try, so it names its line itself.
            throw Damaged("line 1: not a sandbox world of version " + std::to_string(kVersion));
        }
        lines.erase(lines.begin());
        In in(std::move(lines));
        try {
            bool closed = false;
            while (!in.AtEnd()) {
                const Line& line = in.Next();
                if (closed) throw Damaged("a line follows the end of the world");
                if (!first && !line.tokens[0].quoted && line.tokens[0].text == kClosing && line.tokens.size() == 1) {
                    closed = true;
                    continue;
                }
                if (line.tokens[0].text != "account" || line.tokens.size() != 1) throw Damaged("not an account");
                in.ReadBlock(accounts.emplace_back(),
                             [](Match& match, Account& account) { AccountFields(match, account); });
            }
            // A cut inside a block is caught by Next; this catches one between blocks. Files of
            // the first version have no closing line and are not held to it.
            if (!closed && !first) throw Damaged("the file is cut short: it has no " + std::string(kClosing) + " line");
        } catch (const Damaged& damaged) {
            throw Damaged("line " + std::to_string(in.LineNumber()) + ": " + damaged.what());
        }
        // Runs after the reading, so its messages name the account or character at fault and no
        // line.
        Check(accounts);
    } catch (const Damaged& damaged) {
        error = damaged.what();
        return std::nullopt;
    }
    return accounts;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view text, std::string& error) {
    // Only the owner may read it: it holds the accounts' password digests.
    engine::FileDraft draft(path, ".new", engine::FileDraft::Start::Empty, engine::FileAccess::OwnerOnly);
    // The first step that fails ends the chain, so a draft that was not fully written is not
    // committed.
    if (draft && draft.Write(engine::AsBytes(text)) && draft.Commit()) return true;
    draft.Discard();
    error = "cannot write " + draft.DraftPath() + ": " + std::strerror(draft.Error());
    return false;
}

WorldFile::WorldFile(State& state, std::filesystem::path path) : m_state(state), m_path(std::move(path)) {
    // A bare file name has no parent, and an empty path cannot be created as a directory.
    if (m_path.has_parent_path()) std::filesystem::create_directories(m_path.parent_path());
    std::error_code missing;
    if (std::filesystem::exists(m_path, missing)) {
        std::ifstream file(m_path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        std::string error;
        std::optional<std::list<Account>> accounts;
        if (file.bad() || !file.is_open()) {
            error = "it cannot be opened";
        } else {
            // An empty file arrives here as an empty text, fails for lack of a header and is put
            // aside like any other damaged one.
            accounts = ReadWorld(text.str(), error);
        }
        if (accounts) {
            m_state.Adopt(std::move(*accounts));
            // Treats the loaded text as already written, so an unchanged world causes no write. A
            // file of the first version differs in its header at least, so the first check writes
            // it again as the current version.
            m_queued = text.str();
        } else {
            const std::filesystem::path aside = AsidePath(m_path);
            std::filesystem::rename(m_path, aside);  // throws rather than leave the file to be overwritten
            m_notice = m_path.string() + " could not be read (" + error + "); it is kept as " + aside.string() +
                       ", and the world starts afresh.";
        }
    }
    m_checkedAt = engine::clock::Microseconds();
    // Started last, when the members that the thread uses have been set up.
    m_writer = std::thread([this] { Write(); });
}

WorldFile::~WorldFile() {
    // Queues the final state and waits for it before the writer is told to stop.
    Save();
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock; otherwise the writer could test it, miss the wake-up and then sleep
        // for good, and join would never return.
        m_stopping = true;
    }
    m_wake.notify_all();
    m_writer.join();
}

void WorldFile::Step() {
    const int playing = CountPlaying(m_state);
    const int64_t now = engine::clock::Microseconds();
    // Making the text covers the whole world, so it is done when the number of players changes, or
    // else once per interval. A change that leaves the number equal waits for the interval.
    if (playing == m_playing && now - m_checkedAt < kCheckMicroseconds) return;
    m_playing = playing;
    m_checkedAt = now;
    Check();
}

bool WorldFile::Save() {
    Check();
    // Waits for the disk. When nothing had changed, the answer is that of the last write.
    return Flush();
}

std::string WorldFile::LastError() {
    const std::lock_guard lock(m_mutex);
    return m_lastError;
}

bool WorldFile::Flush() {
    std::unique_lock lock(m_mutex);
    // Both conditions are needed: the writer empties m_pending before it begins, so a text can be
    // on its way to disk with nothing pending.
    m_written.wait(lock, [this] { return !m_pending && !m_writing; });
    return !m_failed;
}

// Hands the text to the writer when it differs from the last one.
void WorldFile::Check() {
    // Built before the lock is taken, so the writer is not held up meanwhile.
    std::string text = WriteWorld(m_state.Accounts());
    const std::lock_guard lock(m_mutex);
    // Without this, a text whose write failed would equal the queued one and would not be tried
    // again until the world changed.
    if (m_failed) m_queued.clear();  // try again
    if (text == m_queued) return;
    m_queued = text;
    // Replaces a text that the writer has not yet taken; only the newest state matters, so skipped
    // ones are no loss.
    m_pending = std::move(text);
    m_wake.notify_all();
}

void WorldFile::Write() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        // Reached with nothing pending only when stopping. A text still waiting at that moment is
        // written first, and the next round ends the thread.
        if (!m_pending) return;
        const std::string text = std::move(*m_pending);
        // Moving the string out leaves the optional engaged, so without the reset the same slot
        // would count as pending again.
        m_pending.reset();
        // Keeps Flush waiting while the lock is released for the disk work, during which Check may
        // already queue the next text.
        m_writing = true;
        lock.unlock();
        std::string error;
        const bool written = ReplaceFile(m_path, text, error);
        lock.lock();
        m_writing = false;
        m_failed = !written;
        // One message for each new fault.
        if (!written && error != m_lastError)
            std::fprintf(stderr, "selvar-sandbox: the world is not kept: %s\n", error.c_str());
        // Cleared after a success, so the same fault is reported again if it comes back later.
        m_lastError = written ? std::string() : error;
        m_written.notify_all();
    }
}

}  // namespace sandbox
