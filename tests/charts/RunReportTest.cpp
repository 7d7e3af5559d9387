#include <gtest/gtest.h>

#include "TempDir.h"
#include "report/RunReport.h"

namespace {

// The compression table gives each level's lowest to highest power over the measured
// frequencies and counts the failing ones; a receiver without a raw file says why.
TEST(RunReport, CompressionRangesPerLevelAndFailingFrequencies) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "rcvrCharRaw_B.txt",
                           "1\nB\n25\n0\n30\n"
                           "1e8, (0,0,0), (0,0,0), (0,0,0), (0,0,0)\n"
                           "1e9, (-5,0,0), (-4,0,0), (-3,0,0), (-2,0,0)\n"
                           "2e9, (-9,0,0), (-8,0,0), (-7,0,0), (-6,0,0)\n"
                           "DATA AT ABOVE FREQUENCY FAILED BAD CONNECTION CRITERIA\n");
    storage::RunRecord record;
    record.identity = "Velquor Technologies,T3872A,MY1,A.13.55";
    record.analyzer = "sim:<a&b>.json";
    record.receivers.resize(2);
    record.receivers[0].name = "B";
    record.receivers[0].files = {"rcvrCharRaw_B.txt"};
    record.receivers[1].name = "A";
    const std::string page = report::runReportHtml(record, {dir.path(), {}});
    EXPECT_NE(page.find("<td>-9.00 to -5.00</td><td>-8.00 to -4.00</td><td>-7.00 to -3.00</td>"
                        "<td>-6.00 to -2.00</td><td class=\"failed\">1</td>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("the run wrote no raw result file for this receiver"), std::string::npos);
    EXPECT_NE(page.find("<td>sim:&lt;a&amp;b&gt;.json</td>"), std::string::npos);
}

}  // namespace
