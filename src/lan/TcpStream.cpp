/*
 * Turns asynchronous asio socket operations into blocking calls with deadlines, using a private
 * io_context. Each step starts one asynchronous operation whose handler stores its result in
 * locals of the calling function and sets a `done` flag; runUntil then drives the io_context until
 * that flag is set or the deadline passes. On a missed deadline the socket is closed and the
 * cancelled handler is run before the step returns, because the handler refers to those locals.
 * Failures become ClientError (or ReplyTimeout) with lower-case reasons, and most of them also
 * close the connection.
 */
#include "lan/TcpStream.h"

#include <poll.h>

#include <array>

#include "lan/ClientError.h"
#include "lan/WholeTransfer.h"

namespace lan {
namespace {

// Lower-cases the first letter so the message reads inside a sentence: "Connection refused"
// becomes "connection refused".
std::string reasonOf(const asio::error_code& error) {
    std::string text = error.message();
    if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

}  // namespace

bool TcpStream::runUntil(const bool& done, Deadline deadline) {
    // A run that earlier ran out of work leaves the io_context stopped, and it would then return
    // at once without a restart.
    m_io.restart();
    while (!done) {
        // Zero means the deadline passed, or no work was left, before any handler ran.
        if (m_io.run_one_until(deadline) == 0) {
            break;
        }
    }
    if (done) {
        return true;
    }
    // Cancel what is pending and let its handler run, so nothing refers to this call later.
    close();
    // Runs the handlers aborted by close() to completion; only then may the locals they write to
    // go away.
    m_io.restart();
    m_io.run();
    return false;
}

void TcpStream::connect(const std::string& host, std::uint16_t port,
                        std::chrono::milliseconds timeout) {
    close();
    const Deadline deadline = std::chrono::steady_clock::now() + timeout;
    asio::ip::tcp::resolver resolver(m_io);
    asio::ip::tcp::resolver::results_type endpoints;
    asio::error_code error;
    bool done = false;
    // The port is passed as text and marked numeric, so the resolver looks up no service name.
    resolver.async_resolve(host, std::to_string(port), asio::ip::resolver_base::numeric_service,
                           [&](const asio::error_code& ec, auto results) {
                               error = ec;
                               endpoints = std::move(results);
                               done = true;
                           });
    if (!runUntil(done, deadline)) {
        resolver.cancel();
        throw ClientError("cannot find the host \"" + host + "\" within " + secondsText(timeout));
    }
    if (error) {
        throw ClientError("cannot find the host \"" + host + "\": " + reasonOf(error));
    }
    done = false;
    // Tries each resolved endpoint in turn until one accepts, e.g. an IPv6 address and then an
    // IPv4 one.
    asio::async_connect(m_socket, endpoints, [&](const asio::error_code& ec, const auto&) {
        error = ec;
        done = true;
    });
    if (!runUntil(done, deadline)) {
        throw ClientError("no answer in " + secondsText(timeout));
    }
    if (error) {
        close();
        throw ClientError(reasonOf(error));
    }
    // A failure to turn off send coalescing is not treated as an error; the connection stays
    // usable.
    m_socket.set_option(asio::ip::tcp::no_delay(true), error);
}

void TcpStream::close() {
    asio::error_code ignored;
    m_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    m_socket.close(ignored);
}

void TcpStream::writeAll(std::string_view bytes, std::string_view more,
                         std::chrono::milliseconds timeout) {
    if (!isOpen()) {
        throw ClientError("not connected");
    }
    asio::error_code error;
    bool done = false;
    // Both parts go out as one gathered write, so the caller need not copy them into one buffer.
    const std::array<asio::const_buffer, 2> parts{asio::buffer(bytes.data(), bytes.size()),
                                                  asio::buffer(more.data(), more.size())};
    asio::async_write(m_socket, parts, WholeTransfer{},
                      [&](const asio::error_code& ec, std::size_t) {
                          error = ec;
                          done = true;
                      });
    if (!runUntil(done, std::chrono::steady_clock::now() + timeout)) {
        throw ClientError("the instrument took no data for " + secondsText(timeout));
    }
    if (error) {
        close();
        throw ClientError(error == asio::error::broken_pipe ||
                                  error == asio::error::connection_reset
                              ? "the instrument closed the connection"
                              : reasonOf(error));
    }
}

void TcpStream::readSome(std::string& out, Deadline deadline, std::chrono::milliseconds timeout) {
    if (!isOpen()) {
        throw ClientError("not connected");
    }
    asio::error_code error;
    std::size_t got = 0;
    bool done = false;
    m_socket.async_read_some(asio::buffer(m_chunk), [&](const asio::error_code& ec, std::size_t n) {
        error = ec;
        got = n;
        done = true;
    });
    if (!runUntil(done, deadline)) {
        throw ReplyTimeout("no reply in " + secondsText(timeout));
    }
    // Whatever arrived is appended before any error is raised.
    out.append(m_chunk, got);
    if (error) {
        readFailed(error);
    }
}

void TcpStream::readExactly(std::span<char> into, Deadline deadline,
                            std::chrono::milliseconds timeout) {
    if (!isOpen()) {
        throw ClientError("not connected");
    }
    asio::error_code error;
    bool done = false;
    asio::async_read(m_socket, asio::buffer(into.data(), into.size()), WholeTransfer{},
                     [&](const asio::error_code& ec, std::size_t) {
                         error = ec;
                         done = true;
                     });
    // Unlike readSome, a missed deadline here is a plain ClientError rather than ReplyTimeout.
    if (!runUntil(done, deadline)) {
        throw ClientError("no reply in " + secondsText(timeout));
    }
    if (error) {
        readFailed(error);
    }
}

void TcpStream::readFailed(const asio::error_code& error) {
    close();
    throw ClientError(error == asio::error::eof || error == asio::error::connection_reset
                          ? "the instrument closed the connection"
                          : reasonOf(error));
}

std::size_t TcpStream::available() {
    asio::error_code error;
    // On error the count is reported as zero rather than thrown.
    const std::size_t count = m_socket.available(error);
    return error ? 0 : count;
}

TcpStream::Pending TcpStream::pending() {
    if (!isOpen()) {
        return {0, true};
    }
    // A zero timeout makes poll only look. POLLRDHUP flags a peer that has shut down its sending
    // side even while data is still queued.
    pollfd descriptor{m_socket.native_handle(), POLLIN | POLLRDHUP, 0};
    // No ready events, or a failed poll, means nothing waits: zero bytes and not closed.
    if (::poll(&descriptor, 1, 0) <= 0 || descriptor.revents == 0) {
        return {};
    }
    return {available(), (descriptor.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0};
}

}  // namespace lan
