// The open packs, in the order in which they are searched.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/pack_file.h"
#include "engine/home.h"

// Opened and closed on the render thread while no other thread reads; looked into from any thread.
class KPakList {
public:
    static constexpr int kMaxPacks = 50;
    static constexpr std::string_view kListFile = engine::home::kPackIndex.path;

    // The newest list is the current one, g_pPakList, for as long as it lives.
    KPakList();
    KPakList(const KPakList&) = delete;
    KPakList& operator=(const KPakList&) = delete;
    ~KPakList();

    // Closes all packs and opens those that the list file names. Gives how many opened.
    int Open(std::string_view listFile = kListFile);
    void Close();
    int GetCount() const { return static_cast<int>(m_Packs.size()); }

    // The names, as listed, of the packs of the last Open that are there but cannot be read whole.
    const std::vector<std::string>& Damaged() const { return m_Damaged; }

    // Locates a game file, whether its name is stored, or given, in GBK or in UTF-8.
    std::optional<XPackElemFileRef> pGetFilePath(std::string_view name) const;
    std::optional<XPackElemFileRef> pFindElemFileA(uint32_t id) const;

    size_t ElemFileRead(XPackElemFileRef& ref, std::span<uint8_t> destination) const;
    std::optional<KSprFile> GetSprHeader(const XPackElemFileRef& ref) const;
    std::optional<Bytes> GetSprFrame(const KSprFile& sprite, int frame) const;

private:
    const XPackFile* PackAt(int index) const;

    std::vector<std::unique_ptr<XPackFile>> m_Packs;
    std::vector<std::string> m_Damaged;
    KPakList* m_pPrevious = nullptr;
};

extern KPakList g_pcPakList;
extern KPakList* g_pPakList;
