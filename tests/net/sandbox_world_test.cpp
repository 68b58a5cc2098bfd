// The sandbox's world kept in a file between runs, and what a player keeps of a team across a new login.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/string_util.h"
#include "engine/clock.h"
#include "net/game_client.h"
#include "net/protocol/friend_messages.h"
#include "net/protocol/team_messages.h"
#include "sample/deployment.h"
#include "sample/map_ids.h"
#include "sandbox/game/items.h"
#include "sandbox/game/town.h"
#include "sandbox/sandbox.h"
#include "support/build_paths.h"
#include "support/child_program.h"
#include "support/lockstep.h"
#include "support/loopback.h"
#include "support/message_walk.h"
#include "support/temp_folder.h"

namespace {

// Flushes to the disk that fail, as a failing disk makes them: files' or folders'.
enum class FailingFlush { kNone, kFiles, kFolders };
// Shared by every test of the program, so a test that sets it must set it back to kNone, or later
// saves would fail too.
std::atomic<FailingFlush> l_failingFlush = FailingFlush::kNone;

}  // namespace

// Stands in front of the C library's for the whole test program, and passes on to it unless a test makes it fail.
extern "C" int fsync(int descriptor) {
    const FailingFlush failing = l_failingFlush;
    struct stat status {};
    // The two sides of the comparison agree for a folder under kFolders and for anything but a
    // folder under kFiles. A descriptor that fstat refuses falls through to the real call, which
    // then reports its own error.
    if (failing != FailingFlush::kNone && fstat(descriptor, &status) == 0 &&
        S_ISDIR(status.st_mode) == (failing == FailingFlush::kFolders)) {
        errno = EIO;
        return -1;
    }
    // RTLD_NEXT finds the definition that comes after this one in the search order; calling fsync
    // by its name here would recurse without end. The static looks it up once, at the first call
    // that gets this far.
    static const auto next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return next(descriptor);
}

namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kAddress = "127.0.0.1";

// A file that is missing or cannot be opened gives an empty text, so a caller may poll for one
// that another program has yet to write.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The count takes in the descriptor with which the listing itself reads the folder. It is there in
// each count, so comparing two counts still shows a leak.
int OpenDescriptors() {
    return static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")));
}

int Permissions(const std::filesystem::path& path) {
    return static_cast<int>(std::filesystem::status(path).permissions() & std::filesystem::perms::mask);
}

// Gives each test a temporary folder of its own and a path in it at which no world exists yet. The
// path's parent folder is not made here, so a test that writes the file by hand must create it
// first.
class SandboxWorld : public testing::Test {
protected:
    SandboxWorld() {
        SetDeployment(sample::DeploymentFor());
        engine::clock::Freeze();
    }

    // Connects and sends the login, which the box handles at the next Exchange. A failed assertion
    // leaves this helper alone, not the test that called it, and the key is then neither issued
    // nor sent.
    void LogIn(sandbox::Sandbox& box, CGameClient& client, sandbox::Character& character) {
        ASSERT_TRUE(support::ConnectInStep(box, client, kAddress, box.Game().GetListener().Port()));
        client.SendPackToServer(MakePacket(GameLoginPacket{.key = box.GetState().IssueKey(character)}));
    }

    // The protocol numbers of what the client receives.
    static std::vector<int> Exchange(sandbox::Sandbox& box, CGameClient& client) {
        // Moves the clock on, lets the box and the client take their turns, then empties the
        // client's queue until an empty frame says that nothing is waiting. The result thus holds
        // what came since the last call, and a call whose result is dropped clears the way for a
        // later check.
        engine::clock::Advance(100);
        support::StepSandbox(box, client);
        std::vector<int> numbers;
        for (ByteView frame; !(frame = client.GetPackFromServer()).empty();) {
            WalkMessages(frame, [&](ByteView message) { numbers.push_back(message.front()); });
        }
        return numbers;
    }

    support::TempFolder folder{"selvar-world"};
    const std::filesystem::path file = std::filesystem::path(folder.Path()) / "sandbox" / "world.txt";
};

