#include "ui/login/update/download_file.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "base/deployment.h"
#include "engine/home.h"
#include "engine/log.h"
#include "engine/stored_settings.h"

namespace {

constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kLengthQuerySeconds = 60;
constexpr int kLengthQueryRedirects = 3;

// A transfer gets a second for each 100 KiB, but always enough to get through the handshake on a slow link.
int TimeAllowed(uint64_t size) {
    constexpr uint64_t kBytesPerSecond = 102400, kLeast = 30, kMost = 24 * 60 * 60;
    return size < kBytesPerSecond ? 0 : static_cast<int>(std::clamp(size / kBytesPerSecond, kLeast, kMost));
}

// Only a full disk is worth telling as such; any other failure to store may pass, and the player is asked to try again.
DownloadOutcome StorageFailure(int error) {
    const bool full = error == ENOSPC || error == EDQUOT || error == EFBIG;
    return full ? DLFILE_WRITE_FAILED : DLFILE_STORAGE_FAILED;
}

bool IsRefused(const engine::HttpResponse& response) { return response.refusedScheme || response.untrustedPeer; }

}  // namespace

downloadFile::downloadFile(DownloadLinkItem item, bool resume) : m_Item(std::move(item)), m_bResume(resume) {}

DownloadOutcome downloadFile::DownLoadFile(const std::function<bool()>& keepGoing) {
    const uint64_t size = m_Item.KnownSize() > 0 ? m_Item.KnownSize() : getDownloadFileLenth(keepGoing).value_or(0);
    engine::Log("file size: %" PRIu64, size);
    if (size == 0) return IsRefused(m_LastResponse) ? DLFILE_INSECURE : DLFILE_SIZE_UNKNOWN;

    uint64_t present = m_bResume ? getLocalFileLenth(m_Item.DraftPath()) : 0;
    if (present == size) {
        // The app ended between the last byte and the replacement.
        engine::FileDraft draft(m_Item.LocalPath(), DownloadLinkItem::kDraftSuffix, engine::FileDraft::Start::Continue);
        const DownloadOutcome outcome = draft ? Install(draft) : StorageFailure(draft.Error());
        return outcome == DLFILE_FINISHED ? DLFILE_ALREADY_COMPLETE : outcome;
    }
    if (present > size) present = 0;  // not a beginning of this version

    const DownloadOutcome outcome = Transfer(size, present, keepGoing);
    return m_LastResponse.status == kRangeNotSatisfiable ? Transfer(size, 0, keepGoing) : outcome;
}

