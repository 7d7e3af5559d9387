// The raw-CSV reader splits a file into parts read on threads of their own. Every split must
// read a file as one part does: the same readings, or the same first fault, named by line and
// cell, with the readings before it left in place. Files edited at random are the fuzz
// target's.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "ErrorOf.h"
#include "TempDir.h"
#include "engine/MeasuredDataImport.h"
#include "engine/MeasuredDataStream.h"
#include "platform/ScriptedOperatorUi.h"

namespace {

using Table = engine::CCompressionData::Table;

// The first fault, or none, and the readings' bits (so that a NaN equals itself).
struct Reading {
    std::string error;
    std::string bits;
    bool operator==(const Reading&) const = default;
};

void PrintTo(const Reading& r, std::ostream* out) {
    *out << (r.error.empty() ? std::to_string(r.bits.size()) + " bytes of readings" : r.error);
}

std::string bitsOf(const std::vector<const Table*>& tables) {
    std::string bits;
    for (const Table* table : tables) {
        for (const auto& row : *table) {
            bits.append(reinterpret_cast<const char*>(row.data()), row.size() * sizeof(float));
            bits += '|';
        }
        bits += '/';
    }
    return bits;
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
        reading.bits = bitsOf({&store.testMag(), &store.ratioMag(), &store.phase()});
        return reading;
    }

    // Streamed from a file through a buffer a few lines long: whether the fast way took it.
    bool stream(const std::filesystem::path& file, unsigned parts, Reading& reading) {
        const bool taken = engine::streamAllMeasuredData(store, file, parts, 700);
        reading = {"", bitsOf({&store.testMag(), &store.ratioMag(), &store.phase()})};
        return taken;
    }
};

std::string text(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// A file as a run writes it, with the odd reading a failed trace read leaves; expected gets
// the readings as written.
std::string healthyCsv(const Plan& plan, std::mt19937& random, Reading& expected) {
    const std::size_t levels = plan.ladder.size();
    Table test(levels), ratio(levels), phase(levels);
    std::string csv = "Freq";
    for (double p : plan.ladder) {
        csv += ",Rec Pow(" + text("%g", p) + "),Mag(" + text("%g", p) + "),Phase(" + text("%g", p) +
               ")";
    }
    std::uniform_real_distribution<double> reading(-40, 10);
    for (double f : plan.frequencies) {
        csv += "\n" + text("%.15g", f);
        for (std::size_t c = 0; c < 3 * levels; ++c) {
            const int odd = static_cast<int>(random() % 200);
            const std::string cell = odd == 0   ? std::string("nan")
                                     : odd == 1 ? "-inf"
                                                : text("%.8g", reading(random));
            csv += "," + cell;
            Table& table = c % 3 == 0 ? test : c % 3 == 1 ? ratio : phase;
            table[c / 3].push_back(std::strtof(cell.c_str(), nullptr));
        }
    }
    expected = {"", bitsOf({&test, &ratio, &phase})};
    return csv + "\n";
}

const std::vector<unsigned> kParts = {1, 2, 3, 7};

}  // namespace

TEST(ThreadedMeasuredDataImport, EverySplitReadsAFileOrNamesItsFirstFaultAsOnePartDoes) {
    Plan plan;
    std::mt19937 random(7);
    Reading expected;
    const std::string healthy = healthyCsv(plan, random, expected);
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "in.csv", healthy);
    for (unsigned parts : kParts) {
        EXPECT_EQ(plan.read(healthy, parts), expected) << parts << " parts";
        Reading streamed;
        EXPECT_TRUE(plan.stream(dir / "in.csv", parts, streamed)) << parts << " parts";
        EXPECT_EQ(streamed, expected) << parts << " parts";
    }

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
    // Blank lines, two in a row too, keep the file on the fast way.
    auto doubled = spaced;
    doubled.insert(doubled.begin() + 30, "");
    testsupport::writeFile(dir / "spaced.csv", joined(doubled, "\r\n"));
    // A line longer than the buffer, or a row off the plan wherever it falls in a part or a
    // buffer, leaves the file, and the readings, to the careful reader.
    testsupport::writeFile(dir / "long.csv", joined(withCell(38, 13, std::string(800, '7')), "\n"));
    for (unsigned parts : kParts) {
        Reading streamed;
        EXPECT_TRUE(plan.stream(dir / "spaced.csv", parts, streamed)) << parts << " parts";
        EXPECT_EQ(streamed, expected) << parts << " parts";
        EXPECT_FALSE(plan.stream(dir / "long.csv", parts, streamed)) << parts << " parts";
        EXPECT_EQ(streamed, expected) << parts << " parts";
        for (std::size_t row = 1; row < lines.size(); ++row) {
            auto doubled = lines;
            doubled.insert(doubled.begin() + static_cast<std::ptrdiff_t>(row), lines[row]);
            testsupport::writeFile(dir / "off.csv", joined(doubled, "\n"));
            EXPECT_FALSE(plan.stream(dir / "off.csv", parts, streamed)) << parts << " parts";
            EXPECT_EQ(streamed, expected) << parts << " parts, row " << row << " twice";
        }
    }

    const std::string longCell(100, '7');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {joined(spaced, "\r\n"), ""},
        {joined(spacedBad, "\r\n"), "in.csv line 36: cell 4 \"1.5.\" is not a number"},
        {joined(withCell(3, 5, "-1\x01\xFF"), "\n"),
         "in.csv line 4: cell 5 \"-1\\x01\\xFF\" is not a number"},
        {joined(withCell(38, 13, longCell), "\n"),
         "in.csv line 39: cell 13 \"" + longCell.substr(0, 80) + "...\" is not a number"},
        {joined(withCell(38, 13, longCell.substr(0, 80)), "\n"),
         "in.csv line 39: cell 13 \"" + longCell.substr(0, 80) + "\" is not a number"},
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
        for (unsigned parts : kParts) {
            plan.read(healthy, 1);
            // A fault leaves the readings before it in place.
            EXPECT_EQ(plan.read(csv, parts), (Reading{error, expected.bits})) << parts << " parts";
        }
    }
}

// Reading a whole file is the reprocess test's.
TEST(ThreadedMeasuredDataImport, SaysWhyAFileCannotBeRead) {
    Plan plan;
    testsupport::TempDir dir;
    EXPECT_EQ(
        testsupport::errorOf([&] { engine::readAllMeasuredData(plan.store, dir / "missing.csv"); }),
        "Cannot open the measured data file " + (dir / "missing.csv").string());
    // A short last row without a line end: nothing past the file's bytes is looked at, which
    // memcheck checks with this test.
    std::mt19937 random(7);
    Reading expected;
    const std::string healthy = healthyCsv(plan, random, expected);
    testsupport::writeFile(dir / "short.csv", healthy.substr(0, healthy.rfind(',')));
    EXPECT_EQ(
        testsupport::errorOf([&] { engine::readAllMeasuredData(plan.store, dir / "short.csv"); }),
        (dir / "short.csv").string() + " line 41: expected 13 cells, found 12");
}