TEST_F(SandboxWorld, ACharacterComesBackWithAllItHolds) {
    const GameText name = "Vân Nhi"_tcvn;
    {
        // The inner block ends this sandbox before the second one opens the same file, so what the
        // second knows of the hero can come from the file alone.
        sandbox::Sandbox box(kAddress, file);
        sandbox::Character& hero =
            *box.GetState().CreateCharacter(box.GetState().AddAccount("Lan", "secret"), name, true, 1);
        hero.body.level = 7;
        hero.experience = 1234;
        hero.body.mapId = sample::kWildMap.id;
        hero.body.at = {3200, 4100};
        hero.bagMoney = 777;
        hero.storeMoney = 5000;
        hero.skills.push_back({.skillId = 42, .level = 3});
        hero.taskValues[1001] = 4;  // a quest's step
        hero.body.player.title = 2;
        ASSERT_TRUE(GiveItem(hero, sandbox::MakeItem(sample::kLifePotion, 12), false));
        sandbox::Item stored = sandbox::MakeItem(sample::Gear(EQUIP_RING, sample::kGearCommon, 2));
        stored.enhanceLevel = 3;
        ASSERT_TRUE(PutItem(hero, stored, {POS_REPOSITORY, 1, 0}));

        hero.relations.enemies["Trang"_tcvn] = false;

        // The friend lists as the player left them: two of the town's people befriended, one of them cut.
        CGameClient client{true};
        LogIn(box, client, hero);
        Exchange(box, client);
        // The record is followed by the name and a closing zero that nameLength leaves out: for
        // Phong the length is 5 and six bytes follow.
        const auto send = [&client](ExtendFriendKind kind, const GameText& name) {
            client.SendPackToServer(MakePacket(
                FriendNameRecord{.kind = kind, .nameLength = static_cast<uint8_t>(name.size())}, name + '\0'));
        };
        send(EXTFRIEND_INVITE, "Phong"_tcvn);
        send(EXTFRIEND_INVITE, "Khoa"_tcvn);
        send(EXTFRIEND_DELETE, "Khoa"_tcvn);
        Exchange(box, client);
        ASSERT_TRUE(hero.relations.friends.contains("Phong"_tcvn));
        ASSERT_FALSE(hero.relations.friends.contains("Khoa"_tcvn));
        // Leaving is written at once, without waiting for the next look at the world.
        EXPECT_THAT(ReadAll(file), Not(HasSubstr("friend \"Phong\"")));
        // Dropping the connection and stepping once more is the logout. The check above found the
        // file without the friend, so finding it below shows a save made since.
        client.Cleanup();
        Exchange(box, client);
        ASSERT_TRUE(box.World()->Flush());
        const std::string text = ReadAll(file);
        EXPECT_THAT(text, HasSubstr("name \"Vân Nhi\""));
        EXPECT_THAT(text, HasSubstr("friend \"Phong\""));
        // The draft is written beside the file under this name, and a finished save leaves none
        // behind.
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
    }

    sandbox::Sandbox box(kAddress, file);
    EXPECT_TRUE(box.World()->Notice().empty());
    sandbox::Character* hero = box.GetState().FindCharacter(name);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(box.GetState().FindAccount("lan")->passwordDigest, VDM_StringToMD5String("secret"));
    EXPECT_TRUE(hero->IsFemale());
    EXPECT_EQ(hero->body.playerClass, 1);
    EXPECT_EQ(hero->body.level, 7);
    EXPECT_EQ(hero->experience, 1234);
    EXPECT_EQ(hero->body.mapId, sample::kWildMap.id);
    EXPECT_EQ(hero->body.at, (MapPoint{3200, 4100}));
    EXPECT_EQ(hero->bagMoney, 777);
    EXPECT_EQ(hero->storeMoney, 5000);
    EXPECT_EQ(hero->body.player.title, 2);
    EXPECT_EQ(hero->skills.back().skillId, 42);
    EXPECT_EQ(hero->skills.back().level, 3);
    EXPECT_EQ(hero->taskValues[1001], 4);
    EXPECT_TRUE(hero->relations.friends.contains("Phong"_tcvn));
    EXPECT_FALSE(hero->relations.friends.contains("Khoa"_tcvn));
    EXPECT_TRUE(hero->relations.enemies.contains("Trang"_tcvn));

    EXPECT_EQ(sandbox::CountItems(*hero, sample::kLifePotion), 12);
    const sandbox::Item* ring = ItemAt(*hero, {POS_REPOSITORY, 1, 0});
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->kind, sample::Gear(EQUIP_RING, sample::kGearCommon, 2));
    EXPECT_EQ(ring->enhanceLevel, 3);
    EXPECT_NE(ring->seed, 0u);
    // The weapon is still in hand, and the gear's bonus counted once.
    const sandbox::Item* weapon = ItemAt(*hero, {POS_EQUIP, PLACE_WEAPON, 0});
    ASSERT_NE(weapon, nullptr);
    // A fresh character of the same class and sex is the measure: adding the weapon's bonus again
    // on top of stored figures would put the hero's damage above it. The level of 7 was set
    // straight on the body, so it does not raise the life compared here.
    const sandbox::Character beginner =
        *box.GetState().CreateCharacter(*box.GetState().FindAccount("lan"), "X", true, 1);
    EXPECT_EQ(hero->body.lifeMax, beginner.body.lifeMax);
    EXPECT_EQ(hero->gear.damage, beginner.gear.damage);

    // New ids, which nobody else in this run has.
    EXPECT_EQ(box.Game().FindActor(hero->body.id), nullptr);
    EXPECT_NE(ring->id, weapon->id);
    CGameClient client{true};
    LogIn(box, client, *hero);
    EXPECT_THAT(Exchange(box, client), Contains(S2C_SYNC_END));
    EXPECT_EQ(hero->session->body.mapId, sample::kWildMap.id);
}

