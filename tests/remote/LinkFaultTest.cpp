// A dialog run through `rcvrchar serve` whose link fails where the console's fault matrix
// does not make it fail, as the operator sees it (one Error box naming the resource and the step,
// the same text in the log, exit status 3) and as the instrument is left (each flash entry as
// before the run or as the undisturbed run stores it, nothing counted as stored that did not read
// back). Replies in pieces change nothing. An analyzer that refuses the connection ends the dialog
// before it opens (status 1).

#include <gtest/gtest.h>

#include <asio.hpp>
#include <map>

#include "FileTree.h"
#include "RunRcvrchar.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

const std::string executable = RCVRCHAR_BINARY_DIR "/bin/rcvrchar";
const std::string scenario = RCVRCHAR_SOURCE_DIR "/data/scenarios/default.json";

const char* const script = "clear\nselect R1,A\nrun\nwait\n";
const char* const answers =
    "Connections = OK\nSome Cals Deferred = OK\nReload TVA cals and continue now? = Yes\n"
    "Reload now? = Yes\nDelete previous calibrations? = Yes\nCal selections adjusted = OK\n"
    "Check Connection = Yes\nPlease Note = OK\nError = OK\nExit without finishing cal? = Yes\n"
    "Restart the analyzer application = OK\n";

// Serves the row's scenario, keeps the flash as it was before the run, runs the dialog
// through the announced resource, stops the server. $1: the row.
const std::string runScript =
    "row=$1\n"
    "'" +
    executable + "' serve --port 0 --scenario $row.json --sim-state $row-state > $row-serve.txt " +
    "2>&1 &\n"
    "server=$!\n"
    "for i in $(seq 300); do grep -qs '::SOCKET' $row-serve.txt && break; sleep 0.1; done\n"
    "resource=$(grep -o '^TCPIP::[^ ]*::SOCKET' $row-serve.txt)\n"
    "echo \"$resource\" > $row-resource.txt\n"
    "mkdir -p $row-state/flash && cp -r $row-state/flash $row-before\n"
    "'" +
    executable +
    "' --workdir $row --analyzer \"$resource\" --clock virtual --timeout 1 "
    "--script operator.script --answers answers.txt > $row-out.txt 2> $row-err.txt\n"
    "status=$?\n"
    "kill -TERM $server; wait $server\n"
    "exit $status\n";

struct LinkFault {
    const char* name;
    // faults.link of the served scenario; nullptr: nothing listens on the port.
    const char* link;
    int status;
    // The Error box's text starts and ends so; "@" stands for the resource. Both empty: the
    // run goes as without the fault.
    const char* errorStart;
    const char* errorEnd;
};

// Names the row in test listings.
void PrintTo(const LinkFault& fault, std::ostream* out) {
    *out << fault.name;
}

const char* const closed = ": the instrument closed the connection";

const LinkFault faults[] = {
    {"Refused", nullptr, 1, "connecting to @: connection refused", ""},
    {"ClosedMidFlashWrite", R"({"drop_mid_response_on": {"command": "DIAG:FLASHARRAY \""}})", 3, "",
     closed},
    {"RepliesInPieces", R"({"split_reply_ms": 2})", 0, "", ""},
};

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

std::string withResource(std::string text, const std::string& resource) {
    if (const auto at = text.find('@'); at != std::string::npos) {
        text.replace(at, 1, resource);
    }
    return text;
}

// A loopback port nobody listens on: taken, then given back.
std::uint16_t freePort() {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    return acceptor.local_endpoint().port();
}

class LinkFaults : public ::testing::TestWithParam<LinkFault> {
  protected:
    static void SetUpTestSuite() {
        s_dir = new testsupport::TempDir;
        testsupport::writeFile(*s_dir / "operator.script", script);
        testsupport::writeFile(*s_dir / "answers.txt", answers);
        testsupport::writeFile(*s_dir / "run.sh", runScript);
        fs::create_directories(*s_dir / "undisturbed");
        fs::copy_file(testsupport::sampleConfiguration(), *s_dir / "undisturbed" / "RcvrChar.dat");
        s_undisturbed = new clitest::CommandRun(clitest::runRcvrchar(
            *s_dir, "--workdir undisturbed --analyzer 'sim:" + scenario +
                        "' --sim-state undisturbed-state --script operator.script "
                        "--answers answers.txt"));
    }
    static void TearDownTestSuite() {
        delete s_undisturbed;
        delete s_dir;
    }

    static testsupport::TempDir* s_dir;
    static clitest::CommandRun* s_undisturbed;
};

