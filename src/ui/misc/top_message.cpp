/*
 * Puts one line of text on a framed picture, cut to the picture's width, and removes itself by a
 * timer set in the constructor.
 */
#include "ui/misc/top_message.h"

#include <iterator>

#include "base/encoded_text.h"
#include "ui/base/vocabulary.h"

namespace {

constexpr float kFontSize = 20;
constexpr float kDisplaySeconds = 1;
constexpr double kLettersPerEm = 2.3;

}  // namespace

KuiTopMessage::KuiTopMessage(std::string_view text) {
    auto& frame = AddPicture(*this, "ui/game_play/top_message_frame.png", {Width() / 2, Height() - 100}, kCenter);

    GameText line = TEncodeText(text);
    // Counted in bytes of the encoded game text. A frame 400 wide gives 400 * 2.3 / 20 - 2 = 44; a
    // longer line is cut by TGetLimitLenString before it is converted.
    const int limit = static_cast<int>(frame.Width() * kLettersPerEm / kFontSize - 2);
    if (limit < std::ssize(line)) line = TGetLimitLenString(line, limit);
    AddLabel(frame, {.text = tcvn2utf8(line),
                     .at = {0, 4},
                     .look = OutlinedText(kFontSize),
                     .box = frame.GetSize(),
                     .align = Align::Center,
                     .verticalAlign = VerticalAlign::Center});

    ScheduleOnce(kDisplaySeconds, [this] { RemoveFromParent(); });
}
