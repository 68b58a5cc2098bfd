/*
 * Shows queued news one message at a time, with everything driven from Draw. MessageArrival puts a
 * message at the front of the queue, but the one on screen is held outside the queue and finishes
 * its pass first. After a pass the message goes to the back, and PickAMessage drops whatever is
 * spent before it takes the next from the front. Both styles share one countdown: on the strip it
 * is the text's position, in the tall box it only measures time.
 */
#include "ui/misc/news_message.h"

#include <algorithm>
#include <utility>

#include "base/timer.h"
#include "engine/layer.h"
#include "engine/shapes.h"
#include "ui/base/vocabulary.h"

namespace {

constexpr size_t kMaxTextLength = 512;
constexpr uint32_t kDefaultDuration = 3000;  // milliseconds
constexpr uint32_t kStepInterval = 5;        // milliseconds
constexpr int kStep = 2;
constexpr float kTextY = 2;

// Of the tall ticker's countdown.
constexpr int kCountPerLetter = 5;
constexpr int kLeastCount = 500;
constexpr int kFadingCount = 200;

}  // namespace

KuiNewsMessage::KuiNewsMessage(Style style) : m_Style(style), m_Area(Add<engine::Node>()) {
    const Size area{VisibleSize().width / 2 - 50, style == Style::Tall ? 100 : 20};
    SetSize(area);
    m_Area.SetVisible(false);
    if (style == Style::Tall) {
        m_pText = &AddLabel(m_Area, {.look = OutlinedText(16, engine::kYellow),
                                     .box = area,
                                     .align = Align::Center,
                                     .verticalAlign = VerticalAlign::Bottom});
    } else {
        m_Area.Add<engine::ColorLayer>(engine::kBlack.WithAlpha(120), area);
        m_pText = &AddLabel(m_Area.Add<engine::ClipNode>(area), {.look = OutlinedText(12, engine::kYellow)});
    }
}

void KuiNewsMessage::MessageArrival(const KNewsMessage& message, const KSystemTime& time) {
    if (message.text.empty() || message.text.size() > kMaxTextLength) return;
    if (message.kind == NEWS_REPEATED) {
        m_Queue.push_front({.message = message, .limit = time.second});
    } else if (message.kind == NEWS_TIMED) {
        // A timed message with zero seconds gets the default of 3000 ms, while a repeated one with
        // zero showings is spent before it is ever picked.
        const uint32_t duration = time.second != 0 ? time.second * 1000u : kDefaultDuration;
        m_Queue.push_front({.message = message, .limit = duration, .arrivalTime = IR_GetCurrentTime()});
    }
}

void KuiNewsMessage::Draw(engine::Renderer&) {
    if (m_Current && IR_IsTimePassed(kStepInterval, m_uStepClock) && !ScrollMsg()) {
        // The finished message must be back in the queue before the pick below. There it is tested
        // for being spent, and a lone message that still has showings left starts again in the
        // same frame.
        m_Queue.push_back(*std::exchange(m_Current, std::nullopt));
    }
    if (!m_Current) PickAMessage();
    m_Area.SetVisible(m_Current.has_value());
    m_pText->SetPosition({m_Style == Style::Strip ? m_nCountdown : 0, kTextY});
}

bool KuiNewsMessage::KNewsMessageNode::IsSpent() const {
    // Tested only between passes, so a timed message that runs out while on screen still completes
    // its pass.
    return (message.kind == NEWS_REPEATED ? showings : IR_GetCurrentTime() - arrivalTime) >= limit;
}

void KuiNewsMessage::PickAMessage() {
    m_Queue.remove_if([](const KNewsMessageNode& node) { return node.IsSpent(); });
    if (m_Queue.empty()) return;
    m_Current = std::move(m_Queue.front());
    m_Queue.pop_front();
    ++m_Current->showings;
    Reset();
}

void KuiNewsMessage::Reset() {
    const GameText& text = m_Current->message.text;
    m_uStepClock = IR_GetCurrentTime();
    m_pText->SetText(tcvn2utf8(text));
    m_pText->SetOpacity(engine::kOpaque);
    if (m_Style == Style::Tall) {
        // 200 units of text give a countdown of 1000, and 100 or fewer give the least, 500, which
        // at 2 a step lasts about 250 steps.
        m_nCountdown = std::max(kCountPerLetter * static_cast<int>(text.size()), kLeastCount);
        m_nEnd = 0;
    } else {
        m_nCountdown = static_cast<int>(Width());
        // The pass ends when the text has left completely on the left. Its width has to be read
        // after SetText, or the end would belong to the previous message.
        m_nEnd = -static_cast<int>(m_pText->Width());
    }
}

bool KuiNewsMessage::ScrollMsg() {
    m_nCountdown -= kStep;
    const int left = m_nCountdown - m_nEnd;
    if (m_Style == Style::Tall && left > 0 && left < kFadingCount) {
        // Opacity falls in line with what is left: at 100 of the last 200 the text is half opaque.
        // Reset restores it for the next message.
        m_pText->SetOpacity(static_cast<uint8_t>(left * engine::kOpaque / kFadingCount));
    }
    return left >= 0;
}
