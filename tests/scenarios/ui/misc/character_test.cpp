// The character sheet with its panels, the state description and the skill window, by touch, against the sandbox.
#include <gmock/gmock.h>

#include "base/format.h"
#include "core/client_callback.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/skill/skill_list.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/menu.h"
#include "game/character_windows.h"
#include "game/game_world.h"
#include "game/hud/hud.h"
#include "game/hud/skill_pad.h"
#include "game/shortcuts.h"
#include "game/window_stack.h"
#include "net/protocol/npc_messages.h"
#include "net/protocol/player_messages.h"
#include "net/protocol/world_messages.h"
#include "sample/item_ids.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "sample/player_ids.h"
#include "sample/skill_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "support/scenario.h"
#include "ui/item/bag_window.h"
#include "ui/item/item_desc.h"
#include "ui/login/trans_scene.h"
#include "ui/misc/role_state.h"
#include "ui/misc/skill_window.h"
#include "ui/misc/state_desc.h"

namespace {

using engine::Vec2;

constexpr int kFirstSkillValue = 2100;  // the task value of the pad's first slot

class Character : public support::Scenario {
protected:
    void Play(std::function<void(sandbox::Character&)> prepare = {}) { EnterWorld({.prepare = std::move(prepare)}); }

    KuiRoleState1& OpenSheet() {
        Tap(Pic("ui/game_play/control/nhan-vat.png"));
        WaitFor(OfType<KuiRoleState1>());
        return Find<KuiRoleState1>();
    }

    KuiSkill& OpenSkills() {
        Tap(Pic("ui/game_play/control/vo-cong.png"));
        WaitFor(OfType<KuiSkill>());
        return Find<KuiSkill>();
    }

    // The value label that stands right of a caption of the sheet.
    std::string ValueBeside(std::string_view caption) {
        const engine::Rect at = Find(caption).WorldBounds();
        for (const engine::Node* node : support::Target(OfType<engine::Label>()).In(Find<KuiRoleState1>()).FindAll()) {
            const engine::Rect rect = node->WorldBounds();
            if (rect.x > at.x + at.width && std::abs(rect.y - at.y) < 4 && rect.x < at.x + at.width + 160) {
                return node->ShownText();
            }
        }
        return {};
    }

    SkillPad& Pad() const { return g_pGameWorld->GetHud().Skills(); }

    // Every text of the skill description, scrolled into view or not.
    static std::string DescriptionText(KuiSkill& window) {
        std::string text;
        window.Description().Walk([&text](engine::Node& node) {
            if (auto* label = dynamic_cast<engine::Label*>(&node)) text += label->Text().str() + "|";
            return true;
        });
        return text;
    }

