// Turns a text with emoji, item names and markup tags into the elements of a rich text.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

#include "base/encoded_text.h"
#include "base/file_path.h"
#include "base/format.h"
#include "base/string_util.h"
#include "core/item/item.h"
#include "core/item/item_link.h"
#include "core/world/object_set.h"
#include "core/world/sub_world.h"
#include "engine/actions.h"
#include "engine/rich_text.h"
#include "engine/utf8.h"
#include "scene/sprite_frames.h"
#include "ui/base/vocabulary.h"
#include "ui/social/emoji.h"
#include "ui/social/link_element.h"

namespace {

constexpr float kEmojiFrameSeconds = 0.3f;
// The cap applies to sizes asked for by a tag, in PushSize; the caller's own size in the options
// is not held to it.
constexpr double kMaxFontSize = 96;
constexpr Color kLinkColor = engine::kGreen;
constexpr std::string_view kSpriteSuffix = ".spr";
// Players read positions in these many cells.
constexpr int kCellsPerShownX = 8;
constexpr int kCellsPerShownY = 16;

struct NamedColor {
    std::string_view name;
    Color color;
};

// Compared without regard to case, so "red" finds "Red". These names are tried before the value is
// read as a colour code.
constexpr NamedColor kNamedColors[] = {
    {"Black", {0, 0, 0}},      {"White", {255, 255, 255}}, {"Red", {255, 0, 0}},       {"r", {255, 0, 0}},
    {"Green", {0, 255, 0}},    {"g", {0, 255, 0}},         {"Blue", {100, 100, 255}},  {"b", {100, 100, 255}},
    {"Yellow", {255, 255, 0}}, {"yel", {255, 255, 0}},     {"Orange", {252, 171, 58}}, {"Pink", {255, 0, 200}},
    {"Cyan", {0, 255, 255}},   {"Metal", {246, 255, 117}}, {"Wood", {0, 255, 120}},    {"Water", {78, 124, 255}},
    {"Fire", {255, 90, 0}},    {"Earth", {254, 207, 179}}, {"Gold", {255, 199, 0}},    {"Gray", {189, 190, 189}},
};

// Takes every byte for a digit, and wraps.
int convertStringToInt(std::string_view digits) {
    // Unsigned, so that a number too long for it wraps instead of overflowing a signed int, which
    // would be undefined. "12" goes 1, then 1 * 10 + 2 = 12; an empty text gives 0.
    uint32_t value = 0;
    for (const char digit : digits) value = value * 10 + static_cast<uint32_t>(digit - '0');
    return static_cast<int>(value);
}

// A comma at the very end adds no item.
std::vector<std::string_view> SplitList(std::string_view argument) {
    auto items = SplitText(argument, ',');
    if (!items.empty() && items.back().empty()) items.pop_back();
    return items;
}

// The table comes first, and whatever it does not hold goes through TEncodeColor as a colour code.
Color ColorOf(std::string_view value) {
    for (const auto& [name, color] : kNamedColors) {
        if (EqualsNoCase(name, value)) return color;
    }
    return Color::FromHex(TEncodeColor(value));
}

// The item colours come with red and blue in each other's place, so the two are swapped here: a
// value read as (10, 20, 200) is drawn as (200, 20, 10).
Color QualityColor(int quality) {
    const Color reversed = Color::FromHex(ObjSet.GetNameColor(quality));
    return {reversed.b, reversed.g, reversed.r};
}

// A spot on a map, built from three items in the order map, x, y. The caller checks the count
// first, as the constructor reads items[0] to items[2] without a test.
struct Place {
    explicit Place(std::span<const std::string_view> items)
        : map(convertStringToInt(items[0])), x(convertStringToInt(items[1])), y(convertStringToInt(items[2])) {}

    std::string Data() const { return Format("%d,%d,%d", map, x, y); }
    // Data() keeps the full coordinates for the link, while the label shows the coarser ones: x
    // 1600 and y 3200 read as 200,200, with any remainder dropped.
    DisplayText Label(DisplayView name) const {
        return DisplayFormat("%s,%d,%d", name, x / kCellsPerShownX, y / kCellsPerShownY);
    }

