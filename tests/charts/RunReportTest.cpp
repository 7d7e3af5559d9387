#include <gtest/gtest.h>

#include <vector>

#include "TempDir.h"
#include "report/RunReport.h"

namespace {

// The compression table gives each level's lowest to highest power over the measured
// frequencies and counts the failing ones; a receiver whose raw file is absent, gone, damaged or
// rewritten by a later run says why instead.
TEST(RunReport, CompressionRangesPerLevelAndFailingFrequenciesOrWhyThereAreNone) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "rcvrCharRaw_B.txt",
                           "1\nB\n25\n0\n30\n"
                           "1e8, (0,0,0), (0,0,0), (0,0,0), (0,0,0)\n"
                           "1e9, (-5,0,0), (-4,0,0), (-3,0,0), (-2,0,0)\n"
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
    record.identity = "Velquor Technologies,T3872A,MY1,A.13.55";
    record.analyzer = "sim:<a&b>.json";
    for (const std::string name : {"B", "A", "C", "D", "E"}) {
        record.receivers.emplace_back().name = name;
        if (name != "A") {
            record.receivers.back().files = {"rcvrCharRaw_" + name + ".txt"};
        }
    }
    const std::string page = report::runReportHtml(record, {dir.path(), dir / "run.json"});
    EXPECT_NE(page.find("<td>-9.00 to -5.00</td><td>-8.00 to -4.00</td><td>-7.00 to -3.00</td>"
                        "<td>-6.00 to -2.00</td><td class=\"failed\">1</td>"),
              std::string::npos)
        << page;
    for (const std::string& why : std::vector<std::string>{
             "the run wrote no raw result file for this receiver",
             "No chart: rcvrCharRaw_C.txt is no longer in " + dir.path().string(),
             "rcvrCharRaw_D.txt has been written again by a later run since this record",
             "No chart: Export text line 6", "<td>sim:&lt;a&amp;b&gt;.json</td>",
             "<title>Receiver characterization of an analyzer, </title>"}) {
        EXPECT_NE(page.find(why), std::string::npos) << why;
    }
}

}  // namespace
