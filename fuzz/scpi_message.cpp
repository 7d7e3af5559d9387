// Program messages as the instrument reads them: units, headers and every kind of parameter.
// The first two bytes choose which reader takes each parameter; the rest is the message.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "scpi/Block.h"
#include "scpi/NumberFormat.h"
#include "scpi/ProgramMessage.h"

namespace {

// Splitting, joining with ';' and splitting again must give the same number of units, with each
// unit's text unchanged.
void checkUnitsRejoin(std::string_view message) {
    const auto units = scpi::splitMessageUnits(message);
    std::string joined;
    for (std::string_view unit : units) {
        joined += joined.empty() ? "" : ";";
        joined += unit;
    }
    const auto again = scpi::splitMessageUnits(joined);
    if (again.size() != units.size()) {
        fuzzsupport::mismatch("units joined with ';' and split again", message, joined);
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        fuzzsupport::expectSame("unit after rejoining", units[i], again[i]);
    }
}

// Each parameter a reader takes must read back the same from what the writers make of it.
void readParameter(scpi::ParameterReader& reader, unsigned choice) {
    // The remainder of the choice modulo 6 picks the reader: 0 string, 1 number, 2 boolean, 3
    // block, 4 word, and 5 nextWord.
    switch (choice % 6) {
        case 0: {
            const std::string text = reader.string();
            // The quoted form must read back as the same text with nothing left over, which
            // finish() checks.
            const std::string quoted = scpi::quotedString(text);
            fuzzsupport::mustRead("quoted string", [&] {
                scpi::ParameterReader back(quoted);
                fuzzsupport::expectSame("quoted string", text, back.string());
                back.finish();
            });
            break;
        }
        case 1: {
            const double value = reader.number();
            // Any value number() accepts must be finite; a rejection throws scpi::Error instead.
            if (!std::isfinite(value)) {
                fuzzsupport::mismatch("number() gave a value that is not finite", "", "");
            }
            std::string first;
            // Only the NR3 text has to survive: writing the reread number must give the same
            // characters, not the same double bits.
            scpi::appendNr3(first, value);
            std::string second;
            scpi::appendNr3(second, fuzzsupport::mustRead("NR3 number", [&] {
                                scpi::ParameterReader back(first);
                                return back.number();
                            }));
            fuzzsupport::expectSame("NR3 of a number read back", first, second);
            break;
        }
        case 2:
            reader.boolean();
            break;
        case 3: {
            // The block is written with appendBlock and must read back as the same bytes, with
            // finish() accepting what follows.
            const std::string_view data = reader.block();
            std::string written;
            scpi::appendBlock(written, data);
            fuzzsupport::mustRead("block", [&] {
                scpi::ParameterReader back(written);
                fuzzsupport::expectSame("block", data, back.block());
                back.finish();
            });
            break;
        }
        case 4: {
            const std::string word = reader.word();
            fuzzsupport::mustRead("word", [&] {
                scpi::ParameterReader back(word);
                fuzzsupport::expectSame("word", word, back.word());
            });
            break;
        }
        default: {
            // The word read is thrown away; the only thing checked is whether nextWord reads or
            // throws scpi::Error.
            std::uint16_t word = 0;
            reader.nextWord(word);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // Forms a 16-bit choice word: the first byte is the low half and the second byte the high
    // half.
    const unsigned choices = data[0] | (data[1] << 8);
    const std::string_view message(reinterpret_cast<const char*>(data) + 2, size - 2);
    checkUnitsRejoin(message);
    unsigned shift = 0;
    for (std::string_view unit : scpi::splitMessageUnits(message)) {
        try {
            const scpi::CommandHeader header = scpi::parseHeader(unit);
            scpi::ParameterReader reader(header.parameters);
            // At most eight parameters are read per unit; finish() then decides whether anything
            // left over is acceptable.
            for (int i = 0; i < 8 && !reader.atEnd(); ++i) {
                // The shift steps through 0 to 13 across all units, so successive parameters see
                // different bit windows; for example, choices 258 gives 258 % 6 = 0 (string), then
                // 129 % 6 = 3 (block), then 64 % 6 = 4 (word).
                readParameter(reader, choices >> (shift++ % 14));
            }
            reader.finish();
        } catch (const scpi::Error& error) {
            // Every scpi::Error a unit raises must carry a negative code and a non-empty message.
            if (error.code >= 0 || error.message.empty()) {
                fuzzsupport::mismatch("an error without a negative code and a message",
                                      std::to_string(error.code), error.message);
            }
        }
    }
    return 0;
}
