// One character on the map: a monster, a talking NPC, another player or the local player's own body.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_text.h"
#include "core/npc/fly_numbers.h"
#include "core/npc/graphics/npc_res.h"
#include "core/npc/npc_find_path.h"
#include "core/npc/npc_state.h"
#include "core/npc/npc_types.h"
#include "core/npc/npc_values.h"
#include "core/skill/skill_list.h"
#include "scene/geometry.h"

class ISkill;
class KSkill;
struct KNpcTemplate;

struct NpcCommand {
    NPCCMD cmd = DO_STAND;
    int p1 = 0, p2 = 0, p3 = 0;
};

// A map point, or for a skill also (kCastAtCharacter, character index).
struct NpcDestination {
    int subWorld = 0;
    int x = 0, y = 0;
};

// How many steps one pass of each doing takes.
struct NpcFrameCounts {
    int stand = 15, stand1 = 15, walk = 12, run = 15, sit = 15, hurt = 10, death = 15;
    int attack = 20, cast = 20;              // characters that are not players, before the speed bonus
    int playerAttack = 20, playerCast = 20;  // player characters, as the server worked them out
};

struct NpcLooks {
    int helm = 0, armor = 0, weapon = 0;
    int armorVariant = -1;
    int transformation = kNoTransformation;  // the template that the server makes it look and move like
    int horse = kNoHorse;
    bool riding = false;

    // Hues of the part groups; 0 leaves a group as it is.
    struct Tints {
        int16_t helm = 0, armor = 0, armorVariant = 0, weapon = 0, horse = 0;
    } tints;
};

// Plain conditions, most of them set by the server's synchronisation.
struct NpcConditions {
    bool frozen = false, stunned = false, poisoned = false, invisible = false;
    int confusion = 0;    // while positive the server steers the local player's body; steps left
    int afterImages = 0;  // while positive walking and running leave after-images; steps left
};

// What the server tells about a player character beyond its looks.
struct NpcPlayerInfo {
    int teamId = kNoTeam;
    uint32_t pkTargetId = 0;  // server id of its opponent in a duel or feud
    int pkValue = 0;
    int title = 0;  // index into the title table
    int rank = 0;   // row of the rank table
    int topServerRank = 0;
    int rebirths = 0;    // known for the local player only
    int sheetValue = 0;  // shown on the character sheet without a meaning to the client
    GameText guildName;  // the caption above the name
    int guildValue = -1;
    GameText stallTitle;          // not empty while its stall is open
    bool noFollowing = false;     // may not follow other players
    bool autoPlayPaused = false;  // the automatic play is suspended
    bool hidden = false;          // its state graphics are not shown, and it is not offered for a team
};

// The local player's targets, all of them pool indices.
struct NpcTargets {
    int npc = 0;       // walked to, then talked to, attacked or followed
    int selected = 0;  // shown in the target panel
    int locked = 0;    // held by the automatic play
    int followed = 0;  // the player to keep following
    int object = 0;    // a ground object
    int direct = 0;    // named by the server's direct message
};

// A skill that the local player asked for while busy; it is used when the current action ends.
struct NpcQueuedSkill {
    int id = 0;
    int x = 0, y = 0;   // view point
    int mode = -1;      // as KSkillList::UseSkill takes it
    bool used = false;  // the last one was accepted
};

// Times are those of the frame clock, in milliseconds.
struct NpcChat {
    GameText text;  // encoded; the bubble shows while it is not empty
    uint32_t time = 0;
    int face = -1;
    uint32_t faceEndTime = 0;
};

// The part of a character that is plain data, with the values of a fresh slot.
struct NpcRecord {
    int m_nIndex = 0;  // own slot in Npc; 0 while the slot is free

