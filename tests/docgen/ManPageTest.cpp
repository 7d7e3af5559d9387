// Manual pages are made from whatever text the commands' definitions and docs/man hold: no
// text may turn into a troff request, lose a character or make man warn.

#include <gtest/gtest.h>

#include <cstdlib>

#include "TempDir.h"
#include "TextCount.h"
#include "docgen/ManPage.h"

namespace {

struct Rendered {
    std::string text;
    std::string warnings;
};

Rendered render(const testsupport::TempDir& dir, const std::string& page) {
    testsupport::writeFile(dir / "page.1", page);
    const std::string command = "cd '" + dir.path().string() +
                                "' && LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -l page.1 "
                                "2>warnings.txt >text.txt";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return {testsupport::readFile(dir / "text.txt"), testsupport::readFile(dir / "warnings.txt")};
}

TEST(ManPage, AnyTextReadsAsWrittenWithoutWarnings) {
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
    const auto rendered =
        render(dir, docgen::manPage(app, {"tool", "tool", "1.0", false, {}}, source));
    EXPECT_EQ(rendered.warnings, "");
    for (const auto& text : texts) {
        // Once in DESCRIPTION, once in EXAMPLES, once as an option's description.
        EXPECT_GE(testsupport::occurrences(rendered.text, text), 3u) << text << "\n"
                                                                     << rendered.text;
    }
    for (const char* heading : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS",
                                "FILES", "EXAMPLES", "SEE ALSO"}) {
        EXPECT_NE(rendered.text.find(std::string("\n") + heading + "\n"), std::string::npos)
            << heading;
    }
}

TEST(ManPage, SourceTextOutsideASectionIsRefusedWithItsLine) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "page.md", "# title\n\nstray text\n## NAME\nx\n");
    try {
        docgen::readManSource((dir / "page.md").string());
        FAIL() << "accepted text before the first section";
    } catch (const std::string& error) {
        EXPECT_NE(error.find("page.md:3: text before the first"), std::string::npos) << error;
    }
}

}  // namespace
