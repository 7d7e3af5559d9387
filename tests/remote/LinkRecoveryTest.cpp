// After a reply that does not come in time the next query must get its own reply, not the
// late one: a raw socket opens a new connection, VXI-11 clears the device on the same link.
// A sweep wait goes on past its limit as the analyzer's own wait does, but not past a
// broken link, which may have lost the commands before it.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "DeviceTransport.h"
#include "ErrorOf.h"
#include "analyzer/remote/LanTransport.h"
#include "analyzer/remote/RemoteObjects.h"
#include "analyzer/remote/ScpiLink.h"
#include "lan/Portmapper.h"
#include "lan/RawSocketServer.h"
#include "lan/ServerContext.h"
#include "lan/Vxi11.h"
#include "lan/Vxi11Server.h"

namespace {

using namespace std::chrono_literals;

// Answers "SLOW?" after `delay`, and at once "FAST?", "GARBLED?", "TWO?" (two response units)
// and "FORM:DATA?" (what this session was set to); counts device clears.
class SlowDevice final : public scpi::Device {
  public:
    explicit SlowDevice(std::chrono::milliseconds delay) : m_delay(delay) {}

    std::unique_ptr<scpi::Session> openSession() override {
        return std::make_unique<Session>(*this);
    }
    int clears() const { return m_clears.load(); }
    std::atomic<bool> garbleOpc{false};

  private:
    class Session final : public scpi::Session {
      public:
        explicit Session(SlowDevice& device) : m_device(device) {}
        std::string execute(std::string_view message) override {
            if (message == "SLOW?") {
                std::this_thread::sleep_for(m_device.m_delay);
                return "\"late\"";
            }
            if (message.starts_with(":FORM:BORD NORM;:FORM:DATA REAL,32")) {
                m_format = "REAL,32";
            }
            return message.ends_with("FAST?") ? "\"fast\""
                   : message == "GARBLED?"    ? "\x01"
                   : message == "*OPC?"       ? (m_device.garbleOpc ? "\x01" : "1")
                   : message == "TWO?"        ? "1;2"
                   : message == "FORM:DATA?"  ? m_format
                                              : "";
        }
        std::uint8_t statusByte(bool) override { return 0; }
        void reportError(int, std::string_view) override {}
        void clear() override { ++m_device.m_clears; }

      private:
        SlowDevice& m_device;
        std::string m_format = "ASC,0";  // as after a preset
    };

    std::chrono::milliseconds m_delay;
    std::atomic<int> m_clears{0};
};

// The raw socket's hung link: "SLOW?" is never answered on its connection.
class StallOnSlow final : public lan::LinkFaults {
  public:
    Action before(std::string_view message) override {
        return message == "SLOW?" ? Action::Stall : Action::None;
    }
    std::chrono::milliseconds splitDelay() const override { return 0ms; }

  private:
    void restartDevice() override {}
};

const auto loopback = asio::ip::make_address("127.0.0.1");

// Queries SLOW? (which times out), FAST?, GARBLED? and data where FAST? answers text; returns
// the connections the link made.
unsigned slowThenFast(const std::string& resource, std::chrono::milliseconds timeout,
                      std::uint16_t portmapperPort = 111) {
    auto transport =
        remote::makeLanTransport(remote::parseResourceString(resource), timeout, portmapperPort);
    const remote::Transport& seen = *transport;
    remote::ScpiLink link(std::move(transport), timeout);
    const std::string error =
        testsupport::errorOf([&] { link.queryString("SLOW?", "reading the slow reply"); });
    EXPECT_EQ(error.rfind("reading the slow reply from " + resource + ": no reply in", 0), 0u)
        << error;
    EXPECT_EQ(link.queryString("FAST?", "reading the fast reply"), "fast");
    // Binary data, whatever connection the query goes on.
    EXPECT_EQ(link.queryString("FORM:DATA?", "reading the data format"), "REAL,32");
    // A reply that is neither text nor a block leaves the link in doubt too; text where data
    // is due is named.
    EXPECT_THROW(link.queryString("GARBLED?", "reading garbage"), std::string);
    EXPECT_EQ(testsupport::errorOf([&] {
                  link.queryFloats("FAST?", "reading data");
              }).rfind("reading data from " + resource + ": the reply is not a REAL,32 block (", 0),
              0u);
    return seen.connections();
}

}  // namespace

