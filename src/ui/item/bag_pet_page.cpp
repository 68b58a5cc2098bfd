// KuiItem: the pet page, with the pet's figure, its name, the buttons that call and feed it, its behaviour and
// attributes.
#include <array>
#include <cstring>
#include <string_view>

#include "base/string_util.h"
#include "core/core_shell.h"
#include "core/npc/graphics/npc_res.h"
#include "scene/paint_records.h"
#include "scene/render_bridge.h"
#include "scene/sprite_frames.h"
#include "ui/item/bag_window.h"

namespace {

constexpr std::string_view notYet = " Chưa có ";
constexpr std::string_view feeding = "Cho ăn";
constexpr std::string_view summon = "Triệu gọi";
constexpr std::string_view unsummon = "Thu hồi";
constexpr std::string_view personality = "Tư chất:";
constexpr std::string_view power = "Sức mạnh:";
constexpr std::string_view physicality = "Thể chất:";
constexpr std::string_view bodyDhama = "Thân pháp:";
constexpr std::string_view enlighttenment = "Ngộ tính:";
constexpr std::string_view perfect = "Hoàn Mỹ";
constexpr std::string_view impeccable = "Trác Việt";
constexpr std::string_view outstanding = "Kiệu Xuất";
constexpr std::string_view excellence = "Ưu Tú";
constexpr std::string_view common = "Phổ Thông";
constexpr std::string_view yet = "Chưa";

constexpr std::string_view kPetFrame = "ui/equip/pet/bg-thu-nuoi.png";
// Pressed, and while the pet is not out, the same picture dimmed.
constexpr ButtonLook kFeedLook{.normal = "ui/equip/pet/bt-dang-chon.png",
                               .pressed = "ui/equip/pet/bt-dang-chon.png",
                               .disabled = "ui/equip/pet/bt-dang-chon.png",
                               .dimmedOpacity = 150};
constexpr ButtonLook kSummonLook{"ui/equip/pet/bt-trieu-goi_normal.png", "ui/equip/pet/bt-trieu-goi.png"};
constexpr std::string_view kSlotRow = "ui/equip/pet/pet_image_bg.png";
constexpr std::string_view kSlotPicture = "ui/equip/pet/image_bg.png";
constexpr std::string_view kBoxOff = "ui/equip/pet/box.png";
constexpr std::string_view kBoxOn = "ui/equip/pet/boxcheck.png";

constexpr int kFeedTag = 10;
constexpr int kSummonTag = 11;
constexpr int kUnsummonTag = 12;
constexpr int kPetLayerZ = 3;
constexpr int kSlotCount = 4;

constexpr Color kNameColor = kPaleNameColor;

// The values are both the tags of the check boxes in the picture frame and what checkBoxStateEvent
// switches on.
enum BehaviourBox { kChatBox = 0, kGuardBox = 1, kLinhLongBox = 2 };

struct BehaviourRow {
    int tag;
    std::string_view caption;
    Vec2 at;  // from the picture frame's centre
    // Mask tested against the partner's flags to decide whether the box starts checked.
    uint8_t bit;
};
constexpr BehaviourRow kBehaviours[] = {
    {kChatBox, " Tán gẫu ", {-230, -125}, kPartnerChatBit},
    {kGuardBox, " Hộ chủ ", {-230, -170}, kPartnerGuardBit},
    {kLinhLongBox, " Linh long ", {-230, -215}, kPartnerLinhLongBit},
};

// The row with this task is shown as a word from AptitudeGrade; the other rows show the plain
// number.
constexpr int kAptitudeTask = 2031;
struct AttributeRow {
    std::string_view caption;
    Vec2 at;  // from the picture frame's centre
    int task;
};
constexpr AttributeRow kAttributes[] = {
    {personality, {-80, -140}, kAptitudeTask}, {power, {-80, -173}, 2000},
    {physicality, {-80, -205}, 2002},          {bodyDhama, {95, -173}, 2001},
    {enlighttenment, {95, -205}, 2003},
};

// Tested from the highest bound down, so the first match is the right one: 79 fails 100 and 80 and
// gives outstanding, 30 gives excellence, and 0 or less gives yet.
std::string_view AptitudeGrade(int aptitude) {
    if (aptitude >= 100) return perfect;
    if (aptitude >= 80) return impeccable;
    if (aptitude >= 60) return outstanding;
    if (aptitude >= 30) return excellence;
    if (aptitude >= 1) return common;
    return yet;
}

// Which child of the preview shows a part of the figure; 0 for a part that is not shown.
struct FigurePart {
    int group, part, tag;
};
// Group and part pick the child together, since part numbers repeat between groups: part 8 is tag
// 9 in group 3 and tag 18 in group 6. Tag 17 stands for two parts of group 5, which therefore draw
// into one child.
constexpr FigurePart kFigureParts[] = {
    {1, 0, 1},   {1, 1, 1001}, {2, 5, 6},   {2, 6, 7},  {2, 7, 8},  {3, 8, 9},   {3, 9, 10},  {4, 12, 13}, {4, 13, 14},
    {4, 14, 15}, {5, 4, 17},   {5, 16, 17}, {6, 8, 18}, {6, 9, 19}, {7, 12, 20}, {7, 13, 21}, {7, 14, 22},
};
// Tag 6 is part 5 of group 2. DrawPrimitives draws it enlarged at the preview's origin and does
// not use the position in its record.
constexpr int kBaseFigureTag = 6;
constexpr float kBaseFigureScale = 2;
constexpr int kFigurePartZ = 2;

int FigurePartTag(int group, int part) {
    for (const FigurePart& entry : kFigureParts) {
        if (entry.group == group && entry.part == part) return entry.tag;
    }
    return 0;
}

}  // namespace

