// Three errands in town, which bring up the input pad, the news ticker, the progress bar and the picture puzzle.
// Together they are a task that only the server knows, and describes when the client's scripts ask.

#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/format.h"
#include "base/string_util.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/server_command.h"
#include "sandbox/game/talk.h"
#include "sandbox/game/task_values.h"

namespace sandbox {
namespace {

constexpr uint16_t kErrandsTask = 1002;  // its number in the book, and the task value with a bit for each errand done
constexpr std::string_view kTitle = "Việc trong làng";

// Each value is both the bit that stands for the errand in the task value and its index in kSteps,
// so the order here and there must agree, and a new errand goes before kErrandCount.
enum Errand { kCryNews, kSolvePuzzle, kDryHerbs, kErrandCount };
constexpr std::string_view kSteps[kErrandCount] = {
    "Nhờ Lính Gác Cổng rao một tin",
    "Thử tài tinh mắt với Lính Gác Cổng",
    "Phơi thuốc giúp Thầy Thuốc",
};

// Goes out as raw bytes behind the news text, so its width is part of the message.
constexpr int32_t kNewsShowings = 2;
constexpr int kPuzzlePrize = 50;
constexpr std::string_view kSolved = "Mắt tinh lắm!";
constexpr std::string_view kMissed = "Trượt rồi, lần sau nhé!";
constexpr int kLastPuzzlePicture = 27;
// Three seconds at 18 steps a second. The progress bar and the server's own wait both take this
// number, so that they end together.
constexpr int kDryingSteps = 54;

// A character that has no such task value yet counts as having done nothing. With the news cried
// and the herbs dried the value is 1 + 4 = 5.
unsigned DoneErrands(const Session& session) {
    const auto& values = session.character.taskValues;
    return values.contains(kErrandsTask) ? values.at(kErrandsTask) : 0;
}

// Adds the errand's bit to those already set, so doing an errand again changes nothing: 5 with the
// puzzle's bit, 1 << 1 = 2, becomes 7.
void MarkDone(Session& session, Errand errand) {
    TaskValues::Set(session, kErrandsTask, static_cast<int>(DoneErrands(session) | 1u << errand));
}

void Describe(Session& session) {
    SendCommand(session, "//TASKINFO//", "-1&Người mới đến nên đi một vòng làm quen với bà con.");
    for (int errand = 0; errand < kErrandCount; ++errand) {
        // The shift binds before the mask: for a value of 5, errand 1 gives 5 >> 1 = 2, whose
        // lowest bit is 0, so it is not done.
        const bool done = DoneErrands(session) >> errand & 1;
        SendCommand(session, "//TASKINFO//", t_sprintf("-2&%s%s", kSteps[errand], done ? " - xong" : ""));
    }
}

// Counts the set bits, so 5 shows as 2/3. Nothing is sent before the first errand is done or once
// all are.
void Track(Session& session) {
    const int done = std::popcount(DoneErrands(session));
    if (done == 0 || done >= kErrandCount) return;
    SendCommand(session, "//TASKTRACK//", t_sprintf("%s: %d/%d", kTitle, done, int{kErrandCount}));
}

class Errands : public Family {
public:
    explicit Errands(GameServer& server) : Family(server) {
        server.On<NotifyPacket>([this](Session& session, const NotifyPacket& packet) { OnNotice(session, packet); });
    }

    // Topics are added here and not in the constructor, because Get finds Talk only once all
    // families exist.
    void OnStart() override {
        Talk& talk = m_server.Get<Talk>();
        talk.AddTopic(sample::kNpcGateKeeper, {"Rao tin", [this](Session& session) { AskForNews(session); }});
        talk.AddTopic(sample::kNpcGateKeeper, {"Thử tài tinh mắt", [this](Session& session) { SetPuzzle(session); }});
        talk.AddTopic(sample::kNpcHealer, {"Phơi thuốc", [this](Session& session) { StartDrying(session); }});
    }

    // Pays for the herbs whose tick has come. The predicate does the paying and then returns true,
    // so the entry goes in the same pass and one drying pays once.
    void OnTick() override {
        std::erase_if(m_dryAt, [this](const auto& work) {
            if (m_server.Tick() < work.second) return false;
            GiveItem(work.first->character, MakeItem(sample::kWildHerb));
            MarkDone(*work.first, kDryHerbs);
            return true;
        });
    }

