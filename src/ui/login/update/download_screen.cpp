#include "ui/login/update/download_screen.h"

#include <cmath>
#include <iterator>

#include "base/format.h"
#include "engine/clock.h"

namespace {

constexpr uint32_t kFramesPerTip = 1000;
constexpr int64_t kMegabyte = 1 << 20;

constexpr DisplayView kTips[] = {
    "Không nên dùng chung một Tài khoản với người khác",
    "Đến Phù ấn sư ở Triều Ca xin di chuyển nhân vật",
    "Tổ đội cùng hoàn thành nhiệm vụ đạt hiệu quả cao hơn",
    "Gia nhập lãnh địa sẽ được nhiều lợi ích",
    "Đến Phù ấn sư ở Triều Ca xin đổi tên nhân vật",
    "Đến Truyền tống ở các thành trấn để được đưa đến các khu vực khác nhanh chóng",
    "Một sư phụ đắc lực sẽ giúp bạn trưởng thành nhanh chóng",
    "Giao dịch rời mạng thường có nhiều thông tin ảo",
    "Vì an toàn của bạn, đừng nhấp vào những trang mạng không rõ nguồn gốc",
    "Trong bất cứ trường hợp nào, trang chủ cũng không yêu cầu bạn cung cấp mật khẩu trò chơi",
    "Có 1 số nhiệm vụ phải thông qua điểm nhân nghĩa được giảm tiền, cụ thể tìm quân sư ở Tân Thủ Thôn",
};

std::string Megabytes(int64_t bytes) { return str_format_int_grouped(static_cast<int32_t>(bytes / kMegabyte)); }

}  // namespace

std::string str_format_int_grouped(int32_t value) {
    std::string text = std::to_string(value);
    const auto firstDigit = value < 0 ? 1 : 0;
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, ".");
    return text;
}

DownloadScreen::DownloadScreen() {
    const Size screen = VisibleSize();
    const float middle = screen.width / 2;
    for (const char* picture : {"ui/download/bg.png", "ui/download/bg-dark.png"})
        AddPicture(*this, picture, {}).SetSize(screen);

    AddPicture(*this, "ui/download/bg-loading-bar.png", {middle, 100}, kCenter);
    m_pBar = &Add<engine::ProgressBar>({.at = {middle, 100}}, "ui/download/progress-bar.png");
    m_pBarHead = &AddPicture(*this, "ui/download/progress-bar-head.png", {middle, 100}, kMiddleLeft);
    AddPicture(*this, "ui/download/border.png", {middle, 102}, kCenter);
    updateProgresBar(0);

    m_pStatus = &Add<engine::RichText>({.at = {middle, 56}, .anchor = kCenter});
    SetStatus("Thiết lập tải tài nguyên");
    m_pTip = &AddLabel(*this, {.text = "Hướng dẫn hàng ngày",
                               .at = {screen.width, 130},
                               .anchor = kBottomRight,
                               .look = {.color = kInkColor},
                               .box = {screen.width, 30},
                               .align = Align::Center});
    ScheduleUpdate();
}

void DownloadScreen::updateProgresBar(double percent) {
    const double shown = percent < 3 ? 2 : percent > 99 ? 99 : percent;
    m_pBar->SetPercent(static_cast<float>(std::trunc(shown)));
    m_pBarHead->SetX(m_pBar->Position().x + m_pBar->Width() * static_cast<float>(shown - 50) / 100 - 12);
}

void DownloadScreen::ShowDownloading(int64_t bytesDone, int64_t bytesOfFile, size_t index, size_t count) {
    SetStatus("Đang tải...", DisplayText(Format(" %s/%s MB (%zu/%zu)", Megabytes(bytesDone).c_str(),
                                                Megabytes(bytesOfFile).c_str(), index, count)));
}

void DownloadScreen::SetStatus(DisplayView status, DisplayView sizes) {
    if (m_pStatus->ShownText() == std::string(status.view()).append(sizes.view())) return;
    m_pStatus->Clear();
    m_pStatus->AppendText(status, OutlinedText(22, kHighlightGreen).Style());
    m_pStatus->AppendText(sizes, OutlinedText(22, {165, 105, 6}).Style());
}

void DownloadScreen::Update(float) {
    if (m_uFrames++ % kFramesPerTip == 0) updateDateTip();
}

void DownloadScreen::updateDateTip() { m_pTip->SetText(kTips[engine::clock::WallSeconds() % std::size(kTips)]); }