// Every byte of a name comes back as it was, whether it is a letter of the game or not.
TEST_F(SandboxWorld, TextsComeBackByteForByte) {
    sandbox::State state;
    GameText name;
    // Zero is left out. The range takes in the quote, the backslash and the line feed, which mean
    // something to the file's own syntax. The counter is an int because a byte could never reach
    // 256.
    for (int byte = 1; byte < 256; ++byte) name += static_cast<char>(byte);
    state.CreateCharacter(state.AddAccount("a\"b\\c", "x"), name, false, 0)->partner.name[0] = '\x7F';
    const std::string text = sandbox::WriteWorld(state.Accounts());
    std::string error;
    const std::optional<std::list<sandbox::Account>> read = sandbox::ReadWorld(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->front().name, "a\"b\\c");
    EXPECT_EQ(read->front().characters.front().body.name, name);
    EXPECT_EQ(read->front().characters.front().partner.name[0], '\x7F');
    EXPECT_EQ(sandbox::WriteWorld(*read), text);
}

TEST_F(SandboxWorld, ADamagedWorldIsRefusedWithItsLine) {
    sandbox::State state;
    state.CreateCharacter(state.AddAccount("lan", "x"), "Lan", false, 0);
    const std::string good = sandbox::WriteWorld(state.Accounts());
    // Changes the first place that matches. Should the searched words no longer occur, the text
    // returned is no world at all, so the case fails on its message instead of testing an
    // undamaged file.
    const auto replaced = [&good](std::string_view from, std::string_view to) {
        std::string text = good;
        const size_t at = text.find(from);
        return at == std::string::npos ? std::string("missing ") + std::string(from)
                                       : text.replace(at, from.size(), to);
    };
    // The 8 is the length of the closing line, four spaces, three letters and a newline, so
    // itemEnd lies just past it. The copied block then follows the first at once and claims the
    // same cell.
    const size_t item = good.find("    item\n"), itemEnd = good.find("    end\n", item) + 8;
    const std::string twoOnOneCell = good.substr(0, itemEnd) + good.substr(item, itemEnd - item) + good.substr(itemEnd);
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "not a sandbox world"},
        {replaced("world 2", "world 3"), "version"},
        {good.substr(0, good.find("    item\n")), "ends inside a block"},
        {replaced("  level 1\n", "  level 1 2\n"), "too few or too many"},
        {replaced("  level 1\n", "  level 256\n"), "out of range"},
        {replaced("  level 1\n", "  level one\n"), "not a number"},
        {replaced("  level 1\n", "  levels 1\n"), "no field is called levels"},
        {replaced("name \"Lan\"", "name \"Lan"), "no closing quote"},
        {replaced("name \"Lan\"", "name \"L\\qan\""), "unknown escape"},
        {replaced("name \"Lan\"", "name \"L€n\""), "not a letter"},
        {replaced("name \"Lan\"", "name Lan"), "not in quotes"},
        {replaced("  map 1\n", "  map 99\n"), "no map"},
        {replaced("  class 0\n", "  class 7\n"), "no class"},
        {replaced("      kind 0 0 1 1 0\n", "      kind 0 99 1 1 0\n"), "does not know"},
        {replaced("      at 2 3 0\n", "      at 2 99 0\n"), "no free cell"},
        {twoOnOneCell, "no free cell"},
        {replaced("\nend-of-world\n", "\naccount\n  name \"lan\"\nend\nend-of-world\n"), "that of another"},
        {std::string("selvar-sandbox-world 1\n\xff\xfe\n"), "no word may hold"},
    };
    for (const auto& [text, wanted] : cases) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(sandbox::ReadWorld(text, error));
        EXPECT_THAT(error, HasSubstr(wanted));
    }
}

