/*
 * Lists an NPC shop's goods page by page in two columns and opens the detail popup of a touched
 * one. UpdateData fetches the whole list into m_Goods once, and SetPage then builds a fresh
 * container node with the cells of one page, so turning a page asks the core for no new list.
 * AddObjectS names each node after the goods' item, and OnTouchBegan finds the nodes again by
 * those names. The two must therefore build the names in the same way.
 */
#include "ui/item/npc_shop.h"

#include <iterator>
#include <string>
#include "base/format.h"

#include "core/core_shell.h"
#include "core/item/buy_sell.h"
#include "core/item/item.h"
#include "ui/base/money.h"
#include "ui/item/desc_figure.h"
#include "ui/item/item_cell.h"
#include "ui/item/item_desc_rows.h"

namespace {

// Two columns and ten goods a page give five rows, the last one 120 + 4 * 94 = 496 units below the
// top edge.
constexpr int kColumns = 2;
constexpr float kColumnPitch = 252;
constexpr float kRowPitch = 94;
constexpr float kFirstRowFromTop = 120;
constexpr float kCellPitch = 74;  // of the colour layer, per cell of the goods' size

constexpr Color kGoodsColor{0, 93, 57};
constexpr Color kCannotUseColor{128, 0, 0};
constexpr uint8_t kCannotUseOpacity = 90;

constexpr ButtonLook kPageButton{"ui/common/chuyen-trang-len-normal.png", "ui/common/chuyen-trang-len-click.png"};

std::string NodeName(std::string_view kind, int number) { return Format("%s_%d", std::string(kind).c_str(), number); }

}  // namespace

// The page label has to exist before UpdateData runs, because SetPage returns at once without it.
// Both arrows use the same upward picture, turned by a quarter to the left or the right.
KuiShop::KuiShop(iCoreShell& shell, IDescView& descs, const BuySellInfo& info)
    : KuiWindow(TouchPolicy::Panel),
      m_Shell(shell),
      m_Descs(descs),
      m_Info(info),
      m_Background(AddBackground("ui/npcshop.png", VisibleSize().Center() + Vec2(-315, 4))) {
    const Size size = m_Background.GetSize();
    AddLabel(m_Background, {.text = "Thuơng điếm",
                            .at = {size.width - 176, size.height - 22},
                            .anchor = kCenter,
                            .look = kShopTitleText,
                            .box = {180, 36},
                            .align = Align::Center,
                            .verticalAlign = VerticalAlign::Center});

    auto& pageBox = AddPicture(m_Background, "ui/common/box-small.png", {size.width / 2, 67}, kCenter);
    m_pPageLabel = &AddLabel(pageBox, {.text = "1",
                                       .at = pageBox.GetSize().Center(),
                                       .anchor = kCenter,
                                       .look = kHeadingText,
                                       .box = pageBox.GetSize(),
                                       .align = Align::Center,
                                       .verticalAlign = VerticalAlign::Center});
    AddButton(m_Background, {.at = {size.width / 2 - 87, 67}, .anchor = kCenter, .look = kPageButton}, [this] {
        LeftCallBackFunc();
    }).SetRotation(-90);
    AddButton(m_Background, {.at = {size.width / 2 + 87, 67}, .anchor = kCenter, .look = kPageButton}, [this] {
        RightCallBackFunc();
    }).SetRotation(90);
    AddButton(m_Background, {.at = {28, size.height - 78}, .anchor = kCenter, .look = kCloseButton},
              [this] { closePopLayer(); });

    NewGoodsContainer();
    UpdateData();
}

// The cells of a page hang under this one node, so removing it drops them all together. The
// pointer is replaced in the same call and does not stay on the removed node. Nodes looked up
// earlier must not be kept across a page change.
void KuiShop::NewGoodsContainer() {
    if (m_pGoods) m_pGoods->RemoveFromParent();
    m_pGoods = &m_Background.Add<engine::Node>({.at = {0, 0}, .anchor = kBottomLeft, .z = 1});
}

// Forgets the records but leaves the nodes alone; those go when SetPage makes a new container.
void KuiShop::Clear() {
    m_Goods.clear();
    m_nPageCount = 0;
}

void KuiShop::UpdateData() {
    Clear();
    m_Goods = m_Shell.GetGameData(GD_SHOP_ITEMS, kGoodsPerPage);
    if (m_Goods.empty()) return;
    // The page count is taken from the last record, which relies on the core listing the goods in
    // page order. A last record on page 2 gives 3 pages.
    m_nPageCount = m_Goods.back().page + 1;
    SetPage(0);
}

// Pages count from 0 here and from 1 on the label, so page 0 of 3 reads "1/3". The container is
// replaced before the range check, and m_nCurrentPage changes just for a page that exists.
void KuiShop::SetPage(int page) {
    if (!m_pPageLabel) return;
    NewGoodsContainer();
    if (page >= 0 && page < m_nPageCount) {
        // The index runs over the whole list and not over the page, because AddObjectS derives the
        // cell's place from it.
        for (int index = 0; index < std::ssize(m_Goods); ++index) {
            if (m_Goods[index].page == page) AddObjectS(m_Goods[index], index);
        }
        m_nCurrentPage = page;
    }
    m_pPageLabel->SetText(DisplayFormat("%d/%d", page + 1, m_nPageCount));
}

