#include "ui/misc/captcha.h"

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <utility>

#include "base/format.h"
#include "base/random.h"
#include "engine/actions.h"
#include "engine/files.h"
#include "engine/log.h"
#include "ui/misc/captcha_file.h"

namespace {

using namespace engine::action;

constexpr int kTouchPriority = -128'000;
constexpr int kSeconds = 10;
constexpr int kSquareSide = 80;
constexpr Size kSquareSize{kSquareSide, kSquareSide};
constexpr int kMargin = 20;
constexpr float kLeastSpacing = 100;
constexpr float kTolerance = 5;
constexpr std::string_view kFramePicture = "ui/captcha/square2.png";
constexpr std::string_view kHolePicture = "ui/captcha/square3.png";

// The puzzle's chance is its own, started once a session: what it draws neither follows nor moves the game's.
int RandomBelow(int n) {
    static std::minstd_rand l_Generator(g_SessionSeed());
    return n > 0 ? static_cast<int>(l_Generator() % static_cast<uint32_t>(n)) : 0;
}

engine::TexturePtr LoadPicture(int id) {
    const bool named = id >= 0 && id < kCaptchaPictureCount - 1;
    const int picture = 1 + (named ? id : RandomBelow(kCaptchaPictureCount));
    const size_t begin = FILE_OFFSET[picture];
    const size_t end = FILE_OFFSET[picture + 1];

    std::optional<engine::Image> image;
    if (const auto file = engine::ReadFile(engine::FullPath(kCaptchaFile)); file && file->size() >= end) {
        image = engine::DecodeImage(std::span(*file).subspan(begin, end - begin));
    }
    if (image) return engine::Texture::Create(std::move(*image));
    engine::Log("Puzzle picture %d cannot be read", picture);
    return nullptr;
}

float SquaredDistance(Vec2 a, Vec2 b) {
    const Vec2 between = a - b;
    return between.x * between.x + between.y * between.y;
}

bool validateHoldPosition(Vec2 a, Vec2 b) { return SquaredDistance(a, b) > kLeastSpacing * kLeastSpacing; }

engine::Sprite& AddSquare(engine::Node& parent, const engine::Picture& picture) {
    auto& square = AddPicture(parent, picture, {0, 0});
    square.SetSize(kSquareSize);
    return square;
}

engine::Label& AddText(engine::Node& parent, DisplayView text, Vec2 at) {
    auto& label = AddLabel(parent, {.text = text, .at = at, .anchor = kCenter, .look = OutlinedText(24)});
    label.SetShadow({.offset = {2, 2}, .color = engine::kBlack});
    return label;
}

}  // namespace

uiCaptcha::uiCaptcha(int pictureId, int decoys, int steps)
    : KuiWindow(TouchPolicy::Modal), m_Picture(LoadPicture(pictureId)), m_nStepsLeft(steps), m_nSecondsLeft(kSeconds) {
    SetTouchPriority(kTouchPriority);
    ShowPictureAt(AddPicture(*this, m_Picture, {0, 0}), LocalBounds());
    AddTexts();
    AddSquares(decoys);
    resetPos();
    StartCountDown();
}

void uiCaptcha::AddTexts() {
    const Vec2 top{Width() / 2, Height() - 30};
    const auto& instruction = AddText(*this, "Di chuyển ô vuông viền đỏ vào ô vuông nhấp nháy: ", top);
    m_pCountDown = &AddText(*this, DisplayNumber(m_nSecondsLeft), top - Vec2(0, instruction.Height() + 8));
    m_pSteps = &AddText(*this, {}, top + Vec2(instruction.Width() / 2 + 20, 0));
    ShowStepsLeft();
}

void uiCaptcha::AddSquares(int decoys) {
    for (int decoy = 0; decoy < decoys; ++decoy) m_Decoys.push_back(&AddSquare(*this, kHolePicture));

    m_pTarget = &AddSquare(*this, kHolePicture);
    AddSquare(*m_pTarget, kFramePicture).RunAction(RepeatForever(Sequence({FadeOut(0.5f), FadeIn(0.5f), Delay(0.2f)})));

    m_pPiece = &AddSquare(*this, m_Picture);
    m_pPiece->SetPosition({kMargin, Height() / 2});
    AddSquare(*m_pPiece, kFramePicture);
}

void uiCaptcha::StartCountDown() {
    const auto onCountDown = [this] { m_pCountDown->SetText(DisplayNumber(--m_nSecondsLeft)); };
    RunAction(Sequence({Repeat(Sequence({Delay(1), Call(onCountDown)}), kSeconds), Call([this] { Finish(false); })}));
}

void uiCaptcha::ShowStepsLeft() { m_pSteps->SetText(DisplayFormat("(%d)", m_nStepsLeft)); }

// The picture hangs from the screen's top left corner, enlarged if it is too small to cover the screen.
void uiCaptcha::ShowPictureAt(engine::Sprite& sprite, const Rect& area) const {
    if (!m_Picture) return;
    const float zoom = std::max({1.0f, Width() / m_Picture->Width(), Height() / m_Picture->Height()});
    sprite.SetTextureRect({area.x / zoom, (Height() - area.Top()) / zoom, area.width / zoom, area.height / zoom});
    sprite.SetSize(area.GetSize());
}

Vec2 uiCaptcha::RandomPoint() const {
    const auto along = [](float side) {
        return RandomBelow(static_cast<int>(side) - kSquareSide - 2 * kMargin) + kMargin;
    };
    return {along(Width()), along(Height())};
}

void uiCaptcha::resetPos() {
    do {
        m_pTarget->SetPosition(RandomPoint());
    } while (!validateHoldPosition(m_pTarget->Position(), m_pPiece->Position()));

    // A decoy gets one draw, and stays where it is when that would crowd another square.
    std::vector<Vec2> taken = {m_pPiece->Position(), m_pTarget->Position()};
    for (engine::Sprite* decoy : m_Decoys) {
        const Vec2 point = RandomPoint();
        const auto isClearOf = [point](Vec2 other) { return validateHoldPosition(point, other); };
        if (std::ranges::all_of(taken, isClearOf)) decoy->SetPosition(point);
        taken.push_back(decoy->Position());
    }
    ShowPictureAt(*m_pPiece, m_pTarget->Bounds());
}

bool uiCaptcha::checkCaptcha() const {
    return SquaredDistance(m_pPiece->Position(), m_pTarget->Position()) <= kTolerance * kTolerance;
}

bool uiCaptcha::OnTouchBegan(const engine::Touch& touch) {
    if (!m_Finger && m_pPiece->Bounds().Contains(touch.position)) {
        m_Finger = touch.id;
        m_DragOffset = touch.position - m_pPiece->Position();
    }
    return KuiWindow::OnTouchBegan(touch);
}

void uiCaptcha::OnTouchMoved(const engine::Touch& touch) {
    if (m_Finger == touch.id) m_pPiece->SetPosition(touch.position - m_DragOffset);
}

void uiCaptcha::OnTouchCancelled(const engine::Touch& touch) {
    if (m_Finger == touch.id) m_Finger.reset();
}

void uiCaptcha::OnTouchEnded(const engine::Touch& touch) {
    if (m_Finger != touch.id) return;
    m_Finger.reset();
    if (!checkCaptcha()) return Finish(false);
    if (--m_nStepsLeft <= 0) return Finish(true);

    ShowStepsLeft();
    m_pSteps->RunAction(Sequence({ScaleTo(0.2f, 1.2f), ScaleTo(0.2f, 1)}));
    resetPos();
}

void uiCaptcha::Finish(bool solved) { closePopLayer(solved ? kConfirmChoice : kCancelChoice); }
