// The server's own notices to those in the world, now and then, which the chat keeps in its system room.
#include <iterator>
#include <memory>
#include <string_view>

#include "sample/quest_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/server_command.h"
#include "sandbox/game/task_values.h"

namespace sandbox {
namespace {

// One every five minutes from the second minute on, between the lines of the town's talk.
constexpr uint32_t kNoticeSteps = 300 * kStepsPerSecond;
constexpr uint32_t kFirstNoticeStep = 120 * kStepsPerSecond;

struct Notice {
    std::string_view text;
    bool untilTheQuestIsDone = false;  // the elder's call for help is only for those who have not answered it
};

constexpr Notice kNotices[] = {
    {"Chào mừng đến Bến Liễu! Trưởng Làng đang cần người giúp một việc gấp.", true},
    {"Ra ngoài Đồng Mây nhớ mang theo thuốc; ngoài trận, sức lực tự hồi phục dần."},
    {"Người Đá ở khoảnh đất xa nhất của Đồng Mây rất nguy hiểm, người mới chớ lại gần."},
    {"Kỳ trân các: nút Đổi đồng đổi 1000 tiền lấy 10 đồng Xu."},
    {"Thợ Rèn sửa trang bị đã mòn. Đừng để chúng hỏng hẳn."},
    {"Bảng xếp hạng và quẻ Thái Tuế đều ở chỗ Trưởng Làng."},
};

bool IsFor(const Notice& notice, const Character& character) {
    return !notice.untilTheQuestIsDone || TaskValues::Get(character, sample::kQuestTask) != sample::kQuestDone;
}

class Notices : public Family {
public:
    using Family::Family;

    void OnTick() override {
        const uint32_t step = m_server.Tick();
        if (step < kFirstNoticeStep || (step - kFirstNoticeStep) % kNoticeSteps != 0) return;
        const Notice& notice = kNotices[(step - kFirstNoticeStep) / kNoticeSteps % std::size(kNotices)];
        for (Session& session : m_server.Sessions()) {
            if (session.inWorld && IsFor(notice, session.character)) Announce(session, notice.text);
        }
    }
};

}  // namespace

std::unique_ptr<Family> MakeNotices(GameServer& server) { return std::make_unique<Notices>(server); }

}  // namespace sandbox
