/*
 * Draws a round of rock-paper-scissors from two slot sprites and an outcome picture that stays
 * hidden until both hands are known. A tap runs through onSelect, which asks the core for the
 * trade flags, shows the hand, keeps it in m_nOwnHand and passes it to the callback. The partner's
 * hand arrives separately through setDestFolk, which compares it with the kept one and schedules
 * resetGame to clear the table for the next round.
 */
#include "ui/item/wager_window.h"

#include <array>
#include <string>
#include <utility>

#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "ui/base/vocabulary.h"

namespace {

constexpr std::string_view kPictures = "ui/giao_dich/oan_tu_ti/";

struct HandButton {
    std::string_view normal, pressed;
    Vec2 at;
};

// By hand.
constexpr std::array<HandButton, 3> kHandButtons = {{
    {"ui/giao_dich/oan_tu_ti/bua-button-normal.png", "ui/giao_dich/oan_tu_ti/bua-button-click.png", {17, 144}},
    {"ui/giao_dich/oan_tu_ti/bao-button-normal.png", "ui/giao_dich/oan_tu_ti/bao-button-click.png", {17, 72}},
    {"ui/giao_dich/oan_tu_ti/keo-button-normal.png", "ui/giao_dich/oan_tu_ti/keo-button-click.png", {17, 0}},
}};

constexpr Vec2 kOwnSlot{135, 77};
constexpr Vec2 kPartnerSlot{396, 77};
constexpr Vec2 kHighlightShift{-2, -2};
constexpr std::string_view kNotChosen = "btn_not_select.png";
constexpr std::string_view kHighlight = "ui/giao_dich/oan_tu_ti/effect-select.png";

// By (own - partner + 3) % 3.
constexpr std::array<std::string_view, 3> kOutcomes = {
    "ui/giao_dich/oan_tu_ti/hoa.png", "ui/giao_dich/oan_tu_ti/thang.png", "ui/giao_dich/oan_tu_ti/thua.png"};

constexpr Color kCaptionColor{55, 10, 11};
constexpr Size kNameBox{150, 40};

// The cast turns -1 into the largest unsigned value, so one comparison turns away HAND_NONE and
// other negative numbers as well as those above 2.
bool IsHand(int hand) { return static_cast<unsigned>(hand) <= HAND_SCISSORS; }

// Hand 1 on the own side gives "ui/giao_dich/oan_tu_ti/btn_your_choise_1.png"; a number that is no
// hand gives the same "btn_not_select.png" for both sides.
std::string HandPicture(int hand, bool ownSide) {
    std::string path(kPictures);
    if (!IsHand(hand)) return path.append(kNotChosen);
    return path.append("btn_").append(ownSide ? "your" : "dest").append("_choise_").append(std::to_string(hand)) +
           ".png";
}

void AddName(engine::Node& parent, const GameText& name, Vec2 at) {
    AddLabel(parent, {.text = tcvn2utf8(name),
                      .at = at,
                      .look = kDarkDialogText,
                      .box = kNameBox,
                      .align = Align::Center,
                      .verticalAlign = VerticalAlign::Center});
}

}  // namespace

KuiPlayerFolk::KuiPlayerFolk(iCoreShell& shell, const GameText& partnerName, std::function<void(int hand)> onChoose)
    : m_Shell(shell),
      m_OnChoose(std::move(onChoose)),
      m_Result(AddPicture(*this, engine::Picture(kOutcomes[1]), {300, 112}, kCenter)),
      m_ResultCaption(
          AddLabel(*this, {.text = "Thông báo kết quả:", .at = {240, 130}, .look = {.color = kCaptionColor}})) {
    // Both members are references, so their nodes must be created in the initializer list. The
    // picture given there is only a start: setDestFolk sets the right one before it shows the
    // node.
    m_Result.SetVisible(false);
    m_ResultCaption.SetVisible(false);

    // The hand is both the index into kHandButtons and the button's tag, so the table must keep
    // the order of WagerHand.
    for (int hand = HAND_ROCK; hand <= HAND_SCISSORS; ++hand) {
        const HandButton& look = kHandButtons[hand];
        AddButton(*this, {.at = look.at, .look = {look.normal, look.pressed}, .tag = hand},
                  [this](int tag) { onSelect(tag); });
    }
    Add<engine::Sprite>({.at = kOwnSlot, .anchor = kBottomLeft, .tag = kOwnSlotTag});
    Add<engine::Sprite>({.at = kPartnerSlot, .anchor = kBottomLeft, .tag = kPartnerSlotTag});
    AddName(*this, m_Shell.GetPlayerNpc().m_strName, {120, 40});
    AddName(*this, partnerName, {373, 40});
    setChoise(HAND_NONE, true, false);
    setChoise(HAND_NONE, false, false);
}

void KuiPlayerFolk::setChoise(int hand, bool ownSide, bool highlight) {
    const int tag = ownSide ? kOwnSlotTag : kPartnerSlotTag;
    auto* slot = FindByTag(tag);
    if (!slot)
        slot = &Add<engine::Sprite>({.at = ownSide ? kOwnSlot : kPartnerSlot, .anchor = kBottomLeft, .tag = tag});
    // The hand and its highlight are children of the slot, so the old ones must go first or they
    // would pile up under the new picture.
    slot->RemoveAllChildren();
    AddPicture(*slot, engine::Picture(HandPicture(hand, ownSide)), {0, 0});
    if (highlight) AddPicture(*slot, engine::Picture(kHighlight), kHighlightShift).SetZ(1);
}

void KuiPlayerFolk::onSelect(int hand) {
    const bool locked = m_Shell.GetGameData(GD_TRADE_STATE, TradeFlag::OwnLocked);
    const bool played = m_Shell.GetGameData(GD_TRADE_STATE, TradeFlag::OwnConfirmed);
    // A hand counts only between locking the offer and confirming it.
    if (!locked || played) return;
    // A hand picked while the last outcome still shows begins the next game at once.
    if (HasActions()) {
        // The reset that setDestFolk scheduled must be stopped, or it would wipe the newly picked
        // hand when its two seconds are up.
        StopActions();
        resetGame();
    }
    setChoise(hand, true, false);
    if (!IsHand(hand)) return;
    m_nOwnHand = hand;
    if (m_OnChoose) m_OnChoose(hand);
}

void KuiPlayerFolk::setDestFolk(int partnerHand, bool highlight) {
    if (!IsHand(partnerHand)) return setChoise(m_nOwnHand, true, highlight);
    setChoise(partnerHand, false, true);
    // The partner's hand stays on show, but without an own hand there is nothing to compare, so no
    // outcome appears and no reset is scheduled.
    if (!IsHand(m_nOwnHand)) return;
    // Adding 3 keeps the left side of % from going negative. Paper against rock is (1 - 0 + 3) % 3
    // = 1, a win; rock against paper is (0 - 1 + 3) % 3 = 2, a loss; equal hands give 0, a draw.
    m_Result.SetPicture(engine::Picture(kOutcomes[(m_nOwnHand - partnerHand + 3) % 3]));
    m_Result.SetVisible(true);
    m_ResultCaption.SetVisible(true);
    ScheduleOnce(kOutcomeSeconds, [this] { resetGame(); });
}

void KuiPlayerFolk::resetGame() {
    m_Result.SetVisible(false);
    m_ResultCaption.SetVisible(false);
    // The kept hand is forgotten along with its picture, so the next partner's hand is not
    // compared with one from the last round.
    m_nOwnHand = HAND_NONE;
    setChoise(HAND_NONE, true, false);
    setChoise(HAND_NONE, false, false);
}
