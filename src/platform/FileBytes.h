#pragma once

// A whole file in memory: a regular file mapped, its pages mapped in at once, anything else
// (a pipe, a device) read into a buffer.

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
    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::string_view view() const { return {m_bytes, m_size}; }

  private:
    const char* m_bytes = nullptr;
    std::size_t m_size = 0;
    bool m_mapped = false;
    std::unique_ptr<char[]> m_buffer;
};

}  // namespace platform
