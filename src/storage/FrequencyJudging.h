#pragma once

// Judges a receiver's frequencies one after another: each one's compression points at 0.05,
// 0.1, 0.2 and 0.5 dB, its raw result line and the bad-connection criteria. Blocks of them
// are judged on threads of their own and joined in order into the image.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/BulkMemory.h"
#include "platform/OperatorUi.h"
#include "storage/MeasuredResults.h"
#include "storage/RcvrCharImage.h"

namespace storage {

// The raw result text of a block, in memory of its own.
using RawText = std::basic_string<char, std::char_traits<char>, platform::BulkAllocator<char>>;

// Frequencies first, first + 1, ... judged in order by one thread: their records' points and
// raw result lines, both in one mapping of the block's own, since megabytes of them would
// otherwise cost a page fault each 4 KB.
struct JudgedBlock {
    // Room for about `frequencies` of them; a block that is not the first cannot know the
    // record that its first frequencies repeat when they lie above the measured range.
    JudgedBlock(std::size_t first, std::size_t frequencies, bool rawOn, bool firstBlock);

    std::size_t first;
    std::vector<RecordPoints, platform::BulkAllocator<RecordPoints>> points;
    RawText raw;
    std::vector<platform::BadDataFrequency> failed;
    bool passed = true;
    bool rawOn;
    // Frequencies at the start that repeat the record before the block: their points and raw
    // lines are filled in when the blocks are joined.
    std::size_t repeatsBefore = 0;
    bool previousKnown;
    RecordPoints previous{};
};

// Judges the block's next frequencies, up to before `end`, with `search`. A frequency above
// the measured range repeats the record before it.
void judgeFrequencies(MeasuredResults& search, std::size_t end, JudgedBlock& block);

// Where the image's records end: at the first frequency above the measured range on a
// millimetre-wave system, after all of them otherwise.
std::size_t recordsEnd(const MeasuredResults& store, bool mmwave);

// The raw line of a frequency, with its leading line feed.
void appendRawLine(RawText& raw, double frequency, const RecordPoints& points);

}  // namespace storage
