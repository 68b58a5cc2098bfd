/*
 * Builds a settings window from four pages laid over the same spot and a frame that holds the
 * tabs, the close button and the defaults button, then shows one page at a time. The controls on
 * the pages carry numeric tags, and their callbacks hand the tag to a handler that uses it to find
 * the control, the setting or the action. The frame's buttons report to a handler of their own,
 * with a separate set of tags. Pages and frame have to exist before the first page is chosen,
 * because choosing one updates them all. Closing saves the settings and hides the window, leaving
 * its controls in place.
 */
#include "ui/autoplay/auto_play.h"

#include <string>

#include "base/ini_file.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/widget.h"
#include "ui/autoplay/sort_skill.h"
#include "ui/base/ui_base.h"

// Page layouts count y down from a page's top edge, as the rows run; Top() turns that into the engine's y.
namespace {

constexpr Size kPageSize{1040, 588};
constexpr Vec2 kPageCorner{10, 14};

constexpr float kRowGap = 12;
constexpr float kSectionGap = 17;
// Comes on top of the usual section gap before the second and third sections of the fight page, so
// the 17 becomes 47 there.
constexpr float kFightSectionExtra = 30;
constexpr float kLabelGap = 6;

constexpr Color kLabelColor = kInkColor;
constexpr Color kCaptionColor = kAmberColor;
constexpr Color kHintColor{169, 32, 74};

constexpr ButtonLook kTabLook{"ui/common/tab-normal.png", "ui/common/tab-click.png"};
constexpr ButtonLook kGreenButton{"ui/common/bt-xanh-la-144-x-48-normal.png",
                                  "ui/common/bt-xanh-la-144-x-48-click.png"};
constexpr ButtonLook kBlueWideButton{"ui/common/bt-xanh-duong-144-x-48-normal.png",
                                     "ui/common/bt-xanh-duong-144-x-48-click.png"};
constexpr ButtonLook kSlotLook{"ui/setup_auto/ellipse-skill.png", "ui/setup_auto/ellipse-skill-selected.png"};
constexpr ButtonLook kChoiceLook{"ui/setup_auto/sbt-trang-192-x-48-normal.png",
                                 "ui/setup_auto/sbt-trang-192-x-48-click.png"};
constexpr ButtonLook kPointLook{"ui/setup_auto/sbt-trang-462-x-44-normal.png",
                                "ui/setup_auto/sbt-trang-462-x-44-click.png"};

// Indexed by page, so the order must match the one in which addDialogData fills the pages;
// otherwise a tab opens a page that its title does not describe.
constexpr DisplayView kTabTitles[] = {"Cơ bản", "Chiến đấu", "Nhặt đồ", "Khác"};
// The tabs use their page index, 0 to 3, as tag. This one must stay outside that range and differ
// from kDefaultTag, since touchOtherBtnEvent tells the buttons apart by number alone.
constexpr int kCloseTag = 100;

// The height also decides where the section under the frame starts, so a taller frame pushes the
// rest of that page down.
constexpr Size kPatrolFrame{592, 102};

// A title 18 below the page's top edge gets y = 588 - 18 = 570. Together with a top-left anchor
// this lets a control hang down from its row.
Vec2 Top(float x, float top) { return {x, kPageSize.height - top}; }

// A section's title at `top`; gives the top of its first row, `below` under the title.
float AddSection(engine::Node& page, DisplayView title, float top, float below = kRowGap) {
    // The label has to be made first because its measured height is part of the result: a title at
    // 18 that turns out 30 high puts the first row at 18 + 30 + 12 = 60.
    return top +
           AddLabel(page, {.text = title, .at = Top(38, top), .anchor = kTopLeft, .look = kHeadingText}).Height() +
           below;
}

void AddText(engine::Node& page, DisplayView text, Vec2 at, float size, Color color, Vec2 anchor = kTopLeft) {
    AddLabel(page, {.text = text, .at = at, .anchor = anchor, .look = {size, color}});
}

// Rows of check boxes follow each other by the box's height.
float BoxHeight() { return engine::Picture("ui/common/checkbox_bg.png").GetSize().height; }

// The top of what follows a row of check boxes, `gap` below it.
float Below(float row, float gap = kSectionGap) { return row + BoxHeight() + gap; }

}  // namespace

