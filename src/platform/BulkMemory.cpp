/*
 * Maps one private anonymous region and hands it out front to back. take() moves a shared offset
 * forward, populate() asks the kernel for the pages of a range, and the destructor unmaps the
 * whole region at once. Pieces are never given back one by one.
 */
#include "platform/BulkMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace platform {

BulkMemory::BulkMemory(std::size_t bytes, Pages pages) {
    // MAP_POPULATE has mmap fill every page before it returns; OnRequest leaves that to
    // populate().
    const int populate = pages == Pages::AtOnce ? MAP_POPULATE : 0;
    // A size of zero counts as a refused mapping, so m_base stays null.
    void* mapped = bytes == 0 ? MAP_FAILED
                              : ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                                       MAP_PRIVATE | MAP_ANONYMOUS | populate, -1, 0);
    if (mapped == MAP_FAILED) {
        return;
    }
    m_base = static_cast<char*>(mapped);
    m_size = bytes;
}

BulkMemory::~BulkMemory() {
    if (m_base != nullptr) {
        ::munmap(m_base, m_size);
    }
}

void BulkMemory::populate(const void* begin, std::size_t bytes) const {
    if (!holds(begin) || bytes == 0) {
        return;
    }
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned start, so begin is rounded down to its page: with 4096-byte
    // pages, 0x1234 starts at 0x1000. The end is cut at the mapping's end.
    const auto first = reinterpret_cast<std::uintptr_t>(begin) / page * page;
    const auto end = std::min(reinterpret_cast<std::uintptr_t>(begin) + bytes,
                              reinterpret_cast<std::uintptr_t>(m_base + m_size));
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

void* BulkMemory::take(std::size_t bytes) {
    // Rounding to a multiple of 64 keeps the next piece aligned: 1 byte takes 64, and 65 takes
    // 128.
    const std::size_t rounded = (bytes + kAlignment - 1) / kAlignment * kAlignment;
    // No bytes would be the full memory's end, which it does not hold: the heap takes those.
    if (m_base == nullptr || rounded == 0 || rounded > m_size) {
        return nullptr;
    }
    std::size_t used = m_used.load(std::memory_order_relaxed);
    // A failed exchange reloads `used`, and the loop retries until this thread claims [used, used
    // + rounded) alone.
    do {
        if (m_size - used < rounded) {
            return nullptr;
        }
    } while (!m_used.compare_exchange_weak(used, used + rounded, std::memory_order_relaxed));
    return m_base + used;
}

}  // namespace platform
