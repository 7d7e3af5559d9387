#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/CellFloat.h"
#include "platform/FloatFromChars.h"

namespace {

// Same value (to the bit), same end, same error as std::from_chars, on the text up to `last`.
void expectSameAsStandard(const std::string& text) {
    float ours = 1.25f, standard = 1.25f;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto a = platform::floatFromChars(first, last, ours);
    const auto b = std::from_chars(first, last, standard);
    ASSERT_EQ(a.ec, b.ec) << '"' << text << '"';
    ASSERT_EQ(a.ptr - first, b.ptr - first) << '"' << text << '"';
    ASSERT_EQ(std::memcmp(&ours, &standard, sizeof ours), 0)
        << '"' << text << "\": " << ours << " vs " << standard;
}

}  // namespace

TEST(FloatFromChars, ReadsEveryTextAsTheStandardReaderAndTheCellReaderAgreesOrDeclines) {
    std::vector<std::string> texts = {
        "",      "-",       "0",    "-0",    "-0.0",    "1.",    ".5",    "-.5",  "1e",    "1e+",
        "1e-",   "1e5",     "1E-5", "1e+05", "1e00005", "1e-22", "1e22",  "1e23", "1e-23", "3.5e38",
        "1e-46", "1.4e-45", "nan",  "-inf",  "1.5x",    "1.5,2", "1.5\r", "+1",   " 1",    "0x1p3"};
    texts.insert(texts.end(), {"123456789012345", "1234567890123456", "0.000000000000001",
                               "3.4028235e38", "infinity", "16777217", "-16777217.0", "33554435",
                               "1.00000005960464477539062", "7.0064923e-46"});
    // ':' follows '9': one past the digits, in the mantissa and the exponent.
    texts.insert(texts.end(), {"1:", "1.5:", "1e1:"});
    for (const std::string& text : texts) {
        expectSameAsStandard(text);
    }

    // Decimals as files write them and odder ones: few and many digits, points anywhere,
    // exponents near and past the fast path's reach, halfway cases of float's rounding.
    std::mt19937_64 random(1903);
    const std::string tails[] = {"", ",", ",7", "\n", "e", "x", "."};
    for (int trial = 0; trial < 300000; ++trial) {
        std::string text = random() % 4 == 0 ? "-" : "";
        const int digits = 1 + static_cast<int>(random() % 18);
        const int point = static_cast<int>(random() % (digits + 2));
        for (int d = 0; d < digits; ++d) {
            if (d == point) {
                text += '.';
            }
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 3 == 0) {
            text += random() % 2 ? "e" : "E";
            text += random() % 2 ? "-" : (random() % 2 ? "+" : "");
            text += std::to_string(random() % 50);
        }
        if (trial % 5 == 0) {
            // Exactly between two floats: a 24-bit odd integer times a power of two, plus half.
            const auto odd = (random() % (1u << 24)) | (1u << 24) | 1u;
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.17g",
                          static_cast<double>(odd) / 2.0 *
                              std::ldexp(1.0, static_cast<int>(random() % 40) - 20));
            text = buffer;
        }
        text += tails[random() % std::size(tails)];
        expectSameAsStandard(text);
    }

    // The cell reader either declines, stops at an exponent, or agrees with std::from_chars to
    // the bit and the byte, on measured-data cells and on everything near their form; it must
    // take the common ones.
    random.seed(1907);
    const std::string alphabet = "0123456789.-+eE,\r\nx";
    int taken = 0;
    int plain = 0;
    const bool ssse3 = __builtin_cpu_supports("ssse3");
    for (int trial = 0; trial < 400000; ++trial) {
        std::string text;
        if (trial % 2 == 0) {
            char buffer[64];
            const double magnitude = std::ldexp(static_cast<double>(random() % 1000000007),
                                                static_cast<int>(random() % 50) - 40);
            std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(random() % 12),
                          random() % 2 ? -magnitude : magnitude);
            text = buffer;
            // The form it is made for: at most 7 whole digits, 15 bytes after the sign.
            const std::string digits = text.substr(text[0] == '-' ? 1 : 0);
            plain += digits.size() <= 15 && digits.find('.') <= 7 ? 1 : 0;
        } else {
            for (std::size_t n = random() % 18; n > 0; --n) {
                text += alphabet[random() % alphabet.size()];
            }
        }
        text += ",0123456789012345678901234567890123456789";
        float fast = 1.25f, standard = 1.25f;
        const char* end = platform::cellFloat(text.data(), fast);
        // The SSSE3 reader answers as the other does, to the bit.
        if (ssse3) {
            float other = 1.25f;
            ASSERT_EQ(platform::cellFloatSsse3(text.data(), other), end) << '"' << text << '"';
            ASSERT_EQ(std::memcmp(&fast, &other, sizeof fast), 0) << '"' << text << '"';
        }
        // An exponent after the digits is the caller's to leave to std::from_chars.
        if (end == nullptr || (*end | 0x20) == 'e') {
            continue;
        }
        ++taken;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), standard);
        ASSERT_EQ(read.ec, std::errc()) << '"' << text << '"';
        ASSERT_EQ(end, read.ptr) << '"' << text << '"';
        ASSERT_EQ(std::memcmp(&fast, &standard, sizeof fast), 0)
            << '"' << text << "\": " << fast << " vs " << standard;
    }
    EXPECT_GE(taken, plain);
}