// Builds the page's nodes once. Until a pet is found the buttons stay hidden and the name reads
// notYet; firstUpdateRuntimePetInfo fills in the pet's data, and updatePetPage then keeps the
// buttons current.
void KuiItem::addPetLayer(bool shown) {
    engine::Sprite& panel = *m_pEquipPanel;
    const Size e = panel.GetSize();
    m_pPetLayer = &panel.Add<engine::Node>({.at = {0, 0}, .anchor = kBottomLeft, .z = kPetLayerZ});
    m_pPetLayer->SetSize(e);
    m_pPetLayer->SetVisible(shown);

    m_pPetFrame = &AddPicture(*m_pPetLayer, engine::Picture(kPetFrame), {e.width / 2 + 25, e.height / 2 - 10}, kCenter);
    const float iw = m_pPetFrame->Width();
    const float ih = m_pPetFrame->Height();
    // The frame's children are laid out from its centre.
    const Vec2 middle{iw / 2, ih / 2};
    m_pPreview = &m_pPetLayer->Add<engine::Node>({.at = {iw / 2 + 150, ih / 2 + 100}, .z = 1});

    // Half the frame's size cancels out here, which leaves a distance from the left edge and one
    // from the top. With a frame of 600 by 500 the middle is (300, 250), the offset (110, 225) and
    // the label at (410, 475), that is 25 below the top.
    m_pPetName = &AddLabel(*m_pPetFrame, {.text = notYet,
                                          .at = middle + Vec2(410 - iw / 2, ih / 2 - 25),
                                          .anchor = kCenter,
                                          .look = {22, kNameColor},
                                          .box = {185, 25},
                                          .align = Align::Center});

    // Makes a button that is hidden and disabled until updateRuntimePetInfo finds a pet. The press
    // handler captures only this, because it outlives the locals of this function.
    const auto petButton = [&](int tag, std::string_view title, const ButtonLook& look, Vec2 at) -> engine::Button& {
        auto& button = AddButton(
            *m_pPetLayer,
            {.title = title, .at = at, .anchor = kCenter, .look = look, .titleOffset = {0, 1}, .z = 1, .tag = tag},
            [this](int pressed) {
                if (pressed == kFeedTag) feedingBtnPress();
                if (pressed == kSummonTag) summonBtnPress();
                if (pressed == kUnsummonTag) unSummonBtnPress();
            });
        button.SetVisible(false);
        button.SetEnabled(false);
        return button;
    };
    m_pFeedButton = &petButton(kFeedTag, feeding, kFeedLook, {iw / 2 - 100, ih + 10});
    // Summon and unsummon lie on the same spot with the same look; updateRuntimePetInfo shows one
    // and hides the other.
    m_pSummonButton = &petButton(kSummonTag, summon, kSummonLook, {iw / 2 - 100, ih - 60});
    m_pUnsummonButton = &petButton(kUnsummonTag, unsummon, kSummonLook, {iw / 2 - 100, ih - 60});

    AddPicture(*m_pPetFrame, engine::Picture(kSlotRow), middle + Vec2(310 - iw / 2, ih / 2 - 267), kCenter);
    // The slots are 82 apart, with centres at 174, 256, 338 and 420 from the frame's left edge.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The slots answer a touch with nothing.
        AddButton(*m_pPetFrame,
                  {.at = middle + Vec2(178 + 82.f * slot - 4 - iw / 2, ih / 2 - 266),
                   .anchor = kCenter,
                   .look = {kSlotPicture, kSlotPicture}},
                  [] {});
    }

    for (const BehaviourRow& row : kBehaviours) {
        auto& box =
            m_pPetFrame->Add<engine::CheckBox>({.at = middle + row.at, .anchor = kCenter, .tag = row.tag},
                                               engine::CheckBoxPictures{kBoxOff, kBoxOn, kBoxOn, kBoxOff, kBoxOn});
        box.onChange = [this, tag = row.tag](bool) { checkBoxStateEvent(tag); };
        AddLabel(*m_pPetFrame,
                 {.text = row.caption, .at = middle + row.at + Vec2(60, 0), .anchor = kCenter, .look = kCaptionText});
    }

    firstUpdateRuntimePetInfo(m_Shell.GetGameData(GD_PARTNER_INFO));
}

