/*
 * Builds the whole window in the constructor and later replaces the goods cells whenever the page
 * or the shop changes. The core hands over one flat list whose records carry their page number:
 * UpdateData fetches it, SetPage picks out one page, and CreateItemUi looks up item and price for
 * each cell. A tap on a tab just sends a request, so the old goods stay on show until ChangeShop
 * supplies the new shop and reloads. The goods list and m_Info must belong to the same shop,
 * because a goods column is resolved against m_Info.shopIndex.
 */
#include "ui/item/cash_shop.h"

#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include "base/format.h"

#include "core/core_shell.h"
#include "core/item/buy_sell.h"
#include "core/item/item.h"
#include "core/player/player.h"
#include "core/player/script_action.h"
#include "engine/widgets/menu.h"
#include "ui/base/money.h"
#include "ui/item/desc_figure.h"
#include "ui/item/item_cell.h"
#include "ui/item/item_desc_rows.h"
#include "ui/item/trade_confirm.h"

namespace {

constexpr DisplayView kTabTitles[KuiSuperShop::kTabCount] = {"Đặc sắc", "Tạp phẩm", "Duợc liệu", "Biến phù", "Lễ Phẩm"};

constexpr Color kBuyTitleColor{149, 92, 0};
constexpr Color kNoticeColor{169, 32, 74};

constexpr Size kPageSize{852, 434};
constexpr int kColumns = 3;
constexpr float kCellOffsetX = 7;
constexpr float kCellOffsetY = 14;

constexpr int kNoticeResource = 14789;
constexpr DisplayView kDefaultNotice =
    "Thông báo về vật phẩm sẽ hiển thị ở đây, Thông báo về vật phẩm sẽ hiển thị ở đây";

constexpr ButtonLook kPreviousPage{"ui/common/chuyen-trang-len-normal.png", "ui/common/chuyen-trang-len-click.png"};
constexpr ButtonLook kNextPage{"ui/common/chuyen-trang-xuong-normal.png", "ui/common/chuyen-trang-xuong-click.png"};
constexpr ButtonLook kExchangeButton{"ui/common/bt-xanh-la-192-x-48-normal.png",
                                     "ui/common/bt-xanh-la-192-x-48-click.png"};
constexpr ButtonLook kBuyButton{"ui/common/bt-cam-120-x-40-normal.png", "ui/common/bt-cam-120-x-40-click.png"};
constexpr std::string_view kTabNormal = "ui/common/tab-normal.png";
constexpr std::string_view kTabSelected = "ui/common/tab-click.png";

// The second value is the goods' column in the shop, not an item index. Drawing and buying both
// build their object here, so the price asked for at a purchase is that of the tapped cell.
KUiObjAtContRegion GoodsObject(int goodsColumn) { return {{UOK_SHOP_GOODS, goodsColumn, 0, 0, 0, 0}, UOC_SHOP}; }

// The caption box runs from x 118 to 166 and is right-aligned, so captions of different lengths
// end on one edge, 16 units before the number at 182.
void AddPriceLine(engine::Node& box, float y, DisplayView caption, int price) {
    AddLabel(box, {.text = caption,
                   .at = {118, y},
                   .anchor = kMiddleLeft,
                   .look = kCaptionText,
                   .box = {48, 32},
                   .align = Align::Right,
                   .verticalAlign = VerticalAlign::Center});
    AddLabel(box, {.text = DisplayNumber(price),
                   .at = {182, y},
                   .anchor = kMiddleLeft,
                   .look = kValueText,
                   .box = {100, 32},
                   .align = Align::Left,
                   .verticalAlign = VerticalAlign::Center});
}

}  // namespace

