// Chooses the background music by map, time of the world's day and fight mode.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class KMapMusic {
public:
    // Reads the music tables. The music stays off until Start.
    void Init();
    void Release();

    // `time` is the world's frame counter.
    void Start(int mapId, uint32_t time, bool fight);
    // Called on every logic step: follows changes, and starts a track again when it has ended.
    void Play(int mapId, uint32_t time, bool fight);
    void Stop();

private:
    struct Track {
        std::string file;
        int windowStart = 0;  // steps into the day, inclusive
        int windowEnd = 0;

        bool Covers(int timeOfDay) const { return timeOfDay >= windowStart && timeOfDay <= windowEnd; }
    };
    struct MapRecord {
        int mapId = 0;
        std::array<Track, 4> tracks;

        const Track& TrackAt(int timeOfDay) const;
    };
    struct FightStage {
        std::vector<int> mapIds;
        std::vector<std::string> files;
    };

    bool LoadSetFile();
    void LoadFightStages();
    void PlayFightMusic(int mapId);
    void PlayMapMusic(int mapId, int timeOfDay);
    void PlayRandomStageTrack();
    void StartFile(const std::string& file);

    std::vector<MapRecord> m_Maps;
    std::vector<FightStage> m_Stages;
    bool m_bStarted = false;
    bool m_bFight = false;
    int m_nCurMap = -1;
    const MapRecord* m_pCurRecord = nullptr;
    const Track* m_pCurTrack = nullptr;
    const FightStage* m_pCurStage = nullptr;
    std::string m_CurFile;
};
