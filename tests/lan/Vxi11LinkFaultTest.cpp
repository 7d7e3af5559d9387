/*
 * Tests the VXI-11 server's fault hooks through its core channel. ScriptedFaults maps exact
 * message texts to a fault action, and every other message runs as usual. Each test links a
 * Vxi11TestClient, writes the message that triggers one fault (Stall, Restart or CutResponse), and
 * checks what later reads, calls and the socket show. The device's executed list confirms which
 * queued messages never reached it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <thread>

#include "FakeDevice.h"
#include "RpcTestClient.h"
#include "lan/Vxi11.h"
#include "lan/Vxi11Server.h"

using namespace lantest;
namespace vxi11 = lan::vxi11;

namespace {

// Faults chosen by the whole message text; every other message runs as usual.
class ScriptedFaults : public lan::LinkFaults {
  public:
    explicit ScriptedFaults(std::map<std::string, Action> actions)
        : m_actions(std::move(actions)) {}

    Action before(std::string_view message) override {
        // The view is copied into a std::string key, and a message differing by any character gets
        // Action::None.
        const auto found = m_actions.find(std::string(message));
        return found == m_actions.end() ? Action::None : found->second;
    }
    std::chrono::milliseconds splitDelay() const override { return 0ms; }

  private:
    // A no-op device side for restarts; the tests check only the links and faults.restarts().
    void restartDevice() override {}

    std::map<std::string, Action> m_actions;
};

using Action = lan::LinkFaults::Action;

class ThreadedVxi11Faults : public ::testing::Test {
  protected:
    ThreadedVxi11Faults()
        : faults({{"*IDN?", Action::Stall},
                  {"ECHO? restart", Action::Restart},
                  {"BLOCK? 1000", Action::CutResponse}}),
          server(context, device, asio::ip::make_address("127.0.0.1"), options()) {}

    lan::Vxi11Server::Options options() {
        lan::Vxi11Server::Options options;
        options.faults = &faults;
        return options;
    }

    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning void.
    Vxi11TestClient linked() {
        Vxi11TestClient client(server.corePort());
        EXPECT_EQ(client.createLink(), 0u);
        return client;
    }

    FakeDevice device;
    // Declared before server, which holds its address through options(), so it is built first and
    // destroyed after the server.
    ScriptedFaults faults;
    lan::ServerContext context{2};
    lan::Vxi11Server server;
};

}  // namespace

TEST_F(ThreadedVxi11Faults, StallTimesOutUntilDeviceClear) {
    Vxi11TestClient client = linked();
    ASSERT_EQ(client.write("*IDN?\n"), 0u);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.read(100, 300).error, vxi11::ioTimeout);
    // 290 rather than 300 leaves slack for timer rounding while still proving the read waited out
    // its timeout.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 290ms);
    // Nothing more runs on the stalled link either.
    ASSERT_EQ(client.write("ECHO? later\n"), 0u);
    EXPECT_EQ(client.read(100, 300).error, vxi11::ioTimeout);

    EXPECT_EQ(client.generic(vxi11::deviceClear), 0u);
    ASSERT_EQ(client.write("ECHO? cleared\n"), 0u);
    EXPECT_EQ(client.readAll(), "cleared\n");
    const auto executed = device.executed();
    // A count of zero shows that device clear discarded the message queued behind the stall
    // instead of running it.
    EXPECT_EQ(std::count(executed.begin(), executed.end(), "ECHO? later"), 0);
}

TEST_F(ThreadedVxi11Faults, RestartClosesEveryLinkOnceTheResponseIsRead) {
    Vxi11TestClient other = linked();
    Vxi11TestClient restarting = linked();
    ASSERT_EQ(restarting.write("ECHO? restart\n"), 0u);
    EXPECT_EQ(restarting.readAll(), "restart\n");
    // The restarting link's connection closes only after its own response has been read.
    EXPECT_TRUE(restarting.rpc.socket().closedWithin(2s));
    EXPECT_EQ(faults.restarts(), 1u);

    // A link from before the restart is closed at its next call, unanswered.
    EXPECT_THROW(other.write("ECHO? stale\n"), std::exception);
    // A link made after the restart works normally.
    Vxi11TestClient fresh = linked();
    ASSERT_EQ(fresh.write("ECHO? fresh\n"), 0u);
    EXPECT_EQ(fresh.readAll(), "fresh\n");
    const auto executed = device.executed();
    EXPECT_EQ(std::count(executed.begin(), executed.end(), "ECHO? stale"), 0);
}

// A cut response is its first half, in pieces none of which ends the response; then the
// connection goes.
TEST_F(ThreadedVxi11Faults, CutResponseNeverSignalsItsEnd) {
    Vxi11TestClient client = linked();
    ASSERT_EQ(client.write("BLOCK? 1000\n"), 0u);
    const std::string whole = FakeDevice::blockReply(1000);
    std::string half;
    // Takes 300-byte pieces until at least half has arrived, then requires exactly the first half:
    // for a 1000-byte reply that is 300, 200.
    while (half.size() < whole.size() / 2) {
        const Vxi11Read piece = client.read(300);
        ASSERT_EQ(piece.error, 0u);
        EXPECT_EQ(piece.reason & vxi11::reasonEnd, 0u);
        half += piece.data;
    }
    EXPECT_EQ(half, whole.substr(0, whole.size() / 2));
    // After the half, the connection closes instead of ever sending END.
    EXPECT_TRUE(client.rpc.socket().closedWithin(2s));
}