TEST(LinkRecovery, AfterNoReplyARawSocketReconnectsBeforeTheNextQuery) {
    SlowDevice device(0ms);
    StallOnSlow faults;
    lan::ServerContext context;
    lan::RawSocketServer server(context, device, {loopback, 0}, {.faults = &faults});
    const std::string resource = "TCPIP::127.0.0.1::" + std::to_string(server.port()) + "::SOCKET";
    EXPECT_EQ(slowThenFast(resource, 300ms), 3u);
    context.stop();
}

// An instrument gone while the link recovers: the failed reconnection names the query.
TEST(LinkRecovery, AReconnectionThatIsRefusedNamesWhatWasAsked) {
    asio::io_context io;
    auto listening =
        std::make_unique<asio::ip::tcp::acceptor>(io, asio::ip::tcp::endpoint{loopback, 0});
    const std::string resource =
        "TCPIP::127.0.0.1::" + std::to_string(listening->local_endpoint().port()) + "::SOCKET";
    // Time enough to connect on a loaded machine; the unanswered query waits it out.
    remote::ScpiLink link(
        remote::makeLanTransport(remote::parseResourceString(resource), 500ms, 111), 500ms);
    // Connected from the backlog and never answered.
    EXPECT_NE(testsupport::errorOf([&] { link.queryString("FAST?", "reading the reply"); }), "");
    listening.reset();
    EXPECT_EQ(testsupport::errorOf([&] {
                  link.queryString("FAST?", "reading the reply");
              }).rfind("reading the reply from " + resource + ": ", 0),
              0u);
}

TEST(LinkRecovery, AfterNoReplyVxi11ClearsTheDeviceAndKeepsItsLink) {
    // The late reply is made while the client has moved on; the clear must drop it.
    SlowDevice device(400ms);
    lan::ServerContext context;
    lan::Vxi11Server server(context, device, loopback);
    lan::Portmapper portmapper(
        context, loopback, 0,
        {{lan::vxi11::coreProgram, lan::vxi11::version, lan::rpc::protocolTcp, server.corePort()}});
    EXPECT_EQ(slowThenFast("TCPIP::127.0.0.1::INSTR", 250ms, portmapper.port()), 1u);
    EXPECT_GE(device.clears(), 1);
    context.stop();
}

TEST(LinkRecovery, ASweepWaitGoesOnPastItsLimitButNotPastABrokenOrGarbledLink) {
    SlowDevice device(0ms);
    auto owned = std::make_unique<testsupport::DeviceTransport>(device);
    testsupport::DeviceTransport& transport = *owned;
    auto link = std::make_shared<remote::ScpiLink>(std::move(owned), 1000ms);
    remote::RemoteApplication application(link);

    transport.beforeReply = [](const std::string&) {
        throw remote::LinkFailure("no reply in 5 s", true);
    };
    EXPECT_NO_THROW(application.wait(1, 5000));
    EXPECT_EQ(transport.lastReadLimit, 5000ms);
    transport.beforeReply = [](const std::string&) {
        throw remote::LinkFailure("the instrument closed the connection");
    };
    EXPECT_EQ(testsupport::errorOf([&] { application.wait(1, 5000); }),
              "waiting for the sweep from TCPIP::sim::SOCKET: the instrument closed the "
              "connection");
    transport.beforeReply = nullptr;
    EXPECT_EQ(link->queryString("FAST?", "reading the fast reply"), "fast");
    EXPECT_EQ(transport.connections(), 3u);
    // A garbled reply leaves the link in doubt too, in a wait as well: the next query goes on
    // a new connection.
    device.garbleOpc = true;
    EXPECT_EQ(testsupport::errorOf([&] { application.wait(1, 5000); }),
              "waiting for the sweep from TCPIP::sim::SOCKET: the reply (1 byte) is neither "
              "text nor a block");
    device.garbleOpc = false;
    EXPECT_THROW(link->queryString("GARBLED?", "reading garbage"), std::string);
    EXPECT_EQ(link->queryString("FAST?", "reading the fast reply"), "fast");
    EXPECT_EQ(transport.connections(), 5u);
    // Two numbers are no answer to a question for one.
    EXPECT_NE(testsupport::errorOf([&] {
                  link->queryNumber("TWO?", "reading one number");
              }).find("the reply \"1;2\" is not a number"),
              std::string::npos);
    // A wait whose question cannot be sent fails as one whose answer cannot be read.
    transport.rewriteReply = [](std::string_view, std::string&) {
        throw remote::LinkFailure("the connection was reset");
    };
    EXPECT_EQ(testsupport::errorOf([&] { application.wait(1, 5000); }),
              "waiting for the sweep from TCPIP::sim::SOCKET: the connection was reset");
}
