// Link faults the console's fault matrix does not make: an analyzer that refuses the
// connection ends the dialog before it opens (status 1); a link that closes in the middle of a
// flash write is one Error box naming the resource (status 3) and leaves each flash entry as
// before the run or as the undisturbed run stores it, nothing counted as stored that did not
// read back, and every file written whole.

#include <gtest/gtest.h>

#include <asio.hpp>
#include <map>

#include "FileTree.h"
#include "RunRcvrchar.h"
#include "TempDir.h"
#include "TextCount.h"

namespace {

namespace fs = std::filesystem;
using testsupport::occurrences;

const std::string executable = RCVRCHAR_BINARY_DIR "/bin/rcvrchar";
const std::string scenario = RCVRCHAR_SOURCE_DIR "/data/scenarios/default.json";

const char* const script = "clear\nselect R1,A\nrun\nwait\n";
const char* const answers =
    "Connections = OK\nSome Cals Deferred = OK\nReload TVA cals and continue now? = Yes\n"
    "Reload now? = Yes\nDelete previous calibrations? = Yes\nCal selections adjusted = OK\n"
    "Check Connection = Yes\nPlease Note = OK\nError = OK\nExit without finishing cal? = Yes\n"
    "Restart the analyzer application = OK\n";

// Serves faulty.json, keeps the flash as it was before the run, runs the dialog through the
// announced resource, stops the server.
const std::string runScript =
    "'" + executable +
    "' serve --port 0 --scenario faulty.json --sim-state state > serve.txt 2>&1 &\n"
    "server=$!\n"
    "for i in $(seq 300); do grep -qs '::SOCKET' serve.txt && break; sleep 0.1; done\n"
    "resource=$(grep -o '^TCPIP::[^ ]*::SOCKET' serve.txt)\n"
    "echo \"$resource\" > resource.txt\n"
    "mkdir -p state/flash && cp -r state/flash before\n"
    "'" +
    executable +
    "' --workdir faulty --analyzer \"$resource\" --clock virtual --timeout 1 "
    "--script operator.script --answers answers.txt > out.txt 2> err.txt\n"
    "status=$?\n"
    "kill -TERM $server; wait $server\n"
    "exit $status\n";

void workDir(const fs::path& dir) {
    fs::create_directories(dir);
    fs::copy_file(testsupport::sampleConfiguration(), dir / "RcvrChar.dat");
}

}  // namespace

TEST(OverTheRawSocket, ARefusedConnectionEndsTheDialogAndALinkClosedMidFlashWriteLosesNothing) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "operator.script", script);
    testsupport::writeFile(dir / "answers.txt", answers);
    testsupport::writeFile(dir / "run.sh", runScript);
    workDir(dir / "undisturbed");
    workDir(dir / "faulty");
    const auto undisturbed = clitest::runRcvrchar(
        dir, "--workdir undisturbed --analyzer 'sim:" + scenario +
                 "' --sim-state undisturbed-state --script operator.script --answers answers.txt");
    ASSERT_EQ(undisturbed.status, 0) << undisturbed.err;
    ASSERT_EQ(occurrences(undisturbed.out, "\nCal Complete"), 2u) << undisturbed.out;

    // An analyzer that refuses the connection ends the dialog before it opens.
    workDir(dir / "work");
    // A loopback port nobody listens on: taken, then given back.
    std::uint16_t port = 0;
    {
        asio::io_context io;
        asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
        port = acceptor.local_endpoint().port();
    }
    const std::string nobody = "TCPIP::127.0.0.1::" + std::to_string(port) + "::SOCKET";
    const auto refused = clitest::runRcvrchar(
        dir, "--workdir work --analyzer " + nobody + " --script operator.script --yes");
    EXPECT_EQ(refused.status, 1) << refused.out << refused.err;
    EXPECT_NE(refused.err.find("connecting to " + nobody + ": connection refused"),
              std::string::npos)
        << refused.err;

    std::string served = testsupport::readFile(scenario);
    served.insert(served.rfind('}'), R"(,"faults": {"link": {"drop_mid_response_on":
        {"command": "DIAG:FLASHARRAY \""}}})");
    testsupport::writeFile(dir / "faulty.json", served);
    EXPECT_EQ(testsupport::shellIn(dir, "sh run.sh"), 3);
    std::string resource = testsupport::readFile(dir / "resource.txt");
    resource.erase(resource.find_last_not_of('\n') + 1);
    const std::string out = testsupport::readFile(dir / "out.txt");

    // One box, its text in the log before it, and the run ended as runs end on errors.
    ASSERT_EQ(occurrences(out, "[Error] "), 1u) << out;
    const auto box = out.find("[Error] ") + 8;
    const std::string text = out.substr(box, out.find(" => OK\n", box) - box);
    EXPECT_TRUE(text.ends_with(resource + ": the instrument closed the connection")) << text;
    EXPECT_NE(out.find(text + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\nError in Cal\n", box), std::string::npos) << out;

    // Each flash entry is as before the run or as the undisturbed run stores it, and every
    // receiver the run counted as stored holds what the undisturbed run stores.
    const auto before = testsupport::filesUnder(dir / "before");
    const auto expected = testsupport::filesUnder(dir / "undisturbed-state" / "flash");
    const auto after = testsupport::filesUnder(dir / "state" / "flash");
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

    // Files the run wrote are whole: each as the undisturbed run writes it.
    const auto written = testsupport::filesUnder(dir / "undisturbed");
    for (const auto& [name, bytes] : testsupport::filesUnder(dir / "faulty")) {
        // The log and the run record tell what happened, so they differ by design.
        if (name == "FlashCommands.txt" || fs::path(name).filename() == "run.json") {
            continue;
        }
        const auto same = written.find(name);
        EXPECT_TRUE(same != written.end() && same->second == bytes) << name;
    }
}