    int map, x, y;
};

// Its first entry is never taken off.
template <class T>
class StyleStack {
public:
    explicit StyleStack(T bottom) { Push(std::move(bottom)); }

    const T& Top() const { return m_Entries.back(); }
    void Push(T value) { m_Entries.push_back(std::move(value)); }
    void Pop() {
        // A closing tag without an opening one thus changes nothing, and Top() has an entry to
        // return at any time.
        if (m_Entries.size() > 1) m_Entries.pop_back();
    }

private:
    std::vector<T> m_Entries;
};

// Lives for one text and takes its pieces in order. The style stacks carry over from piece to
// piece, so a tag in one piece changes the look of those after it.
class RichTextBuilder {
public:
    RichTextBuilder(engine::RichText& target, const RichTextOptions& options) : m_Target(target), m_Options(options) {}

    void AppendPiece(std::u32string_view piece);

private:
    // A link's; it keeps the outline that labels have unless the caller asks for none.
    engine::TextStyle Style() const { return {.size = m_Sizes.Top(), .color = m_Colors.Top(), .font = m_Fonts.Top()}; }
    // A run of text is drawn in its colour alone: an outline smears the marks of small letters.
    engine::TextStyle RunStyle() const {
        engine::TextStyle style = Style();
        style.outline = kNoOutline;
        return style;
    }
    void AppendEmoji(const EmojiItem& emoji);
    void AppendLink(LinkKind kind, DisplayView label, std::string_view data, bool noStroke, Color color = kLinkColor);

    // Each gives false for a piece that is to be shown as it stands.
    bool AppendItemLink(DisplayView piece);
    bool ApplyTag(std::string_view tag);
    bool ApplyClosingTag(std::string_view name);
    bool PushColor(std::string_view argument);
    bool PushSize(std::string_view argument);
    bool PushFont(std::string_view argument);
    bool AppendPosition(std::string_view argument);
    bool AppendNpcPosition(std::string_view argument);
    bool AppendLabelledLink(LinkKind kind, std::string_view argument);
    bool AppendPicture(std::string_view argument);

