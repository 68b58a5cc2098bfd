// KPlayer: turns the actions of the server's scripts into records for the windows, and calls the client's own scripts.
#include "core/player/script_action.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <lua.hpp>
#include <string>
#include <vector>

#include "base/encoded_text.h"
#include "base/file_path.h"
#include "base/string_util.h"
#include "base/tab_file.h"
#include "core/client_callback.h"
#include "core/core.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/script/script_registry.h"
#include "engine/audio.h"
#include "script/lua_script.h"

// Taken from the last question or talk: whether the server's script waits for the player's choice.
bool g_bUISelIntelActiveWithServer = false;
// The same for pages of information, which only ShowInformation sets.
bool g_bUISpeakActiveWithServer = false;
// The number of answers in the last question, or the count that came with the last talk.
int g_bUISelLastSelCount = 0;

// An unknown number gives an empty text. Use FindStringRes where that must be told from an entry
// that is itself empty.
GameText g_GetStringRes(int number) { return FindStringRes(number).value_or(GameText()); }

std::optional<GameText> FindStringRes(int number) {
    // The table's own search goes by prefix, and would take row "12" for row "1".
    const KTabFile& table = g_StringResourseTabFile;
    const std::string name = std::to_string(number);
    // Whole cells are compared from the first row on, so the first match wins and a miss walks the
    // entire table.
    for (int row = 1; row <= table.GetHeight(); ++row) {
        if (table.GetValue(row, 1) == name) return table.GetString(row, "STRING");
    }
    return std::nullopt;
}

namespace {

// The sizes of the windows' text fields, each with its terminator.
constexpr size_t kTextSize = 2048;
constexpr size_t kAnswerSize = 256;
constexpr size_t kPageSize = 512;
constexpr size_t kNewsSize = 512;

constexpr char kSeparator = '|';

// The size includes the terminator: 256 keeps at most 255 bytes. It must be at least 1, since 0 -
// 1 wraps to the largest size_t and nothing would be cut.
GameText Cut(std::string_view text, size_t size) { return GameText(text.substr(0, size - 1)); }

// Handles one script action: Run picks a method by the action in the head, the text helpers fetch,
// cut and fill in the payload, and the Show methods hand a finished record to the windows. It
// keeps a reference to the player and a view of the message's bytes, so it must not outlive
// either; OnScriptAction builds it and runs it in one expression.
class ScriptActionReader {
public:
    ScriptActionReader(const KPlayer& player, const PLAYER_SCRIPTACTION_SYNC& head, ByteView payload)
        : m_Player(player), m_Head(head), m_Payload(payload) {}

    void Run() const;

private:
    std::string_view PayloadText() const { return UpToTerminator(AsText(m_Payload)); }
    GameText ResourceText() const;
    GameText FilledIn(std::string_view text, size_t size) const;
    GameText Text() const;

    KUiQuestionAndAnswer ReadQuestion() const;
    void ShowQuestion() const;
    void ShowInformation() const;
    void ShowTalk() const;
    void ShowNews() const;
    void PlayMusic() const;
    void ExpectAnswer(int answerCount) const;

