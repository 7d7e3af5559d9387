/*
 * Reads a whole file into one owned buffer. fstat's size plans the buffer, and a read loop doubles
 * it whenever it fills. Each failure throws a std::string that names the file.
 */
#include "platform/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

class Descriptor {
  public:
    // O_CLOEXEC keeps the descriptor out of programs started by exec.
    Descriptor(const std::filesystem::path& path, const std::string& what)
        : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (m_fd < 0) {
            throw std::string("Cannot open " + what + " " + path.string());
        }
    }
    // Because the destructor closes it, a throw in FileBytes' constructor also releases the
    // descriptor.
    ~Descriptor() { ::close(m_fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

}  // namespace

FileBytes::FileBytes(const std::filesystem::path& path, const std::string& what) {
    const Descriptor fd(path, what);
    // fail() reads errno when it runs, so it must come straight after the call that failed.
    const auto fail = [&] {
        throw std::string("Cannot read " + what + " " + path.string() + ": " +
                          std::strerror(errno));
    };
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        fail();
    }
    // Read, not mapped: a mapped file that another program truncates kills the reader with
    // SIGBUS. The size, where there is one, plans the buffer; one byte more sees growth.
    std::size_t room = S_ISREG(status.st_mode) && status.st_size > 0
                           ? static_cast<std::size_t>(status.st_size) + 1
                           : std::size_t{1} << 16;
    m_buffer = std::make_unique_for_overwrite<char[]>(room);
    while (true) {
        // For a regular file of 100 bytes, room is 101: one read fills 100, the next returns 0,
        // and the loop ends without growing.
        const ssize_t got = ::read(fd.get(), m_buffer.get() + m_size, room - m_size);
        // A read that a signal interrupted before any byte arrived is simply tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            fail();
        }
        if (got == 0) {
            break;
        }
        m_size += static_cast<std::size_t>(got);
        // A full buffer doubles: a pipe past 65536 bytes moves into 131072.
        if (m_size == room) {
            auto larger = std::make_unique_for_overwrite<char[]>(2 * room);
            std::memcpy(larger.get(), m_buffer.get(), m_size);
            m_buffer = std::move(larger);
            room *= 2;
        }
    }
    // This is set only after the loop, since each growth replaces the buffer.
    m_bytes = m_buffer.get();
}

}  // namespace platform
