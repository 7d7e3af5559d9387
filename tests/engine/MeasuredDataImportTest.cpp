// The raw-CSV reader splits a file into parts read on threads of their own. Whatever the
// file holds, it must read it exactly as the plain line-by-line reader below does: the same
// readings, or the same first fault, named by line and cell.

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>
#include <sstream>

#include "ErrorOf.h"
#include "TempDir.h"
#include "engine/MeasuredDataImport.h"
#include "engine/MeasuredDataStream.h"
#include "platform/NumberText.h"
#include "platform/ScriptedOperatorUi.h"

namespace {

using namespace std::string_literals;
using Table = engine::CCompressionData::Table;

struct Reading {
    std::string error;
    Table test, ratio, phase;
};

bool sameBits(const Table& a, const Table& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size() ||
            std::memcmp(a[i].data(), b[i].data(), a[i].size() * sizeof(float)) != 0) {
            return false;
        }
    }
    return true;
}

bool operator==(const Reading& a, const Reading& b) {
    return a.error == b.error && sameBits(a.test, b.test) && sameBits(a.ratio, b.ratio) &&
           sameBits(a.phase, b.phase);
}

void PrintTo(const Reading& r, std::ostream* out) {
    *out << (r.error.empty() ? "readings of " + std::to_string(r.test.size()) + " levels"
                             : r.error);
}

// The reader as it was before it was split: one line at a time from a stream.
std::string shownAsBefore(std::string_view line) {
    std::string text;
    for (char c : line.substr(0, 80)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            text += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            text += hex;
        }
    }
    return line.size() > 80 ? text + "..." : text;
}

Reading readAsBefore(const std::string& csv, const std::vector<double>& frequencies,
                     const std::vector<double>& ladder) {
    std::istringstream in(csv);
    std::size_t number = 0;
    std::string line;
    const auto next = [&] {
        if (!std::getline(in, line)) {
            return false;
        }
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        return true;
    };
    const auto fault = [&](const std::string& what) {
        return Reading{"in.csv line " + std::to_string(number) + ": " + what, {}, {}, {}};
    };
    const auto split = [](const std::string& text) {
        std::vector<std::string> cells(1);
        for (char c : text) {
            if (c == ',') {
                cells.emplace_back();
            } else {
                cells.back().push_back(c);
            }
        }
        return cells;
    };
    const std::size_t levels = ladder.size();
    if (!next()) {
        return fault("the file is empty");
    }
    auto cells = split(line);
    if (cells[0] != "Freq" || cells.size() != 1 + 3 * levels) {
        return fault("the header does not name the " + std::to_string(levels) +
                     " power levels of the ladder: " + shownAsBefore(line));
    }
    for (std::size_t i = 0; i < levels; ++i) {
        const std::string expected = "Rec Pow(" + platform::generalText(ladder[i]) + ")";
        if (cells[1 + 3 * i] != expected) {
            return fault("header column " + std::to_string(2 + 3 * i) + " is \"" +
                         shownAsBefore(cells[1 + 3 * i]) + "\", the ladder gives \"" + expected +
                         "\"");
        }
    }
    Reading reading{"", Table(levels), Table(levels), Table(levels)};
    std::size_t row = 0;
    while (next()) {
        if (line.empty()) {
            continue;
        }
        cells = split(line);
        if (row >= frequencies.size()) {
            return fault("more frequencies than the " + std::to_string(frequencies.size()) +
                         " the band plan measures");
        }
        const std::string plan = platform::generalText(frequencies[row], 15);
        if (cells[0] != plan) {
            return fault("frequency " + shownAsBefore(cells[0]) + " differs from the band plan's " +
                         plan);
        }
        if (cells.size() != 1 + 3 * levels) {
            return fault("expected " + std::to_string(1 + 3 * levels) + " cells, found " +
                         std::to_string(cells.size()));
        }
        for (std::size_t c = 1; c < cells.size(); ++c) {
            float value;
            const auto& cell = cells[c];
            const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), value);
            if (result.ec != std::errc() || result.ptr != cell.data() + cell.size()) {
                return fault("cell " + std::to_string(c + 1) + " \"" + shownAsBefore(cell) +
                             "\" is not a number");
            }
            Table& table = (c - 1) % 3 == 0   ? reading.test
                           : (c - 1) % 3 == 1 ? reading.ratio
                                              : reading.phase;
            table[(c - 1) / 3].push_back(value);
        }
        ++row;
    }
    if (row != frequencies.size()) {
        return fault("the file ends after " + std::to_string(row) +
                     " frequencies; the band plan measures " + std::to_string(frequencies.size()));
    }
    return reading;
}

