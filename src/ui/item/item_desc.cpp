// KuiDesc: the cards, their headers and rows, touches and the free-text popup.
#include "ui/item/item_desc.h"

#include <cmath>
#include <memory>

#include "base/encoded_text.h"
#include "base/string_util.h"
#include "core/core_shell.h"
#include "core/item/buy_sell.h"
#include "core/item/item.h"
#include "engine/layer.h"
#include "engine/rich_text.h"
#include "engine/widgets/list_view.h"
#include "ui/base/border_light.h"
#include "ui/social/emoji.h"

namespace {

constexpr std::string_view kCardPicture = "ui/equip/detail/bg.png";
constexpr std::string_view kFramePicture = "ui/equip/detail/equip_detail_bg.png";
constexpr std::string_view kInsetPicture = "ui/equip/detail/equip_detail_bg_small.png";
constexpr Color kFrameBorderColor{120, 224, 120};
constexpr Color kTextBorderColor{130, 100, 32};
constexpr engine::Rgba kTextBackground{41, 255, 41, 192};
constexpr Color kRestrictedColor{174, 174, 176};
constexpr Color kWornNameColor{255, 255, 0};
constexpr float kListHeight = 410;
constexpr float kListBottom = 30;
constexpr float kRowSize = 18;
// With a card 400 wide, text gets 350.
constexpr float kRowMargin = 50;  // of a row's text, both sides together
// Divides the enhancement level into a share of the strip: level 15 fills it.
constexpr int kStarCount = 15;    // in a star strip
constexpr float kStarsCenterX = 183;

Color NatureColor(int nature) {
    switch (nature) {
        case 0: return {255, 255, 255};
        case 1: return {0, 255, 0};
        case 2: return {255, 255, 0};
        case 3: return {255, 127, 0};
        case 4: return {255, 0, 255};
        case 5: return {0, 0, 255};
        default: return {166, 166, 166};
    }
}

// A quality outside 1 to 4, 0 included, gets the strip of the default case.
const std::string& StarStrip(int quality) {
    switch (quality) {
        case 1: return "\\spr\\Ui4\\Tips\\星星蓝色.spr"_gbk;
        case 2: return "\\spr\\Ui4\\Tips\\星星绿色.spr"_gbk;
        case 3: return "\\spr\\Ui4\\Tips\\星星黄色.spr"_gbk;
        case 4: return "\\spr\\Ui4\\Tips\\星星暗金.spr"_gbk;
        default: return "\\spr\\Ui4\\Tips\\星星白色.spr"_gbk;
    }
}

const std::string& MaximumStar() { return "\\spr\\Ui4\\Tips\\魔法属性蓝色星星.spr"_gbk; }

// The suffix replaces the extension and so must bring its own: "a.spr" with "_big_male.spr"
// becomes "a_big_male.spr".
std::string WithSuffix(std::string_view image, std::string_view suffix) { return TReplaceText(image, ".spr", suffix); }

// The large picture of an item, in the figure's variant where it has two.
engine::Picture ItemPicture(const KItem& item, int figure) {
    const std::string& image = item.m_szImageName;
    // For an item with two variants the figure's own is tried first, then the other figure's, then
    // the default picture. Its plain image is not tried.
    if (!image.empty() && item.m_bSexSpecific) {
        const bool female = figure == FIGURE_FEMALE;
        if (auto picture = SprPicture(WithSuffix(image, female ? "_big_female.spr" : "_big_male.spr"))) return picture;
        if (auto picture = SprPicture(WithSuffix(image, female ? "_big_male.spr" : "_big_female.spr"))) return picture;
    } else if (auto picture = SprPicture(image)) {
        return picture;
    }
    return SprPicture(kDefaultItemImage);
}

}  // namespace

// In a shop context the record's index is not a pool index: together with `ordinal` it is
// translated by the shops into the item to show. Elsewhere it is checked against the pool's range,
// and callers must handle null.
const KItem* DescribedItem(const iCoreShell& shell, const KUiItemdObject& record, int context) {
    if (IsShopContext(context)) {
        const KBuySell& shops = shell.GetShops();
        return shops.GetItem(shops.GetItemIndex(record.ordinal, record.index));
    }
    return IsItemIndex(record.index) ? &shell.GetItem(record.index) : nullptr;
}

