// The refusals and results that the server sends as the number of a text.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "base/format.h"
#include "base/game_text.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/protocol/handlers.h"
#include "core/world/object_set.h"
#include "net/protocol/world_messages.h"

namespace {

using enum ShownMessage;

constexpr size_t kMaxParameterLength = 127;
constexpr int kMillisecondsPerMinute = 60'000;

// A notice whose wording is fixed, so the message's parameter plays no part in it. The defaults
// let a row stop after its text; a row names the other fields only when the notice needs its own
// kind, sub-kind or priority.
struct PlainMessage {
    ShownMessage number;
    DisplayView text;
    SystemMessageKind kind = SMT_NORMAL;
    SystemMessageSubKind subKind = SMCT_NONE;
    uint8_t priority = 0;
};

// s2cShowMsg searches this table first and returns on a hit, so a number listed here never reaches
// the switches below. A notice that needs a name or an amount must therefore stay out of the
// table. The rows may stand in any order as long as each number occurs once; of two equal numbers
// the earlier would win.
constexpr PlainMessage kPlainMessages[] = {
    {kLevelLimit, "Bạn đã đạt giới hạn cấp không thể nhận kinh nghiệm"},
    {kNoSuchTeam, "Nhóm mà bạn vừa tương tác không tồn tại"},
    {kJoinedTeamFull, "Nhóm mà bạn vừa đồng ý gia nhập đã đủ thành viên"},
    {kNoviceTeam, "Bạn không thể tham gia nhóm của người chơi mới", SMT_NORMAL, SMCT_NONE, 3},
    {kOthersItem, "Bạn không thể lấy vật phẩm của người khác"},
    {kItemTooFar, "Vật phẩm quá xa không thể lấy"},
    {kTradeBagFull, "Khoảng trống trong túi của Bạn không đủ!", SMT_SYSTEM, SMCT_NOTICE, 1},
    {kMoneyLimit, "Tiền của Bạn vượt quá giới hạn!", SMT_SYSTEM, SMCT_NOTICE, 1},
    {kOthersMoney, "Bạn không thể lấy tiền của người khác"},
    {kCannotCreateTeam, "Bạn hiện giờ không thể lập nhóm!"},
    {kAppliedTeamFull, "Nhóm mà bạn xin phép gia nhập đã đủ thành viên"},
    {kAppliedTeamOtherCamp, "Nhóm mà bạn xin phép gia nhập không cùng phe với bạn"},
    {kOwnTeamFull, "Nhóm của bạn hiện tại đã đủ số lượng"},
    {kTargetOtherCamp, "Đối phương hiện giờ không cùng phe với bạn!"},
    {kTargetCannotTeam, "Đối phương hiện giờ không thể lập nhóm!"},
    {kNoviceCannotPK, "Bạn là tân thủ, không thể thay đổi thành phe PK!"},
    {kNotInFightMode, "Bạn hiện giờ đang ở trong trạng thái phi chiến đấu!"},
    {kNoviceCannotFeud, "Người mới không thể giết thù!"},
    {kInDuel, "Bạn đang cùng với người khác trao đổi ý kiến!"},
    {kInFeud, "Bạn đang cùng với người khác giết thù!"},
    {kCannotKillTarget, "Bạn không thể giết người này!"},
    {kTargetNotInFightMode, "Đối phương đang ở trong trạng thái phi chiến đấu!"},
    {kTargetInFeud, "Đối phương đang cùng với người khác giết thù!"},
    {kCannotFeud, "Bạn hiện giờ không thể cừu sát!"},
    {kCampLockedByState, "Trạng thái đặc biệt không thể chuyển phe chiến đấu"},
    {kCampLockedByTeam, "Thành viên tổ đội không thể tự ý chuyển trạng thái chiến đấu"},
    {kPKValueTooHigh, "Điểm PK của bạn quá nhiều, không thể hạ thủ được!"},
    {kExperienceTooLow, "Điểm kinh nghiệm âm của bạn quá nhiều, không thể hạ thủ được!"},
    {kDied, "Bạn đã bị trọng thương", SMT_PLAYER, SMCT_DEATH},
    {kDiedMayRevive,
     "Bạn đã bị trọng thương<enter>Chọn <color=0,255,0>Về thành<color> sẽ về thành gần nhất<enter>Chọn "
     "<color=0,255,0>Phục sinh<color> sẽ mất <color=255,255,0>2 Tiền đồng<color> nhưng phục sinh tại chỗ",
     SMT_PLAYER, SMCT_DEATH_CHOICE},
    {kUnprotectedState, "Trạng thái không được bảo vệ không thể thực hiện"},
    {kSelfUnprotected, "Bạn trong trạng thái không được bảo vệ không thể thực hiện"},
    {kBagFull, "Khoảng trống trong túi không đủ", SMT_SYSTEM, SMCT_NOTICE},
    {kNoMoney, "Bạn không có đủ tiền", SMT_SYSTEM, SMCT_NOTICE},
    {kNoCoins, "Bạn không có đủ Xu", SMT_SYSTEM, SMCT_NOTICE},
    {kNoBoundCoins, "Bạn không có đủ Xu", SMT_SYSTEM, SMCT_NOTICE},
    {kNoFortune, "Bạn không có đủ phúc duyên", SMT_SYSTEM, SMCT_NOTICE},
    {kNoReputation, "Bạn không có đủ danh vọng", SMT_SYSTEM, SMCT_NOTICE},
    {kNoSavings, "Bạn không có đủ tích lũy", SMT_SYSTEM, SMCT_NOTICE},
    {kNoHonour, "Bạn không có đủ vinh dự", SMT_SYSTEM, SMCT_NOTICE},
    {kNoPrestige, "Bạn không có đủ uy danh", SMT_SYSTEM, SMCT_NOTICE},
    {kUnlockFirst, "Bạn phải giải mã khóa trước!"},
    {kCannotDrop, "Vật phẩm này không được tùy ý vứt bỏ"},
    {kCannotHandle, "Vật phẩm này không thể thao tác"},
    {kNoTownPortalHere, "Không thể sử dụng thổ địa phù ở đây", SMT_SYSTEM, SMCT_NOTICE},
    {kBrokenBeyondRepair, "Trang bị đã hư hỏng hoàn toàn không thể sửa chữa bằng phương pháp bình thường"},
    {kSameKindPresent, "Hiện đã có vật phẩm đồng loại rồi"},
    {kNotForShortcut, "Thanh phím tắt không thể đặt vào vật phẩm này!"},
    {kEnchaseDone, "Hợp thành thành công!"},
    {kEnchaseFailed, "Hợp thành thất bại, xin đừng nản chí!"},
    {kEnchaseNoMoney, "Tiền của bạn không đủ! Hợp thành thất bại!"},
    {kEnchaseWrongMaterial, "Bạn còn thiếu hoặc đã đặt sai vật liệu! Xin kiểm tra lại!"},
    {kEnchaseMismatch, "Trang bị và khoáng thạch của bạn có sự khác biệt thuộc tính, không thể thực hiện thao tác!"},
    {kMeridianNoMaterial, "Nguyên liệu xung huyệt không đủ!"},
    {kMeridianDone, "Xung huyệt thành công!"},
    {kMeridianFailed, "Xung huyệt thất bại!"},
};

const GameText& CaptainName() { return g_Team[0].m_Lines[0].name; }

void PostTeamNotice(const GameText& text) { PostSystemMessage(text, SMT_TEAM, SMCT_NOTICE, 1); }

// The message identifies the character by name and not by id, so the player is recognised by
// comparing names. Being expelled oneself goes out as a team notice; for somebody else an ordinary
// system message is enough.
void ShowKicked(std::string_view name) {
    if (name == LocalPlayer().Body().m_strName) {
        PostTeamNotice("Bạn bị khai trừ khỏi nhóm"_tcvn);
    } else {
        PostSystemMessage(t_sprintf("%s bị khai trừ khỏi nhóm"_tcvn, name));
    }
}

// The message carries no name, so both the role and the captain's name come from the client's own
// team record. That record must still be filled in when this runs, before s2cLeaveTeam releases
// it.
void ShowDismissed() {
    const KPlayerTeam& team = LocalPlayer().m_cTeam;
    if (!team.m_bInTeam) return;
    PostTeamNotice(team.IsCaptain() ? "Bạn đã giải tán nhóm của mình"_tcvn
                                    : t_sprintf("%s giải tán nhóm!"_tcvn, CaptainName()));
}

// Only words the notice; the record itself is changed by s2cLeaveTeam. The player's own id gives a
// text with the captain's name, a member's id one with that member's name, and an id that the
// record does not hold shows nothing.
void ShowLeft(int id) {
    if (!LocalPlayer().m_cTeam.m_bInTeam) return;
    if (static_cast<uint32_t>(id) == LocalPlayer().Body().GetID()) {
        PostSystemMessage(t_sprintf("Bạn đã rời khỏi nhóm của %s"_tcvn, CaptainName()));
    } else if (const int slot = g_Team[0].FindMemberID(id); slot != KTeam::kNone) {
        PostSystemMessage(t_sprintf("%s rời khỏi nhóm"_tcvn, g_Team[0].m_Lines[slot + 1].name));
    }
}

// The id only decides whether to speak: unless it sits in one of the member slots, nothing is
// shown. The failure and its reason are posted as two messages, in that order.
void ShowCaptainChangeFailed(int id) {
    if (g_Team[0].FindMemberID(id) == KTeam::kNone) return;
    PostSystemMessage("Đảm nhận nhóm trưởng thất bại!"_tcvn);
    PostSystemMessage("Không thể giao chức vụ đội trưởng cho người mới chơi"_tcvn);
}

// For notices that set no kind, sub-kind or priority of their own. The values must match the
// placeholders of the format in number, order and type.
template <typename... Values>
void Show(const GameText& format, const Values&... values) {
    PostSystemMessage(t_sprintf(format, values...));
}

// The server sends the character's id and the name is looked up among the characters the client
// holds. When there is none with that id, the notice is dropped rather than shown without a name.
void ShowAboutCharacter(const GameText& format, int id) {
    if (const KNpc* npc = FindHeldNpc(static_cast<uint32_t>(id))) Show(format, npc->m_strName);
}

// Handles the notices whose parameter is a number: an amount, a limit, a time or a character's id.
// It runs only after s2cShowMsg has found a whole 32-bit value in the message, and a number
// without a case here is ignored.
void ShowWithNumber(ShownMessage number, int value) {
    switch (number) {
        case kLeftTeam: return ShowLeft(value);
        case kCaptainChangeFailed: return ShowCaptainChangeFailed(value);
        case kMoneyLost: return Show("Bạn bị mất %d tiền"_tcvn, value);
        case kTradeRefused: return ShowAboutCharacter("%s cự tuyệt giao dịch với Bạn!"_tcvn, value);
        case kPKValueLocked:
            return Show("Hiện giờ PK của bạn >= %d, trước khi PK xin hãy hủy bỏ trạng thái khóa bảo hiểm"_tcvn, value);
        // The wait arrives in milliseconds and the division drops the remainder: 150,000 shows as
        // 2 minutes, and anything below 60,000 as 0.
        case kCampChangeWait: return Show("Muốn đổi phe phải chờ %d phút sau!"_tcvn, value / kMillisecondsPerMinute);
        case kTargetUnprotected:
            return ShowAboutCharacter("%s trong trạng thái không được bảo vệ không thể thực hiện"_tcvn, value);
        default: return;
    }
}

// Tries the fixed texts first, then the notices with a text or a name from the client's records,
// and last those with a number. Each number is thus answered in one place, and one that is unknown
// to all three passes without a notice.
void s2cShowMsg(const ShowMsgMessage& message, ByteReader parameter) {
    const ShownMessage number = message.number;
    const auto plain = std::ranges::find(kPlainMessages, number, &PlainMessage::number);
    if (plain != std::end(kPlainMessages)) {
        // The table holds display text, which is turned into game text only here. The literals in
        // the cases below carry the _tcvn suffix and need no such step.
        return PostSystemMessage(utf2tcvn(plain->text), plain->kind, plain->subKind, plain->priority);
    }

    // The same bytes are a number for some notices and a text for others, so both readings are
    // prepared before the switch. The number is peeked at first, which leaves the reader where it
    // is; if the text were read first, the number would be taken from behind it. The value stays
    // empty when fewer than four bytes follow the record.
    const std::optional<int32_t> value = parameter.Peek<int32_t>();
    // A text longer than the limit is cut, and a shorter one is kept whole. The view refers to the
    // message's own bytes, so it must not be kept after this call.
    const std::string_view text = parameter.ReadCString().substr(0, kMaxParameterLength);
    // The two trade notices do not carry the partner's name, so it comes from the client's trade
    // record, which must still describe that trade when the notice arrives.
    const GameText& partner = LocalPlayer().m_cTrade.m_szPartnerName;
    switch (number) {
        case kKickedFromTeam: return ShowKicked(text);
        case kTeamDismissed: return ShowDismissed();
        case kTeamInviteRefused: return Show("Người chơi %s từ chối lời gia nhập tổ đội của nhóm bạn"_tcvn, text);
        case kJoinedTeam:
            return PostSystemMessage(t_sprintf("Bạn đã tham gia nhóm của %s"_tcvn, CaptainName()), SMT_TEAM,
                                     SMCT_TEAM_JOINED, 3);
        case kPartnerBagFull: return Show("%s khoảng trống trong túi không đủ!"_tcvn, partner);
        case kPartnerMoneyLimit: return Show("Tiền của %s vượt quá giới hạn!"_tcvn, partner);
        // The message does not say the item's quality, so it has the colour of a plain one.
        case kItemReceived: return Show("Bạn nhận được <color=%d>%s<color>"_tcvn, ObjSet.GetNameColor(0), text);
        case kTeamInviteSent: return Show("Bạn gửi đến %s lời mời gia nhập tổ đội"_tcvn, text);
        case kItemLost: return Show("Bạn đã bị mất %s"_tcvn, text);
        default:
            // Without a whole number there is nothing to fill into the text, so a message that is
            // too short shows no notice.
            if (value) ShowWithNumber(number, *value);
    }
}

}  // namespace

// Because s2cShowMsg takes a second argument, this picks the overload of On that passes along the
// bytes after the fixed record. Those bytes are the notice's parameter.
void AddShownMessageHandler(KProtocolProcess& table) { table.On(s2cShowMsg); }
