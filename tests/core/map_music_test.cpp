/*
 * Checks which track the audio engine plays as the map, the time and fight mode change. KMapMusic
 * reads its tables in Init, follows the map only between Start and Stop, and picks a track on each
 * Play call. The tests then ask the shared engine::Audio instance for the name of the current
 * track.
 */
#include "core/world/map_music.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio.h"
#include "engine/files.h"
#include "sample/map_ids.h"
#include "support/home.h"
#include "writers/pack_writer.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

class MapMusic : public support::SampleTest {
protected:
    static constexpr int kTown = sample::kTownMap.id, kWild = sample::kWildMap.id, kUnlisted = 9;
    // Night begins at 115,200, so one tick earlier is still day. A time of 172,800 counts as the
    // start of the next day, where the day track returns.
    static constexpr uint32_t kNight = 115'200, kDay = 172'800;

    MapMusic() { music.Init(); }
    // The audio engine is a single shared instance, so it is shut down here to keep one test's
    // music out of the next.
    ~MapMusic() override { audio.End(); }

    std::string After(int map, uint32_t time, bool fight = false) {
        music.Play(map, time, fight);
        return audio.CurrentMusic();
    }

    engine::Audio& audio = engine::Audio::Instance();
    KMapMusic music;
};

TEST_F(MapMusic, FollowsTheMapAndTheTimeOfDayBetweenStartAndStop) {
    EXPECT_EQ(After(kTown, 0), "");
    music.Start(kTown, 0, false);
    EXPECT_THAT(After(kTown, kNight - 1), EndsWith("music/town_day.mp3"));
    EXPECT_THAT(After(kTown, kNight), EndsWith("town_night.mp3"));
    EXPECT_THAT(After(kTown, kDay), EndsWith("town_day.mp3"));
    EXPECT_THAT(After(kWild, kDay), EndsWith("wild.mp3"));
    music.Stop();
    EXPECT_EQ(After(kWild, kDay), "");
}

TEST_F(MapMusic, StartsAgainAtTheEndAndStaysOnAnUnlistedMap) {
    music.Start(kWild, 0, false);
    EXPECT_THAT(After(kUnlisted, 1), EndsWith("wild.mp3"));
    // This silences only the engine, as when a track runs out; music.Stop() would also end the
    // following of the map. The next Play therefore starts a track again, even on a map without an
    // entry.
    audio.StopMusic();
    EXPECT_THAT(After(kUnlisted, 2), EndsWith("wild.mp3"));
}

TEST_F(MapMusic, FightModePlaysTheStageOfTheMap) {
    music.Start(kTown, 0, false);
    EXPECT_THAT(After(kTown, 1, true), EndsWith("town_day.mp3")) << "the town is in no stage";
    const std::string track = After(kWild, 2, true);
    EXPECT_THAT(track, HasSubstr("fight_"));
    // Once chosen, a fight track must stay for as long as it plays. After it stops, another of the
    // stage's tracks may follow, so only the common part of the name is checked then.
    for (uint32_t time = 3; time < 20; ++time) EXPECT_EQ(After(kWild, time, true), track);
    audio.StopMusic();
    EXPECT_THAT(After(kWild, 20, true), HasSubstr("fight_"));
    EXPECT_THAT(After(kWild, 21), EndsWith("wild.mp3"));
}

TEST_F(MapMusic, ATrackNamedOutsideTheGameIsNotPlayed) {
    // A real track outside the game, at a path that lower case leaves alone, so that only its name keeps it from
    // playing.
    const std::string outside =
        (std::filesystem::temp_directory_path() / ("selvar-outside-" + std::to_string(getpid()) + ".mp3")).string();
    std::filesystem::copy_file(engine::FullPath("music/wild.mp3"), outside);
    home.MountPack(devkit::PackWriter()
                       .Add("\\settings\\music\\MusicSet.txt",
                            "Map\tFile\tVolume\tStart\tEnd\n"
                            "1\t..\\..\\outside.mp3\t100\t0\t172799\n" +
                                std::to_string(kWild) + "\t\\music\\wild.mp3\t100\t0\t172799\n")
                       .Add("\\settings\\music\\MusicFightSet.ini",
                            "[Stage]\nStageNum=1\n[Stage0]\nMapNum=1\nMap000=" + std::to_string(kWild) +
                                "\nMusicNum=1\nMusic000=" + outside + "\n")
                       .Finish());
    // The fixture's constructor has already loaded the usual tables, so Init must run again to
    // read the pack just mounted.
    music.Init();
    music.Start(kTown, 0, false);
    EXPECT_EQ(audio.CurrentMusic(), "");
    EXPECT_THAT(After(kWild, 1), EndsWith("wild.mp3")) << "the table itself was read";
    EXPECT_EQ(After(kWild, 2, true), "") << "the stage's only track leads out";
    // The checks above are EXPECTs, so a failed one still reaches this cleanup. A copy left behind
    // could make copy_file throw when a later run has the same process id.
    std::filesystem::remove(outside);
}

}  // namespace
