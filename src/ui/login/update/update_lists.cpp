#include "ui/login/update/update_lists.h"

#include <sys/stat.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

#include "base/deployment.h"
#include "base/file_path.h"
#include "base/format.h"
#include "base/string_util.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "ui/login/update/aes.h"

namespace {

// Far above any pack, and low enough that the sizes of a whole list add up without overflow.
constexpr double kMaxFileSize = 1e12;

enum Field { kUrl, kSubDirectory, kFileName, kSize, kUnusedFlag, kHash };

engine::HttpRequest SignedRequest(const std::string& host, std::string_view path, const std::string& query) {
    engine::HttpRequest request = TrustedRequest("https://" + host + std::string(path) + "?" + query);
    request.headers = {"Cache-Control: no-cache", "x-autho: " + data_hash_string(query)};
    return request;
}

std::string_view trim(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

// Every piece but the last loses the spaces around it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces = SplitText(text, separator);
    for (size_t i = 0; i + 1 < pieces.size(); ++i) pieces[i] = trim(pieces[i]);
    return pieces;
}

// "latest_version android 120-125", perhaps with another platform's pair first.
void ReadVersions(std::string_view line, PackList& list) {
    const auto pieces = split(line, ' ');
    for (const size_t platform : {1, 3}) {
        if (platform + 1 >= pieces.size() || pieces[platform] != "android") continue;
        std::sscanf(std::string(pieces[platform + 1]).c_str(), "%u-%u", &list.forceVersion, &list.recommendedVersion);
        return;
    }
}

// The number that begins the field, as the list's writers mean it ("12", "12 bytes"). No number, or one that no file
// could have, leaves the size to be asked of the server.
double ReadSize(std::string_view field) {
    const std::string text(field);
    char* end = nullptr;
    const double size = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !(size >= 0 && size <= kMaxFileSize)) return DownloadLinkItem::kUnknownSize;
    return size;
}

// A line of at least three fields names a file; the size and the version are there when the line goes so far.
DownloadLinkItem ReadItem(const std::vector<std::string_view>& fields) {
    DownloadLinkItem item{.url = std::string(fields[kUrl]),
                          .subDirectory = std::string(fields[kSubDirectory]),
                          .fileName = std::string(fields[kFileName])};
    if (fields.size() > kSize) item.size = ReadSize(fields[kSize]);
    if (fields.size() > kHash) item.hash = std::string(fields[kHash]);
    std::erase_if(item.hash, [](char c) { return c == '\r' || c == ' '; });
    return item;
}

// An entry that the update has to do with: one of a version, which is fetched whenever that is not the version stored;
// or one of none, fetched when a version is stored under its name or it is a developer's pack, and current once its
// pack is in the home.
bool IsOfTheList(const DownloadLinkItem& item, bool isDev) {
    if (item.url.empty() || item.fileName.empty()) return false;
    return !item.hash.empty() || shouldDownloadFile(item, isDev) || engine::FileExists(item.LocalPath());
}

// Why the entry's place is no place for a pack; nothing when it is one. Whatever the client writes in its home is
// named in one table, so a pack keeps out of it, and out of the way of it, by the table alone.
std::optional<std::string> RefusedPlace(const DownloadLinkItem& item) {
    const std::string path = item.subDirectory + item.fileName;
    if (!IsSafePath(path)) return "it leads out of the home";
    const std::string_view name = item.fileName;
    const std::string_view last = name.substr(name.find_last_of("/\\") + 1);  // its last step
    if (last.empty() || last == "." || last == "..") return "it names no file";
    if (const auto place = engine::home::PlaceTakenBy(path)) {
        return "it is one of the client's own files (" + std::string(place->path) + ")";
    }
    if (const auto link = engine::home::LinkOnTheWay(path)) return "its folder " + *link + " is a link";
    return std::nullopt;
}

// A list with CRLF line ends would leave the carriage return in a line's last field, which, on a line that ends at the
// name, would be part of the file's name.
std::string_view WithoutLineEnd(std::string_view line) {
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \r") == std::string_view::npos; }

void LogIgnored(std::string_view line) {
    constexpr size_t kShown = 80;
    engine::Log("Ignored a line of the pack list: \"%s\"", std::string(line.substr(0, kShown)).c_str());
}

}  // namespace

