/*
 * Feeds script action messages from the server to the local player and checks what they set off:
 * window notifications, the flags that record a waiting server, and music. Most tests hand a
 * header and a payload to Act and read the notifications back by their code; these pile up during
 * a test, hence the use of back() or an index. Malformed messages must notify nothing. The last
 * test leaves the messages aside and calls a Lua file directly, to check how its results become
 * integers.
 */
#include "core/player/script_action.h"

#include <gmock/gmock.h>

#include "core/script/script_registry.h"
#include "engine/audio.h"
#include "support/item_fixture.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class ScriptActions : public support::ItemFixture {
protected:
    // Takes the length from the payload itself, so embedded zero bytes count and header and text
    // agree. The test of malformed actions goes round this to send lengths that don't.
    static void Act(PLAYER_SCRIPTACTION_SYNC head, const std::string& payload) {
        head.payloadLength = static_cast<int32_t>(payload.size());
        Receive(head, payload);
    }
};

TEST_F(ScriptActions, QuestionsAndTheirAnswers) {
    // The resource text with id 1 is filled in with the player's name, this NPC's name and a form
    // of address chosen by sex, so both must be set before the first message.
    LocalPlayer().m_nDialogNpc = Spawn({.name = "Elder"});
    Body().m_nSex = 1;
    // The count limits the answers but adds none: 5 with two answers shows two, 1 shows only the
    // first. A resource question opens with a four-byte id, and two bytes are too few, which
    // leaves the question empty. Overlong texts are cut, 3000 characters to 2047 for the question
    // and 300 to 255 for an answer.
    const struct {
        std::string payload;
        uint8_t count, isResource;
        std::vector<DisplayText> texts;
    } cases[] = {
        {"Go?|Yes|No", 2, 0, {"Go?", "Yes", "No"}},
        {"Go?|Yes|No", 5, 0, {"Go?", "Yes", "No"}},
        {"Go?|Yes|No|", 2, 0, {"Go?", "Yes", "No"}},
        {"Go?|Yes|No", 1, 0, {"Go?", "Yes"}},
        {"Go?", 2, 0, {"Go?"}},
        {"\1\0\0\0|Yes"s, 2, 1, {"Chào Tester, ta là Elder. Kỳ nữ cần gì nào?", "Yes"}},
        {"\1\0"s, 2, 1, {""}},
        {std::string(3000, 'q') + "|" + std::string(300, 'a'),
         1,
         0,
         {DisplayText(std::string(2047, 'q')), DisplayText(std::string(255, 'a'))}},
    };
    for (const auto& [payload, count, isResource, texts] : cases) {
        Act({.count = count, .isResource = isResource, .serverWaits = 1}, payload);
        const KUiQuestionAndAnswer dialog = std::get<0>(Notified(NTF_NPC_QUESTION).back());
        std::vector shown = {tcvn2utf8(dialog.question)};
        for (const KUiAnswer& answer : dialog.answers) shown.push_back(tcvn2utf8(answer.text));
        EXPECT_EQ(shown, texts);
        // The question is the first of the texts, so three texts stand for two answers.
        EXPECT_EQ(g_bUISelLastSelCount, std::ssize(texts) - 1);
    }
    EXPECT_TRUE(g_bUISelIntelActiveWithServer);
}

TEST_F(ScriptActions, EachKindReachesItsWindow) {
    // Bars divide the pages and "<enter=>" becomes a line break. Five pages are announced, but the
    // two that arrive are all that is shown.
    Act({.action = ScriptAction::kInformation, .count = 5, .serverWaits = 1, .parameter = 1}, "a<enter=>b|<player>");
    EXPECT_THAT(std::get<0>(Notified(NTF_NPC_INFORMATION).at(0)),
                ElementsAre(FieldsAre("a\nb", false), FieldsAre("Tester", true)));
    EXPECT_TRUE(g_bUISpeakActiveWithServer);
    // Here a resource is named by digits in the text, where a question uses four raw bytes.
    Act({.action = ScriptAction::kInformation, .count = 1, .isResource = 1}, "2|1");
    EXPECT_THAT(std::get<0>(Notified(NTF_NPC_INFORMATION).at(1)),
                ElementsAre(FieldsAre("Đi đường cẩn thận nhé."_tcvn, false)));

    Act({.action = ScriptAction::kTalk, .count = 2}, "Hi <player>");
    EXPECT_THAT(Notified(NTF_NPC_TALK), ElementsAre(FieldsAre("Hi Tester", 2)));
    Act({.action = ScriptAction::kTaskDialog, .parameter = 8}, "Task");
    EXPECT_EQ(std::get<0>(Notified(NTF_GIVE_TASK_DIALOG).at(0)).parameter, 8);
    Act({.action = ScriptAction::kTopMessage}, "Top");
    EXPECT_EQ(std::get<0>(Notified(NTF_SYSTEM_MESSAGE).at(0)).subKind, SMCT_TOP_MESSAGE);
    Act({.action = ScriptAction::kStringBox, .parameter = 16}, "Name?");
    EXPECT_THAT(Notified(NTF_OPEN_STRING_BOX), ElementsAre(FieldsAre("Name?", 16)));
    // An empty text is valid for this kind: the bar still opens with its parameter.
    Act({.action = ScriptAction::kProgressBar, .parameter = 36}, "");
    EXPECT_THAT(Notified(NTF_OPEN_PROGRESS_BAR), ElementsAre(FieldsAre("", 36)));
}