TEST_F(SandboxWorld, AFileThatCannotBeReadIsSetAsideAndTheWorldStartsAfresh) {
    std::filesystem::create_directories(file.parent_path());
    const std::string damaged = "selvar-sandbox-world 1\naccount\n  name \"lan\"\n";
    std::ofstream(file, std::ios::binary) << damaged;
    {
        sandbox::Sandbox box(kAddress, file);
        EXPECT_THAT(box.World()->Notice(), HasSubstr("could not be read (line 3: the file ends inside a block)"));
        EXPECT_TRUE(box.GetState().Accounts().empty());
        // No Flush follows: the file must hold this account once the box is gone.
        box.GetState().AddAccount("minh", "x");
    }
    // The name of the file set aside ends in a part that this test does not know, so it is found
    // by listing the folder. Finding exactly one other file also means that no draft is left.
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        if (entry.path() != file) aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_THAT(aside[0].filename().string(), HasSubstr("world.txt.unreadable-"));
    EXPECT_EQ(ReadAll(aside[0]), damaged);
    EXPECT_THAT(ReadAll(file), HasSubstr("name \"minh\""));
}

// A file cut short at any line, even right after an account's end, is refused rather than read as a smaller world.
TEST_F(SandboxWorld, AFileCutShortAnywhereIsRefused) {
    sandbox::State state;
    state.CreateCharacter(state.AddAccount("lan", "x"), "Lan", false, 0);
    state.CreateCharacter(state.AddAccount("minh", "y"), "Minh", true, 1);
    const std::string whole = sandbox::WriteWorld(state.Accounts());
    std::string error;
    ASSERT_TRUE(sandbox::ReadWorld(whole, error)) << error;
    // Each cut keeps whole lines, up to and including the newline at end. The loop stops before a
    // cut would be the whole text: with two lines of one letter each, 4 bytes in all, the newline
    // at 1 gives a cut, and the one at 3 ends the loop, as 3 + 1 is not below 4.
    for (size_t end = whole.find('\n'); end + 1 < whole.size(); end = whole.find('\n', end + 1)) {
        const std::string cut = whole.substr(0, end + 1);
        SCOPED_TRACE(cut);
        EXPECT_FALSE(sandbox::ReadWorld(cut, error));
    }
    EXPECT_FALSE(sandbox::ReadWorld(whole + "account\n  name \"khoa\"\nend\n", error));
    EXPECT_THAT(error, HasSubstr("a line follows the end of the world"));
}

// What the sandbox of an earlier version kept still loads: it was written whole, and renamed into place.
TEST_F(SandboxWorld, AWorldOfTheFirstVersionStillLoads) {
    // This text has no end-of-world line, which a world written now must have, and its character
    // gives nothing but a name; fields left out are no error.
    const std::string first =
        "selvar-sandbox-world 1\naccount\n  name \"lan\"\n  character\n    name \"Lan\"\n  end\nend\n";
    std::string error;
    const auto read = sandbox::ReadWorld(first, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->front().characters.front().body.name, "Lan");
}

// A flush that fails is a failed save, which holds no descriptor, whether the file's flush failed or the folder's.
TEST_F(SandboxWorld, AFailedFlushIsAFailedSaveThatHoldsNoDescriptor) {
    for (const FailingFlush failing : {FailingFlush::kFiles, FailingFlush::kFolders}) {
        SCOPED_TRACE(failing == FailingFlush::kFiles ? "the file's flush" : "the folder's flush");
        sandbox::State state;
        sandbox::WorldFile world(state, file);
        l_failingFlush = failing;
        // Counted after the world file is set up, so that whatever it keeps open stands in both
        // counts.
        const int before = OpenDescriptors();
        // Ten failures in a row make a leak plain: one descriptor lost at each save would raise
        // the count by ten.
        for (int save = 0; save < 10; ++save) {
            state.AddAccount("lan" + std::to_string(save), "x");
            EXPECT_FALSE(world.Save());
        }
        EXPECT_EQ(OpenDescriptors(), before);
        // Set back before the save that must succeed. The accounts added for all ten failed saves
        // are still in the state, so this one writes them too, down to lan9.
        l_failingFlush = FailingFlush::kNone;
        EXPECT_TRUE(world.Save());
        EXPECT_THAT(ReadAll(file), HasSubstr("name \"lan9\""));
        std::filesystem::remove(file);
    }
}