    // Chooses the skill in the window's list.
    void Choose(KuiSkill& window, int skillId) {
        Tap(Spr(Format("\\spr\\skill\\icon\\%d.spr", skillId)).In(window.SkillList()));
        ASSERT_EQ(window.SelectedSkill(), skillId);
    }
};

TEST_F(Character, TheSheetShowsTheCharacterAndFollowsItsEquipment) {
    Play([](sandbox::Character& hero) {
        ASSERT_TRUE(sandbox::PutItem(hero, sandbox::MakeItem(sample::Gear(EQUIP_ARMOR)), {POS_BAG, 0, 0}));
    });
    KuiRoleState1& sheet = OpenSheet();
    EXPECT_EQ(ValueBeside("Tên:"), "Lữ Khách");
    EXPECT_EQ(ValueBeside("Lãnh địa:"), "Chưa");
    // The place on the server's ladder, below its ten rows; a beginner holds no rank of the rank table, which the HUD
    // shows.
    EXPECT_EQ(ValueBeside("Hạng:"), "11");
    EXPECT_TRUE(Shows("Hạng: ?"));
    EXPECT_EQ(ValueBeside("Tả công:"), "-");
    EXPECT_EQ(ValueBeside("Kinh nghiệm:"), "0/100");
    EXPECT_TRUE(Shows(Pic("ui/0-0.png").In(sheet)));
    const std::string fortune = ValueBeside("Bảng công lực:");

    // The detail panel opens beside the sheet and closes again.
    ASSERT_FALSE(sheet.DetailPanel()->IsShown());
    Tap("Xem chi tiết thuộc tính");
    ASSERT_TRUE(sheet.DetailPanel()->IsShown());
    EXPECT_GT(sheet.DetailPanel()->WorldBounds().x, Find(Pic("ui/nhan_vat/bg-chung.png")).WorldBounds().x + 600);
    EXPECT_TRUE(Shows("Sát thương cơ bản"));
    EXPECT_EQ(ValueBeside("Sát thương cơ bản"), "0%");
    Screenshot("character-sheet");
    Tap("Xem chi tiết thuộc tính");
    EXPECT_FALSE(sheet.DetailPanel()->IsShown());

    // A tap beside the sheet reaches the game.
    Tap(Pic("ui/game_play/control/tui-do.png"));
    WaitFor(OfType<KuiItem>());
    Tap(Pic("ui/equip/btt-close-normal.png"));
    WaitUntilGone(OfType<KuiItem>());

    // Opening it again while it is open changes nothing; after closing, a new sheet is built.
    Tap(Pic("ui/game_play/control/nhan-vat.png"));
    EXPECT_EQ(&Find<KuiRoleState1>(), &sheet);
    Tap(Pic("ui/common/btn_close.png").In(sheet));
    WaitUntilGone(OfType<KuiRoleState1>());

    // The player puts the coat on, and the sheet's values follow.
    Tap(Pic("ui/game_play/control/tui-do.png"));
    WaitFor(OfType<KuiItem>());
    const uint32_t coat = sandbox::FindItem(Hero(), sample::Gear(EQUIP_ARMOR), POS_BAG)->id;
    Tap(support::Target(
        "item_" + std::to_string(coat) + "_color",
        [name = "item_" + std::to_string(coat) + "_color"](const engine::Node& node) { return node.Name() == name; }));
    WaitFor(OfType<KuiDesc>());
    Tap(support::Target("Trang bị").In(Find<KuiDesc>()));
    RunFrames(3);
    ASSERT_NE(sandbox::FindItem(Hero(), sample::Gear(EQUIP_ARMOR), POS_EQUIP), nullptr);
    Tap(Pic("ui/equip/btt-close-normal.png"));
    WaitUntilGone(OfType<KuiItem>());
    OpenSheet();
    EXPECT_NE(ValueBeside("Bảng công lực:"), fortune);
}

// The ladder ranks by level, and so does the rank table, whose row is what the HUD shows.
TEST_F(Character, AHighLevelHasItsPlaceOnTheLadderOnTheSheetAndItsRankOnTheHud) {
    Play([](sandbox::Character& hero) { hero.body.level = 90; });
    WaitFor("Hạng: 4");
    OpenSheet();
    EXPECT_EQ(ValueBeside("Hạng:"), "3");  // below the rows of levels 95 and 92
}

TEST_F(Character, AChosenTitleIsSentAndShownAtOnce) {
    Play();
    KuiRoleState1& sheet = OpenSheet();
    EXPECT_TRUE(Shows("Khách Mới"));
    Tap("Khách Mới");
    ASSERT_TRUE(sheet.TitlePanel()->IsShown());
    EXPECT_EQ(sheet.TitleList()->ItemCount(), 2);

    // The active title's row closes the list and sends nothing.
    Server().ForgetReceived();
    Tap(support::Target("Khách Mới").In(*sheet.TitleList()));
    EXPECT_FALSE(sheet.TitlePanel()->IsShown());
    EXPECT_TRUE(Received<NotifyPacket>().empty());

    Tap("Khách Mới");
    Tap("Thợ Săn Sói");
    EXPECT_FALSE(sheet.TitlePanel()->IsShown());
    ASSERT_EQ(Received<NotifyPacket>().size(), 1u);
    EXPECT_EQ(Received<NotifyPacket>()[0].id, NOTIFY_SET_TITLE);
    EXPECT_EQ(int32_t{Received<NotifyPacket>()[0].value}, sample::kTitleWolfHunter);
    EXPECT_TRUE(Shows("Thợ Săn Sói"));
    RunFrames(3);
    EXPECT_EQ(Hero().taskValues[200], sample::kTitleWolfHunter);
    EXPECT_EQ(LocalPlayer().GetActiveTitle(), sample::kTitleWolfHunter);
}

TEST_F(Character, AStateIconIsDescribedBesideItUntilTheNextTouch) {
    Play();
    constexpr int kLifeBonus = 50;
    const StateAttribRecord bonus{.type = magic::lifemax_v, .values = {kLifeBonus, 0, 0}, .unused = 0};
    // The first icon lies under the PK button.
    Send(MakePacket(StateEffectMessage{.skillId = sample::kSkillHeal, .level = 1, .time = 18 * 600, .listed = 1}));
    Send(MakePacket(
        StateEffectMessage{
            .skillId = sample::kSkillIronSkin, .level = 2, .value = 0, .time = 18 * 600, .listed = 1, .paused = 0},
        std::span(reinterpret_cast<const uint8_t*>(&bonus), sizeof bonus)));
    RunFrames(3);
    Tap(Spr("\\spr\\skill\\icon\\47.spr"));
    WaitFor(OfType<KuiStateDesc>());
    const KuiStateDesc& desc = Find<KuiStateDesc>();
    EXPECT_TRUE(Shows(TextWith("cấp 2")));
    EXPECT_TRUE(Shows(TextWith("+50")));
    EXPECT_TRUE(Shows("Vận khí cho da thịt cứng như đồng."));
    const engine::Rect box = desc.Box().WorldBounds();
    EXPECT_GE(box.width, 300 + 64 + 30 - 1);
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.y + box.height, 720);
    Screenshot("state-description");

