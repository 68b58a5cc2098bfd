// Painting a character on the map, its after-images, and figures in windows.
#include <cmath>
#include <cstdlib>

#include "base/tab_file.h"
#include "core/core.h"
#include "core/npc/graphics/npc_blur.h"
#include "core/npc/graphics/npc_res.h"
#include "core/npc/graphics/npc_res_list.h"
#include "core/npc/npc.h"
#include "core/npc/npc_template.h"
#include "core/skill/game_sound.h"
#include "core/world/sub_world.h"
#include "scene/render_bridge.h"
#include "scene/scene_place.h"

namespace {

// In map units.
constexpr float kScreenMargin = 60;
constexpr int kRiderLift = 38;
constexpr int kMenuIconHeight = 40;
constexpr float kLongestBlurLine = 400;

constexpr int kMenuSlot = 0;
constexpr uint8_t kAfterImageAlpha = 128;
constexpr int kBlurLineFirstAlpha = 64;
constexpr int kBlurLineAlphaStep = 16;

uint16_t TintOf(const KNpc& npc, int part) {
    const auto& tints = npc.m_Looks.tints;
    // Indexed by LookGroupOf, so the entries must stand in the order of LookGroup.
    const int byGroup[] = {tints.helm, tints.armor, tints.weapon, tints.armorVariant, tints.horse};
    return static_cast<uint16_t>(byGroup[LookGroupOf(part)]);
}

// Shows the frame that is `step` of `steps` through the cycle that faces `direction`.
void PoseAt(KSprControl& control, int direction, int64_t step, int steps) {
    const int cycle = control.GetOneDirFrames();
    // Frames lie one direction after another. With 8 frames to a direction, sprite direction 3 and
    // step 5 of 20, this gives 8 * 3 + 5 * 8 / 20 = 26. `steps` must not be 0, and `step` must
    // stay below it, or the result runs into the next direction's frames.
    const int64_t frame = cycle * NearestSpriteDirection(direction, control.GetTotalDir()) + step * cycle / steps;
    control.SetCurFrame(static_cast<int>(frame));
}

void Animate(KSprControl& control, int direction, int frames, int frame) {
    // With a length given, the frame follows from the step alone, so one cycle lasts exactly as
    // long as the doing. Without one, the control keeps its own time from call to call.
    if (frames > 0) {
        PoseAt(control, direction, frame, frames);
    } else if (control.SetCurDir64(direction)) {
        control.GetNextFrame();
    }
}

// Gives the order in which to draw the parts, which goes by the last one that has a file.
const PartOrder* AnimateParts(std::span<KSprControl> parts, const KNpcResNode& type, int action, int direction,
                              int frames, int frame) {
    // These zeros serve for the sort lookup when no part has a file.
    int spriteDirection = 0;
    int spriteFrame = 0;
    for (KSprControl& part : parts) {
        if (!part.HasFile()) continue;
        Animate(part, direction, frames, frame);
        spriteDirection = part.GetCurDir();
        spriteFrame = part.GetCurFrame();
    }
    return type.GetSort(action, spriteDirection, spriteFrame);
}

void DrawNpcFigure(FigureView view, int npcTemplate, uint8_t alpha, int tint) {
    if (npcTemplate < 0 || npcTemplate >= MAX_NPC_TEMPLATE) return;
    // Template 0 stands in row 2 of the settings, hence the offset.
    const KNpcResNode* type = g_NpcResList.AddNpcRes(g_NpcSetting.GetValue(npcTemplate + 2, "NpcResType"));
    const SpriteAnimation* body = type ? type->GetPart(kWholeBodyPart, ACTION_STAND, 0) : nullptr;
    if (!body) return;

    KSprControl control;
    control.SetSprFile(*body);
    // One sprite frame lasts two world frames, and the remainder keeps the figure in the first
    // direction. With 16 frames to a direction, world frame 70 shows 35 % 16 = 3.
    control.SetCurFrame(static_cast<int>(CurrentWorld().m_nFrame / 2 % control.GetOneDirFrames()));
    KRUImage record = control.MakeRecord({}, alpha);
    record.nHue = static_cast<uint16_t>(tint);
    g_pRenderBridge->DrawPrimitives_Custom(view, record, GroupOfBodyPart(kWholeBodyPart), kWholeBodyPart, 0);
}

// LOOK_COUNT when the figure highlights nothing.
LookGroup HighlightedGroup(int figureGroup) {
    switch (figureGroup) {
        case KNpcRes::FIGURE_HELM: return LOOK_HELM;
        case KNpcRes::FIGURE_ARMOR: return LOOK_ARMOR;
        case KNpcRes::FIGURE_WEAPON: return LOOK_WEAPON;
        case KNpcRes::FIGURE_ARMOR_VARIANT: return LOOK_ARMOR_VARIANT;
        case KNpcRes::FIGURE_HORSE: return LOOK_HORSE;
        default: return LOOK_COUNT;
    }
}

std::array<int, LOOK_COUNT> FigureLooks(LookGroup highlighted, int look) {
    constexpr int kPlainLook = 18;
    // These suits come with a head of their own.
    constexpr int kFirstCostume = 42;
    constexpr int kLastCostume = 45;

    // In the order helm, armour, weapon, armour variant, horse; a group at kNoLook is meant to
    // show nothing unless it is the highlighted one.
    std::array<int, LOOK_COUNT> looks = {kPlainLook, kPlainLook, 0, kNoLook, kNoLook};
    // LOOK_COUNT is one past the end of the array, so it must not be used as an index.
    if (highlighted != LOOK_COUNT) looks[highlighted] = look;
    if (highlighted == LOOK_ARMOR && look >= kFirstCostume && look <= kLastCostume) looks[LOOK_HELM] = kNoLook;
    return looks;
}

void DrawPlayerFigure(FigureView view, const KNpcResNode& type, LookGroup highlighted, int look, uint8_t alpha,
                      int tint) {
    constexpr int kFigureCycle = 45;

    // A highlighted horse needs the riding pose; every other figure stands on foot.
    const int action =
        g_NpcResList.GetComposedActions().GetActionNo(highlighted == LOOK_HORSE ? "RideStand" : "FreeStand1");
    const auto looks = FigureLooks(highlighted, look);
    // Indexed by the body part itself, unlike KNpcRes::m_Parts, which goes by the type's tabled
    // index.
    std::array<KSprControl, kPartCount> parts;
    for (int part = 0; part < kPartCount; ++part) {
        if (const auto* animation = type.GetPart(part, action, looks[LookGroupOf(part)]))
            parts[part].SetSprFile(*animation);
    }

    const uint32_t now = CurrentWorld().m_nFrame;
    // The figure turns by one of the 64 directions every two world frames, while its pose runs
    // through a cycle of 45. At world frame 100 it faces direction 50 and shows step 10.
    const int direction = static_cast<int>(now / 2 % kDirectionCount);
    const PartOrder* order =
        AnimateParts(parts, type, action, direction, kFigureCycle, static_cast<int>(now % kFigureCycle));
    for (int place = 0; order && place < kPartCount; ++place) {
        const int part = (*order)[place];
        // Places that an order does not use hold -1, which must be skipped before `parts` is
        // indexed.
        if (!IsBodyPart(part) || !parts[part].HasFile()) continue;
        KRUImage record = parts[part].MakeRecord({}, alpha);
        if (LookGroupOf(part) == highlighted) record.nHue = static_cast<uint16_t>(tint);
        g_pRenderBridge->DrawPrimitives_Custom(view, record, GroupOfBodyPart(part), part, place);
    }
}

}  // namespace