    // What the relation rules ask of a character. The missiles ask them about every character around them, so the
    // pool keeps a compact key of these fields by slot (KNpcRelations): they are written only through the setters
    // below, each of which renews the key.
    NPCKIND GetKind() const { return m_Kind; }
    NPCCAMP GetCamp() const { return m_Camp; }
    NPCMARK GetMark() const { return m_Mark; }
    bool IsClientOnly() const { return m_bClientOnly; }
    NPCCMD GetDoing() const { return m_Doing; }
    bool IsFightMode() const { return m_bFightMode; }
    const GameText& GetHostName() const { return m_strHostName; }
    const NpcPlayerInfo& GetPlayerInfo() const { return m_PlayerInfo; }
    void SetKind(NPCKIND kind);
    void SetCamp(NPCCAMP camp);
    void SetMark(NPCMARK mark);
    void SetClientOnly(bool clientOnly);
    void SetFightMode(bool fightMode);
    void SetHostName(std::string_view hostName);
    void SetPlayerInfo(const NpcPlayerInfo& info);

protected:
    void StoreDoing(NPCCMD doing);  // KNpc::SetDoing, which also keeps the action and the after-images in step
    void RenewRelationKey();        // after the whole record is reset

private:
    template <typename Field, typename Value>
    void SetRelationField(Field& field, Value&& value);

    NPCKIND m_Kind = KIND_NORMAL;
    NPCCAMP m_Camp = CAMP_NOVICE;
    NPCMARK m_Mark = MARK_NONE;
    bool m_bClientOnly = false;  // from the template: occupies no cell and has no relations
    NPCCMD m_Doing = DO_STAND;
    bool m_bFightMode = false;
    GameText m_strHostName;  // the owner of a summoned character
    NpcPlayerInfo m_PlayerInfo;

public:
    // Identity.
    int m_nPlayerIdx = 0;   // 1 for the local player's body
    int m_nSettingIdx = 0;  // its template, or kMalePlayerTemplate, kFemalePlayerTemplate
    int m_nLevel = 0;
    int m_nClass = 0;
    int m_nSeries = 0;
    int m_nSex = 0;     // 1 is female; known for the local player only
    int m_nGroup = -1;  // the minimap compares it with the local player's
    GameText m_strName;
    std::string m_strScriptFile;
    uint32_t m_dwScriptId = 0;

    // From the template.
    int m_nStature = 0;
    int m_nLifeBarType = 0;
    int m_nHeadImage = 0;
    int m_nCorpseIdx = 0;
    bool m_bShowLifePercent = false;
    int m_nDialogRadiusSquare = 512 * 512;

    // Place.
    int m_nSubWorld = 0;
    RegionPosition m_Place;  // the region is kNoRegion while it is off the map
    int m_nRegionId = 0;     // of its last place: it goes back on the map when that region is loaded again
    int m_nDir = 0;          // 0..63
    int m_nHeight = 0;       // of the feet above the ground
    NpcObstacleMode m_ObstacleMode = OBSTACLE_MODE_ALL;

    // Doing.
    bool m_bProcessAI = true;     // free to act: cleared when an action starts, set when it ends
    bool m_bProcessState = true;  // cleared while dead
    int m_nAction = ACTION_DEFAULT;
    int m_nFrames = 0;  // length of one pass of the doing
    int m_nFrame = 0;
    NpcCommand m_Command;
    NpcDestination m_Dest;

    // Synchronisation.
    uint32_t m_nSyncFrame = 0;  // sub-world frame of the last message about it
    int m_nDeathCount = 0;      // deaths and server casts since the position was last corrected

    // Values.
    int m_nLife = 100, m_nMana = 100, m_nStamina = 100;
    NpcValues m_Base, m_Cur;
    NpcBonuses m_Bonus;
    PerElement<DamageRange> m_Damage, m_MagicDamage;
    NpcFrameCounts m_FrameCounts;  // from the template

    // Skills.
    int m_nActiveSkillId = 0, m_nActiveSkillLevel = 0;
    int m_nAttackRadius = 30;  // of the active skill
    int m_nAuraSkillId = 0;    // the aura that it keeps up; 0 for none
    NpcQueuedSkill m_QueuedSkill;
    NpcTargets m_Target;

