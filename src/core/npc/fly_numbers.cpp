#include "core/npc/fly_numbers.h"

#include <algorithm>
#include <span>

#include "base/format.h"
#include "base/game_text.h"
#include "scene/render_bridge.h"

namespace {

constexpr int kLifeFrames = 60;
constexpr int kFramesPerStage = 15;  // a critical number grows in stages, and slows down as it does

// Map units.
constexpr int kRisePerFrame = 4;
constexpr int kLineSpacing = 40;
constexpr int kDigitSpacing = 16;

constexpr int kSignGlyph = 10;  // follows the digits 0 to 9
constexpr int kShownBits = 0xFFFF;
constexpr int kSlotsPerEntry = 8;  // of the render bridge: five digits and the sign fit

struct Sprites {
    SpriteName digits = "\\Spr\\blood\\damage.spr";
    SpriteName miss = "\\Spr\\blood\\击空.spr"_gbk;
    std::array<SpriteName, kSignGlyph + 1> critical;

    Sprites() {
        constexpr const char* kFolder = "\\Spr\\blood\\";
        for (int digit = 0; digit < kSignGlyph; ++digit) critical[digit] = Format("%s%d.spr", kFolder, digit);
        critical[kSignGlyph] = Format("%s-.spr", kFolder);
    }
};

const Sprites& GetSprites() {
    static const Sprites sprites;
    return sprites;
}

}  // namespace

// One display frame of one character's numbers.
class FlyNumbers::Painter {
public:
    Painter(int npcIndex, int x, int y) : m_nNpcIndex(npcIndex), m_nX(x), m_nY(y) {}

    // Paints and ages the entries. One that runs out is the next to be filled.
    void PaintAll(std::span<Entry> entries, bool critical, size_t& next) {
        for (size_t i = 0; i < entries.size(); ++i, m_nFirstSlot += kSlotsPerEntry) {
            Entry& entry = entries[i];
            if (entry.value == 0) continue;
            if (entry.timer == kLifeFrames) Erase(entry);
            Paint(entry, critical);

            entry.timer -= critical ? std::max(1, entry.timer / kFramesPerStage) : 1;
            if (entry.timer <= (critical ? 0 : 1)) {
                Erase(entry);
                entry = {};
                next = i;
            }
        }
    }

    bool PaintedAny() const { return m_nLines > 0; }

private:
    void Paint(Entry& entry, bool critical) {
        const Sprites& sprites = GetSprites();
        const int age = kLifeFrames - entry.timer;
        const int stage = critical ? age / kFramesPerStage : 0;
        const int spacing = kDigitSpacing + 15 * stage / 10;

        KRUImage record;
        record.bRenderFlag = kDrawCentred;
        record.oPosition = {m_nX, m_nY - age * kRisePerFrame + m_nLines++ * kLineSpacing, 0};
        entry.sprites = 0;
        const auto put = [&](const SpriteName& image, int frame) {
            record.szImage = image;
            record.nFrame = static_cast<int16_t>(frame);
            record.oPosition.nX -= spacing;
            g_pRenderBridge->DrawPrimitives_NpcBlood(m_nNpcIndex, m_nFirstSlot + entry.sprites++, &record, false);
        };
        const auto putGlyph = [&](int glyph) {
            critical ? put(sprites.critical[glyph], stage) : put(sprites.digits, glyph);
        };

        if (entry.value == kFlyMiss) return put(sprites.miss, 0);
        int rest = entry.value & kShownBits;
        do {
            putGlyph(rest % 10);
            rest /= 10;
        } while (rest > 0);
        putGlyph(kSignGlyph);
    }

    void Erase(Entry& entry) const {
        while (entry.sprites > 0) {
            g_pRenderBridge->DrawPrimitives_NpcBlood(m_nNpcIndex, m_nFirstSlot + --entry.sprites, nullptr, true);
        }
    }

    int m_nNpcIndex, m_nX, m_nY;
    int m_nFirstSlot = 0;
    int m_nLines = 0;
};

void FlyNumbers::Add(int kind, int value) {
    if (value <= 0 && value != kFlyMiss) return;
    const auto fill = [&](std::span<Entry> entries, size_t& next) {
        entries[next].value = value;
        entries[next].timer = kLifeFrames;
        next = (next + 1) % entries.size();
        m_bDrawn = true;
    };
    if (kind == kFlyKindNormal) fill(m_Normal, m_nNextNormal);
    if (kind == kFlyKindCritical) fill(m_Critical, m_nNextCritical);
}

void FlyNumbers::Paint(int npcIndex, int x, int y) {
    if (!m_bDrawn || !g_pRenderBridge) return;
    Painter painter(npcIndex, x, y);
    painter.PaintAll(m_Normal, false, m_nNextNormal);
    painter.PaintAll(m_Critical, true, m_nNextCritical);
    if (!painter.PaintedAny()) Clear(npcIndex);
}

void FlyNumbers::Clear(int npcIndex) {
    if (m_bDrawn && g_pRenderBridge)
        g_pRenderBridge->DrawPrimitives_NpcBlood(npcIndex, kAllFlyingNumbers, nullptr, true);
    *this = {};
}
