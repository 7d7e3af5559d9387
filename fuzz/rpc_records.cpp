// ONC RPC over TCP as the VXI-11 server and client read it: record marking, call and reply
// headers, and the arguments of every core procedure. The first byte sets how the stream is
// cut into reads; the rest is the stream.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "FuzzSupport.h"
#include "lan/OncRpc.h"
#include "lan/ProtocolError.h"
#include "lan/RecordMarking.h"
#include "lan/Vxi11.h"
#include "lan/Vxi11Requests.h"
#include "lan/Xdr.h"

namespace {

// Caps the size of one record for both the stream reader and the reader that checks each record
// after it is framed again, so any record accepted once fits the second reader too.
constexpr std::size_t maxRecordBytes = 1u << 16;
// Bounds every opaque field read here: the core request's data and device name, and a reply's
// results.
constexpr std::size_t maxMessageBytes = 4096;

// The arguments as a client writes them; read again they must give the same request.
std::string written(std::uint32_t procedure, const lan::vxi11::CoreRequest& request) {
    std::string out;
    lan::XdrWriter writer(out);
    // Writes each value as an unsigned 32-bit word in the order given, so each branch below states
    // its field order in one list.
    const auto words = [&writer](std::initializer_list<std::uint32_t> values) {
        for (const auto value : values) {
            writer.u32(value);
        }
    };
    if (const auto* create = std::get_if<lan::vxi11::CreateLinkRequest>(&request)) {
        // The first field is a fixed signed zero, not taken from the request; the lock flag, lock
        // timeout and device name follow it.
        writer.i32(0);
        writer.boolean(create->lock);
        writer.u32(create->lockTimeout);
        writer.opaque(create->device);
    } else if (const auto* write = std::get_if<lan::vxi11::WriteRequest>(&request)) {
        words({write->link, write->ioTimeout, write->lockTimeout, write->flags});
        writer.opaque(write->data);
    } else if (const auto* read = std::get_if<lan::vxi11::ReadRequest>(&request)) {
        words({read->link, read->requestSize, read->ioTimeout, read->lockTimeout, read->flags,
               read->termChar});
    } else if (const auto* generic = std::get_if<lan::vxi11::GenericRequest>(&request)) {
        words({generic->link, generic->flags, generic->lockTimeout});
        // Every procedure other than deviceLock gets a trailing zero word after the lock timeout,
        // so the same generic request is written differently depending on the procedure.
        if (procedure != lan::vxi11::deviceLock) {
            writer.u32(0);
        }
    } else if (const auto* link = std::get_if<lan::vxi11::LinkRequest>(&request)) {
        words({link->link});
        // Only deviceEnableSrq adds a true flag and an empty opaque after the link id; other
        // link-only procedures write the id alone.
        if (procedure == lan::vxi11::deviceEnableSrq) {
            writer.boolean(true);
            writer.opaque("");
        }
    }
    // Empty if the request holds none of the five handled alternatives.
    return out;
}

// The call header is written again into its own buffer, so `reader` stays just past the header and
// the arguments are read from there.
void serve(std::string_view record) {
    lan::XdrReader reader(record);
    const lan::rpc::Call call = lan::rpc::readCall(reader);
    std::string header;
    lan::XdrWriter headerWriter(header);
    lan::rpc::writeCall(headerWriter, call);
    lan::XdrReader headerReader(header);
    const lan::rpc::Call again =
        fuzzsupport::mustRead("call header", [&] { return lan::rpc::readCall(headerReader); });
    // A non-zero `remaining()` means the writer produced bytes the reader did not take back, which
    // fails the check even when all four fields agree.
    if (again.xid != call.xid || again.program != call.program || again.version != call.version ||
        again.procedure != call.procedure || headerReader.remaining() != 0) {
        fuzzsupport::mismatch("call header written and read", "", "");
    }
    // A ProtocolError here leaves serve and is caught by the caller, so only this record's
    // argument check is lost.
    const auto request = lan::vxi11::readCoreRequest(call.procedure, reader, maxMessageBytes);
    const std::string arguments = written(call.procedure, request);
    lan::XdrReader argumentReader(arguments);
    // The whole variant is compared, so the alternative and every field must match.
    if (request != lan::vxi11::readCoreRequest(call.procedure, argumentReader, maxMessageBytes)) {
        fuzzsupport::mismatch("core request written and read", "", "");
    }
}

// The transaction id is peeked with a separate reader, so readReply is given the record from its
// start and is always checked against the id the record carries.
void answer(std::string_view record) {
    lan::XdrReader peek(record);
    const std::uint32_t xid = peek.u32("RPC transaction id");
    lan::XdrReader reader(record);
    lan::rpc::readReply(reader, xid);
    reader.opaque("results", maxMessageBytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // Sets the read size to 1 to 16 bytes; for example, a first byte of 35 gives 35 % 16 + 1 =
    // 4-byte reads.
    const std::size_t cut = data[0] % 16 + 1;
    std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    lan::RecordReader records(maxRecordBytes);
    // A ProtocolError from the record reader itself, such as a record over maxRecordBytes, ends
    // the whole stream, not just one record.
    try {
        while (!stream.empty()) {
            const std::string_view piece = stream.substr(0, cut);
            std::size_t used = 0;
            while (used < piece.size()) {
                // feed returns how many bytes it took; it can stop partway through a piece when a
                // record completes, and the rest is fed after next().
                used += records.feed(piece.substr(used));
                if (!records.complete()) {
                    continue;
                }
                const std::string record(records.record());
                // Framing the record again must yield bytes that a fresh reader takes in a single
                // feed and completes with identical content.
                std::string framed = lan::beginRecord() + record;
                lan::finishRecord(framed);
                lan::RecordReader again(maxRecordBytes);
                if (again.feed(framed) != framed.size() || !again.complete()) {
                    fuzzsupport::mismatch("record framed again", record, "");
                }
                fuzzsupport::expectSame("record framed again", record, again.record());
                // The server and client readings are caught separately, so a record rejected as a
                // call is still tried as a reply.
                try {
                    serve(record);
                } catch (const lan::ProtocolError&) {
                }
                try {
                    answer(record);
                } catch (const lan::ProtocolError&) {
                }
                // Only after a completed record does the reader move on, freeing it to take the
                // rest of the piece.
                records.next();
            }
            stream.remove_prefix(piece.size());
        }
    } catch (const lan::ProtocolError&) {
    }
    return 0;
}
