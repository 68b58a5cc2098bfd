// An hour of game time against the sandbox: automatic play in the wild, walks through the gates between the two maps,
// the HUD's windows opened and closed, and the game link cut at random moments. It fails when the player is not back
// in the world soon after a cut, when the heap, the scene's nodes, the textures, the open descriptors or the threads
// grow after the first ten minutes, and on whatever fails a scenario. docs/testing.md tells how to run it.
//
//     selvar-soak [--seed=N] [--minutes=N] [--cuts=N]
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// GCC and clang tell of the address sanitizer in their own ways.
#if defined(__SANITIZE_ADDRESS__)
#define SELVAR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SELVAR_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(SELVAR_ADDRESS_SANITIZER)
// The sanitizer's allocator, which glibc's figures do not see.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
// As the tests run: the graphics driver's threads leave the dynamic thread-local blocks in a state that the
// interceptor cannot follow.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#else
#include <malloc.h>
#endif

#include "base/analytics.h"
#include "base/format.h"
#include "core/autoplay/player_ai.h"
#include "core/core.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/skill/skill_interface.h"
#include "core/skill/skill_manager.h"
#include "core/world/sub_world.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/log.h"
#include "engine/texture_cache.h"
#include "game/game_world.h"
#include "game/server_link.h"
#include "game/window_stack.h"
#include "sample/item_ids.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "sample/skill_ids.h"
#include "sandbox/account_server.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/item.h"
#include "script/lua_script.h"
#include "support/scenario.h"
#include "ui/autoplay/auto_play.h"
#include "ui/login/trans_scene.h"

namespace {

namespace fs = std::filesystem;

struct SoakOptions {
    uint32_t seed = 1;
    int minutes = 60;
    int cuts = 50;
};

SoakOptions g_options;

constexpr int kMinute = 60'000;  // milliseconds of game time
constexpr int kSettledMinutes = 10;
constexpr int kQuietMinutes = 3;  // at the end, without cuts
// A cut link is given this long, in game time, to bring the player back into the world.
constexpr int kBackWithin = 60'000;
// A walk to a gate, a window that opens, a fight: each is given this long before the soak gives up on it.
constexpr int kWalkPatience = 90'000;
constexpr int kLogLinesKept = 40;

// What is alive in the process, client and sandbox together, once a game minute.
struct Figures {
    int minute = 0;
    size_t heap = 0;          // bytes in use
    size_t nodes = 0;         // whether in the scene or not
    size_t textures = 0;      // alive, cached or not
    size_t textureBytes = 0;  // four for each of their pixels
    size_t pageBytes = 0;     // of the pages that the graphics driver holds for them, four a pixel
    size_t descriptors = 0;
    size_t threads = 0;
    int reconnects = 0;
    bool linked = false;      // the player in the world; "away" in the line when not
    bool windowOpen = false;  // or kept hidden
    int mapId = 0;