    // States.
    NpcConditions m_Condition;
    std::vector<KStateNode> m_StateList;  // oldest first
    std::array<uint8_t, kStateGraphicCount> m_StateGraphics{};

    // Appearance.
    NpcTint m_Tint = TINT_NONE;
    NpcLooks m_Looks;
    NpcChat m_Chat;
};

class KNpc : public NpcRecord {
public:
    KNpc() = default;
    KNpc(const KNpc&) = delete;
    KNpc& operator=(const KNpc&) = delete;

    // ---- Life cycle and identity (npc.cpp)

    void Init();
    void Remove();  // takes its graphics and its minimap marker away, then Init

    uint32_t GetID() const { return m_dwID; }  // the server id; set by KNpcSet::SetID
    bool IsPlayer() const;                     // the local player's own body
    bool IsKindPlayer() const { return GetKind() == KIND_PLAYER; }
    bool IsOnMap() const { return m_Place.region >= 0; }
    bool IsDead() const { return GetDoing() == DO_DEATH || GetDoing() == DO_REVIVE; }
    bool IsMoving() const { return GetDoing() == DO_WALK || GetDoing() == DO_RUN; }
    bool IsHost(std::string_view name) const { return !GetHostName().empty() && GetHostName() == name; }
    void SetPlayerIdx(int playerIndex);
    void SetDirectIdx(int npcIndex);
    void StampSync();  // the server has just spoken of it
    int SearchAroundID(uint32_t id) const;

    // ---- Values (npc.cpp)

    int GetLifePercent() const;
    int GetManaPercent() const;
    void RestoreNpcBaseInfo();  // back to the base values, with full life, no active skill and no conditions
    void ResetDerivedValues();  // only takes back what attributes added, before they are all applied again
    void ClearNormalState() { m_Condition = {}; }
    void AddBaseLifeMax(int amount);
    void AddBaseManaMax(int amount);
    void AddCurLifeMax(int amount);
    void AddCurManaMax(int amount);
    void SetPhysicsDamage(int min, int max);
    void SetBaseAttackRating(int value) { m_Base.attackRating = m_Cur.attackRating = value; }
    void SetBaseEvade(int value) { m_Base.evade = m_Cur.evade = value; }
    void ModifyAttrib(const KMagicAttrib& attrib, int sourceSkillId = 0);

    // ---- Templates and looks (npc_load.cpp)

    void Load(int settingIndex, int level, int playerClass);
    void GetNpcCopyFromTemplate(int settingIndex);
    void ResetNpcTypeName(bool ownBody);

    // ---- Commands (npc_command.cpp)

    bool SendCommand(NPCCMD cmd, int p1 = 0, int p2 = 0, int p3 = 0);  // carried out by the next step
    void ProcNetCommand(NPCCMD cmd, int a = 0, int b = 0, int c = 0);  // carried out at once
    void SetProcessAI();                                               // also fires the queued skill
    void ClearProcessAI() { m_bProcessAI = false; }

    // The local player's orders, which the server is told about.
    void ClientGotoPos(int x, int y, int mode = GOTO_BY_TOGGLE);
    void ClientGotoNpc(int npcIndex, int mode = GOTO_BY_TOGGLE);
    void ClientDoSkill(int skillId, int x, int y);
    void ClientDoSit();
    void SetAuraSkill(int skillId);

    // ---- Doings (npc_doing.cpp)

    void SetDoing(NPCCMD doing);
    void DoStand(bool tellServer);
    void TurnTo(int npcIndex);

    // ---- Place (npc_place.cpp)

    MapPoint GetMpsPos() const;  // (0, 0) when off the map
    bool SetPos(int x, int y);   // the server's position set: also makes it stand
    bool MoveNpc(int x, int y);
    void MovePos(int dx, int dy);  // 1/1024 map units
    void FixPos();

