/*
 * Tests the code that judges how old each receiver's stored characterization is. catalogAge turns
 * a month/day/year date into a state: 1 if it is within seven whole days counted from noon local
 * time or lies in the future, -1 if it is older, and 0 if it is unreadable. applyCatalogReply
 * folds a flash listing into per-receiver findings, and listingState reads a dir listing for one
 * file. catalogFlash runs one dir per receiver on a simulated bench and builds the findings from
 * those listings.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <sstream>

#include "SimBench.h"
#include "storage/CatalogAge.h"
#include "storage/FlashCatalog.h"

using namespace std::chrono;
using storage::catalogAge;
using storage::CatalogFindings;

namespace {

// A moment given in local wall-clock time (the tests run in Europe/Kyiv).
system_clock::time_point localTime(int year, int month, int day, int hour, int minute,
                                   int second = 0) {
    // Zero-initialised, so every field mktime reads but the caller does not set is zero.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // -1 lets mktime decide whether summer time applies, which the summer-time cases below depend
    // on.
    tm.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&tm));
}

void dateFile(const std::filesystem::path& file, system_clock::time_point when) {
    std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(when));
}

const std::vector<std::string> kReceivers = {"R1", "R2", "A", "B", "R1 LOW FREQUENCY EXTENSION"};

}  // namespace

TEST(CatalogAge, SevenWholeDaysCountFromNoonOfTheDateInLocalWallClock) {
    auto beforeNoon = localTime(2026, 3, 10, 11, 59, 59);
    auto atNoon = localTime(2026, 3, 10, 12, 0, 0);
    // Earlier the same day: no whole days have passed, so the date is within the limit.
    EXPECT_EQ(catalogAge("3/10/2026", beforeNoon), 1);
    EXPECT_EQ(catalogAge("3/2/2026", beforeNoon), 1);  // 7 days 23 hours
    EXPECT_EQ(catalogAge("3/2/2026", atNoon), -1);     // 8 days
    EXPECT_EQ(catalogAge("3/3/2026", localTime(2026, 3, 10, 23, 59, 59)), 1);
    EXPECT_EQ(catalogAge("03/02/2026", atNoon), -1);
    // A date in the previous year counts as old, so the year takes part in the arithmetic.
    EXPECT_EQ(catalogAge("12/4/2025", atNoon), -1);
    EXPECT_EQ(catalogAge("3/20/2026", atNoon), 1);  // in the future
    // Half a second before noon rounds to noon: 8 whole days.
    EXPECT_EQ(catalogAge("3/2/2026", atNoon - milliseconds(500)), -1);
    // 501 ms before noon rounds to 11:59:59, which is seven days and 23 hours, so the date is
    // still within the limit.
    EXPECT_EQ(catalogAge("3/2/2026", atNoon - milliseconds(501)), 1);
    // Summer time starts on 29 March 2026 in Kyiv; eight calendar days at noon are still
    // eight days although only 191 hours passed.
    EXPECT_EQ(catalogAge("3/25/2026", localTime(2026, 4, 2, 12, 0, 0)), -1);
    EXPECT_EQ(catalogAge("3/25/2026", localTime(2026, 4, 2, 11, 59, 59)), 1);
    // Unreadable dates are undetermined. "13/1": no month above 12; "3/345": the day is read
    // from two characters.
    for (const char* date :
         {"12/0/2026", "13/1/2026", "0/5/2026", "2/30/2026", "3/345/2026", "3/10", "Volume", ""}) {
        // 0 means undetermined; it is neither fresh nor old.
        EXPECT_EQ(catalogAge(date, atNoon), 0) << date;
    }
}

TEST(CatalogReply, FindsReceiversByCalibrationNameAndAgeAndEmptyRepliesChangeNothing) {
    auto now = localTime(2026, 3, 10, 9, 30);
    // A starts at 2 and keeps it, because its only line has an unreadable date; R1 and B start at
    // 0.
    CatalogFindings findings{
        {"R1", 0}, {"R2", 0}, {"A", 2}, {"B", 0}, {"R1 LOW FREQUENCY EXTENSION", 0}};
    storage::applyCatalogReply(
        "03/10/2026 08:00:00 5622 RCVRCHAR\\Q9\n"      // no receiver's: the lines after count
        "03/10/2026 08:00:00 5622 RCVRCHAR\\R1_LFE\n"  // R1 and R1_LFE match; the later wins
        "02/01/2026 08:00:00 5622 RCVRCHAR\\R2\n"
        "03/09/2026 08:00:00 5622 RCVRCHAR\\R2\r\n"       // later lines overwrite
        "12/0/2026 08:00:00 5622 RCVRCHAR\\A\n"           // unreadable date: unchanged
        "03/10/2026 08:00:00 5622 RcvrChar\\B\n"          // other capitalisation: ignored
        "03/10/2026 08:00:00 5622 \"OLD RCVRCHAR\\B\"\n"  // quotes group nothing: ignored
        "03/10/2026 5622 RCVRCHAR\\B\n"                   // three fields: no characterization
        "03/10/2026 08:00:00 5622 OTHER\\B\n",
        kReceivers, findings, now);
    // R2 takes the later, one-day-old line and becomes 1. The R1_LFE line sets the extension
    // receiver to 1 and leaves plain R1 at 0, and no line for B is accepted.
    EXPECT_EQ(findings,
              (CatalogFindings{
                  {"R1", 0}, {"R2", 1}, {"A", 2}, {"B", 0}, {"R1 LOW FREQUENCY EXTENSION", 1}}));
    CatalogFindings untouched{{"B", 3}};
    // Empty and blank-only replies leave the earlier state 3 as it was.
    storage::applyCatalogReply("", kReceivers, untouched, now);
    storage::applyCatalogReply("\n\n  \n", kReceivers, untouched, now);
    EXPECT_EQ(untouched, (CatalogFindings{{"B", 3}}));
}

// Dates and sizes are read from the simulated analyzer's listings below.
TEST(CatalogListing, ReadsTheFilesLineAndStopsAtAnOverlongLine) {
    auto now = localTime(2026, 3, 10, 9, 0);
    // listingState returns 1 when it finds the named file's line with a recent date, and 0 when no
    // line names the file.
    auto state = [&](const std::string& listing, const std::string& file = "RcvrCharRef.dat") {
        std::istringstream in(listing);
        return storage::listingState(in, file, now);
    };
    std::string head =
        " Volume in drive C has no label.\r\n Volume Serial Number is 1C2D-3E4F\r\n\r\n"
        " Directory of C:\\ProgramData\\Velquor\\Network Analyzer\\Configurations\\T3951A "
        "Broadband\\Port 1\\Factory Cal Data\r\n\r\n";
    // The volume and directory header lines and the blank lines are passed over until the file's
    // line appears.
    EXPECT_EQ(state(head + "03/09/2026  10:15 AM              5622 RcvrCharRef.dat\r\n"), 1);
    EXPECT_EQ(state(head + "File Not Found\r\n"), 0);
    // A line for a different file does not match, even when it has the same size.
    EXPECT_EQ(state(head + "03/09/2026  10:15 AM  5622 RcvrCharTest.dat\r\n"), 0);
    EXPECT_EQ(state(head + "03/09/2026  10:15 AM  5622 RcvrCharTest.dat\r\n", "RcvrCharTest.dat"),
              1);
    // Reading stops at an overlong line, even when the file's line follows it.
    EXPECT_EQ(state(std::string(150, 'x') + "\r\n03/09/2026 10:15 AM 5622 RcvrCharRef.dat\r\n"), 0);
    // 149 characters are still read past, so the limit falls at 150 characters before the CR/LF.
    EXPECT_EQ(state(std::string(149, 'x') + "\r\n03/09/2026 10:15 AM 5622 RcvrCharRef.dat\r\n"), 1);
    EXPECT_EQ(state(""), 0);
}

TEST(CatalogFlash, MillimetreWaveListsEachDataFileAndReadsDateAndSize) {
    // Four receivers have stored data; R3 and C, listed below, have none.
    storagetest::SimBench bench(std::string(storagetest::kMillimetreWave) + R"(, "stored": [
        {"receiver": "R1", "age_days": 0, "records": 100},
        {"receiver": "R2", "age_days": 0, "records": 3},
        {"receiver": "A", "age_days": 0, "records": 3},
        {"receiver": "B", "age_days": 0, "records": 3}])");
    auto path = [&](int port, const char* file) {
        return bench.local(storagetest::portFile(port, file));
    };
    ASSERT_EQ(std::filesystem::file_size(path(1, "RcvrCharRef.dat")), 5622u);
    // Each file is dated relative to the catalog's now of 11:59: the day before, seven days back
    // at 08:00, and eight calendar days back at 23:00.
    dateFile(path(1, "RcvrCharRef.dat"), localTime(2026, 3, 9, 16, 45));  // yesterday
    dateFile(path(2, "RcvrCharRef.dat"), localTime(2026, 3, 3, 8, 0));    // 7 days
    dateFile(path(1, "RcvrCharTest.dat"), localTime(2026, 3, 2, 23, 0));  // 8 days
    // The emptied file is port 2's test file, which is B's, as the dir command checked below
    // shows.
    testsupport::writeFile(path(2, "RcvrCharTest.dat"), "");              // size 0
    std::vector<std::string> receivers = {
        "R1", "R2", "R3", "A", "B", "C", "R1 LOW FREQUENCY EXTENSION"};

    CatalogFindings morning{{"C", 3}};
    storage::catalogFlash(bench.context(), *bench.processes, receivers, morning,
                          localTime(2026, 3, 10, 11, 59));
    // B's empty file gives 0. C keeps its 3 even though it is listed, while R3, which has no file,
    // gets 0. A's file is eight calendar days old but only seven days and about 13 hours by the
    // clock, so A is 1. The extension receiver follows R1's file.
    EXPECT_EQ(morning, (CatalogFindings{{"R1", 1},
                                        {"R2", 1},
                                        {"R3", 0},
                                        {"A", 1},
                                        {"B", 0},
                                        {"C", 3},
                                        {"R1 LOW FREQUENCY EXTENSION", 1}}));
    // One dir command per receiver, C included; index 4 is B's command, and it names port 2's test
    // file.
    ASSERT_EQ(bench.processes->commands.size(), receivers.size());
    EXPECT_EQ(bench.processes->commands[4],
              "dir /-C \"" + storagetest::portFile(2, "RcvrCharTest.dat") + "\" > fileInfo.txt");
    // Cataloguing runs only shell commands and sends no SCPI.
    EXPECT_TRUE(bench.commands().empty());

    CatalogFindings afternoon;
    // At noon A's file has aged a full eight days, so A turns -1.
    storage::catalogFlash(bench.context(), *bench.processes, {"A"}, afternoon,
                          localTime(2026, 3, 10, 12, 0));
    EXPECT_EQ(afternoon, (CatalogFindings{{"A", -1}}));
    // A size past 4 GiB is read whole (the file is sparse).
    std::filesystem::resize_file(path(1, "RcvrCharRef.dat"), (1ULL << 32) + 2);
    // dir /-C prints the size without thousands separators, and 2^32 + 2 checks that the size is
    // not cut to 32 bits.
    EXPECT_EQ(storage::catalogEntry(bench.context(), *bench.processes, "R1")->bytes,
              (1ULL << 32) + 2);
}
