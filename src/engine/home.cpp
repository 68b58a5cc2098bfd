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

enum class Reach { None, OnTheWay, Within };  // Within: the place itself, inside it, or at a file's draft

Reach ReachOf(std::span<const std::string_view> steps, const Place& place, bool sharedIsFree) {
    if (place.kind == Kind::Ending) {
        const bool ends = std::ranges::any_of(steps, [&](std::string_view step) { return EndsWith(step, place.path); });
        return ends ? Reach::Within : Reach::None;
    }
    const Steps own = StepsOf(place.path, "/");
    if (BeginsWith(steps, own)) {
        // In a shared folder a file from outside is free. Inside a folder of a file's name, the file could never be
        // written again.
        return place.kind == Kind::Shared && sharedIsFree && steps.size() > own.size() ? Reach::None : Reach::Within;
    }
    if (place.kind == Kind::File && ReachesDraftOf(steps, own)) return Reach::Within;
    return BeginsWith(own, steps) ? Reach::OnTheWay : Reach::None;
}

// Of the places reached, the first that the path reaches within, or else the first on the way to which it lies.
std::optional<Place> FindPlace(std::string_view path, bool sharedIsFree) {
    const Steps steps = StepsOf(path, "/\\");
    std::optional<Place> onTheWay;
    for (const Place& place : kPlaces) {
        const Reach reach = ReachOf(steps, place, sharedIsFree);
        if (reach == Reach::Within) return place;
        if (reach == Reach::OnTheWay && !onTheWay) onTheWay = place;
    }
    return onTheWay;
}

}  // namespace

std::string PathOf(const Place& place) { return WritablePath() + std::string(place.path); }

std::optional<Place> PlaceAt(std::string_view path) { return FindPlace(path, false); }

std::optional<Place> PlaceTakenBy(std::string_view path) { return FindPlace(path, true); }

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