KuiSuperShop::KuiSuperShop(iCoreShell& shell, IDescView& descs, const BuySellInfo& info)
    : KuiWindow(TouchPolicy::Modal), m_Shell(shell), m_Descs(descs), m_Info(info) {
    auto& background = AddBackground("ui/cashshop/cashshop-bg.png");
    const Size size = background.GetSize();
    ScheduleUpdate();

    AddLabel(background, {.text = "Kỳ Trân Các",
                          .at = {230, 626},
                          .look = kShopTitleText,
                          .box = {140, 38},
                          .align = Align::Center,
                          .verticalAlign = VerticalAlign::Center});
    InitShopTabs(background);

    auto& content = background.Add<engine::Node>({.at = {42, 38}, .anchor = kBottomLeft});
    content.SetSize(size);

    auto& strip = AddPicture(content, "ui/cashshop/line-roll.png", {45, 274}, kCenter);
    AddButton(strip, {.at = {27, 245}, .anchor = kCenter, .look = kPreviousPage}, [this] { LeftCallBackFunc(); });
    AddButton(strip, {.at = {27, 28}, .anchor = kCenter, .look = kNextPage}, [this] { RightCallBackFunc(); });
    m_pPageLabel = &AddLabel(strip, {.text = "10", .at = {27, 137}, .anchor = kCenter, .look = {28, kDialogTextColor}});

    AddButton(background, {.at = {size.width + 2, size.height - 66}, .anchor = kTopRight, .look = kCloseButton},
              [this] { closePopLayer(); });

    AddButton(content, {.title = "Đổi đồng", .at = {85, 499}, .look = kExchangeButton},
              [this] { m_Shell.OperationRequest(OP_EXCHANGE_COIN); });

    const auto addCounter = [&content](Vec2 at, std::string_view icon, DisplayView text) {
        auto& box = AddPicture(content, "ui/cashshop/coin-box.png", at, kCenter);
        AddPicture(box, icon, {24, 24}, kCenter);
        return &AddLabel(box, {.text = text,
                               .at = {110, 26},
                               .anchor = kCenter,
                               .look = kWhiteLabelText,
                               .box = {136, 40},
                               .align = Align::Center,
                               .verticalAlign = VerticalAlign::Center});
    };
    m_pPointsLabel = addCounter({552, 524}, "ui/common/t-point.png", "");
    m_pCoinLabel = addCounter({768, 524}, GetMoneyUnitSprite(CURRENCY_COINS), "2324242");

    m_pPage = &content.Add<engine::Node>({.at = {86, 492}, .anchor = kTopLeft});
    m_pPage->SetSize(kPageSize);

    const GameText notice = g_GetStringRes(kNoticeResource);
    // Only the resource text goes through the conversion; the default is already UTF-8, and
    // converting it would garble its accented letters.
    AddLabel(content, {.text = notice.empty() ? DisplayText(kDefaultNotice) : tcvn2utf8(notice),
                       .at = {477, 32},
                       .anchor = kCenter,
                       .look = {18, kNoticeColor},
                       .box = {854, 36},
                       .align = Align::Center,
                       .verticalAlign = VerticalAlign::Center});

    // Comes last because UpdateData and Update write through m_pPage and the labels without a null
    // check, so all of them must exist by now.
    UpdateData();
    // Puts real amounts in place of the counters' initial texts without waiting for the first
    // scheduled update.
    Update(0);
}

void KuiSuperShop::InitShopTabs(engine::Node& background) {
    auto& menu = background.Add<engine::Menu>({.at = {1056, 510}});
    for (int tab = 0; tab < kTabCount; ++tab) {
        // Tabs stack downwards 80 units apart: tab 0 lies at -36 and tab 4 at -356.
        auto& item = menu.Add<engine::PictureItem>({.at = {0, -36 - 80 * tab}, .tag = tab},
                                                   engine::ButtonPictures{kTabNormal, kTabSelected});
        AddLabel(item, {.text = kTabTitles[tab],
                        .at = item.GetSize().Center(),
                        .anchor = kCenter,
                        .look = kTabText,
                        .box = item.GetSize(),
                        .align = Align::Center,
                        .verticalAlign = VerticalAlign::Center});
        item.onTap = [this, tab] { OnSwitchShop(tab); };
        m_Tabs[tab] = &item;
    }
    // Marks the starting tab without a request, as the constructor was already given a shop to
    // show.
    SetTabLook(m_nCurrentTab, true);
}

