#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <thread>

#include "FakeDevice.h"
#include "RpcTestClient.h"
#include "lan/LinkFaults.h"
#include "lan/Vxi11.h"
#include "lan/Vxi11Server.h"

using namespace lantest;
namespace vxi11 = lan::vxi11;

namespace {

// The largest write below is a message of just this size, and its call is larger still.
constexpr std::size_t kLargestMessage = (1u << 20) + 1;

class ThreadedVxi11 : public ::testing::Test {
  protected:
    ThreadedVxi11()
        : server(context, device, asio::ip::make_address("127.0.0.1"),
                 {.maxReceiveSize = 4096, .maxMessageBytes = kLargestMessage, .maxLinks = 4}) {}

    Vxi11TestClient linked() {
        Vxi11TestClient client(server.corePort());
        EXPECT_EQ(client.createLink(), 0u);
        return client;
    }

    std::string query(Vxi11TestClient& client, const std::string& message) {
        EXPECT_EQ(client.write(message + "\n"), 0u);
        return client.readAll();
    }

    FakeDevice device;
    lan::ServerContext context{2};
    lan::Vxi11Server server;
};

}  // namespace

TEST_F(ThreadedVxi11, WritesAndReadsHonourSizesFlagsTimeoutsAndUnreadResponses) {
    Vxi11TestClient client = linked();
    EXPECT_EQ(client.abortPort, server.abortPort());
    EXPECT_EQ(client.maxReceiveSize, 4096u);
    EXPECT_EQ(query(client, "*IDN?"), "FAKE,LAN-TEST,0,1.0\n");

    // Reads never exceed the requested size; END only on the last piece.
    ASSERT_EQ(client.write("BLOCK? 1000\n"), 0u);
    std::string block;
    for (;;) {
        const Vxi11Read piece = client.read(300);
        ASSERT_EQ(piece.error, 0u);
        ASSERT_LE(piece.data.size(), 300u);
        block += piece.data;
        if (piece.reason == vxi11::reasonEnd) {
            break;
        }
        ASSERT_EQ(piece.reason, vxi11::reasonRequestCount);
    }
    EXPECT_EQ(block, FakeDevice::blockReply(1000) + "\n");

    // With termchrset (0x80 on the wire) a read stops after the first NL the block holds.
    const std::string small = FakeDevice::blockReply(50) + "\n";
    const std::size_t firstNl = small.find('\n') + 1;
    ASSERT_LT(firstNl, small.size());
    ASSERT_EQ(client.write("BLOCK? 50\n"), 0u);
    const Vxi11Read upToNl = client.read(1000, 2000, 0x80);
    EXPECT_EQ(upToNl.reason, vxi11::reasonTermChar);
    EXPECT_EQ(upToNl.data, small.substr(0, firstNl));
    EXPECT_EQ(client.readAll(), small.substr(firstNl));

    // A write larger than the advertised size, and one ending in NL without END.
    const std::string big = "DATA #6100000" + std::string(100000, '\n');
    EXPECT_EQ(client.write(big, 0), 0u);
    EXPECT_EQ(client.write("\n", 0), 0u);
    EXPECT_EQ(query(client, "ECHO? after"), "after\n");
    EXPECT_EQ(device.executed().at(device.executed().size() - 2).size(), big.size());

    // END closes a message that has no NL; END inside a block drops it with an error.
    EXPECT_EQ(client.write("ECHO? ended", vxi11::flagEnd), 0u);
    EXPECT_EQ(client.readAll(), "ended\n");
    EXPECT_EQ(client.write("DATA #15ab", vxi11::flagEnd), 0u);
    EXPECT_EQ(query(client, "SYST:ERR?").substr(0, 5), "-160,");
    EXPECT_EQ(client.write("DATA #10", vxi11::flagEnd), 0u);
    EXPECT_EQ(query(client, "SYST:ERR?"), "0,\"No error\"\n");

    // Nothing to read: error 15 once the I/O timeout has passed, not before.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.read(100, 300).error, vxi11::ioTimeout);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 290ms);

    // A new query discards a response not read, with an error.
    ASSERT_EQ(client.write("ECHO? first\n"), 0u);
    std::this_thread::sleep_for(50ms);
    ASSERT_EQ(client.write("ECHO? second\n"), 0u);
    EXPECT_EQ(client.readAll(), "second\n");
    EXPECT_EQ(query(client, "SYST:ERR?"), "-410,\"Query INTERRUPTED\"\n");
}