// Suits a single call: it adds the attribute labels instead of updating them, so a second call
// would lay another set over the first. A partner of 0 means that there is no pet. The name then
// keeps notYet, the attributes are left out and m_bHasPet is not set, which keeps updatePetPage
// idle.
void KuiItem::firstUpdateRuntimePetInfo(const KUiPartnerInfo& partner) {
    std::array<int, std::size(kAttributes)> values{};
    for (size_t row = 0; row < values.size(); ++row) values[row] = m_Shell.GetTaskValue(kAttributes[row].task);
    if (partner.partner == 0) return;

    m_bHasPet = true;
    // The length is capped at the size of the array, so a name that fills it without a terminating
    // zero is not read past its end.
    const GameText name(partner.name, strnlen(partner.name, sizeof(partner.name)));
    m_pPetName->SetText(" " + tcvn2utf8(name) + " ");
    for (const BehaviourRow& row : kBehaviours) {
        if (auto* box = m_pPetFrame->FindByTag<engine::CheckBox>(row.tag)) box->SetChecked(partner.flags & row.bit);
    }

    const Vec2 middle = m_pPetFrame->GetSize().Center();
    for (size_t row = 0; row < values.size(); ++row) {
        const AttributeRow& attribute = kAttributes[row];
        auto& caption = AddLabel(
            *m_pPetFrame,
            {.text = attribute.caption, .at = middle + attribute.at, .anchor = kMiddleLeft, .look = kCaptionText});
        const std::string value =
            attribute.task == kAptitudeTask ? std::string(AptitudeGrade(values[row])) : std::to_string(values[row]);
        AddLabel(*m_pPetFrame, {.text = value,
                                .at = middle + attribute.at + Vec2(caption.Width() + 10, 0),
                                .anchor = kMiddleLeft,
                                .look = kAmberText});
    }
}

// Run from updatePetPage on each frame that shows the page, so the buttons follow the pet being
// called or sent back. Feeding is enabled only while the pet is out, and just one of summon and
// unsummon is enabled at a time.
void KuiItem::updateRuntimePetInfo(const KUiPartnerInfo& partner) {
    if (partner.partner == 0) return;
    const bool summoned = partner.summoned != 0;
    m_pFeedButton->SetVisible(true);
    m_pFeedButton->SetEnabled(summoned);
    m_pFeedButton->SetHighlighted(!summoned);
    m_pSummonButton->SetEnabled(!summoned);
    m_pSummonButton->SetVisible(!summoned);
    m_pUnsummonButton->SetEnabled(summoned);
    m_pUnsummonButton->SetVisible(summoned);
}

