#include <gtest/gtest.h>

#include "scpi/MessageFramer.h"

namespace {

// Feeds the pieces and collects every message handed out, an error as "!code".
std::vector<std::string> framed(scpi::MessageFramer& framer,
                                const std::vector<std::string_view>& pieces) {
    std::vector<std::string> out;
    for (auto piece : pieces) {
        framer.feed(piece);
        for (;;) {
            try {
                auto message = framer.next();
                if (!message) {
                    break;
                }
                out.push_back(std::move(*message));
            } catch (const scpi::Error& error) {
                out.push_back("!" + std::to_string(error.code));
            }
        }
    }
    return out;
}

// The same bytes fed in other pieces frame alike: the fuzz target's check.
TEST(ScpiFramer, FramesMessagesAcrossPieces) {
    const std::tuple<std::size_t, std::vector<std::string_view>, std::vector<std::string>> cases[] =
        {
            {1000, {"*CLS\n*ESR?\n", "*IDN?\r\n\n"}, {"*CLS", "*ESR?", "*IDN?", ""}},
            // A CR that is block data stays; only the one before NL is terminator.
            {1000,
             {"D #13a\nb\n", "D #11\r\n", "D #11\r\r\n"},
             {"D #13a\nb", "D #11\r", "D #11\r"}},
            {1000, {"D #10\n", "D #1", "0\n"}, {"D #10", "D #10"}},
            {1000, {"NAME \"a\nb';\"\n", "N 'x\"\r\n'\n"}, {"NAME \"a\nb';\"", "N 'x\"\r\n'"}},
            {1000,
             {"D #", "2", "1", "0abcd\nfghij;E\n", "X #HFF\n#\n"},
             {"D #210abcd\nfghij;E", "X #HFF", "#"}},
            // An error comes once in the message's place; input is dropped up to the next NL
            // outside a block, and the connection goes on.
            {1000, {"A\nD #0ab\nB\n", "D #2x\nC\n"}, {"A", "!-161", "B", "!-161", "C"}},
            {1000, {"D #9123456789 #13\n\n\n\nB\n"}, {"!-161", "B"}},
            // An NL that breaks a block header still ends the message, once, also while dropping.
            {1000,
             {"D #2\nB\n", "D #0 #21\nC\n", "X\n#1\n"},
             {"!-161", "B", "!-161", "C", "X", "!-161"}},
            {16,
             {"0123456789ABCDEF\n", "0123456789", "ABCDEFG", "H\nOK\n"},
             {"0123456789ABCDEF", "!-223", "OK"}},
            // The error comes at the byte past the limit, wherever the reads end: here inside
            // a string, so the string's NL ends the dropped input.
            {16, {"N 'abcdefghijklmnop\nX'\nOK\n"}, {"!-223"}},
            // A block too long for the message is refused from its header; its NLs are data.
            {16, {"D #220\n\n\n\n\n\n\n\n\n\n", "\n\n\n\n\n\n\n\n\n\n;X\nOK\n"}, {"!-223", "OK"}},
        };
    for (const auto& [limit, pieces, messages] : cases) {
        scpi::MessageFramer framer(limit);
        EXPECT_EQ(messages, framed(framer, pieces)) << pieces[0];
    }
}

TEST(ScpiFramer, HandsOutUnterminatedTextOnlyWhenItIsComplete) {
    scpi::MessageFramer framer;
    framer.feed("*RST\n*IDN?\r");
    EXPECT_FALSE(framer.pendingIsCompleteText());  // *RST comes first
    EXPECT_EQ("*RST", framer.next());
    EXPECT_EQ("*IDN?", framer.takePending());
    EXPECT_FALSE(framer.takePending());
    // A block handed out unterminated leaves nothing of it behind: the next CR ends a message.
    framer.feed("D #13abc");
    EXPECT_EQ("D #13abc", framer.takePending());
    framer.feed("X\r\n");
    EXPECT_EQ("X", framer.next());
    for (const char* open : {"NAME 'ab", "D #", "D #15ab", " \t\r"}) {
        scpi::MessageFramer f;
        f.feed(open);
        EXPECT_FALSE(f.pendingIsCompleteText()) << open;
    }
    // A block too long for the message is refused before its data arrives.
    scpi::MessageFramer small(16);
    EXPECT_EQ((std::vector<std::string>{"!-223"}), framed(small, {"D #220"}));
    // A device clear drops what was cut off, complete or not.
    framer.feed("*CLS\nD #15ab");
    framer.reset();
    EXPECT_EQ((std::vector<std::string>{"c", "*OPC?"}), framed(framer, {"c\n*OPC?\n"}));
}

TEST(ScpiFramer, ScansALargeStreamOnceAsItArrives) {
    // Rescanning from the start on each 4 KiB feed would take minutes here.
    std::string stream = "TRAC:DATA ";
    scpi::appendBlock(stream, std::string(8u << 20, '\n'));
    stream += "\n";
    std::size_t sent = 1;
    for (; stream.size() < (16u << 20); ++sent) {
        stream += "SENS:FREQ:STAR 1e9;'quoted\ntext';*OPC?\n";
    }
    scpi::MessageFramer framer;
    std::size_t messages = 0;
    std::size_t bytes = 0;
    for (std::size_t at = 0; at < stream.size(); at += 4096) {
        framer.feed(std::string_view(stream).substr(at, 4096));
        for (; auto message = framer.next(); ++messages) {
            bytes += message->size() + 1;
        }
    }
    EXPECT_EQ(sent, messages);
    EXPECT_EQ(stream.size(), bytes);
}

}  // namespace
