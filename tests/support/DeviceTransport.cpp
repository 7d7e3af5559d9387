/*
 * Messages run at once on a device session, and any non-empty reply queues for read; a failed read
 * or abandonReply marks the link stale, so the next open starts a new session with an empty queue.
 */
#include "DeviceTransport.h"

namespace testsupport {

DeviceTransport::DeviceTransport(scpi::Device& device, std::string resource)
    : m_device(device), m_resource(std::move(resource)) {}

void DeviceTransport::open() {
    if (m_session && !m_stale) {
        return;
    }
    // As a socket client reconnects: a fresh session, nothing left of the old one's replies.
    m_session = m_device.openSession();
    m_replies.clear();
    m_stale = false;
    ++m_connections;
}

void DeviceTransport::send(std::string_view message) {
    std::string reply = m_session->execute(message);
    if (rewriteReply) {
        rewriteReply(message, reply);
    }
    if (!reply.empty()) {
        m_replies.push_back(std::move(reply));
    }
}

std::string DeviceTransport::read(std::chrono::milliseconds timeout) {
    lastReadLimit = timeout;
    if (m_replies.empty()) {
        m_stale = true;
        // The limit is shown in whole seconds by integer division: a 2500 ms limit reads "no reply
        // in 2 s".
        throw remote::LinkFailure("no reply in " + std::to_string(timeout.count() / 1000) + " s",
                                  true);
    }
    std::string reply = std::move(m_replies.front());
    m_replies.pop_front();
    try {
        if (beforeReply) {
            beforeReply(reply);
        }
    } catch (const remote::LinkFailure&) {
        // The reply is already off the queue when the hook fails, so it is lost with the session.
        m_stale = true;
        throw;
    }
    return reply;
}

void DeviceTransport::abandonReply() {
    m_stale = true;
}

}  // namespace testsupport