    // Each does nothing for a character that is off the map or client-only.
    void OccupyCell();
    void ReleaseCell();
    // Out of its region's list and cell, with its sprites removed; it keeps its slot.
    void LeaveMap();

    // ---- Jumps (npc_move.cpp)

    // Shortens a straight move to (x, y) to the part that is free, in whole steps.
    bool TestMovePos(int& x, int& y, int& distance, int step, bool canJump) const;
    bool TestJump(int x, int y);

    // ---- Skills (npc_skill.cpp)

    const ISkill* GetActiveSkill() const;
    bool SetActiveSkill(int skillId);
    bool SetActiveSkillSlot(int slot);
    int GetCurActiveWeaponSkill() const;
    void DoSkill(int x, int y);
    bool TestCost(NPCATTRIB kind, int cost, bool notify);
    bool Cost(NPCATTRIB kind, int cost) { return TestCost(kind, cost, true); }
    bool ModifyMissleCollsion(bool vanishOnCollision);  // draws on ordinary chance
    int ModifyMissleSpeed(int speed) const { return m_Bonus.slowMissle ? speed / 2 : speed; }
    int ModifyMissleLifeTime(int lifeTime) const { return lifeTime; }

    // ---- Timed states (npc_state.cpp)

    void SetStateSkillEffect(int skillId, int level, int value, std::span<const KMagicAttrib> attribs, int time,
                             bool listed = false, bool paused = false);
    void ModifyStateSkillEffect(int skillId, uint8_t code);  // code 0 pauses or resumes, any other removes
    void ClearSkillState(int skillId);
    void ClearNpcState() { m_StateList.clear(); }  // gives nothing back
    void ReCalcStateEffect();
    const KStateNode* GetSkillStateNode(int skillId) const;  // valid until the states next change
    bool IsNpcStateExist(int skillId, int moreThanSteps) const;
    void SetNpcState(std::span<const uint8_t, kStateGraphicCount> graphics);
    bool IsNpcStateGraphicsExist(int graphicId) const;
    bool CheckCanMove() const { return !IsNpcStateGraphicsExist(kStateGraphicNoMove); }
    bool CheckCanSkill() const { return m_bProcessAI && !IsNpcStateGraphicsExist(kStateGraphicNoSkill); }
    bool NeedRandMove() const;

    // ---- The logic step (npc_activate.cpp)

    void Activate();

    // ---- Painting (npc_paint.cpp)

    void Paint();
    void PaintOther() const;
    void PaintFlyChar();
    int GetNpcPate() const;            // height of the head
    int GetNpcPatePeopleInfo() const;  // room taken by the life bar, the guild name and the title
    int GetNpcPateMenuState() const;   // height of the menu-state icon
    bool SetChatInfo(std::string_view text);
    void AddFlyChar(int kind, int value);
    void ClearFlyChar();
    void SetInstantSpr(int effect);
    void SetMenuState(int state);
    int GetMenuState() const;
    void RemoveRes(bool withAfterImages = true);

private:
    friend class KNpcSet;

    // Working values of the doing under way.
    struct Progress {
        int subStep = 0;  // the stage of a doing that has several
        int skillX = 0, skillY = 0;
        int dashLength = 0;
        int runAttackSteps = 0;
        int jumpSteps = 0, jumpDir = 0;
        MapPoint hurtTo;
        int hurtHeight = 0;
    };

    // What one step of a cast comes to. A cast of at most one frame does both at once.
    struct CastStep {
        bool takesEffect, ends;
    };

    // npc_load.cpp
    void LoadDataFromTemplate(const KNpcTemplate& data);
    std::string LoadPlayerBody();
    void RebuildRes(const std::string& typeName, bool full);
    void PushLooks();
    void ApplyTransformation();

