/*
 * Sends program messages to one instrument through a Transport and turns every link failure into a
 * single error text of the form "<doing> <preposition> <resource>: <reason>". Every query goes
 * through sendMessage, which reopens the transport and, whenever its connection count has changed
 * since the data settings were last sent, sends those settings ahead of the message. The reply is
 * then read, traced and rejected by isResponse if it holds stray control bytes. queryNumbers,
 * queryString and queryFloats parse that checked text, and queryWithin reads with its own limit
 * and returns nothing on a timeout.
 */
#include "analyzer/remote/ScpiLink.h"

#include <algorithm>
#include <charconv>

#include "analyzer/remote/MessageQueries.h"
#include "scpi/NumberFormat.h"
#include "scpi/ProgramMessage.h"

namespace remote {
namespace {

// A preset returns the analyzer to ASCII, and nothing else tells the client; both settings
// travel with every data query, and at every new connection for queries sent as they are.
constexpr std::string_view dataSettings = ":FORM:BORD NORM;:FORM:DATA REAL,32";

// A response is a block or text; text never holds control bytes other than line ends and
// tabs, so a reply that does is not a response to anything, though its text might parse.
bool isResponse(std::string_view reply) {
    // A block's binary bytes may hold any value, so only text replies are scanned for control
    // bytes.
    if (reply.starts_with('#')) {
        return true;
    }
    return std::none_of(reply.begin(), reply.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // For example "1.5\r\n" passes, while a reply holding a 0x00 or 0x7f byte anywhere fails.
        return (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7f;
    });
}

}  // namespace

// m_resource is taken before open(), so even a failed connection names the resource; this works
// because m_transport is declared before m_resource.
ScpiLink::ScpiLink(std::unique_ptr<Transport> transport, std::chrono::milliseconds replyTimeout)
    : m_transport(std::move(transport)),
      m_resource(m_transport->resource()),
      m_replyTimeout(replyTimeout) {
    try {
        m_transport->open();
    } catch (const std::exception& error) {
        // Any std::exception from open() is converted here, while the later calls convert only
        // LinkFailure and let other exceptions pass unchanged.
        throw failure("connecting", "to", error);
    }
}

void ScpiLink::setTraceFile(const std::string& path) {
    // Each call starts a new, empty file, and binary mode writes the "\r\n" in replies byte for
    // byte.
    m_trace.open(path, std::ios::binary | std::ios::trunc);
    if (!m_trace) {
        throw std::string("Cannot write the trace file " + path);
    }
}

void ScpiLink::trace(char direction, std::string_view text) {
    if (!m_trace.is_open()) {
        return;
    }
    // Longer texts are cut; for example, a 10000-byte reply writes its first 4000 bytes, then "...
    // (10000 bytes)".
    constexpr std::size_t longest = 4000;
    m_trace << direction << ' ' << text.substr(0, longest);
    if (text.size() > longest) {
        m_trace << "... (" << text.size() << " bytes)";
    }
    m_trace << '\n';
    // Flushing each line keeps the trace complete up to the moment a call throws.
    m_trace.flush();
}

std::string ScpiLink::failure(std::string_view doing, std::string_view preposition,
                              const std::exception& reason) const {
    return std::string(doing) + " " + std::string(preposition) + " " + m_resource + ": " +
           reason.what();
}

void ScpiLink::sendMessage(std::string_view message, std::string_view doing,
                           std::string_view preposition) {
    try {
        m_transport->open();
        // m_settingsMadeOn starts at 0, so the settings go out whenever connections() reports a
        // number not yet recorded, such as after a reconnection, and they count as an extra
        // message.
        if (m_settingsMadeOn != m_transport->connections()) {
            m_transport->send(dataSettings);
            trace('>', dataSettings);
            ++m_counts.messages;
            // The count is recorded only after the settings were sent, so if that send throws, the
            // next message tries them again.
            m_settingsMadeOn = m_transport->connections();
        }
        m_transport->send(message);
        trace('>', message);
        ++m_counts.messages;
    } catch (const LinkFailure& error) {
        throw failure(doing, preposition, error);
    }
}

void ScpiLink::command(std::string_view message, std::string_view doing) {
    sendMessage(message, doing, "on");
}

std::string ScpiLink::query(std::string_view message, std::string_view doing) {
    sendMessage(message, doing, "from");
    // The round trip is counted before the read, so a read that fails or times out still counts.
    ++m_counts.roundTrips;
    try {
        std::string reply = m_transport->read(m_replyTimeout);
        trace('<', reply);
        checkResponse(reply);
        return reply;
    } catch (const LinkFailure& error) {
        // The transport's own reason is traced with '!' before it is wrapped with the resource and
        // action.
        trace('!', error.what());
        throw failure(doing, "from", error);
    }
}

void ScpiLink::checkResponse(const std::string& reply) {
    if (!isResponse(reply)) {
        // Whatever made it may still be on its way: the next message goes on a recovered link.
        m_transport->abandonReply();
        throw LinkFailure("the reply (" + std::to_string(reply.size()) +
                          (reply.size() == 1 ? " byte" : " bytes") +
                          ") is neither text nor a block");
    }
}

double ScpiLink::queryNumber(std::string_view message, std::string_view doing) {
    // With count 1, queryNumbers either returns exactly one value or throws, so front() always has
    // an element.
    return queryNumbers(message, 1, doing).front();
}

std::vector<double> ScpiLink::queryNumbers(std::string_view message, std::size_t count,
                                           std::string_view doing) {
    const std::string reply = query(message, doing);
    const auto units = responseUnits(reply);
    std::vector<double> values(units.size());
    // The unit count must match before any parsing; for example, three units in reply to count 2
    // fail at once.
    bool numbers = units.size() == count;
    for (std::size_t i = 0; numbers && i < units.size(); ++i) {
        std::string_view text = units[i];
        // Leading spaces and '+' signs are skipped because from_chars accepts neither; " +1.5E3"
        // becomes "1.5E3", which gives 1500.
        text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), values[i]);
        // Only spaces or '\r' may follow the number, so "12\r" passes and "12V" fails.
        numbers = ec == std::errc() && end != text.data() &&
                  std::string_view(end, text.data() + text.size() - end).find_first_not_of(" \r") ==
                      std::string_view::npos;
    }
    if (!numbers) {
        // The error text quotes at most the first 80 bytes of the reply.
        throw std::string(doing) + " from " + m_resource + ": the reply \"" + reply.substr(0, 80) +
            (count == 1 ? "\" is not a number" : "\" is not " + std::to_string(count) + " numbers");
    }
    return values;
}

