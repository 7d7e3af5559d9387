#pragma once

// The float of a CSV cell written as [-]digits[.digits], as std::from_chars reads it, in a few
// dozen instructions: measured-data files hold millions of such cells.

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// Reads the number at `first` as std::from_chars does when it is [-]digits[.digits] within 15
// bytes after the sign, ended by anything but a digit or an exponent; 32 bytes from `first`
// must be readable. Returns the end of the number, or nullptr for any other form (exponent,
// sign +, no digits before or after the point, longer): std::from_chars must read that one.
[[gnu::always_inline]] inline const char* cellFloat(const char* first, float& value) {
#if defined(__SSE2__)
    const bool negative = *first == '-';
    const char* at = first + (negative ? 1 : 0);
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i digits = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    // Bytes above 9 once '0' is taken off, or below '0' (wrapped round), are not digits.
    const __m128i over = _mm_subs_epu8(digits, _mm_set1_epi8(9));
    const auto notDigit = static_cast<std::uint32_t>(
        ~_mm_movemask_epi8(_mm_cmpeq_epi8(over, _mm_setzero_si128())) & 0xFFFF);
    const int whole = std::countr_zero(notDigit | 0x10000u);
    if (whole == 16) {
        return nullptr;
    }
    int end = whole;
    int fraction = 0;
    if (at[whole] == '.') {
        end = std::countr_zero((notDigit & (notDigit - 1)) | 0x10000u);
        fraction = end - whole - 1;
        if (fraction == 0) {
            return nullptr;
        }
    }
    // An exponent goes on where the digits end; any other byte there ends the number.
    if (whole == 0 || whole > 7 || end >= 16 || (at[end] | 0x20) == 'e') {
        return nullptr;
    }
    // Runs of digits as eight bytes each, the first digit lowest; a run of fewer moved to the
    // top bytes, so that the bytes after it (and their borrows) fall off.
    const auto digitsAt = [](const char* from) {
        std::uint64_t chunk;
        std::memcpy(&chunk, from, 8);
        return chunk - 0x3030303030303030u;
    };
    const auto eight = [](std::uint64_t chunk) {
        chunk = chunk * 10 + (chunk >> 8);
        return (((chunk & 0x000000FF000000FFu) * 0x000F424000000064u) +
                (((chunk >> 16) & 0x000000FF000000FFu) * 0x0000271000000001u)) >>
               32;
    };
    static constexpr std::uint64_t kPowers[] = {
        1,           10,           100,           1000,           10000,
        100000,      1000000,      10000000,      100000000,      1000000000,
        10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000};
    std::uint64_t mantissa = eight(digitsAt(at) << (8 * (8 - whole)));
    if (fraction > 8) {
        mantissa =
            (mantissa * 100000000 + eight(digitsAt(at + whole + 1))) * kPowers[fraction - 8] +
            eight(digitsAt(at + whole + 9) << (8 * (16 - fraction)));
    } else if (fraction > 0) {
        mantissa =
            mantissa * kPowers[fraction] + eight(digitsAt(at + whole + 1) << (8 * (8 - fraction)));
    }
    // m / 10^k for exact m and 10^k rounds once; that double rounds to the float from_chars
    // gives, double holding more than twice float's precision plus two bits. Times the nearest
    // double to 10^-k instead, the product lies within two units of the last place of the
    // quotient: the same float, unless it is that close to halfway between two floats.
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
    static constexpr double kTenths[] = {1e0,  1e-1, 1e-2,  1e-3,  1e-4,  1e-5,  1e-6, 1e-7,
                                         1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14};
    const auto exact = static_cast<double>(mantissa);
    double magnitude = exact * kTenths[fraction];
    const std::uint64_t belowFloat = std::bit_cast<std::uint64_t>(magnitude) & 0x1FFFFFFFu;
    if (belowFloat - (0x10000000u - 4) <= 8) {
        magnitude = exact / kTens[fraction];
    }
    value = static_cast<float>(negative ? -magnitude : magnitude);
    return at + end;
#else
    (void)first;
    (void)value;
    return nullptr;
#endif
}

}  // namespace platform
