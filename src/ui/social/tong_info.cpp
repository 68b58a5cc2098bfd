/*
 * Shows a guild's member lists and the chosen member's details, and turns button presses into
 * requests to the core. The constructor builds the widgets and sends a first request; SetTongInfo
 * and AddMembers bring in the guild's record and the entries. A tab press picks the shown kind,
 * whose list comes from the cache file or, failing that, is asked of the core. Expelling, handing
 * over, leaving and retitling wait for a popup or pad, whose closing tag leads to OnAction. Rows
 * and selection are indexes into the shown list, so they must be reset whenever that list is
 * replaced.
 */
#include "ui/social/tong_info.h"

#include <algorithm>
#include <optional>

#include "base/format.h"
#include "base/ini_file.h"
#include "core/core_shell.h"
#include "engine/clock.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "ui/base/money.h"
#include "ui/base/popup_layer.h"
#include "ui/base/ui_base.h"
#include "ui/social/tong_pads.h"

namespace {

constexpr float kBackgroundScale = 1.2f;
constexpr Color kHeadColor{255, 90, 15};
constexpr Color kCaptionColor{255, 255, 0};
constexpr Color kHighlightColor{255, 251, 107};
constexpr Color kPlainColor{0, 146, 156};
constexpr Color kWhiteText{255, 255, 255};
constexpr size_t kMaxFieldLength = 31;
constexpr size_t kMaxNoticeLength = 256;
constexpr size_t kShortNameLength = 12;
constexpr int64_t kSecondsADay = 86400;

struct ActionButton {
    DisplayView title;
    float x;
    int tag;
};

// The x values are button centres, 62 apart. oktouchEvent goes by the tag and not by the place on
// screen: handing over has tag 3 but stands fifth.
constexpr ActionButton kActionButtons[] = {
    {"Trục xuất", 60, KuiTongInfo::kExpel},     {"Bổ nhiệm", 122, KuiTongInfo::kAppoint},
    {"Phản bội", 184, KuiTongInfo::kLeave},     {"Đổi hiệu", 246, KuiTongInfo::kRetitle},
    {"Chuyển vị", 308, KuiTongInfo::kHandOver}, {"Khác", 370, KuiTongInfo::kOther},
};

// Member actions sent to the core.
enum MemberAction { kActionExpel = 0, kActionHandOver = 2, kActionLeave = 3, kActionTitle = 7, kActionOther = 13 };

// Popup answers beyond the member actions'.
constexpr int kNoticeConfirmTag = 7;
// Differs from the 0 that the other popups use for cancel, because cancelling the notice also
// reloads the shown list.
constexpr int kNoticeCancelTag = -1;

// Indexed by list kind, so the order must match enumTONG_MEMBER 0, enumTONG_MANAGER 1 and
// enumTONG_DIRECTOR 2.
constexpr std::string_view kSectionSuffix[] = {"%s_Member", "%s_Manager", "%s_Director"};

// Counts bytes, so it suits one-byte text; UTF-8 cut this way could lose part of a letter.
std::string Cut(std::string text, size_t limit) {
    if (text.size() > limit) text.resize(limit);
    return text;
}

void SetIfChanged(engine::Label& label, DisplayView text) {
    if (label.Text() != text) label.SetText(text);
}

}  // namespace

std::string KuiTongInfo::CacheFilePath() {
    return t_sprintf("%s\\%s", KUiBase::GetUserTempDataFolder(), "帮会临时文件.ini"_gbk);
}

KuiTongInfo::KuiTongInfo(iCoreShell& shell) : KuiWindow(TouchPolicy::Panel), m_Shell(shell) {
    const engine::Picture picture = SprPicture("\\Spr\\Ui3\\帮派\\帮派.spr"_gbk);
    // Without the picture nothing is built and no request is sent. The widget pointers then stay
    // null, which is why the methods test them before use.
    if (!picture) return;
    auto& background = AddPicture(*this, picture, VisibleSize().Center(), kCenter);
    background.SetScale(kBackgroundScale);
    SetBackground(background);
    m_pBackground = &background;
    BuildLayout(background);
    ArrangeComposition();
}