    const KPlayer& m_Player;
    PLAYER_SCRIPTACTION_SYNC m_Head;
    ByteView m_Payload;
};

void ScriptActionReader::Run() const {
    // Relies on the order of ScriptAction: everything up to kNews, and the task dialog, needs a
    // payload. The remaining actions may come without one.
    if (m_Payload.empty() && (m_Head.action <= ScriptAction::kNews || m_Head.action == ScriptAction::kTaskDialog))
        return;

    switch (m_Head.action) {
        case ScriptAction::kQuestion:
        case ScriptAction::kSecondStyleQuestion:
        case ScriptAction::kTaskDialog: return ShowQuestion();
        case ScriptAction::kInformation: return ShowInformation();
        case ScriptAction::kTalk: return ShowTalk();
        case ScriptAction::kTopMessage: return PostSystemMessage(Text(), SMT_PLAYER, SMCT_TOP_MESSAGE);
        case ScriptAction::kSystemMessage: return PostSystemMessage(Text());
        case ScriptAction::kNews: return ShowNews();
        case ScriptAction::kMusic: return PlayMusic();
        case ScriptAction::kStringBox:
            return CoreDataChanged(NTF_OPEN_STRING_BOX, Cut(PayloadText(), kTextSize), m_Head.parameter);
        case ScriptAction::kProgressBar:
            return CoreDataChanged(NTF_OPEN_PROGRESS_BAR, Cut(PayloadText(), kTextSize), m_Head.parameter);
    }
}

GameText ScriptActionReader::ResourceText() const {
    // With isResource set, the payload starts with the number of a string instead of the text. One
    // too short for the number gives an empty text.
    const auto number = ByteReader(m_Payload).Read<int32_t>();
    return number ? g_GetStringRes(*number) : GameText();
}

GameText ScriptActionReader::FilledIn(std::string_view text, size_t size) const {
    // Cut once before the tags are replaced, and the same limit goes to the replacement, because a
    // name can be longer than the tag it fills.
    GameText filled = Cut(text, size);
    m_Player.OnReplaceText(filled, size);
    return filled;
}

GameText ScriptActionReader::Text() const {
    return m_Head.isResource ? FilledIn(ResourceText(), kTextSize) : FilledIn(PayloadText(), kTextSize);
}

void ScriptActionReader::ExpectAnswer(int answerCount) const {
    // Both globals are set before the window is notified, so they already describe the new dialog
    // when it opens.
    g_bUISelLastSelCount = answerCount;
    g_bUISelIntelActiveWithServer = m_Head.serverWaits != 0;
}

KUiQuestionAndAnswer ScriptActionReader::ReadQuestion() const {
    KUiQuestionAndAnswer dialog{.parameter = m_Head.parameter};
    std::string_view answers;  // with the separator that leads them
    if (m_Head.isResource) {
        dialog.question = FilledIn(TEncodeText(ResourceText()), kTextSize);
        ByteReader payload(m_Payload);
        // In this form the answers follow the four-byte number as a string of their own.
        if (payload.Skip(sizeof(int32_t))) answers = payload.ReadCString();
    } else {
        const std::string_view text = PayloadText();
        // "Hi|Yes|No" gives length 2 and leaves "|Yes|No" for the answers. Without a separator
        // find returns npos, and min makes the whole text the question.
        const size_t questionLength = std::min(text.find(kSeparator), text.size());
        dialog.question = FilledIn(text.substr(0, questionLength), kTextSize);
        answers = text.substr(questionLength);
    }
    // A question without answers is complete here. The substr(1) below would throw on an empty
    // view.
    if (answers.empty()) return dialog;

    // The leading separator is dropped first, or the list would begin with an empty answer.
    for (const std::string_view answer : SplitText(answers.substr(1), kSeparator)) {
        // The head's count is an upper limit: surplus answers are dropped, and fewer are accepted.
        if (dialog.answers.size() < m_Head.count) dialog.answers.push_back({Cut(answer, kAnswerSize)});
    }
    return dialog;
}

void ScriptActionReader::ShowQuestion() const {
    const KUiQuestionAndAnswer dialog = ReadQuestion();
    // Counts the answers really read, which can be fewer than the head announced.
    ExpectAnswer(static_cast<int>(dialog.answers.size()));
    if (m_Head.action == ScriptAction::kTaskDialog) {
        CoreDataChanged(NTF_GIVE_TASK_DIALOG, dialog);
    } else {
        CoreDataChanged(NTF_NPC_QUESTION, dialog, m_Head.action == ScriptAction::kSecondStyleQuestion);
    }
}

void ScriptActionReader::ShowInformation() const {
    constexpr int kConfirmLastPage = 1;
    std::vector<KUiInformationParam> pages;
    for (const std::string_view piece : SplitText(PayloadText(), kSeparator)) {
        // The head's count limits the pages: "a|b|c" with a count of 2 shows a and b.
        if (pages.size() == m_Head.count) break;
        // For resources each piece is the decimal number of a string, unlike the binary number
        // that ResourceText reads.
        const GameText text = m_Head.isResource ? g_GetStringRes(ParseInteger(piece)) : GameText(piece);
        pages.push_back({.text = TEncodeText(FilledIn(text, kPageSize))});
    }
    // Needed before back(), which must not be called on an empty vector. The flag for the server
    // also keeps its old value then.
    if (pages.empty()) return;

    // Only the last page can ask for confirmation, and only when the parameter is 1.
    pages.back().needsConfirm = m_Head.parameter == kConfirmLastPage;
    g_bUISpeakActiveWithServer = m_Head.serverWaits != 0;
    CoreDataChanged(NTF_NPC_INFORMATION, std::move(pages));
}

void ScriptActionReader::ShowTalk() const {
    // The text goes out whole, so the count comes from the head and is not worked out from the
    // answers as in ShowQuestion.
    ExpectAnswer(m_Head.count);
    CoreDataChanged(NTF_NPC_TALK, Text(), m_Head.count);
}

// The payload ends with a date, or with a number that goes into the seconds of an otherwise empty one.
void ScriptActionReader::ShowNews() const {
    const int kind = m_Head.count;
    // Relies on NEWS_DATED being the highest kind; anything above it is ignored.
    if (kind > NEWS_DATED) return;
    const size_t tailSize = kind == NEWS_DATED ? sizeof(KSystemTime) : sizeof(int32_t);
    const bool hasTail = m_Payload.size() >= tailSize;
    // Repeated news may come without a tail and then keeps an empty time. The other kinds are
    // dropped when the payload is too short for theirs.
    if (!hasTail && kind != NEWS_REPEATED) return;

    KSystemTime time;
    if (hasTail) {
        // The tail is taken from the end of the payload, because no length is given for the text
        // before it.
        ByteReader tail(m_Payload.last(tailSize));
        if (kind == NEWS_DATED) {
            time = tail.ReadPadded<KSystemTime>();
        } else {
            time.second = tail.ReadPadded<uint16_t>();
        }
    }

    // The tail must not be shown as text: 30 bytes with a four-byte tail leave at most 26.
    // Repeated news keeps the full length, and its text ends at the terminator if there is one.
    const size_t textSize = kind == NEWS_REPEATED ? m_Payload.size() : m_Payload.size() - tailSize;
    const GameText text = m_Head.isResource ? ResourceText() : GameText(PayloadText().substr(0, textSize));
    CoreDataChanged(NTF_NEWS_MESSAGE, {.kind = kind, .text = TEncodeText(Cut(text, kNewsSize))}, time);
}

void ScriptActionReader::PlayMusic() const {
    engine::Audio& audio = engine::Audio::Instance();
    // The old music stops before the name is looked at, so an empty or refused name leaves
    // silence.
    audio.StopMusic();
    std::string file(PayloadText());
    if (!IsSafePath(file)) return;

    // Without its leading separators the name is looked for among the assets and in the writable directory only.
    std::ranges::replace(file, '\\', '/');
    // Runs after the replacement, so leading backslashes go too: "\music\a.mp3" becomes
    // "music/a.mp3". A name of separators only becomes empty, and nothing is played.
    file.erase(0, file.find_first_not_of('/'));
    if (!file.empty()) audio.PlayMusic(file, true);
}

void SetGlobalNumber(KLuaScript& script, std::string_view name, int value) {
    // The value is pushed first, since SetGlobalName is given only the name and works on what lies
    // on the stack.
    lua_pushnumber(script.GetState(), value);
    script.SetGlobalName(name);
}

int ScriptResult(const KLuaScript& script) {
    // Casting NaN or a number beyond int is undefined, so NaN is passed over and the rest is
    // clamped: 1e12 gives INT_MAX, and 2.9 is cut to 2.
    if (const auto number = script.ResultNumber(); number && !std::isnan(*number)) {
        return static_cast<int>(std::clamp<double>(*number, INT_MIN, INT_MAX));
    }
    const auto text = script.ResultText();
    // A script that gives back neither a number nor a text counts as 1, which differs from the 0
    // of a missing script in ExecuteScript.
    return text ? ParseInteger(*text) : 1;
}

}  // namespace

