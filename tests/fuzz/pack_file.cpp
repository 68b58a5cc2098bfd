// Packs: the list opens the input as its one pack, and every member that its index names is read whole, piece by
// piece, and as a sprite with its frames. Members under the names of kNames are also read as game files, with seeks.

#include <algorithm>
#include <array>

#include "base/byte_reader.h"
#include "base/pack_format.h"
#include "base/pak_file.h"
#include "base/pak_list.h"
#include "engine/log.h"
#include "fuzz_target.h"
#include "sample_packs.h"
#include "support/home.h"
#include "support/message_boxes.h"
#include "writers/pack_writer.h"

namespace {

constexpr size_t kMaxMembers = 64;
constexpr int kMaxFrames = 16;
constexpr size_t kPiece = 4096;
constexpr size_t kMaxReadPerMember = 1 << 20;  // a member may claim far more; the reader decodes it whole regardless
constexpr std::string_view kNames[] = {"\\fuzz\\0.txt", "\\fuzz\\1.txt", "\\fuzz\\2.spr"};

// The ids in the input's own index, whether or not the reader trusts it.
std::vector<uint32_t> IdsOf(ByteView input) {
    ByteReader reader(input);
    const auto header = reader.Read<XPackHeader>();
    if (!header || !reader.Seek(header->indexOffset)) return {};
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < std::min<size_t>(header->count, kMaxMembers); ++i) {
        const auto record = reader.Read<XPackIndexRecord>();
        if (!record) break;
        ids.push_back(record->id);
    }
    return ids;
}

void ReadMember(uint32_t id) {
    auto element = g_pcPakList.pFindElemFileA(id);
    if (!element) return;
    std::array<uint8_t, kPiece> piece{};
    for (size_t total = 0; total < kMaxReadPerMember;) {
        const size_t read = g_pcPakList.ElemFileRead(*element, piece);
        if (read == 0) break;
        total += read;
    }
    // Again from a position inside, and from one past the end.
    element->position = element->size / 2;
    g_pcPakList.ElemFileRead(*element, piece);
    element->position = element->size + 1;
    g_pcPakList.ElemFileRead(*element, piece);

    if (const auto sprite = g_pcPakList.GetSprHeader(*element)) {
        for (int frame = 0; frame < std::min<int>(sprite->head.frames, kMaxFrames); ++frame) {
            g_pcPakList.GetSprFrame(*sprite, frame);
        }
        g_pcPakList.GetSprFrame(*sprite, sprite->head.frames);
    }
}

void ReadGameFiles() {
    for (const std::string_view name : kNames) {
        KPakFile file;
        if (!file.Open(name)) continue;
        std::array<uint8_t, 64> piece{};
        file.Seek(-10, SeekOrigin::End);
        file.Read(piece);
        file.Seek(5);
        file.Seek(7, SeekOrigin::Current);
        file.Read(piece);
        file.ReadToEnd();
        file.Seek(int64_t{file.Size()} + 1);
        file.Read(piece);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const support::TempHome home;
    static const bool ready = [] {
        engine::SetLogSink([](std::string_view) {});  // every pack logs its index, every missing frame a box
        home.Write(KPakList::kListFile, "[Package]\nPath=\\data\n0=fuzz.pak\n");
        return true;
    }();
    (void)ready;

    const ByteView input(data, size);
    home.Write("data/fuzz.pak", input);
    if (g_pcPakList.Open() == 1) {
        for (const uint32_t id : IdsOf(input)) ReadMember(id);
        ReadGameFiles();
    }
    g_pcPakList.Close();
    support::TakeMessageBoxes();
    return 0;
}

void fuzz::WriteSeeds(const SeedFolder& seeds) {
    using devkit::Compression;
    using devkit::PackWriter;
    seeds.Write("settings.pak", ReadSampleFile("packs/settings.pak"));

    // Every form of member in small packs.
    const std::string text(300, 'a');
    seeds.Write("stored",
                ::AsText(PackWriter().Add("\\a.txt", devkit::PackBytes(AsBytes(text), Compression::None)).Finish()));
    seeds.Write("nrv2b", ::AsText(PackWriter()
                                      .Add(kNames[0], devkit::PackBytes(AsBytes(text), Compression::Nrv2b))
                                      .Add(kNames[1], "short")
                                      .Finish()));

    const std::vector<devkit::IndexedPixel> filled(12 * 10, {1, 255});
    const devkit::IndexedPixel noise[] = {{0, 0}, {1, 128}, {2, 255}, {3, 7}, {1, 9}, {0, 0}};
    const devkit::Sprite sprite{
        .head = {.width = 12, .height = 10, .centerX = 3, .directions = 2, .frameCoding = SprFrameCoding::Runs},
        .palette = {{1, 2, 3}, {4, 5, 6}, {200, 10, 10}, {9, 9, 9}},
        .frames = {devkit::EncodeFrame({12, 10}, filled), devkit::EncodeFrame({3, 2, 4, 5}, noise)}};
    seeds.Write("sprites", ::AsText(PackWriter()
                                        .Add("\\whole.spr", devkit::PackBytes(devkit::WriteSprite(sprite)))
                                        .Add(kNames[2], devkit::PackSpriteByFrame(sprite, Compression::Nrv2b))
                                        .Add("\\raw_frames.spr", devkit::PackSpriteByFrame(sprite, Compression::None))
                                        .Finish()));

    // A few members of the largest packs, in packs of their own.
    for (const char* pack : {"maps.pak", "sprites.pak", "media.pak"}) {
        PackWriter writer;
        int count = 0;
        ForEachSampleMember(pack, 16 * 1024, [&](uint32_t id, ByteView bytes) {
            writer.Add("\\member" + std::to_string(id), devkit::PackBytes(bytes));
            return ++count < 4;
        });
        seeds.Write(std::string("some-of-") + pack, ::AsText(writer.Finish()));
    }
}