void KuiTongInfo::BuildLayout(engine::Node& background) {
    const float w = background.Width(), h = background.Height();
    for (const Vec2 at : {Vec2{55, h - 42}, Vec2{155, h - 42}, Vec2{55, h - 59}, Vec2{155, h - 59}, Vec2{288, h - 42},
                          Vec2{358, h - 42}, Vec2{288, h - 59}}) {
        AddLabel(background, {.at = at, .look = {13, kHeadColor}});
    }
    m_pNoticeLabel = &AddLabel(background, {.at = {24, h - 296}, .look = {14, kHeadColor}, .box = {167, 192}});

    auto& group = background.Add<engine::WidgetGroup>({.at = {0, 0}});
    // The box lies almost exactly over the notice's label. When editing ends the typed text moves
    // to the label and the box is emptied, so the two texts do not show on top of each other.
    auto& notice = group.Add<engine::EditBox>(
        {.at = {30, h - 296}, .anchor = kBottomLeft},
        engine::EditBoxOptions{
            .size = {150, 192}, .style = OutlinedText(14, kHeadColor).Style(), .maxLength = kMaxNoticeLength});
    notice.onEnd = [this] { editBoxEditingDidEnd(); };
    m_pNoticeBox = &notice;

    constexpr DisplayView kCaptions[] = {"Hiện tại:", "Gia nhập:", "Cống hiến:"};
    for (int row = 0; row < 3; ++row) {
        const float y = 130.0f - 20 * row;
        AddLabel(background, {.text = kCaptions[row], .at = {30, y}, .look = {12, kCaptionColor}});
        m_pDetail[row] = &AddLabel(background, {.at = {90, y}, .look = {12}});
    }

    auto& list = group.Add<engine::ListView>({.at = {192, 90}, .anchor = kBottomLeft}, Size{206, 270});
    list.SetBounce(true);
    list.onSelect = [this](int index) { selectedItemEvent(index); };
    m_pMemberList = &list;

    for (const auto& [title, x, tag] : kActionButtons) {
        auto& button = AddTongChoice(group, title, {x, 50}, tag);
        button.onTouch = [this, tag, &button](engine::TouchPhase phase) {
            button.Title().SetColor(phase == engine::TouchPhase::Began ? kCaptionColor : kWhiteText);
            oktouchEvent(tag, phase);
        };
    }

    struct MenuEntry {
        std::string_view sprite;
        int pressedFrame;
        Vec2 centre;
        int tag;
    };
    const MenuEntry entries[] = {
        {"\\Spr\\Ui3\\帮派\\帮派－长老.spr"_gbk, 1, {85, h - 71}, kDirectorTab},
        {"\\Spr\\Ui3\\帮派\\帮派－队长.spr"_gbk, 1, {217, h - 71}, kManagerTab},
        {"\\Spr\\Ui3\\帮派\\帮派－帮众.spr"_gbk, 1, {349, h - 71}, kMemberTab},
        {"\\Spr\\Ui3\\帮会界面\\Close.spr"_gbk, 2, {w / 2 + 98, 14}, kClose},
        {"\\Spr\\Ui3\\帮会界面\\Recruit.spr"_gbk, 2, {w / 2 - 98, 14}, kRecruit},
    };
    std::vector<engine::ButtonPictures> looks;
    // All the pictures are loaded before the first button is added, so one missing picture leaves
    // out the whole menu instead of a part of it. m_pTabs and m_pRecruit then stay null.
    for (const MenuEntry& entry : entries) {
        auto pictures = SprButtonPictures(entry.sprite, 0, entry.pressedFrame);
        if (!pictures) return;
        looks.push_back(*std::move(pictures));
    }
    for (size_t i = 0; i < std::size(entries); ++i) {
        const MenuEntry& entry = entries[i];
        auto& item = group.Add<engine::Button>({.at = entry.centre, .anchor = kCenter, .tag = entry.tag}, looks[i]);
        item.onTap = [this, tag = entry.tag] { buttonCallBackFunc(tag); };
        // Tags 1 to 3 become indexes 0 to 2, so the three tab tags must stay consecutive, with
        // kDirectorTab the lowest.
        if (entry.tag >= kDirectorTab && entry.tag <= kMemberTab) m_pTabs[entry.tag - kDirectorTab] = &item;
        if (entry.tag == kRecruit) m_pRecruit = &item;
    }
}

