// The members of the sample world's packs, for the targets whose seeds are files of the packs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/byte_reader.h"
#include "base/pack_format.h"
#include "base/pak_list.h"
#include "fuzz_target.h"
#include "support/home.h"

namespace fuzz {

// Calls `visit` with each member of the sample pack (a file name under packs/) that is stored whole and holds at most
// `maxSize` bytes, in the order of its index, until `visit` gives false. Packs hold only the hashes of names, so the
// members are known by their bytes.
inline void ForEachSampleMember(std::string_view pack, uint32_t maxSize,
                                const std::function<bool(uint32_t id, ByteView bytes)>& visit) {
    const std::string file = ReadSampleFile("packs/" + std::string(pack));
    ByteReader reader(AsBytes(file));
    const auto header = reader.Read<XPackHeader>();
    if (!header || !reader.Seek(header->indexOffset)) return;
    const auto index = reader.ReadArray<XPackIndexRecord>(header->count);
    if (!index) return;

    support::TempHome home;
    home.MountSamplePacks();
    for (const XPackIndexRecord& record : *index) {
        if (record.size > maxSize || record.IsByFrame()) continue;
        auto element = g_pcPakList.pFindElemFileA(record.id);
        if (!element) continue;
        Bytes bytes(record.size);
        bytes.resize(g_pcPakList.ElemFileRead(*element, bytes));
        if (!bytes.empty() && !visit(record.id, bytes)) break;
    }
}

// Whether a member looks like text of the game: no NUL and no control byte but tab and line ends.
inline bool LooksLikeText(ByteView bytes) {
    return std::ranges::none_of(
        bytes, [](uint8_t byte) { return byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n'; });
}

}  // namespace fuzz
