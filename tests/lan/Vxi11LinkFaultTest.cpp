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
    ScriptedFaults(std::map<std::string, Action> actions, std::chrono::milliseconds split)
        : m_actions(std::move(actions)), m_split(split) {}

    Action before(std::string_view message) override {
        const auto found = m_actions.find(std::string(message));
        return found == m_actions.end() ? Action::None : found->second;
    }
    std::chrono::milliseconds splitDelay() const override { return m_split; }

  private:
    void restartDevice() override {}

    std::map<std::string, Action> m_actions;
    std::chrono::milliseconds m_split;
};

using Action = lan::LinkFaults::Action;

class ThreadedVxi11Faults : public ::testing::Test {
  protected:
    explicit ThreadedVxi11Faults(std::chrono::milliseconds split = 0ms)
        : faults({{"ECHO? dropped", Action::Drop},
                  {"CMD drop", Action::Drop},
                  {"BLOCK? 1000", Action::CutResponse},
                  {"*IDN?", Action::Stall},
                  {"ECHO? garbage", Action::Garbage},
                  {"ECHO? restart", Action::Restart}},
                 split),
          server(context, device, asio::ip::make_address("127.0.0.1"), options()) {}

    lan::Vxi11Server::Options options() {
        lan::Vxi11Server::Options options;
        options.faults = &faults;
        return options;
    }

    Vxi11TestClient linked() {
        Vxi11TestClient client(server.corePort());
        EXPECT_EQ(client.createLink(), 0u);
        return client;
    }

    FakeDevice device;
    ScriptedFaults faults;
    lan::ServerContext context{2};
    lan::Vxi11Server server;
};

class ThreadedVxi11SplitReplies : public ThreadedVxi11Faults {
  protected:
    ThreadedVxi11SplitReplies() : ThreadedVxi11Faults(600ms) {}
};

}  // namespace

TEST_F(ThreadedVxi11Faults, DropAndCutResponseCloseOnlyTheirConnection) {
    Vxi11TestClient bystander = linked();

    // A drop delivers the response it owes, then the connection goes.
    Vxi11TestClient dropped = linked();
    ASSERT_EQ(dropped.write("ECHO? dropped\n"), 0u);
    EXPECT_EQ(dropped.readAll(), "dropped\n");
    EXPECT_TRUE(dropped.rpc.socket().closedWithin(2s));

    // After a command there is nothing to deliver: it goes at once.
    Vxi11TestClient command = linked();
    ASSERT_EQ(command.write("CMD drop\n"), 0u);
    EXPECT_TRUE(command.rpc.socket().closedWithin(2s));

    // A cut response: its first half in pieces, the last without END, then nothing more.
    Vxi11TestClient cut = linked();
    ASSERT_EQ(cut.write("BLOCK? 1000\n"), 0u);
    std::string half;
    Vxi11Read piece{};
    do {
        piece = cut.read(300);
        ASSERT_EQ(piece.error, 0u);
        EXPECT_EQ(piece.reason & vxi11::reasonEnd, 0u);
        half += piece.data;
    } while (half.size() < FakeDevice::blockReply(1000).size() / 2);
    EXPECT_EQ(half, FakeDevice::blockReply(1000).substr(0, half.size()));
    EXPECT_EQ(half.size(), FakeDevice::blockReply(1000).size() / 2);
    EXPECT_TRUE(cut.rpc.socket().closedWithin(2s));

    EXPECT_EQ(bystander.write("ECHO? still here\n"), 0u);
    EXPECT_EQ(bystander.readAll(), "still here\n");
}

TEST_F(ThreadedVxi11Faults, StallTimesOutUntilDeviceClearAndGarbageIsTheReadData) {
    Vxi11TestClient client = linked();
    ASSERT_EQ(client.write("*IDN?\n"), 0u);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.read(100, 300).error, vxi11::ioTimeout);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 290ms);
    // Nothing more runs on the stalled link either.
    ASSERT_EQ(client.write("ECHO? later\n"), 0u);
    EXPECT_EQ(client.read(100, 300).error, vxi11::ioTimeout);

    EXPECT_EQ(client.generic(vxi11::deviceClear), 0u);
    ASSERT_EQ(client.write("ECHO? cleared\n"), 0u);
    EXPECT_EQ(client.readAll(), "cleared\n");
    const auto executed = device.executed();
    EXPECT_EQ(std::count(executed.begin(), executed.end(), "ECHO? later"), 0);

    ASSERT_EQ(client.write("ECHO? garbage\n"), 0u);
    const Vxi11Read garbage = client.read();
    EXPECT_EQ(garbage.error, 0u);
    EXPECT_EQ(garbage.reason, vxi11::reasonEnd);
    EXPECT_EQ(garbage.data, lan::LinkFaults::garbage);
    ASSERT_EQ(client.write("ECHO? after\n"), 0u);
    EXPECT_EQ(client.readAll(), "after\n");
}

TEST_F(ThreadedVxi11Faults, RestartClosesEveryLinkOnceTheResponseIsRead) {
    Vxi11TestClient other = linked();
    Vxi11TestClient restarting = linked();
    ASSERT_EQ(restarting.write("ECHO? restart\n"), 0u);
    EXPECT_EQ(restarting.readAll(), "restart\n");
    EXPECT_TRUE(restarting.rpc.socket().closedWithin(2s));
    EXPECT_EQ(faults.restarts(), 1u);

    // A link from before the restart is closed at its next call, unanswered.
    EXPECT_THROW(other.write("ECHO? stale\n"), std::exception);
    Vxi11TestClient fresh = linked();
    ASSERT_EQ(fresh.write("ECHO? fresh\n"), 0u);
    EXPECT_EQ(fresh.readAll(), "fresh\n");
    const auto executed = device.executed();
    EXPECT_EQ(std::count(executed.begin(), executed.end(), "ECHO? stale"), 0);
}

// Each read reply leaves in two pieces: the first at once, the rest the delay later.
TEST_F(ThreadedVxi11SplitReplies, ReadRepliesArriveInTwoPieces) {
    Vxi11TestClient client = linked();
    ASSERT_EQ(client.write("ECHO? split\n"), 0u);
    std::this_thread::sleep_for(100ms);  // the response is made

    TestSocket& socket = client.rpc.socket();
    const auto start = std::chrono::steady_clock::now();
    socket.send(callRecord(7, vxi11::coreProgram, vxi11::version, vxi11::deviceRead,
                           words({client.link, 100, 2000, 0, 0, 0})));
    EXPECT_TRUE(socket.anythingWithin(400ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    const std::string mark = socket.receive(4);
    const std::uint32_t length =
        lan::XdrReader(mark).u32("mark") & 0x7FFFFFFFu;  // a single fragment
    const std::string record = socket.receive(length);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 590ms);
    // xid, reply, accepted, no verifier, success; then error, reason, the data.
    EXPECT_EQ(record.substr(24),
              words({0, vxi11::reasonEnd, 6}) + "split\n" + std::string(2, '\0'));

    // Write replies go whole.
    const auto writeStart = std::chrono::steady_clock::now();
    EXPECT_EQ(client.write("CMD 1\n"), 0u);
    EXPECT_LT(std::chrono::steady_clock::now() - writeStart, 500ms);
}