void KuiTongInfo::ArrangeComposition() {
    ClearTongData();
    const GameText name = m_Shell.GetGameData(GD_ROLE_BASE_INFO, kOwnCharacter).name;
    KUiPlayerItem self;
    // The index found here later names the player as the actor in OnAction. If he is not found,
    // self keeps its defaults, m_nOwnIndex stays 0 and the request still goes out.
    if (const auto found = m_Shell.FindSpecialNPC(name)) {
        self = found->player;
        m_nOwnIndex = self.index;
    }
    m_szOwnName = self.name;
    m_Shell.TongOperation(TONGOP_GET_COMPOSITION, self);
}

void KuiTongInfo::ClearTongData() {
    if (m_pMemberList) m_pMemberList->RemoveAllItems();
    m_nSelected = kNoSelection;
    for (auto& list : m_Lists) list.clear();
}

// The name stored here is also the key to the cache sections and the list requests: while it is
// empty, LoadData, RequestList and OnRefresh return at once.
void KuiTongInfo::SetTongInfo(const KTongInfo& info, int figure) {
    m_Info = info;
    m_nFigure = figure;
    if (m_pRecruit) m_pRecruit->SetHighlighted(m_Info.recruiting);
}

void KuiTongInfo::AddMembers(int kind, std::span<const KPilgarlicItem> entries) {
    // A kind outside 0 to 2 would index past m_Lists. Accepted entries go to the end, without a
    // check for duplicates, so earlier rows and the selection keep their indexes.
    if (kind < 0 || kind >= static_cast<int>(m_Lists.size())) return;
    auto& list = m_Lists[static_cast<size_t>(kind)];
    list.insert(list.end(), entries.begin(), entries.end());
    if (kind == m_nShownKind) UpdateListView();
}

std::string KuiTongInfo::SectionOf(int kind) const { return t_sprintf(kSectionSuffix[kind], m_Info.name); }

// ---- Lists

void KuiTongInfo::buttonCallBackFunc(int tag) {
    switch (tag) {
        case kDirectorTab:
        case kManagerTab:
        case kMemberTab: {
            const int kind = tag == kDirectorTab  ? enumTONG_DIRECTOR
                             : tag == kManagerTab ? enumTONG_MANAGER
                                                  : enumTONG_MEMBER;
            // The kind is switched first, because both branches below draw for m_nShownKind. An
            // empty list may be filled from the cache file; one that already has entries is
            // dropped and fetched anew, so pressing a filled tab again works as a refresh.
            UpdateListCheckButton(kind);
            if (!List(kind).empty()) {
                OnRefresh();
            } else {
                LoadData(kind);
            }
            break;
        }
        case kRecruit:
            // Only figure 3 sends the request, with the opposite of the recorded flag; m_Info
            // itself waits for SetTongInfo. For other figures the highlight is set back to the
            // recorded flag.
            if (m_nFigure == kLeaderFigure) {
                m_Shell.TongOperation(TONGOP_SET_OPTION, !m_Info.recruiting);
            } else if (m_pRecruit) {
                m_pRecruit->SetHighlighted(m_Info.recruiting);
            }
            break;
        case kClose: closePopLayer(); break;
        default: break;
    }
}

void KuiTongInfo::UpdateListCheckButton(int kind) {
    const int tabOf[] = {2, 1, 0};  // by kind: members, captains, elders
    // Done before the early return, so that pressing the tab already shown sets its highlight
    // again. Elders, for example, are kind 2 but tab 0.
    for (int tab = 0; tab < 3; ++tab) {
        if (m_pTabs[tab]) m_pTabs[tab]->SetHighlighted(tab == tabOf[kind]);
    }
    if (kind == m_nShownKind) return;
    m_nShownKind = kind;
    m_nSelected = kNoSelection;
    // The old kind's rows must go first, since UpdateListView just adds what is lacking: ten old
    // rows would keep a new list of eight from being drawn.
    if (m_pMemberList) m_pMemberList->RemoveAllItems();
    UpdateListView();
}

void KuiTongInfo::LoadData(int kind) {
    if (m_Info.name.empty()) return;
    // Zero stands for a missing file, a missing section or a stored count of 0, and each of them
    // leads to a request.
    if (LoadDataHandler(kind) == 0) RequestList(kind);
}

