/*
 * Runs the talk box in three forms that share one private constructor, which lays out the picture
 * and remembers who is speaking. Information pages advance by touch, while questions and plain
 * confirmations get a close icon and answer buttons spread over pages. Independently of the text,
 * Update asks the core each frame to draw the speaker, and DrawPrimitives puts the frame it is
 * handed into the portrait.
 */
#include "ui/misc/npc_talk.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/encoded_text.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "engine/rich_text.h"
#include "scene/render_bridge.h"
#include "scene/sprite_frames.h"
#include "ui/misc/script_text.h"

namespace {

constexpr float kPortraitWidth = 300;
constexpr float kAreaWidth = 922;
constexpr float kTextSize = 22;

constexpr int kAnswersPerPage = 6;
constexpr int kAnswerColumns = 3;
constexpr Vec2 kFirstAnswer{132, 118};
constexpr Size kAnswerGap{36, 5};
constexpr Color kAnswerColor{149, 92, 0};

// The arrow points up.
constexpr ButtonLook kPageButton{"ui/common/chuyen-trang-len-normal.png", "ui/common/chuyen-trang-len-click.png"};
constexpr ButtonLook kTalkCloseButton{"ui/common/talk-close-normal.png", "ui/common/talk-close-click.png"};

}  // namespace

// Members are initialized in the order the header declares them. m_Box has to stay ahead of the
// portrait and the text area, which are its children and are placed from its width.
KuiNpcTalk::KuiNpcTalk(iCoreShell& shell)
    : KuiScriptDialog(shell),
      m_Box(AddBackground("ui/talk-box.png", {Width() / 2, 0}, kBottomCenter)),
      m_Portrait(m_Box.Add<engine::Node>({.at = {m_Box.Width() / 2 - 660, 0}})),
      m_Figure(m_Portrait.Add<engine::Sprite>({.anchor = kBottomLeft})),
      m_TextArea(AddArea(124, 150)),
      m_nNpc(m_Shell.GetPlayer().m_nDialogNpc) {
    // Without a valid speaker the id and template stay 0, and Update asks for no figure.
    if (IsNpcIndex(m_nNpc)) {
        const KNpc& speaker = m_Shell.GetNpc(m_nNpc);
        m_dwNpcId = speaker.GetID();
        m_nNpcTemplate = speaker.m_nSettingIdx;
    }
    ScheduleUpdate();
}

KuiNpcTalk::KuiNpcTalk(iCoreShell& shell, std::vector<KUiInformationParam> pages, bool keepLineFeeds)
    : KuiNpcTalk(shell) {
    m_Pages = std::move(pages);
    m_bKeepLineFeeds = keepLineFeeds;
    // Shows the first page, so the pages and the line feed flag must be in place before it.
    TurnInformationPage();
}

KuiNpcTalk::KuiNpcTalk(iCoreShell& shell, const KUiQuestionAndAnswer& question) : KuiNpcTalk(shell) {
    showMsg(TEncodeText(question.question));
    addBtnFrame(question.answers);
    addCloseIconBtn();
}

KuiNpcTalk::KuiNpcTalk(iCoreShell& shell, std::string_view text, int buttons) : KuiNpcTalk(shell) {
    std::vector<KUiAnswer> answers = {{"Xác nhận"_tcvn}, {"Huỷ"_tcvn}};
    // Cuts the list from the end: 0 leaves no button, 1 leaves only the confirmation, and 2 or
    // more keep both.
    answers.resize(std::min(static_cast<size_t>(buttons), answers.size()));
    showMsg(WithoutControlUnits(text));
    addBtnFrame(std::move(answers));
    addCloseIconBtn();
}

engine::Node& KuiNpcTalk::AddArea(float y, float height) {
    auto& area = m_Box.Add<engine::Node>({.at = {m_Box.Width() / 2 + 84, y}, .anchor = kBottomCenter});
    area.SetSize({kAreaWidth, height});
    return area;
}

// ---- Text

void KuiNpcTalk::showMsg(std::string_view text) {
    m_TextArea.RemoveAllChildren();
    // The text replaces the previous page's and starts one text height below the top of the area:
    // 150 - 22 = 128.
    m_TextArea.Adopt(MakeScriptText(text, kAreaWidth, kTextSize, engine::kWhite),
                     {.at = {0, m_TextArea.Height() - kTextSize}});
}

bool KuiNpcTalk::OnTouchBegan(const engine::Touch& touch) {
    // Only the information form fills m_Pages; in the other forms a touch turns nothing and just
    // goes on to the base window.
    if (!m_Pages.empty()) TurnInformationPage();
    return KuiWindow::OnTouchBegan(touch);
}

