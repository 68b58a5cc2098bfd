/*
 * Shows a running exchange between the player and a partner, either a plain trade or a wager on a
 * hand game, and sends the player's steps to the core. One layout table per mode holds the
 * pictures and positions, so both modes share the building code. After locking or confirming, the
 * window rereads the lock and confirm flags from the core; these flags, not the taps, decide the
 * frames, the status and which controls work. Reported items and sums fill one grid and one money
 * label for each side. The player's own money is split into an offered part and a part left in the
 * bag, and typing moves money between the two.
 */
#include "ui/item/trade_window.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/format.h"
#include "core/core_shell.h"
#include "core/item/item.h"
#include "ui/base/money.h"
#include "ui/item/wager_window.h"

namespace {

// Nine digits allow at most 999,999,999, which fits an int.
constexpr int kMoneyDigits = 9;

// What the detail popup is told about the cell's window.
constexpr int kOwnCellContext = 8;
constexpr int kPartnerCellContext = 9;
constexpr int kMaleFigure = 2;
constexpr int kFemaleFigure = 1;

constexpr Color kPartnerNameColor = kPaleNameColor;
constexpr Color kLevelColor{165, 105, 6};
constexpr Color kMoneyColor{164, 105, 7};
constexpr Color kCaptionColor{251, 251, 251};
constexpr float kTextSize = 22;

struct Picture {
    std::string_view file;
    Vec2 at;
};

}  // namespace

// What differs between the two modes in pictures, texts and positions. It stands outside the
// unnamed namespaces because member functions of KuiPlayerTrade take it as a parameter.
struct TradeLayout {
    std::string_view background;
    std::array<Picture, 2> ownFrames, partnerFrames;  // the second only in the plain mode
    DisplayView title;
    Vec2 titleAt, partnerNameAt, levelCaptionAt, levelAt;
    Vec2 statusAt;
    ButtonLook lockLook;
    DisplayView lockCaption;  // none in the wager mode: the pictures say it
    Vec2 lockAt;
    ButtonLook tradeLook;
    DisplayView tradeCaption, tradeDisabledCaption;
    Vec2 captionAt;  // of the lock caption; the trade caption sits at kTradeCaptionAt
    Vec2 tradeAt;
    Vec2 infoAt;
    bool chat;
    // Entries without a file are skipped, so the plain mode leaves the whole array empty.
    std::array<Picture, 4> moneyPictures;
    Vec2 ownMoneyAt, partnerMoneyAt;
    Size moneyBox;
    Vec2 moneyBoxAt, moneyBoxAnchor;
    int cell;
    Vec2 ownGrid, partnerGrid;  // y down from the top
};

