/*
 * Tests the console's scripted answers. AnswerBook::parse reads "caption = answers" rules, and
 * next gives one answer per call for a box's caption and offered words, or fails with a reason.
 * typedAnswer matches what the operator types against the words a box offers. parseOperatorScript
 * turns script lines into numbered actions, some with a trigger.
 */
#include <gtest/gtest.h>

#include "frontends/console/AnswerBook.h"
#include "frontends/console/OperatorScript.h"

using namespace console;

namespace {

// The sets of answer words offered by the message boxes in these tests.
const std::vector<AnswerWord> kYesNo{AnswerWord::Yes, AnswerWord::No};
const std::vector<AnswerWord> kOk{AnswerWord::Ok};
const std::vector<AnswerWord> kBadData{AnswerWord::Retest, AnswerWord::Quit, AnswerWord::Continue};

}  // namespace

TEST(AnswerBook, RulesAnswerInOrderNoneIsGuessedAndTypedAnswersMayBeShort) {
    // Comment lines, blank lines and CRLF endings are accepted, and answer words are trimmed and
    // read in any case.
    AnswerBook book = AnswerBook::parse(
        "# operator who agrees, then thinks again\n"
        "Reload now? = Yes, no ,YES\r\n"
        "\n"
        "Characterization data issue! = Retest, Continue\n"
        "* = OK\n");
    std::string reason;
    EXPECT_EQ(book.next("Reload now?", kYesNo, reason), AnswerWord::Yes);
    EXPECT_EQ(book.next("Reload now?", kYesNo, reason), AnswerWord::No);
    EXPECT_EQ(book.next("Reload now?", kYesNo, reason), AnswerWord::Yes);
    // Once a rule's answers are used up, its last answer repeats.
    EXPECT_EQ(book.next("Reload now?", kYesNo, reason), AnswerWord::Yes);
    EXPECT_EQ(book.next("Characterization data issue!", kBadData, reason), AnswerWord::Retest);
    EXPECT_EQ(book.next("Characterization data issue!", kBadData, reason), AnswerWord::Continue);
    // "*" answers any caption that has no rule of its own.
    EXPECT_EQ(book.next("Some Cals Deferred", kOk, reason), AnswerWord::Ok);

    // No guess when no rule fits.
    AnswerBook strict = AnswerBook::parse("Abort now? = OK\n");
    EXPECT_FALSE(strict.next("Delete previous calibrations?", kYesNo, reason));
    EXPECT_EQ(reason, "no rule answers the caption \"Delete previous calibrations?\"");
    // A rule whose answer is not offered is refused rather than replaced.
    EXPECT_FALSE(strict.next("Abort now?", kYesNo, reason));
    EXPECT_EQ(reason, "the rule for \"Abort now?\" answers OK, but the box offers Yes, No");

    // Yes acknowledges a box that offers only OK; No does not.
    AnswerBook defaults = AnswerBook::parse("* = Yes\nError = No\n");
    EXPECT_EQ(defaults.next("Some Cals Deferred", kOk, reason), AnswerWord::Ok);
    // The rule for "Error" is used although "*" comes first, so a caption's own rule wins over
    // "*".
    EXPECT_FALSE(defaults.next("Error", kOk, reason));
    EXPECT_EQ(reason, "the rule for \"Error\" answers No, but the box offers OK");

    // Typed answers take any case and an unambiguous start.
    const std::vector<AnswerWord> okCancel{AnswerWord::Ok, AnswerWord::Cancel};
    EXPECT_EQ(typedAnswer(" NO ", kYesNo), AnswerWord::No);
    // "c" starts only Cancel of OK and Cancel.
    EXPECT_EQ(typedAnswer("c", okCancel), AnswerWord::Cancel);
    // Of Retest, Quit and Continue, only Continue starts with "Co".
    EXPECT_EQ(typedAnswer("Co", kBadData), AnswerWord::Continue);
    // Not an answer of this box, not the start of one, or the start of two. Mistakes in the
    // files are the operator-files transcript's.
    for (const char* typed : {"yes", "n", "", "okay", "abort"}) {
        // The empty text starts every word, and "okay" runs beyond OK, so neither is taken.
        EXPECT_EQ(typedAnswer(typed, kOk), std::nullopt) << typed;
    }
    // "c" starts both Cancel and Continue, so no answer is chosen.
    EXPECT_EQ(typedAnswer("c", {AnswerWord::Cancel, AnswerWord::Continue}), std::nullopt);
}

TEST(OperatorScript, ParsesEveryActionAndTrigger) {
    // Notices hold colons; the last one ends the text.
    std::string parsed;
    for (const auto& line :
         parseOperatorScript("clear\n"
                             "select R1, R1 LOW FREQUENCY EXTENSION,A\n"
                             "  # comment\n"
                             "on Cal(s) to complete after reload: A: abort\n"
                             "run\nwait\nexport\nabout\nselectall\nexit\nclose\n")) {
        // A line's trigger is optional and is shown before its action.
        parsed += std::to_string(line.number) + (line.trigger ? " on " + *line.trigger + ":" : "") +
                  " " + actionText(line.action) + "\n";
    }
    EXPECT_EQ(parsed,
              "1 clear\n2 select R1,R1 LOW FREQUENCY EXTENSION,A\n"
              "4 on Cal(s) to complete after reload: A: abort\n5 run\n6 wait\n7 export\n8 about\n"
              "9 selectall\n10 exit\n11 close\n");
}