KuiDesc::KuiDesc(iCoreShell& shell, const DescViews& views, const KUiItemdObject& record, int context, int figure,
                 const KUiItemdObject& compared, int comparedFigure)
    : KuiWindow(TouchPolicy::Dismiss),
      m_Shell(shell),
      m_Views(views),
      m_Record(record),
      m_Compared(compared),
      m_nContext(context) {
    // The id stays 0 unless the record is an item whose index lies in the pool.
    if (m_Record.kind == UOK_ITEM && IsItemIndex(m_Record.index)) m_uItemId = m_Shell.GetItem(m_Record.index).m_dwID;
    const bool beside = m_Compared.index != 0;
    // The worn card is built first and the item's card second. Both fill the list that m_pList
    // points to, so each must be complete before the next one is begun.
    if (beside) addCompareItem(comparedFigure);
    addItemDesc(figure, beside);
}

// Leaves m_pItemCard null, which is how OnTouchBegan tells this form from the card.
KuiDesc::KuiDesc(iCoreShell& shell, const DescViews& views, DisplayView text, Vec2 point)
    : KuiWindow(TouchPolicy::Pass), m_Shell(shell), m_Views(views), m_bCustomText(true) {
    addCustomDesc(text, point);
}

// Redirects m_pList to the new card's list, so rows added from here on land in this card.
engine::Sprite& KuiDesc::AddCard(Vec2 center) {
    auto& card = AddPicture(*this, kCardPicture, center, kCenter);
    m_pList = &card.Add<engine::ListView>({.at = {0, kListBottom}, .anchor = kBottomLeft, .z = 1},
                                          Size{card.Width(), kListHeight});
    m_pList->SetBounce(true);
    m_pList->SetItemAlignment(Align::Center);
    return card;
}

void KuiDesc::addItemDesc(int figure, bool beside) {
    const Size window = VisibleSize();
    const Size card = engine::Picture(kCardPicture).GetSize();
    // Beside a worn card the item's card moves to the right half. Its left edge is then 10 left of
    // the window's middle and the worn card's right edge 5 left of it, so the two overlap by 5
    // whatever the card's width.
    const float x = beside ? window.width / 2 + card.width / 2 - 10 : window.width / 2;
    m_pItemCard = &AddCard({x, window.height / 2 - 15});
    SetBackground(*m_pItemCard);

    const KItem* item = DescribedItem(m_Shell, m_Record, m_nContext);
    // Without an item the empty card remains, with no header, rows or buttons.
    if (!item) return;
    AddHeader(*m_pItemCard, *item, figure, false);
    // For shop goods the record's index would name an unrelated pool slot, so the rows get 0
    // instead.
    AddRows(*item, IsShopContext(m_nContext) ? 0 : m_Record.index, false);
    AddButtons(*item);
    // The group stands half a button beyond the card's right edge: with a card 400 wide and
    // buttons 120 wide, at x 460. The pointer starts null, hence the check.
    if (m_pButtonGroup) {
        m_pButtonGroup->SetPosition({m_pItemCard->Width() + m_ButtonSize.width / 2, m_pItemCard->Height() / 2.7f});
    }
}

// The card is made before the index is checked against the pool, so an index outside it leaves a
// blank card, and Compares() is still true.
void KuiDesc::addCompareItem(int figure) {
    if (m_Compared.index == 0) return;
    const Size window = VisibleSize();
    const Size card = engine::Picture(kCardPicture).GetSize();
    m_pWornCard = &AddCard({window.width / 2 - card.width / 2 - 5, window.height / 2 - 15});
    if (!IsItemIndex(m_Compared.index)) return;
    const KItem& worn = m_Shell.GetItem(m_Compared.index);
    AddHeader(*m_pWornCard, worn, figure, true);
    AddRows(worn, m_Compared.index, true);
}

