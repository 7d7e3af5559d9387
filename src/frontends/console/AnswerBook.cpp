/*
 * Turns answers text into one rule per caption plus an optional "*" default, each rule holding an
 * ordered list of answer words. The file also spells the words and matches what an operator types.
 * next looks for the exact caption first, then the default, and each call takes the rule's next
 * answer. A yesToAll book ignores rules entirely. Parse errors are thrown as std::string texts
 * naming the line.
 */
#include "frontends/console/AnswerBook.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

#include "frontends/console/TextLines.h"

namespace console {

namespace {

// Each enum value appears exactly once; its text here is the spelling shown, parsed and typed.
constexpr std::array<std::pair<AnswerWord, const char*>, 7> kWords{{
    {AnswerWord::Yes, "Yes"},
    {AnswerWord::No, "No"},
    {AnswerWord::Ok, "OK"},
    {AnswerWord::Cancel, "Cancel"},
    {AnswerWord::Retest, "Retest"},
    {AnswerWord::Quit, "Quit"},
    {AnswerWord::Continue, "Continue"},
}};

bool allowedWord(AnswerWord word, const std::vector<AnswerWord>& allowed) {
    return std::find(allowed.begin(), allowed.end(), word) != allowed.end();
}

}  // namespace

std::string wordText(AnswerWord word) {
    for (const auto& [candidate, text] : kWords) {
        if (candidate == word) {
            return text;
        }
    }
    return "?";
}

std::optional<AnswerWord> parseWord(const std::string& text) {
    // Both sides are trimmed and uppercased, so " ok " and "OK" both parse as Ok.
    const std::string wanted = upperCase(trim(text));
    for (const auto& [word, spelling] : kWords) {
        if (upperCase(spelling) == wanted) {
            return word;
        }
    }
    return std::nullopt;
}

std::optional<AnswerWord> typedAnswer(const std::string& text,
                                      const std::vector<AnswerWord>& allowed) {
    const std::string typed = upperCase(trim(text));
    if (typed.empty()) {
        return std::nullopt;
    }
    std::optional<AnswerWord> found;
    for (AnswerWord word : allowed) {
        const std::string spelling = upperCase(wordText(word));
        // An exact spelling returns at once. Otherwise a prefix must match exactly one allowed
        // word: "c" at an OK/Cancel box gives Cancel.
        if (spelling == typed) {
            return word;
        }
        // rfind at position 0 is a starts-with test.
        if (spelling.rfind(typed, 0) == 0) {
            if (found) {
                // A second word with the same prefix makes the input ambiguous, so it gets no
                // answer.
                return std::nullopt;
            }
            found = word;
        }
    }
    return found;
}

std::string answerList(const std::vector<AnswerWord>& allowed) {
    std::string text;
    for (std::size_t i = 0; i < allowed.size(); ++i) {
        // Words are joined by ", ", with " or " before the last: {Retest, Quit, Continue} gives
        // "Retest, Quit or Continue". An empty list gives "".
        text += (i == 0 ? "" : i + 1 == allowed.size() ? " or " : ", ") + wordText(allowed[i]);
    }
    return text;
}

AnswerBook AnswerBook::parse(const std::string& text) {
    AnswerBook book;
    int number = 0;
    for (const std::string& raw : splitLines(text)) {
        // Blank and '#' lines are counted too, so error texts name the line as it stands in the
        // file.
        ++number;
        const std::string line = trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto place = [&] { return "answers line " + std::to_string(number) + ": "; };
        // Answers never hold "=", captions might: the last one separates them.
        const auto equals = line.rfind('=');
        if (equals == std::string::npos) {
            throw std::string(place() + "expected CAPTION = ANSWER[, ANSWER...], got \"" + line +
                              "\"");
        }
        const std::string caption = trim(line.substr(0, equals));
        Rule rule;
        // Splitting on commas drops a trailing comma. An empty or blank item between commas fails
        // parseWord and raises the error.
        std::istringstream answers(line.substr(equals + 1));
        std::string item;
        while (std::getline(answers, item, ',')) {
            const auto word = parseWord(item);
            if (!word) {
                throw std::string(place() + "\"" + trim(item) +
                                  "\" is not an answer (Yes, No, OK, Cancel, Retest, Quit, "
                                  "Continue)");
            }
            rule.answers.push_back(*word);
        }
        if (rule.answers.empty()) {
            throw std::string(place() + "no answer given for \"" + caption + "\"");
        }
        // Only "*" is the default; an empty caption (the line "= Yes") is an ordinary rule.
        if (caption == "*") {
            if (book.m_default) {
                throw std::string(place() + "a second default rule \"* = ...\"");
            }
            book.m_default = std::move(rule);
        } else if (!book.m_rules.emplace(caption, std::move(rule)).second) {
            throw std::string(place() + "a second rule for the caption \"" + caption + "\"");
        }
    }
    return book;
}

AnswerBook AnswerBook::yesToAll() {
    AnswerBook book;
    book.m_yesToAll = true;
    return book;
}

AnswerWord AnswerBook::take(Rule& rule) {
    // parse never stores an empty rule. Once the list is used up, the clamp repeats the last
    // answer: {Retest, Quit} gives Retest, Quit, Quit, and so on.
    const AnswerWord word = rule.answers[std::min(rule.used, rule.answers.size() - 1)];
    ++rule.used;
    return word;
}

std::optional<AnswerWord> AnswerBook::next(const std::string& caption,
                                           const std::vector<AnswerWord>& allowed,
                                           std::string& reason) {
    reason.clear();
    if (m_yesToAll) {
        // Retest, not Continue, for bad data: Continue would store a defaulted
        // characterization with nobody there to judge it; retries are bounded.
        for (AnswerWord word : {AnswerWord::Yes, AnswerWord::Ok, AnswerWord::Retest}) {
            if (allowedWord(word, allowed)) {
                return word;
            }
        }
        reason = "--yes has no answer for this box";
        return std::nullopt;
    }
    Rule* rule = nullptr;
    std::string ruleName;
    // Captions match exactly and case-sensitively; only a caption with no rule falls to the
    // default.
    if (auto found = m_rules.find(caption); found != m_rules.end()) {
        rule = &found->second;
        ruleName = "the rule for \"" + caption + "\"";
    } else if (m_default) {
        rule = &*m_default;
        ruleName = "the default rule \"*\"";
    } else {
        reason = "no rule answers the caption \"" + caption + "\"";
        return std::nullopt;
    }
    // The answer is used up before it is checked, so even a disallowed answer advances the rule.
    AnswerWord word = take(*rule);
    // This applies only when OK is the sole word offered.
    if (word == AnswerWord::Yes && allowed == std::vector<AnswerWord>{AnswerWord::Ok}) {
        word = AnswerWord::Ok;
    }
    if (!allowedWord(word, allowed)) {
        std::string buttons;
        for (AnswerWord button : allowed) {
            buttons += (buttons.empty() ? "" : ", ") + wordText(button);
        }
        reason = ruleName + " answers " + wordText(word) + ", but the box offers " + buttons;
        return std::nullopt;
    }
    return word;
}

}  // namespace console
