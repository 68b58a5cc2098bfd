/*
 * Picks what a missile shows and plays in each state, and runs the effects that it starts along
 * the way. Init settles the looks once per launch; after that Draw paints the flight frame, while
 * CreateSpecialEffect adds effects that StepEffects ages, draws and drops. Effects are timed by
 * the loop counter of the world set, but the flight frame depends only on the life and elapsed
 * steps passed in.
 */
#include "core/skill/missile_res.h"

#include <algorithm>

#include "base/random.h"
#include "core/npc/npc.h"
#include "core/options.h"
#include "core/skill/game_sound.h"
#include "core/world/sub_world.h"
#include "scene/render_bridge.h"

namespace {

// Every missile looks like this one under the uniform skill look.
constexpr int kUniformTemplate = 1;
// An effect starts this far behind its point, in map units.
constexpr int kEffectSetback = 5;

}  // namespace

void KMissleRes::Init(int slot, const KMissleTemplate& source) {
    // The slot may still hold effects of the missile that used it before.
    Clear();
    m_nSlot = slot;
    m_Looping = source.looping;

    const int look = source.multiShow ? g_Random(source.looks.size()) : 0;
    const bool uniform = GetCoreOption(OPTION_UNIFORM_SKILLS) != 0;
    for (int status = 0; status < MS_COUNT; ++status) {
        const KMissleStateLook* own = &source.looks[look][status];
        const KMissleStateLook* plain = &g_MisslesLib[kUniformTemplate].looks[look][status];
        // These are pointers into the templates, not copies, so the templates must stay in place.
        // Under the uniform look, a state without an animation of its own gets null and loses its
        // sound too.
        m_Look[status] = !uniform ? own : own->animation.file.empty() ? nullptr : plain;
    }
}

void KMissleRes::Clear() {
    // Each effect is taken down explicitly before its entry goes, as in StepEffects.
    for (const KSkillSpecial& effect : m_Effects) effect.Remove();
    m_Effects.clear();
}

void KMissleRes::PlaySound(eMissleStatus status) const {
    if (m_Look[status]) PlaySoundFile(m_Look[status]->sound);
}

bool KMissleRes::CreateSpecialEffect(eMissleStatus status, KRPosition3 position, int direction, int npc) {
    const KMissleStateLook* look = m_Look[status];
    if (!look || look->animation.file.empty()) return false;
    const auto followsNpc = [id = Npc[npc].GetID()](const KSkillSpecial& effect) { return effect.Follows(id); };
    if (npc > 0 && std::ranges::any_of(m_Effects, followsNpc)) return false;

    // Comes after both refusals, so the sound is heard only when an effect really starts.
    PlaySound(status);
    position.nY -= kEffectSetback;
    m_Effects.emplace_back(m_nSlot, look->animation, position, direction, npc, g_SubWorldSet.m_nLoopCount);
    return true;
}

void KMissleRes::StepEffects() {
    // Effects may share a sprite, so the finished ones go before the others are drawn.
    const uint32_t now = g_SubWorldSet.m_nLoopCount;
    std::erase_if(m_Effects, [now](const KSkillSpecial& effect) {
        if (effect.IsOver(now)) effect.Remove();
        return effect.IsOver(now);
    });
    for (KSkillSpecial& effect : m_Effects) effect.Draw(now);
}

bool KMissleRes::Draw(KRPosition3 position, int direction, int64_t life, int64_t elapsed) const {
    if (!m_Look[MS_FLY] || elapsed < 0 || (life != 0 && life < elapsed)) return false;
    const SpriteAnimation& animation = m_Look[MS_FLY]->animation;
    // Guarantees at least one frame per direction; with none, the remainder in FlightFrame would
    // divide by zero.
    if (animation.directions <= 0 || animation.frames < animation.directions) return false;

    const int framesPerDirection = animation.frames / animation.directions;
    const int64_t frame = FlightFrame(framesPerDirection, std::max(animation.interval, 1), life, elapsed);
    // Without loopPlay the frames run out: when elapsed equals life, the frame number equals the
    // count and nothing is drawn.
    if (frame < 0 || frame >= framesPerDirection) return false;

    // The sheet holds its directions one after another. With 160 frames in 16 directions, sprite
    // direction 2 starts at frame 20, and flight frame 3 is number 23.
    const int first = NearestSpriteDirection(direction, animation.directions) * framesPerDirection;
    const KRUImage record = {.oPosition = position,
                             .bRenderFlag = kDrawCentred,
                             .nFrame = static_cast<int16_t>(first + frame),
                             .szImage = animation.file};
    if (g_pRenderBridge) g_pRenderBridge->DrawPrimitives_Miss(m_nSlot, record);
    return true;
}

int64_t KMissleRes::FlightFrame(int framesPerDirection, int interval, int64_t life, int64_t elapsed) const {
    // One pass is stretched over the whole life: 10 frames and a life of 20 give frame 3 at step
    // 7. A life of 0 means no set end, so each step shows the next frame.
    if (!m_Looping.loopPlay) return life != 0 ? elapsed * framesPerDirection / life : elapsed;

    const int64_t frame = elapsed / interval;
    if (!m_Looping.subLoop) return frame % framesPerDirection;

    const int64_t start = m_Looping.subStart;
    const int64_t length = m_Looping.subStop - start;
    if (frame < start) return frame;
    // An empty range holds its start frame, since a remainder by zero must not be taken.
    return length == 0 ? start : start + (elapsed - start) / interval % length;
}
