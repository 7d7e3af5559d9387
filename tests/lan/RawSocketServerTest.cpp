#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

#include "FakeDevice.h"
#include "TestSocket.h"
#include "lan/RawSocketServer.h"

using namespace lantest;

namespace {

class ThreadedRawSocket : public ::testing::Test {
  protected:
    ThreadedRawSocket()
        : server(context, device, {asio::ip::make_address("127.0.0.1"), 0},
                 {std::chrono::milliseconds(100), 4096}) {}

    TestSocket connect() { return TestSocket(server.port()); }

    bool executed(const std::string& message) {
        const auto all = device.executed();
        return std::find(all.begin(), all.end(), message) != all.end();
    }

    FakeDevice device;
    lan::ServerContext context{2};
    lan::RawSocketServer server;
};

// The same with messages run on the execution thread and, for an instrument that never
// blocks, on the I/O threads.
class RawSocketEitherThread : public ThreadedRawSocket, public ::testing::WithParamInterface<bool> {
  protected:
    RawSocketEitherThread() { device.neverBlocks = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(, RawSocketEitherThread, ::testing::Values(false, true),
                         [](const auto& info) {
                             return info.param ? "IoThread" : "ExecutionThread";
                         });

}  // namespace

TEST_P(RawSocketEitherThread, FramesMessagesHoweverTheyArrive) {
    TestSocket client = connect();
    // Several messages in one segment, a command among them, CR LF on one.
    client.send("*IDN?\nCMD 1\nECHO? a;b\r\nECHO? \"x\ny\"\n");
    EXPECT_EQ(client.line(), "FAKE,LAN-TEST,0,1.0");
    EXPECT_EQ(client.line(), "a;b");
    EXPECT_EQ(client.line(), "\"x");  // the fake echoes the text with the NL in its string
    EXPECT_EQ(client.line(), "y\"");
    // Commands and queries in one segment run in the order sent.
    EXPECT_EQ(device.executed(),
              (std::vector<std::string>{"*IDN?", "CMD 1", "ECHO? a;b", "ECHO? \"x\ny\""}));

    // No terminator: the message runs after the idle gap, and not before.
    client.send("ECHO? unterminated");
    EXPECT_FALSE(client.anythingWithin(40ms));
    EXPECT_EQ(client.line(1s), "unterminated");

    // A block whose bytes hold NL and CR reaches the device whole.
    client.send("DATA #15a\n\r;\"\n*IDN?\n");
    EXPECT_EQ(client.line(), "FAKE,LAN-TEST,0,1.0");
    EXPECT_TRUE(executed("DATA #15a\n\r;\""));
}

// A message cut off by a disconnect never runs; a client leaving mid-response disturbs no other.
TEST_P(RawSocketEitherThread, ClientsLeavingMidMessageOrMidResponseDisturbNothing) {
    {
        TestSocket client = connect();
        client.send("CMD whole\nCMD cut");
    }
    {
        TestSocket client = connect();
        client.send("DATA #19short\n");  // the NL is block data: still 3 bytes short
    }
    {
        // Larger than the socket buffers, so the server is still writing when it leaves.
        TestSocket leaving = connect();
        leaving.send("BLOCK? 4000000\n");
        leaving.receive(1000, 60s);
    }
    TestSocket witness = connect();
    std::this_thread::sleep_for(300ms);  // past the idle gap
    witness.send("*IDN?\n");
    EXPECT_EQ(witness.line(60s), "FAKE,LAN-TEST,0,1.0");
    EXPECT_TRUE(executed("CMD whole"));
    EXPECT_FALSE(executed("CMD cut"));
    for (const auto& message : device.executed()) {
        EXPECT_NE(message.rfind("DATA", 0), 0u) << message;
    }
}

TEST_P(RawSocketEitherThread, ClientsAtOnceEachGetTheirOwnAnswersInOrder) {
    constexpr int clients = 8;
    constexpr int queries = 200;
    std::vector<std::thread> threads;
    std::vector<int> correct(clients, 0);
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            TestSocket client = connect();
            // Pipelined in batches, so that segments carry several queries.
            for (int q = 0; q < queries; q += 10) {
                std::string batch;
                for (int i = q; i < q + 10; ++i) {
                    batch += "ECHO? " + std::to_string(c) + "-" + std::to_string(i) + "\n";
                }
                client.send(batch);
                for (int i = q; i < q + 10; ++i) {
                    correct[c] += client.line() == std::to_string(c) + "-" + std::to_string(i);
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(correct, std::vector<int>(clients, queries));
}

TEST_P(RawSocketEitherThread, FloodOfCommandsIsTakenInAsTheQueueDrains) {
    // Three times what the server queues: it stops reading while the queue is full and
    // must read on once it has drained, or the query at the end is never answered. A sender
    // held off a loaded machine's CPU mid-line must not look silent: the idle gap is long.
    lan::RawSocketServer patient(context, device, {asio::ip::make_address("127.0.0.1"), 0},
                                 {std::chrono::seconds(30), 4096});
    TestSocket client(patient.port());
    std::string flood;
    for (int i = 0; i < 12000; ++i) {
        flood += "CMD " + std::string(250, static_cast<char>('a' + i % 26)) + "\n";
    }
    std::thread sender([&] {
        try {
            client.send(flood + "*IDN?\n");
        } catch (const std::exception&) {
            // the server was stopped to end a failed test
        }
    });
    std::string answer;
    try {
        answer = client.line(60s);
    } catch (const std::exception& error) {
        answer = error.what();
        context.stop();
    }
    sender.join();
    EXPECT_EQ(answer, "FAKE,LAN-TEST,0,1.0");
    EXPECT_EQ(device.executed().size(), 12001u);
}

TEST_F(ThreadedRawSocket, BlockingQueryHoldsUpNoAcceptOrReadAndStopClosesEveryConnection) {
    TestSocket blocked = connect();
    blocked.send("WAIT?\n");
    for (int i = 0; i < 500 && !executed("WAIT?"); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(executed("WAIT?"));
    // While the instrument is busy, new clients connect and their input is taken in.
    TestSocket other = connect();
    other.send("ECHO? " + std::string(3000, 'q') + "\n");
    EXPECT_FALSE(other.anythingWithin(100ms));
    device.release();
    EXPECT_EQ(blocked.line(), "1");
    EXPECT_EQ(other.line().size(), 3000u);

    // Stopping closes every connection and listens no more.
    const std::uint16_t port = server.port();
    context.stop();
    EXPECT_TRUE(blocked.closedWithin(1s));
    EXPECT_TRUE(other.closedWithin(1s));
    EXPECT_THROW(TestSocket{port}, std::runtime_error);
}

TEST_P(RawSocketEitherThread, BadInputGetsErrorsAndOthersAreServed) {
    TestSocket bad = connect();
    TestSocket good = connect();
    // Over the 4096-byte message limit, then a block announcing more than any limit.
    bad.send(std::string(10000, 'X') + "\n*IDN?\n");
    EXPECT_EQ(bad.line(), "FAKE,LAN-TEST,0,1.0");
    bad.send("DATA #9999999999\n*IDN?\n");
    EXPECT_EQ(bad.line(), "FAKE,LAN-TEST,0,1.0");
    bad.send("SYST:ERR?\nSYST:ERR?\n");
    EXPECT_EQ(bad.line().substr(0, 5), "-223,");
    EXPECT_EQ(bad.line().substr(0, 5), "-161,");

    // Binary noise: whatever it causes stays on its connection.
    std::mt19937 random(5);
    std::string noise(200000, '\0');
    for (auto& byte : noise) {
        byte = static_cast<char>(random());
    }
    bad.send(noise);
    good.send("ECHO? still here\n");
    EXPECT_EQ(good.line(), "still here");
    // A device that throws (BLOCK? of no number) drops the connection that ran into it,
    // however many of its messages wait behind.
    good.send("BLOCK? none\n*IDN?\n");
    EXPECT_TRUE(good.closedWithin(2s));
}

namespace {

class StallOnEcho final : public lan::LinkFaults {
  public:
    Action before(std::string_view message) override {
        return message == "ECHO? stall" ? Action::Stall : Action::None;
    }
    std::chrono::milliseconds splitDelay() const override { return 0ms; }

  private:
    void restartDevice() override {}
};

}  // namespace

// A link that stalls while a full queue holds its input back answers nothing more, yet
// goes on taking in what its client sends instead of cutting the client off.
TEST(ThreadedRawSocketFaults, StalledLinkStillTakesInWhatItsClientSends) {
    FakeDevice device;
    StallOnEcho faults;
    lan::ServerContext context{2};
    lan::RawSocketServer server(context, device, {asio::ip::make_address("127.0.0.1"), 0},
                                {.faults = &faults});
    TestSocket client(server.port());
    // The unread reply holds the queue back; what one visit to the instrument does not
    // take, past the stall, keeps it full.
    std::string held = "BLOCK? 16000000\nECHO? stall\n";
    for (int i = 0; i < 64; ++i) {
        held += "CMD\n";
    }
    client.send(held + "CMD " + std::string(1u << 20, 'x') + "\n");
    const std::string reply = FakeDevice::blockReply(16'000'000) + "\n";
    EXPECT_TRUE(client.receive(reply.size(), 60s) == reply);
    client.send(std::string(16u << 20, '\n'));  // throws when the server has reset the link
    EXPECT_EQ(device.executed(), (std::vector<std::string>{"BLOCK? 16000000", "ECHO? stall"}));
    // A message still lacking its NL when the link stalls never runs, nor holds back its input.
    lan::RawSocketServer patient(context, device, {asio::ip::make_address("127.0.0.1"), 0},
                                 {.idleGap = 1s, .faults = &faults});
    TestSocket unfinished(patient.port());
    unfinished.send("BLOCK? 16000000\nECHO? stall\n" + std::string(2u << 20, 'x'));
    EXPECT_TRUE(unfinished.receive(reply.size(), 60s) == reply);
    EXPECT_FALSE(unfinished.anythingWithin(2s));  // past the idle gap
    unfinished.send(std::string(16u << 20, '\n'));
}
