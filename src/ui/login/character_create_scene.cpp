/*
 * Lets the player pick a class with buttons and a sex by touching one of two models, then sends
 * both with a typed name. Either choice ends in ShowModels, which replaces both figures. Once the
 * request is out, m_State decides who reads the replies: the answer to the creation is handled
 * here, the later notice in the base class. A refusal sets m_bFailed, so that closing the message
 * box leads back to the start of the login.
 */
#include "ui/login/character_create_scene.h"

#include "base/encoded_text.h"
#include "base/ini_file.h"
#include "core/login_session.h"
#include "engine/widgets/edit_box.h"
#include "ui/base/show_sprite.h"

namespace {

struct ClassLayout {
    DisplayView title;
    std::string_view element;  // its section in the file of descriptions
    float belowTop;
};

// The position in this table is the class number: it becomes the button's tag, then m_nClass, and
// goes out in the creation request. Reordering the rows would change which class is created.
constexpr ClassLayout kClassLayouts[] = {{"Giáp sĩ", "Gold", 90}, {"Đạo sĩ", "Wood", 190}, {"Dị nhân", "Water", 290}};

constexpr ButtonLook kClassLook{"ui/create_character/select_box_normal.png",
                                "ui/create_character/select_box_click.png"};
constexpr ButtonLook kConfirmLook{"ui/create_character/confirm_normal.png", "ui/create_character/confirm_click.png"};
constexpr ButtonLook kCancelLook{"ui/create_character/cancel_normal.png", "ui/create_character/cancel_click.png"};

constexpr size_t kMaxDescriptionLength = 511;
constexpr float kModelScale = 1.8f;

// Counted in the bytes the protocol carries, one a letter, not in the bytes the box holds.
bool FitsAsName(const GameText& name) { return name.size() >= kMinRoleNameLength && name.size() <= kMaxRoleNameLength; }

// Of the model's image before it is scaled.
Vec2 ModelCorner(bool female) { return {VisibleSize().width / 2 - (female ? 40 : 720), -40}; }

}  // namespace

KuiNewPlayer::KuiNewPlayer() {
    EnableTouch(0, engine::TouchMode::Multi);
    BuildClassChoices();
    BuildNameForm();
    AddPicture(*this, kStandPicture, {Width() / 2 - 260, 97}, kBottomRight);
    AddPicture(*this, kStandPicture, {Width() / 2 + 260, 97}, kBottomLeft);
    // This has to come after BuildClassChoices, since it uses the class buttons and the
    // description label. It also creates the first pair of models, which getRect dereferences on a
    // touch.
    mainSelectCallback(0);
}

void KuiNewPlayer::BuildClassChoices() {
    KIniFile descriptions;
    descriptions.Load("\\Ui\\五行.ini"_gbk);
    for (int i = 0; i < kClassCount; ++i) {
        const ClassLayout& layout = kClassLayouts[i];
        m_Classes[i].button = &AddButton(*this,
                                         {.title = layout.title,
                                          .at = {Width() / 2, Height() - layout.belowTop},
                                          .anchor = kCenter,
                                          .look = kClassLook,
                                          .titleLook = kHeadingText,
                                          .titleOffset = {0, -10},
                                          .tag = i},
                                         [this](int tag) { mainSelectCallback(tag); });
        // The style codes are stripped while the text is still in the game's encoding; only the
        // result is converted to UTF-8 for the label.
        const GameText text = descriptions.GetString(layout.element, "PropText", {}, kMaxDescriptionLength);
        m_Classes[i].description = tcvn2utf8(TClearStyleInEncodedText(TEncodeText(text)));
    }

    auto& panel = AddPicture(m_MainLayer, "ui/create_character/bg_thong_tin.png", {Width() / 2, 207}, kBottomCenter);
    // The text box is the panel's size less 20 each way, so another background picture changes the
    // room for the text too.
    m_pDescription = &AddLabel(m_MainLayer, {.at = {Width() / 2 + 10, 202},
                                             .anchor = kBottomCenter,
                                             .look = OutlinedText(22),
                                             .box = {panel.Width() - 20, panel.Height() - 20}});
}

void KuiNewPlayer::BuildNameForm() {
    AddButton(*this, {.at = {Width() / 2 + 84, 34}, .look = kConfirmLook}, [this] { mainEnterCallback(); });
    AddButton(*this, {.at = {Width() / 2 - 84, 34}, .anchor = kBottomRight, .look = kCancelLook}, ReturnToStart);
    // The limit of 32 is not the rule for names: mainEnterCallback converts the text and tests the
    // result with FitsAsName.
    m_pNameBox = &Add<engine::EditBox>(
        {.at = {Width() / 2, 130}, .anchor = kBottomCenter},
        engine::EditBoxOptions{
            .size = {430, 50},
            .background = "ui/create_character/box_text.png",
            .style = OutlinedText(24).Style(),
            .placeholder = " Tên nhân vật ",
            .placeholderColor = kInkColor,
            .maxLength = 32,
            .keyboard = {.returnKey = engine::ReturnKey::Send, .capitalization = engine::Capitalization::Words}});
}

