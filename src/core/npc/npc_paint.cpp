// Painting a character, and what is stacked above it.
#include "base/encoded_text.h"
#include "base/string_util.h"
#include "base/timer.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/options.h"
#include "scene/render_bridge.h"

namespace {

// Heights, in map units.
constexpr int kPlayerHeight = 144;
constexpr int kSaddleHeight = 38;
constexpr int kSeatedDrop = 50;
constexpr int kLifeBarHeight = 3;
constexpr int kNameGap = 5;
constexpr int kCaptionHeight = 15;

// First bytes that say what a chat text is.
constexpr char kChatFace = 7;
constexpr char kChatPlain = 9;
constexpr char kChatOnNewLine = '\n';

constexpr size_t kMaxChatLength = 255;
constexpr uint32_t kFaceMilliseconds = 10'000;

// Goes half of the shorter way round, so the body turns smoothly over several paints. From 60 to 4
// the difference of -56 becomes 8, and the result is 64, wrapped to 0. A difference of 1 halves to
// 0, so the shown direction can rest one unit off.
int TurnedHalfway(int shown, int facing) {
    int turn = facing - shown;
    if (turn > kDirectionCount / 2) turn -= kDirectionCount;
    if (turn < -kDirectionCount / 2) turn += kDirectionCount;
    return WrapDirection(shown + turn / 2);
}

// The text must not be empty, which SetChatInfo sees to. The plain marker is cut off, while a
// leading line break is kept behind a space, with one character less of the text to make room for
// it.
GameText BubbleText(std::string_view text) {
    if (text.front() == kChatPlain) return GameText(text.substr(1, kMaxChatLength));
    if (text.front() == kChatOnNewLine) return " " + GameText(text.substr(0, kMaxChatLength - 2));
    return GameText(text.substr(0, kMaxChatLength - 1));
}

}  // namespace

void KNpc::Paint() {
    if (!g_pRenderBridge) return;
    // An invisible character vanishes for others, but the local player still sees the own body,
    // drawn with kInvisibleAlpha below.
    if (GetCamp() == CAMP_HIDDEN || (m_Condition.invisible && !IsPlayer())) {
        return g_pRenderBridge->MoveObject(ContainerKind::Character, m_nIndex, 0, true, 0, 0, 0);
    }
    if (IsHiddenByOptions()) return g_pRenderBridge->DrawPrimitives_NpcRes(m_nIndex, 0, nullptr, PartGroup::None, 0, 0);

    m_nShownDir = TurnedHalfway(m_nShownDir, WrapDirection(m_nDir));
    m_Res.SetAlpha(m_Condition.invisible ? KNpcRes::kInvisibleAlpha : KNpcRes::kOpaque);
    m_Res.Draw(m_nIndex, m_nShownDir, m_nFrames, m_nFrame);
    DrawMenuState(GetNpcPateMenuState());
}

// The local player is asked about first, being of the player kind too: the option that hides
// players must not hide the own body.
bool KNpc::IsHiddenByOptions() const {
    if (IsPlayer()) return false;
    if (!IsKindPlayer()) return GetCoreOption(OPTION_HIDE_NPCS) != 0;
    return GetCoreOption(OPTION_HIDE_PLAYERS) != 0 || !NpcSet.IsPlayerShown(m_nIndex);
}

void KNpc::DrawMenuState(int height) {
    const bool hasIcon = GetMenuState() != 0;
    if (hasIcon) {
        m_Res.DrawMenuState(height, m_nIndex);
    } else if (m_bMenuStateDrawn) {
        // Removed once, at the first paint after the icon has gone. The flag keeps later paints
        // from repeating the call.
        g_pRenderBridge->RemoveMenuByIdx(m_nIndex, 0);
    }
    m_bMenuStateDrawn = hasIcon;
}

void KNpc::PaintOther() const {
    if (g_pRenderBridge) g_pRenderBridge->DrawPrimitives_NpcOther(m_nIndex, GetKind(), false);
}

void KNpc::PaintFlyChar() {
    const MapPoint at = GetMpsPos();
    m_FlyNumbers.Paint(m_nIndex, at.x, at.y);
}

