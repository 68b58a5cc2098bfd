/*
 * Starts the core once and takes it down again. g_InitCore drops old clients, seeds the random
 * generators, sets up the pools, loads the setting tables and only then initialises the players,
 * the scene and the shops. The tables are globals, filled first and read by the steps after them,
 * so the order of the calls matters. A checked step that fails shows a message box, and the start
 * goes on.
 */
#include "core/core.h"

#include <string_view>
#include <utility>

#include "base/game_text.h"
#include "base/random.h"
#include "base/tab_file.h"
#include "base/timer.h"
#include "core/autoplay/auto_robot_mgr.h"
#include "core/item/buy_sell.h"
#include "core/item/item_generator.h"
#include "core/item/item_set.h"
#include "core/item/magic_desc.h"
#include "core/npc/graphics/npc_res_list.h"
#include "core/npc/npc_set.h"
#include "core/npc/npc_template.h"
#include "core/player/faction.h"
#include "core/player/meridian.h"
#include "core/player/player_set.h"
#include "core/scene_objects.h"
#include "core/script/script_registry.h"
#include "core/skill/missile_set.h"
#include "core/skill/missile_template.h"
#include "core/skill/skill_manager.h"
#include "core/world/max_map.h"
#include "core/world/object_set.h"
#include "core/world/sub_world.h"
#include "engine/message_box.h"
#include "net/game_client.h"
#include "scene/scene_place.h"

KTabFile g_OrdinSkillsSetting;
KTabFile g_IBSkillsSetting;
KTabFile g_SummonSkillsSetting;
KTabFile g_MisslesSetting;
KTabFile g_NpcSetting;
KTabFile g_NpcKindFile;
KTabFile g_PetSetting;
KTabFile g_RankTabSetting;
KTabFile g_StringResourseTabFile;

namespace {

// Shop goods are generated from this seed, so they come out the same on every start.
constexpr uint32_t kStartSeed = 42;

bool l_bInitialised = false;

// Only reports: the caller carries on with its next step whatever the outcome.
void Expect(bool succeeded, DisplayView failure, DisplayView title = "g_InitCore") {
    if (!succeeded) engine::ShowMessageBox(failure, title);
}

void InitGameSetting() {
    g_OrdinSkillsSetting.Load("\\settings\\Skills.txt");
    g_IBSkillsSetting.Load("\\settings\\StateSkills.txt");
    g_SummonSkillsSetting.Load("\\settings\\SummonSkills.txt");
    g_MisslesSetting.Load("\\settings\\Missles.txt");
    g_NpcSetting.Load("\\settings\\NpcS.txt");
    g_PetSetting.Load("\\settings\\PetS.txt");
}

void InitSkillSetting() { Expect(g_SkillManager.Init(), "Skill Load Fail", "Error"); }

void InitMissleSetting() {
    for (int row = 2; row <= g_MisslesSetting.GetHeight(); ++row) {
        // The default of -1 marks a row without an id, and the test below keeps such a number from
        // being used as an index. Rows with the same id load into the same entry, the later one
        // last.
        const int id = g_MisslesSetting.GetInteger(row, "MissleId", -1);
        if (IsMissleIndex(id)) g_MisslesLib[id].GetInfoFromTabFile(g_MisslesSetting, row);
    }
}

void InitNpcSetting() {
    g_NpcKindFile.Load("\\settings\\npcres\\人物类型.txt"_gbk);
    g_NpcResList.Init();
}

void InitTaskSetting() {
    Expect(g_StringResourseTabFile.Load("\\settings\\StringResource.txt"), "[TASK]CAN NOT LOAD.", "TASK");
    Expect(g_RankTabSetting.Load("\\settings\\RankSetting.txt"), "[RANK]CAN NOT LOAD.", "RANK");
}

}  // namespace

void g_InitCore() {
    // The exchange sets the flag and yields its old value, so a second call returns at once. The
    // flag is set before any work is done and stays set when a step fails.
    if (std::exchange(l_bInitialised, true)) return;

    g_pAcclient.reset();
    g_pClient.reset();
    g_RandomStart(g_SessionSeed());
    g_cTimer.Start();
    // These two take the fixed seed, unlike g_RandomStart above, which takes the session's. They
    // must come before BuySell.Init, and a random draw added in between could change the shop
    // goods.
    g_RandomSeed(kStartSeed);
    g_RandomGenSeed(kStartSeed);

    g_SubWorldSet.m_cMusic.Init();
    ItemSet.Init();
    ItemGen.Init();
    g_MagicDesc.Init();
    NpcSet.Init();
    ObjSet.Init();
    MissleSet.Init();
    g_IniScriptEngine("\\Ui", false, true);

    // Has to precede the steps below: InitMissleSetting, for one, walks the rows of a table that
    // is loaded here.
    InitGameSetting();
    InitSkillSetting();
    InitMissleSetting();
    InitNpcSetting();
    InitTaskSetting();

    Expect(PlayerSet.Init(), "Init PlayerSet Error");
    Expect(MERIDIANSET.INIT(), "Init Meridian Error");
    Expect(g_ScenePlace.Initialize(CoreSceneWorld()), "Init Scene Error");
    g_Faction.Init();
    Expect(BuySell.Init(), "Init BuySell Error");
    Expect(MaxMap.Init(), "Init MaxMap Error");
    AutoRobotMgr::Singleton().InitAStar();
}

void g_ReleaseCore() {
    // Allows g_InitCore to run in full again. The clients are not dropped here; the next
    // g_InitCore resets them.
    l_bInitialised = false;
    g_ReleaseNpcTemplates();
    g_SubWorldSet.Close();
    g_ScenePlace.Terminate();
}