namespace {

constexpr Vec2 kTradeCaptionAt{38, 13};
constexpr Vec2 kCloseAt{1, 553};
constexpr Vec2 kChatAt{75, 548};
constexpr Vec2 kFolkAt{67, 192};
constexpr Size kStatusBox{527, 37};
constexpr Size kPartnerNameBox{290, 50};

// The own money label and the money box share the point {88, 192}, which is why the label is
// hidden while the player types.
constexpr TradeLayout kPlainLayout{
    .background = "ui/giao_dich/bg.png",
    .ownFrames = {{{"ui/giao_dich/lock_frame_1.png", {248, 48}}, {"ui/giao_dich/lock_frame_2.png", {84, 184}}}},
    .partnerFrames = {{{"ui/giao_dich/lock_frame_1.png", {248, 326}}, {"ui/giao_dich/lock_frame_2.png", {84, 460}}}},
    .title = "Giao dịch",
    .titleAt = {407, 620},
    .partnerNameAt = {125, 550},
    .levelCaptionAt = {429, 555},
    .levelAt = {490, 555},
    .statusAt = {75, 270},
    .lockLook = {"ui/giao_dich/btn_xanh_duong.png", "ui/giao_dich/btn_xanh_la.png"},
    .lockCaption = "Khoá",
    .lockAt = {85, 110},
    .tradeLook = {"ui/giao_dich/btn_xanh_la.png", "ui/giao_dich/btn_xanh_duong.png", "ui/giao_dich/btn_disable.png"},
    .tradeCaption = "Giao dịch",
    .tradeDisabledCaption = "Giao dich",
    .captionAt = {57, 15},
    .tradeAt = {85, 47},
    .infoAt = {93, 332},
    .chat = false,
    .moneyPictures = {},
    .ownMoneyAt = {88, 192},
    .partnerMoneyAt = {88, 468},
    .moneyBox = {218, 30},
    .moneyBoxAt = {88, 192},
    .moneyBoxAnchor = kCenter,
    .cell = 60,
    .ownGrid = {253, 413},
    .partnerGrid = {253, 135},
};

// The status line is placed far off the page at {-1000, -1000} instead of being left out, so
// UpdateTradeOperData can set its text in both modes without a check. The empty captions make
// addButtons add no labels to the buttons.
constexpr TradeLayout kWagerLayout{
    .background = "ui/giao_dich/oan_tu_ti/bg.png",
    .ownFrames = {{{"ui/giao_dich/oan_tu_ti/lock_frame.png", {210, 52}}}},
    .partnerFrames = {{{"ui/giao_dich/oan_tu_ti/lock_frame.png", {210, 421}}}},
    .title = "Oẳn tù tì",
    .titleAt = {407, 620},
    .partnerNameAt = {180, 555},
    .levelCaptionAt = {470, 566},
    .levelAt = {530, 566},
    .statusAt = {-1000, -1000},
    .lockLook = {"ui/giao_dich/oan_tu_ti/khoa-chua-chon.png", "ui/giao_dich/oan_tu_ti/khoa-da-chon.png"},
    .lockCaption = {},
    .lockAt = {65, 110},
    .tradeLook = {"ui/giao_dich/oan_tu_ti/btn_choi-co-the-chon.png", "ui/giao_dich/oan_tu_ti/btn_choi-loading.png",
                  "ui/giao_dich/oan_tu_ti/btn_choi_disable.png"},
    .tradeCaption = {},
    .tradeDisabledCaption = {},
    .captionAt = {},
    .tradeAt = {65, 47},
    .infoAt = {65, 467},
    .chat = true,
    .moneyPictures = {{{"ui/giao_dich/oan_tu_ti/vang.png", {226, 67}},
                       {"ui/giao_dich/oan_tu_ti/vang.png", {226, 435}},
                       {"ui/giao_dich/oan_tu_ti/box.png", {267, 48}},
                       {"ui/giao_dich/oan_tu_ti/box.png", {267, 415}}}},
    .ownMoneyAt = {380, 58},
    .partnerMoneyAt = {380, 425},
    .moneyBox = {304, 41},
    .moneyBoxAt = {267, 48},
    .moneyBoxAnchor = kBottomLeft,
    .cell = 66,
    .ownGrid = {226, 490},
    .partnerGrid = {226, 122},
};

constexpr ButtonLook kInfoButton{"ui/giao_dich/bt-thong-tin.png", "ui/giao_dich/bt-thong-tin-click.png"};
constexpr ButtonLook kChatButton{"ui/giao_dich/oan_tu_ti/btn-chat-normal.png",
                                 "ui/giao_dich/oan_tu_ti/btn-chat-click.png"};

}  // namespace

// Without a partner record the window uses a general name and the id 1000, so the labels and the
// requests by name still have something to work with. The mode must be set before the layout is
// chosen, as IsWager decides between the two tables.
KuiPlayerTrade::KuiPlayerTrade(iCoreShell& shell, IDescView& descs, IChatInputView& chat, const KUiPlayerItem* partner,
                               int mode)
    : KuiWindow(TouchPolicy::Panel),
      m_Shell(shell),
      m_Descs(descs),
      m_Chat(chat),
      m_nMode(mode),
      m_Partner(partner ? *partner : KUiPlayerItem{.name = "Đối phương"_tcvn, .id = 1000}) {
    const TradeLayout& layout = IsWager() ? kWagerLayout : kPlainLayout;
    m_pBackground = &AddBackground(engine::Picture(layout.background), {20, 20}, kBottomLeft);
    addDialogData(layout);
}

KuiPlayerTrade::~KuiPlayerTrade() = default;

