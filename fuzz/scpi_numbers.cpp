// Trace data replies in each format and byte order: decoded, written again and decoded again.
// The first byte chooses the format and byte order; the rest is the reply.

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "scpi/NumberFormat.h"
#include "scpi/ProgramMessage.h"

namespace {

// Any two NaNs count as equal whatever their payload; every other pair must match bit for bit, so
// +0 and -0 differ.
bool sameValue(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) ||
           std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // The format comes from the first byte modulo 3 and the byte order from bit 2; for example, 6
    // gives format 0, and 6 & 4 is set, so the order is Swapped.
    const auto format = static_cast<scpi::DataFormat>(data[0] % 3);
    const auto order = (data[0] & 4) ? scpi::ByteOrder::Swapped : scpi::ByteOrder::Normal;
    const std::string_view reply(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<double> values;
    try {
        values = scpi::decodeValues(reply, format, order);
    } catch (const scpi::Error& error) {
        // Only -104 and -161 are accepted as rejections of a reply; any other code counts as a
        // mismatch.
        if (error.code != -104 && error.code != -161) {
            fuzzsupport::mismatch("an error other than -104 or -161", std::to_string(error.code),
                                  error.message);
        }
        return 0;
    }
    std::string written;
    // Values that were decoded once must be written and decoded again without an error, giving the
    // same count.
    scpi::appendValues(written, values, format, order);
    std::vector<double> again;
    try {
        again = scpi::decodeValues(written, format, order);
    } catch (const scpi::Error& error) {
        fuzzsupport::mismatch("written values read back", std::to_string(error.code),
                              error.message);
    }
    if (again.size() != values.size()) {
        fuzzsupport::mismatch("value count after writing", std::to_string(values.size()),
                              std::to_string(again.size()));
    }
    // For text, the first decoding may carry more digits than NR3 writes, so the check compares
    // the first writing with the second rather than the values.
    if (format == scpi::DataFormat::Ascii) {
        // NR3 keeps 12 digits: the second writing must equal the first.
        std::string rewritten;
        scpi::appendValues(rewritten, again, format, order);
        fuzzsupport::expectSame("NR3 text written twice", written, rewritten);
        return 0;
    }
    // The binary formats must give back each value exactly, compared by sameValue.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!sameValue(values[i], again[i])) {
            fuzzsupport::mismatch("a REAL value after writing", std::to_string(values[i]),
                                  std::to_string(again[i]));
        }
    }
    return 0;
}
