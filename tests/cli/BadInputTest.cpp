// Inputs that a transcript cannot hold: an analyzer on the LAN that is not the simulator, a
// loopback port nobody listens on, and a working folder the user may not write to. Each must
// end with an error status and a message that says what was wrong.

#include <gtest/gtest.h>

#include <asio.hpp>
#include <thread>
#include <vector>

#include "RunRcvrchar.h"

namespace {

using clitest::CommandRun;

struct Case {
    std::string arguments;
    std::string says;  // in standard output and error together; "@x" is local path x
    bool unprivileged = false;
};

TEST(BadInput, LanAnalyzersAndUnwritableFoldersAreNamed) {
    namespace fs = std::filesystem;
    testsupport::TempDir dir;
    const fs::path root = fs::canonical(dir.path());
    fs::create_directory(dir / "work");
    fs::create_directory(dir / "readonly");
    fs::copy_file(testsupport::sampleConfiguration(), dir / "readonly" / "RcvrChar.dat");
    fs::permissions(dir / "readonly",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // A LAN analyzer that is not the simulator answers only the probe's identification, and
    // must then hear its error for the rest cleared.
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    bool cleared = false;
    std::thread analyzer([&] {
        asio::ip::tcp::socket socket(io);
        acceptor.accept(socket);
        asio::error_code error;
        asio::streambuf heard;
        asio::read_until(socket, heard, "SIM:VERS?;*IDN?\n", error);
        asio::write(socket, asio::buffer(std::string("Velquor,T3872A,MY1,A.1\n")), error);
        cleared = asio::read_until(socket, heard, "*CLS\n", error) > 0 && !error;
    });
    const std::string lan =
        "TCPIP::127.0.0.1::" + std::to_string(acceptor.local_endpoint().port()) + "::SOCKET";
    // A loopback port nobody listens on: taken, then given back.
    const std::string nobody = [&io] {
        asio::ip::tcp::acceptor taken(io, {asio::ip::make_address("127.0.0.1"), 0});
        return "TCPIP::127.0.0.1::" + std::to_string(taken.local_endpoint().port()) + "::SOCKET";
    }();
    const std::vector<Case> cases = {
        {"export --clock virtual --analyzer " + lan,
         "--clock virtual is refused for " + lan +
             " (Velquor,T3872A,MY1,A.1): it is not the rcvrchar simulator, and skipping the waits "
             "on a real analyzer would measure garbage"},
        // The dialog ends before it opens; the longest timeout is taken.
        {"--yes --workdir work --timeout 3600 --analyzer " + nobody,
         "connecting to " + nobody + ": connection refused"},
        {"export --workdir readonly", "--workdir: @readonly is not writable", true},
        {"--analyzer sim --yes --workdir readonly", "--workdir: @readonly is not writable", true},
    };
    for (const Case& c : cases) {
        const CommandRun run = c.unprivileged
                                   ? clitest::runRcvrcharUnprivileged(dir, c.arguments, "run\n")
                                   : clitest::runRcvrchar(dir, c.arguments, "run\n");
        EXPECT_EQ(run.status, 1) << c.arguments;
        std::string text = c.says;
        if (const auto at = text.find('@'); at != std::string::npos) {
            const auto end = text.find(' ', at);
            text.replace(at, end - at, (root / text.substr(at + 1, end - at - 1)).string());
        }
        EXPECT_NE((run.out + run.err).find(text), std::string::npos) << c.arguments << "\n"
                                                                     << run.out + run.err;
    }
    analyzer.join();
    EXPECT_TRUE(cleared);
}

}  // namespace
