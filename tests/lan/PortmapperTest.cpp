#include <gtest/gtest.h>

#include <array>

#include "RpcTestClient.h"
#include "lan/Portmapper.h"
#include "lan/Vxi11.h"

using namespace lantest;

namespace {

constexpr std::uint32_t getPort = 3;

class ThreadedPortmapper : public ::testing::Test {
  protected:
    lan::ServerContext context{2};
    lan::Portmapper portmapper{
        context,
        asio::ip::make_address("127.0.0.1"),
        0,
        {{lan::vxi11::coreProgram, lan::vxi11::version, lan::rpc::protocolTcp, 4321}}};
};

std::uint32_t udpGetPort(std::uint16_t port, std::uint32_t xid, std::uint32_t program,
                         std::uint32_t protocol) {
    const std::string record = callRecord(xid, lan::rpc::portmapProgram, lan::rpc::portmapVersion,
                                          getPort, words({program, 1, protocol, 0}));
    const std::string answer = udpExchange(port, std::string_view(record).substr(4));
    lan::XdrReader reader(answer);
    lan::rpc::readReply(reader, xid);
    return reader.u32("port");
}

}  // namespace

// Answers to good calls are the VXI-11 client's and lxi discovery's checks.
TEST_F(ThreadedPortmapper, RefusesOtherProgramsAndBadCallsAndLetsItsPortGoOnStop) {
    RpcTestClient wrongVersion(portmapper.port(), lan::rpc::portmapProgram, 3);
    const std::string results = wrongVersion.callRaw(getPort, words({1, 1, 6, 0}));
    lan::XdrReader mismatch(std::string_view(results).substr(20));
    EXPECT_EQ(mismatch.u32("accept status"), 2u);  // program mismatch
    EXPECT_EQ(mismatch.u32("low"), 2u);

    // Arguments cut short are garbage; the connection goes on.
    RpcTestClient tcp(portmapper.port(), lan::rpc::portmapProgram, lan::rpc::portmapVersion);
    const std::string garbage = tcp.callRaw(getPort, words({1, 1}));
    EXPECT_EQ(lan::XdrReader(std::string_view(garbage).substr(20)).u32("accept status"), 4u);
    EXPECT_EQ(tcp.call(0, ""), "");

    // A datagram that is no call gets no answer, and the portmapper keeps answering.
    EXPECT_THROW(udpExchange(portmapper.port(), "noise", 200ms), std::runtime_error);
    EXPECT_EQ(udpGetPort(portmapper.port(), 79, lan::vxi11::coreProgram, lan::rpc::protocolTcp),
              4321u);

    // Over UDP (100000 is the portmapper): another program, another version, no such procedure,
    // arguments cut short.
    const std::array<std::uint32_t, 4> rows[] = {
        {7, 2, 3, 1}, {100000, 3, 3, 2}, {100000, 2, 9, 3}, {100000, 2, getPort, 4}};
    for (const auto& [program, version, procedure, status] : rows) {
        const std::string call = callRecord(80, program, version, procedure, words({1}));
        const std::string answer = udpExchange(portmapper.port(), std::string_view(call).substr(4));
        EXPECT_EQ(answer.substr(20, 4), words({status})) << procedure;
    }

    // Credentials and verifier may hold 400 bytes each: a datagram that long is a good call.
    const std::string longCall =
        words({81, 0, 2, lan::rpc::portmapProgram, lan::rpc::portmapVersion, getPort, 1, 400}) +
        std::string(400, 'c') + words({3, 400}) + std::string(400, 'v') +
        words({lan::vxi11::coreProgram, 1, lan::rpc::protocolTcp, 0});
    const std::string answer = udpExchange(portmapper.port(), longCall);
    lan::XdrReader reply(answer);
    lan::rpc::readReply(reply, 81);
    EXPECT_EQ(reply.u32("port"), 4321u);

    // A record longer than a portmapper call closes that connection only.
    TestSocket flood(portmapper.port());
    flood.send(words({0x80000000u | 100000}) + std::string(9000, 'x'));
    EXPECT_TRUE(flood.closedWithin(2s));
    EXPECT_EQ(tcp.call(0, ""), "");

    // Once the context stops, the datagram port is free for whatever binds it next.
    context.stop();
    asio::io_context io;
    EXPECT_NO_THROW(
        asio::ip::udp::socket(io, {asio::ip::make_address("127.0.0.1"), portmapper.port()}));
}