// The class indexes m_Classes unchecked, so it must lie between 0 and kClassCount - 1; the button
// tags and the constructor's 0 do.
void KuiNewPlayer::mainSelectCallback(int playerClass) {
    m_nClass = playerClass;
    for (int i = 0; i < kClassCount; ++i) m_Classes[i].button->SetHighlighted(i == playerClass);
    m_pDescription->SetText(m_Classes[playerClass].description);
    ShowModels();
}

void KuiNewPlayer::ShowModels() {
    for (const bool female : {false, true})
        creatSpranimation(female, female == m_bFemale ? Pose::Greeting : Pose::Unchosen);
}

// Replaces one model. When a greeting ends, its callback comes back here with Pose::Chosen, so the
// greeting is followed by a looping figure. The callback captures only the sex and reads m_nClass
// when it runs.
void KuiNewPlayer::creatSpranimation(bool female, Pose pose) {
    if (m_Models[female]) m_Models[female]->RemoveFromParent();
    auto& model = AddFigure(female, m_nClass, pose, [this, female] { creatSpranimation(female, Pose::Chosen); });
    // The anchor is the bottom centre, so half the width is added to bring the unscaled image's
    // left edge to ModelCorner. In a view 1280 wide that is x = 600 for the female model and -80
    // for the male one.
    model.Place({.at = ModelCorner(female) + Vec2(model.Width() / 2, 0), .anchor = kBottomCenter});
    model.SetScale(kModelScale);
    m_Models[female] = model;
}

Rect KuiNewPlayer::getRect(bool female) const { return {ModelCorner(female), m_Models[female]->GetSize()}; }

void KuiNewPlayer::OnTouches(engine::TouchPhase phase, std::span<const engine::Touch> touches) {
    // Only the release of a touch counts, and of several fingers only the first.
    if (phase != engine::TouchPhase::Ended || touches.empty()) return;
    // The female model is tested first, so a touch where both rectangles overlap chooses her. A
    // touch outside both changes nothing.
    const bool onFemale = getRect(true).Contains(touches.front().position);
    if (!onFemale && !getRect(false).Contains(touches.front().position)) return;
    m_bFemale = onFemale;
    ShowModels();
}

void KuiNewPlayer::mainEnterCallback() {
    const GameText name = utf2tcvn(m_pNameBox->Text());
    // The message is shown directly and not through ShowRefusal, so m_bFailed is not set and the
    // player can correct the name after closing the box.
    if (!FitsAsName(name)) return showInformation2("Tên nhân vật độ dài 4-12 ký tự"_tcvn);
    CreateRole(name);
}

void KuiNewPlayer::CreateRole(const GameText& name) {
    if (!IsAccountServerInUse() || m_ClientChoices.serverIndex < 0) return;
    // Outside State::Ready a request is already on its way, so pressing confirm again sends no
    // second one.
    if (m_State != State::Ready || m_RoleList.size() >= kMaxRoles) return;
    // RequestEntry opens a message box of its own; with the flag still set, closing that box would
    // end the login.
    m_bFailed = false;
    if (FitsAsName(name)) RequestEntry(MakeCreateRoleRequest(name, m_bFemale, m_nClass), name, State::AwaitingCreation);
}

void KuiNewPlayer::AcceptNetMsg(ByteView message) {
    if (m_State == State::AwaitingCreation) return ProcessCreateRoleResponse(message);
    KuiCharacterScene::AcceptNetMsg(message);
}

void KuiNewPlayer::ProcessCreateRoleResponse(ByteView message) {
    const auto created = ReadCreateRoleReply(message);
    if (!created) return;
    // After a success the notice about the game server is still to come, and the base class reads
    // it in AwaitingNotice. A message that is no creation reply has already returned above and
    // leaves the state alone.
    m_State = *created ? State::AwaitingNotice : State::Ready;
    if (!*created) ShowRefusal("Tên nhân vật đã có hoặc không hợp lệ"_tcvn);
}

// The base class calls this too, for a failed notice or connection, so those failures also lead
// back to the start once the box is closed.
void KuiNewPlayer::ShowRefusal(const GameText& text) {
    m_bFailed = true;
    showInformation2(text);
}

void KuiNewPlayer::closeInformation2Callback() {
    if (m_bFailed) ReturnToStart();
}
