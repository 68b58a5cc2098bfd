/*
 * Opens the packs named in a list file and finds game files in them by id. A name is turned into
 * an id, the packs are asked in turn, and the reference that comes back carries the pack's index,
 * by which later reads are sent to that pack.
 */
#include "base/pak_list.h"

#include <string>
#include <utility>

#include "base/file_path.h"
#include "base/game_text.h"
#include "base/ini_file.h"
#include "engine/files.h"

KPakList* g_pPakList = nullptr;
KPakList g_pcPakList;

// Lists form a chain: a new one remembers the one it replaces and puts it back when it is
// destroyed, provided it is still the current one.
KPakList::KPakList() : m_pPrevious(std::exchange(g_pPakList, this)) {}

KPakList::~KPakList() {
    if (g_pPakList == this) g_pPakList = m_pPrevious;
}

int KPakList::Open(std::string_view listFile) {
    constexpr std::string_view kSection = "Package";
    constexpr size_t kMaxNameLength = 31;

    Close();
    KIniFile list;
    if (!list.Load(listFile) || !list.Find(kSection, "Path")) return 0;

    for (int key = 0; key < kMaxPacks; ++key) {
        const std::string name = list.GetString(kSection, std::to_string(key), {}, kMaxNameLength);
        if (name.empty()) continue;
        const std::string path = std::string(engine::home::kPacksFolder.path) + "/" + name;
        auto pack = std::make_unique<XPackFile>();
        // The count before the push is the place the pack will take in m_Packs, and PackAt relies
        // on the two being equal. If key 1 is missing between 0 and 2, the pack of key 2 gets
        // index 1.
        const bool opened = pack->Open(path, GetCount());
        // A listed pack that fails to open is reported only if its file is on the disk; one that
        // is simply absent is not.
        if (opened ? pack->IsDamaged() : engine::FileExists(m_SDcardDirPath + path)) m_Damaged.push_back(name);
        if (opened) m_Packs.push_back(std::move(pack));
    }
    return GetCount();
}

void KPakList::Close() {
    m_Packs.clear();
    m_Damaged.clear();
}

std::optional<XPackElemFileRef> KPakList::pGetFilePath(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    const std::string path = '\\' + g_GetPackPath(name);
    const auto find = [this](std::string_view form) { return pFindElemFileA(g_CheckFileExist(form)); };

    const std::string asGbk = utf2gbk(path);
    if (const auto element = find(asGbk)) return element;
    const std::string asUtf8 = gbk2utf8(path);
    // Forms that come out equal are not searched twice, so a name that neither conversion changes
    // costs one search.
    if (const auto element = asUtf8 != asGbk ? find(asUtf8) : std::nullopt) return element;
    return path != asGbk && path != asUtf8 ? find(path) : std::nullopt;
}

std::optional<XPackElemFileRef> KPakList::pFindElemFileA(uint32_t id) const {
    for (const auto& pack : m_Packs) {
        if (const auto element = pack->XFindElemFile(id)) return element;
    }
    return std::nullopt;
}

const XPackFile* KPakList::PackAt(int index) const {
    // Sprites read from the disk carry index -1 and end here with null.
    return index >= 0 && index < GetCount() ? m_Packs[index].get() : nullptr;
}

size_t KPakList::ElemFileRead(XPackElemFileRef& ref, std::span<uint8_t> destination) const {
    const XPackFile* pack = PackAt(ref.packIndex);
    return pack ? pack->XElemFileRead(ref, destination) : 0;
}

std::optional<KSprFile> KPakList::GetSprHeader(const XPackElemFileRef& ref) const {
    const XPackFile* pack = PackAt(ref.packIndex);
    return pack ? pack->GetSprHeader(ref) : std::nullopt;
}

std::optional<Bytes> KPakList::GetSprFrame(const KSprFile& sprite, int frame) const {
    const XPackFile* pack = PackAt(sprite.head.packIndex);
    return pack ? pack->GetSprFrame(sprite, frame) : std::nullopt;
}