// Each tab has a normal and a pressed picture. The selected tab uses the selected picture for
// both, so pressing it changes nothing, and its title takes another colour.
void KuiSuperShop::SetTabLook(int tab, bool selected) {
    engine::PictureItem* item = m_Tabs[tab];
    if (!item) return;
    item->SetPictures(selected ? engine::ButtonPictures{kTabSelected, kTabSelected}
                               : engine::ButtonPictures{kTabNormal, kTabSelected});
    for (const auto& child : item->Children()) {
        if (auto* title = dynamic_cast<engine::Label*>(child.get()))
            title->SetColor(selected ? kPromptColor : kTitleColor);
    }
}

// m_Info has to be replaced before UpdateData, which draws cells that read the shop index from it.
// The tab marks are left alone, since OnSwitchShop moved them at the tap.
void KuiSuperShop::ChangeShop(const BuySellInfo& info) {
    m_Info = info;
    m_nCurrentPage = 0;
    UpdateData();
}

// Reloads the list and returns to the first page, whichever page was shown before. An empty list
// clears the cells and leaves a page count of 0, with which SetPage draws nothing.
void KuiSuperShop::UpdateData() {
    m_Goods.clear();
    m_nPageCount = 0;
    m_Goods = m_Shell.GetSuperShop(kGoodsPerPage);
    if (m_Goods.empty()) {
        m_pPage->RemoveAllChildren();
        return;
    }
    // Pages count from 0 and the last record is taken to lie on the last page: 14 goods at six a
    // page end on page 2, which gives 3 pages.
    m_nPageCount = m_Goods.back().page + 1;
    SetPage(0);
}

// The old cells go before the range check, so a page out of range leaves the area empty and
// m_nCurrentPage as it was. The label counts from 1: page 1 of 3 reads "2/3".
void KuiSuperShop::SetPage(int page) {
    m_pPage->RemoveAllChildren();
    if (page < 0 || page >= m_nPageCount || m_Goods.empty()) return;
    m_pPageLabel->SetText(DisplayFormat("%u/%u", page + 1, m_nPageCount));
    for (int index = 0; index < std::ssize(m_Goods); ++index) {
        if (m_Goods[index].page == page) CreateItemUi(m_Goods[index], index);
    }
    m_nCurrentPage = page;
}

// The index is the position in the whole list, not on the page. Goods without an item or a price
// get no cell, and their place stays empty because the others do not move up.
void KuiSuperShop::CreateItemUi(const KUiShopGoods& goods, int index) {
    const KBuySell& shops = m_Shell.GetShops();
    const int goodsIndex = shops.GetItemIndex(m_Info.shopIndex, goods.index);
    const KItem* item = shops.GetItem(goodsIndex);
    if (!item) return;
    const auto price = m_Shell.GetGameData(GD_ITEM_PRICE, GoodsObject(goods.index));
    if (!price) return;

    auto& box = m_pPage->Add<engine::Sprite>("ui/cashshop/box-vat-pham.png");
    // Works because each page before this one is full. Index 10 gives slot 4, which is column 1 of
    // row 1, the middle of the lower row.
    const int slot = index % kGoodsPerPage;
    const float column = static_cast<float>(slot % kColumns);
    const float row = static_cast<float>(slot / kColumns);
    // The half steps give the middle of a cell, and cells sit 3 units closer than their picture's
    // size, so neighbours overlap slightly. Rows are counted from the top while y grows upwards,
    // hence the subtraction from the page height.
    box.SetPosition({std::floor(kCellOffsetX + (box.Width() - 3) * (column + 0.5F)),
                     std::floor(kPageSize.height - (box.Height() - 3) * (row + 0.5F) - kCellOffsetY)});

    AddLabel(box, {.text = tcvn2utf8(price->name),
                   .at = {139, 186},
                   .anchor = kCenter,
                   .look = kButtonText,
                   .box = {278, 38},
                   .align = Align::Center,
                   .verticalAlign = VerticalAlign::Center});
    auto& icon = box.Add<engine::Sprite>({.at = {56, 110}, .z = 1, .name = Format("item_%u", goodsIndex + 1)},
                                         ItemPicture(*item));
    // The two axes scale differently: a picture of 22 by 25 comes out as a square of 37 by 37.
    icon.SetScale(37.0F / 22, 37.0F / 25);

    // The column is captured by value, so the callback does not depend on the record in m_Goods,
    // which UpdateData replaces.
    auto& buy = AddButton(box, {.title = "Mua", .at = {80, 10}, .look = kBuyButton, .titleLook = {22, kBuyTitleColor}},
                          [this, column = goods.index] { OnBuyItem(column); });
    buy.SetTag(goods.index);

    AddPriceLine(box, 134, "Gốc:", price->basePrice);
    AddPriceLine(box, 88, "Mới:", price->tradePrice);

    auto& detail = box.Add<engine::Menu>({.at = {56, 108}});
    auto& area = detail.Add<engine::MenuItem>({.tag = goods.index}, Size(74, 74));
    area.onTap = [this, column = goods.index] { OnItemDetail(column); };
}