    TapAt({640, 500});
    EXPECT_FALSE(Shows<KuiStateDesc>());

    // A state without attributes, described for an icon near the top left corner: the box stays on the screen, and
    // the description stands right above its bottom margin.
    g_pGameWorld->Character().OpenStateDesc(sample::kSkillHeal, {5, 700, 40, 40});
    RunFrames(1);
    const engine::Rect corner = Find<KuiStateDesc>().Box().WorldBounds();
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y + corner.height, 710);
    EXPECT_EQ(Find("Chữa lành vết thương cho mình hoặc đồng đội.").WorldBounds().y, corner.y + 11);
}

TEST_F(Character, ASkillPutOnTheSecondSetIsCastAndComesBackAfterANewLogin) {
    const auto prepare = [](sandbox::Character& hero) {
        hero.skills.push_back({.skillId = sample::kSkillSwordWave, .level = 3});
        hero.skills.push_back({.skillId = sample::kSkillLeap, .level = 1});
        hero.skills.push_back({.skillId = sample::kSkillSwordMastery, .level = 2});
    };
    Play(prepare);
    // Out in the wild, where skills may be cast.
    Server().EnterMap(Session(), sample::kWildMap.id, sample::wild::kSpawn);
    WaitFor(OfType<KuiTransScene>());
    WaitUntilGone(OfType<KuiTransScene>());
    KuiSkill& window = OpenSkills();
    EXPECT_GE(window.SkillList().ItemCount(), 3);

    // A slot takes nothing before a skill is chosen, nor a passive skill.
    Server().ForgetReceived();
    Tap(window.SlotButton(3));
    EXPECT_TRUE(Received<SetTaskPacket>().empty());

    Tap(Spr("\\spr\\skill\\icon\\46.spr").In(window.SkillList()));
    EXPECT_EQ(window.SelectedSkill(), sample::kSkillSwordWave);
    EXPECT_TRUE(Shows(TextWith("Cấp hiện tại: 3")));
    window.Description().ScrollToBottom();
    RunFrames(1);
    EXPECT_TRUE(Shows(TextWith("Cấp kế")));
    window.Description().ScrollToTop();

    Tap("Bộ 2");
    EXPECT_EQ(window.CurrentSet(), 2);
    Tap(window.SlotButton(3));
    ASSERT_EQ(Received<SetTaskPacket>().size(), 1u);
    EXPECT_EQ(uint16_t{Received<SetTaskPacket>()[0].taskId}, kFirstSkillValue + 10);
    EXPECT_EQ(int32_t{Received<SetTaskPacket>()[0].value}, sample::kSkillSwordWave * 10);
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(10), sample::kSkillSwordWave);
    Screenshot("skills");

    // Back on the first set the slot is empty.
    Tap("Bộ 1");
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(3), 0);

    // On the pad's second page the skill is cast.
    Tap(Pic("ui/common/btn_close.png").In(window));
    WaitUntilGone(OfType<KuiSkill>());
    Tap(Pic("ui/game_play/control/chuyen-trang.png"));
    Tap(support::Target("the pad's page button", [](const engine::Node& node) {
            return node.Tag() == kSkillPageTag;
        }).In(Pad()));
    EXPECT_EQ(Pad().ShownPage(), 2);
    Server().Spawn(sandbox::MakeNpc(sample::kNpcWolf, Hero().body.mapId, {Hero().body.at.x + 150, Hero().body.at.y}));
    RunFrames(3);
    Server().ForgetReceived();
    ASSERT_NE(Pad().ItemOf(10), nullptr);
    Tap(*Pad().ItemOf(10));
    WaitUntil([this] { return !Received<SkillPacket>().empty(); });
    EXPECT_EQ(int32_t{Received<SkillPacket>().front().skillId}, sample::kSkillSwordWave);

    Restart();
    Play();
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(10), sample::kSkillSwordWave);
    KuiSkill& again = OpenSkills();
    Tap("Bộ 2");
    EXPECT_TRUE(Shows(support::Target(OfType<engine::Sprite>()).In(again.SlotButton(3))));
}

