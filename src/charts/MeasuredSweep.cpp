/*
 * Reads one row of a measured-data CSV. The header is checked field by field against repeating Rec
 * Pow, Mag and Phase triples. Then the first field of every data line is read to find the
 * frequency nearest the one asked for, and only that line's readings are parsed. Errors are
 * std::string texts naming the file and line.
 */
#include "charts/MeasuredSweep.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace charts {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// The whole trimmed field must be a number, so trailing text such as "5x" fails.
bool numberOf(std::string_view field, double& value) {
    field = trimmed(field);
    const char* end = field.data() + field.size();
    const auto [at, ec] = std::from_chars(field.data(), end, value);
    return ec == std::errc() && at == end;
}

// The text between "Name(" and ")" of a header field, or false.
bool nameIn(std::string_view field, std::string_view name, std::string& inside) {
    field = trimmed(field);
    // The field needs at least the name, "(" and ")": "Mag(-10 dBm)" with name "Mag" gives "-10
    // dBm", and "Mag()" gives an empty string.
    if (field.size() < name.size() + 2 || field.substr(0, name.size()) != name ||
        field[name.size()] != '(' || field.back() != ')') {
        return false;
    }
    inside = std::string(field.substr(name.size() + 1, field.size() - name.size() - 2));
    return true;
}

}  // namespace

MeasuredSweep readMeasuredSweep(std::string_view csv, double frequency,
                                const std::string& fileName) {
    const auto fail = [&fileName](std::size_t line, const std::string& what) {
        return std::string(fileName + " line " + std::to_string(line) + ": " + what);
    };
    // Without a newline the whole text is the header and there are no rows.
    std::size_t lineEnd = csv.find('\n');
    const std::string_view header = csv.substr(0, lineEnd);
    MeasuredSweep sweep;
    std::size_t fieldStart = header.find(',');
    if (trimmed(header.substr(0, fieldStart)) != "Freq") {
        throw fail(1, "expected the header \"Freq,Rec Pow(p),Mag(p),Phase(p),...\"");
    }
    static constexpr std::string_view kNames[] = {"Rec Pow", "Mag", "Phase"};
    std::size_t column = 0;
    // fieldStart steps through each comma in turn; the last field runs to npos, which substr clips
    // to the end of the header.
    while (fieldStart != std::string_view::npos) {
        const std::size_t next = header.find(',', fieldStart + 1);
        const std::string_view field = header.substr(fieldStart + 1, next - fieldStart - 1);
        std::string power;
        // Column 0 must be Rec Pow, 1 Mag, 2 Phase, 3 Rec Pow again, and so on.
        if (!nameIn(field, kNames[column % 3], power)) {
            throw fail(1, "column " + std::to_string(column + 2) + " is \"" +
                              std::string(trimmed(field)) + "\"; expected " +
                              std::string(kNames[column % 3]) + "(...)");
        }
        if (column % 3 == 0) {
            // Only the Rec Pow field of a triple names its power.
            sweep.powerNames.push_back(power);
        }
        ++column;
        fieldStart = next;
    }
    // A header such as "Freq,Rec Pow(0),Mag(0)" has 2 columns and is refused here, so the readings
    // below always fill the three vectors equally.
    if (column == 0 || column % 3 != 0) {
        throw fail(1, "the header has " + std::to_string(column) +
                          " reading columns; expected Rec Pow, Mag and Phase for each power");
    }

    // The nearest row, found from each line's first field alone.
    std::string_view best;
    std::size_t bestLine = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    std::size_t lineNumber = 1;
    // Stops at the end of the text, including after a final newline with nothing following it.
    while (lineEnd != std::string_view::npos && lineEnd + 1 < csv.size()) {
        const std::size_t start = lineEnd + 1;
        lineEnd = csv.find('\n', start);
        const std::string_view line = csv.substr(start, lineEnd - start);
        ++lineNumber;
        // Blank lines are skipped but still counted, so line numbers in errors match the file.
        if (trimmed(line).empty()) {
            continue;
        }
        double rowFrequency = 0;
        if (!numberOf(line.substr(0, line.find(',')), rowFrequency)) {
            throw fail(lineNumber, "the frequency is not a number");
        }
        // Only a strictly nearer row wins, so of two equally near rows the earlier one is taken.
        // Every row's frequency must parse, even when its readings are never read.
        if (std::fabs(rowFrequency - frequency) < bestDistance) {
            bestDistance = std::fabs(rowFrequency - frequency);
            best = line;
            bestLine = lineNumber;
            // The sweep reports the frequency of the row taken, not the one asked for.
            sweep.frequency = rowFrequency;
        }
    }
    if (bestLine == 0) {
        throw fail(lineNumber, "no measured rows after the header");
    }
    std::size_t at = best.find(',');
    std::vector<double>* targets[] = {&sweep.received, &sweep.magnitude, &sweep.phase};
    // Exactly as many readings as the header has columns are read; any fields past them are
    // ignored.
    for (std::size_t c = 0; c < column; ++c) {
        if (at == std::string_view::npos) {
            throw fail(bestLine, "has " + std::to_string(c) + " readings; the header names " +
                                     std::to_string(column));
        }
        const std::size_t next = best.find(',', at + 1);
        double value = 0;
        if (!numberOf(best.substr(at + 1, next - at - 1), value)) {
            throw fail(bestLine, "reading " + std::to_string(c + 1) + " is not a number");
        }
        // Readings cycle into received, magnitude and phase, in the order of kNames.
        targets[c % 3]->push_back(value);
        at = next;
    }
    return sweep;
}

double parseFrequency(const std::string& text) {
    static constexpr std::pair<std::string_view, double> kUnits[] = {
        {"GHz", 1e9}, {"MHz", 1e6}, {"kHz", 1e3}, {"Hz", 1}};
    std::string_view number = trimmed(text);
    double scale = 1;
    // GHz, MHz and kHz are tried before Hz, because each of them also ends in "Hz".
    for (const auto& [unit, factor] : kUnits) {
        // Some text must remain before the unit; a text that is only a unit still fails as a
        // number below.
        if (number.size() > unit.size() && number.substr(number.size() - unit.size()) == unit) {
            number = trimmed(number.substr(0, number.size() - unit.size()));
            scale = factor;
            break;
        }
    }
    double value = 0;
    // Zero, negative values and products that overflow are all refused: "2500 MHz" gives 2.5e9,
    // and "-1GHz" raises.
    if (!numberOf(number, value) || !std::isfinite(value * scale) || value <= 0) {
        throw std::string("--frequency \"" + text +
                          "\" is not a positive frequency; give Hz or a unit, e.g. 2.5e9 or "
                          "2.5GHz");
    }
    return value * scale;
}

}  // namespace charts
