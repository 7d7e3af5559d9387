#include "storage/ResultProcessing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/CompressionData.h"
#include "platform/BulkMemory.h"
#include "platform/ErrorText.h"
#include "platform/NumberText.h"
#include "platform/ParallelParts.h"
#include "platform/WholeFile.h"
#include "storage/FileFailures.h"
#include "storage/FlashTransfer.h"
#include "storage/ReceiverNames.h"
#include "storage/StoredBackups.h"

namespace storage {

namespace {

constexpr std::array<float, kCompressionLevels> kLevels = {0.05f, 0.1f, 0.2f, 0.5f};
constexpr std::array<float, kCompressionLevels> kTolerances = {0.006f, 0.008f, 0.01f, 0.01f};

// The raw result text, buffered and written in blocks to a file that replaces the earlier one
// only when complete. A failure stops the writing and is kept for finish().
class RawResultWriter {
  public:
    explicit RawResultWriter(const std::optional<std::filesystem::path>& path) {
        if (path) {
            try {
                m_file = std::make_unique<platform::WholeFile>(
                    *path, "the raw result file " + path->filename().string());
            } catch (...) {
                m_error = platform::currentErrorText();
            }
        }
    }
    RawResultWriter(const RawResultWriter&) = delete;
    RawResultWriter& operator=(const RawResultWriter&) = delete;

    // Whether the text is wanted: a file was asked for, even if it has failed since.
    bool on() const { return m_file != nullptr || !m_error.empty(); }
    void text(std::string_view text) { m_text += text; }
    void number(double value, int digits) { platform::appendGeneral(m_text, value, digits); }
    // What is pending, then `block` straight to the file.
    void block(std::string_view block) {
        flush();
        write(block);
    }
    // Writes the rest and puts the file in place; returns why it could not be, or empty.
    std::string finish() {
        flush();
        if (m_file) {
            try {
                m_file->commit();
            } catch (...) {
                m_error = platform::currentErrorText();
            }
            m_file.reset();
        }
        return m_error;
    }

  private:
    void flush() {
        write(m_text);
        m_text.clear();
    }
    void write(std::string_view bytes) {
        if (m_file) {
            try {
                m_file->write(bytes);
            } catch (...) {
                m_error = platform::currentErrorText();
                m_file.reset();
            }
        }
    }
    std::unique_ptr<platform::WholeFile> m_file;
    std::string m_error;
    std::string m_text;
};

CompressionPoint searchOutputs(const MeasuredResults& store) {
    return {store.compressionPower(), store.compressionValue(), store.compressionPhase()};
}

// Settles the four levels at frequency index f; returns the index of the last level reached.
int settleLevels(MeasuredResults& store, int f, bool rawOn, RecordPoints& points) {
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
            for (std::size_t j = k; j < (stop ? kCompressionLevels : k + 1); ++j) {
                points[j] = reported;
            }
            if (stop) {
                return static_cast<int>(k);
            }
            continue;
        }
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
        for (std::size_t j = k; j < kCompressionLevels; ++j) {
            points[j] = settled;
        }
        return last;
    }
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
    return out;
}

// Raw result text of a block of frequencies, in memory of its own.
using RawText = std::basic_string<char, std::char_traits<char>, platform::BulkAllocator<char>>;

void appendRawLine(RawText& raw, double frequency, const RecordPoints& points) {
    char line[kRawLineRoom];
    raw.append(line, writeRawLine(line, frequency, points));
}

// Counts the pairs of consecutive reached levels that fail the bad-connection criteria and
// adds the criteria they failed to `failed`.
int failingPairs(const RecordPoints& points, int last, float minCompStepRatio, unsigned& failed) {
    int failures = 0;
    for (int m = 0; m < last; ++m) {
        const CompressionPoint& lower = points[m];
        const CompressionPoint& upper = points[m + 1];
        const bool compressionGrows = lower.value - upper.value > 0.01;
        const bool powerRises = upper.power - lower.power > 0.01;
        const bool notTooDeep =
            std::fabs(lower.value) < kLevels[m] + minCompStepRatio * (kLevels[m + 1] - kLevels[m]);
        if (!(compressionGrows && powerRises && notTooDeep)) {
            ++failures;
            failed |= (compressionGrows ? 0u : platform::CompressionNotGrowing) |
                      (powerRises ? 0u : platform::PowerNotRising) |
                      (notTooDeep ? 0u : platform::CompressionTooDeep);
        }
    }
    return failures;
}

platform::BadDataFrequency failedFrequency(double frequency, const RecordPoints& points, int last,
                                           unsigned failed) {
    platform::BadDataFrequency entry{.frequency = frequency, .failed = failed, .reached = last + 1};
    for (std::size_t k = 0; k < kCompressionLevels; ++k) {
        entry.points[k] = {points[k].power, points[k].value};
    }
    return entry;
}

std::string defaultedWarning(const std::string& name) {
    return "The characterization for receiver " + name +
           " has been defaulted. This will create \npoor receiver measurements at higher input "
           "powers.  For proper functionality,\nthis receiver, " +
           name +
           ", should be re-characterized from the Receiver Characterization \nselection screen "
           "after ensuring the quality and cleanliness of all \nequipment and "
           "connections.\n\nPress OK to continue.";
}

}  // namespace

