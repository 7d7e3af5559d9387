/*
 * Judges measured compression data frequency by frequency for signs of a bad connection.
 * judgeFrequencies walks the frequencies from where a JudgedBlock left off. At each frequency it
 * settles four compression levels through the store's search, optionally appends a raw text line,
 * and checks consecutive levels against the bad-connection criteria. Frequencies within 0.1 of the
 * highest measured one are not judged: they copy the previous points, or, before any known points,
 * only count as repeats. recordsEnd gives how many records a millimetre-wave store holds.
 */
#include "storage/FrequencyJudging.h"

#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/NumberText.h"

namespace storage {

namespace {

// Levels and tolerances pair by index, and each pair is passed to findCompressionPoint for that
// level.
constexpr std::array<float, kCompressionLevels> kLevels = {0.05f, 0.1f, 0.2f, 0.5f};
constexpr std::array<float, kCompressionLevels> kTolerances = {0.006f, 0.008f, 0.01f, 0.01f};

CompressionPoint searchOutputs(const MeasuredResults& store) {
    return {store.compressionPower(), store.compressionValue(), store.compressionPhase()};
}

// Settles the four levels at frequency index f; returns the index of the last level reached.
int settleLevels(MeasuredResults& store, int f, bool rawOn, RecordPoints& points) {
    // startIndex begins at -1 and is incremented before each level after the first.
    int startIndex = -1;
    for (std::size_t k = 0; k < kCompressionLevels; ++k) {
        bool stop = false;
        if (k > 0) {
            ++startIndex;
        }
        const bool reached =
            store.findCompressionPoint(kLevels[k], kTolerances[k], f, k == 0, startIndex, stop);
        const CompressionPoint reported = searchOutputs(store);
        if (reached) {
            // When the search sets stop, the reported point fills this level and every higher one,
            // and k is returned. For example, a stop at k=1 fills points[1] to points[3].
            for (std::size_t j = k; j < (stop ? kCompressionLevels : k + 1); ++j) {
                points[j] = reported;
            }
            if (stop) {
                return static_cast<int>(k);
            }
            continue;
        }
        // If the first level is not reached, all four points get the reported power with zero
        // value and phase, the store's value and phase are zeroed, and 0 is returned.
        if (k == 0) {
            points.fill({reported.power, 0, 0});
            store.setCompressionValue(0);
            store.setCompressionPhase(0);
            return 0;
        }
        const CompressionPoint& below = points[k - 1];
        const float powerRise = reported.power - below.power;
        const float valueDrop = reported.value - below.value;
        int last;
        CompressionPoint settled;
        // An unreached level is still accepted if the value dropped by more than 0.01 and the
        // power rose by at least half of getCalPowDelta. For example, with below (10, -0.10),
        // reported (11, -0.15) and a delta of 1.5, the drop is -0.05 and the rise 1 is at least
        // 0.75, so the level is accepted. Otherwise the previous point is repeated and last
        // becomes k-1.
        if (valueDrop < -0.01 && powerRise >= 0.5 * store.getCalPowDelta()) {
            settled = reported;
            last = static_cast<int>(k);
        } else {
            settled = below;
            last = static_cast<int>(k) - 1;
            if (rawOn) {
                store.setCompressionPoint(below.power, below.value, below.phase);
            }
        }
        // The levels above the settled one take the same point.
        for (std::size_t j = k; j < kCompressionLevels; ++j) {
            points[j] = settled;
        }
        return last;
    }
    // Reached only when all four levels are reached without a stop.
    return static_cast<int>(kCompressionLevels) - 1;
}

// Room for one raw line: its frequency, twelve floats and their punctuation, each number
// written with the room its writer asks for.
constexpr std::size_t kRawLineRoom = 12 * 3 + 13 * platform::kNumberRoom;

// Writes the line at `out`; returns its end.
char* writeRawLine(char* out, double frequency, const RecordPoints& points) {
    *out++ = '\n';
    out = platform::writeGeneral(out, frequency, 15);
    for (const auto& point : points) {
        std::memcpy(out, ", (", 3);
        out = platform::writeFloat8(out + 3, point.power);
        *out++ = ',';
        out = platform::writeFloat8(out, point.value);
        *out++ = ',';
        out = platform::writeFloat8(out, point.phase);
        *out++ = ')';
    }
    // No terminator is written; the caller appends the range from the buffer start to this end.
    return out;
}

// Counts the pairs of consecutive reached levels that fail the bad-connection criteria and
// adds the criteria they failed to `failed`.
int failingPairs(const RecordPoints& points, int last, float minCompStepRatio, unsigned& failed) {
    int failures = 0;
    // Only pairs up to last are checked, so last 0 checks nothing. For m=0 and a ratio of 0.5, the
    // depth limit is 0.05 + 0.5 × 0.05 = 0.075.
    for (int m = 0; m < last; ++m) {
        const CompressionPoint& lower = points[m];
        const CompressionPoint& upper = points[m + 1];
        const bool compressionGrows = lower.value - upper.value > 0.01;
        const bool powerRises = upper.power - lower.power > 0.01;
        const bool notTooDeep =
            std::fabs(lower.value) < kLevels[m] + minCompStepRatio * (kLevels[m + 1] - kLevels[m]);
        if (!(compressionGrows && powerRises && notTooDeep)) {
            ++failures;
            // The count grows by one per failing pair, while the flags gather every criterion any
            // pair failed.
            failed |= (compressionGrows ? 0u : platform::CompressionNotGrowing) |
                      (powerRises ? 0u : platform::PowerNotRising) |
                      (notTooDeep ? 0u : platform::CompressionTooDeep);
        }
    }
    return failures;
}

platform::BadDataFrequency failedFrequency(double frequency, const RecordPoints& points, int last,
                                           unsigned failed) {
    // reached counts the levels, so last 0 gives 1.
    platform::BadDataFrequency entry{.frequency = frequency, .failed = failed, .reached = last + 1};
    for (std::size_t k = 0; k < kCompressionLevels; ++k) {
        // Only power and value are reported; phase is dropped.
        entry.points[k] = {points[k].power, points[k].value};
    }
    return entry;
}
}  // namespace

void appendRawLine(RawText& raw, double frequency, const RecordPoints& points) {
    char line[kRawLineRoom];
    raw.append(line, writeRawLine(line, frequency, points));
}

// previousKnown starts true only for the first block, so unjudged frequencies at its start copy
// block.previous. Later blocks count them in repeatsBefore instead.
JudgedBlock::JudgedBlock(std::size_t first, std::size_t frequencies, bool rawOn, bool firstBlock)
    : first(first), rawOn(rawOn), previousKnown(firstBlock) {
    constexpr std::size_t kUsualRawLine = 180;
    // Raw room is estimated at 180 characters per frequency; 1000 frequencies reserve 180000.
    const std::size_t rawRoom = rawOn ? frequencies * kUsualRawLine : 0;
    // One bulk block serves both the points and the raw text, with two alignments of padding.
    const platform::BulkAllocator<char> bulk(std::make_shared<platform::BulkMemory>(
        frequencies * sizeof(RecordPoints) + rawRoom + 2 * platform::BulkMemory::kAlignment));
    points = decltype(points)(bulk);
    points.reserve(frequencies);
    raw = RawText(bulk);
    raw.reserve(rawRoom);
}

void judgeFrequencies(MeasuredResults& search, std::size_t end, JudgedBlock& block) {
    const auto& frequencies = search.getFrequencies();
    const double maxMeasured = search.getMaxMeasuredFrequency();
    const float ratio = search.getMinCompStepRatio();
    // Resumes at first plus the points already judged, so repeated calls with a growing end
    // continue where the last one stopped. Each index adds exactly one entry to points.
    for (std::size_t i = block.first + block.points.size(); i < end; ++i) {
        const double frequency = frequencies[i];
        RecordPoints points{};
        // With a maximum of 50.0, a frequency of 49.95 gives 50.05, which is above it, so that
        // frequency is copied instead of judged.
        if (frequency + 0.1 > maxMeasured) {
            if (!block.previousKnown) {
                ++block.repeatsBefore;
                // An empty placeholder keeps positions aligned, and previous stays unset.
                block.points.push_back({});
                continue;
            }
            points = block.previous;
            if (block.rawOn) {
                appendRawLine(block.raw, frequency, points);
            }
        } else {
            const int last = settleLevels(search, static_cast<int>(i), block.rawOn, points);
            if (block.rawOn) {
                appendRawLine(block.raw, frequency, points);
            }
            // A reading that is not a number (a failed trace read) can never pass.
            unsigned failed = 0;
            const bool finite = search.readingsFinite(static_cast<int>(i));
            // A reading that is not finite adds one failure beyond the pair failures.
            const int failures = failingPairs(points, last, ratio, failed) + (finite ? 0 : 1);
            if (failures > 0) {
                block.passed = false;
                block.failed.push_back(failedFrequency(
                    frequency, points, last, failed | (finite ? 0u : platform::UnreadableReading)));
                // The raw text gets one failure line per counted failure.
                for (int n = 0; block.rawOn && n < failures; ++n) {
                    block.raw += "\nDATA AT ABOVE FREQUENCY FAILED BAD CONNECTION CRITERIA";
                }
            }
        }
        block.points.push_back(points);
        block.previous = points;
        block.previousKnown = true;
    }
}

std::size_t recordsEnd(const MeasuredResults& store, bool mmwave) {
    const auto& frequencies = store.getFrequencies();
    const double maxMeasured = store.getMaxMeasuredFrequency();
    std::size_t end = frequencies.size();
    // Only millimetre-wave stores are cut. end becomes the first index whose frequency plus 0.1
    // exceeds the maximum, which also stops the loop. For frequencies 10, 20, 30 with a maximum of
    // 20, the end is 1.
    for (std::size_t i = 0; mmwave && i < end; ++i) {
        if (frequencies[i] + 0.1 > maxMeasured) {
            end = i;
        }
    }
    return end;
}

}  // namespace storage
