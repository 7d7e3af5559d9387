// Writes the manual pages and the bash completion of rcvrchar and rcvrchar-gui from the
// same CLI11 definitions the programs parse with, so that neither can drift from them:
//   rc_docgen MAN_SOURCES_DIR OUTPUT_DIR
// writes OUTPUT_DIR/man1/PAGE.1 and OUTPUT_DIR/completions/PROGRAM.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "cli/CommandRegistry.h"
#include "cli/GuiCommandLine.h"
#include "docgen/BashCompletion.h"
#include "docgen/ManPage.h"
#include "platform/ErrorText.h"

namespace {

// Binary mode writes the text byte for byte, with no newline translation; the std::string thrown
// on failure reaches main's catch-all, which exits with 1.
void write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // flush returns the stream, which tests false when the open or any write failed, so this one
    // check covers both.
    if (!out.flush()) {
        throw std::string("cannot write " + path.string());
    }
}

void addHelpAndVersion(CLI::App& app) {
    // The programs' own --version, here with a short text: only its name is documented.
    app.set_version_flag("--version", "",
                         "Print the version and the versions of the libraries "
                         "it was built with, then exit");
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong argument count exits with 2, apart from the 1 that any failure below returns.
    if (argc != 3) {
        std::cerr << "usage: rc_docgen MAN_SOURCES_DIR OUTPUT_DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path sources = argv[1];
        const std::filesystem::path output = argv[2];
        // Both directories must exist before write opens files in them; create_directories also
        // succeeds when they already exist.
        std::filesystem::create_directories(output / "man1");
        std::filesystem::create_directories(output / "completions");
        // Maps a page name to MAN_SOURCES_DIR/PAGE.md; a missing file gives an empty source, so
        // every command still gets a page.
        auto source = [&](const std::string& page) {
            return docgen::readManSource((sources / (page + ".md")).string());
        };

        CLI::App app{"rcvrchar: receiver characterization for TVA network analyzers", "rcvrchar"};
        addHelpAndVersion(app);
        // The registry entry with an empty name defines the top-level options; every other entry
        // becomes a subcommand of that name.
        for (auto& entry : cli::commandRegistry()) {
            entry.setup(entry.name.empty() ? app : *app.add_subcommand(entry.name));
        }
        docgen::PageOptions main{"rcvrchar", "rcvrchar", RCVRCHAR_VERSION_TEXT, true, {}};
        // The always-true filter lists every subcommand; each summary is the first line of NAME in
        // rcvrchar-SUB.md, and a page without NAME lines leaves its subcommand out of the map.
        for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
            const auto page = source("rcvrchar-" + sub->get_name());
            if (const auto* name = page.find("NAME"); name && !name->lines.empty()) {
                main.commandSummaries[sub->get_name()] = name->lines.front();
            }
        }
        // The top page is written only after the loop above has filled the summaries it is given.
        write(output / "man1" / "rcvrchar.1", docgen::manPage(app, main, source("rcvrchar")));
        // A subcommand named run, for example, is written to man1/rcvrchar-run.1 from
        // rcvrchar-run.md.
        for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
            const std::string page = "rcvrchar-" + sub->get_name();
            write(output / "man1" / (page + ".1"),
                  docgen::manPage(
                      *sub, {page, "rcvrchar " + sub->get_name(), RCVRCHAR_VERSION_TEXT, false, {}},
                      source(page)));
        }
        write(output / "completions" / "rcvrchar", docgen::bashCompletion(app, "rcvrchar"));

        CLI::App gui{"", "rcvrchar-gui"};
        addHelpAndVersion(gui);
        // line only receives the option targets of the definitions; nothing here reads it.
        cli::GuiCommandLine line;
        cli::defineGuiCommandLine(gui, line);
        write(
            output / "man1" / "rcvrchar-gui.1",
            docgen::manPage(gui, {"rcvrchar-gui", "rcvrchar-gui", RCVRCHAR_VERSION_TEXT, false, {}},
                            source("rcvrchar-gui")));
        write(output / "completions" / "rcvrchar-gui", docgen::bashCompletion(gui, "rcvrchar-gui"));
        return 0;
    } catch (...) {
        std::cerr << "rc_docgen: " << platform::currentErrorText() << "\n";
        return 1;
    }
}
