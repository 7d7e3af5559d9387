#pragma once

// The arguments of a VXI-11 call, read off the record in one step before the server acts on
// them: decoding needs no connection or link state, so it can be checked on its own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "lan/Xdr.h"

namespace lan::vxi11 {

struct CreateLinkRequest {
    bool lock = false;
    std::uint32_t lockTimeout = 0;
    std::string device;
    bool operator==(const CreateLinkRequest&) const = default;
};

struct WriteRequest {
    std::uint32_t link = 0;
    std::uint32_t ioTimeout = 0;
    std::uint32_t lockTimeout = 0;
    std::uint32_t flags = 0;
    std::string data;
    bool operator==(const WriteRequest&) const = default;
};

struct ReadRequest {
    std::uint32_t link = 0;
    std::uint32_t requestSize = 0;
    std::uint32_t ioTimeout = 0;
    std::uint32_t lockTimeout = 0;
    std::uint32_t flags = 0;
    std::uint32_t termChar = 0;
    bool operator==(const ReadRequest&) const = default;
};

// Read status, trigger, clear, remote and local (told apart by the procedure), and lock.
struct GenericRequest {
    std::uint32_t procedure = 0;
    std::uint32_t link = 0;
    std::uint32_t flags = 0;
    std::uint32_t lockTimeout = 0;
    bool operator==(const GenericRequest&) const = default;
};

// Unlock, enable SRQ and destroy link: the link is all they act on.
struct LinkRequest {
    std::uint32_t procedure = 0;
    std::uint32_t link = 0;
    bool operator==(const LinkRequest&) const = default;
};

// A procedure answered "operation not supported", with `zeros` words of empty results.
struct UnsupportedRequest {
    int zeros = 0;
    bool operator==(const UnsupportedRequest&) const = default;
};

struct UnknownProcedure {
    bool operator==(const UnknownProcedure&) const = default;
};

using CoreRequest = std::variant<CreateLinkRequest, WriteRequest, ReadRequest, GenericRequest,
                                 LinkRequest, UnsupportedRequest, UnknownProcedure>;

// Throws ProtocolError when the arguments are short or a string or data field is longer
// than its bound (a write's data: maxMessageBytes).
CoreRequest readCoreRequest(std::uint32_t procedure, XdrReader& arguments,
                            std::size_t maxMessageBytes);

}  // namespace lan::vxi11