    // npc_command.cpp
    void ProcCommand(bool enabled);
    void StartSkill(int skillId, int x, int y);
    void StandUpAgain(bool tellServer);
    bool IsBusy() const;
    bool IsJumping() const { return GetDoing() == DO_JUMP || m_Command.cmd == DO_JUMP; }

    // npc_doing.cpp
    void Begin(NPCCMD doing, int action, int frames);
    void EndAction();
    bool IsHurtOrDead() const { return GetDoing() == DO_HURT || IsDead(); }
    bool WaitForFrame();
    bool IsReachFrame(int percent) const;
    void Face(MapPoint from, MapPoint to);
    void SetAfterImages(bool on);
    void SetMoveAfterImages();
    void Goto(int x, int y);
    void RunTo(int x, int y);
    void DoWalk();
    void DoRun();
    void BeginMove(NPCCMD doing, int frames);
    void DoSit();
    void DoJump();
    void DoHurt(int frames, int x, int y);
    void DoDeath();
    void DoRevive();
    void DoKnockBack(int frames, int x, int y);
    void DoDrag(int frames, int x, int y);
    void BeginForcedMove(NPCCMD doing, int frames, int x, int y);
    void DoAttack(int action, bool quick);
    void DoMagic(int action, bool quick);
    int GetCastFrames(int action, bool quick, bool physical) const;
    void ProcStatus();
    void OnStand();
    void OnSit();
    void OnHurt();
    void OnKnockBack();
    void OnDrag();
    void OnDeath();
    void OnRevive();
    void HoldLastFrame();

    // npc_place.cpp
    bool Relocate(const RegionPosition& place, bool focus);
    MapPoint GetDestPoint() const { return {m_Dest.x, m_Dest.y}; }

    // npc_move.cpp
    void OnWalk();
    void OnRun();
    void OnJump();
    void Walk(int speed);
    void ServeMove(int speed);
    void ServeJump(int speed);
    bool StepTowardDestination(int speed, bool flying = false);
    bool DoBlurMove();
    void OnBlurMove();
    std::optional<MapPoint> FindDashEnd() const;
    void FinishDash();

    // npc_skill.cpp
    const KSkill* GetActiveOrdinSkill() const;
    bool MayCast(const ISkill& skill, int& x, int& y);
    void DoOrdinSkill(const KSkill& skill, int x, int y);
    void OnSkill();
    void OnSummon();
    CastStep AdvanceCast();
    void RenewAura();
    void CastAuraSkill(const KSkill& aura);
    void DropTargets();

    // npc_melee.cpp
    bool CastMeleeSkill(const KSkill& skill);
    void CastChildSkill(bool misslesOnly);
    void DoBlurAttack(const KSkill& skill);
    void OnBlurAttack();
    void DoRunAttack();
    void OnRunAttack();
    void DoManyAttack();
    void OnManyAttack();

    // npc_state.cpp
    bool ProcessState();
    void StepStates();
    void ReplaceStateAttribs(KStateNode& state, std::span<const KMagicAttrib> attribs);
    void ApplyStateAttribs(KStateNode state);
    KStateNode* FindState(int skillId);

    // npc_activate.cpp
    void SitAtOpenStall();
    void PushPose();

    // npc_paint.cpp
    bool IsHiddenByOptions() const;
    void DrawMenuState(int height);
    int GetSeatedDrop() const;
    bool ShowsLifeBar() const;
    int GetCaptionsHeight() const;

    uint32_t m_dwID = 0;
    uint32_t m_nStepCount = 0;  // logic steps taken since Init

    // The doing under way.
    Progress m_Progress;
    KNpcFindPath m_PathFinder;

    // Looks and painting.
    int m_nAppliedTransformation = kNoTransformation;
    int m_nShownDir = 0;  // follows m_nDir over a few frames
    bool m_bMenuStateDrawn = false;
    FlyNumbers m_FlyNumbers;

public:
    KNpcRes m_Res;  // its picture
    KSkillList m_SkillList;
};

extern std::array<KNpc, MAX_NPC> Npc;
