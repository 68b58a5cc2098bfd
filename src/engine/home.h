// The places that the app writes in its home, the writable directory. Each is named once, here, and the code that
// writes it takes its path from here, so that whatever comes from outside (a pack of the update's list) can be kept
// out of all of them, a place added later included.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::home {

enum class Kind {
    File,    // replaced whole, through a draft beside it: its name followed by kDraftSuffix
    Folder,  // the app's own, with all that is in it
    Shared,  // a folder that the app writes in, where the packs' files may lie too
    Ending,  // a step of any path that ends so, in any folder
};

struct Place {
    std::string_view path;  // from the home, "/" between the steps; for an Ending, the ending
    Kind kind;
};

// What WriteFileAtomically writes before it renames.
inline constexpr std::string_view kDraftSuffix = ".new";

inline constexpr Place kStoredSettings{"stored-settings", Kind::File};
inline constexpr Place kKeyFile{"device.key", Kind::File};
// The user's settings and the social windows' caches.
inline constexpr Place kSettingsFolder{"UserData", Kind::Folder};
// What the packs' scripts write.
inline constexpr Place kScriptFolder{"script-files", Kind::Folder};
inline constexpr Place kPacksFolder{"data", Kind::Shared};
// The packs to open, copied from the assets at each start.
inline constexpr Place kPackIndex{"data/package.ini", Kind::File};
// A pack being fetched lies beside its place until it is whole.
inline constexpr Place kDownloadDraft{".part", Kind::Ending};
// The sounds that the game's tables name are taken out of the packs, under their names, into this folder.
inline constexpr Place kSoundFolder{"sound", Kind::Shared};

// The more particular first, as PlaceAt gives the first that it finds.
inline constexpr Place kPlaces[] = {kStoredSettings, kKeyFile,       kPackIndex,   kSettingsFolder,
                                    kScriptFolder,   kDownloadDraft, kPacksFolder, kSoundFolder};

// WritablePath() followed by the place's path.
std::string PathOf(const Place& place);

// The place that a path of the home names: one that it is, lies in, or stands in the way of (a folder on the way to it,
// or a file's draft); nothing when it names none. `path` is from the home, with either separator, "." and ".."
// folded; letters of either case are alike, as on the phones' shared storage.
std::optional<Place> PlaceAt(std::string_view path);

// The same, less a file that lies in a Shared folder: what keeps a file that comes from outside (a pack, or a file
// taken out of one) out of the app's own places.
std::optional<Place> PlaceTakenBy(std::string_view path);

// The first folder on the way to `path` (from the home, read as the system reads it) that is a link; nothing when there
// is none. The last step is not looked at: a file is replaced by a rename, which follows no link.
std::optional<std::string> LinkOnTheWay(std::string_view path);

}  // namespace engine::home