int KuiTongInfo::LoadDataHandler(int kind) {
    KIniFile file;
    const std::string section = SectionOf(kind);
    if (!file.Load(CacheFilePath()) || !file.IsSectionExist(section)) return 0;
    auto& list = m_Lists[static_cast<size_t>(kind)];
    list.clear();
    const int count = file.GetInteger(section, "Count");
    for (int i = 0; i < count; ++i) {
        // Keys begin with the entry's index, as in "0_Name". memberId, highlight and contribution
        // are not read from the file and keep their defaults.
        list.push_back({.name = file.GetString(section, t_sprintf("%d_Name", i), {}, kMaxFieldLength),
                        .title = file.GetString(section, t_sprintf("%d_AgName", i), {}, kMaxFieldLength),
                        .joinTime = file.GetInteger(section, t_sprintf("%d_AddTime", i)),
                        .nameHash = file.GetInteger(section, t_sprintf("%d_Hash", i))});
    }
    if (kind == m_nShownKind) UpdateListView();
    return count;
}

void KuiTongInfo::RequestList(int kind) const {
    if (m_Info.name.empty()) return;
    if (kind == enumTONG_DIRECTOR && m_Info.elderCount < 1) return;
    m_Shell.TongOperation(TONGOP_REQUEST_DATA, KUiGameObjectWithName{.name = m_Info.name, .kind = kind});
}

void KuiTongInfo::OnRefresh() {
    if (m_Info.name.empty() || m_nShownKind == kNoList) return;
    m_Lists[static_cast<size_t>(m_nShownKind)].clear();
    KIniFile file;
    if (file.Load(CacheFilePath())) {
        // The section must be erased and saved before LoadData runs, or the old entries would be
        // read straight back. With it gone, LoadDataHandler returns 0 and RequestList takes over.
        file.EraseSection(SectionOf(m_nShownKind));
        file.Save(CacheFilePath());
    }
    if (m_pMemberList) m_pMemberList->RemoveAllItems();
    m_nSelected = kNoSelection;
    LoadData(m_nShownKind);
}

void KuiTongInfo::UpdateListView() {
    if (!m_pMemberList || m_nShownKind == kNoList) return;
    const auto& list = List(m_nShownKind);
    const int count = static_cast<int>(list.size());
    // Rows already there are kept and the lacking ones appended: with 3 rows and 5 entries,
    // indexes 3 and 4 are added and numbered 4 and 5. Code that replaces or shortens a list must
    // therefore remove the rows first.
    if (m_pMemberList->ItemCount() >= count) return;
    for (int index = m_pMemberList->ItemCount(); index < count; ++index) {
        const KPilgarlicItem& entry = list[static_cast<size_t>(index)];
        // As wide as the list: a name with its title does not fit in less.
        const Size size{m_pMemberList->Width(), 24};
        auto& item = m_pMemberList->AddItem<engine::Layout>(size);
        item.Place({.tag = index});
        auto& button = item.Add<engine::Button>(
            {.at = {size.width / 2, size.height / 2}, .anchor = kCenter, .z = 2, .tag = 2, .name = "TextButton"});
        button.SetSize(size);
        const DisplayText title = entry.title.empty() ? DisplayText("Vô hiệu") : tcvn2utf8(entry.title);
        button.SetTitle(DisplayFormat("%d.%s[%s]", index + 1, tcvn2utf8(entry.name), title),
                        OutlinedText(12, entry.highlight ? kHighlightColor : kPlainColor).Style());
    }
    m_pMemberList->LayOutItems();
    m_pMemberList->ScrollToTop();
}

const KPilgarlicItem* KuiTongInfo::GetSelectedPlayer() const {
    if (m_nShownKind == kNoList) return nullptr;
    const auto& list = List(m_nShownKind);
    // With no selection the first entry stands in; an empty list gives null. The pointer leads
    // into m_Lists and holds only until that list changes, so use it at once.
    const size_t index = m_nSelected == kNoSelection ? 0 : static_cast<size_t>(m_nSelected);
    return index < list.size() ? &list[index] : nullptr;
}