// A listed skill that reaches level 2 while the window is open goes onto the pad by itself, and is stored there as a
// skill that the player places is.
TEST_F(Character, ASkillThatTheWindowPlacesByItselfComesBackAfterANewLogin) {
    Play([](sandbox::Character& hero) { hero.skills.push_back({.skillId = sample::kSkillSwordWave, .level = 2}); });
    OpenSkills();
    ASSERT_EQ(Pad().GetSubIndexBySkillID(sample::kSkillSwordWave), -1);
    CoreDataChanged(NTF_SKILLS_CHANGED, KUiSkillData{kSkillKindListed, sample::kSkillSwordWave, 2});
    RunFrames(2);
    const int slot = Pad().GetSubIndexBySkillID(sample::kSkillSwordWave);
    ASSERT_GE(slot, 1);
    ASSERT_EQ(Received<SetTaskPacket>().size(), 1u);
    EXPECT_EQ(uint16_t{Received<SetTaskPacket>()[0].taskId}, kFirstSkillValue + slot);
    EXPECT_EQ(int32_t{Received<SetTaskPacket>()[0].value}, sample::kSkillSwordWave * 10);

    Restart();
    Play();
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(slot), sample::kSkillSwordWave);
}

TEST_F(Character, AMageHasFourSkillTabs) {
    EnterGame({.playerClass = 1});
    WaitUntilGone(OfType<KuiTransScene>());
    KuiSkill& window = OpenSkills();
    for (const std::string_view tab : {"Lôi", "Thổ", "Băng", "Hoả"}) {
        EXPECT_TRUE(Shows(support::Target(tab).In(window))) << tab;
    }
    Tap("Hoả");
    EXPECT_EQ(window.CurrentTab(), 4);
}

TEST_F(Character, LargeExperienceAndNoTitles) {
    Play([](sandbox::Character& hero) {
        hero.experience = 5'000'000'000;
        hero.nextLevelExperience = 6'000'000'123;
        hero.taskValues[180] = 0;  // no title slot filled, so none is given
    });
    RunFrames(3);
    KuiRoleState1& sheet = OpenSheet();
    EXPECT_EQ(ValueBeside("Kinh nghiệm:"), "5000000000/6000000123");
    ASSERT_TRUE(Shows(Pic("ui/nhan_vat/tab-normal.png")));
    EXPECT_EQ(Find(Pic("ui/nhan_vat/tab-normal.png")).ShownText(), "");
    Tap(Pic("ui/nhan_vat/tab-normal.png"));
    EXPECT_TRUE(sheet.TitlePanel()->IsShown());
    EXPECT_EQ(sheet.TitleList()->ItemCount(), 0);
}

