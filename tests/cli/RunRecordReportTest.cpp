#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "RunRcvrchar.h"
#include "TextCount.h"
#include "platform/Sha256.h"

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

class RunRecordAndReport : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_dir = new testsupport::TempDir;
        std::filesystem::copy_file(testsupport::sampleConfiguration(), *s_dir / "RcvrChar.dat");
        testsupport::writeFile(*s_dir / "s.json", kScenario);
        testsupport::writeFile(*s_dir / "answers.txt", kAnswers);
        s_run = new CommandRun(runRcvrchar(*s_dir, "--analyzer sim:s.json --answers answers.txt",
                                           "clear\nselect R1,A\nrun\nwait\n"));
    }
    static void TearDownTestSuite() {
        delete s_run;
        delete s_dir;
    }
    const testsupport::TempDir& dir() const { return *s_dir; }

    static testsupport::TempDir* s_dir;
    static CommandRun* s_run;
};

testsupport::TempDir* RunRecordAndReport::s_dir = nullptr;
CommandRun* RunRecordAndReport::s_run = nullptr;

TEST_F(RunRecordAndReport, RunJsonTellsWhatTheRunDidAndPlotsDrawItWithoutQtNoise) {
    ASSERT_EQ(s_run->status, 3) << s_run->out << s_run->err;
    const std::string text = readFile(dir() / "run.json");
    const auto record = nlohmann::json::parse(text);
    EXPECT_EQ(nlohmann::json({record["exit_status"], record["instrument"]["model"],
                              record["instrument"]["serial"], record["analyzer"]}),
              nlohmann::json({3, "T3872A", "MY00000001", "sim:s.json"}));
    platform::Sha256 hash;
    hash.update(readFile(dir() / "RcvrChar.dat"));
    EXPECT_EQ(record["configuration"]["sha256"], hash.hexDigest());
    EXPECT_TRUE(std::regex_match(record["started"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d{4})")));

    ASSERT_EQ(record["receivers"].size(), 2u) << text;
    const auto& r1 = record["receivers"][0];
    const auto& a = record["receivers"][1];
    EXPECT_EQ(nlohmann::json({r1["name"], r1["outcome"], r1["stored_in"], a["outcome"],
                              a["retests"], a["stored_in"], a["files"]}),
              nlohmann::json::parse(R"(["R1", "characterized", "flash RcvrChar, entry R1",
                  "quit on bad data", 1, "",
                  ["RcvrChar_AllMeasuredData_A.csv", "rcvrCharRaw_A.txt"]])"));
    EXPECT_TRUE(std::filesystem::exists(dir() / r1["backup"].get<std::string>() / "manifest.json"));
    EXPECT_EQ(record["backups"], nlohmann::json({r1["backup"]}));

    const auto boxes = record["boxes"];
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const auto& box) {
        return box["caption"] == "Characterization data issue!" && box["answer"] == "Quit";
    })) << text;
    ASSERT_FALSE(record["warnings"].empty());
    EXPECT_NE(record["warnings"].back().get<std::string>().find(
                  "Error: User aborted characterization due to bad data on receiver A"),
              std::string::npos)
        << text;
    EXPECT_EQ(readFile(dir() / record["history_folder"].get<std::string>() / "run.json"), text);

    // Plots of the failed receiver, its sweep and the overlay on its backup.
    ::unsetenv("XDG_RUNTIME_DIR");
    struct Case {
        std::string arguments;
        std::vector<std::string> expected;  // in the SVG
    };
    const std::string raw = readFile(dir() / "rcvrCharRaw_A.txt");
    // Each failing frequency's line is followed by at least one failure line.
    const std::size_t failing = count(raw, ")\nDATA AT ABOVE FREQUENCY FAILED");
    ASSERT_GT(failing, 0u);
    const std::vector<Case> cases = {
        {"plot rcvrCharRaw_A.txt -o a.svg",
         {"Receiver A: compression power", "Model T3872A, serial MY00000001",
          "font-weight=\"bold\" font-size=\"14\">Receiver A: compression power</text>",
          "failed the criteria (" + std::to_string(failing) + ")"}},
        // As wide as a plot may be.
        {"plot RcvrChar_AllMeasuredData_A.csv --frequency 5GHz --width 8192 -o a-5.svg",
         {"Receiver A: reading against power at 5 GHz", "Received power (dBm)", "width=\"8192\""}},
        {"plot rcvrCharRaw_R1.txt --compare-backup --view phase -o r1.svg",
         {"Receiver R1: compression phase against the earlier characterization", "Difference (deg)",
          "0.05 dB earlier", "stroke-dasharray=\"6 4\""}},
        {"plot rcvrCharRaw_R1.txt --compare rcvrCharRaw_R1.txt -o same.png", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CommandRun run = runRcvrchar(dir(), c.arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::string output = c.arguments.substr(c.arguments.rfind(' ') + 1);
        const std::string svg = readFile(dir() / output);
        for (const auto& text : c.expected) {
            EXPECT_NE(svg.find(text), std::string::npos) << text;
        }
        if (output == "a.svg") {
            EXPECT_EQ(count(svg, "class=\"mark\""), failing);
        }
    }
}

TEST_F(RunRecordAndReport, TheReportRendersEveryChartInHeadlessChromium) {
    const CommandRun run = runRcvrchar(dir(), "report -o report.html");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string page = readFile(dir() / "report.html");
    // One chart per receiver with a raw result file, and R1's over its backup.
    EXPECT_EQ(count(page, "<svg "), 3u);
    EXPECT_NE(page.find("quit on bad data"), std::string::npos);
    EXPECT_EQ(count(page, "src="), 0u);
    EXPECT_EQ(count(page, "href="), 0u);

    // The page as Chromium lays it out, with every chart's size and drawn lines written into it.
    testsupport::writeFile(dir() / "measured.html", page + R"(<script>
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
        "cd '" + dir().path().string() +
        "' && unshare -n chromium --headless --no-sandbox --disable-gpu "
        "--disable-background-networking --no-first-run --user-data-dir=chromium-profile "
        "--virtual-time-budget=5000 --dump-dom file://" +
        (dir() / "measured.html").string() + " >dom.html 2>chromium.log";
    ASSERT_EQ(std::system(command.c_str()), 0) << readFile(dir() / "chromium.log");
    const std::string dom = readFile(dir() / "dom.html");
    std::smatch measured;
    ASSERT_TRUE(std::regex_search(dom, measured, std::regex("<pre id=\"measured\">([^<]*)</pre>")))
        << dom.substr(0, 2000);
    EXPECT_EQ(measured[1].str(), "960x480:4 960x620:12 960x480:4 resources:0");
}

}  // namespace