TEST_F(ScriptActions, NewsCarriesItsTimeBehindTheText) {
    // The time follows the text as little-endian binary, and the s suffix keeps its zero bytes.
    // The repeated and timed kinds carry one 32-bit number, 3 and 0x1E = 30, which lands in the
    // seventh time field. The dated kind carries eight 16-bit fields, the first being 0xEA, 7,
    // that is 0x07EA = 2026.
    Act({.action = ScriptAction::kNews, .count = NEWS_REPEATED}, "Often\0\3\0\0\0"s);
    Act({.action = ScriptAction::kNews, .count = NEWS_TIMED}, "Soon\x1E\0\0\0"s);
    Act({.action = ScriptAction::kNews, .count = NEWS_DATED}, "Then\xEA\7\1\0\2\0\3\0\4\0\5\0\6\0\7\0"s);
    EXPECT_THAT(Notified(NTF_NEWS_MESSAGE),
                ElementsAre(FieldsAre(FieldsAre(0, "Often"), FieldsAre(0, 0, 0, 0, 0, 0, 3, 0)),
                            FieldsAre(FieldsAre(1, "Soon"), FieldsAre(0, 0, 0, 0, 0, 0, 30, 0)),
                            FieldsAre(FieldsAre(2, "Then"), FieldsAre(2026, 1, 2, 3, 4, 5, 6, 7))));
}

TEST_F(ScriptActions, MalformedActionsAreIgnored) {
    // Only a length of 3 would fit "Go?". INT32_MAX would overflow a signed sum of header and
    // payload sizes.
    for (const int length : {-1, 0, 5, INT32_MAX}) Receive(PLAYER_SCRIPTACTION_SYNC{.payloadLength = length}, "Go?");
    Act({.action = ScriptAction::kInformation}, "no pages");
    // Nine characters cannot hold the 16 bytes of a dated trailer.
    Act({.action = ScriptAction::kNews, .count = NEWS_DATED}, "too short");
    Act({.action = ScriptAction::kNews, .count = 3}, "an unknown kind of news");
    Act({.action = static_cast<ScriptAction>(6)}, "an unknown action");
    EXPECT_THAT(NotifiedCodes(), IsEmpty());
}

TEST_F(ScriptActions, MusicStaysInsideTheGameDirectories) {
    // A WAV file of two samples.
    home.Write("music/tune.wav",
               "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x44\xAC\0\0\2\0\x10\0data\4\0\0\0\0\0\0\0"s);
    // The second name is the full path of the file the first case plays, so it is refused for its
    // form and not because the file is missing.
    const std::pair<std::string, bool> cases[] = {
        {"\\music\\tune.wav", true}, {home.Path("music/tune.wav"), false}, {"music/../../tune.wav", false}};
    for (const auto& [name, plays] : cases) {
        Act({.action = ScriptAction::kMusic}, name);
        EXPECT_EQ(engine::Audio::Instance().IsMusicPlaying(), plays) << name;
    }
}

TEST_F(ScriptActions, ExecuteScriptGivesTheFunctionsResult) {
    home.Write("ui/probe.lua",
               "function Sum(n) return n + PlayerIndex + 0.5 end\n"
               "function Text() return \"12 apples\" end\n"
               "function Nothing() end\n");
    // Loaded in lower case and called below with capitals: script names must match regardless of
    // case.
    ASSERT_TRUE(LoadScript("\\ui\\probe.lua"));
    // A fraction arrives as a whole number, a string gives its leading digits, 12, and a function
    // that returns nothing counts as 1. A missing script gives 0 and so stays distinct from the
    // last.
    for (const auto& [function, result] : {std::pair{"Sum", 41}, {"Text", 12}, {"Nothing", 1}}) {
        EXPECT_EQ(LocalPlayer().ExecuteScript("\\Ui\\Probe.lua", function, 40), result) << function;
    }
    EXPECT_EQ(LocalPlayer().ExecuteScript("\\Ui\\Missing.lua", "Sum", 40), 0);
}

}  // namespace
