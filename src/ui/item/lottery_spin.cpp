#include "ui/item/lottery_spin.h"

namespace {

constexpr int kFirstInterval = 10;
// After the stop, the slowing turn ends on the drawn slot at this interval, and the wheel closes at the next.
constexpr int kSetOnTarget = KTreasureSpin::kSlotCount;
constexpr int kRestFrames = 10;

bool IsSlot(int slot) { return slot >= 0 && slot < KTreasureSpin::kSlotCount; }

}  // namespace

void KTreasureSpin::Start(int target) {
    m_bStarted = true;
    m_bDone = false;
    m_nPhase = SPIN_RUNNING;
    m_nTarget = target;
    m_nInterval = m_nCountdown = kFirstInterval;
    m_nCurrent = 0;
    m_nSought = 0;
}

bool KTreasureSpin::Stop() {
    if (!CanStop()) return false;
    m_nPhase = SPIN_STOP_ASKED;
    m_nSought = 0;
    return true;
}

bool KTreasureSpin::Advance() {
    if (!m_bStarted || m_bDone) return false;
    switch (m_nPhase) {
        case SPIN_RUNNING:
            if (m_nCountdown != 0 && m_nInterval != 0) {
                if (--m_nCountdown > 0) return false;
                m_nCountdown = --m_nInterval;
            }
            MoveOn();
            return false;
        case SPIN_STOP_ASKED:
            // A draw that is not on the wheel is never met: after a whole turn the wheel slows down where it is.
            if (m_nCurrent == m_nTarget || m_nSought >= kSlotCount) {
                m_nInterval = 0;
                m_nCountdown = 1;
                m_nPhase = SPIN_SLOWING;
            } else {
                ++m_nSought;
                MoveOn();
            }
            return false;
        default:
            if (--m_nCountdown > 0) return false;
            if (m_nInterval < kSetOnTarget) {
                m_nInterval = m_nCountdown = m_nInterval + 1;
                MoveOn();
                return false;
            }
            if (m_nInterval == kSetOnTarget) {
                if (IsSlot(m_nTarget)) m_nCurrent = m_nTarget;
                m_nInterval = kSetOnTarget + 1;
                m_nCountdown = kRestFrames;
                return false;
            }
            m_bDone = true;
            return true;
    }
}
