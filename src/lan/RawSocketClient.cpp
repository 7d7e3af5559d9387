/*
 * Exchanges SCPI messages with an instrument over a raw TCP stream. send() appends an NL after
 * checking that the link is quiet, and readResponse() gathers bytes in m_buffer until a whole
 * response is there. A response is either a definite-length block starting with '#', read to its
 * counted length plus an NL with an optional CR before it, or text ending at an NL that is the
 * last byte received. A malformed, oversized or failed reply clears the buffer and throws
 * ClientError, and a malformed or oversized one also leaves the stream closed.
 */
#include "lan/RawSocketClient.h"

#include <span>

#include "lan/ClientError.h"
#include "scpi/Block.h"
#include "scpi/ProgramMessage.h"

namespace lan {
namespace {

// The longest response taken: a block at the codec's limit and its header.
constexpr std::size_t maxResponseBytes = scpi::maxBlockBytes + 64;

}  // namespace

void RawSocketClient::connect(std::chrono::milliseconds timeout) {
    // Bytes left over from an earlier connection must not be taken as this one's reply.
    m_buffer.clear();
    m_stream.connect(m_host, m_port, timeout);
}

void RawSocketClient::send(std::string_view message, std::chrono::milliseconds timeout) {
    // Between a response and the next message the instrument has nothing to say. A closed
    // connection (a restart, a drop) would swallow this message unnoticed, and bytes nobody
    // asked for would answer the next query.
    const TcpStream::Pending pending = m_stream.pending();
    if (pending.closed) {
        m_stream.close();
        m_buffer.clear();
        throw ClientError("the instrument closed the connection");
    }
    // Bytes kept in m_buffer from after the last response count as stray too.
    if (const std::size_t stray = m_buffer.size() + pending.bytes; stray > 0) {
        garbage("the instrument sent " + std::to_string(stray) + " bytes nobody asked for");
    }
    m_stream.writeAll(message, "\n", timeout);
}

void RawSocketClient::garbage(const std::string& why) {
    m_stream.close();
    m_buffer.clear();
    throw ClientError(why);
}

std::string RawSocketClient::readResponse(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::size_t scanned = 0;
    for (;;) {
        if (!m_buffer.empty() && m_buffer.front() == '#') {
            std::optional<scpi::BlockHeader> header;
            try {
                header = scpi::readBlockHeader(m_buffer);
            } catch (const scpi::Error& error) {
                garbage("the reply is not a valid block (" + error.message + ")");
            }
            if (header) {
                const std::size_t end = header->headerBytes + header->dataBytes;
                // have <= end means the NL is not here yet. For example, a 4-byte header with 10
                // data bytes gives end 14, the buffer grows to 15, and one exact read brings the
                // rest and the byte after it.
                if (const std::size_t have = m_buffer.size(); have <= end) {
                    // The rest of the block and its NL land where the reply is returned from.
                    m_buffer.resize(end + 1);
                    try {
                        m_stream.readExactly(std::span(m_buffer).subspan(have), deadline, timeout);
                    } catch (const ClientError&) {
                        m_buffer.clear();
                        throw;
                    }
                }
                std::size_t terminator = end;
                if (m_buffer.size() > terminator && m_buffer[terminator] == '\r') {
                    ++terminator;
                }
                if (m_buffer.size() > terminator) {
                    if (m_buffer[terminator] != '\n') {
                        garbage("the reply's block is not followed by its end of message");
                    }
                    // Nothing follows the terminator, so the buffer itself becomes the reply
                    // without a copy.
                    if (terminator + 1 == m_buffer.size()) {
                        m_buffer.resize(end);
                        std::string response = std::move(m_buffer);
                        m_buffer.clear();
                        return response;
                    }
                    // More bytes follow the block; they stay in m_buffer, and the next send()
                    // rejects them as unasked.
                    std::string response = m_buffer.substr(0, end);
                    m_buffer.erase(0, terminator + 1);
                    return response;
                }
            }
        } else if (const auto nl = m_buffer.find('\n', scanned); nl != std::string::npos) {
            // Text ends only at an NL that is the last byte, with nothing more waiting on the
            // socket; an NL inside text followed by more bytes is skipped, and the search resumes
            // after it.
            if (nl + 1 == m_buffer.size() && m_stream.available() == 0) {
                const std::size_t end = nl > 0 && m_buffer[nl - 1] == '\r' ? nl - 1 : nl;
                std::string response = m_buffer.substr(0, end);
                m_buffer.clear();
                return response;
            }
            scanned = nl + 1;
            if (scanned < m_buffer.size()) {
                continue;
            }
        } else {
            // The search resumes past bytes already scanned instead of starting again from the
            // front.
            scanned = m_buffer.size();
        }
        if (m_buffer.size() > maxResponseBytes) {
            // maxResponseBytes >> 20 gives the limit in whole MiB for the message.
            garbage("the reply exceeds " + std::to_string(maxResponseBytes >> 20) +
                    " MiB without its end");
        }
        try {
            m_stream.readSome(m_buffer, deadline, timeout);
        } catch (const ClientError&) {
            m_buffer.clear();
            throw;
        }
    }
}

}  // namespace lan
