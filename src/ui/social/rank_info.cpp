/*
 * Shows rankings as pages with tabs over one shared list. Choosing a page sets up its tabs and
 * chooses the first, which empties the list, asks the core for the matching ladder and renames the
 * columns. Answers come in through NewRankArrive, which stores the rows and raises a flag; Update
 * then turns the rows not yet on display into list items. A ladder is requested only once
 * NewIndexArrive has received at least one index entry.
 */
#include "ui/social/rank_info.h"

#include <string>

#include "base/format.h"
#include "base/ini_file.h"
#include "core/core_shell.h"
#include "engine/widgets/list_view.h"
#include "ui/base/ui_base.h"

namespace {

constexpr std::string_view kBackground = "ui/rank/bg.png";
constexpr std::string_view kLadderFile = "\\ui\\ladderid.ini";
constexpr size_t kMaxNameLength = 127;
constexpr size_t kMaxUnitLength = 15;
// Index ids are 16 bits wide, so a missing id is stored as 65535 and no longer equals -1.
constexpr int kNoLadder = -1;

// The tables of tabs, columns and ladder ids use the same page order, so a page that moves here
// must move in each of them.
constexpr std::string_view pageTitle[KuiRankInfo::kPageCount] = {"Cao thủ", "Phú hào", "Công lực", "Sát thủ",
                                                                 "Lãnh địa"};
// An empty title hides and disables its tab. The fourth page shows no tabs at all, yet LoadTabs
// still chooses tab 0 there, and that is how its ladder gets requested.
constexpr std::string_view tabTitle[KuiRankInfo::kPageCount][KuiRankInfo::kTabCount] = {
    {"Tổng hợp", "Giáp sĩ", "Đạo sĩ", "Dị nhân"}, {"Tổng hợp", "Giáp sĩ", "Đạo sĩ", "Dị nhân"},
    {"Tổng hợp", "Giáp sĩ", "Đạo sĩ", "Dị nhân"}, {"", "", "", ""},
    {"Chính sự", "Quân sự", "Tài lực", ""},
};
constexpr std::string_view tabColum[KuiRankInfo::kPageCount][KuiRankInfo::kColumnCount] = {
    {"Hạng", "Tên", "Cấp độ", "Hệ phái", "Danh vọng", "Lãnh địa", ""},
    {"Hạng", "Tên", "Cấp độ", "Hệ phái", "Tiền", "Lãnh địa", ""},
    {"Hạng", "Tên", "Cấp độ", "Hệ phái", "Công lực", "Lãnh địa", ""},
    {"Hạng", "Tên", "Cấp độ", "Hệ phái", "Điểm", "Lãnh địa", ""},
    {"Hạng", "Lãnh địa", "Cấp", "Nhân sự", "Tài chính", "Nhân khí", "Lãnh chúa"},
};
// Tab t asks for ladder t + 1 on every page.
constexpr int kLadderIds[KuiRankInfo::kPageCount][KuiRankInfo::kTabCount] = {
    {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4},
};

constexpr ButtonLook kPageLook{"ui/rank/page_normal.png", "ui/rank/page_click.png"};
// The chosen look uses the pressed picture for both states, so a chosen button looks the same
// whether or not it is being touched.
constexpr ButtonLook kPageChosenLook{"ui/rank/page_click.png", "ui/rank/page_click.png"};
constexpr ButtonLook kTabLook{"ui/rank/tab_normal.png", "ui/rank/tab_click.png"};
constexpr ButtonLook kTabChosenLook{"ui/rank/tab_click.png", "ui/rank/tab_click.png"};
constexpr Color kChosenColor{62, 52, 34};
constexpr Color kUnchosenColor{251, 251, 251};
constexpr Color kColumnColor{107, 98, 69};
constexpr Color kRowColor{251, 167, 17};

constexpr int kCloseTag = 9999;
constexpr int kFirstTabTag = 10;
constexpr int kFirstColumnTag = 20;
constexpr float kTextSize = 22;
constexpr Size kListSize{900, 400};
constexpr Size kRowSize{900, 50};

enum RowLabel { kRankLabel = 3, kTextLabel = 2, kValueLabel = 4 };

void Mark(engine::Button& button, bool chosen, const ButtonLook& chosenLook, const ButtonLook& look) {
    button.SetPictures((chosen ? chosenLook : look).Load());
    button.Title().SetColor(chosen ? kChosenColor : kUnchosenColor);
}

// The cells of a ranking row, centred in their boxes: the place, the name and the value.
struct RowCell {
    float x;
    int tag;
};

constexpr RowCell kRankCell{70, kRankLabel}, kTextCell{185, kTextLabel}, kValueCell{340, kValueLabel};

void AddCell(engine::Node& item, const RowCell& cell, std::string_view text) {
    AddLabel(item, {.text = text,
                    .at = {cell.x, 0},
                    .look = {kTextSize, kRowColor},
                    .box = {155, 30},
                    .align = Align::Center,
                    .verticalAlign = VerticalAlign::Center,
                    .tag = cell.tag});
}

// The place shown is the row's position in the store plus one, so it follows the order of arrival:
// position 0 reads "1". The row's own value plays no part in it.
void AddRow(engine::ListView& list, int position, const KRankMessage& row) {
    auto& item = list.AddItem<engine::Layout>(kRowSize);
    item.Place({.anchor = kBottomLeft, .tag = position});
    AddCell(item, kRankCell, std::to_string(position + 1));
    AddCell(item, kTextCell, tcvn2utf8(row.text));
    AddCell(item, kValueCell, std::to_string(row.value));
}

}  // namespace

