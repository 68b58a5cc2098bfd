#include "engine/home.h"

#include <sys/stat.h>

#include <algorithm>
#include <span>
#include <vector>

#include "engine/files.h"

namespace engine::home {
namespace {

using Steps = std::vector<std::string_view>;

// The steps of a path parted by any of `separators`, with "." and ".." folded.
Steps StepsOf(std::string_view path, std::string_view separators) {
    Steps steps;
    while (!path.empty()) {
        const size_t end = std::min(path.find_first_of(separators), path.size());
        const std::string_view step = path.substr(0, end);
        path.remove_prefix(std::min(end + 1, path.size()));
        if (step == "..") {
            if (!steps.empty()) steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
    }
    return steps;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

bool EndsWith(std::string_view name, std::string_view ending) {
    return name.size() >= ending.size() && SameName(name.substr(name.size() - ending.size()), ending);
}

bool BeginsWith(std::span<const std::string_view> steps, std::span<const std::string_view> prefix) {
    return steps.size() >= prefix.size() && std::ranges::equal(steps.first(prefix.size()), prefix, SameName);
}

// Whether the steps lead to the file's draft, or inside a folder of that name.
bool ReachesDraftOf(std::span<const std::string_view> steps, std::span<const std::string_view> file) {
    const size_t last = file.size() - 1;
    if (steps.size() <= last || !BeginsWith(steps, file.first(last))) return false;
    const std::string_view step = steps[last];
    return step.size() == file[last].size() + kDraftSuffix.size() &&
           SameName(step.substr(0, file[last].size()), file[last]) && EndsWith(step, kDraftSuffix);
}

bool Takes(std::span<const std::string_view> steps, const Place& place) {
    if (place.kind == Kind::Ending) {
        return std::ranges::any_of(steps, [&](std::string_view step) { return EndsWith(step, place.path); });
    }
    const Steps own = StepsOf(place.path, "/");
    if (BeginsWith(own, steps)) return true;  // the place itself, or a folder on the way to it
    switch (place.kind) {
        case Kind::Folder: return BeginsWith(steps, own);
        // Inside a folder of the file's name, the file could never be written again.
        case Kind::File: return BeginsWith(steps, own) || ReachesDraftOf(steps, own);
        default: return false;
    }
}

}  // namespace

std::string PathOf(const Place& place) { return WritablePath() + std::string(place.path); }

std::optional<Place> PlaceTakenBy(std::string_view path) {
    const Steps steps = StepsOf(path, "/\\");
    for (const Place& place : kPlaces) {
        if (Takes(steps, place)) return place;
    }
    return std::nullopt;
}

std::optional<std::string> LinkOnTheWay(std::string_view path) {
    // Up to the first link, the system reads ".." as the text does, so each folder is where its folded path says.
    std::string given;
    for (std::string_view rest = path; !rest.empty();) {
        const size_t end = std::min(rest.find('/'), rest.size());
        const std::string_view step = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (rest.find_first_not_of('/') == std::string_view::npos) break;  // the last step
        given.append(step).append("/");
        std::string folded;
        for (const std::string_view folder : StepsOf(given, "/")) folded.append(folder).append("/");
        if (folded.empty()) continue;
        folded.pop_back();
        struct stat status;
        if (::lstat((WritablePath() + folded).c_str(), &status) == 0 && S_ISLNK(status.st_mode)) return folded;
    }
    return std::nullopt;
}

}  // namespace engine::home
