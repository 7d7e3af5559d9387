#pragma once

// A whole file in memory, read into one buffer: a regular file in one read of its size, anything
// else (a pipe, a device) as it comes.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class FileBytes {
  public:
    // Raises "Cannot open <what> <path>" or "Cannot read <what> <path>: <reason>".
    FileBytes(const std::filesystem::path& path, const std::string& what);
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::string_view view() const { return {m_bytes, m_size}; }

  private:
    const char* m_bytes = nullptr;
    std::size_t m_size = 0;
    std::unique_ptr<char[]> m_buffer;
};

}  // namespace platform
