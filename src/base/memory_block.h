// Tracked heap blocks, the buffer that owns one, and a scratch allocator.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

// Null when memory runs out. Any thread may call these.
void* g_MemAlloc(size_t size);

// Ignores anything that is not a live block of g_MemAlloc.
void g_MemFree(void* block);

class KMemClass {
public:
    KMemClass() = default;
    KMemClass(KMemClass&& other) noexcept { *this = std::move(other); }
    KMemClass& operator=(KMemClass&& other) noexcept;
    ~KMemClass() { Free(); }

    // Keeps the buffer and its contents when the size is the same. Null when memory runs out.
    char* Alloc(size_t size);
    void Free();

    char* Data() const { return m_Buffer.data(); }
    size_t Size() const { return m_Buffer.size(); }

private:
    std::span<char> m_Buffer;
};

// Hands out aligned pieces of large chunks and frees them all at once.
class KMemStack {
public:
    // Null when the chunks are used up.
    void* Push(size_t size);
    void FreeAllChunks();
    size_t GetStackSize() const;

private:
    static constexpr size_t kMaxChunks = 250;

    bool AllocNewChunk();

    std::vector<KMemClass> m_Chunks;
    size_t m_nUsed = 0;  // of the newest chunk
    size_t m_nChunkSize = 64 * 1024;
};