// The shell is kept by reference, so it must outlive the window.
KuiAutoPlay::KuiAutoPlay(iCoreShell& shell) : KuiWindow(TouchPolicy::Panel), m_Shell(shell) {
    auto& background = AddBackground("ui/setup_auto/bg.png");
    m_pBackground = &background;
    AddLabel(background, {.text = "Thiết lập tự động",
                          .at = {background.Width() / 2 - 4, background.Height() - 44},
                          .anchor = kCenter,
                          .look = {22, kTitleColor},
                          .box = {300, 36},
                          .align = Align::Center,
                          .verticalAlign = VerticalAlign::Center});
    addDialogData();
}

void KuiAutoPlay::addDialogData() {
    for (int page = 0; page < kPageCount; ++page) {
        // All pages share one corner and size and therefore overlap; touchOtherBtnEvent has to
        // keep all but one hidden and deaf to touches.
        auto& group = m_pBackground->Add<engine::WidgetGroup>({.at = kPageCorner});
        group.SetSize(kPageSize);
        m_Pages[page] = &group;
    }
    AddBasicPage(*m_Pages[0]);
    AddFightPage(*m_Pages[1]);
    AddPickPage(*m_Pages[2]);
    AddOtherPage(*m_Pages[3]);
    AddFrame();
    // Must come last: it walks all of m_Pages, and it can highlight a tab only once AddFrame has
    // set m_pFrame. It also brings the pages, all just created, down to a single visible one.
    touchOtherBtnEvent(0);
}

void KuiAutoPlay::AddFrame() {
    auto& frame = m_pBackground->Add<engine::WidgetGroup>();
    frame.SetSize(m_pBackground->GetSize());
    m_pFrame = &frame;
    for (int tab = 0; tab < kPageCount; ++tab) {
        // The tag doubles as the page index that touchOtherBtnEvent opens. The tabs run downwards
        // at y = 462, 384, 306 and 228.
        AddButton(frame,
                  {.title = kTabTitles[tab],
                   .at = {1060, 462 - 78.0F * static_cast<float>(tab)},
                   .look = kTabLook,
                   .titleLook = kTabText,
                   .tag = tab},
                  [this](int tag) { touchOtherBtnEvent(tag); });
    }
    // Measured before the button exists, because its position depends on it: the centre sits on
    // the frame's right edge, half a height plus 10 down, which leaves the button's top 10 below
    // the frame's.
    const float closeHeight = engine::Picture(kCloseButton.normal).GetSize().height;
    AddButton(frame,
              {.at = {frame.Width(), frame.Height() - closeHeight / 2 - 10},
               .anchor = kCenter,
               .look = kCloseButton,
               .tag = kCloseTag},
              [this](int tag) { touchOtherBtnEvent(tag); });
    // The tag has the same number as the search radius box on the fight page. The two don't clash,
    // because _getWidgetByTag searches only the pages and this button reports to
    // touchOtherBtnEvent.
    AddButton(frame, {.title = "Mặc định", .at = {48, 30}, .look = kGreenButton, .tag = kDefaultTag},
              [this](int tag) { touchOtherBtnEvent(tag); });
}

// Adds a box and its caption, and returns the box. The tag needs an entry in kFields; without one
// checkBoxStateEvent returns early and the touch changes no setting.
engine::CheckBox& KuiAutoPlay::AddCheck(engine::Node& page, int tag, float x, float top, DisplayView label) {
    auto& box =
        page.Add<engine::CheckBox>({.at = Top(x, top), .anchor = kTopLeft, .tag = tag},
                                   engine::CheckBoxPictures{"ui/common/checkbox_bg.png", "ui/common/boxcheck.png"});
    box.SetTouchEnabled(true);
    // The tag is captured by value, so one handler serves all the boxes and finds the box again by
    // its tag.
    box.onChange = [this, tag](bool checked) { checkBoxStateEvent(tag, checked); };
    // Anchored at its middle left and placed at half the box's height, so the caption stays
    // centred on the box whatever the size of the picture.
    AddText(page, label, Top(x + box.Width() + kLabelGap, top + box.Height() / 2), 20, kLabelColor, kMiddleLeft);
    return box;
}

// Adds a number box that takes at most six characters. As with the check boxes, the tag needs an
// entry in kFields, here one with a number setting, or OnEditEnded stores nothing.
engine::EditBox& KuiAutoPlay::AddNumber(engine::Node& page, int tag, float x, float top, float width, float textSize,
                                        DisplayView placeholder) {
    auto& box = page.Add<engine::EditBox>(
        {.at = Top(x, top + 2), .anchor = kTopLeft, .tag = tag},
        engine::EditBoxOptions{.size = {width, 42},
                               .background = "ui/common/editbox.png",
                               .style = TextLook{textSize, kTitleColor}.Style({.align = Align::Center}),
                               .placeholder = placeholder,
                               .maxLength = 6,
                               .mode = engine::InputMode::Numeric});
    // The setting is written when editing ends, not at each keystroke, so half-typed numbers don't
    // reach the automatic play.
    box.onEnd = [this, tag] { OnEditEnded(tag); };
    return box;
}