// Advances the animations first and paints afterwards, since the order of the parts depends on the
// frame that they have reached. Each call moves the self-timed sprites on, so it should run once
// for each displayed frame.
void KNpcRes::Draw(int npc, int direction, int frames, int frame) {
    if (direction < 0 || frames < 0 || frame < 0 || !m_pNode || !g_pRenderBridge) return;
    // Off screen nothing below runs: the sprites stand still, no sound starts, and after-images
    // neither fade nor get captured.
    if (!IsOnScreen()) return g_pRenderBridge->DrawPrimitives_NpcRes(npc, 0, nullptr, PartGroup::None, 0, 0);

    if (m_Shadow.HasFile()) Animate(m_Shadow, direction, frames, frame);
    // Only the tabled parts, which lie first in the array, can have a file.
    const auto parts = std::span(m_Parts).first(m_pNode->GetTabledParts().size());
    const PartOrder* order = AnimateParts(parts, *m_pNode, m_nActionNo, direction, frames, frame);
    m_States.Animate();
    // Released as soon as it has played through, so that DrawSpecial further down hands over a
    // record without a file.
    if (m_Special.GetNextFrame(false) && m_Special.CheckEnd()) m_Special.Release();
    SoundAction(frames, frame);
    // Without an order nothing is painted, and m_Order keeps the one from the last successful
    // lookup.
    if (!order) return;
    m_Order = *order;

    const KNpc& owner = Npc[npc];
    // Raises the body and head effects and the special sprite of a rider with this template; the
    // shadow, the feet effects and the ring stay at height 0.
    const int lift = m_bRiding && owner.m_nSettingIdx == kMalePlayerTemplate ? kRiderLift : 0;
    const auto [x, y, z] = m_Position;
    m_States.Draw(npc, STATE_ANCHOR_BODY, {x, y, z + lift}, m_uAlpha);
    DrawSpecial(npc, lift);
    m_States.Draw(npc, STATE_ANCHOR_HEAD, {x, y, z + lift + owner.GetNpcPatePeopleInfo()}, m_uAlpha);
    g_pRenderBridge->DrawPrimitives_Shadow(npc, m_Shadow.MakeRecord({x, y, 0}, m_uAlpha));
    DrawBody(npc);
    m_States.Draw(npc, STATE_ANCHOR_FEET, {x, y, 0}, m_uAlpha);
    m_States.DrawRing(npc, m_eRing, {x, y, 0}, m_uAlpha);

    // Must come before the blur's Draw, which advances the counter that NowGetBlur tests. The new
    // copy is then painted in this same call, and the next one is due m_nBlurPeriod draws later.
    if (m_bBlur && (!m_pBlur || m_pBlur->NowGetBlur())) CaptureAfterImage(npc, m_Position, kAfterImageAlpha);
    // Runs with m_bBlur off too, so that copies already made fade out before the object is
    // dropped.
    if (m_pBlur && !m_pBlur->Draw(m_Position, m_nBlurPeriod)) DropAfterImages();
}

