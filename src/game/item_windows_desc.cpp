// ItemWindows: the detail popups of items and of free text.
#include "core/core_shell.h"
#include "core/item/item.h"
#include "core/item/item_list.h"
#include "core/options.h"
#include "core/player/player.h"
#include "game/character_windows.h"
#include "game/chat/chat_routing.h"
#include "game/game_world.h"
#include "game/item_windows.h"
#include "game/trade_windows.h"
#include "ui/item/desc_figure.h"
#include "ui/item/item_desc.h"

namespace {

// Of OpenDesc: a timed state of the player rather than an item.
constexpr int kStateDescKind = 2;

// The worn item to show beside an equipment item, when the player wears one in its place; else an index of 0.
KUiItemdObject ComparedRecord(const iCoreShell& shell, const KUiItemdObject& record, int context) {
    if (GetCoreOption(OPTION_COMPARE_EQUIPMENT) == 0 || context == DESC_WORN || context == DESC_CASH_SHOP) return {};
    const KItem* item = DescribedItem(shell, record, context);
    if (!item || item->m_nGenre != GENRE_EQUIPMENT) return {};
    // Both kinds of weapon share a place, and a ring compares with the first ring only.
    const int worn = shell.GetPlayer().m_ItemList.GetEquipment(KItemList::GetEquipPlace(item->m_nDetailType));
    if (worn <= 0) return {};
    const KItem& wornItem = shell.GetItem(worn);
    return {.kind = UOK_NONE,
            .index = worn,
            .width = wornItem.m_nWidth,
            .height = wornItem.m_nHeight,
            .container = UOC_BAG};
}

DescViews DescViewsOf(const KGameWorld& world) {
    return {.windows = world.Windows(), .chat = world.Chat(), .handIn = world.Trade()};
}

}  // namespace

// The popups need no notification: their buttons check that the item is still where it was.
void ItemWindows::SubscribeDescriptions() {}

void ItemWindows::OpenDesc(int kind, const KUiItemdObject& record, int context, int figure) {
    m_Windows.Remove(WindowTag::Description);
    if (kind == kStateDescKind) return m_World.Character().OpenStateDesc(record.index, record.rect);

    const bool viewed = figure == FIGURE_VIEWED_FEMALE || figure == FIGURE_VIEWED_MALE;
    const int shown = figure == FIGURE_VIEWED_FEMALE ? FIGURE_FEMALE
                      : figure == FIGURE_VIEWED_MALE ? FIGURE_MALE
                                                     : figure;
    const KUiItemdObject compared = kind == 0 ? ComparedRecord(m_Shell, record, context) : KUiItemdObject{};
    m_Windows.Open<KuiDesc>(WindowTag::Description, m_Shell, DescViewsOf(m_World), record, context, shown, compared,
                            viewed ? DescFigureOfPlayer(m_Shell) : shown);
}

void ItemWindows::OpenCustomDesc(DisplayView text, engine::Vec2 point) {
    m_Windows.Open<KuiDesc>(WindowTag::Description, m_Shell, DescViewsOf(m_World), text, point);
}

void ItemWindows::CloseCustomDesc() {
    const auto* desc = m_Windows.Find<KuiDesc>(WindowTag::Description);
    if (desc && desc->IsCustomText()) m_Windows.Remove(WindowTag::Description);
}

void ItemWindows::OpenLinkedItemDesc(int item) {
    if (!IsItemIndex(item)) return;
    const KItem& linked = m_Shell.GetItem(item);
    OpenDesc(0, {.kind = UOK_ITEM, .index = item, .width = linked.m_nWidth, .height = linked.m_nHeight}, DESC_CHAT_LINK,
             DescFigureOfPlayer(m_Shell));
}