void KuiTongInfo::selectedItemEvent(int index) {
    m_nSelected = index;
    const KPilgarlicItem* entry = GetSelectedPlayer();
    if (!entry || !m_pDetail[0]) return;
    const DisplayText name = tcvn2utf8(entry->name);
    // Length and cut are taken on the game's text, one byte a letter, before the conversion to
    // UTF-8. A name of 11 bytes is shown whole; from 12 bytes on, the first 12 are shown with dots
    // after them.
    m_pDetail[0]->SetText(
        entry->name.size() >= kShortNameLength ? tcvn2utf8(entry->name.substr(0, kShortNameLength)) + "..." : name);
    // Whole days, rounded towards zero: 172,799 seconds give 1. Less than a day, or a join time
    // ahead of the clock, gives 0 or less and shows as newly joined.
    const int64_t days = (engine::clock::WallSeconds() - entry->joinTime) / kSecondsADay;
    SetIfChanged(*m_pDetail[1], days <= 0 ? DisplayText("Mới gia nhập") : AmountText(days, "ngày"));
    SetIfChanged(*m_pDetail[2], AmountText(entry->contribution, "điểm"));
}

// ---- Actions

void KuiTongInfo::oktouchEvent(int tag, engine::TouchPhase phase) {
    // Earlier phases just colour the button. The popups below name the target but do not keep it:
    // OnAction looks it up again after the confirm, which is why the list stays locked until then.
    if (phase != engine::TouchPhase::Ended) return;
    const KPilgarlicItem* target = GetSelectedPlayer();
    switch (tag) {
        case kExpel:
            if (!target) return;
            OpenPopup("Trục xuất thành viên",
                      DisplayFormat("Bạn xác nhận trục xuất %s phải không?", tcvn2utf8(target->name)), 1, 0);
            break;
        case kAppoint:
            if (target) OpenSheet(*target);
            break;
        case kHandOver:
            if (!target) return;
            OpenPopup("Chuyển vị Bang chủ",
                      DisplayFormat("Bạn xác nhận muốn thoái ẩn và nhường chức Bang chủ cho %s phải không?",
                                    tcvn2utf8(target->name)),
                      3, 0);
            break;
        case kLeave:
            OpenPopup(
                "Phản bội Bang hội",
                DisplayFormat("Phản bội phải nộp %d tiền, tổn thất %d điểm danh vọng, đồng thời điểm cống hiến hiện "
                              "có sẽ bị xóa bỏ và bị ước thúc %d giờ không thể gia nhập bang hội, có đồng ý hay không?",
                              0, 0, 0),
                4, 0);
            break;
        case kRetitle: OpenStringPad(); break;
        case kOther: OnAction(kActionOther); break;
        default: break;
    }
}

void KuiTongInfo::OpenPopup(DisplayView title, DisplayView content, int confirmTag, int cancelTag) {
    // Removing the earlier popup keeps at most one under this tag. confirmTag must be a case of
    // onButtonTouched, which receives it through onClose; a cancel tag of 0 matches no case and
    // just unlocks the list.
    RemoveByTag(kPopupTag);
    auto& popup =
        Add<PopupLayer>({.z = 0, .tag = kPopupTag}, engine::Picture("ui/attribute_btn_1.png"), Size{400, 200});
    popup.setTitle(title, 22, kTitleColor);
    popup.setContentText(content, 14, 50, 100, kDialogTextColor);
    popup.addButton(kTextButton, "Xác nhận", confirmTag, 20);
    popup.addButton(kTextButton, "Hủy bỏ", cancelTag, 20);
    popup.onClose = [this](int tag) { onButtonTouched(tag); };
    // The notice's question leaves the list alone.
    if (confirmTag != kNoticeConfirmTag) LockList(true);
}

void KuiTongInfo::onButtonTouched(int tag) {
    switch (tag) {
        case 1: OnAction(kActionExpel); break;
        case 3: OnAction(kActionHandOver); break;
        case 4: OnAction(kActionLeave); break;
        case kNoticeConfirmTag:
            // The label is read because editBoxEditingDidEnd has already moved the typed text
            // there and emptied the box.
            if (m_pNoticeLabel) m_Shell.TongOperation(TONGOP_SET_NOTICE, utf2tcvn(m_pNoticeLabel->Text()));
            break;
        case kNoticeCancelTag: OnRefresh(); break;
        default: break;
    }
    // Every answer must reach this line, cancel included, or the list would stay locked.
    LockList(false);
}