// Builds one cell: picture, name plate, background, colour layer, name and price. The item is
// looked up first, so goods without one leave no nodes behind.
bool KuiShop::AddObjectS(const KUiShopGoods& goods, int index) {
    const KBuySell& shops = m_Shell.GetShops();
    const int goodsIndex = shops.GetItemIndex(m_Info.shopIndex, goods.index);
    const KItem* item = shops.GetItem(goodsIndex);
    if (!item) return false;

    // The remainder gives the place on the page, filled row by row. Index 13 becomes slot 3, that
    // is column 1 and row 1, so x is 252 and y is the background's height less 94 + 120 = 214.
    // This holds as long as each page before the last is full.
    const int slot = index % kGoodsPerPage;
    const float x = kColumnPitch * static_cast<float>(slot % kColumns);
    const float y = m_Background.Height() - (kRowPitch * static_cast<float>(slot / kColumns) + kFirstRowFromTop);
    // Built from the goods index across shops, not from the place on the page. OnTouchBegan
    // repeats the same + 1 when it searches for the nodes.
    const int number = goodsIndex + 1;

    // A picture already in the container under this name is moved to the new place instead of
    // being added twice.
    auto* icon = m_pGoods->FindByName<engine::Sprite>(NodeName("item", number));
    if (!icon) {
        icon = &m_pGoods->Add<engine::Sprite>({.z = 1, .name = NodeName("item", number)}, ItemPicture(*item));
        icon->SetScale(37.0F / 22, 37.0F / 25);
    }
    icon->SetPosition({128 + x, y});

    auto& tab = m_pGoods->Add<engine::Sprite>({.at = {208 + x, y}, .name = NodeName("tab", number)}, "ui/shoptab.png");
    m_pGoods->Add<engine::Sprite>(
        {.at = {88 + x, y - 40}, .anchor = kBottomLeft, .name = NodeName("tab_item_bg", number)},
        "ui/common/item-bg.png");
    // The layer covers the goods' size in cells, less 2 units: goods two cells wide get 2 * 74 - 2
    // = 146. Its bounds are also the touch area of the cell.
    auto& color = m_pGoods->Add<engine::Sprite>(
        {.at = {92 + x, y - 36}, .anchor = kBottomLeft, .name = NodeName("color", number)},
        Size(kCellPitch * static_cast<float>(goods.width) - 2, kCellPitch * static_cast<float>(goods.height) - 2),
        kGoodsColor);
    // Invisible by default, yet it has to stay in the container, since OnTouchBegan skips goods
    // whose colour layer it cannot find.
    color.SetOpacity(0);

    AddLabel(tab, {.text = tcvn2utf8(item->m_szName),
                   .at = {94, 54},
                   .look = {20, kDialogTextColor},
                   .box = {150, 30},
                   .align = Align::Left});
    AddPicture(tab, GetMoneyUnitSprite(CURRENCY_MONEY), {120, 28}, kCenter);
    // The price is optional; without one the label stays empty and the cell is still shown.
    const auto price = m_Shell.GetGameData(GD_GOODS_PRICE, m_Info.shopIndex, goods.index);
    AddLabel(tab, {.text = price ? ShopPriceText(*price) : DisplayText{},
                   .at = {144, 18},
                   .look = kValueText,
                   .box = {90, 30},
                   .align = Align::Left});

    // Goods that the core reports as not equippable get the layer turned red and half transparent,
    // so the picture still shows through.
    if (m_Shell.GetGameData(GD_ITEM_CANNOT_EQUIP, goods, std::nullopt)) {
        color.SetColor(kCannotUseColor);
        color.SetOpacity(kCannotUseOpacity);
    }
    return true;
}

// Walks through the whole list, and goods whose nodes are not in the current container fall out at
// the name lookup. The loop goes on after a hit because the other pictures must turn white again,
// which moves the yellow mark from the previous choice to the new one. The base class gets the
// touch in either case.
bool KuiShop::OnTouchBegan(const engine::Touch& touch) {
    for (const KUiShopGoods& goods : m_Goods) {
        if (!m_pGoods) break;
        const KBuySell& shops = m_Shell.GetShops();
        const int goodsIndex = shops.GetItemIndex(m_Info.shopIndex, goods.index);
        if (!shops.GetItem(goodsIndex)) continue;
        auto* icon = m_pGoods->FindByName(NodeName("item", goodsIndex + 1));
        const auto* color = m_pGoods->FindByName(NodeName("color", goodsIndex + 1));
        if (!icon || !color) continue;
        const Rect cell = color->WorldBounds();
        if (!cell.Contains(touch.position)) {
            icon->SetColor(engine::kWhite);
            continue;
        }
        icon->SetColor(engine::kYellow);
        // The index is the goods' number within the shop and the ordinal carries the shop, the
        // same pair that GetItemIndex takes. The item's own index is not passed on.
        const KUiItemdObject record{.kind = UOK_SHOP_GOODS,
                                    .index = goods.index,
                                    .ordinal = m_Info.shopIndex,
                                    .width = goods.width,
                                    .height = goods.height,
                                    .container = UOC_SHOP,
                                    .rect = cell};
        m_Descs.OpenDesc(0, record, DESC_NPC_SHOP, DescFigureOfPlayer(m_Shell));
    }
    return KuiWindow::OnTouchBegan(touch);
}

// Does nothing on page 0; there is no wrap to the last page.
void KuiShop::LeftCallBackFunc() {
    if (m_nCurrentPage - 1 >= 0) SetPage(m_nCurrentPage - 1);
}

// Does nothing on the last page, nor in an empty shop, where the page count is 0.
void KuiShop::RightCallBackFunc() {
    if (m_nCurrentPage + 1 < m_nPageCount) SetPage(m_nCurrentPage + 1);
}