engine::HttpRequest TrustedRequest(std::string url) {
    return {.url = std::move(url), .caFile = engine::AssetPath() + "cacert.pem"};
}

std::string data_hash_string(std::string_view query) {
    const Deployment::Update& settings = GetDeployment().update;
    return VDM_StringToMD5String(VDM_StringToMD5String(std::string(query) + settings.salt1) + settings.salt2);
}

engine::HttpRequest ServerListRequest(uint32_t appVersion) {
    return SignedRequest(GetDeployment().update.contentHost, "/server/serverlist.ini",
                         Format("ver=%u&device=android&stamp=%" PRId64, appVersion, engine::clock::WallMilliseconds()));
}

engine::HttpRequest PackListRequest(uint32_t appVersion) {
    // Only there to get past caches. It has a generator of its own, since the game's belongs to the render thread.
    const auto noise = static_cast<int>(std::minstd_rand(engine::clock::WallSeconds())());
    return SignedRequest(GetDeployment().update.updateHost, "/update/linkspak-sv.txt",
                         Format("ver=%u&t=%d&stamp=%" PRId64, appVersion, noise, engine::clock::WallMilliseconds()));
}

std::optional<ServerListInfo> ReadServerList(std::string_view reply) {
    const std::string text = DecryptionAES(reply);
    const auto has = [&](std::string_view part) { return text.find(part) != std::string::npos; };
    if (!has("[Info]") || !has("[List]")) return std::nullopt;
    return ServerListInfo{.isDev = has("isDev=1")};
}

std::string DownloadLinkItem::LocalPath() const { return engine::WritablePath() + subDirectory + fileName; }

std::optional<PackList> processPackageInfo(std::string_view text, bool isDev) {
    PackList list;
    for (const std::string_view line : split(text.substr(0, text.find('\0')), '\n')) {
        if (IsBlank(line)) continue;
        const auto fields = split(WithoutLineEnd(line), ',');
        if (fields[kUrl] == "download_url" && fields.size() > kFileName) continue;  // kept by nobody
        if (fields[kUrl].find("latest_version") != std::string_view::npos) {
            ReadVersions(line, list);
            continue;
        }
        if (fields.size() <= kFileName) {
            LogIgnored(line);
            continue;
        }
        DownloadLinkItem item = ReadItem(fields);
        if (const auto refusal = RefusedPlace(item)) {
            engine::Log("Ignored the pack list's entry \"%s\": %s", (item.subDirectory + item.fileName).c_str(),
                        refusal->c_str());
            continue;
        }
        list.items.push_back(std::move(item));
    }
    // A page or a damaged reply names nothing that the update has to do with: taken for a list, it would make every
    // pack current.
    if (std::ranges::none_of(list.items, [isDev](const auto& item) { return IsOfTheList(item, isDev); })) {
        return std::nullopt;
    }
    return list;
}

int64_t getLocalFileLenth(const std::string& path) {
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
}

bool shouldForceDownload(std::string_view fileName, bool isDev) {
    constexpr std::string_view kDeveloperPacks[] = {"updatefs.pak", "settings.pak", "ui.pak", "script.pak"};
    return isDev && std::ranges::count(kDeveloperPacks, fileName) > 0;
}

bool shouldDownloadFile(const DownloadLinkItem& item, bool isDev) {
    if (shouldForceDownload(item.fileName, isDev) || engine::GetStoredSetting(item.fileName) != item.hash) return true;
    return !item.hash.empty() && static_cast<double>(getLocalFileLenth(item.LocalPath())) != item.size;
}

// A draft of no known version is fetched anew.
bool CanResume(const DownloadLinkItem& item) {
    return !item.hash.empty() && engine::GetStoredSetting(item.DraftKey()) == item.hash &&
           static_cast<double>(getLocalFileLenth(item.DraftPath())) <= item.size;
}

std::optional<int64_t> calculateDownloadSize(const PackList& list, bool isDev) {
    std::optional<int64_t> total;
    for (const DownloadLinkItem& item : list.items) {
        if (shouldDownloadFile(item, isDev)) total = total.value_or(0) + item.KnownSize();
    }
    return total;
}