// Device clear and the status byte are the pyvisa client's checks.
TEST_F(ThreadedVxi11, TriggerUnsupportedCallsAndAnAbortAnsweredWhileCoreCallsWait) {
    Vxi11TestClient client = linked();
    EXPECT_EQ(client.generic(vxi11::deviceTrigger), 0u);
    EXPECT_EQ(client.generic(vxi11::deviceRemote), 0u);
    EXPECT_EQ(client.generic(vxi11::deviceLocal), 0u);
    EXPECT_EQ(query(client, "*IDN?"), "FAKE,LAN-TEST,0,1.0\n");
    const auto executed = device.executed();
    EXPECT_EQ(std::count(executed.begin(), executed.end(), "*TRG"), 1);

    EXPECT_EQ(client.errorOf(vxi11::deviceDocmd, words({client.link, 0, 0, 0, 1, 0, 0, 0})),
              vxi11::operationNotSupported);
    EXPECT_EQ(client.errorOf(vxi11::createInterruptChannel, words({0, 0, 0, 0, 0})),
              vxi11::operationNotSupported);
    EXPECT_EQ(client.errorOf(vxi11::deviceEnableSrq, words({client.link, 1, 0})), 0u);
    EXPECT_EQ(client.errorOf(vxi11::deviceEnableSrq, words({999, 1, 0})), vxi11::invalidLink);
    // A handle cut short or past its bound is garbage, not an enabled service request.
    for (const std::string& bad : {words({client.link, 1}), words({client.link, 1, 41})}) {
        const std::string answer = client.rpc.callRaw(vxi11::deviceEnableSrq, bad);
        EXPECT_EQ(lan::XdrReader(std::string_view(answer).substr(20)).u32("accept status"), 4u);
    }

    // A read waiting for a response that a blocked instrument has not made.
    ASSERT_EQ(client.write("WAIT?\n"), 0u);
    auto reading = std::async(std::launch::async, [&] { return client.read(100, 20000).error; });
    std::this_thread::sleep_for(100ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(abortLink(client.abortPort, client.link), 0u);
    EXPECT_EQ(reading.get(), vxi11::aborted);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(abortLink(client.abortPort, 999), vxi11::invalidLink);

    // The instrument still finishes the query; its response is there to read.
    device.release();
    EXPECT_EQ(client.readAll(), "1\n");
}

TEST_F(ThreadedVxi11, LockIsHonouredAcrossLinks) {
    Vxi11TestClient owner = linked();
    Vxi11TestClient other = linked();
    EXPECT_EQ(owner.lock(), 0u);
    EXPECT_EQ(other.lock(), vxi11::deviceLocked);
    EXPECT_EQ(other.unlock(), vxi11::noLockHeld);

    // Without waitlock another link is refused at once; with it, it waits the lock timeout only.
    EXPECT_EQ(other.write("CMD 1\n", vxi11::flagEnd), vxi11::deviceLocked);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(other.write("CMD 2\n", vxi11::flagEnd | vxi11::flagWaitLock, 0, 300),
              vxi11::deviceLocked);
    EXPECT_EQ(other.read(100, 0, vxi11::flagWaitLock, 200).error, vxi11::deviceLocked);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 490ms);
    EXPECT_EQ(other.generic(vxi11::deviceTrigger, vxi11::flagWaitLock, 100), vxi11::deviceLocked);
    EXPECT_EQ(query(owner, "ECHO? mine"), "mine\n");

    // A waiting write goes through as soon as the lock is released.
    auto waiting = std::async(std::launch::async, [&] {
        return other.write("ECHO? waited\n", vxi11::flagEnd | vxi11::flagWaitLock, 5000, 5000);
    });
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(owner.unlock(), 0u);
    EXPECT_EQ(waiting.get(), 0u);
    EXPECT_EQ(other.readAll(), "waited\n");

    // A link that goes away gives up its lock.
    EXPECT_TRUE(other.lock() == 0 && other.destroyLink() == 0);
    EXPECT_EQ(other.destroyLink(), vxi11::invalidLink);
    EXPECT_TRUE(other.lock() == vxi11::invalidLink && other.write("x\n") == vxi11::invalidLink);
    EXPECT_EQ(owner.lock(), 0u);
    Vxi11TestClient third(server.corePort());
    EXPECT_EQ(third.createLink(true, 100), vxi11::deviceLocked);
    third.rpc.socket().close();
    EXPECT_EQ(owner.unlock(), 0u);
    Vxi11TestClient fourth(server.corePort());
    EXPECT_TRUE(fourth.createLink(true, 100) == 0 &&  // and keeps the lock past that wait
                owner.write("x\n", vxi11::flagWaitLock, 900, 300) == vxi11::deviceLocked);
}