    // What is alive while the player is away or a window is open is not compared.
    bool IsQuiet() const { return linked && !windowOpen; }
};

size_t HeapInUse() {
#if defined(SELVAR_ADDRESS_SANITIZER)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

size_t EntriesIn(const char* folder) {
    std::error_code error;
    size_t count = 0;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) ++count;
    return count;
}

Figures Measure() {
    return {.heap = HeapInUse(),
            .nodes = engine::LiveNodeCount(),
            .textures = engine::LiveTextureCount(),
            .textureBytes = engine::LiveTextureBytes(),
            .pageBytes = engine::TexturePageBytes(),
            // The iterator's own descriptor is among them, the same every time.
            .descriptors = EntriesIn("/proc/self/fd"),
            .threads = EntriesIn("/proc/self/task")};
}

double Mib(size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

// How much a figure may grow after the first ten minutes. Only minutes in the world with no window open count, and
// even then what is alive depends on the map and on what is in view, so the figures go up and down; growth is the rise
// of the straight line fitted through those minutes from the tenth on. Besides, no minute may rise far above the
// highest of the first ten.
struct Tolerance {
    const char* name;
    size_t Figures::*field;
    double growth;      // in the figure's unit
    double aboveShare;  // of the highest of the first ten minutes
};

constexpr Tolerance kTolerances[] = {
    {.name = "heap", .field = &Figures::heap, .growth = 4 << 20, .aboveShare = 0.25},
    {.name = "node count", .field = &Figures::nodes, .growth = 60, .aboveShare = 0.25},
    {.name = "texture count", .field = &Figures::textures, .growth = 10, .aboveShare = 0.25},
    {.name = "texture bytes", .field = &Figures::textureBytes, .growth = 4 << 20, .aboveShare = 0.5},
    {.name = "page bytes", .field = &Figures::pageBytes, .growth = 4 << 20, .aboveShare = 0.5},
    {.name = "descriptor count", .field = &Figures::descriptors, .growth = 0, .aboveShare = 0},
    {.name = "thread count", .field = &Figures::threads, .growth = 0, .aboveShare = 0},
};

// The rise of the least-squares line through the figures, from the first minute to the last.
double FittedGrowth(const std::vector<const Figures*>& series, size_t Figures::*field) {
    if (series.size() < 2) return 0;
    double meanX = 0, meanY = 0;
    for (const Figures* figures : series) {
        meanX += figures->minute;
        meanY += static_cast<double>(figures->*field);
    }
    meanX /= static_cast<double>(series.size());
    meanY /= static_cast<double>(series.size());
    double covariance = 0, variance = 0;
    for (const Figures* figures : series) {
        covariance += (figures->minute - meanX) * (static_cast<double>(figures->*field) - meanY);
        variance += (figures->minute - meanX) * (figures->minute - meanX);
    }
    return covariance / variance * (series.back()->minute - series.front()->minute);
}

std::string Amount(const Tolerance& tolerance, double value) {
    return tolerance.field == &Figures::heap || tolerance.field == &Figures::textureBytes ||
                   tolerance.field == &Figures::pageBytes
               ? Format("%.2f MiB", value / (1 << 20))
               : Format("%.1f", value);
}

std::string Describe(const Figures& figures) {
    const char* where = !figures.linked ? "away" : figures.mapId == sample::kWildMap.id ? "wild" : "town";
    return Format(
        "minute %2d, %s%s: heap %.1f MiB, nodes %zu, textures %zu (%.1f MiB, pages %.1f MiB), "
        "descriptors %zu, threads %zu, reconnects %d",
        figures.minute, where, figures.windowOpen ? " with a window" : "", Mib(figures.heap), figures.nodes,
        figures.textures, Mib(figures.textureBytes), Mib(figures.pageBytes), figures.descriptors, figures.threads,
        figures.reconnects);
}

// When the link is cut: whenever the time comes; or at the next change of map, or with a window open, after it.
enum class CutKind { AnyMoment, DuringMapChange, WithWindowOpen };

constexpr const char* kCutKindNames[] = {"at any moment", "during a change of map", "with a window open"};

// How: the server drops the connection, or it stays open and the server falls silent, which the client notices by
// itself. One cut in kSilentEvery is silent.
constexpr int kSilentEvery = 5;

struct Cut {
    int64_t at;  // game milliseconds since the soak began
    CutKind kind;
};

// A button of the HUD and the window that it opens. Those that the skill pad hides are shown by the page switch.
struct Opener {
    std::string_view picture;  // under ui/game_play/control/
    WindowTag window;
    // Made when first opened, and then only hidden until the game starts again, so that what it holds stays alive.
    // The automatic-play settings and the friends are made hidden at the start: those are alive all the time.
    bool madeOnDemand = false;
};

constexpr Opener kOpeners[] = {
    {.picture = "tui-do.png", .window = WindowTag::Bag},
    {.picture = "cai-dat-auto.png", .window = WindowTag::AutoPlay},
    {.picture = "nhan-vat.png", .window = WindowTag::RoleSheet},
    {.picture = "vo-cong.png", .window = WindowTag::Skills},
    {.picture = "nhiem-vu.png", .window = WindowTag::TaskInfo, .madeOnDemand = true},
    {.picture = "cai-dat.png", .window = WindowTag::Options},
    {.picture = "hao-huu.png", .window = WindowTag::ChatCentre},
    {.picture = "to-doi.png", .window = WindowTag::Team},
};

constexpr std::string_view kClosePictures[] = {"ui/common/btn_close.png", "ui/popup/popup-close-btn.png",
                                               "ui/equip/btt-close-normal.png"};
constexpr std::string_view kPageSwitch = "ui/game_play/control/chuyen-trang.png";
constexpr std::string_view kAutoOff = "ui/game_play/control/auto.png";
constexpr std::string_view kAutoOn = "ui/game_play/control/auto-click.png";

constexpr std::string_view kRise = "Về thành dưỡng sức";
constexpr int kWolves = 3;  // kept alive at the hunting ground
// Away from the sandbox's own clearings, whose monsters bite back: the hour is about the client, not about surviving.
constexpr MapPoint kHuntingGround = sample::wild::kLookout;

sandbox::Item InBag(const sample::ItemKind& kind, int count, int column) {
    sandbox::Item item = sandbox::MakeItem(kind, count);
    sandbox::Register(item);
    item.at = {POS_BAG, column, 0};
    return item;
}

// The last lines of the client's log, kept instead of all of them so that an hour's log does not count as growth.
class RecentLog {
public:
    void Add(std::string_view line) {
        const std::lock_guard lock(m_mutex);
        m_lines.emplace_back(line);
        if (m_lines.size() > kLogLinesKept) m_lines.pop_front();
    }
    void Print() const {
        const std::lock_guard lock(m_mutex);
        std::puts("The last lines of the client's log:");
        for (const std::string& line : m_lines) std::printf("  %s\n", line.c_str());
    }

private:
    mutable std::mutex m_mutex;
    std::deque<std::string> m_lines;
};

class Soak : public support::Scenario {
protected:
    void SetUp() override {
        // The driver journals every line, event and sound of the client; for an hour only the last lines are kept.
        // The client's threads may log until the driver ends it, after the soak's own members are gone.
        engine::SetLogSink([log = m_log, echo = std::getenv("SELVAR_LOG") != nullptr](std::string_view line) {
            if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
            log->Add(line);
        });
        SetAnalyticsSink(nullptr);
        engine::Audio::Instance().SetEffectObserver(nullptr);
    }

    void TearDown() override {
        if (HasFailure()) m_log->Print();
        Scenario::TearDown();
    }

    // ---- Time

    int64_t Elapsed() const { return engine::clock::Milliseconds() - m_start; }
    bool Over() const { return HasFailure() || Elapsed() >= int64_t{g_options.minutes} * kMinute; }

    // One frame, after which a due cut is made and a due minute is reported.
    void Tick() {
        RunFrames();
        if (HasFailure()) return;
        MaybeRise();
        MaybeCut();
        MaybeReport();
    }

    void Play(int milliseconds) {
        const int64_t end = Elapsed() + milliseconds;
        while (Elapsed() < end && !Over()) Tick();
    }

    // False, with a failure, when the time runs out.
    bool PlayUntil(const Condition& done, int milliseconds, std::string_view what) {
        const int64_t end = Elapsed() + milliseconds;
        while (!done()) {
            if (Over()) return false;
            if (Elapsed() >= end) {
                ADD_FAILURE() << "At minute " << Elapsed() / kMinute << ", waited " << milliseconds / 1000
                              << " s in vain for " << what;
                return false;
            }
            Tick();
        }
        return true;
    }

    // ---- The world

    static ServerLink::State LinkState() { return g_pGameWorld->Link().GetState(); }

    // In the world on both sides, on the same map, and taking touches.
    bool IsBack() {
        return g_pGameWorld && LinkState() == ServerLink::State::Linked && m_bIsPlayerInGame && Hero().session &&
               Session().inWorld && Session().body.mapId == CurrentWorld().m_nMapId && !Shows<KuiTransScene>();
    }

    // Monsters bite back, and a player who falls goes back to town as any player does.
    void MaybeRise() {
        if (!Hero().session || !Hero().body.IsDead() || !Shows(support::Target(kRise))) return;
        Tap(kRise);
        ++m_falls;
    }

    bool InWild() const { return CurrentWorld().m_nMapId == sample::kWildMap.id; }

    bool ChangingMap() {
        return Hero().session && (Session().body.mapId != CurrentWorld().m_nMapId || Shows<KuiTransScene>());
    }

    static bool AutoPlaying() { return LocalPlayer().m_cAI.IsActiving(); }

    // ---- Cuts

    void PlanCuts() {
        // One in each of as many equal stretches of the hour, less its last minutes, at a random moment of it; half of
        // them wait for a change of map or an open window, which the play then seeks.
        const int64_t stretch = int64_t{g_options.minutes - kQuietMinutes} * kMinute / std::max(g_options.cuts, 1);
        std::vector<CutKind> kinds;
        for (int i = 0; i < g_options.cuts; ++i) {
            kinds.push_back(i % 2 == 0 ? CutKind::AnyMoment
                                       : (i % 4 == 1 ? CutKind::DuringMapChange : CutKind::WithWindowOpen));
        }
        std::shuffle(kinds.begin(), kinds.end(), m_dice);
        for (int i = 0; i < g_options.cuts; ++i) {
            std::uniform_int_distribution<int64_t> within(stretch / 10, stretch * 9 / 10);
            m_cuts.push_back({i * stretch + within(m_dice), kinds[static_cast<size_t>(i)]});
        }
    }

    std::optional<CutKind> DueCut() const {
        if (m_nextCut >= m_cuts.size() || Elapsed() < m_cuts[m_nextCut].at) return std::nullopt;
        return m_cuts[m_nextCut].kind;
    }

    bool AnyWindowOpen() const {
        return std::ranges::any_of(kOpeners, [](const Opener& opener) {
            return g_pGameWorld && g_pGameWorld->Windows().IsOpen(opener.window);
        });
    }

    void MaybeCut() {
        const auto due = DueCut();
        if (!due || !Hero().session) return;
        switch (*due) {
            case CutKind::AnyMoment: break;
            case CutKind::DuringMapChange:
                if (!ChangingMap()) return;
                break;
            case CutKind::WithWindowOpen:
                if (!AnyWindowOpen()) return;
                break;
        }
        ++m_nextCut;
        ++m_cutsOfKind[static_cast<size_t>(*due)];
        CutNow();
    }

    void CutNow() {
        const int64_t cutAt = Elapsed();
        const bool silent = m_nextCut % kSilentEvery == 0;
        if (silent) {
            Session().connection.SetSilent(true);
        } else {
            Server().Disconnect(Session());
        }
        RunFrames(2);
        const int64_t end = cutAt + kBackWithin;
        // A silent link looks whole until the client gives up on it.
        while (silent && LinkState() == ServerLink::State::Linked) {
            if (Elapsed() >= end) {
                ADD_FAILURE() << "The client did not notice in " << kBackWithin / 1000 << " s that cut " << m_nextCut
                              << ", made at " << cutAt / 1000 << " s, had silenced its link";
                return;
            }
            RunFrames();
            MaybeReport();
        }
        while (!IsBack()) {
            if (Elapsed() >= end) {
                ADD_FAILURE() << "The player was not back in the world " << kBackWithin / 1000 << " s after cut "
                              << m_nextCut << ", made at " << cutAt / 1000 << " s";
                return;
            }
            RunFrames();
            MaybeReport();
        }
        ++m_reconnects;
        int64_t& longest = silent ? m_longestSilentReturn : m_longestReturn;
        longest = std::max(longest, Elapsed() - cutAt);
        ExpectNothingWrong();
    }

    // ---- What a scenario would fail on

    void ExpectNothingWrong() {
        for (const engine::MessageBox& box : TakeMessageBoxes()) {
            ADD_FAILURE() << "At minute " << Elapsed() / kMinute << ", a message box \"" << box.title
                          << "\": " << box.text;
        }
        if (!engine::MissingPictures().empty())
            ADD_FAILURE() << "Missing picture: " << *engine::MissingPictures().begin();
        if (!engine::MissingGlyphs().empty()) {
            ADD_FAILURE() << Format("The font lacks U+%04X", +*engine::MissingGlyphs().begin());
        }
        if (KLuaScript::ErrorCount() > 0) ADD_FAILURE() << "A script failed; see the log";
    }

    // ---- Figures

    // Once a game minute, whether or not the player is in the world at that moment.
    void MaybeReport() {
        if (Elapsed() < static_cast<int64_t>(m_figures.size() + 1) * kMinute) return;
        // The sandbox's servers record what they receive for a test's assertions; the soak asserts on none of it.
        Server().ForgetReceived();
        Accounts().ForgetReceived();
        // Pictures that only the cache holds go, as on the system's warning of low memory: what is left is in use.
        engine::TextureCache::Instance().DropUnused();
        Figures figures = Measure();
        figures.minute = static_cast<int>(m_figures.size()) + 1;
        figures.reconnects = m_reconnects;
        figures.linked = IsBack();
        figures.windowOpen =
            AnyWindowOpen() || std::ranges::any_of(kOpeners, [](const Opener& opener) {
                return opener.madeOnDemand && g_pGameWorld && g_pGameWorld->Windows().Find(opener.window);
            });
        figures.mapId = CurrentWorld().m_nMapId;
        std::printf("%s\n", Describe(figures).c_str());
        std::fflush(stdout);
        m_figures.push_back(figures);
        ExpectNothingWrong();
        if (figures.minute > kSettledMinutes && figures.IsQuiet()) ExpectWithinReach(figures);
    }

    // Those of the minutes from the first on in which the player was in the world with no window open.
    std::vector<const Figures*> QuietFrom(int minute) const {
        std::vector<const Figures*> series;
        for (const Figures& figures : m_figures) {
            if (figures.minute >= minute && figures.IsQuiet()) series.push_back(&figures);
        }
        return series;
    }

    Figures HighestSettled() const {
        Figures highest;
        for (const Figures* figures : QuietFrom(1)) {
            if (figures->minute > kSettledMinutes) break;
            for (const Tolerance& tolerance : kTolerances) {
                highest.*tolerance.field = std::max(highest.*tolerance.field, figures->*tolerance.field);
            }
        }
        return highest;
    }

    void ExpectWithinReach(const Figures& now) {
        const Figures highest = HighestSettled();
        for (const Tolerance& tolerance : kTolerances) {
            const double limit = static_cast<double>(highest.*tolerance.field) * (1 + tolerance.aboveShare);
            if (static_cast<double>(now.*tolerance.field) > limit) {
                ADD_FAILURE() << "The " << tolerance.name << " grew: " << Amount(tolerance, now.*tolerance.field)
                              << " at minute " << now.minute << ", where the first " << kSettledMinutes
                              << " minutes reached at most " << Amount(tolerance, highest.*tolerance.field);
            }
        }
    }

    void ExpectNoGrowth() {
        const std::vector<const Figures*> series = QuietFrom(kSettledMinutes);
        for (const Tolerance& tolerance : kTolerances) {
            const double growth = FittedGrowth(series, tolerance.field);
            if (growth > tolerance.growth) {
                ADD_FAILURE() << "The " << tolerance.name << " grew by " << Amount(tolerance, growth) << " from minute "
                              << series.front()->minute << " to minute " << series.back()->minute << ", more than the "
                              << Amount(tolerance, tolerance.growth) << " allowed";
            }
        }
    }

    // ---- Play

    void SetUpAutoPlay() {
        Tap(Pic("ui/game_play/control/cai-dat-auto.png"));
        Tap("Chiến đấu");
        Tap(*Find<KuiAutoPlay>()._getWidgetByTag(autoplay_tag::kFirstAttackSlot));
        Tap(Spr(g_SkillManager.GetSkill(sample::kSkillSpark, 1)->GetSkillIcon()));
        Tap(Pic("ui/common/btn_close.png"));
    }

    void SwitchAutoPlay(bool on) {
        if (AutoPlaying() == on) return;
        Tap(Pic(on ? kAutoOff : kAutoOn));
        Tick();
    }

    // Through the gate of this map into the other, as a route chosen on the map leads there.
    void Travel() {
        SwitchAutoPlay(false);
        const bool fromWild = InWild();
        const MapPoint gate = fromWild ? sample::wild::kGate : sample::town::kGate;
        const int from = CurrentWorld().m_nMapId;
        const auto arrived = [&] { return CurrentWorld().m_nMapId != from && IsBack(); };
        const auto walking = [&] {
            if (arrived()) return true;
            // A relogin ends the route; the player sets out again.
            if (IsBack() && !ChangingMap() && LocalPlayer().m_nAutoPathMode == AUTO_PATH_NONE &&
                !LocalPlayer().Body().IsMoving()) {
                LocalPlayer().StartAutoPath(gate.x / 16, gate.y / 32, AUTO_PATH_MAP);
            }
            return false;
        };
        PlayUntil(walking, kWalkPatience, fromWild ? "the way to town" : "the way to the wild");
    }

    void KeepWolves() {
        int alive = 0;
        for (const auto& [id, actor] : Server().Actors()) {
            if (actor->settingIndex == sample::kNpcWolf && !actor->IsDead()) ++alive;
        }
        std::uniform_int_distribution<int> offset(-200, 200);
        for (; alive < kWolves; ++alive) {
            const MapPoint clearing = kHuntingGround;
            // Of the first level, whose bites a beginner's automatic play outlasts more often than not.
            Server().Spawn({.settingIndex = sample::kNpcWolf,
                            .camp = CAMP_MONSTER,
                            .level = 1,
                            .life = 600,
                            .lifeMax = 600,
                            .mapId = sample::kWildMap.id,
                            .at = {clearing.x + offset(m_dice), clearing.y + offset(m_dice)}});
        }
    }

    // In the wild: to the hunting ground, where the automatic play hunts for a while.
    void Hunt(int milliseconds) {
        KeepWolves();
        const MapPoint clearing = kHuntingGround;
        const auto there = [&] {
            if (IsBack() && LocalPlayer().m_nAutoPathMode == AUTO_PATH_NONE && !LocalPlayer().Body().IsMoving() &&
                Distance(LocalPlayer().Body().GetMpsPos(), clearing) >= 200) {
                LocalPlayer().StartAutoPath(clearing.x / 16, clearing.y / 32, AUTO_PATH_MAP);
            }
            return IsBack() && Distance(LocalPlayer().Body().GetMpsPos(), clearing) < 200;
        };
        if (!PlayUntil(there, kWalkPatience, "the way to the hunting ground")) return;
        SwitchAutoPlay(true);
        const int64_t end = Elapsed() + milliseconds;
        while (Elapsed() < end && !Over()) {
            Play(5'000);
            KeepWolves();
            // A relogin leaves the play as it was; so does the soak.
            if (IsBack() && !AutoPlaying()) SwitchAutoPlay(true);
        }
    }

    // Opens a window by its button, leaves it open a while and closes it by its close button, or by the button that
    // opened it.
    void VisitWindow() {
        if (!IsBack()) return;
        const Opener& opener = kOpeners[std::uniform_int_distribution<size_t>(0, std::size(kOpeners) - 1)(m_dice)];
        const support::Target button = Pic(std::string("ui/game_play/control/") + std::string(opener.picture));
        if (!Shows(button)) {
            Tap(Pic(kPageSwitch));
            Tick();
        }
        Tap(button);
        const auto open = [&] { return g_pGameWorld && g_pGameWorld->Windows().IsOpen(opener.window); };
        if (!PlayUntil([&] { return !IsBack() || open(); }, 5'000, opener.picture)) return;
        Play(std::uniform_int_distribution<int>(1'000, 8'000)(m_dice));
        // A window of two panels closes one at a time.
        for (int tries = 0; tries < 3 && IsBack() && open(); ++tries) {
            const engine::Node& window = *g_pGameWorld->Windows().Find(opener.window);
            const auto close = std::ranges::find_if(
                kClosePictures, [&](std::string_view picture) { return Count(Pic(picture).In(window)) > 0; });
            Tap(close != std::end(kClosePictures) ? Pic(*close).In(window) : button);
            Tick();
        }
        if (IsBack() && open()) {
            ADD_FAILURE() << "The window of " << opener.picture << " would not close";
        }
    }

    void VisitWindows() {
        const int count = std::uniform_int_distribution<int>(1, 3)(m_dice);
        for (int i = 0; i < count && !Over(); ++i) VisitWindow();
    }

    void PlayTheHour() {
        m_start = engine::clock::Milliseconds();
        PlanCuts();
        while (!Over()) {
            const auto due = DueCut();
            if (due == CutKind::DuringMapChange) {
                Travel();
            } else if (due == CutKind::WithWindowOpen) {
                VisitWindows();
            } else if (InWild()) {
                if (std::bernoulli_distribution(0.3)(m_dice)) VisitWindows();
                Hunt(std::uniform_int_distribution<int>(30'000, 120'000)(m_dice));
                Travel();
            } else {
                VisitWindows();
                Play(std::uniform_int_distribution<int>(2'000, 15'000)(m_dice));
                Travel();
            }
        }
    }

    void CheckTheHour() {
        const std::vector<const Figures*> series = QuietFrom(kSettledMinutes);
        const std::vector<const Figures*> settled = QuietFrom(1);
        const auto before =
            std::ranges::find_if(settled, [](const Figures* figures) { return figures->minute > kSettledMinutes; });
        if (series.empty() || before == settled.begin()) return;
        const Figures& first = **std::prev(before);
        const Figures& last = *series.back();
        std::printf("Minute %d against minute %d, the last ones in the world with no window open:\n", last.minute,
                    first.minute);
        for (const Tolerance& tolerance : kTolerances) {
            std::printf("  %-16s %10s against %10s, fitted growth %s\n", tolerance.name,
                        Amount(tolerance, last.*tolerance.field).c_str(),
                        Amount(tolerance, first.*tolerance.field).c_str(),
                        Amount(tolerance, FittedGrowth(series, tolerance.field)).c_str());
        }
        std::printf("%d cuts (", m_reconnects);
        for (size_t kind = 0; kind < m_cutsOfKind.size(); ++kind) {
            std::printf("%s%d %s", kind == 0 ? "" : ", ", m_cutsOfKind[kind], kCutKindNames[kind]);
        }
        std::printf("), the player back in the world within %.1f s of a drop and %.1f s of a silence; %d falls\n",
                    static_cast<double>(m_longestReturn) / 1000, static_cast<double>(m_longestSilentReturn) / 1000,
                    m_falls);
        if (HasFailure()) return;
        EXPECT_EQ(m_nextCut, m_cuts.size()) << "Not every cut was made";
        ExpectNoGrowth();
    }

    std::mt19937 m_dice{g_options.seed};
    std::shared_ptr<RecentLog> m_log = std::make_shared<RecentLog>();
    int64_t m_start = 0;
    std::vector<Cut> m_cuts;
    size_t m_nextCut = 0;
    std::array<int, std::size(kCutKindNames)> m_cutsOfKind{};
    int m_reconnects = 0;
    int m_falls = 0;
    int64_t m_longestReturn = 0;  // milliseconds, after a dropped link
    int64_t m_longestSilentReturn = 0;
    std::vector<Figures> m_figures;
};

TEST_F(Soak, PlaysAnHour) {
    EnterGame({.prepare = [](sandbox::Character& hero) {
        hero.skills.push_back({.skillId = sample::kSkillSpark, .level = 3});
        hero.items.push_back(InBag(sample::kLifePotion, 10, 0));
    }});
    WaitUntilGone(OfType<KuiTransScene>());
    SetUpAutoPlay();
    std::printf("Seed %u, %d minutes, %d cuts\n", g_options.seed, g_options.minutes, g_options.cuts);
    PlayTheHour();
    CheckTheHour();
    Screenshot("soak");
}

bool TakeOption(std::string_view argument, std::string_view name, auto& value) {
    if (!argument.starts_with(name)) return false;
    argument.remove_prefix(name.size());
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), value);
    if (error != std::errc() || end != argument.data() + argument.size()) {
        std::fprintf(stderr, "Not a number: %.*s\n", static_cast<int>(argument.size()), argument.data());
        std::exit(2);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (TakeOption(argument, "--seed=", g_options.seed) || TakeOption(argument, "--minutes=", g_options.minutes) ||
            TakeOption(argument, "--cuts=", g_options.cuts)) {
            continue;
        }
        std::fprintf(stderr, "Usage: %s [--seed=N] [--minutes=N] [--cuts=N]\n", argv[0]);
        return 2;
    }
    if (g_options.minutes <= kSettledMinutes) {
        std::fprintf(stderr, "The soak needs more than %d minutes\n", kSettledMinutes);
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    // As in the tests: the software renderer draws on the calling thread.
    setenv("LP_NUM_THREADS", "0", false);
    return RUN_ALL_TESTS();
}
