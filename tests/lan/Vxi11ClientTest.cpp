// The VXI-11 client against the served side's portmapper and core channel on loopback, on a
// portmapper port of the test's own (clients use 111, which needs privileges). Recovery after
// a reply that does not come is the link recovery tests'.

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "ErrorOf.h"
#include "FakeDevice.h"
#include "RpcTestClient.h"
#include "lan/Portmapper.h"
#include "lan/RecordMarking.h"
#include "lan/RpcTcpServer.h"
#include "lan/Vxi11.h"
#include "lan/Vxi11Client.h"
#include "lan/Vxi11Server.h"

using namespace std::chrono_literals;
using lantest::FakeDevice;
using lantest::words;

namespace {

using testsupport::errorOf;

class ThreadedVxi11Client : public ::testing::Test {
  protected:
    ThreadedVxi11Client()
        : server(context, device, loopback, {.maxReceiveSize = 4096}),
          portmapper(context, loopback, 0,
                     {{lan::vxi11::coreProgram, lan::vxi11::version, lan::rpc::protocolTcp,
                       server.corePort()}}) {}

    std::string query(lan::Vxi11Client& client, const std::string& message) {
        client.send(message, 2s);
        return client.readResponse(2s);
    }

    const asio::ip::address loopback = asio::ip::make_address("127.0.0.1");
    FakeDevice device;
    lan::ServerContext context{2};
    lan::Vxi11Server server;
    lan::Portmapper portmapper;
};

}  // namespace

TEST_F(ThreadedVxi11Client, MessagesCrossWholeInPiecesAndEveryFailureNamesTheHostPortAndStep) {
    lan::Vxi11Client client("127.0.0.1", "inst0", portmapper.port());
    client.connect(2s);
    EXPECT_EQ(query(client, "*IDN?"), "FAKE,LAN-TEST,0,1.0");
    // A block holding NL and NUL, longer than a read piece of the server's, keeps every byte.
    EXPECT_TRUE(query(client, "BLOCK? 100000") == FakeDevice::blockReply(100000));
    // A message longer than the device takes at once arrives as one message.
    const std::string data = "DATA " + std::string(10000, 'x');
    client.send(data, 2s);
    EXPECT_EQ(query(client, "ECHO? after"), "after");
    const auto executed = device.executed();
    ASSERT_GE(executed.size(), 2u);
    EXPECT_EQ(executed[executed.size() - 2], data);

    // A reconnection makes a new link that works as the first.
    client.close();
    EXPECT_FALSE(client.isOpen());
    client.connect(2s);
    EXPECT_EQ(query(client, "ECHO? again"), "again");

    // Another client's lock refuses a call, which names it; the link is then dropped.
    lantest::Vxi11TestClient holder(server.corePort());
    ASSERT_TRUE(holder.createLink() == 0 && holder.lock() == 0);
    const std::string on = " on 127.0.0.1:" + std::to_string(server.corePort()) + ")";
    EXPECT_EQ(errorOf([&] { client.send("*IDN?", 1s); }),
              "the device is locked by another client (device_write" + on);
    EXPECT_FALSE(client.isOpen());
    ASSERT_EQ(holder.unlock(), 0u);

    // Nothing listens on a port taken and given back.
    std::uint16_t unused = 0;
    {
        asio::io_context io;
        asio::ip::tcp::acceptor acceptor(io, {loopback, 0});
        unused = acceptor.local_endpoint().port();
    }
    lan::Vxi11Client refused("127.0.0.1", "inst0", unused);
    EXPECT_EQ(errorOf([&] { refused.connect(2s); }),
              "connection refused (asking the portmapper on 127.0.0.1:" + std::to_string(unused) +
                  " for the VXI-11 core channel)");
    EXPECT_FALSE(refused.isOpen());

    lan::Portmapper empty(context, loopback, 0, {});
    lan::Vxi11Client unmapped("127.0.0.1", "inst0", empty.port());
    EXPECT_EQ(errorOf([&] { unmapped.connect(2s); }),
              "the host serves no VXI-11 core channel (asking the portmapper on 127.0.0.1:" +
                  std::to_string(empty.port()) + " for the VXI-11 core channel)");
    // The highest port is a port: the client goes on to link there.
    lan::Portmapper top(
        context, loopback, 0,
        {{lan::vxi11::coreProgram, lan::vxi11::version, lan::rpc::protocolTcp, 65535}});
    lan::Vxi11Client highest("127.0.0.1", "inst0", top.port());
    EXPECT_TRUE(errorOf([&] {
                    highest.connect(2s);
                }).ends_with("(creating a link to inst0 on 127.0.0.1:65535)"));

    lan::Vxi11Client never("127.0.0.1", "inst0", portmapper.port());
    EXPECT_EQ(errorOf([&] { never.send("*IDN?", 1s); }), "not connected");
    EXPECT_EQ(errorOf([&] { never.readResponse(1s); }), "not connected");
    EXPECT_EQ(errorOf([&] { never.clear(1s); }), "not connected");
}