TEST_F(ThreadedVxi11, LinksAreBoundedFreedWhenClientsLeaveAndMalformedRecordsCloseOnlyTheirs) {
    Vxi11TestClient clients[] = {linked(), linked(), linked()};
    EXPECT_EQ(clients[0].createLink(), 0u);  // two links on one connection
    Vxi11TestClient extra(server.corePort());
    EXPECT_EQ(extra.createLink(), vxi11::outOfResources);
    EXPECT_EQ(extra.createLink(false, 0, "gpib0,7"), vxi11::invalidAddress);
    clients[0].rpc.socket().close();  // no destroy_link: the server cleans up
    std::uint32_t error = vxi11::outOfResources;
    for (int attempt = 0; attempt < 50 && error != 0; ++attempt) {
        std::this_thread::sleep_for(20ms);
        error = extra.createLink();
    }
    EXPECT_EQ(error, 0u);
    EXPECT_EQ(query(extra, "ECHO? new link"), "new link\n");
    EXPECT_EQ(Vxi11TestClient(server.corePort()).createLink(), 0u);  // both links were freed

    // Malformed records close only their connection.
    TestSocket huge(server.corePort());
    huge.send(words({0x80000000u | 0x7FFFFFFF}));
    EXPECT_TRUE(huge.closedWithin(2s));

    TestSocket notCall(server.corePort());
    notCall.send(words({0x80000000u | 12, 1, 1, 0}));  // a "reply"
    EXPECT_TRUE(notCall.closedWithin(2s));

    // Arguments that lie about their length are garbage; the connection goes on.
    RpcTestClient lying(server.corePort(), vxi11::coreProgram, vxi11::version);
    const std::string reply = lying.callRaw(vxi11::deviceWrite, words({1, 0, 0, 8, 1000}));
    EXPECT_EQ(lan::XdrReader(std::string_view(reply).substr(20)).u32("accept status"), 4u);
    EXPECT_EQ(lying.callRaw(99, "").substr(20, 4), words({3}));  // no such procedure
    std::string longName = words({7, 0, 0});
    lan::XdrWriter(longName).opaque("inst0" + std::string(252, ' '));
    EXPECT_EQ(lying.callRaw(vxi11::createLink, longName).substr(20, 4), words({4}));

    EXPECT_EQ(query(extra, "*IDN?"), "FAKE,LAN-TEST,0,1.0\n");
}

