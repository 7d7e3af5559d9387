#pragma once

// The commas and line feeds of CSV text in order, found 64 bytes at a time. A reader that takes
// each cell's start from here rather than from where the cell before ended can read the next
// cell before it has finished the last one.

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

class SeparatorScan {
  public:
    // Separators from just after `at` on. The 64 bytes from there, and from each block the scan
    // goes on to, must be readable: the text's last separator needs 63 bytes of slack after it.
    [[gnu::always_inline]] void startAfter(const char* at) {
        m_block = at + 1;
        m_bits = separatorsIn(m_block);
    }

    // The next separator.
    [[gnu::always_inline]] const char* next() {
        while (m_bits == 0) {
            m_block += 64;
            m_bits = separatorsIn(m_block);
        }
        const char* separator = m_block + static_cast<unsigned>(std::countr_zero(m_bits));
        m_bits &= m_bits - 1;
        return separator;
    }

  private:
    [[gnu::always_inline]] static std::uint64_t separatorsIn(const char* block) {
#if defined(__SSE2__)
        const auto sixteen = [block](int i) -> std::uint64_t {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i));
            const __m128i separators = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')),
                                                    _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
            return static_cast<std::uint16_t>(_mm_movemask_epi8(separators));
        };
        return sixteen(0) | sixteen(1) << 16 | sixteen(2) << 32 | sixteen(3) << 48;
#else
        std::uint64_t bits = 0;
        for (int i = 0; i < 64; ++i) {
            bits |= static_cast<std::uint64_t>(block[i] == ',' || block[i] == '\n') << i;
        }
        return bits;
#endif
    }

    const char* m_block = nullptr;
    std::uint64_t m_bits = 0;
};

}  // namespace platform
