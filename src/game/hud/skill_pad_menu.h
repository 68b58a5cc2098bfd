// The menu that holds the skill pad's slots and follows the finger that presses one: aimed skills are dragged to
// where they should land and cast on release.
#pragma once

#include "engine/handle.h"
#include "engine/widgets/menu.h"

class SkillPad;
class iCoreShell;

namespace engine {
class Sprite;
}

// 64 directions from an angle in degrees, 0 pointing right and counted anticlockwise: 0 degrees gives 16, 90 gives 32.
int convertDir360ToDir64(float degrees);
float getDistance(float x1, float y1, float x2, float y2);

// Its items are the pad's slots, each tagged with its slot number.
class KuiMyMenu final : public engine::Menu {
public:
    KuiMyMenu(iCoreShell& shell, SkillPad& pad);

    // How far from a slot a press counts and a drag reaches: half the ring, and the option's extra; at least 50.
    float getUseRadius() const;
    // In degrees from 0 to 360, from the pressed slot to the finger.
    float getAngleSigned() const;

    // For tests and the map: the aim point on the screen, zoom applied, in the view's space (origin at the top left).
    engine::Vec2 AimPos() const { return m_AimPos; }
    engine::Vec2 StickPos() const { return m_StickPos; }

protected:
    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMoved(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;
    void OnTouchCancelled(const engine::Touch& touch) override;
    void Update(float seconds) override;

private:
    bool Refuses(const engine::Touch& touch) const;
    // Each frame: the dot follows the finger, and a resting aim of the repeating mode casts again.
    void updatePos();
    void setSpriteVisible(bool visible);
    void setSpriteOrder(int z);
    void setSpritePoint(engine::Vec2 point);
    void EndPress();
    void CastOnRelease();
    // The point aimed at, cast as the press's skill.
    void CastAtAim() const;

    iCoreShell& m_Shell;
    SkillPad& m_Pad;
    engine::Vec2 m_AimPos;
    engine::Vec2 m_LastAimPos;
    engine::Vec2 m_CenterPos;
    engine::Vec2 m_StickPos;
    bool m_bDragging = false;
    bool m_bTracking = false;
    engine::Sprite& m_pAimDot;
    engine::Sprite& m_pRing;
    engine::Handle<engine::MenuItem> m_pPressed;
    bool m_bEnlarged = false;
    int m_nSkillId = 0;
    int m_nUseMode = 0;
};
