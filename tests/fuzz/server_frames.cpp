// Server frames into a live client: the whole client with its windows, in the town, against the in-process sandbox.
//
// An input is a stretch of the game server's stream before its payloads are transformed: frames of a 16-bit length,
// which counts itself, and a payload of messages. The sandbox's end of the link sends it to the client with the link's
// key, so that it takes the road of real bytes: the client's frame stream, the walk over a frame's messages and the
// protocol dispatch; then a few frames let the windows react and paint. A zero length, which ends the link, and a
// frame cut short at the end of the input are left out, since the stream must stay whole for the next input; an order
// to move to another game server is pointed at the sandbox's own address. The client is restarted when an input has
// taken it out of the town, and after every kInputsPerLife inputs, so that what one input leaves behind fades.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/analytics.h"
#include "base/byte_reader.h"
#include "base/format.h"
#include "base/game_text.h"
#include "core/core.h"
#include "core/core_shell.h"
#include "core/npc/npc_set.h"
#include "core/shell_codes.h"
#include "core/world/sub_world.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/widgets/edit_box.h"
#include "fuzz_target.h"
#include "game/game_world.h"
#include "game/item_windows.h"
#include "game/server_link.h"
#include "game/social_windows.h"
#include "game/window_stack.h"
#include "net/frame_stream.h"
#include "net/protocol/message_sizes.h"
#include "net/protocol/world_messages.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "sandbox/game/combat.h"
#include "sandbox/game/talk.h"
#include "sandbox/game/town.h"
#include "sandbox/game/trade.h"
#include "support/message_walk.h"
#include "support/scenario.h"
#include "ui/social/chat_pad.h"

namespace {

constexpr int kFramesPerInput = 3;
constexpr int kInputsPerLife = 500;
constexpr size_t kLongestInput = 16 * 1024;
constexpr size_t kSeedBytes = 400;  // of messages in one seed
constexpr size_t kSeedsPerNumber = 2;

// One piece of an input, as the client's stream will cut it.
struct Piece {
    ByteView bytes;
    bool frame;  // a payload, to be sent with the key; otherwise bytes that the stream passes over unread
};

// Frames of one and two bytes are passed over only once more bytes follow, so the pieces end with a payload.
std::vector<Piece> CutIntoPieces(ByteView input) {
    std::vector<Piece> pieces;
    ByteReader rest(input);
    while (rest.Size() > kFrameHeadSize) {
        const size_t length = *rest.Peek<uint16_t>();
        if (length == 0) break;
        const auto frame = rest.ReadBytes(length);
        if (!frame) break;
        if (length > kFrameHeadSize) {
            pieces.push_back({frame->subspan(kFrameHeadSize), true});
        } else {
            pieces.push_back({*frame, false});
        }
    }
    while (!pieces.empty() && !pieces.back().frame) pieces.pop_back();
    return pieces;
}

class Rig final : public support::Scenario {
public:
    Rig() {
        // Nothing that grows with every input is kept.
        engine::SetLogSink([](std::string_view) {});
        SetAnalyticsSink([](std::string_view, int64_t, int64_t) {});
        engine::Audio::Instance().SetEffectObserver(nullptr);
    }

    void TestBody() override {}

    // In the town, with the windows open that follow the most messages: the bag and the team.
    void Enter() {
        EnterGame();
        if (!m_bRecording) {
            g_pGameWorld->Items().OpenBag();
            g_pGameWorld->Social().OpenTeam();
            RunFrames(2);
        }
        m_nInputs = 0;
    }

    void Restart() {
        Quit();
        Enter();
    }

    void Feed(ByteView input) {
        if (++m_nInputs > kInputsPerLife || !InTown()) Restart();
        sandbox::Connection& link = Session().connection;
        for (const Piece& piece : CutIntoPieces(input)) {
            if (piece.frame) {
                Bytes payload(piece.bytes.begin(), piece.bytes.end());
                PointOrdersHere(payload);
                link.Send(payload);
            } else {
                link.SendRaw(piece.bytes);
            }
        }
        RunFrames(kFramesPerInput);
        TakeMessageBoxes();
    }

