/*
 * Puts a raw-socket or VXI-11 client behind the Transport interface, chosen by makeLanTransport
 * from the resource kind. Every client call in send, read and connect runs through guarded, which
 * turns client errors into LinkFailure and marks the link stale. open() keeps a healthy open link
 * and tries in-place recovery on a stale one. When the link is closed or recovery fails, open()
 * connects afresh and counts the connection. Staleness is set by abandonReply or by any caught
 * client error and is cleared only by a successful recovery or connect.
 */
#include "analyzer/remote/LanTransport.h"

#include <utility>

#include "lan/ClientError.h"
#include "lan/RawSocketClient.h"
#include "lan/Vxi11Client.h"

namespace remote {
namespace {

// Recovers an open link whose last reply is not wanted; false when it must be made anew.
bool recoverInPlace(lan::RawSocketClient& client, std::chrono::milliseconds) {
    // Closing and returning false makes open() fall through to a fresh connect.
    client.close();
    return false;
}

// A device clear discards the pending reply on the same link; a ClientError from it returns false,
// so open() reconnects.
bool recoverInPlace(lan::Vxi11Client& client, std::chrono::milliseconds timeout) {
    try {
        client.clear(timeout);
        return true;
    } catch (const lan::ClientError&) {
        return false;
    }
}

// A client's errors become LinkFailure and leave the link to recover before its next use.
template <class Client>
class ClientTransport final : public Transport {
  public:
    template <class... ClientArguments>
    ClientTransport(std::string resource, std::chrono::milliseconds timeout,
                    ClientArguments&&... arguments)
        : m_resource(std::move(resource)),
          m_timeout(timeout),
          m_client(std::forward<ClientArguments>(arguments)...) {}

    std::string resource() const override { return m_resource; }
    // An open link that is not stale is used as is, and recovery that succeeds skips the connect.
    void open() override {
        if (m_client.isOpen()) {
            if (!m_stale) {
                return;
            }
            if (recoverInPlace(m_client, m_timeout)) {
                m_stale = false;
                return;
            }
        }
        // If connect throws, guarded has already set m_stale, and the two lines below do not run,
        // so the connection count stays unchanged.
        guarded([&] { m_client.connect(m_timeout); });
        m_stale = false;
        ++m_connections;
    }
    void send(std::string_view message) override {
        guarded([&] { m_client.send(message, m_timeout); });
    }
    // Uses the caller's timeout rather than m_timeout, so a slow query can wait longer than an
    // ordinary message.
    std::string read(std::chrono::milliseconds timeout) override {
        std::string response;
        guarded([&] { response = m_client.readResponse(timeout); });
        return response;
    }
    void abandonReply() override { m_stale = true; }
    unsigned connections() const override { return m_connections; }

  private:
    // ReplyTimeout is caught first so that a timeout's LinkFailure carries the true flag, while
    // other client errors get the default.
    template <class F>
    void guarded(F&& f) {
        try {
            f();
        } catch (const lan::ReplyTimeout& error) {
            m_stale = true;
            throw LinkFailure(error.what(), true);
        } catch (const lan::ClientError& error) {
            m_stale = true;
            throw LinkFailure(error.what());
        }
    }

    std::string m_resource;
    std::chrono::milliseconds m_timeout;
    Client m_client;
    unsigned m_connections = 0;
    bool m_stale = false;
};

}  // namespace

// Socket resources connect to host and port; every other kind goes to VXI-11 with the device name
// and the portmapper port.
std::unique_ptr<Transport> makeLanTransport(const ResourceString& resource,
                                            std::chrono::milliseconds timeout,
                                            std::uint16_t portmapperPort) {
    if (resource.kind == ResourceString::Kind::Socket) {
        return std::make_unique<ClientTransport<lan::RawSocketClient>>(
            resource.text, timeout, resource.host, resource.port);
    }
    return std::make_unique<ClientTransport<lan::Vxi11Client>>(
        resource.text, timeout, resource.host, resource.device, portmapperPort);
}

}  // namespace remote
