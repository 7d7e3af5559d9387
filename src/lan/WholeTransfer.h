#pragma once

#include <cstddef>
#include <limits>
#include <system_error>

namespace lan {

// Asio's own completion conditions hand the kernel at most 64 KiB per call, so a trace of
// 800 kB took a dozen system calls and as many wake-ups; this one offers all that is left.
struct WholeTransfer {
    std::size_t operator()(const std::error_code& error, std::size_t) const {
        return error ? 0 : std::numeric_limits<std::size_t>::max();
    }
};

}  // namespace lan
