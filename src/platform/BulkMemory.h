#pragma once

// Memory for many large arrays filled at once, such as a file's readings: one anonymous mapping
// whose pages the kernel supplies in one call, handed out in order and given back whole when
// the last array in it goes. Millions of readings then cost no page fault each 4 KB. (Huge
// pages were tried: on a busy machine the kernel compacts memory for them and the system time
// doubles.)

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace platform {

class BulkMemory {
  public:
    // What every piece handed out is aligned to.
    static constexpr std::size_t kAlignment = 64;

    // When the kernel supplies the pages: all at once when mapped, or as each part is asked
    // for with populate(), so that threads filling parts of the memory share the work.
    enum class Pages { AtOnce, OnRequest };

    // Without a mapping (the system refused it) every take() answers nullptr.
    explicit BulkMemory(std::size_t bytes, Pages pages = Pages::AtOnce);
    ~BulkMemory();
    BulkMemory(const BulkMemory&) = delete;
    BulkMemory& operator=(const BulkMemory&) = delete;

    // Room for `bytes`, aligned for any array; nullptr for none or when the mapping is used up.
    // Safe to call from several threads at once.
    void* take(std::size_t bytes);
    // Has the kernel supply the pages of [begin, begin + bytes) in one call; a kernel that
    // cannot leaves them to be supplied a fault at a time.
    void populate(const void* begin, std::size_t bytes) const;
    bool holds(const void* pointer) const {
        const auto* byte = static_cast<const char*>(pointer);
        return m_base != nullptr && byte >= m_base && byte < m_base + m_size;
    }

  private:
    char* m_base = nullptr;
    std::size_t m_size = 0;
    std::atomic<std::size_t> m_used{0};
};

// Takes from a BulkMemory while it lasts, then from the heap; a default one only from the heap.
// Copies of a container go to the heap: only what the memory was made for belongs in it.
template <typename T>
class BulkAllocator {
  public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    BulkAllocator() = default;
    explicit BulkAllocator(std::shared_ptr<BulkMemory> memory) : m_memory(std::move(memory)) {}
    template <typename U>
    BulkAllocator(const BulkAllocator<U>& other) : m_memory(other.memory()) {}

    T* allocate(std::size_t n) {
        void* taken = m_memory ? m_memory->take(n * sizeof(T)) : nullptr;
        return taken != nullptr ? static_cast<T*>(taken) : std::allocator<T>().allocate(n);
    }
    void deallocate(T* pointer, std::size_t n) {
        if (!m_memory || !m_memory->holds(pointer)) {
            std::allocator<T>().deallocate(pointer, n);
        }
    }
    BulkAllocator select_on_container_copy_construction() const { return {}; }

    const std::shared_ptr<BulkMemory>& memory() const { return m_memory; }
    template <typename U>
    bool operator==(const BulkAllocator<U>& other) const {
        return m_memory == other.memory();
    }

  private:
    std::shared_ptr<BulkMemory> m_memory;
};

}  // namespace platform
