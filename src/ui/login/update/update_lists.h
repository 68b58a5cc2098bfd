// The update service's two lists: how they are asked for, what they say, and which packs must be fetched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/home.h"
#include "engine/http.h"

// A request that trusts only the app's own authorities.
engine::HttpRequest TrustedRequest(std::string url);

// The signature of a query.
std::string data_hash_string(std::string_view query);

engine::HttpRequest ServerListRequest(uint32_t appVersion);
engine::HttpRequest PackListRequest(uint32_t appVersion);

// The servers themselves come from the packs; the list is only a gate, and a switch for developers.
struct ServerListInfo {
    bool isDev = false;
};

// Nothing when the reply does not decipher to a server list.
std::optional<ServerListInfo> ReadServerList(std::string_view reply);

struct DownloadLinkItem {
    static constexpr double kUnknownSize = -1;

    std::string url;
    std::string subDirectory;  // joined to the file name as it stands
    std::string fileName;      // also the key of the stored version
    double size = kUnknownSize;
    std::string hash;  // the version

    std::string LocalPath() const;
    // A transfer goes into a draft beside the file, which replaces it once whole. The stored version of the draft is
    // kept under the draft's name.
    std::string DraftPath() const { return LocalPath() + std::string(kDraftSuffix); }
    std::string DraftKey() const { return fileName + std::string(kDraftSuffix); }
    static constexpr std::string_view kDraftSuffix = engine::home::kDownloadDraft.path;
    int64_t KnownSize() const { return size > 0 ? static_cast<int64_t>(size) : 0; }
};

struct PackList {
    std::vector<DownloadLinkItem> items;
    uint32_t forceVersion = 0;  // an older app must update
    uint32_t recommendedVersion = 0;
};

// A line of at least three fields is an entry, read as far as it goes; other lines are passed over. Entries are left
// out, with a log line, when they would lead out of the writable directory, name no file, take or stand in the way of
// a place that the client writes there (engine::home's table), or lead through a link.
// Nothing when no entry is left that the update has to do with, one with an address and a name that has a version, or
// that has none but would be fetched (`shouldDownloadFile`) or names a pack that the home holds: a page, a damaged
// reply or an empty one is no list.
std::optional<PackList> processPackageInfo(std::string_view text, bool isDev = false);

// The length of a file; 0 when there is none, or a link in its place.
int64_t getLocalFileLenth(const std::string& path);

bool shouldForceDownload(std::string_view fileName, bool isDev);
bool shouldDownloadFile(const DownloadLinkItem& item, bool isDev);

// Whether the draft is the beginning of the listed version.
bool CanResume(const DownloadLinkItem& item);

// The bytes of all the files to fetch; nothing when there are none.
std::optional<int64_t> calculateDownloadSize(const PackList& list, bool isDev);