void KuiNpcTalk::TurnInformationPage() {
    // With two pages, the constructor shows page 0, the first tap shows page 1, and the second
    // finds m_nNextPage at 2 and falls through to closing. The core is told of the close only if
    // the last page asks for confirmation.
    if (m_nNextPage < m_Pages.size()) {
        const GameText& text = m_Pages[m_nNextPage++].text;
        return showMsg(m_bKeepLineFeeds ? text : WithoutControlUnits(text));
    }
    if (m_Pages.back().needsConfirm) m_Shell.OperationRequest(OP_DIALOG_CLOSE);
    closePopLayer();
}

// ---- Answers

void KuiNpcTalk::addBtnFrame(std::vector<KUiAnswer> answers) {
    m_Answers = std::move(answers);
    engine::Node& area = AddArea(0, 118);
    // The answer node and both arrows must exist before generateBtnPerPage, which uses all three.
    // With no answers it adds no button and hides both arrows.
    m_pAnswerButtons = &area.Add<engine::Node>();
    m_pPrevPage = &AddPageButton(area, 28, -1);
    m_pNextPage = &AddPageButton(area, 892, 1);
    generateBtnPerPage(0);
}

engine::Button& KuiNpcTalk::AddPageButton(engine::Node& area, float x, int step) {
    auto& button = AddButton(area, {.at = {x, 64}, .anchor = kCenter, .look = kPageButton},
                             [this, step] { generateBtnPerPage(m_nAnswerPage + step); });
    // The step of -1 or 1 also sets the direction of the quarter turn, so one picture serves both
    // arrows.
    button.SetRotation(90.0f * step);
    return button;
}

void KuiNpcTalk::generateBtnPerPage(int page) {
    m_nAnswerPage = page;
    // The arrows are not children of this node, so the one that was just pressed survives the
    // rebuild.
    m_pAnswerButtons->RemoveAllChildren();
    // With 8 answers, page 1 runs from 6 up to 8. Answer 7 then stands in column 1 of row 0, and
    // the next arrow is hidden because end has reached the count. The tag is the index among all
    // answers, not the place on the page.
    const int first = page * kAnswersPerPage;
    const int end = std::min<int>(first + kAnswersPerPage, std::ssize(m_Answers));
    for (int answer = first; answer < end; ++answer) {
        auto& button = AddAnswer(*m_pAnswerButtons,
                                 {.title = tcvn2utf8(m_Answers[answer].text),
                                  .anchor = kTopLeft,
                                  .look = kAnswerButton,
                                  .titleLook = {22, kAnswerColor},
                                  .tag = answer},
                                 5);
        // Taking the column from the overall index works because a page holds a whole number of
        // rows, 6 being a multiple of 3. Keep that true when changing either constant.
        const int column = answer % kAnswerColumns;
        const int row = (answer - first) / kAnswerColumns;
        button.SetPosition({kFirstAnswer.x + (button.Width() + kAnswerGap.width) * column,
                            kFirstAnswer.y - (button.Height() + kAnswerGap.height) * row});
    }
    m_pPrevPage->SetVisible(page > 0);
    m_pNextPage->SetVisible(end < std::ssize(m_Answers));
}

void KuiNpcTalk::addCloseIconBtn() {
    AddButton(m_Box, {.at = {m_Box.Width() / 2 + 595, 294}, .anchor = kCenter, .look = kTalkCloseButton},
              [this] { closePopLayer(); });
}

// ---- The figure

void KuiNpcTalk::Update(float) {
    if (!IsNpcIndex(m_nNpc)) return;
    const KNpc& speaker = m_Shell.GetNpc(m_nNpc);
    if (speaker.GetID() != m_dwNpcId || speaker.m_nSettingIdx != m_nNpcTemplate) return;
    m_Shell.DrawCustom(static_cast<int>(FigureView::Dialogue), KNpcRes::FIGURE_NPC, m_nNpcTemplate, 0, 0);
}

// The first frame fills the portrait's width, and the later ones are placed relative to it.
void KuiNpcTalk::DrawPrimitives(const KRUImage& record) {
    const SpriteFrame frame = _getinidata.GetFrameTexture(record.szImage, record.nFrame, record.nHue);
    // Until a picture has been set, the first corner stays open, since the scale below divides by
    // the figure's width.
    if (!m_Figure.SetPicture(frame.texture)) return;

    const Vec2 corner{frame.info.offsetX, frame.info.offsetY};
    if (!m_FirstCorner) {
        m_FirstCorner = corner;
        // The scale is put on the portrait, the figure's parent, so it enlarges later offsets as
        // well. A first frame 150 wide gives a scale of 2, and a later corner 3 further right
        // moves the figure by 6 in the box.
        m_Portrait.SetScale(kPortraitWidth / m_Figure.Width());
    }
    m_Figure.SetPosition(corner - *m_FirstCorner);
}