// Literal tags here are the keys of kFields: 2 is a check box with a flag, 3 the number box beside
// it with a percentage. Changing one means changing the table too, and it must stay within 1 to 37
// for _getWidgetByTag to find it.
void KuiAutoPlay::AddBasicPage(engine::Node& page) {
    const float pitch = BoxHeight() + kRowGap;
    float row = AddSection(page, "Thiết lập hồi phục", 18);
    AddCheck(page, 2, 38, row, "Sinh lực(%)");
    AddNumber(page, 3, 238, row, 50, 20, "%");
    row += pitch;
    AddCheck(page, 7, 38, row, "Nội lực (%)");
    AddNumber(page, 8, 238, row, 50, 20, "%");

    row = AddSection(page, "Thiết lập thổ địa phù", Below(row));
    AddCheck(page, 12, 38, row, "Sinh lực < (%)");
    AddNumber(page, 13, 238, row, 50, 20, "%");
    AddCheck(page, 14, 358, row, "Hết bình sinh lực");
    AddCheck(page, 15, 593, row, "Độ bền trang bị <");
    AddNumber(page, 16, 841, row, 62, 20);
    row += pitch;
    AddCheck(page, 17, 38, row, "Nội lực < (%)");
    AddNumber(page, 18, 238, row, 50, 20, "%");
    AddCheck(page, 19, 358, row, "Hết bình nội lực");
    AddCheck(page, 20, 593, row, "Hành trang còn ít hơn");
    AddNumber(page, 21, 841, row, 62, 20);
    // The unit follows the number box, which starts at 841 and is 62 wide, so the text begins at
    // 841 + 62 + 6 = 909.
    AddText(page, "Ô trống", Top(841 + 62 + kLabelGap, row + BoxHeight() / 2), 20, kLabelColor, kMiddleLeft);

    row = AddSection(page, "Thiết lập dùng vật phẩm hỗ trợ", Below(row));
    AddCheck(page, 34, 38, row, "Tự dùng nhân đôi kinh nghiệm");
    AddCheck(page, 35, 593, row, "Tự dùng nhân đôi kỹ năng");
    row += pitch;
    AddCheck(page, 36, 38, row, "Tự động hồi sinh (Tiêu hao 2 Tiền đồng/lần)");
}

void KuiAutoPlay::AddFightPage(engine::Node& page) {
    const float pitch = BoxHeight() + kRowGap;
    float row = AddSection(page, "Thiết lập tự đánh", 20);
    AddText(page, "Phạm vi", Top(38, row + BoxHeight() / 2), 20, kLabelColor, kMiddleLeft);
    AddNumber(page, 101, 140, row, 80, 20);
    AddCheck(page, 104, 398, row, "Bỏ qua Boss HK");
    AddCheck(page, 106, 698, row, "Đánh người");
    row += pitch;
    AddCheck(page, 102, 38, row, "Tiếp cận");
    AddNumber(page, 103, 181, row, 80, 20);
    AddCheck(page, 105, 398, row, "Đuổi theo");
    AddCheck(page, 107, 698, row, "Đánh quái");

    row = AddSection(page, "Thiết lập ưu tiên", Below(row) + kFightSectionExtra);
    // These three boxes act as one choice: checkBoxStateEvent leaves only the touched one checked
    // and derives the target priority from its distance to tag 108, so the order of the tags
    // matters.
    AddCheck(page, 108, 38, row, "Khoảng cách gần nhất");
    AddCheck(page, 109, 398, row, "Mục tiêu hiện tại");
    AddCheck(page, 110, 698, row, "Người chơi gần nhất");

    const float captions = AddSection(page, "Thiết lập kỹ năng", Below(row) + kFightSectionExtra, 6);
    AddText(page, "Tấn công", Top(38, captions), 18, kCaptionColor);
    AddText(page, "Hỗ trợ", Top(593, captions), 18, kCaptionColor);
    const float slots = captions + 24 + 16;
    // One x for each slot tag from 111 to 115: tag 111 takes index 0 and stands at 38, tag 113
    // takes index 2 and stands at 593 under the support caption. A further slot needs a further
    // entry here.
    constexpr float kSlotX[] = {38, 138, 593, 693, 793};
    for (int slot = autoplay_tag::kFirstAttackSlot; slot <= autoplay_tag::kLastSkillSlot; ++slot) {
        AddButton(page,
                  {.at = Top(kSlotX[slot - autoplay_tag::kFirstAttackSlot], slots),
                   .anchor = kTopLeft,
                   .look = kSlotLook,
                   .titleLook = {14, kDialogTextColor},
                   .tag = slot},
                  [this](int tag) { touchBtnEvent(tag); });
    }
}

