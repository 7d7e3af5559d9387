/*
 * Serves one ONC RPC program over TCP. Each accepted connection reads record-marked calls, checks
 * the program and version, and hands the call to the handler with a Reply that may be called later
 * from another thread. A connection handles one call at a time: after a complete record, reading
 * stops until the reply is written, and then the reader moves to the next record and processing
 * resumes on the bytes already buffered. Open connections are kept by id in m_open under m_mutex
 * as weak pointers, so close(id) can ask one to end once its pending reply is sent; end() removes
 * the entry and reports the id through the closed callback.
 */
#include "lan/RpcTcpServer.h"

#include <array>

#include "lan/RecordMarking.h"
#include "lan/WholeTransfer.h"

namespace lan {

class RpcTcpServer::RpcConnection : public Connection,
                                    public std::enable_shared_from_this<RpcConnection> {
  public:
    RpcConnection(RpcTcpServer& server, ConnectionId id, asio::ip::tcp::socket socket)
        : m_server(server),
          m_id(id),
          m_socket(std::move(socket)),
          m_split(m_socket.get_executor()),
          m_reader(server.m_program.maxRecordBytes) {}

    void start() {
        {
            const std::lock_guard lock(m_server.m_mutex);
            // The entry is weak, so the map never keeps a connection alive; end() removes it.
            m_server.m_open[m_id] = weak_from_this();
        }
        // Processing starts on the socket's executor, where each later step of this connection
        // runs.
        asio::dispatch(m_socket.get_executor(), [self = shared_from_this()] { self->process(); });
    }

    void close() override {
        std::error_code ignored;
        m_socket.close(ignored);
        m_split.cancel();
    }

    // This hops to the socket's executor because close(id) may be called from another thread;
    // while a reply is being written, sent() calls end() instead.
    void closeWhenSent() {
        asio::dispatch(m_socket.get_executor(), [self = shared_from_this()] {
            self->m_closeWhenSent = true;
            if (!self->m_sending) {
                self->end();
            }
        });
    }

  private:
    void process() {
        try {
            // m_begin..m_end is the unread part of m_buffer. For example, a 100-byte read holding
            // a 40-byte record: feed takes 40, the call is dispatched, and the other 60 bytes wait
            // until sent() calls process() again.
            while (m_begin < m_end) {
                m_begin +=
                    m_reader.feed(std::string_view(m_buffer.data() + m_begin, m_end - m_begin));
                if (m_reader.complete()) {
                    dispatch();
                    return;
                }
            }
        } catch (const ProtocolError&) {
            end();
            return;
        }
        m_socket.async_read_some(asio::buffer(m_buffer),
                                 [self = shared_from_this()](std::error_code error, std::size_t n) {
                                     if (error) {
                                         self->end();
                                         return;
                                     }
                                     self->m_begin = 0;
                                     self->m_end = n;
                                     self->process();
                                 });
    }

    void dispatch() {
        XdrReader reader(m_reader.record());
        const rpc::Call call = rpc::readCall(reader);
        const auto& program = m_server.m_program;
        if (call.program != program.number) {
            send(rpc::beginReply(call.xid, rpc::AcceptStat::ProgramUnavailable));
            return;
        }
        if (call.version != program.version) {
            send(rpc::beginReply(call.xid, rpc::AcceptStat::ProgramMismatch, program.version));
            return;
        }
        // The handler may reply later or from another thread, so the reply is moved onto the
        // socket's executor before it is sent.
        Reply reply(
            [self = shared_from_this()](std::string record, std::chrono::milliseconds split) {
                asio::dispatch(self->m_socket.get_executor(),
                               [self, split, record = std::move(record)]() mutable {
                                   self->send(std::move(record), split);
                               });
            });
        try {
            m_server.m_handler(m_id, call, reader, std::move(reply));
        } catch (const ProtocolError&) {
            send(rpc::beginReply(call.xid, rpc::AcceptStat::GarbageArguments));
        }
    }

    void send(std::string record, std::chrono::milliseconds split = std::chrono::milliseconds(0)) {
        if (m_ended) {
            return;
        }
        finishRecord(record);
        m_out = std::move(record);
        m_sending = true;
        // With a split delay, the first half goes out now: a 41-byte record sends 20 bytes, and
        // the other 21 follow after the delay.
        write(split.count() > 0 ? m_out.size() / 2 : m_out.size(), split);
    }

    // Writes the reply up to `end`, and the rest `split` later.
    void write(std::size_t end, std::chrono::milliseconds split) {
        asio::async_write(
            m_socket, asio::buffer(m_out.data() + m_sent, end - m_sent), WholeTransfer{},
            [self = shared_from_this(), end, split](std::error_code error, std::size_t) {
                if (error) {
                    self->end();
                    return;
                }
                self->m_sent = end;
                if (end < self->m_out.size()) {
                    self->m_split.expires_after(split);
                    self->m_split.async_wait([self, split](std::error_code e) {
                        // A cancelled timer from close(), or a connection already ended, ends it
                        // here without writing the rest.
                        if (e || self->m_ended) {
                            self->end();
                            return;
                        }
                        self->write(self->m_out.size(), split);
                    });
                    return;
                }
                self->sent();
            });
    }

    void sent() {
        // Swapping with an empty string releases the reply's memory instead of only clearing its
        // contents.
        std::string().swap(m_out);
        m_sent = 0;
        m_sending = false;
        if (m_closeWhenSent) {
            end();
            return;
        }
        // The reader takes the next record only after the reply has gone, so calls on one
        // connection are answered in the order they came.
        m_reader.next();
        process();
    }

    void end() {
        // end() is reached from read errors, write errors, rejected records and close requests;
        // the flag makes it run once, and it makes any later send() do nothing.
        if (m_ended) {
            return;
        }
        m_ended = true;
        close();
        {
            const std::lock_guard lock(m_server.m_mutex);
            m_server.m_open.erase(m_id);
        }
        // The closed callback is optional and runs on this connection's executor, outside m_mutex.
        if (m_server.m_closed) {
            m_server.m_closed(m_id);
        }
    }

    RpcTcpServer& m_server;
    ConnectionId m_id;
    asio::ip::tcp::socket m_socket;
    asio::steady_timer m_split;
    RecordReader m_reader;
    std::array<char, 16384> m_buffer{};
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    std::string m_out;
    std::size_t m_sent = 0;
    bool m_sending = false;
    bool m_closeWhenSent = false;
    bool m_ended = false;
};

RpcTcpServer::RpcTcpServer(ServerContext& context, const asio::ip::tcp::endpoint& endpoint,
                           Program program, Handler handler,
                           std::function<void(ConnectionId)> closed)
    : m_program(program),
      m_handler(std::move(handler)),
      m_closed(std::move(closed)),
      m_listener(context, endpoint, [this](asio::ip::tcp::socket socket) {
          // m_nextId++ gives each accepted connection its own id for m_open and close().
          auto connection = std::make_shared<RpcConnection>(*this, m_nextId++, std::move(socket));
          connection->start();
          return std::shared_ptr<Connection>(connection);
      }) {}

void RpcTcpServer::close(ConnectionId connection) {
    std::shared_ptr<RpcConnection> open;
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_open.find(connection); found != m_open.end()) {
            // A connection that has already ended has no entry or an expired pointer, and then
            // nothing happens.
            open = found->second.lock();
        }
    }
    if (open) {
        open->closeWhenSent();
    }
}

}  // namespace lan