bool KNpcRes::IsOnScreen() const {
    // The map's y runs at twice the screen's scale.
    const MapPointF view = CurrentWorld().GetViewSize();
    const KRPosition2 centre = g_ScenePlace.GetFocus();
    // Half the view's width but its whole height, because of the doubled y. A view of 800 by 600
    // at scale 1 accepts distances up to 460 in x and 660 in y; at scale 2, 230 and 330.
    return static_cast<float>(std::abs(m_Position.nX - centre.nX)) <= (view.x / 2 + kScreenMargin) / g_nMapScale &&
           static_cast<float>(std::abs(m_Position.nY - centre.nY)) <= (view.y + kScreenMargin) / g_nMapScale;
}

// A step that comes back to an earlier one has begun the doing anew.
void KNpcRes::SoundAction(int frames, int frame) {
    // The division drops the remainder: a doing of 20 steps can sound in steps 0 to 4, and one
    // shorter than 4 steps, or of length 0, makes no sound.
    if (frame >= frames / 4) {
        m_nSoundedFrame = kNotSounding;
        return;
    }
    // Repeated draws of one step stay silent, as do later steps of the quarter. Going from step 3
    // back to 0 sounds again.
    if (m_nSoundedFrame == kNotSounding || frame < m_nSoundedFrame) PlaySound();
    m_nSoundedFrame = frame;
}

void KNpcRes::PlaySound() const {
    // An ordinary type has sound names too, but they are not played from here.
    if (m_pNode->IsComposed()) PlaySoundFile(ResolveSoundFile(m_pNode->GetActionSoundName(m_nActionNo)));
}

// A record without a file hides the effect that has just ended.
void KNpcRes::DrawSpecial(int npc, int lift) const {
    // The icon of a used item rises as it plays.
    static const SpriteName kUsedItem = "\\spr\\use_item.spr";
    // Frame 0 stands at -220 and each frame lifts it by another 50, so frame 3 stands at -370. Any
    // other file uses the offset given to SetSpecialSpr.
    const KRPosition2 offset =
        m_Special.GetFile() == kUsedItem ? KRPosition2{-18, -220 - 50 * m_Special.GetCurFrame()} : m_SpecialOffset;
    const KRPosition3 position = {m_Position.nX + offset.nX, m_Position.nY + offset.nY, m_Position.nZ + lift};
    g_pRenderBridge->DrawPrimitives_SpecialSpr(npc, m_Special.MakeRecord(position, m_uAlpha));
}

