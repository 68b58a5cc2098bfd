/*
 * Builds the large chat pad once, with one list of lines per tab, and from then on only shows and
 * hides its parts. An arriving line goes to the list of all lines and, where its room has a tab of
 * its own, to that list too. Button presses either change the pad itself or go out through the
 * callbacks, which may be unset. Pressing a line stops the lists from following new lines for a
 * number of updates, and showing or hiding the pad ends that pause.
 */
#include "ui/social/chat_pad.h"

#include <algorithm>

#include "engine/widgets/edit_box.h"
#include "ui/base/vocabulary.h"
#include "ui/social/emoji.h"

namespace {

constexpr float kFontSize = 22;
constexpr size_t kMaxInputLength = 128;
// Counted in updates, so at 60 a second the pause lasts about 17 seconds.
constexpr int kScrollHoldFrames = 1000;
constexpr int kPanelZ = 3;

constexpr int kFacesPerPage = 60;
constexpr int kFacesPerRow = 10;
constexpr float kFaceCell = 51;
constexpr float kFaceWidth = 42;

// In the order of ChatTab.
constexpr DisplayView kTabTitles[] = {"Toàn bộ", "Giao dịch", "Hệ phái",   "Đội ngũ",
                                      "Mật",     "Lãnh địa",  "Nghị luận", "Hệ thống"};
constexpr ButtonLook kTabLook{"ui/chat_box/tab_normal.png", "ui/chat_box/tab_click.png"};
constexpr ButtonLook kNearbyLook{"ui/chat/btn_can.png", "ui/chat/btn_can_click.png"};

struct ChannelRow {
    DisplayView label;
    ButtonLook look;
    // Left empty in the rows that name no channel, and passed on like that when such a row is
    // chosen.
    std::string_view channel;
};

constexpr ChannelRow kChannelRows[] = {
    {"Lân cận", kNearbyLook, kNearbyChannel},
    {"Tổ đội", {"ui/chat/btn_doi.png", "ui/chat/btn_doi_click.png"}, "CH_TEAM"},
    {"Giao thuong", {"ui/chat/btn_giao.png", "ui/chat/btn_giao_click.png"}, "CH_WORLD"},
    {"Môn phái", {"ui/chat/btn_phai.png", "ui/chat/btn_phai_click.png"}, "CH_FACTION"},
    {"Hệ thống", {"ui/chat/btn_he.png", "ui/chat/btn_he_click.png"}},
    {"Thành Thị", {"ui/chat/btn_thanh.png", "ui/chat/btn_thanh_click.png"}},
    {"Lãnh địa", {"ui/chat/btn_lanh.png", "ui/chat/btn_lanh_click.png"}, "CH_TONG"},
};

void Toggle(engine::Node& panel) { panel.SetVisible(!panel.IsVisible()); }

}  // namespace

KuiPlayerFun::KuiPlayerFun()
    : m_Background(AddPicture(*this, "ui/chat_box/bg.png", {0, VisibleSize().height - 20}, kTopLeft)) {
    AddButton(m_Background,
              {.at = {m_Background.Width() - 25, m_Background.Height() - 20}, .anchor = kCenter, .look = kCloseButton},
              [this] { Show(false); });
    BuildPages();
    BuildInputRow();
    BuildMenuBox();
    BuildChannelSelector();
    DisplayFace();
    // Needs the pages to exist. Show(false) below needs them too, and also the input box, whose
    // editing it ends.
    SelectTab(0);
    ScheduleUpdate();
    Show(false);
}

void KuiPlayerFun::BuildPages() {
    for (size_t i = 0; i < m_Pages.size(); ++i) {
        auto& tab = AddButton(m_Background, {.title = kTabTitles[i], .look = kTabLook}, [this, i] { SelectTab(i); });
        // Tabs stack downwards, 8 units apart. With tabs 40 high, the first sits 108 below the top
        // of the background and the second 156.
        tab.SetPosition({10, m_Background.Height() - 60 - (tab.Height() + 8) * static_cast<float>(i + 1)});
        auto& lines = m_Background.Add<ChatLineList>({.at = {171, 85}}, Size{440, 490}, kFontSize, 0.f);
        lines.onPressItem = [this](int) { HoldScrolling(kScrollHoldFrames); };
        m_Pages[i] = {&tab, &lines};
    }
}

