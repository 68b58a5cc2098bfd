// The elder's quest, from offer to hand-in, and his directions around the town. The client's scripts describe the
// quest from its task value.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/format.h"
#include "sample/quest_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/talk.h"
#include "sandbox/game/task_values.h"

namespace sandbox {
namespace {

using namespace sample;

// The name serves both as the label of the choice and in the link; the remark follows the link and
// finishes its sentence.
struct Place {
    std::string_view name;
    MapPoint at;
    std::string_view remark;
};

// A place kept by a person is found in front of them, where one stands to talk to them, as the tracker's links lead.
constexpr Place kPlaces[] = {
    {"Tiệm tạp hóa", town::InFrontOf(town::kMerchantSpot), "ở phía tây quảng trường. Cô Lan bán thuốc men và bùa chú."},
    {"Lò rèn", town::InFrontOf(town::kSmithSpot),
     "ở phía đông quảng trường. Thợ rèn bán binh khí, giáp trụ, và sửa đồ đã mòn, miễn là chưa hỏng hẳn."},
    {"Nhà kho", town::InFrontOf(town::kStorekeeperSpot), "ở góc tây nam quảng trường, do Bác Tư trông coi."},
    {"Hiệu thuốc", town::InFrontOf(town::kHealerSpot), "ở ngay bên kia đài nước."},
    {"Trạm gác", town::InFrontOf(town::kGuardSpot), "ở góc đông nam quảng trường. Anh lính gác nhận rao tin."},
    {"Cổng làng", town::kArrival, "ở cuối đường lớn về phía đông, dẫn ra đồng."},
    {"Khe tường thành", town::kWallGap, "là lối duy nhất xuống phía nam."},
    {"Đồng cỏ ngoài tường", town::kBeyondWall, "nằm bên kia tường thành, ít người lui tới."},
};

class Quest : public Family {
public:
    using Family::Family;

    // The task value runs from kQuestNotTaken through kQuestCarryLetter and kQuestGatherPelts to
    // kQuestDone. Each of the three steps is due at exactly one of the first three values, so at
    // most one is due at a time and none after the hand-in. The directions carry no such
    // condition.
    void OnStart() override {
        AddStep(kNpcElder, "Nhận nhiệm vụ", kQuestNotTaken, &Quest::Offer);
        AddStep(kNpcHealer, "Đưa thư", kQuestCarryLetter, &Quest::DeliverLetter);
        AddStep(kNpcElder, "Trả nhiệm vụ", kQuestGatherPelts, &Quest::AskForPelts);
        GetTalk().AddTopic(kNpcElder, {"Hỏi đường", [this](Session& session) { GiveDirections(session); }});
    }

private:
    Talk& GetTalk() { return m_server.Get<Talk>(); }

    // The condition holds its stage by value and reads the character's task value whenever it is
    // called, so a topic follows the quest without being added again.
    void AddStep(NpcId npc, std::string title, QuestStage stage, void (Quest::*step)(Session&)) {
        const auto isDue = [stage](Session& session) {
            return TaskValues::Get(session.character, kQuestTask) == stage;
        };
        GetTalk().AddTopic(npc, {std::move(title), [this, step](Session& session) { (this->*step)(session); }, isDue});
    }

    // Asking changes nothing by itself: only Accept moves the stage, and the second choice has no
    // action, so the offer stays due.
    void Offer(Session& session) {
        const std::string text = t_sprintf(
            "Mùa đông sắp đến mà người già trong làng chưa đủ áo ấm. Chân ta đã yếu, <player> mang giúp lá thư này đến "
            "Thầy Thuốc, xem bà ấy cần những gì nhé. Xong việc ta xin hậu tạ %d tiền và một Hộp Quà.",
            kQuestReward);
        GetTalk().Ask(session, text, {{"Nhận lời", Accept}, {"Để sau"}}, ScriptAction::kTaskDialog);
    }

    // What the step gives is told in the step's own line, not in a banner of its own over it.
    static void Accept(Session& session) {
        // The letter must be in the bag before the stage moves. With a full bag the value stays at
        // kQuestNotTaken, and the player can accept again later.
        if (!GiveItem(session.character, MakeItem(kElderLetter), false)) return session.Show(ShownMessage::kBagFull);
        TaskValues::Set(session, kQuestTask, kQuestCarryLetter);
        Talk::Show(session, ScriptAction::kSystemMessage,
                   t_sprintf("Đã nhận nhiệm vụ: %s. Bạn nhận được %s.", kQuestTitle, ItemName(kElderLetter)));
    }

    void DeliverLetter(Session& session) {
        const std::vector<std::string> pages = {
            "Thư của Trưởng Làng à? Để ta xem... Ra là chuyện áo ấm.",
            t_sprintf("Không gì ấm bằng da sói. <player> ra đồng kiếm %d tấm rồi mang về cho ông ấy.", kQuestPelts)};
        // The letter goes and the stage moves in this callback, not when the healer is first
        // addressed; until it runs, the step stays due. The stage does not depend on the letter
        // being found.
        GetTalk().Tell(session, pages, [](Session& reader) {
            ConsumeItems(reader.character, kElderLetter);
            TaskValues::Set(reader, kQuestTask, kQuestGatherPelts);
        });
    }

    void AskForPelts(Session& session) {
        if (CountItems(session.character, kWolfPelt) < kQuestPelts) {
            return GetTalk().Tell(session, {t_sprintf("Phải đủ %d tấm Da Sói mới may được áo.", kQuestPelts)});
        }
        GetTalk().Ask(session, "Da tốt lắm! Mùa đông này cả làng không còn lo rét nữa. Đây là chút lòng thành của ta.",
                      {{"Giao Da Sói", HandIn}, {"Để sau"}}, ScriptAction::kTaskDialog);
    }

    static void HandIn(Session& session) {
        Character& character = session.character;
        // Checked before anything is taken, so that the gift box has a cell to go to. Cells that
        // the pelts themselves would free do not count.
        if (FreeCellCount(character) == 0) return session.Show(ShownMessage::kBagFull);
        // AskForPelts counted the pelts when it opened the dialog, but they may have left the bag
        // before the answer. Then there is no reward and the stage stays.
        if (!ConsumeItems(character, kWolfPelt, kQuestPelts)) return;
        GiveItem(character, MakeItem(kGiftBox), false);
        Earn(character, kQuestReward);
        // From here no step is due any more, so the reward is not offered a second time.
        TaskValues::Set(session, kQuestTask, kQuestDone);
        Talk::Show(session, ScriptAction::kSystemMessage,
                   t_sprintf("Hoàn thành nhiệm vụ: %s. Bạn nhận được %s.", kQuestTitle, ItemName(kGiftBox)));
    }

    void GiveDirections(Session& session) {
        std::vector<Choice> choices;
        for (const Place& place : kPlaces) {
            // Each choice keeps its own copy of this text, because its action runs after the
            // loop's local string is gone.
            const std::string directions = t_sprintf("%s %s", TownLink(place.name, place.at), place.remark);
            choices.push_back(
                {std::string(place.name), [this, directions](Session& asker) { GetTalk().Tell(asker, {directions}); }});
        }
        choices.push_back({std::string(Talk::kFarewell)});
        GetTalk().Ask(session, "Làng này ta thuộc từng viên gạch. <player> muốn tìm nơi nào?", std::move(choices));
    }
};

}  // namespace

std::unique_ptr<Family> MakeQuest(GameServer& server) { return std::make_unique<Quest>(server); }

}  // namespace sandbox