// The file holds the accounts' password digests, for its owner's eyes only, even where an older sandbox left the world
// and a draft readable by all.
TEST_F(SandboxWorld, OnlyItsOwnerMayReadTheFile) {
    sandbox::State older;
    older.AddAccount("lan", "x");
    std::filesystem::create_directories(file.parent_path());
    for (const char* suffix : {"", ".new"}) {
        std::ofstream(file.string() + suffix) << sandbox::WriteWorld(older.Accounts());
        std::filesystem::permissions(file.string() + suffix, std::filesystem::perms(0644));
    }
    sandbox::State state;
    sandbox::WorldFile world(state, file);
    state.AddAccount("minh", "y");
    ASSERT_TRUE(world.Save());
    // A save that wrote into the old draft and kept its mode would leave 0644 here. A failed
    // comparison prints decimal numbers, 384 for 0600, hence the octal in the message.
    EXPECT_EQ(Permissions(file), 0600) << "in octal: " << std::oct << Permissions(file);
}

// The program, stopped by a signal as ./run stops it, writes its world; when it cannot, it says why and fails.
TEST_F(SandboxWorld, StoppedTheProgramKeepsItsWorldOrSaysWhyAndFails) {
    const std::string out = folder.Path() + "/out.txt", err = folder.Path() + "/err.txt";
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "a writable folder" : "a folder where no draft can be made");
        std::filesystem::remove_all(file.parent_path());
        // With the old output still there, the wait below could end at the earlier run's line and
        // the signal reach a program that is not ready.
        std::filesystem::remove(out);  // what the run before said
        // A folder under the draft's name cannot be opened for writing, not even by root, whom
        // permission bits would not stop.
        if (!writable) std::filesystem::create_directories(file.string() + ".new");
        pid_t program =
            support::StartProgram(support::BinaryPath("bin/selvar-sandbox"),
                                  {"--address", support::OwnLoopbackAddress(), "--world", file.string()}, out, err);
        // Checked before the signal is sent, since kill takes 0 or a negative number for a whole
        // group of processes.
        ASSERT_GT(program, 0);
        // Real time, not the engine's clock: the program is a process of its own. The loop also
        // ends when the time is up, so the assertion after it decides whether the program got
        // going.
        for (const auto end = std::chrono::steady_clock::now() + 20s;
             ReadAll(out).find("The sandbox is running") == std::string::npos &&
             std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(10ms);
        ASSERT_THAT(ReadAll(out), HasSubstr("The sandbox is running")) << ReadAll(err);
        kill(program, SIGTERM);
        const support::ProgramEnd end = support::WaitForProgram(program, 20s);
        if (writable) {
            EXPECT_EQ(end.status, 0) << ReadAll(err);
            EXPECT_THAT(ReadAll(file), HasSubstr("name \"demo\""));
        } else {
            EXPECT_EQ(end.status, 1);
            EXPECT_THAT(ReadAll(err), HasSubstr("the world could not be written on stopping: cannot write " +
                                                file.string() + ".new: "));
        }
    }
}

// A player who logs out leaves the team, and one in a team is sent its record whenever the client asks.
TEST_F(SandboxWorld, ATeamIsLeftAtLogoutAndItsRecordAnsweredMeanwhile) {
    sandbox::Sandbox box(kAddress);
    sandbox::Character& hero = *box.GetState().CreateCharacter(box.GetState().AddAccount("lan", "x"), "Lan", false, 0);
    const uint32_t trang = box.Game().Get<sandbox::Town>().FindPlayer("Trang"_tcvn)->body.id;
    CGameClient client{true};
    LogIn(box, client, hero);
    Exchange(box, client);
    client.SendPackToServer(MakePacket(ApplyAddTeamPacket{.npcId = trang}));
    EXPECT_THAT(Exchange(box, client), Contains(S2C_UPDATE_SELF_TEAM_INFO));
    ASSERT_EQ(hero.teamStanding, TeamStanding::kMember);
    // The same question is asked again after the logout: here it must bring the record, there it
    // must not.
    client.SendPackToServer(MakePacket(ApplyTeamInfoPacket{.npcId = hero.body.id}));
    EXPECT_THAT(Exchange(box, client), Contains(S2C_UPDATE_SELF_TEAM_INFO));

    client.Cleanup();
    Exchange(box, client);
    EXPECT_EQ(hero.teamStanding, TeamStanding::kNone);
    CGameClient again{true};
    LogIn(box, again, hero);
    Exchange(box, again);
    again.SendPackToServer(MakePacket(ApplyTeamInfoPacket{.npcId = hero.body.id}));
    EXPECT_THAT(Exchange(box, again), Not(Contains(S2C_UPDATE_SELF_TEAM_INFO)));
    // And may join again.
    again.SendPackToServer(MakePacket(ApplyAddTeamPacket{.npcId = trang}));
    EXPECT_THAT(Exchange(box, again), Contains(S2C_UPDATE_SELF_TEAM_INFO));
}

}  // namespace
