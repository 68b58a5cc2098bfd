// The news ticker. Its messages take turns, the newest first, until each has had its showings or its time.
#pragma once

#include <cstdint>
#include <list>
#include <optional>

#include "core/ui_records.h"
#include "engine/label.h"

class KuiNewsMessage final : public engine::Node {
public:
    enum class Style {
        Strip,  // one line that scrolls from right to left
        Tall,   // a box in which the text stands still and fades out
    };

    explicit KuiNewsMessage(Style style);

    // The time's seconds are the number of showings or the duration. Dated news is ignored.
    void MessageArrival(const KNewsMessage& message, const KSystemTime& time);

protected:
    // Moves the text by at most one step a frame.
    void Draw(engine::Renderer& renderer) override;

private:
    struct KNewsMessageNode {
        KNewsMessage message;
        uint32_t limit = 0;  // showings, or milliseconds from the arrival
        uint32_t showings = 0;
        uint32_t arrivalTime = 0;

        bool IsSpent() const;
    };

    void PickAMessage();
    void Reset();
    // False when the pass is over.
    bool ScrollMsg();

    Style m_Style;
    engine::Node& m_Area;
    engine::Label* m_pText;
    std::list<KNewsMessageNode> m_Queue;
    std::optional<KNewsMessageNode> m_Current;
    uint32_t m_uStepClock = 0;
    int m_nCountdown = 0;  // on the strip, the text's x
    int m_nEnd = 0;
};