testsupport::TempDir* LinkFaults::s_dir = nullptr;
clitest::CommandRun* LinkFaults::s_undisturbed = nullptr;

}  // namespace

TEST_P(LinkFaults, OneClearErrorAndNothingLost) {
    const LinkFault& fault = GetParam();
    auto& dir = *s_dir;
    ASSERT_EQ(s_undisturbed->status, 0) << s_undisturbed->err;
    ASSERT_EQ(occurrences(s_undisturbed->out, "\nCal Complete"), 2u) << s_undisturbed->out;
    const std::string row = fault.name;
    fs::create_directories(dir / row);
    fs::copy_file(testsupport::sampleConfiguration(), dir / row / "RcvrChar.dat");

    std::string resource;
    int status = 0;
    std::string out;
    std::string err;
    if (fault.link == nullptr) {
        resource = "TCPIP::127.0.0.1::" + std::to_string(freePort()) + "::SOCKET";
        const auto run = clitest::runRcvrchar(dir, "--workdir " + row + " --analyzer " + resource +
                                                       " --script operator.script --yes");
        status = run.status;
        out = run.out;
        err = run.err;
    } else {
        std::string served = testsupport::readFile(scenario);
        served.insert(served.rfind('}'),
                      std::string(",\"faults\": {\"link\": ") + fault.link + "}");
        testsupport::writeFile(dir / (row + ".json"), served);
        status = testsupport::shellIn(dir, "sh run.sh " + row);
        resource = testsupport::readFile(dir / (row + "-resource.txt"));
        resource.erase(resource.find_last_not_of('\n') + 1);
        out = testsupport::readFile(dir / (row + "-out.txt"));
        err = testsupport::readFile(dir / (row + "-err.txt"));
    }
    EXPECT_EQ(status, fault.status) << out << err;

    const std::string start = withResource(fault.errorStart, resource);
    const std::string end = withResource(fault.errorEnd, resource);
    if (fault.link == nullptr) {
        EXPECT_NE(err.find(start), std::string::npos) << err;
        return;
    }
    if (start.empty() && end.empty()) {
        EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
        EXPECT_EQ(occurrences(out, "\nCal Complete"), 2u) << out;
    } else {
        // One box, its text in the log before it, and the run ended as runs end on errors.
        ASSERT_EQ(occurrences(out, "[Error] "), 1u) << out;
        const auto box = out.find("[Error] ") + 8;
        const std::string text = out.substr(box, out.find(" => OK\n", box) - box);
        EXPECT_EQ(text.rfind(start, 0), 0u) << text;
        EXPECT_TRUE(text.ends_with(end)) << text;
        EXPECT_NE(text.find(resource), std::string::npos) << text;
        EXPECT_NE(out.find(text + "\n"), std::string::npos) << out;
        EXPECT_NE(out.find("\nError in Cal\n", box), std::string::npos) << out;
    }

    // Each flash entry is as before the run or as the undisturbed run stores it, and every
    // receiver the run counted as stored holds what the undisturbed run stores.
    const auto before = testsupport::filesUnder(dir / (row + "-before"));
    const auto expected = testsupport::filesUnder(dir / "undisturbed-state" / "flash");
    const auto after = testsupport::filesUnder(dir / (row + "-state") / "flash");
    for (const auto& [name, bytes] : after) {
        const auto was = before.find(name);
        const auto stored = expected.find(name);
        EXPECT_TRUE((was != before.end() && was->second == bytes) ||
                    (stored != expected.end() && stored->second == bytes))
            << name;
    }
    std::size_t storedAsUndisturbed = 0;
    for (const auto& [name, bytes] : expected) {
        const auto found = after.find(name);
        storedAsUndisturbed += found != after.end() && found->second == bytes ? 1 : 0;
    }
    EXPECT_LE(occurrences(out, "\nCal Complete"), storedAsUndisturbed) << out;
    if (start.empty() && end.empty()) {
        EXPECT_EQ(after, expected);
    }

    // Files the run wrote are whole: each as the undisturbed run writes it.
    const auto written = testsupport::filesUnder(dir / "undisturbed");
    for (const auto& [name, bytes] : testsupport::filesUnder(dir / row)) {
        // The log and the run record tell what happened, so they differ by design.
        if (name == "FlashCommands.txt" || std::filesystem::path(name).filename() == "run.json") {
            continue;
        }
        const auto same = written.find(name);
        EXPECT_TRUE(same != written.end() && same->second == bytes) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(OverTheRawSocket, LinkFaults, ::testing::ValuesIn(faults),
                         [](const auto& info) { return std::string(info.param.name); });
