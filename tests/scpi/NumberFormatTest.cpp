/*
 * Checks the SCPI number formatting and decoding in scpi/NumberFormat.h against fixed
 * expectations. appendNr3 is held to snprintf's "%+.11E" output on hand-picked edge values and
 * 200000 generated ones. appendValues in ASCII must equal those NR3 strings joined by commas. The
 * binary formats are pinned to the definite-length block header and to the byte order each
 * ByteOrder gives. decodeValues is checked on the ASCII number forms it accepts and on the exact
 * error code and text for each malformed response.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>

#include "ScpiErrorCode.h"
#include "scpi/NumberFormat.h"

namespace {

using scpi::ByteOrder;
using scpi::DataFormat;
using scpitest::scpiErrorOf;

TEST(ScpiNumbers, Nr3IsPrintfByteForByte) {
    // Ties at the 13th digit, a carry into the exponent, denormals, infinities, NaNs.
    std::vector<double> values = {
        0.0,      -0.0,      100000000000.5, 999999999999.5, 1e300,
        DBL_MAX,  DBL_MIN,   DBL_TRUE_MIN,   -25.0,          -DBL_TRUE_MIN * 12345,
        HUGE_VAL, -HUGE_VAL, std::nan(""),   -std::nan("")};
    // A fixed seed keeps the generated values the same from run to run, so a failure can be
    // reproduced.
    std::mt19937_64 random(20240607);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    for (int i = 0; i < 100000; ++i) {
        // Reinterpreting random 64-bit patterns as doubles reaches every class of value, including
        // denormals, infinities and NaNs with arbitrary signs and payloads.
        values.push_back(std::bit_cast<double>(random()));
        // The exponent is random() % 629 - 320, so it runs from -320 to 308. With a mantissa in
        // (-10, 10), this spans denormals such as 5 * 10^-320 up to products past DBL_MAX, which
        // become infinity.
        values.push_back(mantissa(random) * std::pow(10.0, static_cast<int>(random() % 629) - 320));
    }
    std::string expected;
    for (double value : values) {
        char nr3[64];
        // snprintf is the reference. "%+.11E" always prints a sign and 12 significant digits, for
        // example -25.0 as "-2.50000000000E+01". Whatever it does with ties, carries and
        // non-finite values is what appendNr3 must reproduce exactly.
        std::snprintf(nr3, sizeof nr3, "%+.11E", value);
        std::string ours;
        scpi::appendNr3(ours, value);
        // ASSERT stops at the first mismatch, so 200000 values cannot flood the report.
        ASSERT_EQ(nr3, ours);
        // Builds the comma-separated list with no leading comma.
        expected += (expected.empty() ? "" : ",") + ours;
    }
    std::string joined;
    // appendValues in ASCII must give exactly the joined NR3 strings, so it cannot format a value
    // differently from appendNr3.
    scpi::appendValues(joined, values, DataFormat::Ascii, ByteOrder::Normal);
    EXPECT_EQ(expected, joined);
}

// The round trip in each order is the fuzz target's; here, which order is which.
TEST(ScpiNumbers, RealBlocksAreBigEndianUnlessSwapped) {
    // Both blocks go into one string, so the second call also shows that appendValues appends
    // rather than replaces.
    std::string one;
    scpi::appendValues(one, std::vector<double>{1.0}, DataFormat::Real64, ByteOrder::Normal);
    scpi::appendValues(one, std::vector<double>{1.0}, DataFormat::Real32, ByteOrder::Swapped);
    // The literal holds NUL bytes, so its length, 18, is passed explicitly. "#18" announces one
    // length digit and 8 data bytes, making the Real64 block 11 bytes long. "#14" announces the 4
    // Real32 bytes, written in swapped order.
    EXPECT_EQ(std::string("#18\x3f\xf0\0\0\0\0\0\0#14\0\0\x80\x3f", 18), one);
    // The first 11 bytes are the Real64 block alone. A trailing "\r\n" after it is accepted as a
    // terminator rather than counted as surplus bytes.
    EXPECT_EQ(std::vector<double>{1.0}, scpi::decodeValues(one.substr(0, 11) + "\r\n",
                                                           DataFormat::Real64, ByteOrder::Normal));
    // The rest, from offset 11, is the Real32 block, read back with the same Swapped order it was
    // written in.
    EXPECT_EQ(std::vector<double>{1.0},
              scpi::decodeValues(one.substr(11), DataFormat::Real32, ByteOrder::Swapped));
}

TEST(ScpiNumbers, DecodesAsciiInAnyNumericFormAndNamesWhatIsWrong) {
    // Blanks around values, an explicit exponent sign and a missing leading digit are accepted.
    // The non-decimal forms convert by their letter: #HFF is 255, #q17 is 1*8+7 = 15 with the
    // letter in lower case, and #B101 is 5.
    EXPECT_EQ((std::vector<double>{1500, -2, 0.25, 255, 15, 5}),
              scpi::decodeValues(" +1.5E+3,-2, .25 ,#HFF,#q17,#B101\n", DataFormat::Ascii,
                                 ByteOrder::Normal));
    // Values are counted from 1, so the empty field in "1,,2" is value 2. "#210" declares a
    // two-digit length of 10, which is not a multiple of 8. A byte after a block is an error here,
    // even though "\r\n" was not.
    const std::tuple<std::string, DataFormat, const char*> cases[] = {
        {"1,,2", DataFormat::Ascii, "-104: Data type error; value 2 (\"\") is not a number"},
        {"+-1", DataFormat::Ascii, "-104: Data type error; value 1 (\"+-1\") is not a number"},
        {"#210" + std::string(10, 'x'), DataFormat::Real64,
         "-161: Invalid block data; block of 10 bytes is not a whole number of 8-byte values"},
        {"#14abc", DataFormat::Real32,
         "-161: Invalid block data; block announces 4 bytes but only 3 arrived"},
        {"#14abcd;", DataFormat::Real32,
         "-161: Invalid block data; 1 bytes follow the block of 4 bytes"},
        {"1.0", DataFormat::Real32,
         "-104: Data type error; a REAL,32 response is a block starting with #"},
    };
    // Streaming the response into the assertion names the failing case in the report.
    for (const auto& [response, format, error] : cases) {
        EXPECT_EQ(error,
                  scpiErrorOf([&] { scpi::decodeValues(response, format, ByteOrder::Normal); }))
            << response;
    }
}

}  // namespace