KRUImage KNpcRes::MakePartRecord(int npc, int part, KRPosition3 position, uint8_t alpha) const {
    // GetPart gives an empty control for an untabled part, so this is valid for every body part.
    // The tint is read anew for each record.
    KRUImage record = GetPart(part).MakeRecord(position, alpha);
    record.nHue = TintOf(Npc[npc], part);
    return record;
}

// Parts without a file are handed over too, which hides them.
void KNpcRes::DrawBody(int npc) const {
    for (int place = 0; place < kPartCount; ++place) {
        const int part = m_Order[place];
        if (!IsBodyPart(part)) continue;
        const KRUImage record = MakePartRecord(npc, part, m_Position, m_uAlpha);
        // Container 0 is the body itself; KNpcBlur numbers its copies from 1.
        g_pRenderBridge->DrawPrimitives_NpcRes(npc, 0, &record, GroupOfBodyPart(part), part, place);
    }
}

// Fills one slot of the ring with the frames that the parts show now, in the order found by the
// last Draw. The slot must be cleared before its parts are set and left afterwards, or the next
// capture would overwrite it.
void KNpcRes::CaptureAfterImage(int npc, KRPosition3 position, uint8_t alpha) {
    if (!m_pBlur) m_pBlur = std::make_unique<KNpcBlur>(npc);
    m_pBlur->ClearCurNo();
    for (int place = 0; place < kPartCount; ++place) {
        const int part = m_Order[place];
        if (GetPart(part).HasFile()) {
            m_pBlur->SetFile(part, place, MakePartRecord(npc, part, position, alpha));
        }
    }
    m_pBlur->SetNextNo();
}

void KNpcRes::MakeBlurLine(int npc, int x0, int y0, int z0, int x1, int y1, int z1) {
    const float length = std::hypot(static_cast<float>(x1 - x0), static_cast<float>(y1 - y0));
    // The length is measured in x and y only, but z shrinks by the same share. A dash of 800 gives
    // 0.5, so the copies cover its last 400 units.
    const float share = length > kLongestBlurLine ? kLongestBlurLine / length : 1;
    const auto shortened = [share](int delta) { return static_cast<int>(static_cast<float>(delta) * share); };
    const KRPosition3 line = {shortened(x1 - x0), shortened(y1 - y0), shortened(z1 - z0)};

    KRPosition3 point = {x1 - line.nX, y1 - line.nY, z1 - line.nZ};
    for (int copy = 0; copy < kAfterImageCount; ++copy) {
        // Whole units only, so the last copy can fall short of the end by less than
        // kAfterImageCount units on each axis.
        point.nX += line.nX / kAfterImageCount;
        point.nY += line.nY / kAfterImageCount;
        point.nZ += line.nZ / kAfterImageCount;
        // The copies grow stronger towards the end of the dash: 64, 80, 96 and so on. More than 12
        // copies would overflow the byte, as 64 + 12 * 16 is 256.
        CaptureAfterImage(npc, point, static_cast<uint8_t>(kBlurLineFirstAlpha + copy * kBlurLineAlphaStep));
    }
}

int KNpcRes::DrawMenuState(int height, int npc) {
    if (!m_pNode) {
        if (g_pRenderBridge) g_pRenderBridge->RemoveMenuByIdx(npc, kMenuSlot);
        return height;
    }
    // Added whether or not an icon shows, so whatever is stacked above keeps its height.
    height += kMenuIconHeight;
    // The frame is advanced before the bridge is tested, so the icon's time runs on without one.
    if (m_MenuIcon.GetNextFrame() && g_pRenderBridge) {
        const KRUImage record = m_MenuIcon.MakeRecord({m_Position.nX, m_Position.nY, height}, kOpaque);
        g_pRenderBridge->DrawPrimitives_MenuState(npc, kMenuSlot, record);
    }
    return height;
}

void KNpcRes::DrawCustom(int view, int figure, int playerClass, int group, int look, int transparency, int tint) {
    if (!g_pRenderBridge) return;
    // The low byte inverted: transparency 0 gives alpha 255, and 100 gives 155.
    const auto alpha = static_cast<uint8_t>(~transparency);
    if (group == FIGURE_NPC) return DrawNpcFigure(FigureView{view}, look, alpha, tint);

    const KNpcResNode* type = g_NpcResList.AddNpcRes(g_GetPlayerResType(figure == kMalePlayerTemplate, playerClass));
    if (type) DrawPlayerFigure(FigureView{view}, *type, HighlightedGroup(group), look, alpha, tint);
}
