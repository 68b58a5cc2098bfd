/*
 * Allocates heap blocks that are recorded in a global list, and builds an owning buffer and a
 * scratch allocator on them. KMemStack holds its chunks as KMemClass buffers, which get and return
 * their memory through g_MemAlloc and g_MemFree. Pieces are cut from the newest chunk only.
 */
#include "base/memory_block.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace {

constexpr size_t kAlignment = alignof(std::max_align_t);

// Lies just before the caller's bytes.
struct alignas(kAlignment) BlockHeader {
    BlockHeader* next;
};

// Live blocks, newest first. They are few and large, and the list needs no destructor, so globals may own blocks.
constinit BlockHeader* l_MemList = nullptr;
constinit std::mutex l_MemListMutex;

}  // namespace

void* g_MemAlloc(size_t size) {
    if (size > PTRDIFF_MAX - sizeof(BlockHeader)) return nullptr;
    auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
    if (!header) return nullptr;
    const std::scoped_lock lock(l_MemListMutex);
    header->next = std::exchange(l_MemList, header);
    return header + 1;
}

void g_MemFree(void* block) {
    if (!block) return;
    const std::scoped_lock lock(l_MemListMutex);
    // Compares addresses without reading through the given pointer, so a foreign or already freed
    // one simply finds no match. The cost grows with the number of live blocks.
    for (BlockHeader** link = &l_MemList; *link; link = &(*link)->next) {
        if (*link + 1 != block) continue;
        std::free(std::exchange(*link, (*link)->next));
        return;
    }
}

KMemClass& KMemClass::operator=(KMemClass&& other) noexcept {
    // The old buffer passes to the other object, which frees it later.
    std::swap(m_Buffer, other.m_Buffer);
    return *this;
}

char* KMemClass::Alloc(size_t size) {
    if (size == Size()) return Data();
    // The old contents are gone even if the new allocation fails.
    Free();
    if (auto* block = static_cast<char*>(g_MemAlloc(size))) m_Buffer = {block, size};
    return Data();
}

void KMemClass::Free() { g_MemFree(std::exchange(m_Buffer, {}).data()); }

void* KMemStack::Push(size_t size) {
    // A piece larger than a chunk raises the size of all later chunks.
    m_nChunkSize = std::max(m_nChunkSize, size);
    size_t start = (m_nUsed + kAlignment - 1) / kAlignment * kAlignment;
    // Rounding up can carry the start past the chunk's end, so that is tested before the
    // subtraction, which would wrap around.
    if (m_Chunks.empty() || start > m_Chunks.back().Size() || size > m_Chunks.back().Size() - start) {
        if (!AllocNewChunk()) return nullptr;
        start = 0;
    }
    m_nUsed = start + size;
    return m_Chunks.back().Data() + start;
}

bool KMemStack::AllocNewChunk() {
    KMemClass chunk;
    if (m_Chunks.size() == kMaxChunks || !chunk.Alloc(m_nChunkSize)) return false;
    m_Chunks.push_back(std::move(chunk));
    return true;
}

void KMemStack::FreeAllChunks() {
    m_Chunks.clear();
    m_nUsed = 0;
}

size_t KMemStack::GetStackSize() const { return m_Chunks.empty() ? 0 : m_nUsed + m_nChunkSize * (m_Chunks.size() - 1); }
