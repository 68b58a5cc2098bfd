/*
 * Drives the auto-play window in an offscreen director with a real core behind it. Settings go in
 * as ini text, touches or typed text, and the outcome is read in three places: the local player's
 * live settings, the controls and a freshly saved ini file. Each test loads a section before it
 * taps or types, so that it starts from known values. A control's tag doubles as the key under
 * which most settings are saved, which is why the same numbers turn up in the ini text and in the
 * taps. Input is followed by a frame before anything is checked.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/format.h"
#include "base/ini_file.h"
#include "core/autoplay/auto_play_settings.h"
#include "core/autoplay/player_ai.h"
#include "core/world/sub_world.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "net/protocol/player_messages.h"
#include "sample/skill_ids.h"
#include "support/core_fixture.h"
#include "support/display.h"
#include "ui/autoplay/auto_play.h"
#include "ui/autoplay/sort_skill.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr std::string_view kSection = "AutoConfig";

class AutoPlayWindow : public support::CoreFixture {
protected:
    // A failed assertion here leaves SetUp before the core is started. The test body is then
    // skipped, but TearDown still runs. The window comes last because it is built on the core
    // shell and added to the running scene.
    void SetUp() override {
        m_director = support::OffscreenDirector();
        ASSERT_TRUE(m_director);
        CoreFixture::SetUp();
        EnterWorld();
        m_director->ReplaceScene<engine::Layer>();
        window = &m_director->RunningScene()->Add<KuiAutoPlay>(*g_pCoreShell);
        m_director->RunFrame();
    }

    // The core goes down while the window still stands; the window goes afterwards, with the
    // director that holds its scene.
    void TearDown() override {
        CoreFixture::TearDown();
        m_director.reset();
    }

    // A reference to the live settings, so a later read sees what the window has changed
    // meanwhile. Copy a value to compare it across a tap.
    static AutoPlaySettings& Settings() { return LocalPlayer().m_cAI.Settings(); }

    void Load(std::string_view text) {
        KIniFile file;
        file.Parse(text);
        window->LoadPrivateSetting(&file);
    }
    // The file starts out empty, so it holds exactly what the window writes and nothing of what
    // was loaded.
    KIniFile Save() const {
        KIniFile file;
        window->SavePrivateSetting(&file);
        return file;
    }
    // The keys in the order of the file. The call without a key gives the first one, and each
    // further call continues from the key before it.
    static std::vector<std::string> Keys(const KIniFile& file) {
        std::vector<std::string> keys;
        for (auto key = file.GetNextKey(kSection); key; key = file.GetNextKey(kSection, *key)) keys.emplace_back(*key);
        return keys;
    }

    // A tag that does not exist and a control of another type both come out as null, and the
    // failure names the tag.
    template <class T = engine::Node>
    T& Control(int tag) const {
        auto* control = dynamic_cast<T*>(window->_getWidgetByTag(tag));
        EXPECT_NE(control, nullptr) << tag;
        return *control;
    }
    bool Ticked(int tag) const { return Control<engine::CheckBox>(tag).IsChecked(); }
    std::string Title(int tag) const { return Control<engine::Button>(tag).Title().Text(); }

    // Began and Ended fall on the same point, the node's centre turned into world coordinates. The
    // frame afterwards lets the window act on the tap before the caller checks anything.
    void Tap(const engine::Node& node) {
        const engine::Vec2 at = node.ToWorld(node.GetSize().Center());
        m_director->InputTouch(engine::TouchPhase::Began, at);
        m_director->InputTouch(engine::TouchPhase::Ended, at);
        m_director->RunFrame();
    }
    // Taps the shown node of that text, such as a tab's title.
    void Tap(std::string_view text) {
        engine::Node* found = nullptr;
        // The walk goes on after a match, so the last shown node with the text wins.
        window->Walk([&](engine::Node& node) {
            if (node.IsShown() && node.ShownText() == text) found = &node;
            return true;
        });
        ASSERT_NE(found, nullptr) << text;
        Tap(*found);
    }

    // The box is cleared first so that the typed text replaces the old value instead of joining
    // it. The tap must come before the typing, as the text is sent to the director and not to a
    // box, and the Enter key ends the entry.
    void Enter(int tag, std::string_view text) {
        auto& box = Control<engine::EditBox>(tag);
        box.SetText("");
        Tap(box);
        m_director->InputText(text);
        m_director->InputKey(engine::EditKey::Enter);
        m_director->RunFrame();
    }

    std::unique_ptr<engine::Director> m_director;
    KuiAutoPlay* window = nullptr;
};

TEST_F(AutoPlayWindow, AnEmptySectionGivesTheDefaultsAndSavesEveryKeyInOrder) {
    // Set against its default, so that the check below proves that loading resets old values and
    // does not merely leave them alone.
    Settings().m_bPickInTown = true;
    Load("");

    const AutoPlaySettings& s = Settings();
    EXPECT_TRUE(s.m_LifePotion.enabled && s.m_ManaPotion.enabled);
    EXPECT_EQ(std::pair(s.m_LifePotion.percent, s.m_ManaPotion.percent), std::pair(50, 30));
    EXPECT_FALSE(s.m_bPortalOnLife || s.m_bPortalNoLifePotion || s.m_bPortalOnDamage || s.m_bPortalOnMana ||
                 s.m_bPortalNoManaPotion || s.m_bPortalOnBagSpace);
    EXPECT_THAT(
        (std::vector{s.m_nPortalLifePercent, s.m_nPortalDurability, s.m_nPortalManaPercent, s.m_nPortalBagSpace,
                     s.m_nSearchRadius, s.m_nApproachDistance, s.m_nStayRadius, s.m_nPatrolRadius, s.m_nLeaderRange}),
        ElementsAre(50, 3, 50, 5, 1000, 75, 1000, 1000, 200));
    EXPECT_TRUE(s.m_bChase && s.m_bAttackPlayer && s.m_bAttackMonster && s.m_bMoveToPick && s.m_bPickEquip &&
                s.m_bPickProps && s.m_bPickMedicine);
    EXPECT_FALSE(s.m_bApproach || s.m_bPickInTown || s.m_bStayAtPoint || s.m_bPatrol || s.m_bAutoInvite ||
                 s.m_bFollowLeader || s.m_bDoubleExp || s.m_bAutoRevive || LocalPlayer().m_cTeam.m_bAutoAccept);
    EXPECT_EQ(s.m_nTargetPriority, TargetPriority::Nearest);
    // Tags 108, 109 and 110 are one choice between Nearest, Current and PlayersFirst.
    EXPECT_TRUE(Ticked(108) && !Ticked(109) && !Ticked(110));
    EXPECT_THAT(s.m_nAttackSkill, ElementsAre(0, 0));
    EXPECT_EQ(Title(204), "Tất cả trang bị");
    EXPECT_EQ(Title(304), "Lấy tọa độ");
    EXPECT_EQ(window->PatrolCount(), 0);
    EXPECT_FALSE(LocalPlayer().m_cAI.IsActiving());
    EXPECT_EQ(Control<engine::EditBox>(3).Text(), "50");

    const KIniFile saved = Save();
    std::vector<std::string> expected;
    // The comparison is exact in order and number: 17 keys here, then 15, 10 and 9, so 51 in all.
    // Keys such as 0_attr or 0_mapid must be absent while their lists are empty.
    for (const int tag : {2, 3, 7, 8, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 34, 35, 36}) {
        expected.push_back(std::to_string(tag));
    }
    for (int tag = 101; tag <= 115; ++tag) expected.push_back(std::to_string(tag));
    for (const int tag : {201, 202, 203, 204, 212, 213, 214, 301, 302, 303}) expected.push_back(std::to_string(tag));
    for (const char* key : {"304_1", "304_2", "304_3", "305", "306", "307", "308", "309", "310"}) {
        expected.emplace_back(key);
    }
    EXPECT_THAT(Keys(saved), ElementsAreArray(expected));
    EXPECT_EQ(saved.GetInteger(kSection, "3", -1), 50);
    // The fallback of -1 tells a key written as 0 from one that is not there.
    EXPECT_EQ(saved.GetInteger(kSection, "111", -1), 0);
}

TEST_F(AutoPlayWindow, LoadsWhatTheFileHoldsAndSavesWhatTheControlsShow) {
    // Values out of range are mixed with good ones: 2=5 counts as ticked, skill 99999 becomes 0
    // and filter 7 falls back to All. The numbered entries leave gaps on purpose.
    Load(
        "[AutoConfig]\n2=5\n111=0\n112=99999\n108=1\n110=1\n204=7\n222=0\n"
        "0_attr=12\n0_value=3\n4_attr=0\n4_value=9\n6_attr=40\n6_value=1\n"
        "3_mapid=1\n3_posx=5000\n3_posy=9000\n7_mapid=2\n7_posx=600\n7_posy=700\n");

    EXPECT_TRUE(Ticked(2));
    EXPECT_TRUE(Settings().m_LifePotion.enabled);
    // Loading does not enforce the group as a tap does: both boxes stay ticked, and the priority
    // follows 110.
    EXPECT_TRUE(Ticked(108) && Ticked(110));
    EXPECT_EQ(Settings().m_nTargetPriority, TargetPriority::PlayersFirst);
    EXPECT_THAT(Settings().m_nAttackSkill, ElementsAre(0, 0));
    EXPECT_EQ(Settings().m_nEquipFilter, EquipFilter::All);
    // In memory the points keep the numbers they had in the file, 3 and 7. Only saving renumbers
    // them to 0 and 1.
    EXPECT_TRUE(Settings().m_nPatrolPoint[3].IsSet() && Settings().m_nPatrolPoint[7].IsSet());
    EXPECT_EQ(window->PatrolCount(), 2);
    EXPECT_EQ(Settings().m_nAttribFilter[6].attribute, 40);

    const KIniFile saved = Save();
    EXPECT_EQ(saved.GetInteger(kSection, "2"), 1);
    EXPECT_EQ(saved.GetInteger(kSection, "111", -1), 0);
    EXPECT_EQ(saved.GetInteger(kSection, "112", -1), 0);
    // Both lists close their gaps.
    EXPECT_THAT((std::vector{saved.GetInteger(kSection, "0_posx"), saved.GetInteger(kSection, "1_posx"),
                             saved.GetInteger(kSection, "1_mapid"), saved.GetInteger(kSection, "2_mapid")}),
                ElementsAre(5000, 600, 2, 0));
    // Entry 4 has attribute 0 and is dropped, so entry 6 moves up to 1 together with its value,
    // and no entry 2 is written.
    EXPECT_THAT((std::vector{saved.GetInteger(kSection, "0_attr"), saved.GetInteger(kSection, "1_attr"),
                             saved.GetInteger(kSection, "1_value")}),
                ElementsAre(12, 40, 1));
    EXPECT_FALSE(saved.Find(kSection, "2_attr"));
}

TEST_F(AutoPlayWindow, AutoStartSwitchesTheAutomaticPlayOnButNeverOff) {
    Load("[AutoConfig]\n309=1\n");
    EXPECT_TRUE(LocalPlayer().m_cAI.IsActiving());
    // Loading the same text again shows that key 309 switches on and does not toggle. The empty
    // text after it shows that a missing key does not stop the play.
    Load("[AutoConfig]\n309=1\n");
    EXPECT_TRUE(LocalPlayer().m_cAI.IsActiving());
    Load("");
    EXPECT_TRUE(LocalPlayer().m_cAI.IsActiving());
}

TEST_F(AutoPlayWindow, BoxesKeepTheirGroupsAndTheSearchRadiusItsBound) {
    Load("");
    Tap("Chiến đấu");
    EXPECT_EQ(window->ShownPage(), 1);
    // 2500 is cut to 2000 and the box is rewritten to match. An empty box stores 0 but stays
    // empty.
    for (const auto& [typed, stored, shown] : {std::tuple{"2500", 2000, "2000"}, {"1500", 1500, "1500"}, {"", 0, ""}}) {
        Enter(101, typed);
        EXPECT_EQ(Settings().m_nSearchRadius, stored) << typed;
        EXPECT_EQ(Control<engine::EditBox>(101).Text(), shown) << typed;
    }

    Tap(Control(109));
    EXPECT_TRUE(!Ticked(108) && Ticked(109) && !Ticked(110));
    EXPECT_EQ(Settings().m_nTargetPriority, TargetPriority::Current);
    // A second tap on the ticked box changes nothing, since one of the three must stay chosen.
    // Boxes 301 and 302 below also exclude each other, but there a second tap clears the box and
    // leaves both off.
    Tap(Control(109));
    EXPECT_TRUE(Ticked(109));

    Tap("Khác");
    Tap(Control(301));
    EXPECT_TRUE(Ticked(301) && Settings().m_bStayAtPoint);
    Tap(Control(302));
    EXPECT_TRUE(!Ticked(301) && Ticked(302) && !Settings().m_bStayAtPoint && Settings().m_bPatrol);
    Tap(Control(302));
    EXPECT_TRUE(!Ticked(302) && !Settings().m_bPatrol);
    Tap(Control(306));
    EXPECT_TRUE(LocalPlayer().m_cTeam.m_bAutoAccept);

    // The page stays chosen, and a hidden window takes no touches.
    window->_removeDelegate(false);
    window->setVisible(false);
    // Hiding also moves the window two screen widths to the left.
    EXPECT_EQ(window->Position().x, -2 * engine::VisibleSize().width);
    window->_removeDelegate(true);
    window->setVisible(true);
    EXPECT_EQ(window->ShownPage(), 3);
}

TEST_F(AutoPlayWindow, TakesTheFixedPointAndKeepsEachPatrolPointOnce) {
    Load("");
    Tap("Khác");
    Tap(Control(304));
    const MapSpot taken = Settings().m_nStayPoint;
    EXPECT_EQ(taken, (MapSpot{CurrentWorld().m_nMapId, Body().GetMpsPos()}));
    // The title divides x by 256 and y by 512, so a point at 51200, 102400 reads 200/200. The
    // map's name is converted from TCVN to UTF-8 for the label.
    EXPECT_EQ(Title(304),
              Format("%d/%d[%s]", taken.at.x / 256, taken.at.y / 512, tcvn2utf8(CurrentWorld().m_strName).c_str()));

    // The character is set down at the point directly, because the button takes the position where
    // the character stands.
    const auto add = [&](MapPoint at) {
        Body().SetPos(at.x, at.y);
        Tap(Control(311));
    };
    const MapPoint spawn = sample::town::kSpawn;
    add(spawn);
    add({spawn.x + 64, spawn.y});
    // The same spot as the line before, so four additions make three points.
    add({spawn.x + 64, spawn.y});
    add({spawn.x + 128, spawn.y});
    EXPECT_EQ(window->PatrolCount(), 3);

    // Touching the second row frees its entry, and the next point fills that gap.
    auto& list = Control<engine::ListView>(313);
    // The rows are brought to the top and laid out first, because the tap is aimed at the position
    // that the row has at that moment.
    list.ScrollToTop();
    list.LayOutItems();
    Tap(*list.Item(1));
    EXPECT_FALSE(Settings().m_nPatrolPoint[1].IsSet());
    add({spawn.x, spawn.y + 64});
    EXPECT_EQ(Settings().m_nPatrolPoint[1].at, (MapPoint{spawn.x, spawn.y + 64}));
    // A row's tag is the number of its entry, so the newest point stands second in the list and
    // not last.
    EXPECT_EQ(list.Item(1)->Tag(), 1);

    Tap(Control(312));
    EXPECT_EQ(window->PatrolCount(), 0);
    EXPECT_EQ(list.ItemCount(), 0);
}

TEST_F(AutoPlayWindow, ASkillSlotTakesThePickedSkillAndIsEmptyWhenThePickerClosesWithout) {
    Receive(SkillLevelMessage{.skillId = sample::kSkillSlash, .level = 3});
    Receive(SkillLevelMessage{.skillId = sample::kSkillSpark, .level = 2});
    Load("");
    Tap("Chiến đấu");

    Tap(Control(111));
    auto* picker = window->FindByTag<KuiSortSkill>(KuiSortSkill::kTag);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(Control<engine::Button>(111).IsHighlighted());
    engine::Node* frame = nullptr;
    picker->Walk([&](engine::Node& node) {
        // The first button with tag 1 is taken; returning false ends the walk there.
        if (!frame && node.Tag() == 1 && dynamic_cast<engine::Button*>(&node)) frame = &node;
        return !frame;
    });
    ASSERT_NE(frame, nullptr);
    Tap(*frame);
    const int chosen = Settings().m_nAttackSkill[0];
    EXPECT_TRUE(chosen == sample::kSkillSlash || chosen == sample::kSkillSpark) << chosen;
    EXPECT_FALSE(Control<engine::Button>(111).IsHighlighted());
    EXPECT_EQ(window->FindByTag(KuiSortSkill::kTag), nullptr);
    EXPECT_EQ(Save().GetInteger(kSection, "111"), chosen);

    // Opening the picker empties the slot at once, before any choice is made. Closing it without
    // one therefore leaves 0 and not the earlier skill.
    Tap(Control(111));
    EXPECT_EQ(Settings().m_nAttackSkill[0], 0);
    // The last frame holds no skill: a tap on it neither chooses nor closes.
    engine::Node* empty = nullptr;
    window->FindByTag<KuiSortSkill>(KuiSortSkill::kTag)->Walk([&](engine::Node& node) {
        if (dynamic_cast<engine::Button*>(&node)) empty = &node;
        return true;
    });
    ASSERT_NE(empty, nullptr);
    Tap(*empty);
    EXPECT_NE(window->FindByTag(KuiSortSkill::kTag), nullptr);
    EXPECT_EQ(Settings().m_nAttackSkill[0], 0);
    // A touch in the screen's corner, outside the picker, closes it. It is sent by hand because
    // there is no node to aim at.
    m_director->InputTouch(engine::TouchPhase::Began, {5, 5});
    m_director->InputTouch(engine::TouchPhase::Ended, {5, 5});
    m_director->RunFrame();
    EXPECT_EQ(window->FindByTag(KuiSortSkill::kTag), nullptr);
    EXPECT_EQ(Settings().m_nAttackSkill[0], 0);
    EXPECT_FALSE(Control<engine::Button>(111).IsHighlighted());
}

TEST_F(AutoPlayWindow, TheFilterPopupSetsTheFilterAndTheDefaultButtonResetsEverything) {
    Load("");
    Tap("Nhặt đồ");
    Tap(Control(204));
    // This text is an entry of the popup that the tap on 204 opened; once chosen, it becomes the
    // button's title.
    Tap("Pháp bảo");
    EXPECT_EQ(Settings().m_nEquipFilter, EquipFilter::Magical);
    EXPECT_EQ(Title(204), "Pháp bảo");
    EXPECT_EQ(Save().GetInteger(kSection, "204"), 2);

    // A second setting is moved off its default, so that the reset has more than the filter to
    // undo.
    Tap(Control(201));
    EXPECT_TRUE(Settings().m_bPickInTown);
    Tap("Mặc định");
    EXPECT_FALSE(Settings().m_bPickInTown || Ticked(201));
    EXPECT_EQ(Title(204), "Tất cả trang bị");
    EXPECT_TRUE(window->IsVisible());
}

}  // namespace
