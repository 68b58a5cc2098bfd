// The pose of a character's picture. Painting is in npc_res_draw.cpp.
#include "core/npc/graphics/npc_res.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "base/image_store.h"
#include "core/npc/graphics/npc_blur.h"
#include "core/npc/graphics/npc_res_list.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "scene/geometry.h"
#include "scene/render_bridge.h"
#include "scene/scene_place.h"

namespace {

constexpr int kSleepMenuState = 4;

// The counts in a sprite file's own header, whose interval is that of one frame, in milliseconds.
SpriteAnimation AnimationFromHeader(std::string_view file) {
    constexpr int kDefaultInterval = 100;
    constexpr int kLongestInterval = 1000;
    constexpr int kMillisecondsPerStep = 50;

    const auto header = file.empty() ? std::nullopt : m_ImageStore.GetImageParam(file);
    if (!header) return {};
    const int interval = header->interval == 0 ? kDefaultInterval : std::min<int>(header->interval, kLongestInterval);
    const int directions = std::max<int>(header->directions, 1);
    const int frames = std::max<int>(header->frames, directions);
    return {file, frames, directions, interval * (frames / directions) / kMillisecondsPerStep};
}

// The shadow without a file is as Release leaves it: only this and Init write it, and drawing passes over it then. So
// when it has no file and gets none it needs no write.
void LoadShadow(KSprControl& control, const SpriteAnimation* animation) {
    if (animation && !animation->file.empty()) {
        control.SetSprFile(*animation);
    } else if (control.HasFile()) {
        control.Release();
    }
}

// A body part without a file is as Release leaves it, so one that has none and gets none is not touched at all.
// `partsWithFile` has a bit for each part by its index. Written out wherever it is used, as every change of pose runs
// it for each part.
[[gnu::always_inline]] inline void LoadPart(KSprControl& control, const SpriteAnimation* animation,
                                            uint16_t& partsWithFile, int index) {
    const auto bit = static_cast<uint16_t>(1U << index);
    if (animation && !animation->file.empty()) {
        control.SetSprFile(*animation);
        partsWithFile |= bit;
    } else if ((partsWithFile & bit) != 0) {
        control.Release();
        partsWithFile &= static_cast<uint16_t>(~bit);
    }
}

KStateSprites::Ring RingUnder(int npc) {
    const KNpc& player = LocalPlayer().Body();
    if (npc != player.m_Target.npc) return KStateSprites::Ring::None;
    const bool enemy = NpcSet.GetRelation(player.m_nIndex, npc) == RELATION_ENEMY;
    return enemy ? KStateSprites::Ring::Hostile : KStateSprites::Ring::Friendly;
}

}  // namespace

KNpcRes::KNpcRes() { m_Order.fill(-1); }
KNpcRes::~KNpcRes() = default;
KNpcRes::KNpcRes(KNpcRes&&) noexcept = default;
KNpcRes& KNpcRes::operator=(KNpcRes&&) noexcept = default;

bool KNpcRes::Init(std::string_view typeName, KNpcResList& list, bool full) {
    if (full) {
        DropAfterImages();
        *this = KNpcRes();
    }
    m_pNode = list.AddNpcRes(typeName);
    m_nActionNo = -1;
    m_Looks.fill(kNoLook);
    m_bRiding = false;
    m_Order.fill(-1);
    m_Parts.fill({});
    m_uPartsWithFile = 0;
    m_Shadow.Release();
    return m_pNode != nullptr;
}

void KNpcRes::Remove(int npc, bool withAfterImages) {
    g_ScenePlace.RemoveObject(SceneObjectKind::Character, npc);
    if (g_pRenderBridge) g_pRenderBridge->MoveObject(ContainerKind::Character, npc, 0, true, 0, 0, 0);
    if (withAfterImages && npc != LocalPlayer().m_nIndex) DropAfterImages();
}

void KNpcRes::DropAfterImages() {
    if (m_pBlur) m_pBlur->Remove();
    m_pBlur.reset();
}

bool KNpcRes::SetAction(int action) {
    if (action < 0 || !m_pNode) return false;
    if (std::exchange(m_nAction, action) != action) ResolveAction();
    return true;
}

bool KNpcRes::SetWeapon(int weapon) {
    if (weapon < 0 || !m_pNode) return false;
    if (std::exchange(m_Looks[LOOK_WEAPON], weapon) != weapon || m_bRefresh) ResolveAction();
    return true;
}

bool KNpcRes::SetRideHorse(bool riding) {
    if (!m_pNode || (riding && m_Looks[LOOK_HORSE] < 0)) return false;
    const bool refresh = std::exchange(m_bRefresh, false);
    if (std::exchange(m_bRiding, riding) != riding || refresh) ResolveAction();
    return true;
}

bool KNpcRes::SetHelm(int helm) {
    if (helm < 0 || !m_pNode) return false;
    if (std::exchange(m_Looks[LOOK_HELM], helm) != helm || m_bRefresh) LoadGroup(LOOK_HELM);
    return true;
}