    // Entering a map, even the present one, ends the drying without a reward. An open puzzle stays
    // open.
    void OnEnterMap(Session& session) override { m_dryAt.erase(&session); }

    // Both containers hold the session's address, which is no longer valid after this call. An
    // entry left in m_dryAt would have OnTick follow a dangling pointer.
    void OnLeave(Session& session) override {
        m_dryAt.erase(&session);
        m_puzzled.erase(&session);
    }

private:
    // Answers the client's questions about the task and takes the puzzle's outcome. Other ids fall
    // through unanswered.
    void OnNotice(Session& session, const NotifyPacket& packet) {
        switch (packet.id) {
            case NOTIFY_CAPTCHA: return OnPuzzleOutcome(session, packet.value != 0);
            case NOTIFY_TASK_TRACK: return Track(session);
            case NOTIFY_TASK_INDEX:
                return SendCommand(session, "//TASKINDEX//", t_sprintf("%s&0,%d", kTitle, kErrandsTask));
            case NOTIFY_TASK_INFO:
                if (packet.value == kErrandsTask) Describe(session);
        }
    }

    void AskForNews(Session& session) {
        m_server.Get<Talk>().AskText(session, "Tin cần rao", [this](Session& crier, const std::string& news) {
            // The payload is the line of text, a zero byte, then the four bytes of the count.
            // Crier "An" with the news "Hi" makes 6 + 1 + 4 = 11 bytes, which is what
            // payloadLength must say.
            GameText payload = crier.body.name + ": " + utf2tcvn(DisplayView(news)) + '\0';
            payload.append(reinterpret_cast<const char*>(&kNewsShowings), sizeof kNewsShowings);
            const PLAYER_SCRIPTACTION_SYNC head{.action = ScriptAction::kNews,
                                                .payloadLength = static_cast<int32_t>(payload.size())};
            for (Session& listener : m_server.Sessions()) listener.Send(head, payload);
            MarkDone(crier, kCryNews);
        });
    }

    // The picture is named by the first four of nine digits.
    void SetPuzzle(Session& session) {
        // Roll includes both bounds, so any of the 28 pictures from 0 to 27 can come up.
        const int value = VDM_StringSetValue(4, 0, 1, m_server.Roll(0, kLastPuzzlePicture));
        session.Send(NotifyClientMessage{.kind = ServerNotice::kCaptcha, .value = value});
        m_puzzled.insert(&session);
    }

    // The banner lasts a second, so the outcome stays in the chat as well.
    void OnPuzzleOutcome(Session& session, bool solved) {
        // An outcome counts only while a puzzle is open, and erasing it first means that each one
        // is settled once. A miss closes it too, so the player has to pick the topic again.
        if (m_puzzled.erase(&session) == 0) return;
        if (!solved) {
            Talk::Show(session, ScriptAction::kTopMessage, kMissed);
            return Announce(session, t_sprintf("Thử tài tinh mắt: %s", kMissed));
        }
        Talk::Show(session, ScriptAction::kTopMessage, kSolved);
        Announce(session, t_sprintf("Thử tài tinh mắt: %s Thưởng %d tiền.", kSolved, kPuzzlePrize));
        Earn(session.character, kPuzzlePrize);
        MarkDone(session, kSolvePuzzle);
    }

    // Starting again before the herbs are done replaces the due tick: begun at tick 100 and again
    // at 120, they are done at 174, not 154, and pay once.
    void StartDrying(Session& session) {
        Talk::Show(session, ScriptAction::kProgressBar, "Đang phơi thuốc", kDryingSteps);
        m_dryAt[&session] = m_server.Tick() + kDryingSteps;
    }

    // Those with an open puzzle. The pointers are only compared, never followed.
    std::set<const Session*> m_puzzled;
    std::map<Session*, uint32_t> m_dryAt;  // the tick at which the herbs are done
};

}  // namespace

std::unique_ptr<Family> MakeErrands(GameServer& server) { return std::make_unique<Errands>(server); }

}  // namespace sandbox
