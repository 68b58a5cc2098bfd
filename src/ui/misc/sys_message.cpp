/*
 * Shows arriving messages as lines in a strip and drops each one when its time is up.
 * MessageArrival appends a line and its arrival time together, and Update removes both from the
 * front, so entry i of m_ArrivalTimes belongs to item i of the list. FitToLines has to run after
 * any change to the lines, as it sets the strip's size, scroll position and visibility.
 */
#include "ui/misc/sys_message.h"

#include <algorithm>
#include <utility>

#include "base/timer.h"
#include "engine/rich_text.h"
#include "engine/widgets/list_view.h"
#include "ui/misc/script_text.h"

namespace {

constexpr float kWidth = 600;
constexpr float kMaxHeight = 100;
constexpr engine::Rgba kFrameColor{60, 60, 60, 160};
constexpr Color kTextColor{191, 45, 18};
constexpr uint32_t kLineLifetime = 3000;  // milliseconds

}  // namespace

KuiSysMessage::KuiSysMessage()
    : m_Frame(Add<engine::ColorLayer>({.at = {(Width() - kWidth) / 2, Height() - 170}}, kFrameColor)),
      m_Lines(m_Frame.Add<engine::ListView>()) {
    m_Lines.SetTouchEnabled(false);
    FitToLines();
    ScheduleUpdate();
}

void KuiSysMessage::MessageArrival(std::string_view text) {
    if (text.empty()) return;
    auto line = MakeScriptText(text, kWidth - 10, 20, kTextColor);
    // Half of the width left over on the side, which centres a line shorter than the strip.
    const float margin = (kWidth - line->ContentWidth()) / 2;
    m_Lines.AdoptItem(MakeListItem(std::move(line), margin));
    m_ArrivalTimes.push_back(IR_GetCurrentTime());
    FitToLines();
}

void KuiSysMessage::Update(float) {
    // Lines arrive in time order, so looking at the front is enough; the loop removes several in
    // one frame if they expire together.
    while (!m_ArrivalTimes.empty() && IR_GetCurrentTime() - m_ArrivalTimes.front() > kLineLifetime) {
        m_ArrivalTimes.pop_front();
        m_Lines.RemoveItem(0);
        FitToLines();
    }
}

// Only whole lines show: the newest that fit within the strip's greatest height, and always the newest one, whose
// bottom is shown when it alone is taller than the strip.
void KuiSysMessage::FitToLines() {
    float height = 0;
    for (int line = m_Lines.ItemCount() - 1; line >= 0; --line) {
        const float lineHeight = m_Lines.Item(line)->Height();
        // With three lines of 40 the strip takes two and is 80 high, as a third would make 120.
        if (height > 0 && height + lineHeight > kMaxHeight) break;
        height += lineHeight;
    }
    const Size size{kWidth, std::min(height, kMaxHeight)};
    m_Frame.SetSize(size);
    m_Lines.SetSize(size);
    m_Lines.ScrollToBottom();
    SetVisible(!m_ArrivalTimes.empty());
}
