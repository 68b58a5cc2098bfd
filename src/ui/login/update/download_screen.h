// What the player sees during the update: a bar, a status line and a tip.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/layer.h"
#include "engine/rich_text.h"
#include "ui/base/vocabulary.h"

// In decimal, with "." between groups of three digits.
std::string str_format_int_grouped(int32_t value);

class DownloadScreen : public engine::Layer {
public:
    DownloadScreen();

    // The bar never looks quite empty or quite full.
    void updateProgresBar(double percent);
    void ShowDownloading(int64_t bytesDone, int64_t bytesOfFile, size_t index, size_t count);

protected:
    void Update(float seconds) override;

private:
    void SetStatus(DisplayView status, DisplayView sizes = {});
    void updateDateTip();

    engine::ProgressBar* m_pBar;
    engine::Sprite* m_pBarHead;
    engine::RichText* m_pStatus;
    engine::Label* m_pTip;
    uint32_t m_uFrames = 0;
};
