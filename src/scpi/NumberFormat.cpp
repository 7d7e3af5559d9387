/*
 * Converts values between text and the instrument's three data formats. appendValues writes an
 * ASCII list of NR3 numbers, or a REAL,32 or REAL,64 definite-length block in either byte order.
 * decodeValues reads such a response back into doubles and throws an scpi::Error with an SCPI code
 * when the response is malformed. Output goes through writeNr3 and writeReals, and input through
 * parseValue and readBits. Both directions apply the same byte-order rule, with NORM as
 * big-endian.
 */
#include "scpi/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "scpi/Block.h"
#include "scpi/ProgramMessage.h"

namespace scpi {
namespace {

// "+d.dddddddddddE+ddd" is 19 characters; NaN and infinities are shorter.
constexpr std::size_t nr3Bytes = 19;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Strips blanks at both ends, so a response read with its terminator still parses.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Writes one NR3 number at `p` (room for nr3Bytes) and returns its end. to_chars gives
// printf's digits; printf also writes a "+" and upper-case letters.
char* writeNr3(char* p, double value) {
    // to_chars writes one place to the right, leaving p[0] for the sign. Example: 1.5 becomes
    // "1.50000000000e+00" at p+1, then "+1.50000000000E+00".
    char* first = p;
    auto [end, ec] =
        std::to_chars(p + 1, p + 1 + nr3Bytes, value, std::chars_format::scientific, 11);
    // A negative number brings its own '-', so the text moves one place left into the free slot,
    // and the end moves with it.
    if (p[1] == '-') {
        std::copy(p + 1, end, p);
        --end;
    } else {
        *p = '+';
    }
    // The scan starts after the sign; the only letters are the exponent mark and the letters of
    // inf or nan.
    for (char* c = first + 1; c < end; ++c) {
        if (*c >= 'a' && *c <= 'z') {
            *c = static_cast<char>(*c - 'a' + 'A');
        }
    }
    return end;
}

// Written out so that the compiler makes each one instruction.
constexpr std::uint32_t byteSwapped(std::uint32_t v) {
    // Example: 0x11223344 becomes 0x44332211.
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

// Swaps each 32-bit half and exchanges the two halves.
constexpr std::uint64_t byteSwapped(std::uint64_t v) {
    return (std::uint64_t{byteSwapped(static_cast<std::uint32_t>(v))} << 32) |
           byteSwapped(static_cast<std::uint32_t>(v >> 32));
}

// One store per value, no per-byte work: a trace of 100,001 points goes out at memory speed.
template <typename Float, bool swap, typename Value>
void writeReals(char* p, std::span<const Value> values) {
    using Bits = std::conditional_t<sizeof(Float) == 4, std::uint32_t, std::uint64_t>;
    for (const Value value : values) {
        // bit_cast takes the IEEE bits after the value is narrowed to Float, so a double sent as
        // REAL,32 loses precision here.
        Bits bits = std::bit_cast<Bits>(static_cast<Float>(value));
        if constexpr (swap) {
            bits = byteSwapped(bits);
        }
        // memcpy lets p be unaligned inside the string.
        std::memcpy(p, &bits, sizeof bits);
        p += sizeof bits;
    }
}

// Bytes are swapped exactly when the requested order differs from the host's: NORM on a
// little-endian host, the other order on a big-endian one.
template <typename Float, typename Value>
void writeReals(char* p, std::span<const Value> values, ByteOrder order) {
    // NORM is big-endian.
    if ((order == ByteOrder::Normal) != (std::endian::native == std::endian::big)) {
        writeReals<Float, true>(p, values);
    } else {
        writeReals<Float, false>(p, values);
    }
}

template <typename Bits>
Bits readBits(const char* p, ByteOrder order) {
    // Builds the value one byte at a time, so the result is the same on any host and p need not be
    // aligned. Example: bytes 3F 80 00 00 in NORM order give 0x3F800000, the float 1.0.
    Bits bits = 0;
    for (std::size_t i = 0; i < sizeof(Bits); ++i) {
        std::size_t shift = order == ByteOrder::Normal ? 8 * (sizeof(Bits) - 1 - i) : 8 * i;
        bits |= static_cast<Bits>(static_cast<std::uint8_t>(p[i])) << shift;
    }
    return bits;
}

template <typename Value>
void appendAll(std::string& out, std::span<const Value> values, DataFormat format,
               ByteOrder order) {
    std::size_t start = out.size();
    if (format == DataFormat::Ascii) {
        // Sized for the worst case, each number plus a comma, then cut back to what was written;
        // an empty span appends nothing.
        out.resize(start + values.size() * (nr3Bytes + 1));
        char* p = out.data() + start;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) {
                *p++ = ',';
            }
            p = writeNr3(p, static_cast<double>(values[i]));
        }
        out.resize(static_cast<std::size_t>(p - out.data()));
        return;
    }
    std::size_t size = format == DataFormat::Real32 ? 4 : 8;
    // The header announces the data byte count; for example, three values as REAL,32 announce 12.
    appendBlockHeader(out, values.size() * size);
    start = out.size();
    out.resize(start + values.size() * size);
    if (format == DataFormat::Real32) {
        writeReals<float>(out.data() + start, values, order);
    } else {
        writeReals<double>(out.data() + start, values, order);
    }
}

// The position is given 1-based and the text is cut to 40 characters.
Error notANumber(std::size_t index, std::string_view text) {
    return Error{-104, "Data type error; value " + std::to_string(index + 1) + " (\"" +
                           std::string(text.substr(0, 40)) + "\") is not a number"};
}

double parseValue(std::string_view text, std::size_t index) {
    const char* first = text.data();
    const char* last = first + text.size();
    // A '#' prefix takes an unsigned integer in base 16, 8 or 2; `| 0x20` folds the letter to
    // lower case, so "#hFF" and "#HFF" both give 255.
    if (text.size() > 2 && text[0] == '#') {
        int base = 0;
        switch (text[1] | 0x20) {
            case 'h':
                base = 16;
                break;
            case 'q':
                base = 8;
                break;
            case 'b':
                base = 2;
                break;
        }
        std::uint64_t value = 0;
        auto [end, ec] = std::from_chars(first + 2, last, value, base == 0 ? 10 : base);
        // Any other letter leaves base at 0 and fails; the digits must reach the end of the item.
        if (base == 0 || ec != std::errc() || end != last) {
            throw notANumber(index, text);
        }
        return static_cast<double>(value);
    }
    // from_chars for double takes no leading '+', so one is dropped; "+-" keeps its '+' so the
    // item still fails, and so does a lone "+".
    if (last - first > 1 && *first == '+' && first[1] != '-') {
        ++first;
    }
    double value = 0.0;
    auto [end, ec] = std::from_chars(first, last, value);
    // The whole item must be a number: "1.5V" and an empty item both fail.
    if (ec != std::errc() || end != last || first == last) {
        throw notANumber(index, text);
    }
    return value;
}

std::vector<double> decodeAscii(std::string_view text) {
    std::vector<double> values;
    if (text.empty()) {
        return values;
    }
    // One value per comma plus one, so the vector does not regrow.
    values.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = std::min(text.find(',', start), text.size());
        std::string_view item = text.substr(start, comma - start);
        // An empty item, as in "1,,2" or after a trailing comma, fails and names the missing
        // value's position.
        values.push_back(parseValue(trimmed(item), values.size()));
        if (comma == text.size()) {
            return values;
        }
        start = comma + 1;
    }
}

