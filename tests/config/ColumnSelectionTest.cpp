/*
 * Tests how CCSVExtra picks among option-qualified column headings, given the installed options
 * and the model. It also tests how it selects a column of a sub-table by partial heading words,
 * and how Split and SplitWords break text into tokens. Most tests are tables of cases run through
 * the same calls, and each failure names the case. The selection test loads a small CSV from a
 * string, marks its sub-table's first row as headings, then repeats one lookup under two option
 * sets. Error texts are compared exactly as the code builds them.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ErrorOf.h"
#include "config/CSVExtra.h"
#include "config/Split.h"

namespace {

using testsupport::errorOf;

TEST(OptionRules, ChooseLastQualifyingHeading) {
    using Texts = std::vector<std::string>;
    // The chooser keeps the last heading that qualifies, so with 010 and 080 both installed,
    // "T3872 AOPT=080" wins over the two before it.
    const Texts plainAnd010And080{"T3872", "T3872 AOPT=010", "T3872 AOPT=080"};
    // AOPT means any one listed option will do, and a "!" word names an option whose installation
    // disqualifies the heading.
    const Texts anyOf{"T3872 AOPT= 010 080 !029"};
    // OOPT needs the installed set to equal the listed set exactly.
    const Texts onlyThese{"T3872 OOPT= 010 080"};
    struct Case {
        Texts installed;
        Texts headings;
        std::string chosen;
    };
    const Case cases[] = {
        {{"080"}, plainAnd010And080, "T3872 AOPT=080"},
        {{"010"}, plainAnd010And080, "T3872 AOPT=010"},
        {{"010", "080"}, plainAnd010And080, "T3872 AOPT=080"},
        {{"029"}, plainAnd010And080, "T3872"},
        {{"080"}, {"T3872 AOPT=080", "T3872"}, "T3872"},
        // Any listed option, unless an excluded one is installed.
        {{"010"}, anyOf, anyOf[0]},
        {{"010", "029"}, anyOf, ""},
        {{"010"}, {"T3872 AOPT= !029"}, "T3872 AOPT= !029"},
        {{"029"}, {"T3872 AOPT= !029 030"}, ""},
        {{"010"}, {"T3872 AOPT="}, ""},
        {{"01"}, {"T3872 AOPT=010"}, ""},  // words compare whole
        // Exactly the listed options, in any order.
        {{"010", "080"}, onlyThese, onlyThese[0]},
        {{"080", "010"}, onlyThese, onlyThese[0]},
        {{"010", "080", "029"}, onlyThese, ""},
        {{"010"}, onlyThese, ""},
        {{"1ce"}, {"T3872 OOPT=1CE"}, ""},  // lower-case codes never match upper-cased headings
        {{"1CE"}, {"T3872 OOPT=1CE"}, "T3872 OOPT=1CE"},
    };
    for (const Case& c : cases) {
        CCSVExtra csv;
        csv.SetSelection(c.installed, "T3872A");
        EXPECT_EQ(csv.ChooseCandidate(c.headings), c.chosen)
            << c.headings.front() << " with " << c.installed.front();
    }
}

TEST(Selection, ColumnsWithoutCandidatesNameThePartials) {
    CCSVExtra csv;
    // The first row names the model's table; the second is the heading row of the Preset Powers
    // sub-table.
    std::istringstream in(
        "T3872A,a,b,c,d\n"
        "Preset Powers,Names,T3872,T3872 AOPT=080,Other\n"
        ",R1,-10,-12,x\n");
    ASSERT_TRUE(csv.Load(in, false));
    csv.SetHeaderFlag(false);
    csv.CreateTable("T3872A", true);
    CCSVTable* block = csv.CreateSubTable("T3872A", "Preset Powers");
    ASSERT_NE(block, nullptr);
    block->SetHeaderFlag(true);
    csv.SetSelection({"010"}, "T3872A");
    // The message is checked as the code writes it, with its missing blanks.
    EXPECT_EQ(errorOf([&] { csv.SelectColumn("Preset Powers", {"T3999"}); }),
              "Column was not found, Partials searched forT3999 and that's it!");
    // An option column whose options are not installed is no candidate.
    EXPECT_EQ(errorOf([&] {
                  csv.SelectColumn("Preset Powers", {"T3872", "AOPT"});
              }),
              "Column was not found, Partials searched forT3872 andAOPT and that's it!");
    csv.SetSelection({"080"}, "T3872A");
    // Counting from Preset Powers as 0, the AOPT=080 heading is column 3; with 080 installed it is
    // the last qualifying heading that carries both words.
    EXPECT_EQ(csv.SelectColumn("Preset Powers", {"T3872", "AOPT"}), 3);
}

TEST(SplitText, DelimiterRunsCountAsOneAndGroupsKeepDelimiters) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"R1,,A", {"R1", "A"}},
        {",,", {}},
        {"", {}},
        {" -30, 0", {" -30", " 0"}},
        {"R1,&R1 LOW, HIGH&,B", {"R1", "R1 LOW, HIGH", "B"}},
        // An unclosed group is dropped and scanning resumes after its opening character.
        {"&open,b", {"open", "b"}},
        {"a,&&,b", {"a", "b"}},
    };
    for (const auto& [text, expected] : cases) {
        // The vector starts with a stale entry to show Split clears it before filling.
        std::vector<std::string> tokens{"stale"};
        // The return value must equal the number of tokens kept, with empty ones dropped.
        EXPECT_EQ(Split(text, tokens, ",", '&'), static_cast<int>(expected.size())) << text;
        EXPECT_EQ(tokens, expected) << text;
    }
}

TEST(SplitText, WordsSplitAtBlanksAndTabsWithQuotes) {
    std::vector<std::string> words;
    // Quotes keep the blank inside "1 CE" and are not part of the word.
    EXPECT_EQ(SplitWords(" 010\t080  \"1 CE\" ", words), 3);
    EXPECT_EQ(words, (std::vector<std::string>{"010", "080", "1 CE"}));
}

}  // namespace