void KNpc::AddFlyChar(int kind, int value) {
    // This value is a marker, not an amount, so it shows an effect on the body and no number.
    if (value == kFlyShielded) {
        m_Res.SetSpecialSpr("\\spr\\skill\\magic\\金刚护体.spr"_gbk);
    } else {
        m_FlyNumbers.Add(kind, value);
    }
}

void KNpc::ClearFlyChar() { m_FlyNumbers.Clear(m_nIndex); }

// The head sinks only in the last fifth of sitting down.
int KNpc::GetSeatedDrop() const {
    // With 20 frames the drop is 0 up to frame 15, jumps to 40 at frame 16 and reaches 47 at frame
    // 19. The test for m_nFrames also guards the division.
    const bool low = GetDoing() == DO_SIT && m_nFrames > 0 && m_nFrame * 10 / m_nFrames >= 8;
    return low ? m_nFrame * kSeatedDrop / m_nFrames : 0;
}

bool KNpc::ShowsLifeBar() const { return NpcSet.CheckShowLife() && GetKind() <= KIND_PLAYER && m_Cur.lifeMax > 0; }

int KNpc::GetCaptionsHeight() const {
    if (!IsKindPlayer() || !NpcSet.CheckShowName()) return 0;
    return (GetPlayerInfo().title != 0 ? kCaptionHeight : 0) + (GetPlayerInfo().guildName.empty() ? 0 : kCaptionHeight);
}

// Includes m_nHeight, so whatever is stacked on it rises with a jump. Creatures and transformed
// players are measured by the template's stature. A player in the own body stands 144 high, or 182
// on a horse.
int KNpc::GetNpcPate() const {
    if (!IsKindPlayer() || m_Looks.transformation != kNoTransformation) return m_nHeight + m_nStature;
    const int standing = m_nHeight + kPlayerHeight;
    if (GetCamp() == CAMP_HIDDEN) return standing;
    return standing - GetSeatedDrop() + (m_Looks.riding && m_Looks.horse >= 0 ? kSaddleHeight : 0);
}

// Counts only what is stacked above the head, without the body's height. With a life bar, names
// shown, a title and a guild, that is 3 + 5 + 30 = 38 for a standing player.
int KNpc::GetNpcPatePeopleInfo() const {
    if (GetCamp() == CAMP_HIDDEN) return 0;
    const int bar = ShowsLifeBar() ? kLifeBarHeight + (NpcSet.CheckShowName() ? kNameGap : 0) : 0;
    return bar + GetCaptionsHeight() - GetSeatedDrop();
}

int KNpc::GetNpcPateMenuState() const {
    int height = GetNpcPate() + (ShowsLifeBar() ? kLifeBarHeight : 0);
    // Here the gap for the name is added even when no life bar is shown, unlike in
    // GetNpcPatePeopleInfo.
    if (height != 0 && NpcSet.CheckShowName()) height += kNameGap;
    return height + GetCaptionsHeight();
}

bool KNpc::SetChatInfo(std::string_view text) {
    // Emptiness is tested first because front() needs a character. A lone plain marker would leave
    // an empty bubble.
    if (text.empty() || (text.front() == kChatPlain && text.size() == 1)) return false;
    if (text.front() == kChatFace) {
        const int face = ParseInteger(text.substr(1));
        if (face < 0) return false;
        m_Chat.face = face;
        // A face stores the time when it ends, a text the time when it began. Setting one leaves
        // the other as it is.
        m_Chat.faceEndTime = IR_GetCurrentTime() + kFaceMilliseconds;
    } else {
        m_Chat.text = TEncodeText(BubbleText(text));
        m_Chat.time = IR_GetCurrentTime();
    }
    return true;
}

void KNpc::SetInstantSpr(int effect) {
    const std::string_view sprite = NpcSet.m_InstantSpecial.GetSprName(effect);
    // An effect without a sprite name leaves the current special sprite alone.
    if (!sprite.empty()) m_Res.SetSpecialSpr(sprite);
}

void KNpc::SetMenuState(int state) { m_Res.SetMenuState(state); }

int KNpc::GetMenuState() const { return m_Res.GetMenuState(); }

void KNpc::RemoveRes(bool withAfterImages) { m_Res.Remove(m_nIndex, withAfterImages); }
