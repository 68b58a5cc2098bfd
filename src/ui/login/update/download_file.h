// The resumable transfer of one pack.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/files.h"
#include "ui/login/update/update_lists.h"

enum DownloadOutcome {
    DLFILE_INTERRUPTED,  // by the network, an error reply or the caller; worth another try
    DLFILE_INSECURE,     // the address or a redirect is not https, or the server's certificate is not trusted
    DLFILE_CREATE_FAILED,
    DLFILE_SIZE_UNKNOWN,
    DLFILE_FINISHED,
    DLFILE_ALREADY_COMPLETE,
    DLFILE_WRITE_FAILED,    // the disk is full
    DLFILE_WRONG_SIZE,      // the server's file is not of the listed length
    DLFILE_STORAGE_FAILED,  // the file or the stored versions cannot be written, for another reason than space
};

// The bytes go into a draft beside the local file (see `DownloadLinkItem`), which is begun only once a successful reply
// has begun, and whose version is recorded only after it was emptied, so that the record never vouches for other bytes.
// The draft replaces the local file when it has the whole length, and only then is the file's new version recorded:
// whenever the app dies or the disk fills, the file and its record are those of before or those of after.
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
    DownloadOutcome Install(engine::FileDraft& draft);

    const DownloadLinkItem m_Item;
    const bool m_bResume;
    engine::HttpResponse m_LastResponse;
    std::atomic<float> m_fPercent = 0;
};
