#include "ui/login/server_list_scene.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "base/encoded_text.h"
#include "base/string_util.h"
#include "core/core.h"
#include "core/login_session.h"
#include "engine/director.h"
#include "engine/widgets/list_view.h"
#include "ui/base/ui_base.h"
#include "ui/login/login_scene.h"

namespace {

constexpr std::string_view kRegionPicture = "ui/select_server/sc_normal_btn.png";
constexpr std::string_view kChosenRegionPicture = "ui/select_server/sc_click_btn.png";
constexpr std::string_view kServerPicture = "ui/select_server/button_normal.png";
constexpr std::string_view kChosenServerPicture = "ui/select_server/button_click.png";
constexpr Color kServerColor{251, 166, 25};
constexpr Color kChosenServerColor{165, 105, 6};

constexpr int kButtonTag = 2;
constexpr Vec2 kTitleOffset{0, 3};
constexpr float kListHeight = 300;
constexpr float kRegionHeight = 80;
constexpr float kUnchosenRegionScale = 0.8f;
constexpr Size kServerSize{345, 60};
constexpr float kServerRowHeight = 90;
constexpr float kServerColumns[] = {77.5f, 522.5f};  // from the left of an item, which is centred in the list
constexpr float kServerListWidth = 1050;             // holds the whole of the second column

std::string RegionName(int region) { return "Region_" + std::to_string(region); }

std::optional<Ipv4Address> ParseAddress(std::string_view text) {
    const auto parts = SplitText(TrimText(text), '.');
    Ipv4Address address;
    if (parts.size() != address.size()) return std::nullopt;
    for (size_t i = 0; i < parts.size(); ++i) {
        const int part = ParseInteger(parts[i]);
        if (!IsIntegerNumber(parts[i]) || part < 0 || part > UINT8_MAX) return std::nullopt;
        address[i] = static_cast<uint8_t>(part);
    }
    return address;
}

engine::Button& AddListButton(engine::Node& item, Vec2 at, Size size, DisplayView title, float fontSize) {
    auto& button = item.Add<engine::Button>({.at = at, .tag = kButtonTag});
    button.SetSize(size);
    button.SetTitle(title, TextLook{fontSize}.Style(), kTitleOffset);
    return button;
}

engine::Button& ButtonAt(const engine::ListView& list, int position) {
    return *list.Item(position)->FindByTag<engine::Button>(kButtonTag);
}

void MarkRegion(engine::Button& button, bool chosen) {
    button.SetPictures({chosen ? kChosenRegionPicture : kRegionPicture});
    button.Title().SetColor(chosen ? kDialogTextColor : kTitleColor);
    button.SetScale(chosen ? 1 : kUnchosenRegionScale, 1);
}

void MarkServer(engine::Button& button, bool chosen) {
    button.SetPictures({chosen ? kChosenServerPicture : kServerPicture, kChosenServerPicture});
    button.Title().SetColor(chosen ? kChosenServerColor : kServerColor);
}

}  // namespace

KuiSelServer::KuiSelServer() : KuiLoginFlowScene("ui/select_server/bg.png") {
    m_bIsPlayerInGame = false;
    const KIniFile& settings = g_UiBase.GetCommSettingFile();
    m_LastChoice = {settings.GetInteger("LastServerCluster", "SC", kNone),
                    settings.GetInteger("LastSelServer", "X", kNone)};
    g_UiBase.CloseCommSettingFile(false);

    BuildRegionPanel();
    m_pServerList = &m_MainLayer.Add<engine::ListView>({.at = VisibleSize().Center(), .anchor = kCenter},
                                                       Size{kServerListWidth, kListHeight});
    m_pServerList->SetItemAlignment(Align::Center);
    ScheduleUpdate();

    if (!m_ServerFile.Load("\\Settings\\ServerList.ini")) return;
    const int regions = m_ServerFile.GetInteger("List", "RegionCount");
    for (int region = kNone; region < regions; ++region) AddRegion(region);
    ShowRegion(m_LastChoice.IsSet() ? kNone : 0);
}

