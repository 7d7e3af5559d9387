/*
 * Implements the command-line file checks. Each check asks the platform layer for a problem text
 * and, when one comes back, raises it with the caller's label before it and the advice after it.
 * readCharacterizationInput adds a content check on top of readInputFile: it sniffs the bytes with
 * fileKindOf and accepts only the kinds its reader handles.
 */
#include "cli/CommandFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli/FileKind.h"
#include "platform/PathProblem.h"

namespace cli {
namespace {

constexpr const char* kDataFiles = "RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat";

// Plot's list is longer than decode's because plot also draws the text files.
std::string readerAdvice(CharacterizationReader reader) {
    if (reader == CharacterizationReader::Decode) {
        return std::string("decode reads a characterization data file such as ") + kDataFiles;
    }
    return std::string("plot reads a characterization data file (") + kDataFiles +
           "), an export file (RcvrChar_<receiver>_Exported.txt) or a raw result file "
           "(rcvrCharRaw_<receiver>.txt)";
}

}  // namespace

std::string localPath(const std::string& path) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(path, ec);
    // Falls back to the path as given when absolute fails, so an error message still has a path to
    // show.
    return ec ? path : absolute.lexically_normal().string();
}

void requireInputFile(const std::string& path, const std::string& label,
                      const std::string& advice) {
    if (const std::string problem = platform::inputFileProblem(path); !problem.empty()) {
        throw std::string(label + ": " + problem + "; " + advice);
    }
}

std::string readInputFile(const std::string& path, const std::string& label,
                          const std::string& advice) {
    requireInputFile(path, label, advice);
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps line-ending translation from altering the bytes.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file is the normal way this read stops; only a read error sets
    // badbit.
    if (in.bad()) {
        throw std::string(label + ": " + localPath(path) + " could not be read to its end; " +
                          advice);
    }
    return bytes;
}

void requireWritableFolder(const std::string& path, const std::string& label,
                           const std::string& advice) {
    if (const std::string problem = platform::writableFolderProblem(path); !problem.empty()) {
        throw std::string(label + ": " + problem + "; " + advice);
    }
}

std::string readCharacterizationInput(const std::string& path, CharacterizationReader reader) {
    const char* command = reader == CharacterizationReader::Decode ? "decode" : "plot";
    std::string bytes = readInputFile(path, command, readerAdvice(reader));
    const FileKind kind = fileKindOf(bytes);
    // Image bytes are accepted by both readers; decode makes its own structure checks afterwards.
    if (kind == FileKind::Image) {
        return bytes;
    }
    // Text characterization files suit only plot, and decode's message points to plot with the
    // same path.
    if (kind == FileKind::CharacterizationText) {
        if (reader == CharacterizationReader::Plot) {
            return bytes;
        }
        throw std::string(localPath(path) + " is not a characterization data file: it looks like " +
                          kindName(kind) + ", which is text already; `rcvrchar plot " + path +
                          " -o OUT.svg` draws it");
    }
    // whatToUseInstead may be empty; then only the reader's advice follows.
    const std::string instead = whatToUseInstead(kind);
    throw std::string(localPath(path) + " is not a file " + command + " reads: it looks like " +
                      kindName(kind) + "; " + (instead.empty() ? "" : instead + ". ") +
                      readerAdvice(reader));
}

}  // namespace cli
