#pragma once

// The float of a CSV cell written as [-]digits[.digits], as std::from_chars reads it, in a few
// dozen instructions: measured-data files hold millions of such cells. Processors with SSSE3
// (all but the oldest x86-64 ones) move and pair the digits in two instructions rather than a
// dozen; cellFloatSsse3 is for callers compiled for it.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <tmmintrin.h>
#endif

namespace platform {

#if defined(__SSE2__)

namespace cellfloat {

// From kKeep + 16 - n, 16 bytes that keep the first n.
inline constexpr unsigned char kKeep[32] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                            255, 255, 255, 255, 255, 0,   0,   0,   0,   0,   0,
                                            0,   0,   0,   0,   0,   0,   0,   0,   0,   0};

// For `whole` digits before the point and the digits' run ending before byte `stop`, the byte
// shuffle that gives them as run() below does: 0 first, the whole digits, the fraction's in
// place of the point and on, zeros from `stop`.
inline constexpr auto kRuns = [] {
    std::array<std::array<std::array<unsigned char, 16>, 17>, 16> runs{};
    for (int whole = 0; whole < 16; ++whole) {
        for (int stop = 0; stop <= 16; ++stop) {
            for (int lane = 0; lane < 16; ++lane) {
                const bool digit = lane > 0 && lane < stop;
                runs[whole][stop][lane] =
                    digit ? static_cast<unsigned char>(lane <= whole ? lane - 1 : lane) : 0x80;
            }
        }
    }
    return runs;
}();

// Where a cell's number is and what it holds, as both readers see it.
struct Shape {
    bool negative;
    const char* at;  // after the sign
    __m128i digits;  // the 16 bytes at `at`, '0' taken off
    int whole;       // digits before the point or the end
    int end;         // the number's length after the sign
    int stop;        // digits run from byte 1 to before this once the point is taken out
};

// False when the cell is not [-]digits[.[digits]] within 15 bytes after the sign.
[[gnu::always_inline]] inline bool shapeOf(const char* first, Shape& shape) {
    shape.negative = *first == '-';
    shape.at = first + (shape.negative ? 1 : 0);
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shape.at));
    shape.digits = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    // Bytes above 9 once '0' is taken off, or below '0' (wrapped round), are not digits.
    const __m128i over = _mm_subs_epu8(shape.digits, _mm_set1_epi8(9));
    const auto notDigit = static_cast<std::uint32_t>(
        ~_mm_movemask_epi8(_mm_cmpeq_epi8(over, _mm_setzero_si128())) & 0xFFFF);
    shape.whole = std::countr_zero(notDigit | 0x10000u);
    const bool point = shape.whole < 16 && shape.at[shape.whole] == '.';
    const int afterPoint = std::countr_zero((notDigit & (notDigit - 1)) | 0x10000u);
    shape.end = point ? afterPoint : shape.whole;
    // The point (or, without one, the byte that ends the number) gives way to the whole digits
    // moved up a byte.
    shape.stop = point ? shape.end : shape.whole + 1;
    // No whole digits, or the window cannot hold the number.
    return ((shape.whole - 1) | (15 - shape.end)) >= 0;
}

// The float from the eight 16-bit pairs of digits of the run (lane 0 the first pair).
[[gnu::always_inline]] inline const char* finish(const Shape& shape, __m128i pairs, float& value) {
    // Fours, then eights of digits by multiply-adds of neighbouring lanes.
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));
    const __m128i eights =
        _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_set1_epi32(0x00012710));
    // At most 15 digits after the zero of the first byte: the value times 10^(15 - whole),
    // exact in a double.
    const auto exact = static_cast<double>(
        static_cast<std::int64_t>(_mm_cvtsi128_si32(eights)) * 100000000 +
        static_cast<std::int64_t>(_mm_cvtsi128_si32(_mm_srli_si128(eights, 4))));
    // exact / 10^k for exact 10^k rounds once; that double rounds to the float from_chars
    // gives, double holding more than twice float's precision plus two bits. Times the nearest
    // double to 10^-k instead, the product lies within two units of the last place of the
    // quotient: the same float, unless it is that close to halfway between two floats.
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
    static constexpr double kTenths[] = {1e0,  1e-1, 1e-2,  1e-3,  1e-4,  1e-5,  1e-6, 1e-7,
                                         1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14};
    const int k = 15 - shape.whole;
    double magnitude = exact * kTenths[k];
    const std::uint64_t belowFloat = std::bit_cast<std::uint64_t>(magnitude) & 0x1FFFFFFFu;
    if (belowFloat - (0x10000000u - 4) <= 8) {
        magnitude = exact / kTens[k];
    }
    value = std::bit_cast<float>(std::bit_cast<std::uint32_t>(static_cast<float>(magnitude)) |
                                 (static_cast<std::uint32_t>(shape.negative) << 31));
    return shape.at + shape.end;
}

}  // namespace cellfloat

// Reads the number at `first` as std::from_chars does when it is [-]digits[.[digits]] within 15
// bytes after the sign; 17 bytes from `first` must be readable. Returns the end of the number,
// or nullptr for any other form (sign +, no digits before the point, longer): std::from_chars
// must read that one. An exponent at the end is not read: the caller, which must see what ends
// the number anyway, leaves such a number to std::from_chars too.
[[gnu::always_inline]] inline const char* cellFloat(const char* first, float& value) {
    cellfloat::Shape shape;
    if (!cellfloat::shapeOf(first, shape)) {
        return nullptr;
    }
    // The digits without the point from the second byte on, the bytes after them zero.
    const auto keep = [](int count) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(cellfloat::kKeep + 16 - count));
    };
    const __m128i wholePart = keep(shape.whole + 1);
    const __m128i run =
        _mm_and_si128(_mm_or_si128(_mm_and_si128(_mm_slli_si128(shape.digits, 1), wholePart),
                                   _mm_andnot_si128(wholePart, shape.digits)),
                      keep(shape.stop));
    const __m128i zero = _mm_setzero_si128();
    const __m128i pairs =
        _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(run, zero), _mm_set1_epi32(0x0001000A)),
                        _mm_madd_epi16(_mm_unpackhi_epi8(run, zero), _mm_set1_epi32(0x0001000A)));
    return cellfloat::finish(shape, pairs, value);
}

// cellFloat for callers compiled for SSSE3, which inline it (always_inline cannot cross
// targets): the same results.
[[gnu::target("ssse3")]] inline const char* cellFloatSsse3(const char* first, float& value) {
    cellfloat::Shape shape;
    if (!cellfloat::shapeOf(first, shape)) {
        return nullptr;
    }
    const __m128i run =
        _mm_shuffle_epi8(shape.digits, _mm_loadu_si128(reinterpret_cast<const __m128i*>(
                                           cellfloat::kRuns[shape.whole][shape.stop].data())));
    const __m128i pairs = _mm_maddubs_epi16(run, _mm_set1_epi16(0x010A));
    return cellfloat::finish(shape, pairs, value);
}

#else

inline const char* cellFloat(const char*, float&) {
    return nullptr;
}

#endif

}  // namespace platform