// These belong to the class and not to a window, so their contents outlast the window that filled
// them. Choosing a page or tab clears the rows, but index entries stay until ArrangeDefaultData
// empties them.
std::vector<KRankIndexNode> KuiRankInfo::m_IndexData;
std::vector<KRankMessage> KuiRankInfo::m_RankData;
bool KuiRankInfo::m_bIsRankDataChange = false;
KIniFile KuiRankInfo::m_IndexIDIni;

std::string KuiRankInfo::CacheFilePath() {
    return t_sprintf("%s\\%s", KUiBase::GetUserTempDataFolder(), kCacheFileName);
}

KuiRankInfo::KuiRankInfo(iCoreShell& shell, bool arrange) : KuiWindow(TouchPolicy::Panel), m_Shell(shell) {
    engine::Sprite& background = AddBackground(kBackground);
    ScheduleUpdate();

    const float width = background.Width(), height = background.Height();
    m_pWidgets = &background.Add<engine::WidgetGroup>({.at = {0, 0}});
    AddLabel(*m_pWidgets, {.text = "Selvar bảng",
                           .at = {214, 626},
                           .look = kFrameTitleText,
                           .box = {169, 38},
                           .align = Align::Center,
                           .verticalAlign = VerticalAlign::Center});
    auto& close = AddButton(
        *m_pWidgets, {.at = {width + 6, height - 89}, .anchor = kTopRight, .look = kFrameCloseButton, .tag = kCloseTag},
        std::function<void()>{});
    close.onTouch = [this](engine::TouchPhase) { closePopLayer(); };  // whatever the touch does
    for (int page = 0; page < kPageCount; ++page) {
        m_pPages[page] = &AddButton(*m_pWidgets,
                                    {.title = pageTitle[page],
                                     .at = {999, 427.0f - 85 * page},
                                     .look = kPageLook,
                                     .titleLook = {22, kUnchosenColor},
                                     .tag = page},
                                    [this](int tag) { ChoosePage(tag); });
    }
    auto& list = m_pWidgets->Add<engine::ListView>({.at = {70, 50}, .anchor = kBottomLeft}, kListSize);
    list.SetBounce(true);
    list.SetItemAlignment(Align::Center);
    m_pRankList = &list;

    // Must follow the creation of the page buttons and the list, since choosing a page marks the
    // buttons and empties the list.
    ChoosePage(0);
    if (arrange) ArrangeDefaultData();
}

void KuiRankInfo::ArrangeDefaultData() {
    KIniFile file;
    // Returning before the clearing keeps the entries already held when the file cannot be loaded.
    if (!file.Load(kLadderFile)) return;
    m_IndexData.clear();
    m_RankData.clear();
    const int count = file.GetInteger("Main", "List");
    std::vector<KRankIndex> entries;
    for (int i = 0; i < count; ++i) {
        entries.push_back({.id = static_cast<uint16_t>(file.GetInteger(std::to_string(i), "ID", kNoLadder))});
    }
    // Passing false makes AddIndex look up sections by position, which is the same numbering from
    // 0 that the loop above reads.
    NewIndexArrive(entries, false);
}

void KuiRankInfo::NewIndexArrive(std::span<const KRankIndex> entries, bool fromServer) {
    // An empty batch does not set the flag, so it does not open the way for ladder requests in
    // QueryLadder.
    if (!entries.empty()) m_bHasIndex = true;
    AddIndex(entries, fromServer);
}

void KuiRankInfo::AddIndex(std::span<const KRankIndex> entries, bool fromServer) {
    KIniFile& settings = m_IndexIDIni;
    // The settings are shared by all windows and loaded once; a "Main" section shows that they are
    // there. If loading failed, the next call tries again.
    if (!settings.IsSectionExist("Main")) settings.Load(kLadderFile);
    for (size_t k = 0; k < entries.size(); ++k) {
        // A server entry is looked up by its id and a local one by its place in the batch: a
        // server entry with id 7 reads section "7", while the third local entry reads section "2".
        const std::string section = std::to_string(fromServer ? entries[k].id : k);
        KRankIndexNode node{.index = entries[k]};
        node.name = settings.GetString(section, "Name", {}, kMaxNameLength);
        node.unit = settings.GetString(section, "Unit", {}, kMaxUnitLength);
        // The id from the file replaces the one that came in, so a server's id serves only to find
        // the section.
        node.index.id = static_cast<uint16_t>(settings.GetInteger(section, "ID", kNoLadder));
        node.nodeCount = fromServer ? 1 : settings.GetInteger(section, "Node");
        m_IndexData.push_back(std::move(node));
    }
}

