// The operator's files for an unattended run: the answers file and the operator script. The
// first byte chooses the file; the rest is its text. A parsed script, written back line by
// line, must parse to the same script.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "frontends/console/AnswerBook.h"
#include "frontends/console/OperatorScript.h"

namespace {

using console::AnswerWord;

void answers(const std::string& text) {
    auto book = console::AnswerBook::parse(text);
    const std::vector<AnswerWord> allowed = {AnswerWord::Yes, AnswerWord::No};
    std::string reason;
    for (const char* caption : {"Retry?", "Check Connection", "Error", "*", ""}) {
        for (int i = 0; i < 3; ++i) {
            const auto answer = book.next(caption, allowed, reason);
            if (answer && *answer != AnswerWord::Yes && *answer != AnswerWord::No) {
                fuzzsupport::mismatch("an answer that is not allowed", caption,
                                      console::wordText(*answer));
            }
        }
    }
}

std::string written(const std::vector<console::ScriptLine>& script) {
    std::string text;
    for (const auto& line : script) {
        if (line.trigger) {
            text += "on " + *line.trigger + ": ";
        }
        text += console::actionText(line.action) + "\n";
    }
    return text;
}

void script(const std::string& text) {
    const auto first = console::parseOperatorScript(text);
    const std::string once = written(first);
    const auto second = fuzzsupport::mustRead("operator script written",
                                              [&] { return console::parseOperatorScript(once); });
    fuzzsupport::expectSame("operator script written and read", once, written(second));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzzsupport::refusedClearly([&] { (data[0] & 1) ? script(text) : answers(text); });
    return 0;
}
