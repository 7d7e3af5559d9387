#include "storage/ResultProcessing.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/ErrorText.h"
#include "platform/NumberText.h"
#include "platform/ParallelParts.h"
#include "platform/WholeFile.h"
#include "storage/FileFailures.h"
#include "storage/FlashTransfer.h"
#include "storage/FrequencyJudging.h"
#include "storage/ReceiverNames.h"
#include "storage/StoredBackups.h"

namespace storage {

namespace {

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

// Judges frequencies [0, end) in blocks, each with a search of its own on a thread of its own.
std::vector<JudgedBlock> judgeInBlocks(MeasuredResults& store, std::size_t end, bool rawOn) {
    constexpr std::size_t kLeastFrequenciesPerBlock = 4096;
    const unsigned parts = platform::partsFor(end, kLeastFrequenciesPerBlock);
    std::vector<std::unique_ptr<MeasuredResults>> searches;
    for (unsigned k = 1; k < parts; ++k) {
        auto search = store.separateSearch();
        if (!search) {
            break;
        }
        searches.push_back(std::move(search));
    }
    const auto count = static_cast<unsigned>(searches.size() + 1);
    std::vector<std::optional<JudgedBlock>> judged(count);
    platform::runParts(count, [&](unsigned k) {
        const std::size_t first = end * k / count;
        const std::size_t stop = end * (k + 1) / count;
        judged[k].emplace(first, stop - first, rawOn, k == 0);
        judgeFrequencies(k == 0 ? store : *searches[k - 1], stop, *judged[k]);
    });
    std::vector<JudgedBlock> blocks;
    for (auto& block : judged) {
        blocks.push_back(std::move(*block));
    }
    return blocks;
}

// The operator's choice on data that failed the criteria: Quit raises, Retest leaves the
// image unaccepted, Continue shows the warning and zeroes the measured records.
void decide(Judgement& result, const MeasuredResults& store, const std::string& name,
            platform::OperatorUi& ui) {
    if (result.passed) {
        return;
    }
    platform::BadDataReport report{name, std::move(result.failed)};
    const platform::BadDataChoice choice = ui.badDataChoice(report);
    result.failed = std::move(report.frequencies);
    switch (choice) {
        case platform::BadDataChoice::Quit:
            throw std::string("User aborted characterization due to bad data on receiver " + name);
        case platform::BadDataChoice::Retest:
            result.accepted = false;
            return;
        case platform::BadDataChoice::Continue:
            break;
    }
    ui.messageBox({defaultedWarning(name), "Warning", platform::Buttons::Ok,
                   platform::BoxSystemModal | platform::BoxTopmost});
    for (std::size_t r = store.getLowFrequencies().size(); r < result.image.recordsPresent(); ++r) {
        result.image.zeroRecordPoints(r);
    }
}

// The image from the blocks, which hold frequencies [0, end) in order, and the operator's
// choice on bad data; meanwhile a thread of its own writes the raw result file from them and
// puts it in place, and an accepted image is handed to `storeAccepted`.
Judgement buildAndDecide(const MeasuredResults& store, const std::string& name, std::size_t end,
                         std::vector<JudgedBlock> blocks, RawResultWriter& raw,
                         platform::OperatorUi& ui, const StoreAccepted& storeAccepted) {
    const auto& frequencies = store.getFrequencies();
    const auto& low = store.getLowFrequencies();
    const auto announced = static_cast<std::uint32_t>(frequencies.size() + low.size());
    const std::string& atten = store.getNarrowbandAtten();

    // What no block could know: the record that its first frequencies above the measured range
    // repeat, the last of the block before.
    std::vector<RawText> repeats(blocks.size());
    std::size_t next = 0;
    RecordPoints previous{};
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        JudgedBlock& block = blocks[k];
        if (block.first != next) {
            throw std::string("Judged frequencies from " + std::to_string(block.first) +
                              " do not follow those before them, which end before " +
                              std::to_string(next));
        }
        if (block.rawOn != raw.on()) {
            throw std::string("Judged frequencies from " + std::to_string(block.first) +
                              (raw.on() ? " have no raw result lines, and a raw result file was "
                                          "asked for"
                                        : " have raw result lines, and no raw result file was "
                                          "asked for"));
        }
        for (std::size_t j = 0; j < block.repeatsBefore; ++j) {
            block.points[j] = previous;
            if (raw.on()) {
                appendRawLine(repeats[k], frequencies[block.first + j], previous);
            }
        }
        next = block.first + block.points.size();
        previous = block.points.empty() ? previous : block.points.back();
    }
    if (next != end) {
        throw std::string("Judged frequencies end before " + std::to_string(next) +
                          ", the records before " + std::to_string(end));
    }

    Judgement result;
    std::string rawError;
    {
        std::jthread rawWriting;
        if (raw.on()) {
            rawWriting = std::jthread([&] {
                try {
                    raw.text("1\n" + name + "\n25\n");
                    raw.number(store.getNarrowbandLoss(), 12);
                    raw.text("\n" + atten);
                    for (std::size_t k = 0; k < blocks.size(); ++k) {
                        raw.text(repeats[k]);
                        raw.block(blocks[k].raw);
                    }
                    rawError = raw.finish();
                } catch (...) {
                    rawError = platform::currentErrorText();
                }
            });
        } else {
            rawError = raw.finish();
        }

        result.image = RcvrCharImage::withHeader(name, announced, store.getNarrowbandLoss(),
                                                 static_cast<float>(std::atof(atten.c_str())));
        for (double frequency : low) {
            result.image.appendZeroRecord(frequency);
        }
        for (const JudgedBlock& block : blocks) {
            for (std::size_t j = 0; j < block.points.size(); ++j) {
                result.image.appendRecord(frequencies[block.first + j], block.points[j]);
            }
            result.passed = result.passed && block.passed;
            result.failed.insert(result.failed.end(), block.failed.begin(), block.failed.end());
        }
        if (end < frequencies.size()) {
            // The header must not announce records the image lacks.
            result.image.setAnnouncedRecords(
                static_cast<std::uint32_t>(result.image.recordsPresent()));
        }
        result.failedFrequencies = result.failed.size();
        if (!result.failed.empty()) {
            result.firstFailedFrequency = result.failed.front().frequency;
        }
        decide(result, store, name, ui);
        if (result.accepted && storeAccepted) {
            storeAccepted(result.image);
        }
    }
    result.rawFileError = rawError;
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
                       platform::OperatorUi& ui, const StoreAccepted& storeAccepted) {
    RawResultWriter raw(rawFile);
    const std::size_t end = recordsEnd(store, mmwave);
    return buildAndDecide(store, shortReceiverName(receiver), end,
                          judgeInBlocks(store, end, raw.on()), raw, ui, storeAccepted);
}

Judgement judgeResults(MeasuredResults& store, const std::string& receiver, bool mmwave,
                       const std::optional<std::filesystem::path>& rawFile,
                       platform::OperatorUi& ui, std::vector<JudgedBlock> judged,
                       const StoreAccepted& storeAccepted) {
    RawResultWriter raw(rawFile);
    return buildAndDecide(store, shortReceiverName(receiver), recordsEnd(store, mmwave),
                          std::move(judged), raw, ui, storeAccepted);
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