// A plan of 40 frequencies (whole numbers of hertz and fractions) and a four-level ladder.
struct Plan {
    platform::ScriptedOperatorUi ui;
    engine::CCompressionData store{ui};
    std::vector<double> frequencies;
    std::vector<double> ladder{-2, -1.5, -1, 0};

    Plan() {
        for (int k = 0; k < 40; ++k) {
            frequencies.push_back(k < 20 ? 1e7 * (k + 1) : 5e8 + k * (2e9 / 39.0));
        }
        store.setFrequencies(frequencies, {});
        store.setPowerLevels(ladder);
    }

    Reading read(const std::string& csv, unsigned parts) {
        Reading reading;
        reading.error = testsupport::errorOf(
            [&] { engine::parseAllMeasuredData(store, csv, "in.csv", parts); });
        if (reading.error == "nothing thrown") {
            reading.error.clear();
        }
        reading.test = store.testMag();
        reading.ratio = store.ratioMag();
        reading.phase = store.phase();
        return reading;
    }

    // Streamed from a file through a buffer a few lines long: whether the fast way took it.
    bool stream(const std::filesystem::path& file, unsigned parts, Reading& reading) {
        const bool taken = engine::streamAllMeasuredData(store, file, parts, 700);
        reading = {"", store.testMag(), store.ratioMag(), store.phase()};
        return taken;
    }
};

std::string text(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// A file as a run writes it, with the odd reading a failed trace read leaves.
std::string healthyCsv(const Plan& plan, std::mt19937& random) {
    std::string csv = "Freq";
    for (double p : plan.ladder) {
        csv += ",Rec Pow(" + text("%g", p) + "),Mag(" + text("%g", p) + "),Phase(" + text("%g", p) +
               ")";
    }
    std::uniform_real_distribution<double> reading(-40, 10);
    for (double f : plan.frequencies) {
        csv += "\n" + text("%.15g", f);
        for (std::size_t c = 0; c < 3 * plan.ladder.size(); ++c) {
            const int odd = static_cast<int>(random() % 200);
            csv += "," + (odd == 0   ? std::string("nan")
                          : odd == 1 ? "-inf"
                                     : text("%.8g", reading(random)));
        }
    }
    return csv + "\n";
}

const std::vector<unsigned> kParts = {1, 2, 3, 7};

}  // namespace

TEST(ThreadedMeasuredDataImport, ReadsEveryFileAsTheLineByLineReader) {
    Plan plan;
    std::mt19937 random(20260419);
    const std::string healthy = healthyCsv(plan, random);
    const Reading expected = readAsBefore(healthy, plan.frequencies, plan.ladder);
    ASSERT_EQ(expected.error, "");
    testsupport::TempDir dir;
    const auto file = dir / "in.csv";
    testsupport::writeFile(file, healthy);
    for (unsigned parts : kParts) {
        EXPECT_EQ(plan.read(healthy, parts), expected) << parts << " parts";
        Reading streamed;
        EXPECT_TRUE(plan.stream(file, parts, streamed)) << parts << " parts";
        EXPECT_EQ(streamed, expected) << parts << " parts";
    }

    // Edits of the kinds files suffer: bytes changed, lost or added, lines cut short, line
    // ends of another system, blank lines, binary garbage.
    const std::string bytes =
        ",,\n\n\r\r-.e9 x\x01\xFF\0"
        "0123456789naif+"s;
    for (int trial = 0; trial < 400; ++trial) {
        std::string csv = healthy;
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % csv.size();
            const char byte = bytes[random() % bytes.size()];
            switch (random() % 5) {
                case 0:
                    csv[at] = byte;
                    break;
                case 1:
                    csv.erase(at, 1 + random() % 3);
                    break;
                case 2:
                    csv.insert(at, 1, byte);
                    break;
                case 3:
                    csv.resize(at);
                    break;
                default:
                    csv.insert(csv.find('\n', at) == std::string::npos ? csv.size()
                                                                       : csv.find('\n', at) + 1,
                               random() % 2 ? "\r\n" : "\n");
            }
            if (csv.empty()) {
                break;
            }
        }
        const Reading before = readAsBefore(csv, plan.frequencies, plan.ladder);
        // Streaming either takes a file the careful reader reads alike, or leaves it to it.
        testsupport::writeFile(file, csv);
        for (unsigned parts : kParts) {
            plan.read(healthy, 1);
            Reading streamed;
            if (plan.stream(file, parts, streamed)) {
                ASSERT_EQ(before.error, "") << "trial " << trial << ", " << parts << " parts";
                ASSERT_EQ(streamed, before) << "trial " << trial << ", " << parts << " parts";
            }
        }
        for (unsigned parts : kParts) {
            // A failed read leaves the healthy readings in place.
            plan.read(healthy, 1);
            const Reading now = plan.read(csv, parts);
            if (before.error.empty()) {
                ASSERT_EQ(now, before) << "trial " << trial << ", " << parts << " parts";
            } else {
                ASSERT_EQ(now.error, before.error)
                    << "trial " << trial << ", " << parts << " parts";
                ASSERT_EQ(now,
                          (Reading{before.error, expected.test, expected.ratio, expected.phase}));
            }
        }
    }
}