void KuiPlayerFun::BuildInputRow() {
    // The selector is built later than this button. That works because the pointer is read when
    // the button is pressed, not when the handler is made.
    m_pChannelButton =
        &AddButton(m_Background, {.at = {10, 11}, .look = kNearbyLook}, [this] { Toggle(*m_pChannelSelector); });
    m_pInput = &m_Background.Add<engine::EditBox>({.at = {78, 18}, .anchor = kBottomLeft},
                                                  engine::EditBoxOptions{.size = {416, 45},
                                                                         .background = "ui/chat_box/input_box.png",
                                                                         .style = OutlinedText(18).Style(),
                                                                         .placeholder = "Nhập nội dung",
                                                                         .maxLength = kMaxInputLength});
    AddButton(m_Background, {.at = {502, 11}, .look = {"ui/chat_box/btn_menu.png", "ui/chat_box/btn_menu_click.png"}},
              [this] {
                  Toggle(*m_pMenuBox);
                  // The emoji grid is opened from the menu, so it is put away whenever the menu
                  // opens or closes.
                  m_pEmojiGrid->SetVisible(false);
              });
    AddButton(m_Background, {.at = {569, 11}, .look = {"ui/chat_box/btn_send.png", "ui/chat_box/btn_send_click.png"}},
              [this] {
                  if (onSend) onSend();
              });
}

// It starts hidden, and keeps touches from what lies beneath it.
engine::Node& KuiPlayerFun::AddPanel(std::string_view picture, Vec2 at) {
    auto& panel = m_Background.Add<engine::ImageView>({.at = at, .anchor = kBottomLeft, .z = kPanelZ}, picture);
    panel.SetTouchEnabled(true);
    panel.SetVisible(false);
    return panel;
}

void KuiPlayerFun::BuildMenuBox() {
    m_pMenuBox = &AddPanel("ui/chat_box/bg_menu_box.png", {400, 71});
    AddButton(*m_pMenuBox,
              {.at = {16, 14}, .look = {"ui/chat_box/button-emoji.png", "ui/chat_box/button-emoji-click.png"}},
              [this] { Toggle(*m_pEmojiGrid); });
    AddButton(*m_pMenuBox,
              {.at = {101, 14}, .look = {"ui/chat_box/button-chat.png", "ui/chat_box/button-chat-click.png"}}, [this] {
                  if (onQuickChat) onQuickChat();
              });
    // The location button has no action.
    AddButton(*m_pMenuBox,
              {.at = {186, 14}, .look = {"ui/chat_box/buton-location.png", "ui/chat_box/buton-location-click.png"}},
              [] {});
}

void KuiPlayerFun::BuildChannelSelector() {
    m_pChannelSelector = &AddPanel("ui/chat_box/bg_channel_list.png", {8, 77});
    float y = m_pChannelSelector->Height();
    for (const ChannelRow& row : kChannelRows) {
        // Each row takes 55 units from the top down: in a panel 400 high, the first button is at y
        // 345 and its label at 335.
        y -= 55;
        AddLabel(*m_pChannelSelector,
                 {.text = row.label, .at = {70, y - 10}, .look = OutlinedText(kFontSize), .box = {150, 50}});
        // Holding the row by reference is sound because the table is static and outlives the
        // button.
        AddButton(*m_pChannelSelector, {.at = {10, y}, .look = row.look}, [this, &row] {
            m_pChannelButton->SetPictures(row.look.Load());
            m_pChannelSelector->SetVisible(false);
            if (onChannel) onChannel(row.channel);
        });
    }
}

