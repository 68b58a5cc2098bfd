/*
 * Builds and places what hangs above one character, as children of a single node that Refresh
 * updates in place. Refresh picks the parts by kind and passes them heights derived from the
 * character's own height. The name label is the one child made in the constructor, and badge,
 * bubbles and chat are placed from its position or width, so RefreshName has to run before them.
 * The other child pointers are null while there is nothing to show. Texts and file names from the
 * last call are kept, so that costly nodes are rebuilt only on a change.
 */
#include "game/paint/npc_info_node.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/format.h"
#include "base/timer.h"
#include "core/npc/npc.h"
#include "core/options.h"
#include "core/player/player.h"
#include "core/player/player_set.h"
#include "core/world/sub_world.h"
#include "engine/rich_text.h"
#include "game/paint/game_label.h"
#include "game/paint/life_bar.h"
#include "scene/sprite_frames.h"
#include "ui/base/show_sprite.h"
#include "ui/social/emoji.h"

namespace {

constexpr float kNameSize = 14;
constexpr float kRankSize = 8;
constexpr float kChatSize = 12;

// Heights, in screen units.
constexpr int kLineStep = 15;
constexpr int kCaptionRoom = 16;
constexpr int kTitlePictureLift = 50;
constexpr int kTalkerNameLift = 50;
constexpr int kBubbleLift = 10;
constexpr int kChatLift = 40;

constexpr float kChatTextWidth = 110;
constexpr float kChatBubbleWidth = 120;
constexpr float kChatInset = 4;
constexpr float kShortChatRoom = 20;  // what the bubble is higher than its text
constexpr float kTallChatRoom = 40;
constexpr int kBadgeGap = 2;
constexpr int kLastRankWithBadge = 100;
// Loop counts per title frame: with 4 frames, count 57 gives 57 / 10 % 4 = 1.
constexpr uint32_t kStepsPerTitleFrame = 10;

constexpr engine::Color kTitleColor{255, 0, 200};

engine::Color MarkColor(NPCMARK mark) {
    switch (mark) {
        case MARK_NONE: return engine::kWhite;
        case MARK_ELITE: return {101, 105, 215};
        case MARK_GOLD_BOSS: return {255, 217, 78};
        default: return engine::kBlack;
    }
}

engine::Color CampColor(NPCCAMP camp) {
    constexpr engine::Color kFromNeutral[] = {{238, 18, 137}, {255, 255, 251}, {85, 255, 145},  {230, 222, 75},
                                              {76, 76, 238},  {203, 76, 255},  {209, 170, 110}, {255, 0, 0}};
    // The table starts at CAMP_NEUTRAL, so the camp is shifted before indexing. The range test
    // keeps a camp below neutral or past the last one from reading outside the table, and such a
    // camp is white.
    return camp >= CAMP_NEUTRAL && camp < CAMP_COUNT ? kFromNeutral[camp - CAMP_NEUTRAL] : engine::kWhite;
}

// Appends to whatever the text holds, so the caller must first reset it to the bare name, or the
// words would pile up from call to call. The conditions are tested independently, and several
// words can follow one name.
void AppendStateWords(GameText& text, const KNpc& npc) {
    if (npc.m_Condition.frozen) text += "(Băng)"_tcvn;
    if (npc.m_Condition.stunned) text += "(Choáng)"_tcvn;
    if (npc.m_Condition.poisoned) text += "(Bỏng)"_tcvn;
    if (npc.m_Condition.invisible) text += "(ẩn)"_tcvn;
    if (npc.GetDoing() == DO_HURT) text += "(Thọ thương)"_tcvn;
    if (npc.GetDoing() == DO_KNOCKBACK) text += "(Lui)"_tcvn;
    if (npc.GetDoing() == DO_DRAG) text += "(Kéo)"_tcvn;
    if (!npc.CheckCanMove()) text += "(Định)"_tcvn;
    if (npc.IsNpcStateGraphicsExist(kStateGraphicPinned)) text += "(Định)"_tcvn;
}

SpriteName AutoPlayBubble() {
    static const SpriteName kRoute = "\\spr\\Ui4\\表情泡泡\\寻路.spr"_gbk;
    static const SpriteName kHunt = "\\spr\\Ui4\\表情泡泡\\猎杀.spr"_gbk;
    // Following a route on the map wins over the AI being active. With neither, the empty name
    // makes RefreshBubble take the bubble away.
    if (LocalPlayer().m_nAutoPathMode == AUTO_PATH_MAP) return kRoute;
    return LocalPlayer().m_cAI.IsActiving() ? kHunt : SpriteName();
}

engine::TexturePtr TitleFrame(SpriteName file) {
    const SpriteFrame first = _getinidata.GetFrameTexture(file);
    // The first frame is fetched only for the frame count. Without it there is nothing to divide
    // by, so the function ends before the modulo.
    if (!first) return nullptr;
    const auto frame = static_cast<int>(g_SubWorldSet.m_nLoopCount / kStepsPerTitleFrame % first.info.frames);
    return _getinidata.GetFrameTexture(file, frame).texture;
}

// Takes the pointer by reference and nulls it before the node is removed, so the member never
// points to a removed child. A null pointer is accepted, which lets callers drop without asking
// first.
template <class T>
void Drop(T*& node) {
    if (node) std::exchange(node, nullptr)->RemoveFromParent();
}

}  // namespace

