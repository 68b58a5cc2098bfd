// KuiDesc: the action buttons, what they do, and the confirmations and the quick-slot choice that they open.
#include "ui/item/item_desc_actions.h"

#include <array>

#include "base/string_util.h"
#include "core/core_shell.h"
#include "core/item/item.h"
#include "core/player/player.h"
#include "ui/base/popup_layer.h"
#include "ui/item/item_desc.h"
#include "ui/item/split_confirm.h"
#include "ui/item/trade_confirm.h"

namespace {

// One look serves the whole column of action buttons: the first picture is the normal state, the
// second the pressed one.
constexpr ButtonLook kActionLook{"ui/equip/detail/bt-normal_2.png", "ui/equip/detail/bt-click.png"};
constexpr float kButtonGap = 10;
constexpr ButtonLook kSlotLook{"ui/popup_layer/select_item_btn.png", "ui/popup_layer/select_item_btn.png"};
constexpr Size kChoiceSize{544, 214};
// The choice offers quick-use slots 0 to 3 under the tags 4 to 7, in reverse order.
constexpr int kFirstSlotTag = 4;
// The array's order is the order in which the buttons are added, and its size also bounds the tags
// that onButtonTouched accepts.
constexpr std::array kSlotTags = {7, 6, 5, 4};
// It lies outside the tags 4 to 7, so onButtonTouched ignores a choice that was merely closed.
constexpr int kChoiceCloseTag = -1;
// Each quick-use slot keeps its kind on the server in two task values from here on.
constexpr int kQuickSlotTasks = 2120;
// It is passed to each VDM_StringSetValue call that packs a quick-slot value.
constexpr int kTaskField = 3;  // decimal digits of each field of the packed value

}  // namespace

// Both bounds are strict: 40 of 100 qualifies, while 0 of 100 and 100 of 100 do not. The button
// choice and the button handler both ask here, so they agree.
bool NeedsRepair(const KItem& item) { return item.m_nDurability > 0 && item.m_nDurability < item.GetMaxDurability(); }

// The result depends on the arguments alone, and its order is the order of the buttons from top to
// bottom. Trading and an open stall are settled first because they override what the context would
// otherwise offer.
std::vector<DescButton> ChooseDescButtons(const KItem& item, int context, const DescSituation& situation) {
    std::vector<DescButton> buttons;
    const auto add = [&buttons](DisplayText title, int tag) { buttons.push_back({std::move(title), tag}); };
    if (situation.trading) {
        // During a trade only bag items and the own offer go on to the switch below; an open stall
        // window removes even those.
        if (situation.stallOpen || (context != DESC_BAG && context != DESC_OWN_OFFER)) return buttons;
    } else if (situation.stallOpen) {
        // With a stall open and no trade, goods of the stall can be bought and an item from
        // elsewhere gets no button.
        if (context == DESC_STALL) add("Mua", DBT_STALL_BUY);
        return buttons;
    }

    switch (context) {
        case DESC_BAG:
            // The branches run in order of precedence and the first open window wins. With both
            // the hand-in box and the shop open, a bag item can only be handed in.
            if (situation.trading) {
                if (situation.tradeOpen && !situation.ownOfferLocked) add("Đặt vào", DBT_OFFER);
            } else if (situation.handInOpen) {
                add("Giao", DBT_HAND_IN);
            } else if (situation.npcShopOpen) {
                add("Bán", DBT_SELL);
                if (NeedsRepair(item)) add("Sửa", DBT_REPAIR);
            } else if (situation.storeBoxOpen) {
                // Storing shares its tag with using; oktouchEvent tells them apart by whether the
                // storage chest is open.
                add("Cất vào", DBT_USE);
            } else if (situation.enchaseOpen) {
                add("Đặt vào", DBT_ENCHASE);
            } else {
                if (item.m_nGenre != GENRE_EQUIPMENT) {
                    add("Sử dụng", DBT_USE);
                } else {
                    add("Trang bị", DBT_EQUIP);
                }
                // A stack must hold at least two pieces to be split, so a stackable item with a
                // count of 1 gets no such button.
                if (item.m_nMaxStack > 1 && item.m_nStackCount > 1) add("Tách", DBT_SPLIT);
                add("Phím tắt", DBT_SHORTCUT);
                add("Quảng bá", DBT_ADVERTISE);
            }
            break;
        case DESC_MOUSE_GET: add("Gửi", DBT_SEND); break;
        case DESC_WORN:
            if (situation.npcShopOpen) {
                if (NeedsRepair(item)) add("Sửa", DBT_REPAIR);
            } else {
                add("Cởi ra", DBT_TAKE_OFF);
            }
            break;
        case DESC_STORE_BOX:
        case DESC_ENCHASE: add("Lấy ra", DBT_TAKE_OUT); break;
        case DESC_NPC_SHOP: add("Mua", DBT_BUY); break;
        case DESC_OWN_OFFER:
            if (!situation.ownOfferLocked) add("Lấy ra", DBT_TAKE_BACK);
            break;
        case DESC_STALL: add("Mua", DBT_STALL_BUY); break;
        case DESC_HAND_IN: add("Xóa", DBT_REMOVE_HAND_IN); break;
        // Contexts without a case, such as a chat link or the trade partner's offer, are for
        // viewing only and yield an empty list.
        default: break;
    }
    return buttons;
}