void KuiPlayerFun::DisplayFace() {
    m_pEmojiGrid = &AddPanel("ui/chat_box/bg_emoj.png", {501, 80});
    const auto faces = Emoji::getEmojList();
    // Only the first 60 faces are offered, or fewer if the list is shorter.
    for (int i = 0; i < std::min<int>(kFacesPerPage, static_cast<int>(faces->size())); ++i) {
        const EmojiItem& face = (*faces)[i];
        const engine::Picture picture = SprPicture(face.spritePath);
        // The place comes from the index, so a face without a picture leaves a gap and the others
        // keep their cells.
        if (!picture) continue;
        // Face 23 is in column 3 of row 2, counted from 0: x is 51 * 3 + 5 = 158, and y is the
        // panel's height less 148.
        const Vec2 at(kFaceCell * (i % kFacesPerRow) + 5,
                      m_pEmojiGrid->Height() - kFaceCell * (i / kFacesPerRow + 1) + 5);
        auto& button = m_pEmojiGrid->Add<engine::Button>({.at = at, .anchor = kBottomLeft, .tag = i}, picture);
        // Scales by width alone: a picture 84 wide is halved, and its height shrinks by the same
        // factor.
        button.SetScale(kFaceWidth / button.Width());
        // The code goes after the whole text with a space before it, even when the box is empty.
        button.onTap = [this, code = face.shortCode] { m_pInput->SetText(InputText() + " " + DisplayView(code)); };
    }
}

// Lists that are not selected still receive lines; they are only invisible.
void KuiPlayerFun::SelectTab(size_t index) {
    for (size_t i = 0; i < m_Pages.size(); ++i) {
        m_Pages[i].tab->SetHighlighted(i == index);
        m_Pages[i].lines->SetVisible(i == index);
    }
}

void KuiPlayerFun::MessageArrival(ChatTab tab, const ChatLine& line) {
    // The tab is used directly as an index, so Count must not be passed.
    m_Pages[static_cast<size_t>(tab)].lines->Append(line);
}

void KuiPlayerFun::NewChannelMessageArrival(int room, ChatLine line) {
    // On the pad these lines take the System colours, yellow text and a red sender, instead of
    // white for both. Tags are honoured for either kind.
    if (line.kind == ChatLineKind::SystemChannel) line.kind = ChatLineKind::System;
    MessageArrival(ChatTab::All, line);
    // Must come after the line has gone to the full list. A marked guild line is therefore orange
    // among all lines and yellow under its own tab.
    line.marked = false;
    // Rooms whose tab is All, and numbers outside the table, stop here; otherwise their lines
    // would appear twice in the full list.
    if (const ChatTab tab = ChatRoomOf(room).tab; tab != ChatTab::All) MessageArrival(tab, line);
}

void KuiPlayerFun::ShowMSNMessage(const ChatLine& line) {
    // Unlike a channel line, a private one keeps its mark in both lists, so it has the same colour
    // in each.
    MessageArrival(ChatTab::All, line);
    MessageArrival(ChatTab::Private, line);
}

DisplayText KuiPlayerFun::InputText() const { return m_pInput->Text(); }

void KuiPlayerFun::ClearInput() { m_pInput->SetText({}); }

void KuiPlayerFun::SetTextInput(DisplayView text) {
    m_pInput->SetText(text);
    Show(true);
}

// Changes only the picture. onChannel is not called, so the caller has to switch the channel
// itself.
void KuiPlayerFun::ShowNearbyChannel() { m_pChannelButton->SetPictures(kNearbyLook.Load()); }

void KuiPlayerFun::Show(bool shown) {
    // Opening or closing the pad lets the lists follow new lines again.
    HoldScrolling(0);
    SetVisible(shown);
    SetTouchEnabled(false);
    if (!shown) return m_pInput->EndEditing();
    // A node whose z changes goes last among its equals, and a handler that is switched on is asked first.
    const int z = Z();
    // Going up by one and back makes z really change, while its final value stays the same.
    SetZ(z + 1);
    SetZ(z);
    SetTouchEnabled(true);
}

void KuiPlayerFun::HoldScrolling(int frames) {
    m_nScrollHold = frames;
    // The lists follow exactly when the count is 0. Another press during a pause starts the count
    // again from its full value.
    for (const Page& page : m_Pages) page.lines->SetFollowing(frames == 0);
}

void KuiPlayerFun::Update(float) {
    // The step from 1 to 0 turns following back on. The lists do not jump at that moment: they
    // scroll to the end when the next lines are laid out.
    if (m_nScrollHold > 0) HoldScrolling(m_nScrollHold - 1);
}
