// What each magic attribute does to a character.
#pragma once

class KNpc;
struct KMagicAttrib;

class KNpcAttribModify {
public:
    // Applying the negated attribute takes it off again. The source is the skill whose state carries it, or 0.
    void ModifyAttrib(KNpc& npc, const KMagicAttrib& attrib, int sourceSkillId) const;
};

inline constexpr KNpcAttribModify g_NpcAttribModify;
