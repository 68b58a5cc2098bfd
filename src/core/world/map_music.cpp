/*
 * Picks the background track and keeps it going, from a list of map records and a list of fight
 * stages. Init fills both lists, Start switches the music on, and from then on Play compares the
 * map and the fight flag with those of the previous call to tell a change from an ordinary step.
 * The current record, track and stage are pointers into the two lists, so the lists must not
 * change size while one is held. Tracks are started through StartFile, and m_CurFile names the one
 * that may be started again.
 */
#include "core/world/map_music.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/file_path.h"
#include "base/format.h"
#include "base/ini_file.h"
#include "base/random.h"
#include "base/string_util.h"
#include "base/tab_file.h"
#include "engine/audio.h"
#include "engine/files.h"

namespace {

constexpr int kStepsPerDay = 172'800;
constexpr int kMaxStages = 32;
constexpr int kMaxStageMaps = 64;
constexpr int kMaxStageTracks = 16;

// Columns of the map table: the id, then five for each track.
constexpr int kMapIdColumn = 1;
// The second track has its file in column 7 and its window in columns 9 and 10.
constexpr int kFileColumn = 2;
constexpr int kStartColumn = 4;
constexpr int kEndColumn = 5;
constexpr int kColumnsPerTrack = 5;

// Empty when there is no such file.
std::string FindTrack(std::string_view name) {
    // One leading backslash is dropped before the checks; a path that still starts with a slash of
    // either kind is refused.
    if (name.starts_with('\\')) name.remove_prefix(1);
    if (name.empty() || !IsSafePath(name) || name.starts_with('/') || name.starts_with('\\')) return {};
    std::string path = g_StrLower(name);
    std::ranges::replace(path, '\\', '/');
    return engine::FullPath(path);
}

bool IsPlaying() { return engine::Audio::Instance().IsMusicPlaying(); }

}  // namespace

// The first window that covers the time wins, and the first track stands in when none does. The
// file of the result may be empty.
const KMapMusic::Track& KMapMusic::MapRecord::TrackAt(int timeOfDay) const {
    const auto found = std::ranges::find_if(tracks, [&](const Track& track) { return track.Covers(timeOfDay); });
    return found == tracks.end() ? tracks.front() : *found;
}

void KMapMusic::Init() {
    Release();
    if (LoadSetFile()) LoadFightStages();
}

// Clears the pointers together with the lists that they point into. It does not stop the sound.
void KMapMusic::Release() { *this = KMapMusic(); }

bool KMapMusic::LoadSetFile() {
    KTabFile table;
    if (!table.Load("\\settings\\music\\MusicSet.txt")) return false;
    for (int row = 2; row <= table.GetHeight(); ++row) {
        MapRecord& record = m_Maps.emplace_back();
        record.mapId = table.GetInteger(row, kMapIdColumn);
        int shift = 0;
        for (Track& track : record.tracks) {
            // The fallback for the end is step 172799, the last of the day.
            track = {.file = FindTrack(table.GetValue(row, kFileColumn + shift)),
                     .windowStart = table.GetInteger(row, kStartColumn + shift),
                     .windowEnd = table.GetInteger(row, kEndColumn + shift, kStepsPerDay - 1)};
            shift += kColumnsPerTrack;
        }
    }
    return true;
}

void KMapMusic::LoadFightStages() {
    KIniFile ini;
    if (!ini.Load("\\settings\\music\\MusicFightSet.ini")) return;
    const int stages = std::min(ini.GetInteger("Stage", "StageNum"), kMaxStages);
    for (int number = 0; number < stages; ++number) {
        const std::string section = Format("Stage%d", number);
        FightStage& stage = m_Stages.emplace_back();

        const int maps = std::min(ini.GetInteger(section, "MapNum"), kMaxStageMaps);
        for (int i = 0; i < maps; ++i) stage.mapIds.push_back(ini.GetInteger(section, Format("Map%03d", i)));

        const int tracks = std::min(ini.GetInteger(section, "MusicNum"), kMaxStageTracks);
        for (int i = 0; i < tracks; ++i) {
            const std::string name = ini.GetString(section, Format("Music%03d", i));
            // The first gap in the numbering ends the list, whatever MusicNum says.
            if (name.empty()) break;
            stage.files.push_back(FindTrack(name));
        }
    }
}