    // For the seeds: a session such as a player's, with its traffic recorded.
    std::vector<Bytes> Record() {
        m_bRecording = true;  // the windows would stand in the way of the taps
        std::vector<Bytes> frames;
        Server().ObserveFrames([&frames](ByteView frame) { frames.emplace_back(frame.begin(), frame.end()); });
        const auto step = [](const char* what, const std::function<void()>& action) {
            try {
                action();
            } catch (const std::exception& failure) {
                std::fprintf(stderr, "Recording the seeds: %s failed: %s\n", what, failure.what());
            }
        };
        step("entering", [this] { Enter(); });
        step("waiting", [this] { Advance(3000); });
        step("walking", [this] {
            TapAt({900, 500});
            Advance(2000);
            TapAt({300, 250});
            Advance(2000);
        });
        step("shopping", [this] {
            Server().Get<sandbox::Talk>().Greet(Session(), sample::kNpcMerchant);
            RunFrames(2);
            Tap("Mua bán");
            Advance(500);
            TakeMessageBoxes();
        });
        step("chatting", [this] {
            Quit();
            Enter();
            auto& pad = *g_pGameWorld->Windows().Find<KuiPlayerFun>(WindowTag::ChatPad);
            if (!pad.IsVisible()) Tap(Pic("ui/mini_chat/btn_chat.png"));
            Tap(OfType<engine::EditBox>().In(pad));
            Type("chào mọi người");
            Tap(Pic("ui/chat_box/btn_send.png"));
            Advance(1000);
        });
        step("trading", [this] {
            sandbox::Character* partner = Server().Get<sandbox::Town>().FindPlayer(utf2tcvn("Phong"));
            if (!partner) return;
            g_pCoreShell->TradeApplyStart(NpcSet.SearchID(partner->body.id), false);
            Advance(1000);
        });
        step("teaming", [this] {
            Quit();
            Enter();
            sandbox::Character* partner = Server().Get<sandbox::Town>().FindPlayer(utf2tcvn("Nguyệt"));
            if (!partner) return;
            g_pCoreShell->TeamOperation(TEAMOP_CREATE);
            Advance(300);
            g_pCoreShell->ApplyInviteTeam(NpcSet.SearchID(partner->body.id));
            Advance(1000);
        });
        step("fighting", [this] {
            Server().EnterMap(Session(), sample::kWildMap.id, sample::wild::kSpawn);
            Advance(2000);
            Server().Get<sandbox::Combat>().Kill(Hero().body);
            Advance(2000);
        });
        Server().ObserveFrames(nullptr);
        m_bRecording = false;
        return frames;
    }

private:
    bool InTown() {
        return m_bIsPlayerInGame && g_pGameWorld && g_pGameWorld->Link().GetState() == ServerLink::State::Linked &&
               Hero().session && Session().inWorld && CurrentWorld().m_nMapId == sample::kTownMap.id;
    }

    // The address of an order to switch servers becomes the sandbox's: no input makes the client connect elsewhere.
    void PointOrdersHere(Bytes& payload) {
        size_t end = 0;
        const auto order = WalkMessages(payload, [&](ByteView message) {
            end = static_cast<size_t>(message.data() + message.size() - payload.data());
        });
        if (!order) return;
        const auto own = ParseAddress(Sandbox().Address());
        std::copy(own.begin(), own.end(), payload.begin() + end + offsetof(SwitchGameServerMessage, address));
    }

    static std::array<uint8_t, 4> ParseAddress(const std::string& dotted) {
        std::array<uint8_t, 4> parts{};
        unsigned a = 0, b = 0, c = 0, d = 0;
        if (std::sscanf(dotted.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d) != 4) std::abort();
        parts = {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c), static_cast<uint8_t>(d)};
        return parts;
    }

    int m_nInputs = 0;
    bool m_bRecording = false;
};

Rig& TheRig() {
    static Rig* rig = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", false);
        setenv("SDL_AUDIODRIVER", "dummy", false);
        setenv("LP_NUM_THREADS", "0", false);
        auto* made = new Rig();  // lives as long as the process, whose end must not wait for its threads
        made->Enter();
        return made;
    }();
    return *rig;
}

void AppendFramed(std::string& out, ByteView payload) {
    const size_t length = kFrameHeadSize + payload.size();
    out.push_back(static_cast<char>(length & 0xFF));
    out.push_back(static_cast<char>(length >> 8));
    out.append(AsText(payload));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The game's script host works in the writable directory; the fuzzer's own paths are relative to where it began.
    static const std::filesystem::path start = std::filesystem::current_path();
    if (size <= kLongestInput) TheRig().Feed({data, size});
    std::filesystem::current_path(start);
    return 0;
}

void fuzz::WriteSeeds(const SeedFolder& seeds) {
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    setenv("LP_NUM_THREADS", "0", false);
    const std::filesystem::path start = std::filesystem::current_path();
    std::vector<Bytes> frames;
    {
        Rig rig;
        frames = rig.Record();
    }
    std::filesystem::current_path(start);

    // A seed for each message number: frames of its messages, up to kSeedBytes a frame.
    std::map<int, std::vector<std::string>> byNumber;
    std::map<int, Bytes> pending;
    const auto flush = [&](int number) {
        Bytes& bytes = pending[number];
        if (bytes.empty()) return;
        std::vector<std::string>& list = byNumber[number];
        if (list.size() < kSeedsPerNumber) {
            list.emplace_back();
            AppendFramed(list.back(), bytes);
        }
        bytes.clear();
    };
    for (const Bytes& frame : frames) {
        WalkMessages(frame, [&](ByteView message) {
            Bytes& bytes = pending[message[0]];
            if (bytes.size() + message.size() > kSeedBytes) flush(message[0]);
            bytes.insert(bytes.end(), message.begin(), message.end());
        });
    }
    for (auto& [number, bytes] : pending) flush(number);
    for (const auto& [number, list] : byNumber) {
        for (size_t i = 0; i < list.size(); ++i) seeds.Write(Format("message-%03d-%zu", number, i), list[i]);
    }

    // And the first frames of the session as they came, cut to a few hundred bytes, messages whole.
    std::string entry;
    for (const Bytes& frame : frames) {
        Bytes part;
        WalkMessages(frame, [&](ByteView message) {
            if (!part.empty() && part.size() + message.size() > kSeedBytes) {
                AppendFramed(entry, part);
                part.clear();
            }
            part.insert(part.end(), message.begin(), message.end());
        });
        if (!part.empty()) AppendFramed(entry, part);
        if (entry.size() > 4 * kSeedBytes) break;
    }
    seeds.Write("entry", entry);
}
