#include "ui/login/update/download_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <utility>

#include "base/deployment.h"
#include "engine/log.h"
#include "engine/stored_settings.h"

namespace {

constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kLengthQuerySeconds = 60;

// A transfer gets a second for each 100 KiB, but always enough to get through the handshake on a slow link.
int TimeAllowed(uint64_t size) {
    constexpr uint64_t kBytesPerSecond = 102400, kLeast = 30, kMost = 24 * 60 * 60;
    return size < kBytesPerSecond ? 0 : static_cast<int>(std::clamp(size / kBytesPerSecond, kLeast, kMost));
}

}  // namespace

downloadFile::downloadFile(DownloadLinkItem item, bool resume) : m_Item(std::move(item)), m_bResume(resume) {}

DownloadOutcome downloadFile::DownLoadFile(const std::function<bool()>& keepGoing) {
    const uint64_t size = m_Item.KnownSize() > 0 ? m_Item.KnownSize() : getDownloadFileLenth(keepGoing).value_or(0);
    engine::Log("file size: %" PRIu64, size);
    if (size == 0) return m_LastResponse.refusedScheme ? DLFILE_INSECURE : DLFILE_SIZE_UNKNOWN;

    const uint64_t present = m_bResume ? getLocalFileLenth(m_Item.LocalPath()) : 0;
    if (present >= size) return DLFILE_ALREADY_COMPLETE;

    const DownloadOutcome outcome = Transfer(size, present, keepGoing);
    return m_LastResponse.status == kRangeNotSatisfiable ? Transfer(size, 0, keepGoing) : outcome;
}

std::optional<uint64_t> downloadFile::getDownloadFileLenth(const std::function<bool()>& keepGoing) {
    engine::HttpRequest request = TrustedRequest(m_Item.url);
    request.totalTimeoutSeconds = kLengthQuerySeconds;
    std::optional<uint64_t> length;
    const auto note = [&](const engine::HttpReplyStart& reply) {
        length = reply.length;
        return true;
    };
    m_LastResponse = engine::PerformHttpTransfer(request, {.headOnly = true, .onStart = note, .keepGoing = keepGoing});
    if (!m_LastResponse.succeeded) engine::Log("%s: %s", m_Item.url.c_str(), m_LastResponse.error.c_str());
    return length;
}

DownloadOutcome downloadFile::Transfer(uint64_t size, uint64_t resumeFrom, const std::function<bool()>& keepGoing) {
    std::unique_ptr<FILE, decltype(&std::fclose)> file(nullptr, std::fclose);
    std::optional<DownloadOutcome> diskFailure;
    uint64_t present = 0;

    const auto begin = [&](const engine::HttpReplyStart& reply) {
        // A server that ignores the range sends the whole file.
        present = reply.status == kPartialContent ? resumeFrom : 0;
        if (reply.length) size = present + *reply.length;
        file.reset(std::fopen(m_Item.LocalPath().c_str(), present > 0 ? "ab" : "wb"));
        if (!file) {
            diskFailure = errno == ENOSPC ? DLFILE_WRITE_FAILED : DLFILE_CREATE_FAILED;
        } else if (!engine::SetStoredSetting(m_Item.fileName, m_Item.hash)) {
            diskFailure = DLFILE_WRITE_FAILED;
        }
        return !diskFailure;
    };
    const auto store = [&](std::span<const uint8_t> data) {
        if (std::fwrite(data.data(), 1, data.size(), file.get()) != data.size() || std::fflush(file.get()) != 0) {
            diskFailure = DLFILE_WRITE_FAILED;
        }
        present += data.size();
        if (size > 0) m_fPercent = static_cast<float>(std::min(100.0 * present / size, 100.0));
        return !diskFailure;
    };

    engine::HttpRequest request = TrustedRequest(m_Item.url);
    request.userAgent = GetDeployment().update.userAgent;
    request.totalTimeoutSeconds = TimeAllowed(size);
    m_LastResponse = engine::PerformHttpTransfer(
        request, {.resumeFrom = resumeFrom, .onStart = begin, .onData = store, .keepGoing = keepGoing});
    engine::Log("response code: %d - res: %s", m_LastResponse.status,
                m_LastResponse.succeeded ? "0" : m_LastResponse.error.c_str());

    if (diskFailure) return *diskFailure;
    if (!m_LastResponse.succeeded) return m_LastResponse.refusedScheme ? DLFILE_INSECURE : DLFILE_INTERRUPTED;
    return ::fdatasync(fileno(file.get())) == 0 ? DLFILE_FINISHED : DLFILE_WRITE_FAILED;
}