void KuiAutoPlay::AddPickPage(engine::Node& page) {
    const float pitch = BoxHeight() + kRowGap;
    float row = AddSection(page, "Thiết lập tương tác vật thể", 20);
    AddCheck(page, 201, 38, row, "Nhặt trong thành");
    AddCheck(page, 202, 398, row, "Di chuyển nhặt");

    row = AddSection(page, "Thiết lập nhặt trang bị", Below(row));
    AddCheck(page, 203, 38, row, "Nhặt trang bị");
    // Starts without a title; ShowEquipFilter gives it the name of a filter. A touch opens the
    // popup with the choices, which is added to this same page.
    AddButton(page,
              {.at = Top(398, row - 1),
               .anchor = kTopLeft,
               .look = kChoiceLook,
               .titleLook = {20, kDialogTextColor},
               .tag = autoplay_tag::kEquipFilter},
              [this](int tag) { touchBtnEvent(tag); });
    AddPicture(page, "ui/common/arrow.png", Top(618, row + BoxHeight() / 2), kMiddleLeft);

    row = AddSection(page, "Thiết lập nhặt khác", Below(row));
    AddCheck(page, 212, 38, row, "Nhặt đạo cụ");
    AddCheck(page, 213, 398, row, "Nhặt duợc phẩm");
    row += pitch;
    AddCheck(page, 214, 38, row, "Sức nặng thấp không nhặt");
}

void KuiAutoPlay::AddOtherPage(engine::Node& page) {
    using namespace autoplay_tag;
    const float pitch = BoxHeight() + kRowGap;
    float row = AddSection(page, "Thiết lập di chuyển tấn công", 20);
    // This box and the patrol box below exclude each other, as do the two invitation boxes further
    // down; PartnerOf holds the pairs.
    AddCheck(page, kStayAtPoint, 38, row, "Đánh quanh điểm trong phạm vi");
    AddNumber(page, 303, 410, row, 80, 22);
    // The title is only a prompt: ShowStayPoint replaces it with the coordinates and map name of
    // the stored point.
    auto& point = AddButton(
        page,
        {.title = "Lấy tọa độ", .at = Top(540, row + 1), .anchor = kTopLeft, .look = kPointLook, .tag = kTakePoint},
        [this](int tag) { touchBtnEvent(tag); });
    point.SetSize({462, 44});
    row += pitch;
    AddCheck(page, kPatrol, 38, row, "Di chuyển và hoạt động trong phạm vi");
    AddNumber(page, 310, 410, row, 80, 22);

    const float frameTop = row + pitch;
    auto& frame = page.Add<engine::NineSlice>({.at = Top(38, frameTop), .anchor = kTopLeft},
                                              "ui/setup_auto/frame-trai.png", kPatrolFrame);
    // Inset by 5 on each side of the frame, which leaves 592 - 10 = 582 by 102 - 10 = 92 for the
    // list.
    auto& list = frame.Add<engine::ListView>({.at = {5, 5}, .tag = kPatrolList},
                                             Size{kPatrolFrame.width - 10, kPatrolFrame.height - 10});
    list.SetBounce(true);
    list.SetItemAlignment(Align::Left);
    // The row's tag is passed on, not its position in the list. Empty patrol entries get no row,
    // so with entries 0 and 2 set the second row has position 1 but tag 2.
    list.onSelect = [this, &list](int index) {
        if (const engine::Node* row = list.Item(index)) selectedMoveMpsItemEvent(row->Tag());
    };
    AddButton(page,
              {.title = "Thêm tọa độ",
               .at = Top(670, frameTop + 5),
               .anchor = kTopLeft,
               .look = kGreenButton,
               .tag = kAddPatrolPoint},
              [this](int tag) { touchBtnEvent(tag); });
    AddButton(page,
              {.title = "Xoá toàn bộ",
               .at = Top(853, frameTop + 5),
               .anchor = kTopLeft,
               .look = kBlueWideButton,
               .tag = kClearPatrolPoints},
              [this](int tag) { touchBtnEvent(tag); });
    AddText(page, "Nhấn vào danh sách để xoá riêng từng toạ độ", Top(670, frameTop + 73), 18, kHintColor);

    // Measured from the frame's top instead of from a row, since the frame is taller than a row of
    // check boxes: 102 for the frame and 15 of space.
    row = AddSection(page, "Thiết lập tổ đội", frameTop + kPatrolFrame.height + 15);
    AddCheck(page, kAutoInvite, 38, row, "Tự mời nhóm");
    AddCheck(page, kAutoAccept, 322, row, "Tự vào nhóm");
    AddCheck(page, 307, 586, row, "Theo sau đội trưởng trong phạm vi");
    AddNumber(page, 308, 922, row, 80, 22);

    row = AddSection(page, "Thiết lập tiện ích", Below(row, kRowGap));
    AddCheck(page, kAutoStart, 38, row, "Tự khởi động khi đăng nhập");
}