TEST_F(Character, TheSkillDescriptionFollowsTheLevels) {
    Play([](sandbox::Character& hero) { hero.skills.push_back({.skillId = sample::kSkillSwordWave, .level = 1}); });
    const struct {
        int level, added;
        std::string_view levelLine;
        bool effects, next;
    } kCases[] = {
        {0, 0, "Cấp hiện tại: 0\n|", false, true},
        {10, 2, "Cấp hiện tại: 12 (2)", true, true},
        {49, 0, "Cấp hiện tại: 49\n|", true, false},
    };
    KuiSkill& window = OpenSkills();
    KSkillList& skills = LocalPlayer().Body().m_SkillList;
    const int slot = skills.FindSame(sample::kSkillSwordWave);
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.level);
        skills.SetLevel(slot, test.level);
        skills.SetAddLevel(slot, test.added);
        skills.SetCurLevel(slot, test.level + test.added);
        Choose(window, sample::kSkillSwordWave);
        const std::string text = DescriptionText(window);
        EXPECT_THAT(text, testing::HasSubstr(std::string(test.levelLine)));
        // The effects of a level name the skill's cost.
        const size_t next = text.find("Cấp kế");
        EXPECT_EQ(next != std::string::npos, test.next);
        EXPECT_EQ(text.substr(0, next).find("Tiêu hao") != std::string::npos, test.effects);
    }
}

TEST_F(Character, TheSlotsRefusePassiveAndUnknownSkillsAndTheDefaultEmptiesThemAll) {
    Play([](sandbox::Character& hero) {
        hero.skills.push_back({.skillId = sample::kSkillSwordWave, .level = 1});
        hero.skills.push_back({.skillId = sample::kSkillSwordMastery, .level = 1});
        hero.skills.push_back({.skillId = sample::kSkillLeap, .level = 0});
        hero.taskValues[kFirstSkillValue + 12] = sample::kSkillSwordWave * 10;
    });
    KuiSkill& window = OpenSkills();
    EXPECT_EQ(window.SkillList().ItemCount(), 4);
    // The second tab holds none of them: only the weapon's skill, which every tab shows.
    Tap("Vũ khí dài");
    EXPECT_EQ(window.CurrentTab(), 2);
    EXPECT_EQ(window.SkillList().ItemCount(), 1);
    Tap("Vũ khí ngắn");
    EXPECT_EQ(window.SkillList().ItemCount(), 4);
    Server().ForgetReceived();
    for (const int refused : {sample::kSkillSwordMastery, sample::kSkillLeap}) {
        Choose(window, refused);
        Tap(window.SlotButton(1));
        EXPECT_TRUE(Received<SetTaskPacket>().empty()) << refused;
    }
    Choose(window, sample::kSkillSwordWave);
    Tap(window.SlotButton(0));
    ASSERT_EQ(Received<SetTaskPacket>().size(), 1u);
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(0), sample::kSkillSwordWave);
    EXPECT_TRUE(Shows(support::Target(OfType<engine::Sprite>()).In(window.SlotButton(0))));

    Server().ForgetReceived();
    Tap("Mặc định");
    std::vector<std::pair<int, int>> stored;
    for (const SetTaskPacket& packet : Received<SetTaskPacket>())
        stored.emplace_back(int{packet.taskId}, int{packet.value});
    std::vector<std::pair<int, int>> empty;
    for (int slot = 0; slot < kSkillSlotCount; ++slot) empty.emplace_back(kFirstSkillValue + slot, 0);
    EXPECT_EQ(stored, empty);
    for (int position = 0; position < 7; ++position) {
        EXPECT_FALSE(Shows(support::Target(OfType<engine::Sprite>()).In(window.SlotButton(position)))) << position;
    }
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(12), 0);
}

}  // namespace
