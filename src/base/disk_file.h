// A file under the writable directory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string_view>

#include "engine/files.h"

using engine::FileHandle;

enum class SeekOrigin { Start, Current, End };

// Names are game file names; one that leads out of the writable directory does not open.
class KFile {
public:
    static constexpr uint32_t kNoPosition = 0xFFFFFFFF;

    bool Open(std::string_view name);    // for reading
    bool Create(std::string_view name);  // empty, for writing and reading
    void Close() { m_File.reset(); }
    bool IsOpen() const { return m_File != nullptr; }

    // Both give the bytes transferred.
    size_t Read(std::span<uint8_t> destination);
    size_t Write(std::span<const uint8_t> source);

    // Both give the position, or kNoPosition when the file is closed.
    uint32_t Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Start);
    uint32_t Tell() const;

    uint32_t Size() const;

private:
    bool OpenAs(std::string_view name, const char* mode);

    FileHandle m_File;
};
