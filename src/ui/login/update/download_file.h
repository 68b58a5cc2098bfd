// The resumable transfer of one pack.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "ui/login/update/update_lists.h"

enum DownloadOutcome {
    DLFILE_INTERRUPTED,  // by the network, an error reply or the caller; worth another try
    DLFILE_INSECURE,     // the address or a redirect is not https
    DLFILE_CREATE_FAILED,
    DLFILE_SIZE_UNKNOWN,
    DLFILE_FINISHED,
    DLFILE_ALREADY_COMPLETE,
    DLFILE_WRITE_FAILED,
};

// The local file and its stored version stay as they are until a successful reply has begun. Then the old content goes
// first and the new version is recorded second, so that whenever the app dies, the record never vouches for old bytes.
class downloadFile {
public:
    downloadFile(DownloadLinkItem item, bool resume);

    // Blocks until the transfer is over or `keepGoing` says no.
    DownloadOutcome DownLoadFile(const std::function<bool()>& keepGoing);

    // Any thread may ask.
    float Percent() const { return m_fPercent; }

private:
    std::optional<uint64_t> getDownloadFileLenth(const std::function<bool()>& keepGoing);
    DownloadOutcome Transfer(uint64_t size, uint64_t resumeFrom, const std::function<bool()>& keepGoing);

    const DownloadLinkItem m_Item;
    const bool m_bResume;
    engine::HttpResponse m_LastResponse;
    std::atomic<float> m_fPercent = 0;
};