NpcInfoNode::NpcInfoNode() : m_pName(&Add<GameLabel>(kNameSize)) {}

void NpcInfoNode::Refresh(const KNpc& npc, NPCKIND kind) {
    const int head = npc.GetNpcPate();
    switch (kind) {
        case KIND_NORMAL:
            RefreshName(npc, MarkColor(npc.GetMark()), head);
            RefreshLifeBar(npc, head);
            RefreshChat(npc.m_Chat.text, false);
            break;
        case KIND_PLAYER: RefreshPlayer(npc, head); break;
        case KIND_DIALOGER:
        case KIND_BYSTANDER:
            // Talkers have the name at half their height plus a fixed lift: a head of 80 gives 40
            // + 50 = 90.
            RefreshName(npc, engine::kWhite, head / 2 + kTalkerNameLift);
            RefreshChat(npc.m_Chat.text, false);
            break;
        case KIND_COMPANION:
            RefreshLine(m_pCaption, npc.GetHostName(), CampColor(npc.GetCamp()), head + kLineStep);
            RefreshName(npc, CampColor(npc.GetCamp()), head);
            RefreshLifeBar(npc, head);
            break;
        // A kind without a case of its own gets just a name, at the height of the feet.
        default: RefreshName(npc, engine::kWhite, 0); break;
    }
}

void NpcInfoNode::RefreshPlayer(const KNpc& npc, int head) {
    const NpcPlayerInfo& info = npc.GetPlayerInfo();
    const engine::Color color = CampColor(npc.GetCamp());
    RefreshLine(m_pCaption, info.guildName, color, head + kLineStep);
    // A guild line sits at head + 15, so the title moves up by 16 to clear it. For a head of 100,
    // a title text stands at 131 with a guild and at 115 without one.
    RefreshTitle(info.title, info.guildName.empty() ? head : head + kCaptionRoom);
    RefreshName(npc, color, head);
    RefreshLifeBar(npc, head);
    // Measures the name label, so it must follow RefreshName, which may have changed the width.
    RefreshBadge(info.topServerRank);
    // AutoPlayBubble takes no character and reads LocalPlayer(), so it is consulted only where
    // IsPlayer() holds.
    if (npc.IsPlayer()) RefreshBubble(m_AutoPlay, AutoPlayBubble());
    RefreshChat(npc.m_Chat.text, true);
    RefreshEmote(npc);
}

void NpcInfoNode::RefreshName(const KNpc& npc, engine::Color color, int height) {
    m_NameText = npc.m_strName;
    AppendStateWords(m_NameText, npc);
    m_pName->Show(m_NameText, color);
    m_pName->SetPosition({0, height});
}

void NpcInfoNode::RefreshLifeBar(const KNpc& npc, int head) {
    if (!m_pLifeBar) m_pLifeBar = &Add<LifeBar>(npc);
    m_pLifeBar->Refresh(npc);
    m_pLifeBar->SetPosition({0, head - kLineStep});
}

// The label is passed by reference because this method both creates and drops the member it
// belongs to. The caption and the title text share it.
void NpcInfoNode::RefreshLine(GameLabel*& label, std::string_view text, engine::Color color, int height) {
    if (text.empty()) return Drop(label);
    if (!label) label = &Add<GameLabel>(kNameSize);
    label->Show(text, color);
    label->SetPosition({0, height});
}

void NpcInfoNode::RefreshTitle(int titleId, int base) {
    if (titleId == 0 || GetCoreOption(OPTION_HIDE_TITLES) != 0) {
        Drop(m_pTitleText);
        Drop(m_pTitlePicture);
        return;
    }
    const KPlayerTitle* title = PlayerSet.GetTitle(titleId);
    if (!title) return;
    // A title shows as a picture or as text. One with a picture passes an empty text here, which
    // removes a label left by an earlier title.
    RefreshLine(m_pTitleText, title->picture.empty() ? title->name : std::string_view(), kTitleColor, base + kLineStep);

    const auto picture = TitleFrame(title->picture);
    if (!picture) return Drop(m_pTitlePicture);
    if (!m_pTitlePicture) m_pTitlePicture = &Add<engine::Sprite>();
    m_pTitlePicture->SetPicture(picture);
    m_pTitlePicture->SetPosition({0, base + kTitlePictureLift});
}

