/*
 * Decodes the XDR arguments of one VXI-11 core procedure into the request struct for that
 * procedure, reading fields in the order each argument record lays them out. Fields the server
 * never acts on are still read, so the reader moves past them and a short record throws just as it
 * would for a used field. Procedures answered without acting become UnsupportedRequest, and every
 * other procedure becomes UnknownProcedure.
 */
#include "lan/Vxi11Requests.h"

#include "lan/Vxi11.h"

namespace lan::vxi11 {

namespace {

// Upper bounds for the create-link device name and the SRQ handle; opaque throws when a field is
// longer.
constexpr std::size_t maxDeviceNameBytes = 256;
constexpr std::size_t maxSrqHandleBytes = 40;

}  // namespace

CoreRequest readCoreRequest(std::uint32_t procedure, XdrReader& arguments,
                            std::size_t maxMessageBytes) {
    switch (procedure) {
        case createLink: {
            CreateLinkRequest request;
            // The client id is read only to step past it; nothing keeps it.
            arguments.i32("client id");
            request.lock = arguments.boolean("lock device");
            request.lockTimeout = arguments.u32("lock timeout");
            request.device = arguments.opaque("device name", maxDeviceNameBytes);
            return request;
        }
        case deviceWrite: {
            WriteRequest request;
            request.link = arguments.u32("link");
            request.ioTimeout = arguments.u32("I/O timeout");
            request.lockTimeout = arguments.u32("lock timeout");
            request.flags = arguments.u32("flags");
            // Write data is bounded by maxMessageBytes, not by a fixed constant, so the server's
            // option decides the largest write accepted.
            request.data = arguments.opaque("data", maxMessageBytes);
            return request;
        }
        case deviceRead: {
            ReadRequest request;
            request.link = arguments.u32("link");
            request.requestSize = arguments.u32("request size");
            request.ioTimeout = arguments.u32("I/O timeout");
            request.lockTimeout = arguments.u32("lock timeout");
            request.flags = arguments.u32("flags");
            request.termChar = arguments.u32("termination character");
            return request;
        }
        case deviceReadStb:
        case deviceTrigger:
        case deviceClear:
        case deviceRemote:
        case deviceLocal: {
            GenericRequest request{procedure};
            request.link = arguments.u32("link");
            request.flags = arguments.u32("flags");
            request.lockTimeout = arguments.u32("lock timeout");
            // The I/O timeout comes last in these records and is read only to consume it, because
            // these procedures wait on the lock alone.
            arguments.u32("I/O timeout");
            return request;
        }
        // A lock record has no I/O timeout, so the reader stops after the lock timeout.
        case deviceLock: {
            GenericRequest request{procedure};
            request.link = arguments.u32("link");
            request.flags = arguments.u32("flags");
            request.lockTimeout = arguments.u32("lock timeout");
            return request;
        }
        case deviceEnableSrq: {
            LinkRequest request{procedure, arguments.u32("link")};
            // The enable flag and the handle are consumed and dropped, since enable SRQ only
            // checks the link.
            arguments.boolean("enable");
            arguments.opaque("handle", maxSrqHandleBytes);
            return request;
        }
        case deviceUnlock:
        case destroyLink:
            return LinkRequest{procedure, arguments.u32("link")};
        case deviceDocmd:
            return UnsupportedRequest{1};  // empty data_out
        case createInterruptChannel:
        case destroyInterruptChannel:
            // These carry no extra result words, so the reply is the error code alone.
            return UnsupportedRequest{0};
        default:
            return UnknownProcedure{};
    }
}

}  // namespace lan::vxi11
