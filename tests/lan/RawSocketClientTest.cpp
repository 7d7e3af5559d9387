// A reply comes back whole however the stream cuts it. Between a response and the next
// message a raw socket instrument has nothing to say: the client refuses to send into a connection
// the instrument closed (the message would be lost unnoticed) or one that holds bytes nobody asked
// for (they would answer the next query).

#include <gtest/gtest.h>

#include <asio.hpp>
#include <random>
#include <thread>

#include "ErrorOf.h"
#include "FakeDevice.h"
#include "lan/ClientError.h"
#include "lan/RawSocketClient.h"

namespace {

using namespace std::chrono_literals;

using testsupport::errorOf;

// One loopback connection whose replies are scripted: for each query line it writes the
// next reply in pieces of random size, pausing between some of them, so the client sees
// every way a reply can be cut. An empty reply closes the connection at once.
class ScriptedPeer {
  public:
    explicit ScriptedPeer(std::vector<std::string> replies)
        : m_acceptor(m_io, {asio::ip::make_address("127.0.0.1"), 0}),
          m_thread([this, replies = std::move(replies)] { serve(replies); }) {}
    ~ScriptedPeer() {
        asio::error_code ignored;
        m_acceptor.close(ignored);
        m_thread.join();
    }

    std::uint16_t port() const { return m_acceptor.local_endpoint().port(); }

  private:
    void serve(const std::vector<std::string>& replies) {
        asio::error_code error;
        asio::ip::tcp::socket socket(m_io);
        m_acceptor.accept(socket, error);
        if (error) {
            return;
        }
        std::mt19937 random(7);
        asio::streambuf input;
        for (const std::string& reply : replies) {
            if (reply.empty()) {
                return;
            }
            asio::read_until(socket, input, '\n', error);
            if (error) {
                return;
            }
            input.consume(input.size());
            for (std::size_t at = 0; at < reply.size();) {
                const std::size_t piece = std::min<std::size_t>(
                    reply.size() - at,
                    std::uniform_int_distribution<std::size_t>(1, 70000)(random));
                asio::write(socket, asio::buffer(reply.data() + at, piece), error);
                if (error) {
                    return;
                }
                at += piece;
                if (random() % 4 == 0) {
                    std::this_thread::sleep_for(1ms);
                }
            }
        }
        asio::read_until(socket, input, '\n', error);  // until the client goes
    }

    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor;
    std::thread m_thread;
};

std::string ask(lan::RawSocketClient& client, std::chrono::milliseconds timeout = 5s) {
    client.send("Q?", 5s);
    return client.readResponse(timeout);
}

TEST(RawSocketClient, RepliesComeBackWholeAndInOrderHoweverTheyArrive) {
    const std::string small = lantest::FakeDevice::blockReply(10);
    const std::string large = lantest::FakeDevice::blockReply(800'000);
    const std::string huge = lantest::FakeDevice::blockReply(3'000'000);
    const std::vector<std::string> replies{small, large, "+1.0", "#10", huge, "\"two\nlines\"",
                                           large};
    std::vector<std::string> sent;
    for (const auto& reply : replies) {
        sent.push_back(reply + (sent.size() == 1 ? "\r\n" : "\n"));
    }
    ScriptedPeer peer(sent);
    lan::RawSocketClient client("127.0.0.1", peer.port());
    client.connect(5s);
    for (const auto& reply : replies) {
        EXPECT_TRUE(ask(client) == reply) << reply.substr(0, 20);
    }
}

// Each fault names what went wrong and leaves the connection closed. After a whole reply, a
// closed connection and bytes nobody asked for are refused when the next message is sent.
TEST(RawSocketClient, BrokenRepliesAndWhatFollowsAReplyFailClearly) {
    const std::string block = lantest::FakeDevice::blockReply(200'000);
    struct Case {
        std::vector<std::string> replies;
        std::chrono::milliseconds timeout;
        std::string error;
        std::string answered = {};  // the reply read whole before the fault
    };
    const std::vector<Case> cases{
        {{"1\n", ""}, 5s, "the instrument closed the connection", "1"},
        {{"#13abc\nlate\n"}, 5s, "the instrument sent 5 bytes nobody asked for", "#13abc"},
        {{block + "X\n"}, 5s, "the reply's block is not followed by its end of message"},
        {{block + "\rX"}, 5s, "the reply's block is not followed by its end of message"},
        {{"#A12\n"}, 5s, "the reply is not a valid block"},
        {{block.substr(0, 150'000), ""}, 5s, "the instrument closed the connection"},
        {{block.substr(0, 150'000)}, 300ms, "no reply in 0.3 s"},
        {{"#13abc"}, 300ms, "no reply in 0.3 s"},
    };
    for (const Case& c : cases) {
        ScriptedPeer peer(c.replies);
        lan::RawSocketClient client("127.0.0.1", peer.port());
        client.connect(5s);
        bool busy = false;
        const std::string error = errorOf([&] {
            if (!c.answered.empty()) {
                EXPECT_EQ(ask(client), c.answered);
                std::this_thread::sleep_for(150ms);
            }
            client.send("Q?", 5s);  // refused here after a whole reply
            EXPECT_TRUE(c.answered.empty()) << "sent";
            try {
                client.readResponse(c.timeout);
            } catch (const lan::ReplyTimeout&) {
                busy = true;
                throw;
            }
        });
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // A block that stops short, even of its end of message alone, is a broken link and
        // not an instrument still busy before its reply.
        EXPECT_FALSE(busy) << c.error;
        EXPECT_FALSE(client.isOpen()) << c.error;
        EXPECT_EQ(errorOf([&] { client.send("Q?", 5s); }), "the instrument closed the connection");
        // Nothing of the failed step is left to run into the next: the peer still listens.
        client.connect(5s);
        EXPECT_TRUE(client.isOpen()) << c.error;
    }
}

}  // namespace
