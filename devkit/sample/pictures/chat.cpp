// The pictures of the chat list, the chat pad, the quick-chat panel and the chat settings.

#include <string>

#include "sample/world.h"

namespace sample {
namespace {

using namespace palette;

// The title is placed from the top and the well from the bottom. On the 650 high pad the well runs
// from 650 - 581 = 69 to 571, just under the title's box, which ends at 54. A lower canvas would
// push the two into each other.
void DrawPadWells(Canvas& canvas) {
    canvas.Text("Trò chuyện", {0, 14, static_cast<double>(canvas.Width()), 40}, 28).Fill(kGold);
    DrawStyle(canvas, {163, canvas.Height() - 581.0, 460, 502}, Style::DarkInset);
}

constexpr Picture kPictures[] = {
    {"ui/chat_box/bg.png", 640, 650, Style::Panel, {.draw = DrawPadWells}},
    {"ui/chat_box/input_box.png", 60, 45, Style::DarkInset, {.state = State::Selected}},
    {"ui/chat_box/tab_normal.png", 146, 55, Style::Button, {.color = kStone}},
    {"ui/chat_box/tab_click.png", 146, 55, Style::Button},
    {"ui/chat_box/bg_menu_box.png", 276, 102, Style::Panel},
    {"ui/chat_box/bg_channel_list.png", 200, 395, Style::Panel},
    {"ui/chat_box/bg_emoj.png", 520, 315, Style::Paper},
    {"ui/mini_chat/bg_quick_chat.png", 870, 540, Style::Panel},
    {"ui/mini_chat/btn_quick_msg.png", 630, 56, Style::Button, {.pressed = "ui/mini_chat/btn_quick_msg_click.png"}},
    {"ui/mini_chat/emo-frame.png", 69, 69, Style::Slot},
    {"ui/chat_setting/bg.png", 570, 330, Style::Window, {.band = 72}},
    {"ui/common/checkbox_bg.png", 46, 46, Style::CheckBox},
    {"ui/common/checkbox_checked.png", 46, 46, Style::CheckBox, {.state = State::Selected}},
};

// A button that differs from its neighbours only in name, size and glyph; AddChatPictures derives
// both file names from the stem.
struct GlyphButton {
    std::string_view stem;
    int width, height;
    Glyph glyph;
    // Goes between the stem and ".png". The entries whose files are named with a hyphen override
    // it.
    std::string_view pressedSuffix = "_click";
};

constexpr GlyphButton kButtons[] = {
    {"ui/mini_chat/btn_chat", 58, 55, Glyph::Chat},
    {"ui/mini_chat/btn_hide", 58, 55, Glyph::Down},
    {"ui/mini_chat/btn_show", 58, 55, Glyph::Up},
    {"ui/mini_chat/btn_emo", 58, 55, Glyph::Smile},
    {"ui/mini_chat/btn_setting", 58, 55, Glyph::Gear},
    {"ui/chat_box/btn_send", 60, 58, Glyph::Send},
    {"ui/chat_box/btn_menu", 60, 58, Glyph::Plus},
    {"ui/chat_box/button-emoji", 74, 74, Glyph::Smile, "-click"},
    {"ui/chat_box/button-chat", 74, 74, Glyph::Chat, "-click"},
    {"ui/chat_box/buton-location", 74, 74, Glyph::Pin, "-click"},
};

// A channel's mark: small before its lines and, where the player can choose it, large as a button.
struct ChannelMark {
    // Name endings for two different prefixes, "ui/chat/ch_" and "ui/chat/btn_". An empty button
    // means that the channel has an icon only.
    std::string_view icon, button;
    Glyph glyph;
    Color color;
};

constexpr ChannelMark kChannels[] = {
    {"nearby", "can", Glyph::Chat, kGrey},      {"team", "doi", Glyph::Team, kBlue},
    {"global", "giao", Glyph::Compass, kGreen}, {"faction", "phai", Glyph::Swords, kBronze},
    {"default", "he", Glyph::Speaker, kRed},    {"local", "thanh", Glyph::House, kJade},
    {"tong", "lanh", Glyph::Flag, kOrange},     {"mission", {}, Glyph::Scroll, kCyan},
    {"self", {}, Glyph::Send, kGold},           {"friend", {}, Glyph::Heart, kPink},
    {"stranger", {}, Glyph::Mail, kPurple},
};

// Joins the parts and adds the extension: "ui/chat_box/button-chat" with "-click" gives
// "ui/chat_box/button-chat-click.png". The second part may equally be a name that completes a
// prefix, as for the channel icons.
std::string PngName(std::string_view stem, std::string_view suffix = {}) {
    return std::string(stem).append(suffix).append(".png");
}

void AddChannelMark(World& world, const ChannelMark& mark) {
    // Drawn by hand because the 23 by 23 mark does not fill its picture: 4 columns stay empty at
    // the right, 2 rows above and 1 below.
    Canvas icon(27, 26);
    DrawStyle(icon, {0, 2, 23, 23}, Style::Icon, {.glyph = mark.glyph, .color = mark.color});
    world.AddPicture(PngName("ui/chat/ch_", mark.icon), icon);
    // Without this, a channel such as "mission" would add a nameless "ui/chat/btn_.png".
    if (mark.button.empty()) return;

    const std::string stem = std::string("ui/chat/btn_").append(mark.button);
    const std::string pressed = PngName(stem, "_click");
    world.AddPicture(
        {PngName(stem), 54, 52, Style::Icon, {.glyph = mark.glyph, .color = mark.color, .pressed = pressed}});
}

}  // namespace

void AddChatPictures(World& world) {
    world.AddPictures(kPictures);
    // The names bind to GlyphButton's fields by position, so reordering the fields means
    // reordering them here too.
    for (const auto& [stem, width, height, glyph, suffix] : kButtons) {
        const std::string pressed = PngName(stem, suffix);
        world.AddPicture({PngName(stem), width, height, Style::DarkButton, {.glyph = glyph, .pressed = pressed}});
    }
    for (const ChannelMark& mark : kChannels) AddChannelMark(world, mark);
}

}  // namespace sample
