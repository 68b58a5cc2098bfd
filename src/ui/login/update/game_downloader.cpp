#include "ui/login/update/game_downloader.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include "base/deployment.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/stored_settings.h"
#include "ui/base/popup_layer.h"
#include "ui/login/update/download_screen.h"

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};
constexpr int64_t kRetryPause = 5000;  // milliseconds
constexpr int64_t kFinishPause = 500;
// A file that fails is tried again without asking the player while it had failed at most this many times in a row.
constexpr int kMaxSilentRetries = 999'999'999;

constexpr float kPopupFontSize = 20;
constexpr float kTitleFontSize = 22;
constexpr int kRetryTag = 1;
constexpr int kQuitTag = 2;
constexpr int kOpenStoreTag = 4;
constexpr int kSkipUpdateTag = -4;

bool IsComplete(DownloadOutcome outcome) { return outcome == DLFILE_FINISHED || outcome == DLFILE_ALREADY_COMPLETE; }

// Failures that the same try would meet again: the player is asked before the next one. A pack of another length
// than listed is not among them: the server may be changing its packs, and it is tried again as a cut transfer is.
bool NeedsThePlayer(DownloadOutcome outcome) { return outcome == DLFILE_INSECURE || outcome == DLFILE_STORAGE_FAILED; }

bool Succeeded(const engine::HttpResponse& response) {
    if (response.succeeded) return true;
    engine::Log("response failed");
    engine::Log("error buffer: %s", response.error.c_str());
    return false;
}

// The file itself is whole, whichever version it holds, and stays.
void clearDownloadFile(const DownloadLinkItem& item) {
    std::remove(item.DraftPath().c_str());
    engine::SetStoredSetting(item.DraftKey(), "");
}

}  // namespace

KGameDownloader::KGameDownloader(UpdateContext context)
    : m_Context(std::move(context)), m_Screen(Add<DownloadScreen>()) {
    ScheduleUpdate();
}

KGameDownloader::~KGameDownloader() {
    Stop();
    engine::CancelHttpRequests();  // their callbacks point here
}

void KGameDownloader::OnEnter() {
    if (m_Context.dataDamaged) return changeState(DLSTATE_DATA_DAMAGED);
    checkAndDownload();
}

void KGameDownloader::checkAndDownload() {
    changeState(DLSTATE_FETCH_SERVER_LIST);
    if (Start() != 0) changeState(DLSTATE_SERVER_LIST_FAILED);
}

// The worker

void KGameDownloader::Run() {
    while (CThread::IsRunning()) {
        processState();
        std::this_thread::sleep_for(kPollInterval);
    }
}

void KGameDownloader::processState() {
    switch (m_State) {
        case DLSTATE_FETCH_SERVER_LIST: return downloadServerInfo();
        case DLSTATE_FETCH_PACK_LIST: return downloadPackageInfo();
        case DLSTATE_START_TRANSFER: return TransferFile();
        case DLSTATE_DECIDE: {
            const auto total = calculateDownloadSize(m_List, m_bIsDev);
            m_nTotalBytes = total.value_or(0);
            return changeState(total ? DLSTATE_PREPARE_FILE : DLSTATE_ALL_FILES_DONE);
        }
        case DLSTATE_ALL_FILES_DONE: Pause(kFinishPause); return changeState(DLSTATE_DONE);
        default: return;
    }
}

// Both requests set the waiting state first, or a quick reply's state would be overwritten.
void KGameDownloader::downloadServerInfo() {
    changeState(DLSTATE_WAIT_SERVER_LIST);
    engine::HttpGet(ServerListRequest(m_Context.appVersion),
                    [this](const engine::HttpResponse& response) { onServerInfoHttpRequestCompleted(response); });
}

void KGameDownloader::downloadPackageInfo() {
    changeState(DLSTATE_WAIT_PACK_LIST);
    engine::HttpGet(PackListRequest(m_Context.appVersion),
                    [this](const engine::HttpResponse& response) { onHttpRequestCompleted(response); });
}

