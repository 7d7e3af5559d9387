#pragma once

// Runs the parts of one data-sized step at once, one thread each, and returns when all have:
// the caller's thread does part 0. The first exception of any part is raised again here.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace platform {

// Threads worth starting for `work` items: one per core, none for less than leastPerPart items
// each (starting one would cost more than it saves).
inline unsigned partsFor(std::size_t work, std::size_t leastPerPart) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::clamp<std::size_t>(work / leastPerPart, 1, cores));
}

template <typename Part>
void runParts(unsigned parts, const Part& part) {
    std::vector<std::exception_ptr> errors(parts);
    const auto guarded = [&](unsigned k) {
        try {
            part(k);
        } catch (...) {
            errors[k] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> threads;
        threads.reserve(parts);
        for (unsigned k = 1; k < parts; ++k) {
            threads.emplace_back(guarded, k);
        }
        guarded(0);
    }
    for (const auto& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

}  // namespace platform