std::string rawResultFileName(const std::string& receiver) {
    return ".\\rcvrCharRaw_" + shortReceiverName(receiver) + ".txt";
}

namespace {

// Frequencies [first, end) judged: their records' points and raw result lines, both in one
// mapping of the block's own: megabytes of them would otherwise cost a page fault each 4 KB.
struct JudgedBlock {
    std::vector<RecordPoints, platform::BulkAllocator<RecordPoints>> points;
    RawText raw;
    std::vector<platform::BadDataFrequency> failed;
    bool passed = true;
};

// A frequency above the measured range repeats the record before it; the first of a block
// repeats `previous`.
void judgeBlock(MeasuredResults& search, std::size_t first, std::size_t end, bool rawOn,
                RecordPoints previous, JudgedBlock& block) {
    constexpr std::size_t kUsualRawLine = 180;
    const auto& frequencies = search.getFrequencies();
    const double maxMeasured = search.getMaxMeasuredFrequency();
    const float ratio = search.getMinCompStepRatio();
    const std::size_t rawRoom = rawOn ? (end - first) * kUsualRawLine : 0;
    const platform::BulkAllocator<char> bulk(std::make_shared<platform::BulkMemory>(
        (end - first) * sizeof(RecordPoints) + rawRoom + 2 * platform::BulkMemory::kAlignment));
    block.points = decltype(block.points)(end - first, RecordPoints{}, bulk);
    block.raw = RawText(bulk);
    block.raw.reserve(rawRoom);
    for (std::size_t i = first; i < end; ++i) {
        const double frequency = frequencies[i];
        RecordPoints points{};
        if (frequency + 0.1 > maxMeasured) {
            points = previous;
            if (rawOn) {
                appendRawLine(block.raw, frequency, points);
            }
        } else {
            const int last = settleLevels(search, static_cast<int>(i), rawOn, points);
            if (rawOn) {
                appendRawLine(block.raw, frequency, points);
            }
            // A reading that is not a number (a failed trace read) can never pass.
            unsigned failed = 0;
            const bool finite = search.readingsFinite(static_cast<int>(i));
            const int failures = failingPairs(points, last, ratio, failed) + (finite ? 0 : 1);
            if (failures > 0) {
                block.passed = false;
                block.failed.push_back(failedFrequency(
                    frequency, points, last, failed | (finite ? 0u : platform::UnreadableReading)));
                for (int n = 0; rawOn && n < failures; ++n) {
                    block.raw += "\nDATA AT ABOVE FREQUENCY FAILED BAD CONNECTION CRITERIA";
                }
            }
        }
        block.points[i - first] = points;
        previous = points;
    }
}

// Builds the image and the raw result file; the raw file is in place on return, or its
// failure is in the result.
Judgement buildImage(MeasuredResults& store, const std::string& name, bool mmwave,
                     const std::optional<std::filesystem::path>& rawFile) {
    constexpr std::size_t kLeastFrequenciesPerBlock = 4096;
    const auto& frequencies = store.getFrequencies();
    const auto& low = store.getLowFrequencies();
    const auto announced = static_cast<std::uint32_t>(frequencies.size() + low.size());
    const std::string& atten = store.getNarrowbandAtten();

    Judgement result;
    result.image = RcvrCharImage::withHeader(name, announced, store.getNarrowbandLoss(),
                                             static_cast<float>(std::atof(atten.c_str())));
    RawResultWriter raw(rawFile);
    if (raw.on()) {
        raw.text("1\n" + name + "\n25\n");
        raw.number(store.getNarrowbandLoss(), 12);
        raw.text("\n" + atten);
    }
    for (double frequency : low) {
        result.image.appendZeroRecord(frequency);
    }

    // On a millimetre-wave system the image ends at the first frequency above the range.
    const double maxMeasured = store.getMaxMeasuredFrequency();
    std::size_t end = frequencies.size();
    for (std::size_t i = 0; mmwave && i < end; ++i) {
        if (frequencies[i] + 0.1 > maxMeasured) {
            end = i;
        }
    }

    // Blocks of frequencies are judged at once, each with a search of its own. Each block
    // after the first starts at a searched frequency, so that it repeats nothing before it.
    const unsigned parts = platform::partsFor(end, kLeastFrequenciesPerBlock);
    std::vector<std::size_t> starts = {0};
    std::vector<std::unique_ptr<MeasuredResults>> searches;
    for (unsigned k = 1; k < parts; ++k) {
        std::size_t start = std::max(starts.back() + 1, end / parts * k);
        while (start < end && frequencies[start] + 0.1 > maxMeasured) {
            ++start;
        }
        auto search = start < end ? store.separateSearch() : nullptr;
        if (!search) {
            break;
        }
        starts.push_back(start);
        searches.push_back(std::move(search));
    }
    starts.push_back(end);
    std::vector<JudgedBlock> blocks(starts.size() - 1);
    platform::runParts(static_cast<unsigned>(blocks.size()), [&](unsigned k) {
        judgeBlock(k == 0 ? store : *searches[k - 1], starts[k], starts[k + 1], raw.on(), {},
                   blocks[k]);
    });

    for (std::size_t k = 0; k < blocks.size(); ++k) {
        for (std::size_t i = starts[k]; i < starts[k + 1]; ++i) {
            result.image.appendRecord(frequencies[i], blocks[k].points[i - starts[k]]);
        }
        result.passed = result.passed && blocks[k].passed;
        result.failed.insert(result.failed.end(), blocks[k].failed.begin(), blocks[k].failed.end());
        raw.block(blocks[k].raw);
        blocks[k] = {};
    }
    if (end < frequencies.size()) {
        // The header must not announce records the image lacks.
        result.image.setAnnouncedRecords(static_cast<std::uint32_t>(result.image.recordsPresent()));
    }
    result.failedFrequencies = result.failed.size();
    if (!result.failed.empty()) {
        result.firstFailedFrequency = result.failed.front().frequency;
    }
    result.rawFileError = raw.finish();
    return result;
}

// A write that did not read back leaves an image the analyzer would load: what was stored
// before goes back in, or, when nothing was, the calibration is erased. Without backups
// nothing is known of what was stored, and the flash is left as the write left it.
std::string putBackAfterFailedWrite(const StorageContext& context, const std::string& name,
                                    const std::optional<std::filesystem::path>& backup) {
    if (!backup) {
        return "";
    }
    const auto erase = [&] {
        const std::string command = "DIAG:FLASH:file:erase \"RCVRCHAR\",\"" + name + "\"";
        context.log.append(command);
        context.analyzer.sendscpi(command);
    };
    if (backup->empty()) {
        erase();
        return " The unverified characterization has been erased.";
    }
    try {
        const auto file = *backup / ("RcvrChar_" + name + ".dat");
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (!in) {
            throw std::string("cannot read " + file.string());
        }
        writeFlashVerified(context, "RcvrChar", name, RcvrCharImage::fromBytes(bytes.str()));
        return " The characterization stored before has been written back and reads back "
               "equal.";
    } catch (...) {
        const std::string reason = platform::currentErrorText();
        erase();
        return " Writing back the characterization stored before failed too (" + reason +
               "), so the unverified one has been erased; the one stored before is in " +
               backup->string() + ".";
    }
}

}  // namespace

