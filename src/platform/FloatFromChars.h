#pragma once

// std::from_chars for a float, with the same value, end and error for every input, several
// times faster on the short decimals that measured-data files are made of.

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace platform {

namespace floatfromchars {

// Adds the run of digits from `at` to before `last` to mantissa, eight at a time where eight
// bytes can be read.
[[gnu::always_inline]] inline const char* addDigits(const char* at, const char* last,
                                                    std::uint64_t& mantissa) {
    static constexpr std::uint64_t kTens[] = {1,      10,      100,      1000,     10000,
                                              100000, 1000000, 10000000, 100000000};
    while (last - at >= 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, at, 8);
        // Per byte, first character lowest: the digit's value, or a set top bit where the byte
        // is not a digit. Borrows and carries only run towards later bytes, past the first
        // non-digit, so they never disturb the digits before it.
        const std::uint64_t values = chunk - 0x3030303030303030u;
        const std::uint64_t notDigit =
            (values | (values + 0x7676767676767676u)) & 0x8080808080808080u;
        const int count = notDigit == 0 ? 8 : std::countr_zero(notDigit) / 8;
        if (count == 0) {
            return at;
        }
        // The digits moved to the top bytes: a run of eight with leading zeros.
        std::uint64_t run = values << (8 * (8 - count));
        run = run * 10 + (run >> 8);
        run = (((run & 0x000000FF000000FFu) * 0x000F424000000064u) +
               (((run >> 16) & 0x000000FF000000FFu) * 0x0000271000000001u)) >>
              32;
        mantissa = mantissa * kTens[count] + run;
        at += count;
        if (count < 8) {
            return at;
        }
    }
    while (at != last && static_cast<unsigned char>(*at - '0') < 10) {
        mantissa = mantissa * 10 + static_cast<unsigned>(*at - '0');
        ++at;
    }
    return at;
}

}  // namespace floatfromchars

// A decimal of at most 15 digits with a power of ten within 10^+-22 is m * 10^e with m and
// 10^|e| exact doubles: one double division or multiplication rounds it correctly, and
// rounding that to float again is still correct, double carrying more than twice float's
// precision plus two bits. Everything else, and every form that is not the plain
// -digits.digits e-digits before a comma or the end, goes to std::from_chars.
[[gnu::always_inline]] inline std::from_chars_result floatFromChars(const char* first,
                                                                    const char* last,
                                                                    float& value) {
    static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    static constexpr double kTenths[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                         1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                         1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
    const char* at = first;
    const bool negative = at != last && *at == '-';
    at += negative ? 1 : 0;
    std::uint64_t mantissa = 0;
    const char* digitsStart = at;
    at = floatfromchars::addDigits(at, last, mantissa);
    const auto wholeDigits = at - digitsStart;
    long fractionDigits = 0;
    if (at != last && *at == '.') {
        const char* fractionStart = ++at;
        at = floatfromchars::addDigits(at, last, mantissa);
        fractionDigits = at - fractionStart;
        if (fractionDigits == 0) {
            return std::from_chars(first, last, value);
        }
    }
    if (wholeDigits == 0 || wholeDigits + fractionDigits > 15) {
        return std::from_chars(first, last, value);
    }
    long exponent = -fractionDigits;
    if (at != last && (*at == 'e' || *at == 'E')) {
        ++at;
        const bool exponentNegative = at != last && *at == '-';
        at += at != last && (*at == '-' || *at == '+') ? 1 : 0;
        const char* exponentStart = at;
        long written = 0;
        while (at != last && static_cast<unsigned char>(*at - '0') < 10 && at - exponentStart < 4) {
            written = written * 10 + (*at - '0');
            ++at;
        }
        if (at == exponentStart || (at != last && static_cast<unsigned char>(*at - '0') < 10)) {
            return std::from_chars(first, last, value);
        }
        exponent += exponentNegative ? -written : written;
    }
    if (exponent < -22 || exponent > 22 || (at != last && *at != ',')) {
        return std::from_chars(first, last, value);
    }
    const auto whole = static_cast<double>(mantissa);
    double magnitude;
    if (exponent >= 0) {
        magnitude = whole * kTens[exponent];
    } else {
        // Dividing is slow. Times the double nearest 10^e, the product is within two units
        // of the last place of the quotient; it rounds to the same float unless it lies that
        // close to halfway between two floats (the top of the 29 bits below float's precision).
        magnitude = whole * kTenths[-exponent];
        const std::uint64_t belowFloat = std::bit_cast<std::uint64_t>(magnitude) & 0x1FFFFFFFu;
        if (belowFloat - (0x10000000u - 4) <= 8) {
            magnitude = whole / kTens[-exponent];
        }
    }
    value = static_cast<float>(negative ? -magnitude : magnitude);
    return {at, std::errc()};
}

}  // namespace platform