void KMapMusic::Start(int mapId, uint32_t time, bool fight) {
    // Play refuses ids below 1, so -1 matches no map and the call below counts as a change of map.
    m_nCurMap = -1;
    m_bStarted = true;
    Play(mapId, time, fight);
}

void KMapMusic::Play(int mapId, uint32_t time, bool fight) {
    if (!m_bStarted || m_Maps.empty() || mapId <= 0) return;
    if (fight) {
        PlayFightMusic(mapId);
    } else {
        PlayMapMusic(mapId, static_cast<int>(time % kStepsPerDay));
    }
    // Stored only after the calls above, which compare the new map and mode with these old values.
    m_nCurMap = mapId;
    m_bFight = fight;
}

void KMapMusic::Stop() {
    engine::Audio::Instance().StopMusic();
    m_bStarted = false;
}

void KMapMusic::PlayFightMusic(int mapId) {
    if (mapId == m_nCurMap && m_bFight) {
        if (m_pCurStage && !IsPlaying()) PlayRandomStageTrack();
        return;
    }
    const auto stage = std::ranges::find_if(
        m_Stages, [&](const FightStage& candidate) { return std::ranges::count(candidate.mapIds, mapId) > 0; });
    m_pCurStage = stage == m_Stages.end() ? nullptr : &*stage;
    // A file that also belongs to the new stage plays on, so going between two maps of one stage
    // does not cut the music.
    if (m_pCurStage && std::ranges::count(m_pCurStage->files, m_CurFile) == 0) PlayRandomStageTrack();
}

void KMapMusic::PlayRandomStageTrack() {
    const auto& files = m_pCurStage->files;
    if (!files.empty()) StartFile(files[g_Random(static_cast<uint32_t>(files.size()))]);
}

void KMapMusic::PlayMapMusic(int mapId, int timeOfDay) {
    if (mapId != m_nCurMap || m_bFight) {
        const auto record = std::ranges::find(m_Maps, mapId, &MapRecord::mapId);
        // The earlier record and track stay in place, and later steps on this map go on with them.
        if (record == m_Maps.end()) return;
        m_pCurRecord = &*record;
        m_pCurTrack = &record->TrackAt(timeOfDay);
        if (m_pCurTrack->file.empty()) {
            m_CurFile.clear();  // what is playing plays to its end
        } else if (m_pCurTrack->file != m_CurFile || !IsPlaying()) {
            StartFile(m_pCurTrack->file);
        }
        return;
    }

    if (m_pCurTrack && !m_pCurTrack->Covers(timeOfDay)) {
        const Track* previous = std::exchange(m_pCurTrack, &m_pCurRecord->TrackAt(timeOfDay));
        // Outside all windows TrackAt gives the first track on every step. Comparing with the
        // previous track keeps a file that failed to play, and so is not in m_CurFile, from being
        // tried each time.
        if (m_pCurTrack != previous && m_pCurTrack->file != m_CurFile) StartFile(m_pCurTrack->file);
    }
    if (!m_CurFile.empty() && !IsPlaying()) StartFile(m_CurFile);
}

// `file` may be m_CurFile itself, when a track is repeated, so m_CurFile must not be cleared
// before the file is played and copied.
void KMapMusic::StartFile(const std::string& file) {
    auto& audio = engine::Audio::Instance();
    audio.StopMusic();
    // A track that will not play is forgotten, or every step would try it again.
    m_CurFile = !file.empty() && audio.PlayMusic(file) ? file : std::string();
}