// The tag's range picks the page, and only that page is searched. This keeps small tags used
// inside controls, such as 1 for a skill icon or 0 upwards for patrol rows, from being mistaken
// for settings. Tags outside the ranges, 0 included, give null, so callers must test the result.
engine::Node* KuiAutoPlay::_getWidgetByTag(int tag) const {
    int page = -1;
    if (tag >= 1 && tag <= 37) page = 0;
    if (tag >= 101 && tag <= 116) page = 1;
    if (tag >= 201 && tag <= 223) page = 2;
    if (tag >= 301 && tag <= autoplay_tag::kLastTag) page = 3;
    if (page < 0) return nullptr;

    engine::Node* found = nullptr;
    m_Pages[page]->Walk([&](engine::Node& node) {
        if (found) return false;
        // The page itself is skipped, so that a group is not returned in place of a control.
        if (node.Tag() == tag && &node != m_Pages[page]) found = &node;
        return !found;
    });
    return found;
}

// Handles the frame's buttons: 0 to 3 switch pages, 100 closes, 101 restores the defaults. Other
// tags do nothing.
void KuiAutoPlay::touchOtherBtnEvent(int tag) {
    if (tag >= 0 && tag < kPageCount) {
        m_nPage = tag;
        for (int page = 0; page < kPageCount; ++page) {
            // Visibility and touch change together for each page, since a hidden page that kept
            // its touches would still lie over the visible one.
            m_Pages[page]->SetVisible(page == tag);
            setBtnTouchEnble(page, page == tag);
        }
    } else if (tag == kCloseTag) {
        hidePopLayer();
    } else if (tag == kDefaultTag) {
        // An empty file rather than a null pointer, with which loading does nothing. Each key is
        // missing here, so the fallbacks in kFields apply.
        const KIniFile empty;
        LoadPrivateSetting(&empty);
    }
}

void KuiAutoPlay::setBtnTouchEnble(int page, bool on) {
    m_Pages[page]->SetTouchEnabled(on);
    // Tabs are looked up in the frame, where their tag equals the page index. Without a frame the
    // page's touch is still switched and only the tab's look is left alone.
    auto* tab = m_pFrame ? m_pFrame->FindByTag<engine::Button>(page) : nullptr;
    if (!tab) return;
    tab->SetHighlighted(on);
    tab->Title().SetColor(on ? kPromptColor : kTitleColor);
}

void KuiAutoPlay::setVisible(bool visible) {
    SetVisible(visible);
    // Hiding also moves the window away: at a screen width of 1280 it goes to x = -2560.
    SetX(visible ? 0 : -2 * VisibleSize().width);
}

// Despite the name it works both ways: true switches the touches on, false switches them off.
void KuiAutoPlay::_removeDelegate(bool enable) {
    // The window first: a handler that registers later is asked earlier, and the pages must come before it.
    SetTouchEnabled(enable);
    m_pFrame->SetTouchEnabled(enable);
    // Only the page in m_nPage gets its touches back; enabling all four would let hidden pages
    // take touches meant for the shown one.
    for (int page = 0; page < kPageCount; ++page) m_Pages[page]->SetTouchEnabled(enable && page == m_nPage);
    m_pBackground->SetPosition(VisibleSize().Center());
}

void KuiAutoPlay::hidePopLayer() {
    // Saving comes first, so the settings are stored before onClose runs, and onClose runs while
    // the window is still in place.
    g_UiBase.SavePrivateSetting();
    if (onClose) onClose(kNoChoice);
    _removeDelegate(false);
    setVisible(false);
}
