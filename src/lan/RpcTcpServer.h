#pragma once

// One ONC RPC program served over TCP with record marking. Each connection reads one call,
// hands it to the handler and reads the next only after the reply went out, so a client
// that streams calls without reading replies is held back by TCP, not by our memory.

#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "lan/OncRpc.h"
#include "lan/TcpListener.h"

namespace lan {

class RpcTcpServer {
  public:
    using ConnectionId = std::uint64_t;
    using Send = std::function<void(std::string record, std::chrono::milliseconds split)>;
    // Takes a record begun with rpc::beginReply; callable once, from any thread. A non-zero
    // `split` sends the record in two pieces that far apart, as a slow link would.
    class Reply {
      public:
        explicit Reply(Send send) : m_send(std::move(send)) {}
        void operator()(std::string record,
                        std::chrono::milliseconds split = std::chrono::milliseconds(0)) const {
            m_send(std::move(record), split);
        }

      private:
        Send m_send;
    };
    // Runs on the connection's strand. A ProtocolError it throws while reading the
    // arguments is answered with GARBAGE_ARGS.
    using Handler =
        std::function<void(ConnectionId, const rpc::Call&, XdrReader& arguments, Reply)>;

    struct Program {
        std::uint32_t number = 0;
        std::uint32_t version = 0;
        std::size_t maxRecordBytes = 0;
    };

    // `closed` runs on a connection's strand when its peer goes away or breaks the protocol.
    RpcTcpServer(ServerContext& context, const asio::ip::tcp::endpoint& endpoint, Program program,
                 Handler handler, std::function<void(ConnectionId)> closed = {});

    std::uint16_t port() const { return m_listener.port(); }
    // Closes the connection once the reply it is sending has gone; from any thread.
    void close(ConnectionId connection);

  private:
    class RpcConnection;

    Program m_program;
    Handler m_handler;
    std::function<void(ConnectionId)> m_closed;
    std::atomic<ConnectionId> m_nextId{1};
    std::mutex m_mutex;
    std::unordered_map<ConnectionId, std::weak_ptr<RpcConnection>> m_open;
    TcpListener m_listener;
};

}  // namespace lan
