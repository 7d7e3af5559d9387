// `rcvrchar serve` driven by Debian's pyvisa-py and lxi. Server and clients run in a network
// namespace that the test makes, with only loopback in it: VXI-11 clients look for the
// portmapper on port 111, and discovery broadcasts.

#include <gtest/gtest.h>

#include <regex>

#include "FileTree.h"
#include "TempDir.h"

namespace {

using testsupport::TempDir;

const std::string executable = RCVRCHAR_BINARY_DIR "/bin/rcvrchar";
const std::string clients = RCVRCHAR_SOURCE_DIR "/tests/cli/clients";

// Runs the shell script in dir, in a network namespace of its own; returns what it printed
// and its exit status. There `serve OUT ARGS...` starts a server in the background, its output
// in OUT.txt, and waits for it to listen: $resource is its SOCKET resource string, $port its
// port. `stop SIGNAL` ends it and says so when it does not end with status 0.
std::string inNamespace(const TempDir& dir, const std::string& script) {
    testsupport::writeFile(
        dir / "run.sh",
        "ip link set lo up || exit 90\n"
        "serve() {\n"
        "  out=$1; shift\n"
        // A server before this one may have left its announcement in the same file.
        "  rm -f $out.txt\n"
        "  '" +
            executable +
            "' serve \"$@\" > $out.txt 2>&1 &\n"
            "  server=$!\n"
            "  for i in $(seq 300); do grep -qs '::SOCKET' $out.txt && break; sleep 0.1; done\n"
            "  resource=$(grep -o '^TCPIP::[^ ]*::SOCKET' $out.txt)\n"
            "  port=$(echo \"$resource\" | cut -d: -f5)\n"
            "}\n"
            "stop() { kill -$1 $server; wait $server || echo \"server status $?\"; }\n" +
            script);
    const int status = testsupport::shellIn(dir, "unshare -n sh run.sh > output.txt 2>&1");
    return testsupport::readFile(dir / "output.txt") + "[exit " + std::to_string(status) + "]";
}

}  // namespace

TEST(ThreadedServe, PyvisaAndLxiDriveTheRawSocketAndVxi11ThroughThePortmapper) {
    TempDir dir;
    const std::string client = "timeout 120 /usr/bin/python3 '" + clients + "/pyvisa_serve.py' ";
    const std::string output = inNamespace(
        dir, "serve serve --port 0 --vxi11 --sim-state state\n" + client + "\"$resource\"\n" +
                 client + "TCPIP::127.0.0.1::inst0::INSTR\n" +
                 "timeout 30 lxi scpi -r -a 127.0.0.1 -p $port '*IDN?' > raw.txt 2>&1 || echo raw\n"
                 "timeout 30 lxi scpi -a 127.0.0.1 '*IDN?' > lxi.txt 2>&1 || echo vxi11\n"
                 "timeout 30 lxi discover -t 2 > discover.txt 2>&1 || echo discover\n"
                 // A second server cannot take the port, nor listen on what is no address.
                 "'" +
                 executable +
                 "' serve --port $port --sim-state other; echo \"status $? port $port\"\n"
                 "'" +
                 executable +
                 "' serve --listen not.an.address; echo \"status $?\"\n"
                 "stop TERM\n");
    EXPECT_TRUE(std::regex_match(
        output, std::regex(R"((pyvisa serve client passed\n){2})"
                           R"(cannot listen on TCP 127\.0\.0\.1:(\d+): Address already in use\n)"
                           R"(status 1 port \2\n--listen "not\.an\.address" is not an IP )"
                           R"(address\nstatus 1\n\[exit 0\])")))
        << output;
    const std::string idn = "Velquor Technologies,T3872A,MY00000001,A.13.55.06";
    EXPECT_NE(testsupport::readFile(dir / "raw.txt").find(idn), std::string::npos);
    EXPECT_NE(testsupport::readFile(dir / "lxi.txt").find(idn), std::string::npos);
    // Broadcast discovery asks the portmapper over UDP, then the instrument for *IDN?.
    EXPECT_NE(testsupport::readFile(dir / "discover.txt")
                  .find("Found \"" + idn + "\" on address 127.0.0.1"),
              std::string::npos)
        << testsupport::readFile(dir / "discover.txt");
    // The file sent over the link is on the simulator's drive, whole, after shutdown.
    EXPECT_EQ(testsupport::readFile(dir / "state" / "C" / "pyvisa.bin").size(), 256u * 40 + 5);
}

// Each link fault of the scenario, met by pyvisa-py over either link as the timeout or error a
// script sees, while a second client is served as usual; each with a server of its own.
TEST(ThreadedServe, PyvisaMeetsEachLinkFaultAndTheServerGoesOn) {
    const std::vector<std::pair<std::string, std::string>> faults{
        {"drop_after_commands", "2"},
        {"drop_mid_response_on", R"({"command": "calc:data?"})"},
        {"stall_on", R"({"command": "*IDN?"})"},
        {"garbage_on", R"([{"command": "*idn?", "times": 1}])"},
        {"split_reply_ms", "300"},
        {"restart_after_commands", "3"},
    };
    TempDir dir;
    std::string script;
    std::string expected;
    for (const auto& [fault, value] : faults) {
        testsupport::writeFile(dir / (fault + ".json"),
                               R"({"faults": {"link": {")" + fault + "\": " + value + "}}}");
        for (const std::string resource : {"\"$resource\"", "TCPIP::127.0.0.1::inst0::INSTR"}) {
            script += "rm -rf state; serve " + fault + " --port 0 --vxi11 --sim-state state " +
                      "--scenario " + fault + ".json\ntimeout 60 /usr/bin/python3 '" + clients +
                      "/pyvisa_link_fault.py' " + fault + " " + resource + "\nstop INT\n";
            expected += fault + " seen as expected\n";
        }
    }
    EXPECT_EQ(inNamespace(dir, script), expected + "[exit 0]");
}

// A long session must not grow the server: half a million commands, then a query, and the
// server's resident memory before and after.
TEST(ThreadedServe, MemoryStaysFlatThroughALongSession) {
#ifdef RCVRCHAR_SANITIZED
    GTEST_SKIP() << "a sanitizer's allocator keeps freed memory for its checks";
#endif
    TempDir dir;
    const std::string flood =
        "import socket, sys\n"
        "s = socket.create_connection(('127.0.0.1', int(sys.argv[1])))\n"
        "s.sendall(b'SENS:BWID 1000\\n' * 500000 + b'*OPC?\\n')\n"
        "print('answer', s.makefile().readline().strip())\n";
    testsupport::writeFile(dir / "flood.py", flood);
    const std::string output =
        inNamespace(dir,
                    "serve serve --port 0 --sim-state state\n"
                    "rss() { awk '/^VmRSS:/ { print $2 }' /proc/$server/status; }\n"
                    "before=$(rss)\n"
                    "timeout 120 /usr/bin/python3 flood.py $port\n"
                    "echo \"grew $(( ($(rss) - before) / 1024 )) MB\"\n"
                    "stop TERM\n");
    std::smatch grew;
    ASSERT_TRUE(
        std::regex_search(output, grew, std::regex(R"(answer 1\ngrew (-?\d+) MB\n\[exit 0\])")))
        << output;
    EXPECT_LT(std::stoi(grew[1]), 8) << output;
}
