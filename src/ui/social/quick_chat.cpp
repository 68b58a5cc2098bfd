/*
 * Offers ready phrases in one column and emotes in two, and closes with a tag that names the
 * choice. MessageOf turns that tag back into a chat line; it is static and works from the tables
 * alone, so it does not need the panel to exist any more.
 */
#include "ui/social/quick_chat.h"

#include <array>

#include "base/format.h"

namespace {

// MessageOf tells phrases from emotes by comparing with kFirstEmoteTag, so phrase tags must stay
// below it. That leaves room for 50 phrases.
constexpr int kFirstPhraseTag = 1000;
constexpr int kFirstEmoteTag = 1050;
constexpr int kEmotesPerColumn = 4;
constexpr float kEmoteWidth = 65;

constexpr std::array kPhrases = {
    "Hôm nay sao tự nhiên tốt vậy? !:D",      "Có ai muốn đi luyện cấp chung với tại hạ không? (!hs)",
    "Tôi đi trước đây! Có gì nhớ phone nhé!", "Cứu tôi với ~ HELP! (!wg)",
    "Phù phù! Mệt quá! Ngồi nghỉ chút thôi!", "Đồ ỷ lớn hiếp nhỏ...!:L. Đồ mất nết...!:L",
    "Cố lên...(!hh) Cố lên...(!hh)",          "Ta là người mạnh nhất, có ai muốn thử sức không? (!pk)",
};

// The position matters: title i goes with sprite i + 1 and with emote number i + 1 in the chat
// line, so reordering the titles alone would mislabel the faces.
constexpr std::array kEmoteTitles = {"Đắc",     "Mắc cỡ",    "Khóc thảm", "Mồ hôi",
                                     "Đa tình", "Chóng mặt", "Bốc hỏa",   "Tạm biệt"};

}  // namespace

KuiQuickChat::KuiQuickChat() : KuiWindow(TouchPolicy::Panel) {
    auto& panel = AddBackground("ui/mini_chat/bg_quick_chat.png", {-200, 155}, kBottomLeft);
    for (int i = 0; i < std::ssize(kPhrases); ++i) {
        AddButton(panel,
                  {.title = kPhrases[i],
                   .at = {13, 462 - 63 * i},
                   .look = {"ui/mini_chat/btn_quick_msg.png", "ui/mini_chat/btn_quick_msg_click.png"},
                   .titleLook = {24, {76, 64, 44}},
                   .tag = kFirstPhraseTag + i},
                  [this](int tag) { closePopLayer(tag); });
    }
    for (int i = 0; i < std::ssize(kEmoteTitles); ++i) AddEmote(panel, i);
}

void KuiQuickChat::AddEmote(engine::Node& panel, int index) {
    // Index 5 is the second emote of the second column, so its frame stands at x 767 and y 440 -
    // 130 = 310.
    auto& frame = AddPicture(panel, "ui/mini_chat/emo-frame.png",
                             {index < kEmotesPerColumn ? 656 : 767, 440 - 130 * (index % kEmotesPerColumn)});
    AddLabel(frame, {.text = kEmoteTitles[index],
                     .at = frame.GetSize().Center() - Vec2(0, 60),
                     .anchor = kCenter,
                     .look = OutlinedText(24, {251, 251, 251})});

    const engine::Picture face = SprPicture(Format("\\Spr\\Ui4\\emote\\%02d.spr", index + 1));
    // Without a sprite the frame and its title remain but get no button, so that emote cannot be
    // chosen.
    if (!face) return;
    auto& button = frame.Add<engine::Button>({.at = {2, 2}, .anchor = kBottomLeft}, face);
    button.SetScale(kEmoteWidth / button.Width());
    button.onTap = [this, index] { closePopLayer(kFirstEmoteTag + index); };
}

// Tag 1002 gives the third phrase, and 1051 gives the mark byte followed by "2". A tag below the
// emotes that matches no phrase, such as 1010, makes at() throw.
DisplayText KuiQuickChat::MessageOf(int choice) {
    if (choice >= kFirstEmoteTag) return Format("%c%d", kEmoteMark, choice - kFirstEmoteTag + 1);
    return kPhrases.at(choice - kFirstPhraseTag);
}