void KGameDownloader::TransferFile() {
    changeState(DLSTATE_TRANSFER);
    m_Outcome = m_pDownload->DownLoadFile([this] { return CThread::IsRunning(); });
    if (IsComplete(m_Outcome)) return changeState(DLSTATE_NEXT_FILE);
    if (!NeedsThePlayer(m_Outcome)) Pause(kRetryPause);
    changeState(DLSTATE_FILE_FAILED);
}

void KGameDownloader::Pause(int64_t milliseconds) const {
    const int64_t end = engine::clock::Milliseconds() + milliseconds;
    while (CThread::IsRunning() && engine::clock::Milliseconds() < end) std::this_thread::sleep_for(kPollInterval);
}

// The render thread

void KGameDownloader::Update(float) {
    switch (m_State) {
        case DLSTATE_SERVER_LIST_FAILED: AskToRetry(DLSTATE_FETCH_SERVER_LIST); return;
        case DLSTATE_PACK_LIST_FAILED: AskToRetry(DLSTATE_FETCH_PACK_LIST); return;
        case DLSTATE_DATA_DAMAGED: return TellDataIsDamaged();
        case DLSTATE_VERSION_CHECK: return CheckVersion();
        case DLSTATE_PREPARE_FILE: return downloadPakage();
        case DLSTATE_TRANSFER: return setDownloadDataSize(m_pDownload->Percent());
        case DLSTATE_FILE_FAILED: return HandleFailedFile();
        case DLSTATE_NEXT_FILE: return downloadNextFile();
        case DLSTATE_ALL_FILES_DONE: return m_Screen.updateProgresBar(100);
        case DLSTATE_DONE: return completedUpdatePackage();
        default: return;
    }
}

void KGameDownloader::onServerInfoHttpRequestCompleted(const engine::HttpResponse& response) {
    if (!Succeeded(response)) return changeState(DLSTATE_SERVER_LIST_FAILED);
    const auto info = ReadServerList(response.body);
    if (!info) {
        engine::Log("Error: server list data format");
        return changeState(DLSTATE_SERVER_LIST_FAILED);
    }
    m_bIsDev = info->isDev;
    changeState(DLSTATE_FETCH_PACK_LIST);
}

void KGameDownloader::onHttpRequestCompleted(const engine::HttpResponse& response) {
    engine::Log("response code: %d", response.status);
    if (!Succeeded(response)) return changeState(DLSTATE_PACK_LIST_FAILED);
    auto list = processPackageInfo(response.body, m_bIsDev);
    if (!list) {
        engine::Log("Error: pack list data format");
        return changeState(DLSTATE_PACK_LIST_FAILED);
    }
    m_List = std::move(*list);
    changeState(DLSTATE_VERSION_CHECK);
}

void KGameDownloader::CheckVersion() {
    if (m_Context.appVersion < m_List.forceVersion) return AskToUpdate(false);
    if (m_Context.appVersion < m_List.recommendedVersion) return AskToUpdate(true);
    changeState(DLSTATE_DECIDE);
}

// Starts on the first item from the current one on that must be fetched.
void KGameDownloader::downloadPakage() {
    while (m_uIndex < m_List.items.size() && !shouldDownloadFile(CurrentItem(), m_bIsDev)) ++m_uIndex;
    if (m_uIndex == m_List.items.size()) {
        engine::Log("Completed");
        return changeState(DLSTATE_ALL_FILES_DONE);
    }
    engine::Log("filename: %s", CurrentItem().fileName.c_str());
    engine::Log("url: %s", CurrentItem().url.c_str());
    m_pDownload = std::make_unique<downloadFile>(CurrentItem(), CanResume(CurrentItem()));
    setDownloadDataSize(0);
    changeState(DLSTATE_START_TRANSFER);
}

