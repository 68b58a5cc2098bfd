/*
 * Keeps a ring of past pictures of a body and paints them ever fainter. A capture calls
 * ClearCurNo, then SetFile for its parts, then SetNextNo. Draw paints the slots and, once in
 * `period` calls, has Fade lower their alphas; its false tells the owner that nothing is left to
 * show.
 */
#include "core/npc/graphics/npc_blur.h"

#include <algorithm>

namespace {

constexpr int kFadeStep = 16;
// The first armour part is left out of after-images.
constexpr int kUncopiedPart = LOOK_ARMOR * kPartsPerGroup;

}  // namespace

void KNpcBlur::ClearCurNo() {
    // The image names stay, so Draw still hands over a part that the new copy lacks, but at alpha
    // 0.
    for (Piece& piece : m_Copies[m_nCurrent]) piece.record.Color.a = 0;
}

void KNpcBlur::SetFile(int part, int order, const KRUImage& record) {
    if (part != kUncopiedPart) m_Copies[m_nCurrent][part] = {record, order};
}

bool KNpcBlur::Draw(KRPosition3 position, int period) {
    for (int copy = 0; copy < kAfterImageCount; ++copy) {
        const int container = copy + 1;
        g_pRenderBridge->MoveObject(ContainerKind::Character, m_nNpc, container, false, position.nX, position.nY,
                                    position.nZ);
        for (int part = 0; part < kPartCount; ++part) {
            const Piece& piece = m_Copies[copy][part];
            if (piece.record.szImage.empty()) continue;
            g_pRenderBridge->DrawPrimitives_NpcRes(m_nNpc, container, &piece.record, GroupOfBodyPart(part), part,
                                                   piece.order);
        }
    }

    if (++m_nFadeCounter < period) return true;
    m_nFadeCounter = 0;
    return Fade();
}

// Whether anything was still visible.
bool KNpcBlur::Fade() {
    bool visible = false;
    for (auto& copy : m_Copies) {
        for (Piece& piece : copy) {
            if (piece.record.szImage.empty()) continue;
            uint8_t& alpha = piece.record.Color.a;
            // Tested before the step, so the pass that reaches 0 still counts as visible: from
            // 128, eight passes reach 0 and the ninth returns false.
            visible = visible || alpha > 0;
            alpha = static_cast<uint8_t>(std::max(alpha - kFadeStep, 0));
        }
    }
    return visible;
}

void KNpcBlur::Remove() const {
    for (int container = 1; g_pRenderBridge && container <= kAfterImageCount; ++container) {
        g_pRenderBridge->MoveObject(ContainerKind::Character, m_nNpc, container, true, 0, 0, 0);
    }
}
