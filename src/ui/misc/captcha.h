// The check that a person is playing: a piece of a picture must be dragged to its place, in time and without a miss.
#pragma once

#include <optional>
#include <vector>

#include "ui/base/window.h"

// It covers the screen, reports the outcome once (kConfirmChoice when solved, else kCancelChoice), and removes itself.
class uiCaptcha final : public KuiWindow {
public:
    // An id outside 0 to 26 gives a random picture. Without its picture the puzzle can still be solved by the frames.
    uiCaptcha(int pictureId, int decoys, int steps);

protected:
    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMoved(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;
    void OnTouchCancelled(const engine::Touch& touch) override;

private:
    void AddTexts();
    void AddSquares(int decoys);
    void StartCountDown();
    void ShowStepsLeft();
    void ShowPictureAt(engine::Sprite& sprite, const Rect& area) const;
    Vec2 RandomPoint() const;
    void resetPos();
    bool checkCaptcha() const;
    void Finish(bool solved);

    engine::TexturePtr m_Picture;
    engine::Sprite* m_pPiece = nullptr;
    engine::Sprite* m_pTarget = nullptr;
    std::vector<engine::Sprite*> m_Decoys;
    engine::Label* m_pSteps = nullptr;
    engine::Label* m_pCountDown = nullptr;
    int m_nStepsLeft;
    int m_nSecondsLeft;
    std::optional<int> m_Finger;  // that drags the piece
    Vec2 m_DragOffset;
};