void KuiTongInfo::LockList(bool locked) {
    if (m_pMemberList) m_pMemberList->SetEnabled(!locked);
}

void KuiTongInfo::OnAction(int action) {
    // Leaving, or a title with nothing selected, goes out with m_nFigure as scope, -1 as actor and
    // the player as target. A title for a member selected in list kind 1 has scope 1, the player's
    // index as actor and that member as target. kActionOther with nothing selected is mixed: the
    // player is the target, but scope and actor are those of a list action.
    const bool onSelf =
        action == kActionLeave || ((action == kActionTitle || action == kActionOther) && m_nSelected == kNoSelection);
    // Only leaving, and a title for the player himself, speak for his figure rather than for a list.
    const bool asFigure = action == kActionLeave || (action == kActionTitle && onSelf);
    const KPilgarlicItem* target = onSelf ? nullptr : GetSelectedPlayer();
    KTongActionParam param{.action = action,
                           .scope = asFigure ? m_nFigure : m_nShownKind,
                           .actor = asFigure ? -1 : m_nOwnIndex,
                           .text = m_szTypedTitle};
    if (target) {
        param.targetName = target->name;
        param.targetId = target->memberId;
    } else {
        param.targetName = m_szOwnName;
        param.targetId = m_nOwnIndex;
    }
    m_Shell.TongOperation(TONGOP_MEMBER_ACTION, param);
    // Cleared once sent, so that the title does not travel with a later action such as an
    // expulsion.
    m_szTypedTitle.clear();
}

void KuiTongInfo::OpenStringPad() {
    RemoveByTag(kStringPadTag);
    auto pad = std::make_unique<KuiTongGetString>(true, DisplayView("Đổi hiệu"), DisplayView(), 1,
                                                  static_cast<int>(kMaxFieldLength), kRetitle);
    KuiTongGetString& shown = Adopt(std::move(pad), {.z = 0, .tag = kStringPadTag});
    // The text is read through the reference as the pad reports its closing. The tag tells a
    // confirm, kRetitle, from a cancel.
    shown.onClose = [this, &shown](int tag) { getStringPadCallBack(tag, shown.Text()); };
    LockList(true);
}

void KuiTongInfo::getStringPadCallBack(int tag, const DisplayText& text) {
    // Cleared first, so a cancelled pad leaves no title behind. A line confirmed empty is sent as
    // an empty title.
    m_szTypedTitle.clear();
    if (tag == kRetitle) {
        // Held as the game's text, one byte a letter, so that the cut falls between letters.
        m_szTypedTitle = Cut(utf2tcvn(text), kMaxFieldLength);
        OnAction(kActionTitle);
    }
    LockList(false);
}

void KuiTongInfo::OpenSheet(const KPilgarlicItem& target) {
    RemoveByTag(kSheetTag);
    auto& sheet = Add<KuiTongSheet>({.z = 0, .tag = kSheetTag}, RESULT_TYPE_APPOINT, DisplayView("Bổ nhiệm"),
                                    tcvn2utf8(target.name), m_nShownKind, m_nOwnIndex);
    sheet.onClose = [this](int) { closeTongSheetCallBack(); };
    LockList(true);
}

// The form hands back no rank, and no request appoints: closing only frees the list.
void KuiTongInfo::closeTongSheetCallBack() { LockList(false); }

void KuiTongInfo::editBoxEditingDidEnd() {
    if (!m_pNoticeBox) return;
    const DisplayText typed = m_pNoticeBox->Text();
    if (m_pNoticeLabel && m_pNoticeLabel->Text() != typed) {
        // The label takes the text before the popup opens, since a confirm sends what the label
        // holds. Text equal to the label's raises no question.
        m_pNoticeLabel->SetText(typed);
        OpenPopup("Thay đổi công cáo Bang hội",
                  DisplayFormat("Bảo lưu ký lục bang hội, phải trừ tiền quỹ bang hội %d tiền, ngươi xác nhận muốn "
                                "bảo lưu không?",
                                0),
                  kNoticeConfirmTag, kNoticeCancelTag);
    }
    m_pNoticeBox->SetText("");
}