// Builds the page from the layout. The buttons, money and grids have to exist before the first
// UpdateTradeOperData, which writes to the lock button, the status line and the money box without
// checking them.
void KuiPlayerTrade::addDialogData(const TradeLayout& layout) {
    engine::Sprite& page = *m_pBackground;
    for (const auto& [frames, tags] :
         {std::pair(&layout.ownFrames, kOwnLockFrameTags), std::pair(&layout.partnerFrames, kPartnerLockFrameTags)}) {
        for (size_t i = 0; i < frames->size(); ++i) {
            const Picture& frame = (*frames)[i];
            // The wager layout has one frame per side, so its second entry is empty.
            if (frame.file.empty()) continue;
            auto& picture = AddPicture(page, engine::Picture(frame.file), frame.at);
            // The tag is the link to UpdateTradeOperData, which finds the frames by it; no
            // pointers to them are kept.
            picture.SetTag(tags[i]);
            picture.SetZ(5);
            // Hidden until the core reports that the side has locked.
            picture.SetVisible(false);
        }
    }

    AddLabel(page, {.text = layout.title, .at = layout.titleAt, .look = {24, kFrameTitleColor}});
    AddLabel(page, {.text = tcvn2utf8(m_Partner.name),
                    .at = layout.partnerNameAt,
                    .look = OutlinedText(kTextSize, kPartnerNameColor),
                    .box = kPartnerNameBox,
                    .align = Align::Center,
                    .verticalAlign = VerticalAlign::Center});
    AddLabel(page, {.text = "Cấp:", .at = layout.levelCaptionAt, .look = OutlinedText(kTextSize, kDialogTextColor)});
    AddLabel(page, {.text = DisplayNumber(m_Partner.menuState),
                    .at = layout.levelAt,
                    .look = OutlinedText(kTextSize, kLevelColor)});
    m_pStatus = &AddLabel(page, {.at = layout.statusAt,
                                 .look = OutlinedText(kTextSize),
                                 .box = kStatusBox,
                                 .align = Align::Center,
                                 .verticalAlign = VerticalAlign::Center});

    addButtons(layout);
    addMoney(layout);
    addGrids(layout);

    // Nothing is offered yet, so the whole bag counts as left.
    m_nBagMoneyLeft = m_Shell.GetGameData(GD_BAG_MONEY);
    // The value of -1 is a plain refresh: it would matter just when both sides have confirmed and
    // the hand game is there, and m_pFolk is created further down.
    UpdateTradeOperData(-1);
    m_nChosenHand = HAND_NONE;

    if (IsWager()) {
        // Choosing a hand just stores it here; it goes to the core when the player taps the trade
        // button.
        m_pFolk = &page.Add<KuiPlayerFolk>({.at = kFolkAt, .anchor = kBottomLeft, .tag = kWagerTag}, m_Shell,
                                           m_Partner.name, [this](int hand) { m_nChosenHand = hand; });
        m_pFolk->setDestFolk(HAND_NONE, false);
    }
}

void KuiPlayerTrade::addButtons(const TradeLayout& layout) {
    engine::Sprite& page = *m_pBackground;
    m_pLockButton = &AddButton(page, {.at = layout.lockAt, .look = layout.lockLook}, [this] { OnLock(); });
    m_pTradeButton = &AddButton(page, {.at = layout.tradeAt, .look = layout.tradeLook}, [this] { OnTrade(); });
    // UpdateTradeOperData enables it once both sides have locked.
    m_pTradeButton->SetEnabled(false);
    // Tests the lock caption for both labels: a layout without it draws its captions into the
    // button pictures, and m_pTradeCaption is not set.
    if (!layout.lockCaption.empty()) {
        AddLabel(*m_pLockButton,
                 {.text = layout.lockCaption, .at = layout.captionAt, .look = OutlinedText(kTextSize, kCaptionColor)});
        m_pTradeCaption = &AddLabel(*m_pTradeButton, {.text = layout.tradeDisabledCaption,
                                                      .at = kTradeCaptionAt,
                                                      .look = OutlinedText(kTextSize, kCaptionColor)});
    }

    // Touches of the close, info and chat buttons count as they end.
    AddButton(page, {.at = kCloseAt, .look = kCloseButton, .z = 2}, [this] {
        // The core hears of the cancelling before the window closes.
        m_Shell.OperationRequest(OP_TRADE_CANCEL);
        closePopLayer();
    });
    AddButton(page, {.title = "Thông tin", .at = layout.infoAt, .look = kInfoButton, .z = 2}, [this] { OnInfo(); });
    if (layout.chat) {
        AddButton(page, {.at = kChatAt, .look = kChatButton, .z = 2}, [this] { OnChat(); });
    }
}