// A device that answers each call with the reply the test sets, or drops the connection: every
// error code and every reply cut short or out of bounds reaches the user naming the step.
TEST_F(ThreadedVxi11Client, EachErrorAndMalformedReplyOfADeviceIsNamed) {
    namespace vxi11 = lan::vxi11;
    std::mutex mutex;
    std::map<std::uint32_t, std::string> replies;  // after the transaction id
    const auto answer = [&](auto, const lan::rpc::Call& call, lan::XdrReader&, auto reply) {
        const std::lock_guard lock(mutex);
        if (!replies[call.procedure].empty()) {
            reply(lan::beginRecord() + words({call.xid}) + replies[call.procedure]);
        }
    };
    lan::RpcTcpServer core(context, {loopback, 0}, {vxi11::coreProgram, vxi11::version, 1 << 16},
                           answer);
    lan::RpcTcpServer mapper(context, {loopback, 0}, {lan::rpc::portmapProgram, 2, 1024}, answer);
    const std::string on = " on 127.0.0.1:" + std::to_string(core.port()) + ")";
    const std::map<std::uint32_t, std::string> step = {
        {3, " (asking the portmapper on 127.0.0.1:" + std::to_string(mapper.port()) +
                " for the VXI-11 core channel)"},
        {vxi11::createLink, " (creating a link to inst0" + on},
        {vxi11::deviceWrite, " (device_write" + on},
        {vxi11::deviceRead, " (device_read" + on},
        {vxi11::deviceClear, " (device_clear" + on}};
    const std::string ok = words({1, 0, 0, 0, 0}), bad = "the reply is not valid RPC (";
    const auto piece = [&](std::uint32_t reason, std::string_view data) {
        std::string results = ok + words({0, reason});
        lan::XdrWriter(results).opaque(data);
        return results;
    };
    const std::map<std::uint32_t, std::string> fine = {
        {3, ok + words({core.port()})},
        {vxi11::createLink, ok + words({0, 7, 0, 4096})},
        {vxi11::deviceWrite, ok + words({0, 6})},
        {vxi11::deviceRead, piece(vxi11::reasonEnd, "ok\r\n")},
        {vxi11::deviceClear, ok + words({0})},
        {vxi11::destroyLink, ok + words({0})}};
    {
        const std::lock_guard lock(mutex);
        replies = fine;
    }
    // CR NL ends a reply; a hexadecimal number is no block; a link the device fails to
    // destroy still closes.
    lan::Vxi11Client good("127.0.0.1", "inst0", mapper.port());
    good.connect(1s);
    EXPECT_EQ(query(good, "*IDN?"), "ok");
    {
        const std::lock_guard lock(mutex);
        replies[vxi11::deviceRead] = piece(vxi11::reasonEnd, "#H1F\n");
        replies[vxi11::destroyLink] = words({0});
    }
    EXPECT_EQ(query(good, "*IDN?"), "#H1F");
    EXPECT_NO_THROW(good.close());
    EXPECT_FALSE(good.isOpen());

    const std::tuple<std::uint32_t, std::string, std::string> rows[] = {
        {vxi11::createLink, ok + words({3}), "the device is not accessible"},
        {vxi11::deviceWrite, ok + words({4, 0}), "the device does not know the link"},
        {vxi11::deviceRead, ok + words({8, 0, 0}), "the device does not support the operation"},
        {vxi11::deviceClear, ok + words({9}), "the device is out of resources"},
        {vxi11::createLink, ok + words({11}), "the device is locked by another client"},
        {vxi11::deviceRead, ok + words({17, 0, 0}), "the device reports an I/O error"},
        {vxi11::deviceWrite, ok + words({21, 0}), "there is no such device"},
        {vxi11::deviceClear, ok + words({23}), "the operation was aborted"},
        {vxi11::deviceRead, ok + words({5, 0, 0}), "VXI-11 error 5"},
        {vxi11::deviceWrite, ok + words({15, 0}), "the instrument took no data for 2 s"},
        {3, "", "the instrument closed the connection"},
        {3, ok, bad + "XDR data ends before port)"},
        {vxi11::createLink, words({0}), bad + "RPC message is not a reply)"},
        {vxi11::createLink, words({1, 1}), bad + "RPC call denied (reply status 1))"},
        {vxi11::deviceClear, words({1, 0, 0, 0, 3}),
         bad + "RPC call not accepted (accept status 3))"},
        {vxi11::createLink, ok + words({0, 7}), bad + "XDR data ends before abort port)"},
        {vxi11::deviceWrite, ok + words({0}), bad + "XDR data ends before size)"},
        {vxi11::deviceRead, ok + words({0, 0}), bad + "XDR data ends before data)"},
        {vxi11::deviceClear, ok, bad + "XDR data ends before error)"},
        {vxi11::deviceWrite, ok + words({0, 0}), "the instrument took 0 of 6 bytes"},
        {vxi11::deviceWrite, ok + words({0, 7}), "the instrument took 7 of 6 bytes"},
        {vxi11::deviceRead, piece(0, ""), "the instrument sent an empty piece without END"},
        {vxi11::deviceRead, piece(0, std::string(4 << 20, 'x')),
         "the reply exceeds 64 MiB without its end"},
    };
    for (const auto& [procedure, reply, error] : rows) {
        {
            const std::lock_guard lock(mutex);
            replies = fine;
            replies[procedure] = reply;
        }
        lan::Vxi11Client client("127.0.0.1", "inst0", mapper.port());
        EXPECT_EQ(errorOf([&] {
                      client.connect(1s);
                      if (procedure == vxi11::deviceClear) {
                          client.clear(1s);
                      }
                      query(client, "*IDN?");
                  }),
                  error + step.at(procedure));
    }
}
