#include "ui/misc/give_task_dialog.h"

#include "engine/widgets/list_view.h"
#include "ui/misc/script_text.h"

namespace {

constexpr Rect kTextBox{114, 220, 392, 380};

// Answers fill rows from the right, and from the bottom up.
constexpr Vec2 kFirstAnswer{320, 74};
constexpr int kAnswerColumns = 2;
constexpr float kAnswerGap = 20;
constexpr Color kAnswerColor{165, 105, 6};

}  // namespace

KuiGiveTaskDialog::KuiGiveTaskDialog(iCoreShell& shell, const KUiQuestionAndAnswer& offer) : KuiScriptDialog(shell) {
    auto& page = AddBackground("ui/so-nhiem-vu-bg.png");
    AddButton(page, {.at = {0, 546}, .look = kCloseButton}, [this] { closePopLayer(); });

    const engine::TextStyle style =
        TextLook{22, kDialogTextColor}.Style({.box = {kTextBox.width, 0}, .align = Align::Center});
    auto& textBox = page.Add<engine::ListView>({.at = kTextBox.Origin()}, kTextBox.GetSize());
    textBox.AddItem<engine::Label>(tcvn2utf8(WithoutControlUnits(offer.question)), style);

    for (int index = 0; const KUiAnswer& answer : offer.answers) {
        auto& button = AddAnswer(
            page,
            {.title = tcvn2utf8(answer.text), .look = kAnswerButton, .titleLook = {22, kAnswerColor}, .tag = index}, 0);
        const int column = index % kAnswerColumns;
        const int row = index / kAnswerColumns;
        button.SetPosition({kFirstAnswer.x - (button.Width() + kAnswerGap) * column,
                            kFirstAnswer.y + (button.Height() + kAnswerGap) * row});
        ++index;
    }
}
