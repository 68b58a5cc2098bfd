/*
 * Plays one direction's share of a sprite once, timed by the step counter that the caller passes
 * in. The constructor works out the first frame and the length, and Draw derives the current frame
 * from the time gone by. Draw and Remove name the sprite to the render bridge by the same missile
 * and character pair.
 */
#include "core/skill/skill_special.h"

#include "core/npc/npc.h"
#include "scene/render_bridge.h"

KSkillSpecial::KSkillSpecial(int missile, const SpriteAnimation& animation, KRPosition3 position, int direction,
                             int npc, uint32_t now)
    : m_nMissle(missile),
      m_Animation(animation),
      m_Position(position),
      m_nNpc(npc),
      m_uNpcId(Npc[npc].GetID()),
      m_uStart(now) {
    // Without these counts it is over before it is drawn.
    if (animation.frames <= 0 || animation.directions <= 0 || animation.interval <= 0) return;

    const int64_t frames = animation.frames;
    // With 64 frames, 8 directions and an interval of 2, direction sector 3 starts at frame 24 and
    // lasts 16 steps, so frames 24 to 31 are shown.
    m_nFirstFrame =
        static_cast<int>(NearestSpriteDirection(direction, animation.directions) * frames / animation.directions);
    m_uLength = static_cast<uint32_t>(frames * animation.interval / animation.directions);
}

void KSkillSpecial::Draw(uint32_t now) {
    if (IsOver(now)) return;

    KRUImage record = {.oPosition = m_Position, .bRenderFlag = kDrawCentred, .szImage = m_Animation.file};
    if (const KNpc& npc = Npc[m_nNpc]; Follows(npc.GetID()) && npc.IsOnMap()) {
        // One unit in front of the character, so as to cover it.
        const MapPoint at = npc.GetMpsPos();
        // Kept in the member, so that the animation stays at the last place if the character goes
        // away.
        m_Position.nX = at.x;
        m_Position.nY = at.y + 1;
        record.oPosition = {m_Position.nX, m_Position.nY, npc.m_nHeight};
    }
    // Cannot divide by zero: a bad interval leaves the length at 0, and Draw has returned by now.
    record.nFrame = static_cast<int16_t>(m_nFirstFrame + (now - m_uStart) / m_Animation.interval);
    if (g_pRenderBridge) g_pRenderBridge->DrawPrimitives_SkillSpecial(m_nMissle, m_nNpc, &record, false);
}

void KSkillSpecial::Remove() const {
    if (g_pRenderBridge) g_pRenderBridge->DrawPrimitives_SkillSpecial(m_nMissle, m_nNpc, nullptr, true);
}