void KuiItem::updatePetPage() {
    if (!IsPetPageShown() || !m_bHasPet) return;
    const KUiPartnerInfo before = m_Shell.GetGameData(GD_PARTNER_INFO);
    m_Shell.DrawCustom(static_cast<int>(FigureView::ItemWindow), KNpcRes::FIGURE_NPC, before.npcId, 0, 0);
    // Asked for again, so that the buttons reflect the state after the drawing call and not the
    // copy taken before it.
    updateRuntimePetInfo(m_Shell.GetGameData(GD_PARTNER_INFO));
}

void KuiItem::feedingBtnPress() { m_Shell.OperationRequest(OP_PET_FEED); }

void KuiItem::summonBtnPress() { m_Shell.OperationRequest(OP_PET_SUMMON); }

void KuiItem::unSummonBtnPress() { m_Shell.OperationRequest(OP_PET_UNSUMMON); }

// The box's new state is not passed on: the request says just which behaviour was touched. A tag
// outside BehaviourBox is ignored.
void KuiItem::checkBoxStateEvent(int tag) {
    switch (tag) {
        case kChatBox: m_Shell.OperationRequest(OP_PET_CHAT); break;
        case kGuardBox: m_Shell.OperationRequest(OP_PET_GUARD); break;
        case kLinhLongBox: m_Shell.OperationRequest(OP_PET_LINH_LONG); break;
        default: break;
    }
}

// Takes one part of the figure and keeps a sprite for it under the preview. The sprite is found
// again by its tag on the next call, so it is made once and then only changed. Parts outside
// kFigureParts are ignored.
void KuiItem::DrawPrimitives(const KRUImage& record, int group, int part, int z) {
    if (!m_pPreview) return;
    m_pPreview->SetVisible(true);
    const int tag = FigurePartTag(group, part);
    if (tag == 0) return;
    auto* child = m_pPreview->FindByTag<engine::Sprite>(tag);
    if (record.szImage.empty()) {
        if (child) child->SetVisible(false);
        return;
    }
    const SpriteFrame frame = KGetIniData::getinidata_one(record.szImage.Path(), record.nFrame, record.nHue);
    // A frame that cannot be loaded leaves the sprite as it was.
    if (!frame) return;

    if (tag == kBaseFigureTag) {
        if (!child) {
            child = &m_pPreview->Add<engine::Sprite>({.anchor = kBottomCenter, .z = kFigurePartZ, .tag = tag});
            child->SetScale(kBaseFigureScale);
        }
        child->SetPicture(frame.texture);
        child->SetPosition({0, 0});
        child->SetZ(z);
        return;
    }
    // Here y still counts down from the top of the screen. The flip to the engine's upward y comes
    // with SetPosition below.
    const Vec2 at{static_cast<float>(record.oPosition.nX) - m_pEquipPanel->Width() / 2 + frame.info.offsetX,
                  static_cast<float>(record.oPosition.nY) + 50 + frame.info.offsetY};
    if (!child) {
        child = &m_pPreview->Add<engine::Sprite>({.anchor = kBottomLeft, .z = kFigurePartZ, .tag = tag});
    } else if (group <= 3 || group == 6) {
        child->SetVisible(true);
    }
    // The picture goes in before the position, which needs the new picture's height.
    child->SetPicture(frame.texture);
    const Vec2 preview = m_pPreview->Position();
    // Turns the top edge into a bottom edge and makes it relative to the preview. With a screen
    // 1080 high, at.y 400, a sprite 100 high and the preview at 350, y is 1080 - 400 - 100 - 350 =
    // 230.
    child->SetPosition({at.x - preview.x, m_Screen.height - at.y - child->Height() - preview.y});
    // The caller's order replaces kFigurePartZ, so a part can move in front of or behind the
    // others from one call to the next.
    child->SetZ(z);
}
