#pragma once

// Golden transcripts: a text file of commands, each followed by what it must print. Lines
// indented by two spaces are the test ("  $ command", "  > continued command", then the
// output); other lines are commentary. A step that ends with a status other than 0 shows it
// as "  [N]". With RCVRCHAR_TRANSCRIPT_UPDATE=1 the file is rewritten with what was printed,
// for the developer to read through in the diff before committing.

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct TranscriptOutput {
    std::string text;
    int status = 0;
};

// Every transcript (*.t) in a folder of tests/transcripts, by file name.
std::vector<std::string> transcriptsIn(const std::string& folder);

// A transcript's file name as a test name: letters and digits, the rest as underscores.
struct TranscriptName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    }
};

// The text as transcripts show it: the working folder as $WORK, the repository as $SOURCE,
// and dates and times, which differ from run to run, masked by cli/files/untimed.sed.
std::string masked(const std::string& text, const std::string& work);

// Runs each step of the transcript in order and reports every step whose output differs,
// with the expected and the actual output side by side.
void checkTranscript(const std::filesystem::path& file,
                     const std::function<TranscriptOutput(const std::string& command)>& run);

}  // namespace testsupport
