/*
 * Holds the server side of one VXI-11 link: device_write data goes through a framer into a queue
 * of work (messages to run and parse errors to report), and device_read takes the response of the
 * last message in pieces. A caller takes one item at a time with startWork and hands its result
 * back with workDone; while one runs, or the link is stalled or closing, no further work starts. A
 * generation counter lets clear throw away all queued work, output and the result of work still
 * running. workDone can also apply injected faults that halve, replace or withhold the response or
 * close the link.
 */
#include "lan/Vxi11Link.h"

#include <algorithm>

#include "lan/Vxi11.h"

namespace lan {

namespace {

// 1,048,576 bytes of queued message text.
constexpr std::size_t maxQueuedBytes = 1u << 20;

}  // namespace

Vxi11Link::Vxi11Link(std::uint32_t id, std::uint64_t owner, std::shared_ptr<scpi::Session> session,
                     std::size_t maxMessageBytes)
    : m_id(id), m_owner(owner), m_session(std::move(session)), m_framer(maxMessageBytes) {}

bool Vxi11Link::hasRoom() const {
    // Only message text counts, not queued errors, and the check is made before a write, so a
    // write that crosses the limit is still queued whole.
    return m_workBytes < maxQueuedBytes;
}

void Vxi11Link::write(std::string_view data, bool end) {
    // Each complete message the framer yields is queued; a scpi::Error raised while framing is
    // queued in order as Error work carrying its message and code.
    m_framer.feed(data);
    for (;;) {
        try {
            auto message = m_framer.next();
            if (!message) {
                break;
            }
            m_workBytes += message->size();
            m_work.push_back({Work::Kind::Message, std::move(*message), 0});
        } catch (const scpi::Error& error) {
            m_work.push_back({Work::Kind::Error, error.message, error.code});
        }
    }
    if (!end) {
        return;
    }
    // With END, text left in the framer that forms a whole message is run as if it had been
    // terminated.
    if (m_framer.pendingIsCompleteText()) {
        auto message = m_framer.takePending();
        m_workBytes += message->size();
        m_work.push_back({Work::Kind::Message, std::move(*message), 0});
        return;
    }
    // END inside a string or block cuts the message off: it never runs. Data that ends in
    // white space left nothing open worth reporting.
    const bool cutOff =
        !data.empty() && std::string_view(" \t\r\n").find(data.back()) == std::string_view::npos;
    // Anything else left open is dropped so the next write starts a fresh message.
    m_framer.reset();
    if (cutOff) {
        m_work.push_back({Work::Kind::Error,
                          "Block data error; END came before the block or string was complete",
                          -160});
    }
}

std::optional<Vxi11Link::Work> Vxi11Link::startWork(bool& interrupted) {
    interrupted = false;
    // Nothing starts while work runs, after a Stall fault, once the link is closing, or when the
    // queue is empty.
    if (m_running || m_stalled || m_closing || m_work.empty()) {
        return std::nullopt;
    }
    Work work = std::move(m_work.front());
    m_work.pop_front();
    if (work.kind == Work::Kind::Message) {
        m_workBytes -= work.text.size();
        // Set when the previous response still had output before it is thrown away; swapping with
        // an empty string also frees its memory.
        interrupted = hasOutput();
        std::string().swap(m_output);
        m_outputOffset = 0;
    }
    m_running = true;
    return work;
}

void Vxi11Link::workDone(std::uint64_t generation, std::string response, LinkFaults::Action fault) {
    // A result from work started before clear() belongs to an older generation and is dropped.
    if (generation != m_generation) {
        return;
    }
    m_running = false;
    using Action = LinkFaults::Action;
    switch (fault) {
        case Action::None:
            break;
        case Action::Drop:
        case Action::Restart:
            // Drop and Restart close the link but still deliver the response through the code
            // below.
            m_closing = true;
            break;
        case Action::CutResponse:
            m_closing = true;
            m_cut = true;
            // The halved response gets no NL, and m_cut keeps read from ever reporting END for it.
            response.resize(response.size() / 2);
            m_output = std::move(response);
            m_outputOffset = 0;
            return;
        case Action::Stall:
            m_stalled = true;
            return;
        case Action::Garbage:
            m_output = LinkFaults::garbage;
            m_outputOffset = 0;
            return;
    }
    // An empty response leaves the old output in place and appends no NL.
    if (!response.empty()) {
        m_output = std::move(response);
        m_output += '\n';
        m_outputOffset = 0;
    }
}

Vxi11Link::Piece Vxi11Link::read(std::uint32_t requestSize, std::optional<char> termChar) {
    const std::size_t left = m_output.size() - m_outputOffset;
    // Starts from the requested count: request 10 with 4 bytes left gives size 4, reason
    // request-count.
    std::size_t size = std::min<std::size_t>(requestSize, left);
    std::uint32_t reason = vxi11::reasonRequestCount;
    if (termChar) {
        const std::string_view window(m_output.data() + m_outputOffset, size);
        if (const auto at = window.find(*termChar); at != std::string_view::npos) {
            // A terminator character inside the window shortens the piece to end just after it.
            size = at + 1;
            reason = vxi11::reasonTermChar;
        }
    }
    // The last piece of a complete response gets END and loses request-count. For a cut response
    // it gets neither when shorter than requested, and keeps request-count when it fills the
    // request exactly.
    if (size == left) {
        if (!m_cut) {
            reason |= vxi11::reasonEnd;
        }
        if (!m_cut || size < requestSize) {
            reason &= ~vxi11::reasonRequestCount;
        }
    }
    // A fully read response stays until the next message replaces it: the view points into it.
    const std::string_view piece(m_output.data() + m_outputOffset, size);
    m_outputOffset += size;
    // The third field asks for the connection to close once a closing link's output has been read
    // to its end.
    return {piece, reason, m_closing && size == left};
}

void Vxi11Link::clear() {
    // Raising the generation makes workDone ignore whatever is still running.
    ++m_generation;
    m_running = false;
    m_framer.reset();
    m_work.clear();
    m_workBytes = 0;
    std::string().swap(m_output);
    m_outputOffset = 0;
    m_stalled = false;
}

}  // namespace lan
