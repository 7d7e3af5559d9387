/*
 * Builds ONC RPC calls for the portmapper and VXI-11 tests and reads their replies over a test
 * socket. words encodes 32-bit values as XDR, and callRecord puts a call header and raw arguments
 * into one record-marked TCP record. RpcTestClient sends such records with a rising transaction id
 * and joins the reply fragments back together. call checks the reply against the last id and
 * returns only the result bytes. Vxi11TestClient decodes those results for create_link,
 * device_write and device_read. createLink must succeed first, since the later calls send the link
 * it stores.
 */
#include "RpcTestClient.h"

#include <stdexcept>

#include "lan/RecordMarking.h"
#include "lan/Vxi11.h"

namespace lantest {

std::string words(std::initializer_list<std::uint32_t> values) {
    std::string bytes;
    lan::XdrWriter writer(bytes);
    for (const auto value : values) {
        writer.u32(value);
    }
    return bytes;
}

std::string callRecord(std::uint32_t xid, std::uint32_t program, std::uint32_t version,
                       std::uint32_t procedure, const std::string& arguments) {
    // finishRecord runs only after the arguments are appended, so it sees the whole call.
    std::string record = lan::beginRecord();
    lan::XdrWriter writer(record);
    lan::rpc::writeCall(writer, {xid, program, version, procedure});
    record += arguments;
    lan::finishRecord(record);
    return record;
}

std::string RpcTestClient::callRaw(std::uint32_t procedure, const std::string& arguments,
                                   std::chrono::milliseconds timeout) {
    // The id rises before sending, so m_xid names the last call and call can match the reply to
    // it.
    m_socket.send(callRecord(++m_xid, m_program, m_version, procedure, arguments));
    std::string record;
    for (;;) {
        const std::string mark = m_socket.receive(4, timeout);
        const std::uint32_t word = lan::XdrReader(mark).u32("record mark");
        // The low 31 bits of a mark give the fragment's length and the top bit flags the last
        // fragment: a mark of 0x80000003 reads three bytes and ends the record.
        record += m_socket.receive(word & 0x7fffffffu, timeout);
        if (word & 0x80000000u) {
            return record;
        }
    }
}

std::string RpcTestClient::call(std::uint32_t procedure, const std::string& arguments,
                                std::chrono::milliseconds timeout) {
    const std::string record = callRaw(procedure, arguments, timeout);
    lan::XdrReader reader(record);
    lan::rpc::readReply(reader, m_xid);
    // readReply consumes the reply header, so the bytes left in the reader are the procedure's
    // results, cut from the end of the record.
    return record.substr(record.size() - reader.remaining());
}

Vxi11TestClient::Vxi11TestClient(std::uint16_t corePort)
    : rpc(corePort, lan::vxi11::coreProgram, lan::vxi11::version) {}

std::uint32_t Vxi11TestClient::createLink(bool lock, std::uint32_t lockTimeout,
                                          const std::string& device) {
    std::string arguments = words({7, lock ? 1u : 0u, lockTimeout});
    lan::XdrWriter(arguments).opaque(device);
    const std::string results = rpc.call(lan::vxi11::createLink, arguments);
    lan::XdrReader reader(results);
    const std::uint32_t error = reader.u32("error");
    // Link, abort port and receive size are read only on success, so a failed create_link keeps
    // the fields of the previous link.
    if (error == 0) {
        link = reader.u32("link");
        abortPort = static_cast<std::uint16_t>(reader.u32("abort port"));
        maxReceiveSize = reader.u32("max receive size");
    }
    return error;
}

std::uint32_t Vxi11TestClient::write(const std::string& data, std::uint32_t flags,
                                     std::uint32_t ioTimeout, std::uint32_t lockTimeout) {
    std::string arguments = words({link, ioTimeout, lockTimeout, flags});
    lan::XdrWriter(arguments).opaque(data);
    const std::string results = rpc.call(lan::vxi11::deviceWrite, arguments, 20s);
    lan::XdrReader reader(results);
    const std::uint32_t error = reader.u32("error");
    const std::uint32_t size = reader.u32("size");
    // A short write reported without an error becomes an exception, so a test cannot mistake a
    // partial transfer for success.
    if (error == 0 && size != data.size()) {
        throw std::runtime_error("device_write took " + std::to_string(size) + " of " +
                                 std::to_string(data.size()) + " bytes");
    }
    return error;
}

Vxi11Read Vxi11TestClient::read(std::uint32_t requestSize, std::uint32_t ioTimeout,
                                std::uint32_t flags, std::uint32_t lockTimeout) {
    const std::string results =
        rpc.call(lan::vxi11::deviceRead,
                 words({link, requestSize, ioTimeout, lockTimeout, flags, '\n'}), 20s);
    lan::XdrReader reader(results);
    // Braces read the fields in order.
    return Vxi11Read{reader.u32("error"), reader.u32("reason"), std::string(reader.opaque("data"))};
}

std::string Vxi11TestClient::readAll(std::uint32_t requestSize) {
    std::string data;
    for (;;) {
        // Reads repeat until a reply's reason carries reasonEnd. Each piece is appended in turn,
        // and a non-zero error stops the loop with an exception.
        const Vxi11Read piece = read(requestSize);
        if (piece.error != 0) {
            throw std::runtime_error("device_read error " + std::to_string(piece.error));
        }
        data += piece.data;
        if (piece.reason & lan::vxi11::reasonEnd) {
            return data;
        }
    }
}

std::uint32_t Vxi11TestClient::errorOf(std::uint32_t procedure, const std::string& arguments) {
    const std::string results = rpc.call(procedure, arguments, 20s);
    return lan::XdrReader(results).u32("error");
}

std::uint32_t abortLink(std::uint16_t abortPort, std::uint32_t link) {
    // A separate connection, made to the abort port that createLink returned, not the core
    // connection.
    RpcTestClient client(abortPort, lan::vxi11::abortProgram, lan::vxi11::version);
    const std::string results = client.call(lan::vxi11::deviceAbort, words({link}));
    return lan::XdrReader(results).u32("error");
}

}  // namespace lantest
