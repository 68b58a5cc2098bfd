/*
 * Lets the scene see and draw the core's world through one ISceneWorld object, and paints
 * characters and missiles by kind and index. CoreScene keeps no data of its own: its answers are
 * read at each call from the player, the current map, the character and missile tables and the
 * team record. A draw request goes through CoreDrawGameObj, which checks the index and passes a
 * character on to DrawNpc, where its distance from the focus decides whether it is painted or
 * hidden. The records for the map's dots are put together in Character with the help of the small
 * functions above it.
 */
#include "core/scene_objects.h"

#include <cstdlib>

#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/options.h"
#include "core/player/player.h"
#include "core/skill/missile.h"
#include "core/world/sub_world.h"
#include "scene/render_bridge.h"
#include "scene/scene_world.h"

namespace {

// A figure whose point lies just outside the view can still reach into it, so it has to go on
// being painted there.
constexpr float kSightMargin = 160;  // map units beyond the edge of the view

// Measures from the point that the scene looks at, edges included. With a view of 800 by 600, a
// character is in sight up to 560 units to either side and 760 up or down.
bool IsInSight(int x, int y) {
    const KRPosition2 focus = g_ScenePlace.GetFocus();
    const MapPointF view = CurrentWorld().GetViewSize();
    // The view shows twice its height in map units.
    return static_cast<float>(std::abs(x - focus.nX)) <= view.x / 2 + kSightMargin &&
           static_cast<float>(std::abs(y - focus.nY)) <= view.y + kSightMargin;
}

void DrawNpc(int index, int x, int y, int z) {
    KNpc& npc = Npc[index];
    const bool inSight = IsInSight(x, y);
    // Called in both cases, so a hidden character's container still follows its position and is in
    // the right place when it comes back into view.
    g_pRenderBridge->MoveObject(ContainerKind::Character, index, 0, !inSight, x, y, z);
    if (!inSight) {
        g_pRenderBridge->DrawPrimitives_NpcOther(index, 0, true);
        return;
    }
    npc.PaintFlyChar();
    npc.PaintOther();
    npc.Paint();
}

SceneCharacter::Kind KindOf(const KNpc& npc) {
    switch (npc.GetKind()) {
        case KIND_NORMAL: return SceneCharacter::Kind::Fighter;
        case KIND_DIALOGER: return SceneCharacter::Kind::Dialoguer;
        case KIND_PLAYER: return SceneCharacter::Kind::Player;
        default: return SceneCharacter::Kind::Other;
    }
}

// The captain does not occupy a member slot, so the id is compared separately. The flag is asked
// as well, because the ids in the record count only while the player is in a team.
bool IsTeamMate(const KNpc& npc) {
    const auto id = static_cast<int>(npc.GetID());
    const KTeam& team = g_Team[0];
    return LocalPlayer().m_cTeam.m_bInTeam && (team.m_nCaptain == id || team.FindMemberID(id) != KTeam::kNone);
}

// Gives no point for a character that is not on the map; Character then skips the questions about
// its relations.
std::optional<MapPoint> PointOf(const KNpc& npc) {
    if (!npc.IsOnMap()) return std::nullopt;
    return npc.GetMpsPos();
}

class CoreScene final : public ISceneWorld {
public:
    int CharacterSlots() const override { return MAX_NPC; }
    int MissileSlots() const override { return MAX_MISSLE; }

    std::string PlaceName() const override { return CurrentWorld().m_strName; }

    void LookAt(KRPosition2 focus) override { CurrentWorld().LookAt(focus.nX, focus.nY, 0); }

    void DrawObject(SceneObjectKind kind, int index, int x, int y, int z) override {
        CoreDrawGameObj(kind, index, x, y, z);
    }

    SceneCharacter Player() const override {
        const KNpc& own = LocalPlayer().Body();
        return {.index = LocalPlayer().m_nIndex, .at = PointOf(own), .direction = own.m_nDir, .own = true};
    }

    int NextCharacter(int index) const override { return NpcSet.GetNextIdx(index); }

    // The index goes straight into the character table, so it must be a valid slot, such as
    // NextCharacter returns.
    SceneCharacter Character(int index) const override {
        const KNpc& own = LocalPlayer().Body();
        const KNpc& npc = Npc[index];
        SceneCharacter character{.index = index,
                                 .at = PointOf(npc),
                                 .direction = npc.m_nDir,
                                 .kind = KindOf(npc),
                                 .own = &npc == &own,
                                 .grouped = npc.m_nGroup != -1 && own.m_nGroup != -1};
        // The hidden camp conceals a character from others but not the player from himself,
        // whereas the invisible condition applies to both.
        character.unseen = npc.m_Condition.invisible || (npc.GetCamp() == CAMP_HIDDEN && !character.own);
        // The relations are asked only of the characters that get a dot, and only where the colour depends on them.
        if (character.at && !character.unseen && !character.own) {
            const bool player = character.kind == SceneCharacter::Kind::Player;
            // Grouped says only that both characters have a group, not that it is the same one;
            // the relation settles who is an ally. Those left out here keep the record's default.
            if (player || (character.kind == SceneCharacter::Kind::Fighter && character.grouped)) {
                character.ally = NpcSet.GetRelation(own.m_nIndex, npc.m_nIndex) == RELATION_ALLY;
            }
            character.teamMate = player && IsTeamMate(npc);
        }
        return character;
    }

    bool ShowsScenery() const override { return GetCoreOption(OPTION_HIDE_SCENERY) == 0; }
    bool AnimatesScenery() const override { return GetCoreOption(OPTION_ANIMATED_SCENERY) != 0; }

    void WalkTo(int x, int y) override { LocalPlayer().StartAutoPath(x, y, AUTO_PATH_MAP); }
    MapPoint ViewToMap(int x, int y, int z) const override { return CurrentWorld().GetMpsByLocalPosition(x, y, z); }
};

}  // namespace

// Built on the first call and kept until the program ends, so the caller may hold on to the
// reference.
ISceneWorld& CoreSceneWorld() {
    static CoreScene world;
    return world;
}

// Does nothing before the render bridge exists, and ignores other kinds and indexes outside the
// tables. Unlike characters, missiles are not tested for sight and are never marked as hidden.
void CoreDrawGameObj(SceneObjectKind kind, int index, int x, int y, int z) {
    if (!g_pRenderBridge) return;
    if (kind == SceneObjectKind::Character && IsNpcIndex(index)) {
        DrawNpc(index, x, y, z);
    } else if (kind == SceneObjectKind::Missile && IsMissleIndex(index)) {
        Missle[index].Paint();
        g_pRenderBridge->MoveObject(ContainerKind::Missile, index, 0, false, x, y, z);
    }
}

std::optional<KLightInfo> CoreGetGameObjLightInfo(SceneObjectKind kind, int index) {
    // A slot that is not in use falls through to the end and gives no light.
    if (kind == SceneObjectKind::Missile && IsMissleIndex(index) && Missle[index].IsInUse()) {
        return Missle[index].GetLightInfo();
    }
    if (kind == SceneObjectKind::Character && IsNpcIndex(index) && Npc[index].IsPlayer()) {
        // Nothing gives a character a light of its own, so it is black and reaches nowhere.
        constexpr uint32_t kBlack = 0xFF000000;
        const MapPoint at = CurrentWorld().NewMap2Mps(Npc[index].m_Place);
        return KLightInfo{.oPosition = {at.x, at.y, Npc[index].m_nHeight}, .dwColor = kBlack};
    }
    return std::nullopt;
}
