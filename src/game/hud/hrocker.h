// The joystick with which the player walks. A finger in the lower left corner makes it appear under it; while the
// finger is down, every draw pass sends the character towards the knob's side.
#pragma once

#include "engine/layer.h"
#include "engine/texture.h"

class iCoreShell;

namespace engine {
class Sprite;
}

class HRocker final : public engine::Layer {
public:
    static constexpr int kBackTag = 1000;

    // The knob moves at most `radius` from the centre. Active from the start.
    HRocker(engine::Vec2 center, float radius, const engine::Picture& knob, const engine::Picture& back);

    // Without a core shell the knob moves but the character is never told.
    void SetCoreShell(iCoreShell* shell) { m_pCoreShell = shell; }
    // Where the character was drawn last, from the screen's bottom left and before zooming.
    void SetPlayerScreenPos(engine::Vec2 position) { m_PlayerScreenPos = position; }

    // Start and stop following touches. Stopping also stops the character.
    void Active();
    void Inactive();
    // While a finger drags it; the draw pass then calls onRun.
    bool IsTouching() const { return m_bTouching; }

    // Whether a point of the screen lies where a touch would start the joystick; false while inactive.
    bool isIn(engine::Vec2 point) const;
    // One walk step.
    void onRun();
    // In the view's space (origin at the top left): the point that the character was last sent to.
    engine::Vec2 WalkTarget() const { return m_Target; }

    // Radians from 0 to 2π, anticlockwise from the right; 0 where the points are one.
    static float getRad(engine::Vec2 from, engine::Vec2 to) { return engine::Bearing(from, to); }
    // Degrees from 0 to 360, from the centre to the knob's point.
    float getAngleSigned() const;

    engine::Vec2 Center() const { return m_Center; }
    engine::Vec2 StickPos() const { return m_StickPos; }

protected:
    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMoved(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;
    void OnTouchCancelled(const engine::Touch& touch) override;
    void Update(float seconds) override;

private:
    bool IsTrading() const;
    void Release();
    // Eases the knob towards the stick point, each frame while active.
    void updatePos();

    engine::Vec2 m_HomeCenter;
    engine::Vec2 m_Center;
    engine::Vec2 m_StickPos;
    bool m_bTouching = false;
    bool m_bActive = false;
    float m_fRadius;
    engine::Sprite& m_pKnob;
    engine::Sprite& m_pBack;
    engine::Vec2 m_PlayerScreenPos;
    iCoreShell* m_pCoreShell = nullptr;
    engine::Size m_VisibleSize;
    engine::Vec2 m_Target;
    engine::Rect m_TouchRect{0, 0, 400, 250};
};
