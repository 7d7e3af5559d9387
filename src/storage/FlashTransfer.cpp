/*
 * Moves characterization data between the host and the analyzer through SCPI. pushPortFile writes
 * a port data file and pushes it into the analyzer. writeFlashVerified stores an array in flash
 * and compares the read-back word for word. reloadFromFlash reloads the stored characterization.
 * After each step, reportAnalyzerErrors shows any analyzer errors in a message box and logs them,
 * and fixed one-second waits separate the steps.
 */
#include "storage/FlashTransfer.h"

#include <algorithm>
#include <chrono>

#include "storage/DataFile.h"
#include "storage/PortDataFile.h"

namespace storage {
namespace {

constexpr std::chrono::milliseconds kSettle{1000};

}  // namespace

void reportAnalyzerErrors(const StorageContext& context, const std::string& caption,
                          unsigned extraFlags) {
    std::string errors;
    // A nonzero return means checkerrors found errors; if none were found, nothing is shown or
    // logged.
    if (context.analyzer.checkerrors(errors) != 0) {
        context.ui.messageBox(
            {errors, caption, platform::Buttons::Ok, platform::BoxSystemModal | extraFlags});
        context.log.append(errors);
    }
}

void pushPortFile(const StorageContext& context, const std::string& receiver,
                  const RcvrCharImage& image) {
    PortDataFile file = portDataFile(context.analyzer.readmodel(false), receiver);
    image.withBytes(
        [&](std::string_view bytes) { writeDataFile(context.paths, file.path, bytes); });
    // The waits come after the file write before the push, and after the push before the error
    // check.
    context.clock.wait(kSettle);
    // For example, a port digit of 2 gives "diag:mm:data:push 2,0".
    std::string command = std::string("diag:mm:data:push ") + file.portDigit + ",0";
    context.log.append(command);
    context.analyzer.sendscpi(command);
    context.clock.wait(kSettle);
    reportAnalyzerErrors(context, "SCPI Error Writing Flash");
}

void writeFlashVerified(const StorageContext& context, const std::string& file,
                        const std::string& name, const RcvrCharImage& image) {
    context.analyzer.flasharray(file, name, image.words());
    // The array is read back with a query and parsed with the same image type, so the words can be
    // compared.
    const RcvrCharImage stored = RcvrCharImage::fromFlashReply(
        context.analyzer.sendscpi("DIAG:FLASHARRAY? \"" + file + "\",\"" + name + "\""));
    const auto& written = image.words();
    const auto& read = stored.words();
    if (read == written) {
        return;
    }
    // mismatch finds the first differing word. If one sequence is a prefix of the other, only the
    // lengths are given, for example "98 words read back, 100 written". Otherwise the message
    // names the word, for example "word 5 reads 7, 9 was written".
    const auto [w, r] = std::mismatch(written.begin(), written.end(), read.begin(), read.end());
    std::string where = w == written.end() || r == read.end()
                            ? std::to_string(read.size()) + " words read back, " +
                                  std::to_string(written.size()) + " written"
                            : "word " + std::to_string(w - written.begin()) + " reads " +
                                  std::to_string(*r) + ", " + std::to_string(*w) + " was written";
    throw std::string("The characterization of " + name + " did not read back from flash as " +
                      "written (" + where + "); it is not counted as stored.");
}

// Always returns true. needsPreparation is set before any command is sent, so it stays true even
// if a later step throws.
bool reloadFromFlash(const StorageContext& context, bool& needsPreparation) {
    // Set first: whatever the analyzer makes of the reload, it needs preparing again.
    needsPreparation = true;
    context.log.append("diag:fcal:load");
    context.analyzer.sendscpi("diag:fcal:load");
    reportAnalyzerErrors(context, "SCPI Error loading from flash");
    context.log.append("After diag fcal load  ");
    // The push after the reload always names port 1.
    context.log.append("diag:mm:data:push 1,0");
    context.analyzer.sendscpi("diag:mm:data:push 1,0");
    context.clock.wait(kSettle);
    reportAnalyzerErrors(context, "SCPI Error Writing Flash");
    return true;
}

}  // namespace storage