// Shared by both cards. `figure` picks the large picture's variant, and `worn` changes the name's
// text and colour. Heights are measured down from the card's top edge.
void KuiDesc::AddHeader(engine::Sprite& card, const KItem& item, int figure, bool worn) {
    const auto [width, height] = card.GetSize();

    auto& frame = AddPicture(card, kFramePicture, {}, kCenter);
    // The position depends on the frame's own size, so it is set once the picture is in place.
    frame.SetPosition({frame.Width() / 2 + 28, height - frame.Height() / 2 - 35});
    frame.SetZ(1);
    frame.Add<BorderLight>({.z = 0}, kFrameBorderColor, true, frame.GetSize());
    AddPicture(frame, ItemPicture(item, figure), frame.GetSize().Center(), kCenter).SetZ(1);

    // The other figure's look, where the item has one.
    const auto small =
        SprPicture(WithSuffix(item.m_szImageName, figure == FIGURE_FEMALE ? "_small_male.spr" : "_small_female.spr"));
    // The inset appears only when the small picture of the opposite figure loads, so items without
    // such a variant show the frame alone.
    if (!item.m_szImageName.empty() && small) {
        auto& inset = AddPicture(frame, kInsetPicture, {frame.Width(), 15}, kCenter);
        inset.SetZ(1);
        inset.Add<BorderLight>({.z = 0}, kFrameBorderColor, true, inset.GetSize());
        AddPicture(inset, small, inset.GetSize().Center(), kCenter).SetZ(1);
    }

    // The name is still in the game's own encoding here, so the suffix is added in that encoding
    // and tcvn2utf8 converts the whole once.
    GameText name = item.m_szName;
    if (worn) name += " (Đã trang bị)"_tcvn;
    auto& label = AddLabel(card, {.text = tcvn2utf8(name),
                                  .anchor = kCenter,
                                  .look = OutlinedText(20, worn ? kWornNameColor : NatureColor(item.m_nNature)),
                                  .z = 1});
    label.SetPosition({width / 2 + 55, height - label.Height() / 2 - 25});

    if (item.m_nEnhanceLevel > 0) {
        if (const auto strip = SprPicture(StarStrip(item.GetQuality()))) {
            auto& stars = card.Add<engine::ProgressBar>({.anchor = kBottomLeft, .z = 1}, strip);
            // Level 6 gives 600 / 15 = 40 percent. The bar is then shifted right by half of its
            // unfilled width, so the filled stars keep the same middle at each level: a strip 150
            // wide stands at 183 + 75 - 30 = 228, against 183 when full.
            const float percent = static_cast<float>(item.m_nEnhanceLevel) * 100 / kStarCount;
            stars.SetPercent(percent);
            const auto [starsWidth, starsHeight] = stars.GetSize();
            stars.SetPosition(
                {kStarsCenterX + starsWidth / 2 - percent * starsWidth / 100 / 2, height - starsHeight / 2 - 75});
        }
    }

    // What follows is the restriction line, so anything meant for all contexts has to come before
    // this return.
    if (m_nContext == DESC_PARADE || m_nContext == DESC_STALL) return;
    // The grey words name what the player may not do with the item.
    const bool locked = item.m_nTimeLimitKind != TIME_LIMIT_NONE;
    auto& line = card.Add<engine::RichText>({.z = 1});
    struct Restriction {
        DisplayView word;
        bool restricted;
    };
    // All three words are shown for each item; only the colour tells them apart. A time limit of
    // any kind greys them all, whatever the single flags say.
    for (const auto& [word, restricted] :
         {Restriction{" bán tiệm,", item.m_bNoSell}, Restriction{" giao dịch,", item.m_bNoTrade},
          Restriction{" vứt bỏ", item.m_bNoDrop}}) {
        line.AppendText(word, TextLook{18, locked || restricted ? kRestrictedColor : engine::kWhite}.Style());
    }
    // A box as wide as the card, centred 185 to the right of the card's centre: the words start at 185.
    constexpr float kLineHeight = 20;
    line.SetPosition({185, height - kLineHeight - 92 + (kLineHeight - line.FirstRowHeight()) / 2});
}

// Fills the list of the card made last, so it must follow that card's AddCard directly. The
// container is the record's for both cards, and `wornCard` tells DescribeItem which of them it is
// describing.
void KuiDesc::AddRows(const KItem& item, int index, bool worn) {
    DescRowSource source{.context = m_nContext,
                         .container = m_Record.container,
                         .wornCard = worn,
                         .npcShopOpen = m_Views.windows.IsOpen(WindowTag::NpcShop)};
    // The price that the shop window and the confirmation show; the worn card prices the worn item so.
    if (source.npcShopOpen && source.container == UOC_SHOP) {
        const KUiObjAtContRegion priced = worn ? KUiObjAtContRegion{{UOK_ITEM, index}, UOC_SHOP} : ObjectIn(UOC_SHOP);
        source.shopPrice = m_Shell.GetGameData(GD_ITEM_PRICE, priced);
    }
    for (const DescRow& row : DescribeItem(m_Shell.GetPlayer(), item, index, source)) addInfoItem(row);
}