std::vector<double> decodeReal(std::string_view text, std::size_t size, ByteOrder order) {
    // The checks run in order: leading '#', complete header, all announced data present, only
    // blanks after, whole number of values.
    if (text.empty() || text.front() != '#') {
        throw Error{-104, "Data type error; a REAL," + std::to_string(8 * size) +
                              " response is a block starting with #"};
    }
    auto header = readBlockHeader(text);
    if (!header) {
        throw Error{-161, "Invalid block data; the block header is cut short"};
    }
    std::size_t available = text.size() - std::min(text.size(), header->headerBytes);
    if (available < header->dataBytes) {
        throw Error{-161, "Invalid block data; block announces " +
                              std::to_string(header->dataBytes) + " bytes but only " +
                              std::to_string(available) + " arrived"};
    }
    // A response read off the wire may still end with its newline, or CR LF.
    std::string_view after = text.substr(header->headerBytes + header->dataBytes);
    if (!trimmed(after).empty()) {
        throw Error{-161, "Invalid block data; " + std::to_string(after.size()) +
                              " bytes follow the block of " + std::to_string(header->dataBytes) +
                              " bytes"};
    }
    // Example: 12 bytes read as REAL,64 fail here.
    if (header->dataBytes % size != 0) {
        throw Error{-161, "Invalid block data; block of " + std::to_string(header->dataBytes) +
                              " bytes is not a whole number of " + std::to_string(size) +
                              "-byte values"};
    }
    std::vector<double> values(header->dataBytes / size);
    const char* p = text.data() + header->headerBytes;
    for (double& value : values) {
        value = size == 4 ? std::bit_cast<float>(readBits<std::uint32_t>(p, order))
                          : std::bit_cast<double>(readBits<std::uint64_t>(p, order));
        p += size;
    }
    return values;
}

}  // namespace

void appendNr3(std::string& out, double value) {
    // writeNr3 lets to_chars write from buffer + 1 with nr3Bytes of room, hence one byte more than
    // the longest number.
    char buffer[nr3Bytes + 1];
    out.append(buffer, writeNr3(buffer, value));
}

void appendValues(std::string& out, std::span<const double> values, DataFormat format,
                  ByteOrder order) {
    appendAll(out, values, format, order);
}

void appendValues(std::string& out, std::span<const float> values, DataFormat format,
                  ByteOrder order) {
    appendAll(out, values, format, order);
}

std::vector<double> decodeValues(std::string_view response, DataFormat format, ByteOrder order) {
    switch (format) {
        case DataFormat::Real32:
            return decodeReal(response, 4, order);
        case DataFormat::Real64:
            return decodeReal(response, 8, order);
        case DataFormat::Ascii:
            break;
    }
    // ASCII responses are trimmed first, so a trailing newline does not join the last item; an
    // all-blank response gives no values.
    return decodeAscii(trimmed(response));
}

}  // namespace scpi
