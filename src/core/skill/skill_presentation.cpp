// What the player reads and hears of a skill.
#include <algorithm>

#include "base/format.h"
#include "core/item/magic_desc.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/skill/game_sound.h"
#include "core/skill/skill.h"
#include "core/skill/skill_common.h"

namespace {

struct FixedSound {
    int skillId;
    std::string_view file;
};

// These skills have a recording of their own, whatever their rows name.
constexpr FixedSound kFixedSounds[] = {
    {3, "sound/an_hon.wav"},
    {4, "sound/da_sao_bang.wav"},
    {5, "sound/bom_bang_tuyet.wav"},
    {6, "sound/ngon_duoc_nguoi.wav"},
    {7, "sound/sam_set_chin_ngay.wav"},
    {8, "sound/thien_phong_dia_dao.wav"},
    {9, "sound/da_sao_bang.wav"},
    {10, "sound/furinkazan.wav"},
    {11, "sound/mo_kho.wav"},
    {12, "sound/thien_phong_dia_dao.wav"},
    {13, "sound/thiet_ma_bang_ca.wav"},
    {14, "sound/hoa_luc_muoi_phuong.wav"},
    {15, "sound/bao_to_sam_set.wav"},
    {16, "sound/ngu_viet_trieu_tong.wav"},
    {17, "sound/lanh_gia_ngan_dam.wav"},
    {18, "sound/hoa_luc_muoi_phuong.wav"},
    {19, "sound/sam_set.wav"},
    {20, "sound/da_sao_bang.wav"},
    {21, "sound/bao_tuyet.wav"},
    {22, ""},
    {23, "sound/sam_set_chin_ngay.wav"},
    {24, "sound/xuan_nu_va_troi.wav"},
    {25, "sound/lanh_gia_ngan_dam.wav"},
    {26, "sound/ba_vi_lua_that.wav"},
};

// An attribute without a text adds nothing, not even an empty line.
void AppendAttribute(GameText& out, const KMagicAttrib& attribute) {
    const GameText line = g_MagicDesc.GetDesc(attribute);
    if (!line.empty()) out += line + '\n';
}

}  // namespace

// Appends to `out` without clearing it. `next` leaves out the mastery line and the line break
// after it; `noCost` leaves out that break, the cost and the range.
void KSkill::GetDescAboutLevel(int id, GameText& out, bool next, bool noCost, bool noSeries) const {
    const KSkillList& skills = LocalPlayer().Body().m_SkillList;
    if (!next && IsExp() && !skills.GetTemp(id)) out += DescribeMastery(id, "Độ thuần thục: %s"_tcvn);
    if (!next && !noCost) out += '\n';

    // Searches the immediate attributes alone, so a series value with a duration is not found
    // here.
    const auto series = std::ranges::find(m_ImmediateAttribs, magic::seriesdamage_p, &KMagicAttrib::nAttribType);
    if (!noSeries && series != m_ImmediateAttribs.end()) {
        out += t_sprintf("Ngũ hành tương khắc: %d%%"_tcvn, series->nValue[0]) + '\n';
    }
    if (!noCost && GetSkillCost() != 0) out += DescribeCost(GetSkillCostType(), GetSkillCost());
    if (!noCost && GetAttackRadius() != 0) out += t_sprintf("Cự ly: %d\n"_tcvn, GetAttackRadius());

    // Goes by slot, not by the order in which the script gave the attributes: cold damage in slot
    // 5 comes before fire damage in slot 6.
    for (const auto& damage : m_DamageAttribs) {
        if (damage) AppendAttribute(out, *damage);
    }
    out += m_LevelDescription;
    for (const auto* list : {&m_ImmediateAttribs, &m_StateAttribs}) {
        for (const KMagicAttrib& attribute : *list) {
            // Damage attributes are in these lists as well as in the slots printed above, so
            // without this test they could appear twice.
            if (attribute.nAttribType != magic::skill_begin && !IsDamageAttrib(attribute.nAttribType)) {
                AppendAttribute(out, attribute);
            }
        }
    }
    // Level 0 in the local player's own list means that the skill is still to be learned.
    if (skills.GetLevel(id) == 0) out += DescribeRequirements(id);
}

// The row must name a sound for the character's sex, or nothing plays: the fixed sounds are looked
// up later, in mapAndPlayEffect.
void KSkill::PlayPreCastSound(bool female) const {
    const std::string& sound = female ? m_Settings.femaleSound : m_Settings.maleSound;
    if (!sound.empty()) mapAndPlayEffect(ResolveSoundFile(sound));
}

// Skill 3 plays its entry in the table whatever `sound` says; skill 30 has no entry, so the search
// ends at the array's end and `sound` is played.
void KSkill::mapAndPlayEffect(std::string_view sound) const {
    const auto* fixed = std::ranges::find(kFixedSounds, GetSkillId(), &FixedSound::skillId);
    PlaySoundFile(fixed != std::end(kFixedSounds) ? fixed->file : sound);
}