void KuiPlayerTrade::addMoney(const TradeLayout& layout) {
    engine::Sprite& page = *m_pBackground;
    for (const Picture& picture : layout.moneyPictures) {
        if (!picture.file.empty()) AddPicture(page, engine::Picture(picture.file), picture.at);
    }
    const DisplayText noMoney = PriceText(0, CURRENCY_MONEY);
    LabelLayout money{.text = noMoney, .look = OutlinedText(kTextSize, kMoneyColor), .z = 2};
    money.at = layout.ownMoneyAt;
    // Both labels come from the same LabelLayout; only the position is changed in between.
    m_pOwnMoney = &AddLabel(page, money);
    money.at = layout.partnerMoneyAt;
    m_pPartnerMoney = &AddLabel(page, money);

    // The plain layout's box is centred on the money's corner, so that its left half lies off the page: the amount
    // is typed at its right edge, which stands in the page.
    m_pMoneyBox = &page.Add<engine::EditBox>(
        {.at = layout.moneyBoxAt, .anchor = layout.moneyBoxAnchor, .z = 1},
        engine::EditBoxOptions{.size = layout.moneyBox,
                               .style = OutlinedText(kTextSize).Style({.align = engine::Align::Right}),
                               .maxLength = kMoneyDigits,
                               .mode = engine::InputMode::Numeric});
    m_pMoneyBox->onBegin = [this] { OnEditBegan(); };
    m_pMoneyBox->onEnd = [this] { OnEditEnded(); };
}

// Cells are 60 or 66 wide with a gap of 6, giving a pitch of 66 or 72. Icons are scaled by the
// cell's size over 40, so 1.5 in the plain mode and 1.65 in the wager. The grid origins count down
// from the top, hence the page height is passed along.
void KuiPlayerTrade::addGrids(const TradeLayout& layout) {
    const float top = m_pBackground->Height();
    const float cell = static_cast<float>(layout.cell);
    const ItemCellLook look{.iconScale = cell / 40};
    m_OwnGrid = {.origin = layout.ownGrid, .top = top, .cell = cell, .pitch = cell + 6};
    m_PartnerGrid = {.origin = layout.partnerGrid, .top = top, .cell = cell, .pitch = cell + 6};
    // Each side's cells get a holder node of their own at the page's origin, so a point local to
    // the page fits both. With z 0 they lie below the lock frames, which have z 5.
    m_OwnCells.emplace(m_Shell, m_pBackground->Add<engine::Node>({.at = {0, 0}, .z = 0}), look);
    m_PartnerCells.emplace(m_Shell, m_pBackground->Add<engine::Node>({.at = {0, 0}, .z = 0}), look);
}

// ---- Money

void KuiPlayerTrade::ShowMoney(engine::Label* label, int amount) const {
    if (label) label->SetText(AmountText(amount, CurrencyWord(CURRENCY_MONEY)));
}

// The amount would otherwise show through the text being typed. OnEditEnded shows it again.
void KuiPlayerTrade::OnEditBegan() {
    if (m_pOwnMoney) m_pOwnMoney->SetVisible(false);
}

void KuiPlayerTrade::OnEditEnded() {
    // Read before the box is emptied, or the typed sum would be lost. The label then takes over
    // showing it.
    m_nTypedMoney = m_pMoneyBox->IntValue();
    m_pMoneyBox->SetText("");
    m_pOwnMoney->SetVisible(true);
    OnAdjustedMoney();
}

// Splits the same total anew, so the sum of both parts stays as it was. With 500 left and 200
// offered the total is 700: typing 300 leaves 400, and typing 1000 offers all 700 and leaves 0. A
// negative sum counts as 0. Repeating the call with the same typed sum changes nothing, which lets
// OnLock call it again.
void KuiPlayerTrade::OnAdjustedMoney() {
    const int typed = std::max(m_nTypedMoney, 0);
    const int total = m_nBagMoneyLeft + m_nOfferedMoney;
    m_nOfferedMoney = std::min(typed, total);
    m_nBagMoneyLeft = total - m_nOfferedMoney;
    ShowMoney(m_pOwnMoney, m_nOfferedMoney);
}

// ---- Buttons

void KuiPlayerTrade::OnLock() {
    OnAdjustedMoney();
    // The sum goes out ahead of the lock, since in the other order the lock would be asked for
    // while the core still had the earlier sum.
    m_Shell.OperationRequest(OP_TRADE_SET_MONEY, m_nOfferedMoney);
    m_Shell.OperationRequest(OP_TRADE_LOCK);
    if (m_pFolk) m_pFolk->setDestFolk(HAND_NONE, false);
    // Rereads the core's flags and does not assume that the lock took effect, so the frame and the
    // button show what the core reports.
    UpdateTradeOperData(-1);
}