TEST(ThreadedMeasuredDataImport, NamesTheFirstFaultByLineAndCell) {
    Plan plan;
    std::mt19937 random(7);
    const std::string healthy = healthyCsv(plan, random);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < healthy.size();) {
        const std::size_t end = healthy.find('\n', at);
        lines.push_back(healthy.substr(at, end - at));
        at = end + 1;
    }
    const auto joined = [](const std::vector<std::string>& parts, const std::string& end) {
        std::string csv;
        for (const auto& line : parts) {
            csv += line + end;
        }
        return csv;
    };
    const auto withCell = [&](std::size_t line, std::size_t cell, const std::string& value) {
        auto edited = lines;
        std::size_t start = 0;
        for (std::size_t c = 1; c < cell; ++c) {
            start = edited[line].find(',', start) + 1;
        }
        edited[line].replace(start, edited[line].find(',', start) - start, value);
        return edited;
    };

    // Windows line ends and blank lines: the same readings, lines counted as the file has them.
    auto spaced = lines;
    spaced.insert(spaced.begin() + 5, "");
    spaced.insert(spaced.begin() + 30, "");
    auto spacedBad = spaced;
    spacedBad[35] = withCell(33, 4, "1.5.")[33];

    const std::string longCell(100, '7');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {joined(spaced, "\r\n"), ""},
        {joined(spacedBad, "\r\n"), "in.csv line 36: cell 4 \"1.5.\" is not a number"},
        {joined(withCell(3, 5, "-1\x01\xFF"), "\n"),
         "in.csv line 4: cell 5 \"-1\\x01\\xFF\" is not a number"},
        {joined(withCell(38, 13, longCell), "\n"),
         "in.csv line 39: cell 13 \"" + longCell.substr(0, 80) + "...\" is not a number"},
        // Two faults in different parts: the earlier one is told.
        {joined(withCell(36, 2, "x"), "\n").replace(healthy.find("\n20000000,") + 1, 1, "3"),
         "in.csv line 3: frequency 30000000 differs from the band plan's 20000000"},
        {healthy.substr(0, healthy.rfind(',')) + "\n",
         "in.csv line 41: expected 13 cells, found 12"},
        {healthy + lines.back() + "\n",
         "in.csv line 42: more frequencies than the 40 the band plan measures"},
        {joined({lines.begin(), lines.begin() + 11}, "\n") + "\n\n",
         "in.csv line 13: the file ends after 10 frequencies; the band plan measures 40"},
        {"", "in.csv line 0: the file is empty"},
        {"\n", "in.csv line 1: the header does not name the 4 power levels of the ladder: "},
        {"Freq,Rec Pow(-2),Mag(-2),Phase(-2),Rec Pow(-1.5),Mag,Phase,Rec Pow(-1),Mag,Phase,"
         "Rec Pow(0.0),Mag,Phase\n",
         "in.csv line 1: header column 11 is \"Rec Pow(0.0)\", the ladder gives \"Rec Pow(0)\""},
    };
    for (const auto& [csv, error] : cases) {
        SCOPED_TRACE(error);
        EXPECT_EQ(readAsBefore(csv, plan.frequencies, plan.ladder).error, error);
        for (unsigned parts : kParts) {
            EXPECT_EQ(plan.read(csv, parts).error, error) << parts << " parts";
        }
    }
}

TEST(ThreadedMeasuredDataImport, ReadsFromAFileOrSaysWhyNot) {
    Plan plan;
    std::mt19937 random(3);
    const std::string healthy = healthyCsv(plan, random);
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "in.csv", healthy);
    engine::readAllMeasuredData(plan.store, dir / "in.csv");
    const Reading expected = readAsBefore(healthy, plan.frequencies, plan.ladder);
    EXPECT_TRUE(sameBits(plan.store.testMag(), expected.test) &&
                sameBits(plan.store.ratioMag(), expected.ratio) &&
                sameBits(plan.store.phase(), expected.phase));
    EXPECT_EQ(
        testsupport::errorOf([&] { engine::readAllMeasuredData(plan.store, dir / "missing.csv"); }),
        "Cannot open the measured data file " + (dir / "missing.csv").string());
}