    engine::RichText& m_Target;
    // A reference, so the options must outlive the builder. It has to stay declared ahead of the
    // stacks, whose first entries are read from it.
    const RichTextOptions& m_Options;
    // Held for the builder's whole life, so the list cannot go away while AppendPiece works with
    // an entry found in it.
    const std::shared_ptr<const EmojiList> m_pEmojis = Emoji::getEmojList();
    StyleStack<Color> m_Colors{m_Options.color};
    StyleStack<float> m_Sizes{std::trunc(m_Options.size)};
    StyleStack<std::string> m_Fonts{std::string(kUiFont)};
    // Numbers the emoji of this text from 0; the number becomes the tag of the emoji's node.
    int m_nEmojiCount = 0;
};

// Tries the readings from the narrowest to the widest: an emoji of one code point, an item link, a
// tag, and at last plain text. A bracketed piece that nobody accepts, such as "<hello>", is
// therefore shown with its brackets.
void RichTextBuilder::AppendPiece(std::u32string_view piece) {
    if (const EmojiItem* emoji = piece.size() == 1 ? FindEmoji(*m_pEmojis, piece.front()) : nullptr) {
        return AppendEmoji(*emoji);
    }
    const DisplayText text(engine::EncodeUtf8(piece));
    if (text.view().starts_with('<') && text.view().ends_with('>')) {
        // Before the tags and regardless of the tags option, so item names become links even for a
        // caller that allows no markup.
        if (AppendItemLink(text)) return;
        if (m_Options.tags && ApplyTag(text.view().substr(1, text.size() - 2))) return;
    }
    m_Target.AppendText(text, RunStyle());
}

void RichTextBuilder::AppendEmoji(const EmojiItem& emoji) {
    const SpriteName file(emoji.spritePath);
    const SpriteFrame first = _getinidata.GetFrameTexture(file);
    // Without a first picture the emoji is left out altogether; its character is not shown in its
    // place.
    if (!first) return;

    std::vector<engine::TexturePtr> frames;
    int width = 0, height = 0;
    for (int i = 0; i < first.info.frames; ++i) {
        const SpriteFrame frame = _getinidata.GetFrameTexture(file, i);
        // A missing picture is skipped, and the animation runs on the others. The cell takes the
        // largest width and height found: pictures of 20x24 and 24x20 make a cell of 24x24, so the
        // line does not shift as they change.
        if (!frame) continue;
        width = std::max(width, frame.texture->Width());
        height = std::max(height, frame.texture->Height());
        frames.push_back(frame.texture);
    }

    auto cell = std::make_unique<engine::Node>();
    cell->SetTag(m_nEmojiCount++);
    cell->SetName(emoji.shortCode);
    cell->SetSize({width, height});
    auto& sprite = AddPicture(*cell, first.texture, {width / 2, height / 2}, kCenter);
    if (frames.size() > 1) {
        sprite.RunAction(engine::action::RepeatForever(engine::action::Animate(std::move(frames), kEmojiFrameSeconds)));
    }
    m_Target.AppendNode(std::move(cell));
}

void RichTextBuilder::AppendLink(LinkKind kind, DisplayView label, std::string_view data, bool noStroke, Color color) {
    // Size and font follow the tags in force, but the colour is the link's own and not the one on
    // top of the colour stack.
    engine::TextStyle style = Style();
    style.color = color;
    if (noStroke) style.outline = kNoOutline;
    m_Target.AppendNode(std::make_unique<LinkElementNode>(kind, label, data, style));
}

bool RichTextBuilder::AppendItemLink(DisplayView piece) {
    if (m_Options.itemData.empty()) return false;
    const LinkedItem linked(m_Options.itemData);
    // Index 0 means that the data gave no item.
    if (linked.Index() == 0) return false;
    const KItem& item = linked.Get();
    // The name has to occur somewhere within the piece, so other bracketed pieces of the same text
    // still reach the tag reading. The whole piece, brackets included, becomes the label.
    if (piece.view().find(tcvn2utf8(item.m_szName).view()) == std::string_view::npos) return false;
    AppendLink(LinkKind::Item, piece, m_Options.itemData, m_Options.noStroke, QualityColor(item.GetQuality()));
    return true;
}

bool RichTextBuilder::ApplyTag(std::string_view tag) {
    // Only the first equals sign divides, so the argument may hold more: "link=Shop,page?id=5"
    // gives the name "link" and the argument "Shop,page?id=5". A tag without one is a closing tag.
    const size_t equals = tag.find('=');
    if (equals == tag.npos) return ApplyClosingTag(tag);

    const std::string_view name = tag.substr(0, equals);
    const std::string_view argument = tag.substr(equals + 1);
    if (name == "c" || name == "color") return PushColor(argument);
    if (name == "font") return PushSize(argument);
    if (name == "fn") return PushFont(argument);
    if (name == "pos") return AppendPosition(argument);
    if (name == "npcpos") return AppendNpcPosition(argument);
    if (name == "cb") return AppendLabelledLink(LinkKind::Command, argument);
    if (name == "link") return AppendLabelledLink(LinkKind::Web, argument);
    return name == "img" && AppendPicture(argument);
}

// The closing form is the bare name: "<c=Red>" pushes a colour and "<c>" takes it off again. "c"
// and "color" share one stack, so either closes the other.
bool RichTextBuilder::ApplyClosingTag(std::string_view name) {
    if (name == "c" || name == "color") {
        m_Colors.Pop();
    } else if (name == "font") {
        m_Sizes.Pop();
    } else if (name == "fn") {
        m_Fonts.Pop();
    } else {
        return false;
    }
    return true;
}

bool RichTextBuilder::PushColor(std::string_view argument) {
    const auto parts = SplitText(argument, ',');
    // Keeps the low eight bits, so 300 becomes 44. It indexes the parts unchecked and is called
    // only once there are known to be three.
    const auto channel = [&](size_t i) { return static_cast<uint8_t>(convertStringToInt(parts[i])); };
    // One part is a name or a code, three are red, green and blue, as in "252,171,58". Any other
    // count refuses the tag, which then appears as text.
    if (parts.size() <= 1) {
        m_Colors.Push(ColorOf(argument));
    } else if (parts.size() == 3) {
        m_Colors.Push({channel(0), channel(1), channel(2)});
    } else {
        return false;
    }
    return true;
}

bool RichTextBuilder::PushSize(std::string_view argument) {
    // Anything but a whole number counts as 0 and pushes nothing, yet the tag is still taken and
    // not shown. A size of 120 is pushed as 96.
    const double size = IsIntegerNumber(argument) ? ParseFloat(argument) : 0;
    if (size > 0) m_Sizes.Push(static_cast<float>(std::min(size, kMaxFontSize)));
    return true;
}

// Only a font among the assets may be named.
bool RichTextBuilder::PushFont(std::string_view argument) {
    if (argument.empty()) return true;
    const bool isAsset = IsSafePath(argument) && !IsPathSeparator(argument.front());
    // A refused font pushes the current one once more, so that the closing tag takes off this
    // entry and not the one around it.
    m_Fonts.Push(isAsset ? std::string(argument) : m_Fonts.Top());
    return true;
}

bool RichTextBuilder::AppendPosition(std::string_view argument) {
    const auto items = SplitList(argument);
    // Three items carry no name, so the label begins with the map's name, or with a stock text if
    // the map has none.
    if (items.size() == 3) {
        const Place place(items);
        const DisplayText mapName = tcvn2utf8(KSubWorldSet::GetWorldNameFromID(place.map));
        AppendLink(LinkKind::Position, place.Label(mapName.empty() ? DisplayText("Bản đồ không tên") : mapName),
                   argument, false);
    } else if (items.size() == 4) {
        // Here the first item is the name: "Gate,11,1600,3200" is shown as "Gate,200,200" and
        // carries "11,1600,3200".
        const Place place(std::span{items}.subspan(1));
        AppendLink(LinkKind::Position, place.Label(DisplayView(items.front())), place.Data(), m_Options.noStroke);
    } else {
        return false;
    }
    return true;
}

bool RichTextBuilder::AppendNpcPosition(std::string_view argument) {
    const auto items = SplitList(argument);
    if (items.size() != 4) return false;
    // Takes the same four items as the named position, but shows the name alone, without
    // coordinates.
    AppendLink(LinkKind::Position, DisplayView(items.front()), Place(std::span(items).subspan(1)).Data(),
               m_Options.noStroke);
    return true;
}

bool RichTextBuilder::AppendLabelledLink(LinkKind kind, std::string_view argument) {
    const auto items = SplitList(argument);
    // Exactly a label and its data. A further comma inside either would make three items, and the
    // tag would be shown as text.
    if (items.size() != 2) return false;
    AppendLink(kind, DisplayView(items[0]), items[1], m_Options.noStroke);
    return true;
}

bool RichTextBuilder::AppendPicture(std::string_view argument) {
    const size_t suffix = argument.find(kSpriteSuffix);
    if (suffix == argument.npos) return false;
    // The path ends with the first suffix, and the rest goes to the element as it is:
    // "icons/a.spr,5" gives "icons/a.spr" and ",5".
    const std::string_view path = argument.substr(0, suffix + kSpriteSuffix.size());
    if (const engine::Picture picture = IsSafePath(path) ? SprPicture(path) : engine::Picture()) {
        m_Target.AppendNode(std::make_unique<LinkElementNode>(picture, argument.substr(path.size())));
    }
    // A path that is refused or gives no picture adds nothing, but the tag still counts as handled
    // and is not shown.
    return true;
}

}  // namespace

void Emoji::genRichElement(engine::RichText& target, DisplayView text, const RichTextOptions& options) {
    // A new builder for each call, so a tag left open in one text does not colour the next.
    RichTextBuilder builder(target, options);
    for (const std::u32string& piece : breakEmojiAndText(text)) builder.AppendPiece(piece);
}
