// The command line as the person at the bench sees it: each transcript runs its commands in
// order, in a fresh working folder, with rcvrchar on the PATH, the repository's data folder
// in $DATA and the transcript's files in $FILES. The folder's path shows as $WORK and the
// repository's as $SOURCE; what a command writes to standard error follows its standard
// output, each line marked "! ". Dates and times, which differ from run to run, show as
// TIME and DATE-TIME, as the sed script $FILES/untimed.sed writes them for files to digest.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "TempDir.h"
#include "Transcript.h"

namespace {

namespace fs = std::filesystem;

class CommandTranscript : public ::testing::TestWithParam<std::string> {};

std::string untimed(const std::string& text) {
    static const std::regex iso(
        "20[0-9]{2}-[0-9]{2}-[0-9]{2}[T ][0-9]{2}:[0-9]{2}(:[0-9]{2}([+-][0-9]{4})?)?");
    static const std::regex instrument("[0-9]{2}/[0-9]{2}/20[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    // Folders named by the second they were made in, and "-2", "-3"... after a serial number
    // when two fall in the same second.
    static const std::regex folder("20[0-9]{6}-[0-9]{6}(-[A-Za-z][A-Za-z0-9_]*)?(-[0-9]+)?");
    return std::regex_replace(
        std::regex_replace(std::regex_replace(text, iso, "TIME"), instrument, "TIME"), folder,
        "DATE-TIME$1");
}

std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

TEST_P(CommandTranscript, PrintsWhatItsTranscriptHolds) {
    const fs::path source = fs::path(RCVRCHAR_SOURCE_DIR) / "tests" / "transcripts" / "cli";
    testsupport::TempDir work;
    testsupport::TempDir scratch;
    const std::string root = fs::canonical(work.path()).string();
    testsupport::checkTranscript(source / (GetParam() + ".t"), [&](const std::string& command) {
        testsupport::writeFile(scratch / "step.sh", command + "\n");
        // Settings of the developer's own shell never reach the program under test, and ls
        // and sort order names alike everywhere.
        const std::string line =
            "cd '" + root + "' && env -u RCVRCHAR_ANALYZER -u RCVRCHAR_WORKDIR LC_ALL=C.UTF-8" +
            " PATH='" RCVRCHAR_BINARY_DIR "/bin':\"$PATH\" DATA='" +
            (fs::path(RCVRCHAR_SOURCE_DIR) / "data").string() + "' FILES='" +
            (source / "files").string() + "' sh '" + (scratch / "step.sh").string() +
            "' </dev/null >'" + (scratch / "out.txt").string() + "' 2>'" +
            (scratch / "err.txt").string() + "'";
        const int raw = std::system(line.c_str());
        std::string text = testsupport::readFile(scratch / "out.txt");
        if (!text.empty() && !text.ends_with('\n')) {
            text += " (no-eol)\n";
        }
        const std::string err = testsupport::readFile(scratch / "err.txt");
        for (std::size_t at = 0; at < err.size();) {
            const auto end = std::min(err.find('\n', at), err.size() - 1);
            text += "! " + err.substr(at, end + 1 - at);
            at = end + 1;
        }
        return testsupport::TranscriptOutput{
            untimed(replacedAll(replacedAll(text, root, "$WORK"), RCVRCHAR_SOURCE_DIR, "$SOURCE")),
            WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw)};
    });
}

INSTANTIATE_TEST_SUITE_P(Cli, CommandTranscript,
                         ::testing::ValuesIn(testsupport::transcriptsIn("cli")),
                         testsupport::TranscriptName{});

}  // namespace
