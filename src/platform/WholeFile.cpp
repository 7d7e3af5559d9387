#include "platform/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/ParallelParts.h"

namespace platform {

namespace {
constexpr std::size_t kEarlyWriteback = 1 << 20;
}  // namespace

std::filesystem::path WholeFile::partialPath(const std::filesystem::path& target) {
    auto partial = target;
    partial += ".partial";
    return partial;
}

WholeFile::WholeFile(std::filesystem::path target, std::string what)
    : m_target(std::move(target)), m_partial(partialPath(m_target)), m_what(std::move(what)) {
    m_file.reset(std::fopen(m_partial.c_str(), "wb"));
    if (!m_file) {
        fail(std::strerror(errno));
    }
}

WholeFile::~WholeFile() {
    if (!m_committed) {
        m_file.reset();
        std::error_code ignored;
        std::filesystem::remove(m_partial, ignored);
    }
}

void WholeFile::fail(const std::string& reason) {
    m_file.reset();
    std::error_code ignored;
    std::filesystem::remove(m_partial, ignored);
    m_committed = true;  // nothing left to clean up
    throw std::string("Cannot write " + m_what + " (" + m_target.string() + "): " + reason +
                      "; any earlier file of that name is left as it was");
}

void WholeFile::write(std::string_view bytes) {
    if (!m_file) {
        fail("the file was already closed");
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) != bytes.size()) {
        fail(std::strerror(errno));
    }
    if (bytes.size() >= kEarlyWriteback && std::fflush(m_file.get()) == 0) {
        startWriteback();
    }
}

void WholeFile::writePieces(std::span<const std::string_view> pieces) {
    if (!m_file) {
        fail("the file was already closed");
    }
    if (std::fflush(m_file.get()) != 0) {
        fail(std::strerror(errno));
    }
    const int fd = ::fileno(m_file.get());
    std::vector<off_t> offsets(pieces.size() + 1);
    offsets[0] = ::ftello(m_file.get());
    if (offsets[0] < 0) {
        fail(std::strerror(errno));
    }
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        offsets[k + 1] = offsets[k] + static_cast<off_t>(pieces[k].size());
    }
    std::vector<int> errors(pieces.size(), 0);
    runParts(static_cast<unsigned>(pieces.size()), [&](unsigned k) {
        const std::string_view piece = pieces[k];
        for (std::size_t done = 0; done < piece.size();) {
            const ssize_t n = ::pwrite(fd, piece.data() + done, piece.size() - done,
                                       offsets[k] + static_cast<off_t>(done));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                errors[k] = n < 0 ? errno : ENOSPC;
                return;
            }
            done += static_cast<std::size_t>(n);
        }
    });
    for (const int error : errors) {
        if (error != 0) {
            fail(std::strerror(error));
        }
    }
    if (::fseeko(m_file.get(), offsets.back(), SEEK_SET) != 0) {
        fail(std::strerror(errno));
    }
    if (offsets.back() - offsets.front() >= static_cast<off_t>(kEarlyWriteback)) {
        startWriteback();
    }
}

// The pages written so far start for the disk now, so that commit() waits for less. A
// failure here shows again, and is reported, when commit() syncs.
void WholeFile::startWriteback() {
    ::sync_file_range(::fileno(m_file.get()), 0, 0, SYNC_FILE_RANGE_WRITE);
}

void WholeFile::commit() {
    if (!m_file) {
        fail("the file was already closed");
    }
    if (std::fflush(m_file.get()) != 0 || ::fsync(::fileno(m_file.get())) != 0) {
        fail(std::strerror(errno));
    }
    if (std::fclose(m_file.release()) != 0) {
        fail(std::strerror(errno));
    }
    std::error_code ec;
    std::filesystem::rename(m_partial, m_target, ec);
    if (ec) {
        fail(ec.message());
    }
    m_committed = true;
}

void writeWholeFile(const std::filesystem::path& target, std::string_view bytes,
                    const std::string& what) {
    WholeFile file(target, what);
    file.write(bytes);
    file.commit();
}

}  // namespace platform