// Takes a snapshot at the moment of the call. Buttons chosen from it do not follow later changes,
// which is why oktouchEvent checks some conditions again.
DescSituation CurrentDescSituation(iCoreShell& shell, const IWindowStackView& windows) {
    return {.trading = shell.GetPlayer().CheckTrading(),
            .tradeOpen = shell.GetTradeState(),
            .ownOfferLocked = shell.GetGameData(GD_TRADE_STATE, TradeFlag::OwnLocked),
            .npcShopOpen = windows.IsOpen(WindowTag::NpcShop),
            .storeBoxOpen = windows.IsOpen(WindowTag::StoreBox),
            .handInOpen = windows.IsOpen(WindowTag::ExchangeItem),
            .enchaseOpen = windows.IsOpen(WindowTag::Enchase),
            .stallOpen = windows.IsOpen(WindowTag::PlayerShop)};
}

void KuiDesc::AddButtons(const KItem& item) {
    for (const DescButton& button :
         ChooseDescButtons(item, m_nContext, CurrentDescSituation(m_Shell, m_Views.windows))) {
        addButtonDesc(button.title, button.tag);
    }
}

// Appends one button below those already there. The group node is made with the first button, so
// an item without actions gets none.
void KuiDesc::addButtonDesc(DisplayView title, int tag) {
    if (!m_pItemCard) return;
    if (!m_pButtonGroup) m_pButtonGroup = &m_pItemCard->Add<engine::Node>({.z = 1});
    // The step uses the height of the button added before, as m_ButtonSize is updated only after
    // the new button exists.
    const float step = m_ButtonSize.height + kButtonGap;
    auto& button = AddButton(*m_pButtonGroup, {.title = title, .anchor = kCenter, .look = kActionLook, .tag = tag},
                             [this](int pressed) { oktouchEvent(pressed); });
    m_ButtonSize = button.GetSize();
    // The first button sits at 0 whatever the step is. With buttons 50 high the next ones come at
    // -60 and -120.
    button.SetPosition({0, -static_cast<float>(m_Buttons.size()) * (m_Buttons.empty() ? 0 : step)});
    m_Buttons.push_back(&button);
}

std::vector<int> KuiDesc::ButtonTags() const {
    std::vector<int> tags;
    for (const engine::Button* button : m_Buttons) tags.push_back(button->Tag());
    return tags;
}

// Guards actions on a popup that has stayed open while the item pool changed. Shop goods are
// exempt, since their record's index is a goods column and not a place in the pool.
bool KuiDesc::IsSameItem() const {
    if (m_Record.kind == UOK_SHOP_GOODS || IsShopContext(m_nContext)) return true;
    // The index is tested before it is used for the lookup, and an id of 0 matches nothing, not
    // even a pool slot whose id is 0.
    return IsItemIndex(m_Record.index) && m_uItemId != 0 && m_Shell.GetItem(m_Record.index).m_dwID == m_uItemId;
}

// Copies kind, index, cell and size from the record but takes the container from the caller, who
// derives it from the context.
KUiObjAtContRegion KuiDesc::ObjectIn(UiContainer container) const {
    return {{m_Record.kind, m_Record.index, m_Record.column, m_Record.row, m_Record.width, m_Record.height}, container};
}

// Moves or uses the item by naming where it lies and where it goes. The popup closes after the
// request without looking at its outcome.
void KuiDesc::UseItem(UiContainer from, UiContainer to) {
    m_Shell.OperationRequest(OP_USE_ITEM, ObjectIn(from), to);
    closePopLayer();
}

