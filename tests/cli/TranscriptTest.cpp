// The command line as the person at the bench sees it: each transcript runs its commands in
// order, in a fresh working folder, with rcvrchar on the PATH, the repository's data folder
// in $DATA and the transcript's files in $FILES. The folder's path shows as $WORK and the
// repository's as $SOURCE; what a command writes to standard error follows its standard
// output, each line marked "! ". Dates and times, which differ from run to run, show as
// TIME and DATE-TIME.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "TempDir.h"
#include "Transcript.h"

namespace {

namespace fs = std::filesystem;

class CommandTranscript : public ::testing::TestWithParam<std::string> {};

TEST_P(CommandTranscript, PrintsWhatItsTranscriptHolds) {
    const fs::path source = fs::path(RCVRCHAR_SOURCE_DIR) / "tests" / "transcripts" / "cli";
    testsupport::TempDir work;
    testsupport::TempDir scratch;
    const std::string root = fs::canonical(work.path()).string();
    testsupport::checkTranscript(source / (GetParam() + ".t"), [&](const std::string& command) {
        testsupport::writeFile(scratch / "step.sh", command + "\n");
        // Settings of the developer's own shell never reach the program under test, and ls
        // and sort order names alike everywhere.
        const std::string out = (scratch / "out.txt").string();
        const std::string err = (scratch / "err.txt").string();
        const std::string line =
            "cd '" + root + "' && env -u RCVRCHAR_ANALYZER -u RCVRCHAR_WORKDIR LC_ALL=C.UTF-8" +
            " PATH='" RCVRCHAR_BINARY_DIR "/bin':\"$PATH\" DATA='" +
            (fs::path(RCVRCHAR_SOURCE_DIR) / "data").string() + "' FILES='" +
            (source / "files").string() + "' sh '" + (scratch / "step.sh").string() +
            "' </dev/null >'" + out + "' 2>'" + err + "'";
        const int raw = std::system(line.c_str());
        std::string text = testsupport::readFile(out);
        if (!text.empty() && !text.ends_with('\n')) {
            text += " (no-eol)\n";
        }
        const std::string said = testsupport::readFile(err);
        for (std::size_t at = 0; at < said.size();) {
            const auto end = std::min(said.find('\n', at), said.size() - 1);
            text += "! " + said.substr(at, end + 1 - at);
            at = end + 1;
        }
        return testsupport::TranscriptOutput{
            testsupport::masked(text, root),
            WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw)};
    });
}

INSTANTIATE_TEST_SUITE_P(Cli, CommandTranscript,
                         ::testing::ValuesIn(testsupport::transcriptsIn("cli")),
                         testsupport::TranscriptName{});

}  // namespace
