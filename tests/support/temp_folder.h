// A folder of a test's own under the system's temporary directory, removed with everything in it at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace support {

class TempFolder {
public:
    // The name starts with the prefix; the rest makes it unique.
    explicit TempFolder(std::string_view prefix = "selvar-test")
        : m_Path(std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")) {
        if (!mkdtemp(m_Path.data())) throw std::runtime_error("Cannot create " + m_Path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    // Without a separator at the end.
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

}  // namespace support