// Dispatches on the context first and the tag second, because one tag can mean different moves:
// DBT_TAKE_OUT empties a storage cell or an enchasing slot. A tag that the context does not know
// does nothing. Moves close the popup at once, while confirmations and the quick-slot choice keep
// it open beneath them.
void KuiDesc::oktouchEvent(int tag) {
    // The pool slot may hold another item by now: then nothing is done to it.
    if (!IsSameItem()) return closePopLayer();
    // Read at the touch, so the item goes to the chest if that is open now, even if the button was
    // made before.
    const bool storeBoxOpen = m_Views.windows.IsOpen(WindowTag::StoreBox);
    switch (m_nContext) {
        case DESC_BAG:
            switch (tag) {
                case DBT_USE: return UseItem(UOC_BAG, storeBoxOpen ? UOC_STORE_BOX : UOC_NONE);
                case DBT_EQUIP: return UseItem(UOC_BAG, storeBoxOpen ? UOC_STORE_BOX : UOC_EQUIPMENT);
                case DBT_SPLIT: return OpenConfirmation(UOC_BAG, kSplitMode);
                case DBT_SELL: return OpenConfirmation(UOC_BAG, NTCA_SELL);
                case DBT_REPAIR:
                    // Durability may have changed since the button was made, so it is checked
                    // again before the confirmation opens.
                    if (NeedsRepair(m_Shell.GetItem(m_Record.index))) OpenConfirmation(UOC_BAG, NTCA_REPAIR);
                    return;
                case DBT_SHORTCUT: return OpenQuickSlotChoice();
                case DBT_ADVERTISE: m_Views.chat.SetChatItemMsg(m_Record.index); return closePopLayer();
                case DBT_HAND_IN: m_Views.handIn.AddExchangeItem(m_Record); return closePopLayer();
                case DBT_ENCHASE: return UseItem(UOC_BAG, UOC_ENCHASE);
                case DBT_OFFER: return UseItem(UOC_BAG, UOC_TRADE_OFFER);
            }
            return;
        case DESC_MOUSE_GET:
            if (tag != DBT_SEND) return;
            // Here the record's own container is sent, as this context does not stand for a single
            // fixed one.
            m_Shell.OperationRequest(OP_ITEM_NOTIFY, ObjectIn(m_Record.container));
            return closePopLayer();
        case DESC_WORN:
            if (tag == DBT_REPAIR && NeedsRepair(m_Shell.GetItem(m_Record.index)))
                return OpenConfirmation(UOC_EQUIPMENT, NTCA_REPAIR);
            if (tag == DBT_TAKE_OFF) return UseItem(UOC_EQUIPMENT, UOC_BAG);
            return;
        case DESC_STORE_BOX:
            if (tag == DBT_TAKE_OUT) UseItem(UOC_STORE_BOX, UOC_BAG);
            return;
        case DESC_ENCHASE:
            if (tag == DBT_TAKE_OUT) UseItem(UOC_ENCHASE, UOC_BAG);
            return;
        case DESC_OWN_OFFER:
            if (tag == DBT_TAKE_BACK) UseItem(UOC_TRADE_OFFER, UOC_BAG);
            return;
        case DESC_NPC_SHOP:
            if (tag == DBT_BUY) OpenConfirmation(UOC_SHOP, NTCA_BUY);
            return;
        // Buying from a stall is the stall window's.
        case DESC_STALL:
            if (tag == DBT_STALL_BUY) RemoveByTag(kConfirmationTag);
            return;
        case DESC_HAND_IN:
            if (tag != DBT_REMOVE_HAND_IN) return;
            m_Views.handIn.RemoveExchangeItem(m_Record);
            return closePopLayer();
    }
}

