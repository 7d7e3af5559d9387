// Manual pages are made from whatever text the commands' definitions and docs/man hold: no
// text may turn into a troff request, lose a character or make man warn.

#include <gtest/gtest.h>

#include "ErrorOf.h"
#include "FileTree.h"
#include "TextCount.h"
#include "docgen/BashCompletion.h"
#include "docgen/ManPage.h"

namespace {

TEST(ManPage, AnyTextReadsAsWrittenWithoutWarningsAndStrayTextIsRefusedWithItsLine) {
    // Text that troff would take as requests, escapes or font changes.
    const std::vector<std::string> texts{
        ".SH NOT A HEADING",     "'br not a request",    R"(C:\ProgramData\Velquor\new)",
        "a \\fBfont\\fR change", "--double-dash and -o", "quotes \"here\"",
        "100% of 'it'"};
    testsupport::TempDir dir;
    CLI::App app{"", "tool"};
    docgen::ManSource source;
    source.sections.push_back({"DESCRIPTION", {}});
    source.sections.push_back({"EXAMPLES", {}});
    std::vector<std::string> values(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        app.add_option("--option" + std::to_string(i), values[i], texts[i]);
        source.sections[0].lines.insert(source.sections[0].lines.end(), {texts[i], ""});
        source.sections[1].lines.push_back("    " + texts[i]);
    }
    source.sections[0].lines.push_back("- " + texts[0] + " :: " + texts[2]);
    app.add_option("--internal", values[0], "for internal use only")->group("");
    // Every long name keeps its two dashes, and the long names come before the short one.
    app.add_option("--long,-l,--longer", values[0], "an option of two long names");
    testsupport::writeFile(dir / "page.1",
                           docgen::manPage(app, {"tool", "tool", "1.0", false, {}}, source));
    auto man = "LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -l page.1 2>warnings.txt >text.txt";
    ASSERT_EQ(testsupport::shellIn(dir, man), 0);
    EXPECT_EQ(testsupport::readFile(dir / "warnings.txt"), "");
    const std::string page = testsupport::readFile(dir / "text.txt");
    for (const auto& text : texts) {
        // Once in DESCRIPTION, once in EXAMPLES, once as an option's description.
        EXPECT_GE(testsupport::occurrences(page, text), 3u) << text << "\n" << page;
    }
    EXPECT_EQ(page.find("internal use"), std::string::npos) << "a hidden option is listed";
    EXPECT_NE(page.find("--long, --longer, -l"), std::string::npos) << page;
    for (const char* heading : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS",
                                "FILES", "EXAMPLES", "SEE ALSO"}) {
        EXPECT_NE(page.find(std::string("\n") + heading + "\n"), std::string::npos) << heading;
    }

    // Source text outside a section is refused with its line.
    testsupport::writeFile(dir / "page.md", "# title\n\nstray text\n## NAME\nx\n");
    const std::string error =
        testsupport::errorOf([&] { docgen::readManSource((dir / "page.md").string()); });
    EXPECT_NE(error.find("page.md:3: text before the first"), std::string::npos) << error;
}

// A flag takes no value: after it, a word starting with a dash completes as an option; a
// hidden option is never offered.
TEST(BashCompletion, AfterAFlagOptionsComplete) {
    testsupport::TempDir dir;
    CLI::App app{"", "tool"};
    bool json = false;
    app.add_flag("--json", json, "as JSON");
    app.add_flag("--jumbo", json, "hidden")->group("");
    testsupport::writeFile(dir / "tool.bash", docgen::bashCompletion(app, "tool"));
    ASSERT_EQ(testsupport::shellIn(dir,
                                   "bash -c '. /usr/share/bash-completion/bash_completion; . "
                                   "./tool.bash; COMP_WORDS=(tool --json --j); COMP_CWORD=2; "
                                   "COMP_LINE=\"tool --json --j\"; COMP_POINT=15; _tool; "
                                   "echo \"${COMPREPLY[*]}\"' > got.txt"),
              0);
    EXPECT_EQ(testsupport::readFile(dir / "got.txt"), "--json\n");
}

}  // namespace