Judgement judgeResults(MeasuredResults& store, const std::string& receiver, bool mmwave,
                       const std::optional<std::filesystem::path>& rawFile,
                       platform::OperatorUi& ui) {
    const std::string name = shortReceiverName(receiver);
    Judgement result = buildImage(store, name, mmwave, rawFile);
    if (result.passed) {
        return result;
    }
    platform::BadDataReport report{name, std::move(result.failed)};
    const platform::BadDataChoice choice = ui.badDataChoice(report);
    result.failed = std::move(report.frequencies);
    switch (choice) {
        case platform::BadDataChoice::Quit:
            throw std::string("User aborted characterization due to bad data on receiver " + name);
        case platform::BadDataChoice::Retest:
            result.accepted = false;
            return result;
        case platform::BadDataChoice::Continue:
            break;
    }
    ui.messageBox({defaultedWarning(name), "Warning", platform::Buttons::Ok,
                   platform::BoxSystemModal | platform::BoxTopmost});
    for (std::size_t r = store.getLowFrequencies().size(); r < result.image.recordsPresent(); ++r) {
        result.image.zeroRecordPoints(r);
    }
    return result;
}

bool processResults(StorageContext& context, MeasuredResults& store, const std::string& receiver,
                    const std::string& /*searchMode*/, bool rawFile) {
    const std::string name = shortReceiverName(receiver);
    std::optional<std::filesystem::path> rawPath;
    if (rawFile) {
        rawPath = context.paths.toLocal(rawResultFileName(name));
    }
    const bool mmwave = context.analyzer.ismmwave();
    Judgement judgement = judgeResults(store, name, mmwave, rawPath, context.ui);
    if (!judgement.rawFileError.empty()) {
        if (!context.fileFailures) {
            throw judgement.rawFileError;
        }
        context.fileFailures->report(judgement.rawFileError);
    }
    if (!judgement.accepted) {
        return false;
    }
    std::optional<std::filesystem::path> backup;
    if (context.backups) {
        backup = context.backups->save(context, {name}, BackupReason::Overwrite);
    }
    if (mmwave) {
        pushPortFile(context, name, judgement.image);
    } else {
        try {
            writeFlashVerified(context, "RcvrChar", name, judgement.image);
        } catch (const std::string& failure) {
            // Only a read-back that differs proves the flash wrong; a read-back the link lost
            // says nothing of it, and its error says what happened.
            if (failure.find("did not read back from flash as written") == std::string::npos) {
                throw;
            }
            throw failure + putBackAfterFailedWrite(context, name, backup);
        }
    }
    context.log.append("diag:fcal:load");
    context.analyzer.sendscpi("diag:fcal:load");
    context.clock.wait(std::chrono::milliseconds(1000));
    reportAnalyzerErrors(context, "SCPI Error Loading Flash");
    return true;
}

}  // namespace storage
