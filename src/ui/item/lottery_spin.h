// How the lottery wheel's marker runs round its slots, apart from the window that shows it.
#pragma once

// The marker's run, counted in display frames. It speeds up over 55 frames to one slot a frame, runs on until it is
// asked to stop, goes on to the drawn slot, makes one more turn that slows down, rests and is done.
class KTreasureSpin {
public:
    static constexpr int kSlotCount = 12;

    enum Phase { SPIN_RUNNING = 0, SPIN_STOP_ASKED = 1, SPIN_SLOWING = 2 };

    // (Re)starts from slot 0.
    void Start(int target);
    // Ignored while the wheel still speeds up; true when it was taken.
    bool Stop();
    // One display frame. True on the frame on which the marker has shown the draw long enough.
    bool Advance();

    // Whether Stop would be taken.
    bool CanStop() const { return m_bStarted && m_nPhase == SPIN_RUNNING && (m_nCountdown == 0 || m_nInterval == 0); }
    int Phase() const { return m_nPhase; }
    int Slot() const { return m_nCurrent; }
    int Target() const { return m_nTarget; }

private:
    void MoveOn() { m_nCurrent = (m_nCurrent + 1) % kSlotCount; }

    bool m_bStarted = false;  // until then the wheel stands still on slot 0
    int m_nPhase = SPIN_RUNNING;
    int m_nCountdown = 0;  // frames left before the next step
    int m_nInterval = 0;   // the frames between steps
    int m_nCurrent = 0;
    int m_nTarget = 0;
    int m_nSought = 0;  // steps taken since the stop, to give up on a target that is not on the wheel
    bool m_bDone = false;
};
