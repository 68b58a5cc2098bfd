// The heads-up display: everything that lies over the map for as long as the scene lasts, apart from chat and news.
#pragma once

#include "core/client_callback.h"
#include "engine/geometry.h"

class ControlBar;
class HRocker;
class iCoreShell;
class KGameWorld;
class KNpc;
class MiniMapPanel;
class NoticeBoard;
class QuickItemBar;
class RoleStatePanel;
class SkillPad;
class StateIcons;
class StatusLine;
class TargetPanel;

// Its panels are nodes of the scene; each has a header of its name in this folder.
class Hud {
public:
    Hud(iCoreShell& shell, KGameWorld& world);

    ControlBar& Controls() const { return m_Controls; }
    SkillPad& Skills() const { return m_Skills; }
    QuickItemBar& QuickItems() const { return m_QuickItems; }
    NoticeBoard& Notices() const { return m_Notices; }
    TargetPanel& Target() const { return m_Target; }
    HRocker& JoyStick() const { return m_JoyStick; }
    StateIcons& States() const { return m_StateIcons; }
    MiniMapPanel& MiniMap() const { return m_MiniMap; }

    void CoreDataChanged(const CoreNotification& notification) const { m_Handlers.Dispatch(notification); }
    // In every draw pass while the player has a character; the slow texts and bars only when `refresh` is set.
    void Show(const KNpc& player, bool refresh);
    // Takes a touch on the bars or a state icon, which are no buttons. False when it belongs to the map.
    bool TakeTouch(engine::Vec2 point);

private:
    void Subscribe();

    iCoreShell& m_Shell;
    KGameWorld& m_World;
    ControlBar& m_Controls;
    SkillPad& m_Skills;
    QuickItemBar& m_QuickItems;
    RoleStatePanel& m_RoleState;
    StateIcons& m_StateIcons;
    MiniMapPanel& m_MiniMap;
    TargetPanel& m_Target;
    StatusLine& m_Status;
    NoticeBoard& m_Notices;
    HRocker& m_JoyStick;
    NotificationHandlers m_Handlers;
};
