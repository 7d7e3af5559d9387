// Between a response and the next message a raw socket instrument has nothing to say: the
// client refuses to send into a connection the instrument closed (the message would be lost
// unnoticed) or one that holds bytes nobody asked for (they would answer the next query).

#include <gtest/gtest.h>

#include <asio.hpp>
#include <thread>

#include "lan/ClientError.h"
#include "lan/RawSocketClient.h"

namespace {

using namespace std::chrono_literals;

// Accepts one client, answers its first line with "1", then does `after` with the socket.
template <class After>
std::jthread instrument(asio::ip::tcp::acceptor& acceptor, After after) {
    return std::jthread([&acceptor, after] {
        asio::ip::tcp::socket socket = acceptor.accept();
        asio::streambuf line;
        asio::read_until(socket, line, '\n');
        asio::write(socket, asio::buffer(std::string_view("1\n")));
        after(socket);
    });
}

std::string sendError(lan::RawSocketClient& client) {
    try {
        client.send("NEXT?", 1s);
    } catch (const lan::ClientError& error) {
        return error.what();
    }
    return "sent";
}

}  // namespace

TEST(RawSocketClient, RefusesToSendWhereTheInstrumentLeftOrSpokeUnasked) {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    const auto port = acceptor.local_endpoint().port();
    {
        auto server = instrument(acceptor, [](asio::ip::tcp::socket& socket) { socket.close(); });
        lan::RawSocketClient client("127.0.0.1", port);
        client.connect(1s);
        client.send("FIRST?", 1s);
        EXPECT_EQ(client.readResponse(1s), "1");
        server.join();
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(sendError(client), "the instrument closed the connection");
        EXPECT_FALSE(client.isOpen());
    }
    {
        auto server = instrument(acceptor, [](asio::ip::tcp::socket& socket) {
            std::this_thread::sleep_for(30ms);
            asio::write(socket, asio::buffer(std::string_view("late\n")));
            std::this_thread::sleep_for(300ms);
        });
        lan::RawSocketClient client("127.0.0.1", port);
        client.connect(1s);
        client.send("FIRST?", 1s);
        EXPECT_EQ(client.readResponse(1s), "1");
        std::this_thread::sleep_for(150ms);
        EXPECT_EQ(sendError(client), "the instrument sent 5 bytes nobody asked for");
        EXPECT_FALSE(client.isOpen());
    }
}