// A tap on the current tab only renews its mark and sends nothing. For another tab the old mark
// must be cleared before m_nCurrentTab is overwritten, or two tabs would look selected.
void KuiSuperShop::OnSwitchShop(int tab) {
    SetTabLook(tab, true);
    if (tab == m_nCurrentTab) return;
    SetTabLook(m_nCurrentTab, false);
    m_nCurrentTab = tab;
    m_Shell.OperationRequest(OP_SUPER_SHOP_OPEN, tab);
}

void KuiSuperShop::OnBuyItem(int goodsColumn) {
    // Drops a confirmation still open from an earlier tap, so that two never stand under the same
    // tag.
    RemoveByTag(kConfirmationTag);
    const KUiObjAtContRegion object = GoodsObject(goodsColumn);
    // The price is read anew at the tap instead of being kept from when the cell was drawn.
    // Without a price no confirmation opens.
    const auto price = m_Shell.GetGameData(GD_ITEM_PRICE, object);
    if (!price) return;
    // The confirmation sends the purchase.
    if (auto confirmation = KuiNewTradeConfirm::Create(m_Shell, object, *price, NTCA_BUY)) {
        Adopt(std::move(confirmation), {.z = kChildWindowZ, .tag = kConfirmationTag});
    }
}

void KuiSuperShop::OnItemDetail(int goodsColumn) {
    // For shop goods the ordinal carries the shop index, which together with the column tells the
    // popup which goods are meant.
    const KUiItemdObject record{
        .kind = UOK_SHOP_GOODS, .index = goodsColumn, .ordinal = m_Info.shopIndex, .container = UOC_SHOP};
    m_Descs.OpenDesc(0, record, DESC_CASH_SHOP, DescFigureOfPlayer(m_Shell));
}

void KuiSuperShop::LeftCallBackFunc() {
    if (m_nCurrentPage - 1 >= 0) SetPage(m_nCurrentPage - 1);
}

// Both arrows check the range first, because SetPage would empty the area for a page that does not
// exist.
void KuiSuperShop::RightCallBackFunc() {
    if (m_nCurrentPage + 1 < m_nPageCount) SetPage(m_nCurrentPage + 1);
}

// The amounts are polled, so a purchase or an exchange shows up here without any notice to the
// window.
void KuiSuperShop::Update(float) {
    m_pCoinLabel->SetText(DisplayNumber(m_Shell.GetOwnValue(CURRENCY_COINS)));
    m_pPointsLabel->SetText(DisplayNumber(m_Shell.GetPlayer().GetExtPoint(1)));
}