bool KNpcRes::SetHorse(int horse) {
    if (!m_pNode) return false;
    if (std::exchange(m_Looks[LOOK_HORSE], horse) != horse || m_bRefresh) LoadGroup(LOOK_HORSE);
    return true;
}

bool KNpcRes::SetArmor(int armor, int variant) {
    if (armor < 0 || !m_pNode) return false;
    if (armor == m_Looks[LOOK_ARMOR] && variant == m_Looks[LOOK_ARMOR_VARIANT]) return true;

    m_bRefresh = true;
    m_Looks[LOOK_ARMOR] = armor;
    m_Looks[LOOK_ARMOR_VARIANT] = variant;
    LoadGroup(LOOK_ARMOR);
    LoadGroup(LOOK_ARMOR_VARIANT);
    return true;
}

void KNpcRes::ResolveAction() {
    const KNpcResNode& node = *m_pNode;
    const int action = node.GetActNo(m_nAction, m_Looks[LOOK_WEAPON], m_bRiding);
    m_nActionNo = action;
    m_nSoundedFrame = kNotSounding;
    LoadShadow(m_Shadow, node.GetShadow(action));
    // A local, as the parts' writes might alias the member and have it read and written again at every part.
    uint16_t partsWithFile = m_uPartsWithFile;
    const std::span<const KNpcResNode::TabledPart> parts = node.GetTabledParts();
    for (size_t index = 0; index < parts.size(); ++index) {
        const KNpcResNode::TabledPart& part = parts[index];
        LoadPart(m_Parts[index], node.GetPart(part, action, m_Looks[part.group]), partsWithFile,
                 static_cast<int>(index));
    }
    m_uPartsWithFile = partsWithFile;
}

void KNpcRes::LoadGroup(LookGroup group) {
    for (int part = group * kPartsPerGroup; part < (group + 1) * kPartsPerGroup; ++part) {
        // The other parts stay empty, as Init left them.
        const int index = m_pNode->GetTabledIndex(part);
        if (index >= 0)
            LoadPart(m_Parts[index], m_pNode->GetPart(part, m_nActionNo, m_Looks[group]), m_uPartsWithFile, index);
    }
}

const KSprControl& KNpcRes::GetPart(int part) const {
    static const KSprControl kNoPart;
    const int index = m_pNode ? m_pNode->GetTabledIndex(part) : -1;
    return index >= 0 ? m_Parts[index] : kNoPart;
}

void KNpcRes::SetPos(int npc, int x, int y, int z, bool focus) {
    m_Position = {x, y, z};
    if (focus) g_ScenePlace.SetFocusPosition(x, y, z, false);
    g_ScenePlace.MoveObject(SceneObjectKind::Character, npc, x, y, z, kSceneCharacterFlags);
}

// Most characters show no state and no ring, step after step; then the sprites are not touched.
void KNpcRes::SetState(int npc, std::span<const uint8_t> stateIds, const KNpcResList& list) {
    if (const KStateSprites::Ring ring = RingUnder(npc); ring != m_eRing)
        m_States.SetRing(npc, std::exchange(m_eRing, ring), ring);

    stateIds = {stateIds.begin(), std::ranges::find(stateIds, 0)};
    if (stateIds.empty() && !m_bShowsStates) return;
    m_bShowsStates = !stateIds.empty();
    m_States.Show(npc, stateIds, list.GetStateTable());
}

void KNpcRes::SetSpecialSpr(std::string_view file, int dx, int dy) {
    m_Special.SetSprFile(AnimationFromHeader(file));
    m_SpecialOffset = {dx, dy};
}

void KNpcRes::SetMenuState(int state) {
    if (state < 0 || state >= kMenuStateCount) return;
    if (std::exchange(m_nMenuState, state) != state) SetMenuStateSpr();
}

void KNpcRes::SetSleepState(bool asleep) {
    if (std::exchange(m_bAsleep, asleep) != asleep) SetMenuStateSpr();
}

int KNpcRes::GetMenuState() const { return m_bAsleep ? kSleepMenuState : m_nMenuState; }

void KNpcRes::SetMenuStateSpr() {
    m_MenuIcon.SetSprFile(AnimationFromHeader(g_NpcResList.GetMenuStateGraph().GetStateSpr(GetMenuState())));
}

void KNpcRes::SetBlur(bool on, int period) {
    m_bBlur = on;
    m_nBlurPeriod = period;
}

int KNpcRes::GetNormalNpcStandDir(int frame) const {
    constexpr int kDefaultFrames = 16;
    if (!m_pNode || m_pNode->IsComposed()) return 0;
    const SpriteAnimation* body = m_pNode->GetPart(kWholeBodyPart, ACTION_DEFAULT, m_Looks[LOOK_HELM]);
    const int frames = body ? body->frames : kDefaultFrames;
    return frames > 0 ? static_cast<int>(int64_t{frame % frames} * kDirectionCount / frames) : 0;
}
