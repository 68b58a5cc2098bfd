// The scene that brings the packs up to date before the game starts.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "base/game_text.h"
#include "engine/layer.h"
#include "net/thread.h"
#include "ui/login/update/download_file.h"
#include "ui/login/update/update_lists.h"

class DownloadScreen;
class PopupLayer;

// What the update needs of the application.
struct UpdateContext {
    uint32_t appVersion = 0;
    std::function<void()> onGameReady;  // called once, on the render thread, when the packs are up to date
    // The packs that the last update brought were damaged again when they were opened: the player is told so, and the
    // next try is the player's.
    bool dataDamaged = false;
};

// A worker thread does what blocks and the render thread what shows. The state says whose turn it is: only that side
// touches the other fields, and storing the next state hands them over.
class KGameDownloader : public engine::Layer, private CThread {
public:
    explicit KGameDownloader(UpdateContext context);
    ~KGameDownloader() override;

protected:
    void OnEnter() override;
    void Update(float seconds) override;

private:
    enum State {
        // The worker's turn
        DLSTATE_FETCH_SERVER_LIST,
        DLSTATE_FETCH_PACK_LIST,
        DLSTATE_DECIDE,
        DLSTATE_START_TRANSFER,
        DLSTATE_TRANSFER,
        DLSTATE_ALL_FILES_DONE,
        // The render thread's turn
        DLSTATE_SERVER_LIST_FAILED,
        DLSTATE_PACK_LIST_FAILED,
        DLSTATE_DATA_DAMAGED,
        DLSTATE_VERSION_CHECK,
        DLSTATE_PREPARE_FILE,
        DLSTATE_FILE_FAILED,
        DLSTATE_NEXT_FILE,
        DLSTATE_DONE,
        // Waiting for a reply or for the player
        DLSTATE_WAIT_SERVER_LIST,
        DLSTATE_WAIT_PACK_LIST,
        DLSTATE_IDLE,
    };

    void checkAndDownload();
    void changeState(State state) { m_State = state; }

    void Run() override;
    void processState();
    void downloadServerInfo();
    void downloadPackageInfo();
    void TransferFile();
    void Pause(int64_t milliseconds) const;

    void onServerInfoHttpRequestCompleted(const engine::HttpResponse& response);
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    void CheckVersion();
    void downloadPakage();
    void downloadNextFile();
    void HandleFailedFile();
    void setDownloadDataSize(float percent);
    void completedUpdatePackage();

    PopupLayer& Ask(DisplayView text, float sideMargin, float topMargin);
    PopupLayer& AskToRetry(State retry, float topMargin = 100);
    void TellDataIsDamaged();
    void AskToUpdate(bool optional);
    void TellDiskIsFull();

    const DownloadLinkItem& CurrentItem() const { return m_List.items[m_uIndex]; }

    const UpdateContext m_Context;
    DownloadScreen& m_Screen;
    std::atomic<State> m_State = DLSTATE_IDLE;

    bool m_bIsDev = false;
    PackList m_List;
    size_t m_uIndex = 0;
    int m_nRetries = 0;  // failed tries of the current file in a row
    int64_t m_nTotalBytes = 0;
    int64_t m_nFinishedBytes = 0;
    std::unique_ptr<downloadFile> m_pDownload;
    DownloadOutcome m_Outcome = DLFILE_INTERRUPTED;
};