std::string ScpiLink::queryString(std::string_view message, std::string_view doing) {
    std::string reply = query(message, doing);
    // Only one outer pair of quotes is removed, so a reply made of a single '"' comes back
    // unchanged.
    if (reply.size() >= 2 && reply.front() == '"' && reply.back() == '"') {
        return reply.substr(1, reply.size() - 2);
    }
    return reply;
}

std::optional<std::string> ScpiLink::queryWithin(std::string_view message,
                                                 std::chrono::milliseconds limit,
                                                 std::string_view doing) {
    sendMessage(message, doing, "from");
    ++m_counts.roundTrips;
    try {
        // limit replaces m_replyTimeout for this one read only.
        std::string reply = m_transport->read(limit);
        trace('<', reply);
        checkResponse(reply);
        return reply;
    } catch (const LinkFailure& error) {
        trace('!', error.what());
        // A failure other than a timeout is raised as an error text, as in query.
        if (!error.timedOut()) {
            // A link that broke during the wait may have lost the commands before it.
            throw failure(doing, "from", error);
        }
        // Past the limit the caller goes on as the analyzer's own wait does.
        m_transport->abandonReply();
        return std::nullopt;
    }
}

std::vector<float> ScpiLink::queryFloats(std::string_view query, std::string_view doing) {
    // The settings travel in every data message whatever m_settingsMadeOn says; for example,
    // "CALC:DATA? FDATA" becomes ":FORM:BORD NORM;:FORM:DATA REAL,32;:CALC:DATA? FDATA".
    m_buffer.assign(dataSettings);
    m_buffer += query.starts_with(':') ? ";" : ";:";
    m_buffer += query;
    // this-> is needed because the parameter named query hides the member function.
    const std::string reply = this->query(m_buffer, doing);
    try {
        const std::vector<double> values =
            scpi::decodeValues(reply, scpi::DataFormat::Real32, scpi::ByteOrder::Normal);
        // The values are decoded as doubles and narrowed to float element by element.
        return std::vector<float>(values.begin(), values.end());
    } catch (const scpi::Error& error) {
        throw std::string(doing) + " from " + m_resource + ": the reply is not a REAL,32 block (" +
            error.message + ")";
    }
}

}  // namespace remote
