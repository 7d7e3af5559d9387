#pragma once

// Why a receiver's fresh characterization was judged bad: each failing frequency with the
// criteria it failed and the compression points found there, for the operator who must
// choose between retesting and going on.

#include <array>
#include <string>
#include <vector>

namespace platform {

// Bad-connection criteria, as bits: between two consecutive compression levels the
// compression must grow and the power must rise, and a level must not be reached too deep;
// a reading that is not a number fails by itself.
enum BadDataCriterion : unsigned {
    CompressionNotGrowing = 1u << 0,
    PowerNotRising = 1u << 1,
    CompressionTooDeep = 1u << 2,
    UnreadableReading = 1u << 3,
};

struct BadDataPoint {
    float power = 0;
    float compression = 0;
    bool operator==(const BadDataPoint&) const = default;
};

struct BadDataFrequency {
    double frequency = 0;
    unsigned failed = 0;
    // At 0.05, 0.1, 0.2 and 0.5 dB; only the first `reached` were found.
    std::array<BadDataPoint, 4> points{};
    int reached = 0;
    bool operator==(const BadDataFrequency&) const = default;
};

struct BadDataReport {
    std::string receiver;
    std::vector<BadDataFrequency> frequencies;
};

}  // namespace platform
