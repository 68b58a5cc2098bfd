#include "core/magic_attrib.h"

#include <algorithm>
#include <array>

namespace {

// Indexed by attribute id.
constexpr std::array<KMagicAttribInfo, magic::kIdCount> g_sMATable = {{
    // clang-format off
    {"skill_begin"}, {"skill_cost_v"}, {"skill_costtype_v"}, {"skill_mintimepercast_v"}, {"skill_misslenum_v"},
    {"skill_misslesform_v"}, {"skill_param1_v"}, {"skill_param2_v"}, {"skill_attackradius"},
    {"skill_eventskilllevel"}, {"skill_append1"}, {"skill_append2"}, {"skill_append3"}, {"skill_end"},
    {"missle_begin"}, {"missle_movekind_v"}, {"missle_speed_v"}, {"missle_lifetime_v"}, {"missle_height_v"},
    {"missle_damagerange_v"}, {"missle_radius_v"}, {"missle_missrate"}, {"missle_hitcount"}, {"missle_reservea"},
    {"missle_reserveb"}, {"missle_reservec"}, {"missle_end"},
    {"item_begin"}, {"weapondamagemin_v"}, {"weapondamagemax_v", 1}, {"armordefense_v", 1}, {"durability_v"},
    {"requirestr"}, {"requiredex"}, {"requirevit"}, {"requireeng"}, {"requirelevel"}, {"requireseries"},
    {"requiresex"}, {"requiremenpai"}, {"weapondamageenhance_p"}, {"armordefenseenhance_p"}, {"requirementreduce_p"},
    {"indestructible_b"}, {"stick_type"}, {"exdefense_v", 1}, {"requiretranslife"}, {"requirefortune"},
    {"requiretitle"}, {"item_reserve2"}, {"item_purple"}, {"add_damage_p"}, {"not_add_pkvalue_p"},
    {"add_boss_damage"}, {"item_end"},
    {"damage_begin"}, {"attackrating_v", 1}, {"attackrating_p", 10}, {"ignoredefense_p"}, {"seriesdamage_p"},
    {"magicdamage_v"}, {"physicsdamage_v", 1}, {"colddamage_v", 1}, {"firedamage_v", 1}, {"lightingdamage_v", 1},
    {"earthdamage_v", 1}, {"physicsenhance_p"}, {"steallife_p"}, {"stealmana_p"}, {"stealstamina_p"}, {"knockback_p"},
    {"deadlystrike_p", 20}, {"fatallystrike_p"}, {"stun_p"}, {"replace"}, {"target"}, {"burn_p"}, {"stealfeature"},
    {"execscript"}, {"weak_p"}, {"damage_reserve_2"}, {"damage_reserve_3"}, {"damage_reserve_4"}, {"damage_end"},
    {"normal_begin"}, {"lifemax_v", 1}, {"lifemax_p", 5}, {"life_v"}, {"lifereplenish_v", 15}, {"manamax_v", 1},
    {"manamax_p", 5}, {"mana_v"}, {"manareplenish_v", 15}, {"staminamax_v", 1}, {"staminamax_p"}, {"stamina_v"},
    {"staminareplenish_v", 15}, {"strength_v", 5}, {"dexterity_v", 5}, {"vitality_v", 5}, {"energy_v", 5},
    {"magic_bless_summon_p"}, {"fireres_p", 10}, {"lightingres_p", 10}, {"physicsres_p", 10}, {"coldres_p", 10},
    {"freezetimereduce_p", 5}, {"burntimereduce_p", 5}, {"poisontimereduce_p", 5}, {"poisondamagereduce_v", 5},
    {"stuntimereduce_p", 5}, {"fastwalkrun_p", 5}, {"visionradius_p"}, {"fasthitrecover_v", 5}, {"allres_p", 40},
    {"attackspeed_v", 20}, {"castspeed_v"}, {"meleedamagereturn_v", 10}, {"meleedamagereturn_p"},
    {"rangedamagereturn_v"}, {"rangedamagereturn_p"}, {"addphysicsdamage_v", 10}, {"addfiredamage_v", 5},
    {"addcolddamage_v", 5}, {"addlightingdamage_v", 5}, {"candetonate3"}, {"addphysicsdamage_p", 5}, {"slowmissle_b"},
    {"normal_reserve_1"}, {"physicsarmor_v"}, {"coldarmor_v"}, {"firearmor_v"}, {"eartharmor_v"}, {"lightingarmor_v"},
    {"damage2addmana_p", 10}, {"lucky_v"}, {"steallifeenhance_p", 10}, {"stealmanaenhance_p", 10},
    {"stealstaminaenhance_p"}, {"allskill_v", 100}, {"clear_cd"}, {"do_weak_p"}, {"randmove"}, {"ignoreinitiative"},
    {"ignorenegativestate_p"}, {"knockbackenhance_p"}, {"deadlystrikeenhance_p", 20}, {"stunenhance_p"},
    {"badstatustimereduce_v"}, {"manashield_p"}, {"adddefense_v", 1}, {"adddefense_p"}, {"fatallystrikeenhance_p"},
    {"lifepotion_v"}, {"manapotion_v"}, {"physicsresmax_p"}, {"coldresmax_p"}, {"fireresmax_p"}, {"lightingresmax_p"},
    {"earthresmax_p"}, {"allresmax_p", 100}, {"coldenhance_p"}, {"fireenhance_p"}, {"lightingenhance_p"},
    {"fatallystrikeres_p"}, {"textcolor"}, {"attackratingenhance_v"}, {"attackratingenhance_p"},
    {"addphysicsmagic_v", 10}, {"addcoldmagic_v", 10}, {"addfiremagic_v", 10}, {"addlightingmagic_v", 10},
    {"addearthmagic_v", 10}, {"earthenhance_p"}, {"dynamicmagicshield_v"}, {"staticmagicshield_p"},
    {"earthres_p", 10}, {"addearthdamage_v", 5}, {"getmoreexp_p"}, {"addexdefense_v", 1}, {"returnskill_p"},
    {"addexdefense_p"}, {"addallattribute_v"}, {"hide"}, {"autodeathskill"}, {"clearnegativestate"},
    {"addtakeweight"}, {"autoattackskill"}, {"dec_percasttimehorse"}, {"manareplenish_p"}, {"lifereplenish_p"},
    {"frozen_action"}, {"forbit_attack"}, {"sorbdamage_p"}, {"autorescueskill"}, {"autoreplyskill"},
    {"anti_hitrecover"}, {"magicdamage_p"}, {"allmagicdeadlystrike", 40}, {"firedeadlystrike", 10},
    {"lightdeadlystrike", 10}, {"colddeadlystrike", 10}, {"earthdeadlystrike", 10}, {"additionalheal", 10},
    {"reducephysicsdeadlystrike", 10}, {"reducemagicdeadlystrike", 40}, {"reducefiredeadlystrike", 10},
    {"reducelightdeadlystrike", 10}, {"reducecolddeadlystrike", 10}, {"reduceearthdeadlystrike", 10},
    {"ignorephysicsresist", 10}, {"ignoremagicresist", 40}, {"ignorefireresist", 10}, {"ignorelightresist", 10},
    {"ignorecoldresist", 10}, {"ignoreearthresist", 10}, {"ignoreexdefence", 1}, {"fixmanashield_p", 10},
    {"anti_maxres_p"}, {"anti_do_stun_p"}, {"anti_stuntimereduce_p"}, {"anti_earthres_yan_p"}, {"anti_coldres_yan_p"},
    {"anti_do_hurt_p"}, {"reduceskillcd2"}, {"pk_punish_weaken"}, {"block_rate", 3}, {"enhancehit_rate", 3},
    {"earthres_yan_p"}, {"lightingres_yan_p"}, {"fireres_yan_p"}, {"physicsres_yan_p"}, {"coldres_yan_p"},
    {"lifemax_yan_v", 1}, {"lifemax_yan_p"}, {"manamax_yan_v", 1}, {"manamax_yan_p"}, {"sorbdamage_yan_p"},
    {"pk_punish_enhance"}, {"attackspeed_yan_v"}, {"castspeed_yan_v"}, {"allres_yan_p"}, {"me2earthdamage_p"},
    {"skill_enhance"}, {"anti_physicsres_yan_p"}, {"fasthitrecover_yan_v"}, {"five_elements_enhance_v"},
    {"five_elements_resist_v"}, {"anti_lightingres_yan_p"}, {"metal2medamage_p"}, {"reduceskillcd3"}, {"clearallcd"},
    {"addblockrate"}, {"me2metaldamage_p"}, {"forbit_takemedicine"}, {"invincibility"}, {"wood2medamage_p"},
    {"me2waterdamage_p"}, {"water2medamage_p"}, {"me2firedamage_p"}, {"fire2medamage_p"}, {"do_stun_p"},
    {"earth2medamage_p"}, {"getmoreskillexp_p"}, {"enhancehiteffect_rate"}, {"meleedamagereturnmana_p"},
    {"rangedamagereturnmana_p"}, {"reduceskillcd1"}, {"anti_allres_yan_p"}, {"anti_sorbdamage_yan_p"},
    {"anti_block_rate"}, {"anti_enhancehit_rate"}, {"walkrunshadow"}, {"returnskill2enemy"}, {"manatoskill_enhance"},
    {"melee_returnres_p"}, {"range_returnres_p"}, {"autotimerskill"}, {"ignoreskill"}, {"fastwalkrun_latent_p"},
    {"nomovespeed"},
    {"addskilldamage_begin"}, {"addskilldamage1"}, {"addskilldamage2"}, {"addskilldamage3"}, {"addskilldamage4"},
    {"addskilldamage5"}, {"addskilldamage6"}, {"addskilldamage7"}, {"addskilldamage8"}, {"addskilldamage_end"},
    {"missle_exp_begin"}, {"missle_range"}, {"missle_dmginterval"}, {"missle_zspeed"}, {"missle_target_missle"},
    {"missle_exp_end"}, {"do_hurt_p"}, {"me2wooddamage_p"}, {"skill_desc"}, {"skill_collideevent"},
    {"skill_vanishedevent"}, {"skill_startevent"}, {"skill_flyevent"}, {"skill_dohurt"}, {"skill_bymissle"},
    {"lifepotion_p"}, {"manapotion_p"}, {"skill_replace"}, {"normal_end"},
    // clang-format on
}};
static_assert(g_sMATable[magic::lifemax_v].name == "lifemax_v" && g_sMATable[magic::normal_end].name == "normal_end");

}  // namespace

const KMagicAttribInfo& g_MagicID2String(int id) {
    return id >= 0 && id < magic::kIdCount ? g_sMATable[id] : g_sMATable.back();
}

int g_String2MagicID(std::string_view name) {
    if (name.empty()) return magic::none;
    const auto found = std::ranges::find(g_sMATable, name, &KMagicAttribInfo::name);
    return found == g_sMATable.end() ? magic::none : static_cast<int>(found - g_sMATable.begin());
}