void KGameDownloader::downloadNextFile() {
    m_nRetries = 0;
    setDownloadDataSize(100);
    m_nFinishedBytes += CurrentItem().KnownSize();
    engine::Log("download index: %zu", ++m_uIndex);
    downloadPakage();
}

// A file is tried again without asking, unless that cannot help, until the tries in a row are spent.
void KGameDownloader::HandleFailedFile() {
    engine::Log("error state: %d", m_Outcome);
    if (m_Outcome == DLFILE_WRITE_FAILED) {
        m_nRetries = 0;
        return TellDiskIsFull();
    }
    if (NeedsThePlayer(m_Outcome) || m_nRetries++ > kMaxSilentRetries) {
        m_nRetries = 0;
        AskToRetry(DLSTATE_PREPARE_FILE);
        return;
    }
    if (m_Outcome == DLFILE_CREATE_FAILED) clearDownloadFile(CurrentItem());
    downloadPakage();
}

void KGameDownloader::setDownloadDataSize(float percent) {
    const int64_t size = CurrentItem().KnownSize();
    const auto done = static_cast<int64_t>(percent / 100.0 * size);
    m_Screen.updateProgresBar(m_nTotalBytes > 0 ? 100.0 * (m_nFinishedBytes + done) / m_nTotalBytes : 0);
    m_Screen.ShowDownloading(done, size, m_uIndex, m_List.items.size());
}

void KGameDownloader::completedUpdatePackage() {
    engine::Log("KGameDownloader::completedUpdatePackage()");
    changeState(DLSTATE_IDLE);
    m_Context.onGameReady();
}

// The popups

PopupLayer& KGameDownloader::Ask(DisplayView text, float sideMargin, float topMargin) {
    changeState(DLSTATE_IDLE);
    auto& popup = Add<PopupLayer>("ui/common/popup-layer-bg-no-title.png", Size{558, 270});
    popup.setContentText(text, kPopupFontSize, sideMargin, topMargin);
    return popup;
}

PopupLayer& KGameDownloader::AskToRetry(State retry, float topMargin) {
    auto& popup = Ask("Có lỗi trong quá trình download.\n Bạn có muốn thử lại không?", 150, topMargin);
    popup.addButton(kBlueButton, "Có", kRetryTag, kPopupFontSize);
    popup.onClose = [this, retry](int) {
        changeState(retry);
        if (!CThread::IsRunning()) checkAndDownload();
    };
    return popup;
}

// The whole update runs again: the damaged packs have lost their versions, so they are fetched whole.
void KGameDownloader::TellDataIsDamaged() {
    constexpr float kBelowTheTitle = 125;
    AskToRetry(DLSTATE_FETCH_SERVER_LIST, kBelowTheTitle).setTitle("Dữ liệu tải về bị hỏng.", kTitleFontSize);
}

void KGameDownloader::AskToUpdate(bool optional) {
    auto& popup = Ask("Đã có bản cập nhật mới. Vui lòng bấm \"Đồng ý\" để cập nhật từ Store.", 60, 100);
    if (optional) popup.addButton(kBlueButton, "Không", kSkipUpdateTag, kPopupFontSize);
    popup.addButton(kBlueButton, "Đồng ý", kOpenStoreTag, kPopupFontSize);
    popup.onClose = [this](int choice) {
        if (choice == kSkipUpdateTag) return changeState(DLSTATE_DECIDE);
        engine::OpenUrl(GetDeployment().update.storeUrl);
    };
}

void KGameDownloader::TellDiskIsFull() {
    auto& popup = Ask("Bạn vui lòng xoá bớt dữ liệu trên điện thoại và thử lại.", 60, 150);
    popup.setTitle("Không đủ dung lượng download.", kTitleFontSize);
    popup.addButton(kBlueButton, "Xác nhận", kQuitTag, kPopupFontSize);
    popup.onClose = [](int) { engine::Director::Instance().Quit(); };
}