// A wager sends the hand chosen in this hand of the game; without one nothing goes.
void KuiPlayerTrade::OnTrade() {
    if (!IsWager()) {
        // A plain trade has no hand to send and passes 0.
        m_Shell.OperationRequest(OP_TRADE_CONFIRM, 0);
    } else if (m_nChosenHand != HAND_NONE) {
        m_Shell.OperationRequest(OP_TRADE_CONFIRM, m_nChosenHand);
        // m_pFolk needs no check here: it is created for every wager, and this branch is reached
        // in a wager alone.
        m_pFolk->setDestFolk(HAND_NONE, true);
    }
    UpdateTradeOperData(-1);
}

// The partner is named to the core by name, not by id; OnChat uses the name as well.
void KuiPlayerTrade::OnInfo() const { m_Shell.OperationRequest(OP_VIEW_EQUIP, m_Partner.name); }

void KuiPlayerTrade::OnChat() const { m_Chat.SetChatInputText(m_Partner.name); }

// ---- What the core reports

void KuiPlayerTrade::UpdateTradeOperData(int value) {
    // Does nothing until the buttons exist. The value is used just when both sides have confirmed
    // a wager; all other cases depend on the four flags read below.
    if (!m_pTradeButton) return;
    const bool ownLocked = m_Shell.GetGameData(GD_TRADE_STATE, TradeFlag::OwnLocked);
    const bool ownConfirmed = m_Shell.GetGameData(GD_TRADE_STATE, TradeFlag::OwnConfirmed);
    const bool partnerLocked = m_Shell.GetGameData(GD_TRADE_STATE, TradeFlag::PartnerLocked);
    const bool partnerConfirmed = m_Shell.GetGameData(GD_TRADE_STATE, TradeFlag::PartnerConfirmed);

    for (const int tag : kOwnLockFrameTags) {
        // A tag without a frame is passed over, as happens with the second one of each side in the
        // wager layout.
        if (auto* frame = m_pBackground->FindByTag(tag)) frame->SetVisible(ownLocked);
    }
    for (const int tag : kPartnerLockFrameTags) {
        if (auto* frame = m_pBackground->FindByTag(tag)) frame->SetVisible(partnerLocked);
    }
    m_pLockButton->SetHighlighted(ownLocked);

    // Both hands are in, so the value goes to the hand game. The return leaves the trade button,
    // the status and the money box as the previous update set them.
    if (ownConfirmed && partnerConfirmed && m_pFolk) return m_pFolk->setDestFolk(value, false);

    // Once the player has confirmed, the button stays enabled but highlighted. Before that it
    // needs both locks: with the own side locked and the partner's open it is off and the status
    // says that the partner's lock is awaited; when the partner locks too, it goes on.
    bool enabled = true;
    DisplayView status;
    if (ownConfirmed) {
        status = IsWager() ? DisplayView("Đợi đối phương chọn") : DisplayView("Chờ xác nhận");
    } else {
        enabled = ownLocked && partnerLocked;
        status = !partnerLocked      ? DisplayView("Chờ đối phương khóa giao dịch")
                 : !partnerConfirmed ? DisplayView("Đối phương đã khóa giao dịch")
                 : IsWager()         ? DisplayView("Đối phương đã khóa")
                                     : DisplayView("Đối phương đã xác nhận");
    }
    m_pTradeButton->SetHighlighted(ownConfirmed);
    m_pTradeButton->SetEnabled(enabled);
    // The plain layout can be named directly, as no other layout creates this caption.
    if (m_pTradeCaption)
        m_pTradeCaption->SetText(enabled ? kPlainLayout.tradeCaption : kPlainLayout.tradeDisabledCaption);
    m_pStatus->SetText(status);
    // The sum can be typed while the own side is unlocked; a lock fixes it.
    m_pMoneyBox->SetEnabled(!ownLocked);
}

// True means that the window goes on with a new hand of the wager. A plain trade, or an end
// without a restart, gives false and changes nothing here.
bool KuiPlayerTrade::UpdateTradeEnd(bool restarted) {
    if (!restarted || !IsWager()) return false;
    // The stakes and the chosen hand are cleared before the flags are reread, so the refreshed
    // controls never stand beside the last hand's stakes.
    clearData();
    // The new hand starts unlocked on both sides, whenever the server's next state comes.
    UpdateTradeOperData(HAND_NONE);
    return true;
}

