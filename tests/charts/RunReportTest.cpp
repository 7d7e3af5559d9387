#include <gtest/gtest.h>

#include <vector>

#include "TempDir.h"
#include "report/RunReport.h"

namespace {

// The compression table gives each level's lowest to highest power over the measured
// frequencies and counts the failing ones; a receiver whose raw file is damaged or rewritten by
// a later run says why instead. A raw file absent or gone, the escaping and the title are the
// marked report transcript's.
TEST(RunReport, CompressionRangesPerLevelAndFailingFrequenciesOrWhyThereAreNone) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "rcvrCharRaw_B.txt",
                           "1\nB\n25\n0\n30\n"
                           "1e8, (0,0,0), (0,0,0), (0,0,0), (0,0,0)\n"
                           "1e9, (-5,0,0), (-4,0,0), (-3,0,0), (-2,0,0)\n"
                           "DATA AT ABOVE FREQUENCY FAILED BAD CONNECTION CRITERIA\n"
                           "2e9, (-9,0,0), (-8,0,0), (-7,0,0), (-6,0,0)\n"
                           "DATA AT ABOVE FREQUENCY FAILED BAD CONNECTION CRITERIA\n");
    // E, damaged, and B are older than the record or of its instant; D was written after it.
    testsupport::writeFile(dir / "rcvrCharRaw_E.txt", "1\nE\n25\n0\n30\n1e8, (x\n");
    testsupport::writeFile(dir / "run.json", "{}");
    const auto recorded = std::filesystem::last_write_time(dir / "run.json");
    std::filesystem::last_write_time(dir / "rcvrCharRaw_B.txt", recorded);
    testsupport::writeFile(dir / "rcvrCharRaw_D.txt", "1\nD\n25\n0\n30\n");
    std::filesystem::last_write_time(dir / "rcvrCharRaw_D.txt", recorded + std::chrono::seconds(5));
    storage::RunRecord record;
    for (const std::string name : {"B", "D", "E"}) {
        record.receivers.emplace_back().name = name;
        record.receivers.back().files = {"rcvrCharRaw_" + name + ".txt"};
    }
    const std::string page = report::runReportHtml(record, {dir.path(), dir / "run.json"});
    EXPECT_NE(page.find("<td>-9.00 to -5.00</td><td>-8.00 to -4.00</td><td>-7.00 to -3.00</td>"
                        "<td>-6.00 to -2.00</td><td class=\"failed\">2</td>"),
              std::string::npos)
        << page;
    for (const char* why :
         {"rcvrCharRaw_D.txt has been written again by a later run since this record",
          "No chart: Export text line 6"}) {
        EXPECT_NE(page.find(why), std::string::npos) << why;
    }
}

}  // namespace