void KuiSelServer::BuildRegionPanel() {
    auto& panel = Add<engine::Sprite>({.at = {70, Height()}, .anchor = kTopLeft, .z = 1}, "ui/select_server/sc_bg.png");
    const auto [width, height] = panel.GetSize();
    AddLabel(panel, {.text = "Cụm máy chủ",
                     .at = {width / 2, height - 50},
                     .anchor = kCenter,
                     .look = OutlinedText(22, kGoldText)});
    m_pRegionList =
        &Add<engine::ListView>({.at = {width / 2 - 32, height / 2 - 30}, .z = 2}, Size{width + 30, kListHeight});
}

void KuiSelServer::AddRegion(int region) {
    const auto stored = m_ServerFile.Find("List", RegionName(region));
    DisplayText title = "Gần đây";
    // The regions' titles are TCVN3; a title of the recent entry is kept in the file as UTF-8 and so shown as read.
    if (stored) title = region == kNone ? DisplayText(*stored) : tcvn2utf8(*stored);

    const Size size{m_pRegionList->Width(), kRegionHeight};
    auto& item = m_pRegionList->AddItem<engine::Layout>(size);
    item.SetTag(region);
    AddListButton(item, size.Center(), size, title, 22).onTap = [this, region] { ShowRegion(region); };
}

void KuiSelServer::ShowRegion(int region) {
    for (int i = 0; i < m_pRegionList->ItemCount(); ++i) {
        MarkRegion(ButtonAt(*m_pRegionList, i), m_pRegionList->Item(i)->Tag() == region);
    }
    addServers(region);
}

void KuiSelServer::addServers(int region) {
    m_pServerList->RemoveAllItems();
    m_pServerList->ScrollToTop();
    if (region == kNone) {
        if (m_LastChoice.IsSet()) AddServer(m_LastChoice);
        return;
    }
    const int count = m_ServerFile.GetInteger(RegionName(region), "Count");
    for (int index = 0; index < count; ++index) AddServer({region, index});
}

// An item of the second column has no height, so that its button lies in the row of the item before it.
void KuiSelServer::AddServer(ServerPlace place) {
    const int position = m_pServerList->ItemCount();
    const int column = position % 2;
    const float rowHeight = position == 0 ? kServerSize.height : kServerRowHeight;
    auto& item = m_pServerList->AddItem<engine::Layout>(Size{kServerSize.width, column == 0 ? rowHeight : 0});
    auto& button = AddListButton(item, {kServerColumns[column], kServerSize.height / 2}, kServerSize,
                                 tcvn2utf8(ServerField(place, "Title")), 18);
    MarkServer(button, place == m_LastChoice);
    button.onTap = [this, place, &button] { ChooseServer(place, button); };
}

std::string KuiSelServer::ServerField(ServerPlace place, const char* field) const {
    return m_ServerFile.GetString(RegionName(place.region), std::to_string(place.index) + "_" + field);
}

void KuiSelServer::ChooseServer(ServerPlace place, engine::Button& button) {
    for (int i = 0; i < m_pServerList->ItemCount(); ++i) MarkServer(ButtonAt(*m_pServerList, i), false);
    MarkServer(button, true);
    mainLoginCallback(place);
}

void KuiSelServer::mainLoginCallback(ServerPlace place) {
    showInformation2("Đang kết nối máy chủ"_tcvn);
    const std::string address = ServerField(place, "Address");
    if (const auto parts = ParseAddress(address)) m_ClientChoices.serverAddress = *parts;
    m_Connecting.reset();
    if (!StartAccountConnection(address)) return ShowConnectionFailure();
    m_Connecting = place;
}

// The connection to the account server is made while the screen goes on.
void KuiSelServer::Update(float) {
    if (!m_Connecting) return;
    const ConnectProgress progress = PollAccountConnection();
    if (progress == ConnectProgress::kConnecting) return;
    const ServerPlace place = *std::exchange(m_Connecting, std::nullopt);
    if (progress == ConnectProgress::kFailed) return ShowConnectionFailure();

    KIniFile& settings = g_UiBase.GetCommSettingFile();
    settings.WriteInteger("LastServerCluster", "SC", place.region);
    settings.WriteInteger("LastSelServer", "X", place.index);
    g_UiBase.CloseCommSettingFile(true);
    m_ClientChoices.serverIndex = place.index;
    m_ClientChoices.serverTitle = tcvn2utf8(ServerField(place, "Title"));
    engine::Director::Instance().ReplaceScene<KuiLogin>();
}