// A device that throws: the link whose message ran into it is dropped, the calls that ask the
// device fail with an I/O error, new links are refused, and the other links go on.
TEST_F(ThreadedVxi11, ABrokenDeviceFailsItsCallsAndDropsTheLinkThatRanIntoIt) {
    Vxi11TestClient client = linked(), other = linked(), writer(server.corePort());
    ASSERT_EQ(client.write("WAIT?\n"), 0u);
    // Behind the blocked query the link's queue is full: a write to it from anywhere waits.
    ASSERT_EQ(client.write(std::string(1u << 20, ';') + "\n"), 0u);
    writer.link = client.link;
    auto writing = std::async(std::launch::async, [&] { return writer.write("X\n", 8, 20000); });
    auto reading = std::async(std::launch::async, [&] { return client.read(100, 20000).error; });
    std::this_thread::sleep_for(100ms);
    device.broken = true;
    device.release();
    EXPECT_EQ(reading.get(), vxi11::invalidLink);
    EXPECT_EQ(writing.get(), vxi11::invalidLink);
    EXPECT_EQ(other.generic(vxi11::deviceClear), vxi11::ioError);
    EXPECT_EQ(other.errorOf(vxi11::deviceReadStb, words({other.link, 0, 0, 0})), vxi11::ioError);
    EXPECT_EQ(Vxi11TestClient(server.corePort()).createLink(), vxi11::deviceNotAccessible);
    device.broken = false;
    EXPECT_EQ(query(other, "ECHO? on"), "on\n");

    // Calls for another program, or in another RPC version, are refused.
    RpcTestClient abort(client.abortPort, vxi11::abortProgram, vxi11::version);
    EXPECT_EQ(abort.callRaw(vxi11::createLink, "").substr(20, 4), words({3}));
    EXPECT_EQ(RpcTestClient(server.corePort(), 1234, 1).callRaw(0, "").substr(20, 4), words({1}));
    TestSocket notTwo(server.corePort());
    notTwo.send(words({0x80000000u | 40, 1, 0, 3, vxi11::coreProgram, 1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(notTwo.closedWithin(2s));
}

namespace {

// Cuts every response to BLOCK? and restarts the device after ECHO? restart.
class CutAndRestart final : public lan::LinkFaults {
  public:
    Action before(std::string_view message) override {
        return message.starts_with("BLOCK?") ? Action::CutResponse
               : message == "ECHO? restart"  ? Action::Restart
                                             : Action::None;
    }
    std::chrono::milliseconds splitDelay() const override { return 0ms; }

  private:
    void restartDevice() override {}
};

}  // namespace

// A cut response is its first half, in pieces none of which ends it, then its connection goes.
// A restart closes the restarting link once its response is read, and every other link from
// before it at its next call.
TEST(ThreadedVxi11Faults, CutResponsesNeverEndAndRestartsCloseEveryLink) {
    FakeDevice device;
    CutAndRestart faults;
    lan::ServerContext context{2};
    lan::Vxi11Server server(context, device, asio::ip::make_address("127.0.0.1"),
                            {.faults = &faults});
    Vxi11TestClient cut(server.corePort());
    Vxi11TestClient other(server.corePort());
    Vxi11TestClient restarting(server.corePort());
    for (auto* client : {&cut, &other, &restarting}) {
        ASSERT_EQ(client->createLink(), 0u);
    }
    ASSERT_EQ(cut.write("BLOCK? 1000\n"), 0u);
    const std::string whole = FakeDevice::blockReply(1000);
    std::string half;
    while (half.size() < whole.size() / 2) {
        const Vxi11Read piece = cut.read(300);
        ASSERT_EQ(piece.error, 0u);
        EXPECT_EQ(piece.reason & vxi11::reasonEnd, 0u);
        half += piece.data;
    }
    EXPECT_EQ(half, whole.substr(0, whole.size() / 2));
    EXPECT_TRUE(cut.rpc.socket().closedWithin(2s));

    ASSERT_EQ(restarting.write("ECHO? restart\n"), 0u);
    EXPECT_EQ(restarting.readAll(), "restart\n");
    EXPECT_TRUE(restarting.rpc.socket().closedWithin(2s));
    EXPECT_THROW(other.write("ECHO? stale\n"), std::exception);
}
