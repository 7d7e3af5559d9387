// Program messages out of a raw socket's byte stream. The same bytes fed whole and fed in
// pieces must give the same messages and errors; each message, sent again with a
// terminator, must come out unchanged. The first byte sets the piece size.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "scpi/MessageFramer.h"

namespace {

// Small, so that the over-long message path is reached too.
constexpr std::size_t limit = 64;

// Every message ("M" + text) and error ("E" + code) in order, then what is left pending.
std::string drain(scpi::MessageFramer& framer) {
    std::string out;
    for (;;) {
        try {
            const auto message = framer.next();
            if (!message) {
                break;
            }
            out += "M" + std::to_string(message->size()) + ":" + *message;
        } catch (const scpi::Error& error) {
            if (error.code != -223 && error.code != -161) {
                fuzzsupport::mismatch("an error other than -223 or -161",
                                      std::to_string(error.code), error.message);
            }
            out += "E" + std::to_string(error.code);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::size_t piece = data[0] % 32 + 1;
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);

    scpi::MessageFramer whole(limit);
    whole.feed(stream);
    std::string wholeOut = drain(whole);

    scpi::MessageFramer pieces(limit);
    std::string piecesOut;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        pieces.feed(stream.substr(at, piece));
        piecesOut += drain(pieces);
    }
    fuzzsupport::expectSame("messages fed whole and in pieces", wholeOut, piecesOut);
    if (whole.pendingIsCompleteText() != pieces.pendingIsCompleteText()) {
        fuzzsupport::mismatch("pending text fed whole and in pieces", "", "");
    }
    const auto pending = whole.takePending();
    fuzzsupport::expectSame("pending text", pending.value_or(""),
                            pieces.takePending().value_or(""));

    // Each message once more, on its own.
    scpi::MessageFramer again(limit + 2);
    std::string_view rest = wholeOut;
    while (!rest.empty()) {
        if (rest.front() == 'E') {
            rest.remove_prefix(std::min(rest.size(), std::size_t{5}));
            continue;
        }
        const auto colon = rest.find(':');
        const std::size_t length = std::stoul(std::string(rest.substr(1, colon - 1)));
        const std::string message(rest.substr(colon + 1, length));
        rest.remove_prefix(colon + 1 + length);
        again.feed(message + "\r\n");
        std::optional<std::string> back;
        try {
            back = again.next();
        } catch (const scpi::Error& error) {
            fuzzsupport::mismatch("a message sent again", message, error.message);
        }
        if (!back || again.next()) {
            fuzzsupport::mismatch("a message sent again gave not exactly one message", message,
                                  back.value_or(""));
        }
        fuzzsupport::expectSame("a message sent again", message, *back);
    }
    return 0;
}