void KuiRankInfo::ChoosePage(int page) {
    // Choosing the current page again ends here, so repeated taps neither clear the list nor send
    // another request.
    if (!m_pWidgets || page == m_nCurrentPage || page < 0 || page >= kPageCount) return;
    m_nCurrentPage = page;
    for (int other = 0; other < kPageCount; ++other) {
        Mark(*m_pPages[other], other == page, kPageChosenLook, kPageLook);
    }
    LoadTabs();
}

void KuiRankInfo::LoadTabs() {
    // Forgetting the tab lets ChooseTab(0) pass its check for a repeated choice. Without this,
    // changing the page while tab 0 is open would keep the old page's rows and column headings.
    m_nCurrentTab = -1;
    for (int tab = 0; tab < kTabCount; ++tab) {
        // The buttons are made on the first page and reused by the others, which change only
        // titles and visibility. They stand at x 65, 220, 375 and 530, and a tap on tag 12 comes
        // back as tab 2.
        if (!m_pTabs[tab]) {
            m_pTabs[tab] = &AddButton(*m_pWidgets,
                                      {.at = {65.0f + 155 * tab, 540},
                                       .look = kTabLook,
                                       .titleLook = {22, kUnchosenColor},
                                       .tag = kFirstTabTag + tab},
                                      [this](int tag) { ChooseTab(tag - kFirstTabTag); });
        }
        engine::Button& button = *m_pTabs[tab];
        const std::string_view title = tabTitle[m_nCurrentPage][tab];
        button.SetVisible(!title.empty());
        button.SetEnabled(!title.empty());
        if (!title.empty()) button.SetTitle(title);
    }
    ChooseTab(0);
}

void KuiRankInfo::ChooseTab(int tab) {
    if (!m_pWidgets || tab == m_nCurrentTab || tab < 0 || tab >= kTabCount) return;
    m_nCurrentTab = tab;
    for (int other = 0; other < kTabCount; ++other) {
        Mark(*m_pTabs[other], other == tab, kTabChosenLook, kTabLook);
    }
    QueryLadder(kLadderIds[m_nCurrentPage][tab]);
    SetColumns();
}

void KuiRankInfo::SetColumns() {
    for (int column = 0; column < kColumnCount; ++column) {
        // The labels are likewise made once and then renamed for each page. An empty heading hides
        // its column, as the seventh does on all pages but the last.
        if (!m_pColumns[column]) {
            m_pColumns[column] = &AddLabel(*m_pWidgets, {.at = {140.0f * (column + 1), 500},
                                                         .look = {kTextSize, kColumnColor},
                                                         .box = {140, 30},
                                                         .align = Align::Center,
                                                         .verticalAlign = VerticalAlign::Center,
                                                         .tag = kFirstColumnTag + column});
        }
        const std::string_view text = tabColum[m_nCurrentPage][column];
        m_pColumns[column]->SetVisible(!text.empty());
        m_pColumns[column]->SetText(text);
    }
}

void KuiRankInfo::QueryLadder(int ladderId) {
    // The store and the list must be emptied together, because Update takes the number of items on
    // display as the position of the next row to add. With old items left in the list, the first
    // rows of the new ladder would be skipped.
    m_RankData.clear();
    m_pRankList->RemoveAllItems();
    if (m_bHasIndex) m_Shell.OperationRequest(OP_QUERY_LADDER, static_cast<uint32_t>(ladderId));
}

// Appends to what is there, so a ladder may arrive in several batches. A row whose text is empty
// or begins with a zero byte is not stored, though CountInCache still counts it.
void KuiRankInfo::NewRankArrive(int ladderId, std::span<const KRankMessage> rows) {
    for (const KRankMessage& row : rows) {
        if (!row.text.empty() && row.text.front() != '\0') m_RankData.push_back(row);
    }
    m_bIsRankDataChange = true;
    CountInCache(ladderId, rows);
}

// Only the number of rows is kept: a row is longer than a value of the file may be, and nothing reads them back.
void KuiRankInfo::CountInCache(int ladderId, std::span<const KRankMessage> rows) {
    KIniFile file;
    const std::string path = CacheFilePath();
    // Loading first keeps the counts of the other ladders when the file is saved. The new rows are
    // added to the stored count: 20 in the file and a batch of 10 leave 30.
    file.Load(path);
    const std::string section = std::to_string(ladderId);
    file.WriteInteger(section, "Count", file.GetInteger(section, "Count") + static_cast<int>(rows.size()));
    file.Save(path);
}

void KuiRankInfo::Update(float /*seconds*/) {
    if (!m_bIsRankDataChange || !m_pRankList) return;
    // Only the rows missing from the display are built: with 10 items in the list and 25 rows
    // stored, this adds positions 10 to 24.
    for (int position = m_pRankList->ItemCount(); position < static_cast<int>(m_RankData.size()); ++position) {
        AddRow(*m_pRankList, position, m_RankData[static_cast<size_t>(position)]);
    }
    m_pRankList->LayOutItems();
    m_pRankList->ScrollToTop();
    m_bIsRankDataChange = false;
}
