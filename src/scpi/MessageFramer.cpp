/*
 * Splits a byte stream into whole program messages, ending each at a newline that lies outside
 * quoted strings and outside the data of definite-length blocks. feed walks each chunk through
 * four states (text, string, block header, block data), copies message bytes into m_current
 * through keep, and queues each finished message, or the error that ended it, in m_ready; next
 * hands them out in arrival order. After an error the framer drops input until the next newline
 * but still skips block data, so a newline inside a block cannot end the discard early.
 */
#include "scpi/MessageFramer.h"

#include <algorithm>

namespace scpi {
namespace {

// The bytes the text scanner stops at; after an error only NL and blocks matter.
struct Stops {
    std::array<bool, 256> text{};
    std::array<bool, 256> discarding{};
    constexpr Stops() {
        for (unsigned char c : {'\n', '#', '"', '\''}) {
            text[c] = true;
        }
        for (unsigned char c : {'\n', '#'}) {
            discarding[c] = true;
        }
    }
};
// Built at compile time, so setting up the tables costs nothing at run time.
constexpr Stops stops;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

MessageFramer::MessageFramer(std::size_t maxMessageBytes) : m_limit(maxMessageBytes) {}

// Scanned bytes go into m_current in runs, from `segment` to the stopping point, not one at a
// time; the bottom line keeps the rest of the run, so a message may span any number of calls.
void MessageFramer::feed(std::string_view bytes) {
    // bytes[segment, i) are scanned but not yet in m_current.
    std::size_t segment = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        // A message fails at the byte that makes it too long, not where a read happened to
        // end: the bytes dropped after it, and so the messages that follow, must not depend
        // on how the stream was cut.
        const std::size_t room = m_discarding ? bytes.size() : segment + m_limit - m_current.size();
        if (i >= room && !(m_state == State::Text && bytes[i] == '\n')) {
            fail(Error{-223,
                       "Too much data; message longer than " + std::to_string(m_limit) + " bytes"});
            // fail switches to discarding, so the `continue` rescans the same byte with room at
            // the chunk's end, and the offending byte is dropped with the rest of the message.
            segment = i;
            continue;
        }
        switch (m_state) {
            case State::Text: {
                const auto& stop = m_discarding ? stops.discarding : stops.text;
                const std::size_t end = std::min(bytes.size(), room);
                while (i < end && !stop[static_cast<unsigned char>(bytes[i])]) {
                    ++i;
                }
                // At the limit only the terminator may follow.
                if (i == bytes.size() || (i == end && bytes[i] != '\n')) {
                    break;
                }
                char c = bytes[i++];
                if (c == '\n') {
                    // The newline itself is left out; a bare newline still yields an empty
                    // message.
                    keep(bytes.substr(segment, i - 1 - segment));
                    segment = i;
                    endMessage();
                } else if (c == '#') {
                    m_state = State::BlockHeader;
                    m_header[0] = c;
                    m_headerSize = 1;
                } else {
                    m_state = State::String;
                    m_quote = c;
                }
                break;
            }
            case State::String: {
                const std::size_t end = std::min(bytes.size(), room);
                // The search only covers the first `end` bytes, so a long string fails at the
                // limit, not past it.
                std::size_t quote = bytes.substr(0, end).find(m_quote, i);
                if (quote == std::string_view::npos) {
                    i = end;
                } else {
                    // A doubled quote closes and reopens the string: same framing.
                    i = quote + 1;
                    m_state = State::Text;
                }
                break;
            }
            case State::BlockHeader: {
                char c = bytes[i];
                // The byte is not consumed here (no ++i), so the text scan sees it next.
                if (m_headerSize == 1 && !isDigit(c)) {
                    // "#H1F" and the like are numbers; this byte is text again.
                    m_state = State::Text;
                    break;
                }
                m_header[m_headerSize++] = c;
                std::optional<BlockHeader> header;
                try {
                    // readBlockHeader gets the header so far: no value means more bytes are
                    // needed, and a thrown Error means no valid header can follow.
                    header = readBlockHeader(std::string_view(m_header.data(), m_headerSize));
                } catch (Error& error) {
                    // The byte that broke the header is scanned again as text: it may be NL.
                    m_state = State::Text;
                    // While discarding, a bad header is simply forgotten; the error already queued
                    // stands for the message.
                    if (!m_discarding) {
                        fail(std::move(error));
                        segment = i;
                    }
                    break;
                }
                ++i;
                if (!header) {
                    break;
                }
                m_state = State::BlockData;
                m_blockRemaining = header->dataBytes;
                // Bytes of this message so far, header included, counting those scanned in this
                // chunk but not yet kept.
                std::size_t messageBytes = m_current.size() + (i - segment);
                // The min keeps the subtraction from wrapping below zero. Example: a limit of 100
                // with 12 bytes so far leaves 88, so a block of 90 bytes fails at once.
                if (!m_discarding &&
                    header->dataBytes > m_limit - std::min(m_limit, messageBytes)) {
                    // Known from the header alone: no need to wait for the data.
                    fail(Error{-223, "Too much data; a block of " +
                                         std::to_string(header->dataBytes) +
                                         " bytes makes the message longer than " +
                                         std::to_string(m_limit) + " bytes"});
                    // The state stays BlockData, so the announced data is still skipped before a
                    // newline can end the discard.
                    segment = i;
                }
                if (m_blockRemaining == 0) {
                    endBlock(messageBytes);
                }
                break;
            }
            case State::BlockData: {
                // Block data is taken in bulk, unexamined: newlines and quotes inside it do not
                // count.
                std::size_t n = std::min(m_blockRemaining, bytes.size() - i);
                i += n;
                m_blockRemaining -= n;
                if (m_blockRemaining == 0) {
                    endBlock(m_current.size() + (i - segment));
                }
                break;
            }
        }
    }
    keep(bytes.substr(segment));
}

void MessageFramer::keep(std::string_view bytes) {
    if (m_discarding) {
        return;
    }
    if (bytes.size() > m_limit - m_current.size()) {
        fail(Error{-223,
                   "Too much data; message longer than " + std::to_string(m_limit) + " bytes"});
        return;
    }
    m_current += bytes;
}

// The error takes its place among the finished messages. A string in progress ends because quotes
// are not tracked while discarding, but block states are kept.
void MessageFramer::fail(Error error) {
    m_ready.emplace_back(std::move(error));
    m_current = std::string();
    m_blockEnd = 0;
    m_discarding = true;
    if (m_state == State::String) {
        m_state = State::Text;
    }
}

void MessageFramer::endBlock(std::size_t messageBytes) {
    m_state = State::Text;
    // m_blockEnd marks where the last block's data ends, so a CR that is the block's final byte
    // survives: "#11\r" followed by NL keeps its CR.
    m_blockEnd = m_discarding ? 0 : messageBytes;
}

void MessageFramer::endMessage() {
    // The newline that ends a discarded message ends the discard; its error is already queued.
    if (m_discarding) {
        m_discarding = false;
    } else {
        if (m_current.size() > m_blockEnd && m_current.back() == '\r') {
            m_current.pop_back();
        }
        m_ready.emplace_back(std::move(m_current));
    }
    m_current = std::string();
    m_blockEnd = 0;
}

// Errors come out by throwing, in order, so the messages that came before a bad one are returned
// first.
std::optional<std::string> MessageFramer::next() {
    if (m_ready.empty()) {
        return std::nullopt;
    }
    auto item = std::move(m_ready.front());
    m_ready.pop_front();
    if (auto* error = std::get_if<Error>(&item)) {
        throw std::move(*error);
    }
    return std::move(std::get<std::string>(item));
}

// True only when nothing is queued, no discard is in progress, no string or block is open, and the
// held bytes contain something other than blanks.
bool MessageFramer::pendingIsCompleteText() const {
    return !m_discarding && m_ready.empty() && m_state == State::Text &&
           m_current.find_first_not_of(" \t\r\n") != std::string::npos;
}

std::optional<std::string> MessageFramer::takePending() {
    if (!pendingIsCompleteText()) {
        return std::nullopt;
    }
    if (m_current.size() > m_blockEnd && m_current.back() == '\r') {
        m_current.pop_back();
    }
    std::string message = std::move(m_current);
    m_current = std::string();
    m_blockEnd = 0;
    return message;
}

void MessageFramer::reset() {
    m_ready.clear();
    m_current = std::string();
    m_state = State::Text;
    m_discarding = false;
    m_headerSize = 0;
    m_blockRemaining = 0;
    m_blockEnd = 0;
}

}  // namespace scpi