std::optional<uint64_t> downloadFile::getDownloadFileLenth(const std::function<bool()>& keepGoing) {
    engine::HttpRequest request = TrustedRequest(m_Item.url);
    request.totalTimeoutSeconds = kLengthQuerySeconds;
    request.maxRedirects = kLengthQueryRedirects;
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
    using engine::FileDraft;
    const bool listed = m_Item.KnownSize() > 0;  // a size that was only looked up gives way to the reply's
    std::optional<FileDraft> draft;
    std::optional<DownloadOutcome> failure;
    bool misplaced = false;  // a part from another byte than the one asked for
    uint64_t present = 0;

    const auto begin = [&](const engine::HttpReplyStart& reply) {
        if (reply.status == kPartialContent && (!reply.range || reply.range->first != resumeFrom)) {
            engine::Log("%s: a part that does not begin at byte %" PRIu64, m_Item.fileName.c_str(), resumeFrom);
            misplaced = true;
            failure = DLFILE_INTERRUPTED;
            return false;
        }
        // A server that ignores the range sends the whole file.
        present = reply.status == kPartialContent ? resumeFrom : 0;
        std::optional<uint64_t> whole;  // the file's length, as the reply gives it
        if (reply.length) whole = present + *reply.length;
        const auto total = reply.range ? reply.range->total : std::nullopt;
        const bool consistent = !total || !whole || whole == total;
        if (!whole) whole = total;
        if (!consistent || whole == 0u || (listed && whole && *whole != size)) {
            engine::Log("%s: %" PRIu64 " bytes, listed %" PRIu64, m_Item.fileName.c_str(), whole.value_or(0), size);
            failure = DLFILE_WRONG_SIZE;
            return false;
        }
        if (whole) size = *whole;
        // A link on the way would lead the pack to what it points at, perhaps one of the client's own files.
        if (const auto link = engine::home::LinkOnTheWay(m_Item.subDirectory + m_Item.fileName)) {
            engine::Log("%s: its folder %s is a link", m_Item.fileName.c_str(), link->c_str());
            failure = DLFILE_STORAGE_FAILED;
            return false;
        }
        // The pack's folder is made as the draft is: a failure to make it is the draft's.
        engine::CreateDirectories(m_Item.LocalPath().substr(0, m_Item.LocalPath().find_last_of('/') + 1));
        draft.emplace(m_Item.LocalPath(), DownloadLinkItem::kDraftSuffix,
                      present > 0 ? FileDraft::Start::Continue : FileDraft::Start::Empty);
        if (!*draft) {
            failure = StorageFailure(draft->Error());
        } else if (draft->Size() != present) {
            failure = DLFILE_CREATE_FAILED;  // changed since it was measured: begun anew
        } else if (present == 0 && !engine::SetStoredSetting(m_Item.DraftKey(), m_Item.hash)) {
            failure = DLFILE_STORAGE_FAILED;
        }
        return !failure;
    };
    const auto store = [&](std::span<const uint8_t> data) {
        if (present + data.size() > size) {
            failure = DLFILE_WRONG_SIZE;
        } else if (!draft->Write(data)) {
            engine::Log("Cannot write %s: %s", draft->DraftPath().c_str(), std::strerror(draft->Error()));
            failure = StorageFailure(draft->Error());
        }
        present += data.size();
        if (size > 0) m_fPercent = static_cast<float>(std::min(100.0 * present / size, 100.0));
        return !failure;
    };

    engine::HttpRequest request = TrustedRequest(m_Item.url);
    request.userAgent = GetDeployment().update.userAgent;
    request.totalTimeoutSeconds = TimeAllowed(size);
    m_LastResponse = engine::PerformHttpTransfer(
        request, {.resumeFrom = resumeFrom, .onStart = begin, .onData = store, .keepGoing = keepGoing});
    engine::Log("response code: %d - res: %s", m_LastResponse.status,
                m_LastResponse.succeeded ? "0" : m_LastResponse.error.c_str());

    // A reply that ended in good order short of the length has no more to give.
    if (!failure && m_LastResponse.succeeded && (!draft || draft->Size() != size)) {
        engine::Log("%s: %" PRIu64 " bytes of %" PRIu64, m_Item.fileName.c_str(), draft ? draft->Size() : 0, size);
        failure = DLFILE_WRONG_SIZE;
    }
    // Bytes that are not the listed version's, or not where they were asked for, are no beginning to go on from.
    if (misplaced || failure == DLFILE_WRONG_SIZE) {
        draft.reset();
        std::remove(m_Item.DraftPath().c_str());
    }
    if (failure) return *failure;
    if (!m_LastResponse.succeeded) return IsRefused(m_LastResponse) ? DLFILE_INSECURE : DLFILE_INTERRUPTED;
    return Install(*draft);
}

DownloadOutcome downloadFile::Install(engine::FileDraft& draft) {
    if (!draft.Commit()) {
        engine::Log("Cannot replace %s: %s", m_Item.LocalPath().c_str(), std::strerror(draft.Error()));
        return StorageFailure(draft.Error());
    }
    if (!engine::SetStoredSetting(m_Item.fileName, m_Item.hash)) return DLFILE_STORAGE_FAILED;
    engine::SetStoredSetting(m_Item.DraftKey(), "");  // only tidies: no draft is left that it could vouch for
    return DLFILE_FINISHED;
}