void NpcInfoNode::RefreshBadge(int rank) {
    if (rank < 1 || rank > kLastRankWithBadge) return Drop(m_pBadge);
    if (!m_pBadge) {
        m_pBadge = &Add<engine::Sprite>("ui/topserver.png");
        m_pBadge->Add<engine::Label>({.at = {m_pBadge->Width() / 2, 0}}, DisplayNumber(rank),
                                     engine::TextStyle{.size = kRankSize, .color = engine::kYellow});
    }
    // Takes the name as centred on x 0. A name 61 wide starts at -30.5, cut to -30, and a badge 20
    // wide then goes to -30 - 10 - 2 = -42. Cutting the fractions keeps the badge on whole units.
    const float nameLeft = std::trunc(-m_pName->Width() / 2);
    m_pBadge->SetPosition({std::trunc(nameLeft - m_pBadge->Width() / 2 - kBadgeGap), m_pName->Position().y});
}

void NpcInfoNode::RefreshBubble(Bubble& bubble, SpriteName file) {
    // A sprite is tied to the file it was made with, so a new name drops it and the code below
    // makes another. An empty name that replaces a file has its sprite removed here too, before
    // the early return.
    if (std::exchange(bubble.file, file) != file) Drop(bubble.sprite);
    if (file.empty()) return;
    if (!bubble.sprite) bubble.sprite = &Add<KuiShowSprite>(file);
    bubble.sprite->SetPosition(m_pName->Position() + engine::Vec2(-bubble.sprite->Width() / 2, kBubbleLift));
}

// The signed difference holds across the wrap: an end time of 20 seen at clock 4294967290 leaves
// 26 milliseconds, while a direct comparison would call it over.
void NpcInfoNode::RefreshEmote(const KNpc& npc) {
    const NpcChat& chat = npc.m_Chat;
    // Compared by their difference, since the frame clock wraps.
    const bool shown = chat.face >= 0 && static_cast<int32_t>(chat.faceEndTime - IR_GetCurrentTime()) > 0;
    // The file name is formatted only when the face changes; face 7 ends in 07.spr. The initial -1
    // matches no face that can be shown, so the first one is formatted. The number outlives a
    // hidden bubble, so the same face can reuse its name.
    if (shown && std::exchange(m_nEmote, chat.face) != chat.face) {
        m_EmoteFile = Format("\\spr\\ui4\\emote\\%02d.spr", chat.face);
    }
    RefreshBubble(m_Emote, shown ? m_EmoteFile : SpriteName());
}

void NpcInfoNode::RefreshChat(const GameText& text, bool tall) {
    if (text.empty()) {
        // Forgets the text together with the bubble. Otherwise the same words said again would
        // count as unchanged and the new bubble would stay empty.
        m_ChatText.clear();
        return Drop(m_pChatBubble);
    }
    if (!m_pChatBubble) {
        m_pChatBubble = &Add<engine::NineSlice>({.anchor = engine::kTopCenter}, "ui/chatbg.png");
        // The text node is a child of the bubble and goes with it, but m_pChat is not nulled then.
        // Whether it may be used depends on m_pChatBubble alone.
        m_pChat = &m_pChatBubble->Add<engine::RichText>(kChatTextWidth);
    }
    // Layout is done only for a new text, and `tall` counts only then. A text 30 high gets a
    // bubble of 70 when tall and 50 otherwise; with a first row of 14, the tall one places its
    // text at 70 - 4 - 14 = 52.
    if (text != m_ChatText) {
        m_ChatText = text;
        m_pChat->Clear();
        Emoji::genRichElement(*m_pChat, tcvn2utf8(text), {.size = kChatSize});
        const float height = m_pChat->Height() + (tall ? kTallChatRoom : kShortChatRoom);
        m_pChatBubble->SetSize({kChatBubbleWidth, height});
        m_pChat->SetPosition({kChatInset, height - kChatInset - m_pChat->FirstRowHeight()});
    }
    // Done on every call, since the name can move while the text stays. Half the bubble's height
    // is added so that a longer text grows upwards, away from the name.
    m_pChatBubble->SetPosition({0, std::trunc(m_pChatBubble->Height() / 2) + m_pName->Position().y + kChatLift});
}