// Builds one row and hands it to the current list. Each kind sets the row's size from its finished
// text, as the height isn't known before.
void KuiDesc::addInfoItem(const DescRow& row) {
    if (!m_pList) return;
    const float cardWidth = m_pList->Width();
    const Size text{cardWidth - kRowMargin, 30};
    const DisplayText& shown = row.text;
    auto item = std::make_unique<engine::Layout>();

    switch (row.kind) {
        case DescRowKind::Plain: {
            auto& label = AddLabel(*item, {.text = shown,
                                           .anchor = kCenter,
                                           .look = {kRowSize, row.color},
                                           .box = {text.width, 0},
                                           .align = Align::Center});
            item->SetSize({cardWidth, label.Height()});
            label.SetPosition(item->GetSize().Center());
            break;
        }
        case DescRowKind::Rich: {
            const RichTextOptions options{.size = kRowSize, .color = row.color, .tags = true};
            auto rich = std::make_unique<engine::RichText>();
            Emoji::genRichElement(*rich, shown, options);
            // The text is first laid out without a width limit to learn its natural width. Up to
            // the limit it stays so and is centred: 300 in 350 starts at x 25. A wider one is
            // built anew with the limit, which makes it wrap.
            if (rich->ContentWidth() > text.width) {
                rich = std::make_unique<engine::RichText>(text.width);
                Emoji::genRichElement(*rich, shown, options);
            }
            const float height = std::max(rich->Height(), rich->FirstRowHeight());
            item->SetSize({text.width, height});
            // Computed before the move below, after which `rich` is null; from then on the text is
            // reached through `placed`.
            const float x = (text.width - rich->ContentWidth()) / 2;
            // The first row stands on the origin and the others hang below it.
            auto& placed = item->Adopt(std::move(rich));
            // For a height of 54 and a first row of 18 the text stands at y 36, leaving 36 below
            // for the other rows. The x is held at 0 or more in case the content is still wider
            // than the row.
            placed.SetPosition({std::max(x, 0.f), height - placed.FirstRowHeight()});
            break;
        }
        case DescRowKind::Magic: {
            auto& label = AddLabel(*item, {.text = shown, .anchor = kCenter, .look = {kRowSize, row.color}});
            item->SetSize({cardWidth, label.Height()});
            label.SetPosition(item->GetSize().Center());
            // The star is placed against the text's left edge, not the label's position: with a
            // text 100 wide and a star 20 wide its centre lies 60 left of the label's centre.
            if (row.atMaximum) {
                if (const auto star = SprPicture(MaximumStar())) {
                    const Vec2 at = label.Position();
                    AddPicture(*item, star, {at.x - label.TextSize().width / 2 - star.GetSize().width / 2, at.y},
                               kCenter);
                }
            }
            break;
        }
    }
    // The list owns the row from here on, so `item` must not be used after this.
    m_pList->AdoptItem(std::move(item));
}

void KuiDesc::addCustomDesc(DisplayView text, Vec2 point) {
    // Empty text leaves the window with nothing in it.
    if (text.empty()) return;
    auto& layer = Add<engine::ColorLayer>(kTextBackground, Size{});
    auto& label = AddLabel(layer, {.text = text, .at = {10, 5}, .look = OutlinedText(14), .z = 1});
    // The layer starts with no size because only the finished label tells how large it must be: 10
    // of margin left and right, 5 above and below.
    layer.SetSize({label.Width() + 20, label.Height() + 10});
    const Size screen = VisibleSize();
    // Lowers the point when the box would pass the screen's top: on a screen 640 high, a box 100
    // high at 600 is moved to 530, and the 40 taken off below puts it at 490.
    if (point.y + layer.Height() > screen.height) point.y = screen.height - layer.Height() - 10;
    // Centred on the point in whole units and stopped at the screen's left edge.
    const float x = std::max(std::trunc(point.x - layer.Width() / 2), 0.f);
    float y = std::trunc(point.y - 40);
    if (y + layer.Height() > screen.height) y -= std::trunc(y + layer.Height() - screen.height);
    layer.SetPosition({x, y});
    // Comes last, as the border takes the layer's final size.
    layer.Add<BorderLight>({.z = 2}, kTextBorderColor, false, layer.GetSize());
}

// Free text has no card and lets the touch go on to what lies beneath; with a card the base window
// decides.
bool KuiDesc::OnTouchBegan(const engine::Touch& touch) {
    if (!m_pItemCard) return false;
    return KuiWindow::OnTouchBegan(touch);
}
