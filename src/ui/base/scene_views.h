// What the windows ask of the main game scene, one interface a concern. The scene lies above the windows: it implements
// these and hands each window the ones it needs when it opens the window, so no window knows the scene.
#pragma once

#include "base/game_text.h"
#include "engine/geometry.h"

struct KUiItemdObject;

// The numbers are the windows' tags among the scene's children.
enum class WindowTag {
    Bag = 5,
    Description = 12,  // of an item, a skill or a state
    RoleSheet = 16,
    Skills = 17,
    Team = 19,
    StoreBox = 21,
    ChatCentre = 22,  // the friends window; hidden instead of removed
    NpcShop = 23,
    StringBox = 24,
    Information = 28,
    SortSkill = 31,
    AutoPlay = 33,  // hidden instead of removed
    ChatPad = 34,   // hidden instead of removed
    Parade = 35,
    PlayerShop = 36,
    Trade = 37,
    MaxMap = 38,
    QuickTrack = 39,
    WorldMap = 41,
    TaskInfo = 42,  // the quest book; hidden instead of removed
    Tong = 43,
    Options = 44,
    TongSheet = 45,
    ProgressBar = 46,
    ExchangeItem = 47,
    TreasureChest = 48,
    Enchase = 49,
    Rank = 50,
    News = 51,
    News2 = 52,
    SuperShop = 57,
    GiveTask = 58,
    NpcTalk = 59,
    SysMessage = 60,
};

// The windows that lie over the map, by tag.
class IWindowStackView {
public:
    // Present and not hidden.
    virtual bool IsOpen(WindowTag tag) const = 0;
    // Takes a window away without a word to anyone.
    virtual void Remove(WindowTag tag) = 0;
    // Whether a window is open beside which items may not be picked up or put down.
    virtual bool isDisablePickPut() const = 0;

protected:
    ~IWindowStackView() = default;
};

// The detail popups of items and of free text.
class IDescView {
public:
    // The detail popup of an item of some window, with the worn item of the same place beside it when the options ask.
    // `kind` 2 is a state, any other an item; `context` names the window that asks.
    virtual void OpenDesc(int kind, const KUiItemdObject& record, int context, int figure) = 0;
    // A popup of free text at a point of the screen.
    virtual void OpenCustomDesc(DisplayView text, engine::Vec2 point) = 0;
    // The detail popup for a chat link. The item is given back to the pool as soon as this returns.
    virtual void OpenLinkedItemDesc(int item) = 0;

protected:
    ~IDescView() = default;
};

// The chat's input line.
class IChatInputView {
public:
    // Shows the chat pad, ready for a private line to this player.
    virtual void SetChatInputText(const GameText& name) = 0;
    // Shows the chat pad with a link to an item of the pool added to its input.
    virtual void SetChatItemMsg(int item) = 0;

protected:
    ~IChatInputView() = default;
};

// The hand-in box, which the bag's items enter and leave by their detail popups.
class IHandInView {
public:
    // A bag item offered to the open hand-in box, or taken back; the bag hides it while it lies there.
    virtual void AddExchangeItem(const KUiItemdObject& record) = 0;
    virtual void RemoveExchangeItem(const KUiItemdObject& record) = 0;

protected:
    ~IHandInView() = default;
};

// A link in rich text, which any window may show, opens its item's popup here. The main game scene sets it for as long
// as it exists, and it is null otherwise.
inline IDescView* g_pLinkDescView = nullptr;

// The scene's own controls, which the system menu and the loading screen use.
class IGameSceneView {
public:
    // Closes both connections and the world, and shows the init scene from the next frame on.
    virtual void NotifyToQuitGame() = 0;
    // The loading screen has the player's character on the new map: the map takes no touches until it closes.
    virtual void NotifyToChangeWorld() = 0;
    // Whether the logic steps have caught up with the logic clock.
    virtual bool isGameLoopPerfect() const = 0;
    // Zooms the map for a value of OPTION_MAP_ZOOM.
    virtual void SetMapZoom(int option) = 0;
    // Empties every slot of the skill pad and stores the empty pad.
    virtual void RemoveSkillSettings() = 0;

protected:
    ~IGameSceneView() = default;
};