// A new hand starts from nothing: no stake on either side and no hand chosen.
void KuiPlayerTrade::clearData() {
    m_nOfferedMoney = 0;
    m_nTypedMoney = 0;
    if (m_pMoneyBox) m_pMoneyBox->SetText("");
    ShowMoney(m_pOwnMoney, 0);
    ShowMoney(m_pPartnerMoney, 0);
    // Asked anew, because the last hand may have changed the bag. With the offer at 0 this amount
    // is the whole total that OnAdjustedMoney splits.
    m_nBagMoneyLeft = m_Shell.GetGameData(GD_BAG_MONEY);
    if (m_OwnCells) m_OwnCells->Clear();
    if (m_PartnerCells) m_PartnerCells->Clear();
    m_nChosenHand = HAND_NONE;
}

void KuiPlayerTrade::UpdateSelfItems(const KUiObjAtRegion* record, bool added) {
    if (!record || !m_OwnCells) return;
    // For money the index field carries the amount, so this must come before the test for a pool
    // index. The added flag plays no part.
    if (record->kind == UOK_MONEY) {
        // The typed sum follows the reported one; otherwise the next OnAdjustedMoney, such as the
        // one in OnLock, would bring back an older typed sum.
        m_nOfferedMoney = m_nTypedMoney = record->index;
        return ShowMoney(m_pOwnMoney, m_nOfferedMoney);
    }
    if (!IsItemIndex(record->index)) return;
    // Removal needs just the pool index, while adding also uses the record's place and size in the
    // grid.
    added ? AddCell(*m_OwnCells, *record, UOC_TRADE_OFFER, m_OwnGrid) : m_OwnCells->Remove(record->index);
}

void KuiPlayerTrade::UpdateOtherItems(const KUiObjAtRegion* record, bool added) {
    if (!record || !m_PartnerCells) return;
    // The partner's sum is shown but not stored, as no calculation here uses it.
    if (record->kind == UOK_MONEY) return ShowMoney(m_pPartnerMoney, record->index);
    if (!IsItemIndex(record->index)) return;
    added ? AddCell(*m_PartnerCells, *record, UOC_TRADE_PARTNER, m_PartnerGrid) : m_PartnerCells->Remove(record->index);
}

// Every cell keeps a record of its own, whatever came and went before it.
void KuiPlayerTrade::AddCell(ItemCells& cells, const KUiObjAtRegion& record, UiContainer container,
                             const ItemGrid& grid) {
    // An item without a picture gets no cell, and so it cannot be touched either.
    if (m_Shell.GetItem(record.index).m_szImageName.empty()) return;
    // The ordinal comes from one counter for both grids. Removing cells or starting a new hand
    // does not turn it back, so numbers are not used twice.
    const KUiItemdObject cell{.kind = record.kind,
                              .index = record.index,
                              .ordinal = ++m_nEntryCount,
                              .column = record.column,
                              .row = record.row,
                              .width = record.width,
                              .height = record.height,
                              .container = container};
    // A cell that was not added must not be marked below.
    if (!cells.Add(cell, grid.Place(record.column, record.row, record.width, record.height))) return;
    const bool cannotUse = m_Shell.GetGameData(GD_ITEM_CANNOT_EQUIP, record, std::nullopt);
    if (cannotUse) cells.SetCannotUse(record.index, true);
}

// ---- Touches

bool KuiPlayerTrade::TouchCells(ItemCells& cells, engine::Vec2 point, int context) {
    // Points at the touched cell's record, or at nothing when the point lies beside the cells.
    KUiItemdObject* touched = cells.TouchAt(point);
    if (!touched) return false;
    // The cell's bounds in the world are written into the record just before the popup receives
    // it, so they match where the cell stands at that moment.
    if (const auto* square = cells.Square(touched->index)) touched->rect = square->WorldBounds();
    // The figure follows the player's own character, for the partner's items as well.
    const bool male = m_Shell.GetGameData(GD_NPC_IS_MALE, kOwnCharacter);
    m_Descs.OpenDesc(0, *touched, context, male ? kMaleFigure : kFemaleFigure);
    return true;
}

bool KuiPlayerTrade::OnTouchBegan(const engine::Touch& touch) {
    if (m_OwnCells && m_PartnerCells) {
        // The cells are placed in the page's coordinates, so the touch has to be converted before
        // it is compared with them.
        const engine::Vec2 point = m_pBackground->ToLocal(touch.position);
        TouchCells(*m_OwnCells, point, kOwnCellContext);
        TouchCells(*m_PartnerCells, point, kPartnerCellContext);
    }
    // The base class gets the touch in every case, even when a cell has opened its popup; the
    // results of TouchCells are not used.
    return KuiWindow::OnTouchBegan(touch);
}
