#include <gtest/gtest.h>

#include <regex>

#include "RunRcvrchar.h"
#include "TextCount.h"

namespace {

using clitest::CommandRun;
using clitest::runRcvrchar;
using testsupport::readFile;
constexpr auto count = testsupport::occurrences;

// R1 replaces the characterization stored before (so it is backed up); A reads bad data every
// time, the operator has it measured again once and then quits, so the run ends on an error with
// A's failing raw result file.
const char* kScenario = R"({"options": "010,080",
    "stored": [{"receiver": "R1", "age_days": 3, "records": 120}],
    "faults": {"bad_data": {"A": 9}}})";
const char* kAnswers =
    "Connections = OK\nSome Cals Deferred = OK\nReload TVA cals and continue now? = Yes\n"
    "Reload now? = Yes\nDelete previous calibrations? = Yes\nExit without finishing cal? = Yes\n"
    "Characterization data issue! = Retest, Quit\nError = OK\n* = OK\n";

// The report of that run as a browser lays it out.
TEST(RunReport, RendersEveryChartInHeadlessChromium) {
    testsupport::TempDir dir;
    std::filesystem::copy_file(testsupport::sampleConfiguration(), dir / "RcvrChar.dat");
    testsupport::writeFile(dir / "s.json", kScenario);
    testsupport::writeFile(dir / "answers.txt", kAnswers);
    ASSERT_EQ(runRcvrchar(dir, "--analyzer sim:s.json --answers answers.txt",
                          "clear\nselect R1,A\nrun\nwait\n")
                  .status,
              3);
    const CommandRun run = runRcvrchar(dir, "report -o report.html");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string page = readFile(dir / "report.html");
    // One chart per receiver with a raw result file, and R1's over its backup.
    EXPECT_EQ(count(page, "<svg "), 3u);
    EXPECT_NE(page.find("quit on bad data"), std::string::npos);
    EXPECT_EQ(count(page, "src="), 0u);
    EXPECT_EQ(count(page, "href="), 0u);

    // The page as Chromium lays it out, with every chart's size and drawn lines written into it.
    testsupport::writeFile(dir / "measured.html", page + R"(<script>
window.onload = () => {
  const out = [...document.querySelectorAll('svg')].map(s => {
    const r = s.getBoundingClientRect();
    const drawn = [...s.querySelectorAll('polyline')].filter(p => p.getBBox().width > 100).length;
    return Math.round(r.width) + 'x' + Math.round(r.height) + ':' + drawn;
  });
  out.push('resources:' + performance.getEntriesByType('resource').length);
  const pre = document.createElement('pre');
  pre.id = 'measured';
  pre.textContent = out.join(' ');
  document.body.appendChild(pre);
};
</script>)");
    const std::string command =
        "cd '" + dir.path().string() +
        "' && unshare -n chromium --headless --no-sandbox --disable-gpu "
        "--disable-background-networking --no-first-run --user-data-dir=chromium-profile "
        "--virtual-time-budget=5000 --dump-dom file://" +
        (dir / "measured.html").string() + " >dom.html 2>chromium.log";
    ASSERT_EQ(std::system(command.c_str()), 0) << readFile(dir / "chromium.log");
    const std::string dom = readFile(dir / "dom.html");
    std::smatch measured;
    ASSERT_TRUE(std::regex_search(dom, measured, std::regex("<pre id=\"measured\">([^<]*)</pre>")))
        << dom.substr(0, 2000);
    EXPECT_EQ(measured[1].str(), "960x480:4 960x620:12 960x480:4 resources:0");
}

}  // namespace
