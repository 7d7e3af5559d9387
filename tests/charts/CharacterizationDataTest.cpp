/*
 * Builds characterization data two ways, from a stored receiver image and from its export text,
 * and checks that both give the same records. It also checks where band edges fall, how failing
 * frequencies are marked, and that malformed export text, truncated images, measured-sweep CSV and
 * frequency strings fail with exact messages. knownImage is the shared fixture: it is read
 * directly through fromImage and also after writeExportText, so a change in either path shows up
 * as a mismatch. The error cases compare whole strings from errorOf, so any change of wording in
 * the parsers fails these tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "ErrorOf.h"
#include "charts/CharacterizationData.h"
#include "charts/MeasuredSweep.h"
#include "storage/ExportText.h"

namespace {

using testsupport::errorOf;

// Receiver B: two low-frequency records, then band 1 GHz..2 GHz (5 points) and band
// 2 GHz..6 GHz (5 points) sharing their edge. Power at level k and f GHz: -10 + k + f;
// phase: 2k - f.
storage::RcvrCharImage knownImage() {
    // The records appended below come to 12: two zero records plus two bands of five points. That
    // is the record count the first test expects.
    auto image = storage::RcvrCharImage::withHeader("B", 12, 3.5f, 30.0f);
    // These two zero records at 100 MHz and 500 MHz lie below the first band. They count in
    // records (12) but not in measuredRecords (10), and neither one becomes a band edge.
    image.appendZeroRecord(1e8);
    image.appendZeroRecord(5e8);
    auto addBand = [&image](double start, double stop) {
        for (int i = 0; i < 5; ++i) {
            // With four steps from start to stop, 1..2 GHz gives 1, 1.25, 1.5, 1.75 and 2 GHz, and
            // 2..6 GHz gives 2, 3, 4, 5 and 6 GHz. So 2 GHz is stored twice.
            const double f = start + i * (stop - start) / 4;
            storage::RecordPoints points;
            for (int k = 0; k < 4; ++k) {
                const float ghz = static_cast<float>(f / 1e9);
                // For example, k = 0 at 1 GHz gives power -9, middle value 0.05 and phase -1. At k
                // = 3 and 6 GHz it gives power -1, middle value -0.25 and phase 0.
                points[static_cast<std::size_t>(k)] = {-10.0f + k + ghz, 0.05f - 0.1f * k,
                                                       2.0f * k - ghz};
            }
            image.appendRecord(f, points);
        }
    };
    addBand(1e9, 2e9);
    // The second band starts on the first band's last frequency. bandEdges still lists 2 GHz only
    // once: {1e9, 2e9, 6e9}.
    addBand(2e9, 6e9);
    return image;
}

TEST(CharacterizationData, RecordsSplitIntoBandsWithTheirEdgesAndReadBackFromExportText) {
    const auto data = charts::fromImage(knownImage());
    EXPECT_EQ(std::tuple(data.receiver, data.records.size(), data.measuredRecords().size()),
              std::tuple("B", 12u, 10u));
    EXPECT_EQ(data.bandEdges(), (std::vector<double>{1e9, 2e9, 6e9}));

    // The export text gives the same records, also with Windows line ends, as the analyzer's
    // own platform writes them.
    std::ostringstream out;
    ASSERT_TRUE(storage::writeExportText(out, knownImage()));
    // The same text is parsed twice, first with LF and then with every newline turned into CRLF.
    for (const auto& text : {out.str(), std::regex_replace(out.str(), std::regex("\n"), "\r\n")}) {
        const auto parsed = charts::parseExportText(text);
        EXPECT_EQ(parsed.receiver, "B");
        // Only frequency and levels are compared. Other record fields, such as failed, are not
        // part of this check.
        EXPECT_TRUE(std::ranges::equal(parsed.records, data.records, [](auto& a, auto& b) {
            return a.frequency == b.frequency && a.levels == b.levels;
        }));
    }

    // A gap between bands is marked at both of its ends, and so is a change of step just
    // before the last frequency.
    charts::CharacterizationData gapped;
    // The spacing is 1, 1, then a 7 GHz gap, then 5, 5, then 1 GHz. So the edges are 1 (first), 3
    // and 10 (both ends of the gap), 20 (where the step changes from 5 to 1) and 21 (last).
    for (double f : {1.0, 2.0, 3.0, 10.0, 15.0, 20.0, 21.0}) {
        gapped.records.push_back({.frequency = f * 1e9});
        gapped.records.back().levels[0].power = -5;
    }
    EXPECT_EQ(gapped.bandEdges(), (std::vector<double>{1e9, 3e9, 10e9, 20e9, 21e9}));
}

TEST(CharacterizationData, FailingFrequenciesAreMarkedAndMalformedInputIsReported) {
    const std::string header = "1\nB\n25\n0\n30\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1\nB\n25\n",
         "Export text has 3 header lines; expected 5 (version, receiver, 25, loss, attenuator)"},
        {"2\nB\n25\n0\n30\n", "Export text starts with \"2\"; expected 1"},
        {header + "1e9, (1,2,3), (1,2,3)", "Export text line 6: expected ',' at \"\""},
        {header + "1e9, (1,2,3), (1,2,3), (1,x,3), (1,2,3)",
         "Export text line 6: expected a number at \"x,3), (1,2,3)\""},
        {header + "1e9, (1,2,3), (1,2,3), (1,2,3), (1,2,3), (1,2,3)",
         "Export text line 6: more than 4 compression triples"},
        {header + "DATA AT ABOVE FREQUENCY FAILED BAD CONNECTION CRITERIA\n",
         "Export text line 6: a failure line before any frequency"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(errorOf([&] { charts::parseExportText(text); }), error) << text;
    }
    // Cutting the last 10 bytes leaves an image whose tail is missing. Only the message prefix is
    // checked, since rfind(..., 0) == 0 tests that the message starts with it.
    auto truncated = knownImage().bytes();
    truncated.resize(truncated.size() - 10);
    EXPECT_EQ(errorOf([&] {
                  charts::fromImage(storage::RcvrCharImage::fromBytes(truncated));
              }).rfind("Characterization image is not complete: ", 0),
              0u);

    // A failing frequency is followed by one line per failing pair of levels.
    const std::string raw =
        "1\nA\n25\n-3\n30\n"
        "1e9, (1,0,0), (2,0,0), (3,0,0), (4,0,0)\n"
        "2e9, (1,0,0), (2,0,0), (3,0,0), (4,0,0)\n"
        "DATA AT ABOVE FREQUENCY FAILED BAD CONNECTION CRITERIA\n"
        "DATA AT ABOVE FREQUENCY FAILED BAD CONNECTION CRITERIA\n"
        "3e9, (1,0,0), (nan,0,0), (3,0,0), (4,0,0)\n"
        "DATA AT ABOVE FREQUENCY FAILED BAD CONNECTION CRITERIA\n";
    // Failure lines add no records; each one marks the frequency above it. Here 1 GHz stays good,
    // 2 GHz (two failure lines) is failed and 3 GHz (one failure line) is failed.
    const auto data = charts::parseExportText(raw);
    ASSERT_EQ(data.records.size(), 3u);
    EXPECT_FALSE(data.records[0].failed);
    EXPECT_TRUE(data.records[1].failed);
    EXPECT_TRUE(data.records[2].failed);
    // The text "nan" in a triple is read as a NaN power rather than rejected.
    EXPECT_TRUE(std::isnan(data.records[2].levels[1].power));
}

TEST(MeasuredSweep, TheNearestRowGivesReadingAgainstPowerAndDefectsAreNamed) {
    const std::string header =
        "Freq,Rec Pow(-20),Mag(-20),Phase(-20),Rec Pow(-10),Mag(-10),Phase(-10)\n";
    // The nearest row, whichever way the rows run.
    const std::string csv = header +
                            "2000000000,-20.4,0.02,1.6,-10.2,-0.5,2.6\n"
                            "1000000000,-20.5,0.01,1.5,-10.25,-0.2,2.5\n";
    // At 1.6 GHz the 2 GHz row is 0.4 GHz away and the 1 GHz row 0.6 GHz away, so the 2 GHz row is
    // chosen even though it comes first in descending order.
    const auto sweep = charts::readMeasuredSweep(csv, 1.6e9, "m.csv");
    using Values = std::vector<double>;
    // The powers in parentheses in the header become powerNames. Each row's readings are split
    // three at a time into received, magnitude and phase.
    EXPECT_EQ(
        std::tuple(sweep.frequency, sweep.powerNames, sweep.received, sweep.magnitude, sweep.phase),
        std::tuple(2e9, std::vector<std::string>{"-20", "-10"}, Values{-20.4, -10.2},
                   Values{0.02, -0.5}, Values{1.6, 2.6}));

    const std::vector<std::pair<std::string, std::string>> bad = {
        {"Frequency,a\n1,2\n",
         "m.csv line 1: expected the header \"Freq,Rec Pow(p),Mag(p),Phase(p),...\""},
        {"Freq,Rec Pow(1),Phase(1),Mag(1)\n",
         "m.csv line 1: column 3 is \"Phase(1)\"; expected Mag(...)"},
        {"Freq,Rec Pow(1),Mag(1)\n1,2,3\n",
         "m.csv line 1: the header has 2 reading columns; expected Rec Pow, Mag and Phase for each "
         "power"},
        {header, "m.csv line 1: no measured rows after the header"},
        {header + "1e9,1,2,3,4,5\n", "m.csv line 2: has 5 readings; the header names 6"},
        {header + "1e9,1,2,x,4,5,6\n", "m.csv line 2: reading 3 is not a number"},
        {header + "1e9,1,2,3,4,5,6\nabc,1\n", "m.csv line 3: the frequency is not a number"},
    };
    for (const auto& [text, error] : bad) {
        EXPECT_EQ(errorOf([&] { charts::readMeasuredSweep(text, 1e9, "m.csv"); }), error) << text;
    }

    EXPECT_EQ(charts::parseFrequency("2.5GHz"), 2.5e9);
    EXPECT_EQ(charts::parseFrequency("800 kHz"), 8e5);
    EXPECT_EQ(charts::parseFrequency("1e6"), 1e6);
    // Rejected inputs are empty text, a unit with no number, a negative value, an unknown unit and
    // infinity. Each message contains the same phrase.
    for (const char* text : {"", "GHz", "-1GHz", "2.5 THz", "inf"}) {
        EXPECT_NE(
            errorOf([&] { charts::parseFrequency(text); }).find("is not a positive frequency"),
            std::string::npos)
            << text;
    }
}

}  // namespace