// Any earlier confirmation is removed first, so at most one is open, and it is gone even when no
// new one can be made. The popup itself stays open until tradeConfirmCallBack hears the answer.
void KuiDesc::OpenConfirmation(UiContainer container, int mode) {
    RemoveByTag(kConfirmationTag);
    const KUiObjAtContRegion object = ObjectIn(container);
    // Repair has its own query; buying, selling and splitting all ask for the item price. Without
    // an answer no window opens, and that holds for a split too.
    const auto price = mode == NTCA_REPAIR ? m_Shell.GetGameData(GD_ITEM_REPAIR_INFO, object)
                                           : m_Shell.GetGameData(GD_ITEM_PRICE, object);
    if (!price) return;
    std::unique_ptr<KuiWindow> window;
    if (mode == kSplitMode) {
        window = KuiTradeConfirm::Create(m_Shell, object, *price, mode);
    } else {
        window = KuiNewTradeConfirm::Create(m_Shell, object, *price, mode);
    }
    if (!window) return;
    // The callback uses this popup, which adopts the window as its child on the next line.
    window->onClose = [this](int choice) { tradeConfirmCallBack(choice); };
    Adopt(std::move(window), {.z = kChildWindowZ, .tag = kConfirmationTag});
}

// Cancel and no leave the detail popup open for another action; any other choice closes it.
void KuiDesc::tradeConfirmCallBack(int choice) {
    if (choice != kCancelChoice && choice != kNoChoice) closePopLayer();
}

void KuiDesc::OpenQuickSlotChoice() {
    RemoveByTag(kPopupTag);
    auto choice = std::make_unique<PopupLayer>(engine::Picture("ui/popup_layer/bg_select_item.png"), kChoiceSize);
    choice->setTitle("Lựa chọn vị trí phím tắt:", 22, kTitleColor);
    const KUiImmediateInfo slots = m_Shell.GetGameData(GD_IMMEDIATE_ITEMS);
    for (const int tag : kSlotTags) {
        // The tag gives the slot: tag 7 reads items[3] and tag 4 reads items[0].
        const int item = slots.items[tag - kFirstSlotTag];
        choice->addButton_new(kSlotLook, IsItemIndex(item) ? std::string_view(m_Shell.GetItem(item).m_szImageName) : "",
                              tag);
    }
    // The upper right corner of the centred choice lies (272, 107) from the screen's centre; the
    // close button sits 24 inside it, at (248, 83).
    const Vec2 corner = VisibleSize().Center() + Vec2(kChoiceSize.width / 2, kChoiceSize.height / 2);
    // The close handler needs a reference that outlasts the move of the pointer below; the object
    // itself stays where it is on the heap.
    PopupLayer& popup = *choice;
    AddButton(popup,
              {.at = corner - Vec2(24, 24),
               .anchor = kCenter,
               .look = kCloseButton,
               .titleLook = {14, kDialogTextColor},
               .z = 1},
              [&popup] { popup.closePopLayer(kChoiceCloseTag); });
    choice->onClose = [this](int tag) { onButtonTouched(tag); };
    Adopt(std::move(choice), {.z = kChildWindowZ, .tag = kPopupTag});
}

// Assigns the item to the chosen slot and then records the slot's content in the task values. The
// item is checked again because it may have changed while the choice stood open.
void KuiDesc::onButtonTouched(int tag) {
    if (m_nContext != DESC_BAG || tag < kFirstSlotTag || tag >= kFirstSlotTag + static_cast<int>(kSlotTags.size())) {
        return;
    }
    if (!IsSameItem()) return closePopLayer();
    const int slot = tag - kFirstSlotTag;
    const KItem& item = m_Shell.GetItem(m_Record.index);
    const int made = m_Shell.OperationRequest(OP_SET_QUICK_ITEM, slot, item.m_nGenre, item.m_nDetailType,
                                              item.m_nParticular, item.m_nLevel);
    // A positive result is the index of the item now standing for the slot, and the values saved
    // are read from that one. Otherwise nothing is saved, but the popup still closes.
    if (made > 0) {
        const KItem& slotItem = m_Shell.GetItem(made);
        int value = 0;
        // Genre, particular and level go into fields 1 to 3 of one number, each call building on
        // the value from the one before.
        value = VDM_StringSetValue(kTaskField, value, 1, slotItem.m_nGenre);
        value = VDM_StringSetValue(kTaskField, value, 2, slotItem.m_nParticular);
        value = VDM_StringSetValue(kTaskField, value, 3, slotItem.m_nLevel);
        // Each slot takes two neighbouring tasks: slot 2 writes the packed value to 2124 and the
        // detail type to 2125. The four slots fill 2120 to 2127.
        m_Shell.OperationRequest(OP_SET_TASK_VALUE, kQuickSlotTasks + 2 * slot, value);
        m_Shell.OperationRequest(OP_SET_TASK_VALUE, kQuickSlotTasks + 2 * slot + 1, slotItem.m_nDetailType);
    }
    closePopLayer();
}
