/*
 * Keeps the windows over the map in order with one table of rules and the scene's own children. A
 * tag leads to its row for z order, blocking and closing, and to its node for whether it is there
 * and visible. The queries combine the two on every call, so a window that removes itself stops
 * blocking at once. Closing goes through Close, which hides or removes the node and then tells the
 * core, while Remove only takes the node out.
 */
#include "game/window_stack.h"

#include <algorithm>

#include "core/core_shell.h"

namespace {

// Stays exempts a window from CloseAll only: Close with its tag removes it just as it does for
// Removed.
enum class Closing { Stays, Removed, Hidden };

struct WindowRule {
    WindowTag tag;
    Closing closing = Closing::Removed;
    bool blocksTouch = false;
    bool locksItems = false;
    int z = kWindowZ;
    // Run by Close alone, after the window has gone. Remove, and Open when it replaces a window,
    // skip it, so whoever uses those must end the core's side otherwise, as the stall's onClose
    // does.
    void (*endInCore)(iCoreShell& shell) = nullptr;
};

using enum WindowTag;

// In the order in which CloseAll closes them.
constexpr WindowRule kRules[] = {
    {.tag = AutoPlay, .closing = Closing::Hidden, .blocksTouch = true},
    {.tag = ChatCentre, .closing = Closing::Hidden},
    {.tag = RoleSheet},
    {.tag = Bag},
    {.tag = Description},
    {.tag = Skills},
    {.tag = Team},
    {.tag = StoreBox, .blocksTouch = true, .locksItems = true},
    {.tag = NpcShop, .blocksTouch = true, .locksItems = true},
    {.tag = StringBox, .blocksTouch = true, .locksItems = true},
    {.tag = NpcTalk, .blocksTouch = true},
    {.tag = SortSkill},
    {.tag = WorldMap},
    {.tag = Parade},
    {.tag = MaxMap},
    {.tag = TaskInfo, .closing = Closing::Hidden},
    {.tag = Tong},
    {.tag = TongSheet},
    {.tag = ProgressBar},
    {.tag = PlayerShop,
     .blocksTouch = true,
     .locksItems = true,
     .endInCore = [](iCoreShell& shell) { shell.OperationRequest(OP_CLEAR_STALL_VIEW); }},
    {.tag = ExchangeItem, .blocksTouch = true, .locksItems = true},
    {.tag = TreasureChest,
     .locksItems = true,
     .endInCore = [](iCoreShell& shell) { shell.OperationRequest(OP_CHEST_CLEAR); }},
    {.tag = Options, .blocksTouch = true},
    {.tag = Trade,
     .blocksTouch = true,
     .locksItems = true,
     .endInCore = [](iCoreShell& shell) { shell.OperationRequest(OP_TRADE_CANCEL); }},
    {.tag = Enchase,
     .blocksTouch = true,
     .locksItems = true,
     .endInCore = [](iCoreShell& shell) { shell.OperationRequest(OP_ENCHASE_WINDOW, false); }},
    {.tag = Rank},
    {.tag = Information, .closing = Closing::Stays},
    {.tag = ChatPad, .closing = Closing::Stays},
    {.tag = QuickTrack, .closing = Closing::Stays},
    {.tag = News, .closing = Closing::Stays},
    {.tag = News2, .closing = Closing::Stays},
    {.tag = SuperShop, .closing = Closing::Stays, .blocksTouch = true},
    {.tag = GiveTask, .closing = Closing::Stays, .blocksTouch = true},
    {.tag = SysMessage, .closing = Closing::Stays, .z = kWindowZ + 1},
};

// The tag must have a row, because the result of the search is dereferenced without a test for the
// end. A new tag therefore needs its row before it is passed to Open.
const WindowRule& RuleOf(WindowTag tag) { return *std::ranges::find(kRules, tag, &WindowRule::tag); }

}  // namespace

engine::Placement WindowStack::PlacementOf(WindowTag tag) { return {.z = RuleOf(tag).z, .tag = static_cast<int>(tag)}; }

bool WindowStack::IsOpen(WindowTag tag) const {
    const auto* window = Find(tag);
    return window && window->IsVisible();
}

void WindowStack::Remove(WindowTag tag) { m_Scene.RemoveByTag(static_cast<int>(tag)); }

void WindowStack::Close(WindowTag tag) {
    // A hidden window counts as not open. Without this test, Toggle below would show a hidden
    // window instead of leaving it hidden, and endInCore would run for a window that is not there.
    if (!IsOpen(tag)) return;
    const WindowRule& rule = RuleOf(tag);
    if (rule.closing == Closing::Hidden) return Toggle(tag);
    Remove(tag);
    if (rule.endInCore) rule.endInCore(m_Shell);
}

void WindowStack::CloseAll() {
    for (const WindowRule& rule : kRules) {
        if (rule.closing != Closing::Stays) Close(rule.tag);
    }
}

void WindowStack::Toggle(WindowTag tag) {
    if (auto* window = Find(tag)) window->SetVisible(!window->IsVisible());
}

bool WindowStack::IsTouchBlocked() const {
    return m_bTouchHeld ||
           std::ranges::any_of(kRules, [this](const WindowRule& rule) { return rule.blocksTouch && IsOpen(rule.tag); });
}

bool WindowStack::isDisablePickPut() const {
    // Differs from touch blocking: TreasureChest locks items but leaves the map usable, while
    // NpcTalk does the reverse.
    return std::ranges::any_of(kRules, [this](const WindowRule& rule) { return rule.locksItems && IsOpen(rule.tag); });
}