void KPlayer::OnScriptAction(ByteReader message) {
    const auto head = message.Read<PLAYER_SCRIPTACTION_SYNC>();
    if (!head || head->payloadLength < 0) return;
    // The payload must be there in the full length that the head gives, or the action is skipped.
    if (const auto payload = message.ReadBytes(head->payloadLength)) ScriptActionReader(*this, *head, *payload).Run();
}

void KPlayer::OnReplaceText(GameText& text, size_t size) const {
    if (size == 0) return;
    // Without a valid dialog NPC the "<npc>" tag stays in the text. The NPC's name goes in first,
    // so the later replacements pass over it as well.
    if (IsNpcIndex(m_nDialogNpc)) text = TReplaceText(text, "<npc>", Npc[m_nDialogNpc].m_strName, size);
    text = TReplaceText(text, "<player>", Body().m_strName, size);
    text = TReplaceText(text, "<sex>", Body().m_nSex != 0 ? "Kỳ nữ"_tcvn : "Kỳ sĩ"_tcvn, size);
}

int KPlayer::ExecuteScript(std::string_view file, std::string_view function, int argument) {
    // The name is put in lower case before the lookup, so spellings that differ only in case lead
    // to the same script.
    const uint32_t scriptId = g_CheckFileExist(g_StrLower(file));
    KLuaScript* script = g_GetScript(scriptId);
    if (!script) return 0;

    // The script id and both globals are set before the call, so that the function can already use
    // them.
    Body().m_dwScriptId = scriptId;
    SetGlobalNumber(*script, "PlayerIndex", m_nPlayerIndex);
    SetGlobalNumber(*script, "SubWorld", Body().m_nSubWorld);
    const int stackTop = script->SafeCallBegin();
    script->CallFunction(function, 1, {argument});
    // The result must be read between the call and SafeCallEnd, which takes the stack back to the
    // top noted before the call.
    const int result = ScriptResult(*script);
    script->SafeCallEnd(stackTop);
    return result;
}
