/*
 * Writes a section 1 troff manual page for a CLI11 command. It mixes what the definitions give
 * (name, synopsis, commands, options and the environment variables options read) with sections of
 * a hand-written ManSource. A hand-written NAME, DESCRIPTION, EXIT STATUS, ENVIRONMENT, FILES,
 * EXAMPLES or NOTES section replaces the generated text, while SEE ALSO lines are added after the
 * generated references. Subcommands are either summarised with a pointer to their own pages or
 * described in full under COMMANDS, depending on PageOptions::subcommandPages. optionsTroff adds
 * environment variables to a shared set as it writes options, so it runs for every command before
 * ENVIRONMENT is built.
 */
#include "docgen/ManPage.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace docgen {
namespace {

std::string upper(std::string text) {
    // Going through unsigned char keeps std::toupper defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The first sentence or line of a description, as a NAME line reads: lower case, no stop.
std::string summaryOf(const std::string& description) {
    // "Serves results. Also logs." becomes "serves results". The first letter is lowered only when
    // the second is lower case, so "HTTP server" stays as it is.
    std::string summary = description.substr(0, description.find('\n'));
    if (const auto stop = summary.find(". "); stop != std::string::npos) {
        summary.resize(stop);
    }
    if (!summary.empty() && summary.back() == '.') {
        summary.pop_back();
    }
    if (summary.size() > 1 && std::isupper(static_cast<unsigned char>(summary[0])) &&
        std::islower(static_cast<unsigned char>(summary[1]))) {
        summary[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(summary[0])));
    }
    return summary;
}

// The description as paragraphs of troff; "Example:" blocks and indented lines stay as set.
std::string descriptionTroff(const std::string& description) {
    ManSection section;
    std::size_t start = 0;
    // Using <= means a trailing newline still yields one last empty line, and an empty description
    // yields a single empty line.
    while (start <= description.size()) {
        const auto end = std::min(description.find('\n', start), description.size());
        std::string line = description.substr(start, end - start);
        // Lines indented by two in the help text get two more spaces, reaching the four that
        // troffOf treats as literal.
        if (line.rfind("  ", 0) == 0) {
            line = "  " + line;  // indented in the help text: literal here
        }
        if (line.rfind("Example: ", 0) == 0) {
            // "Example: run it" becomes a blank line, "Example:" and "    run it": the blank ends
            // the paragraph and the command becomes a literal block.
            section.lines.insert(section.lines.end(), {"", "Example:", "    " + line.substr(9)});
        } else {
            section.lines.push_back(line);
        }
        start = end + 1;
    }
    return troffOf(section);
}

std::vector<const CLI::Option*> visibleOptions(const CLI::App& app) {
    std::vector<const CLI::Option*> options;
    for (const CLI::Option* option : app.get_options()) {
        // Options with an empty group are hidden from the page, positionals included.
        if (!option->get_group().empty()) {
            options.push_back(option);
        }
    }
    return options;
}

std::string optionsTroff(const CLI::App& app, std::set<std::string>& environment) {
    std::string out;
    for (const CLI::Option* option : visibleOptions(app)) {
        out += ".TP\n";
        // An option that takes no values is a flag and is written without a value name.
        const bool flag = option->get_items_expected_max() == 0;
        if (option->nonpositional()) {
            out += "\\fB" + troffText(optionNames(*option)) + "\\fR";
            out += flag ? "\n" : " \\fI" + troffText(valueName(*option)) + "\\fR\n";
        } else {
            out += "\\fI" + troffText(upper(option->get_name())) + "\\fR\n";
        }
        std::string text = option->get_description();
        if (!text.empty() && text.back() != '.') {
            text += ".";
        }
        // The default is added only when the description does not already mention "(default", and
        // the default's own trailing dot is not doubled.
        if (!option->get_default_str().empty() && text.find("(default") == std::string::npos) {
            const std::string value = option->get_default_str();
            text += " Default: " + value + (value.back() == '.' ? "" : ".");
        }
        if (!option->get_envname().empty()) {
            text +=
                " When it is not given: the environment variable " + option->get_envname() + ".";
            // Entries are stored as "NAME :: text", so the set sorts ENVIRONMENT by variable name
            // and manPage can split each entry again at " :: ".
            environment.insert(option->get_envname() + " :: stands for " + optionNames(*option));
        }
        if (option->get_required()) {
            text += " Required.";
        }
        out += troffText(text) + "\n";
    }
    return out;
}

std::string synopsisTroff(const CLI::App& app, const std::string& command) {
    std::string out = ".B " + command + "\n";
    // [OPTIONS] appears when any option is shown; positionals follow it, in brackets unless
    // required.
    if (!visibleOptions(app).empty()) {
        out += "[\\fIOPTIONS\\fR]\n";
    }
    for (const CLI::Option* option : app.get_options()) {
        if (!option->nonpositional()) {
            out += option->get_required()
                       ? "\\fI" + troffText(upper(option->get_name())) + "\\fR\n"
                       : "[\\fI" + troffText(upper(option->get_name())) + "\\fR]\n";
        }
    }
    return out;
}

void appendSource(std::string& out, const ManSource& source, const std::string& heading,
                  const std::string& fallback) {
    // A hand-written section wins, otherwise the fallback is used; with neither, the heading is
    // left out.
    const ManSection* section = source.find(heading);
    if (!section && fallback.empty()) {
        return;
    }
    out += ".SH " + heading + "\n";
    out += section ? troffOf(*section) : fallback;
}

}  // namespace

// The text after the colon of get_type_name decides the result. "TEXT:{virtual,real}" gives
// "virtual|real". An all-capital detail such as "INT:PIXELS" gives "PIXELS". Any other detail
// falls back to the part before the colon, and a type with no colon is returned whole.
std::string valueName(const CLI::Option& option) {
    const std::string type = option.get_type_name();
    const auto colon = type.find(':');
    if (colon == std::string::npos) {
        return type;
    }
    std::string detail = type.substr(colon + 1);
    if (detail.size() > 2 && detail.front() == '{' && detail.back() == '}') {
        detail = detail.substr(1, detail.size() - 2);
        std::replace(detail.begin(), detail.end(), ',', '|');
        return detail;
    }
    const bool word = std::all_of(detail.begin(), detail.end(),
                                  [](unsigned char c) { return std::isupper(c) || c == '_'; });
    return word && !detail.empty() ? detail : type.substr(0, colon);
}

std::string optionNames(const CLI::Option& option) {
    std::string names;
    for (const auto& name : option.get_lnames()) {
        names += (names.empty() ? "--" : ", --") + name;
    }
    for (const auto& name : option.get_snames()) {
        names += (names.empty() ? "-" : ", -") + name;
    }
    return names;
}

std::string manPage(const CLI::App& app, const PageOptions& options, const ManSource& source) {
    // The title and version come from options; the date field is left empty.
    std::string out = ".TH " + upper(options.page) + " 1 \"\" \"rcvrchar " + options.version +
                      "\" \"User Commands\"\n";
    const ManSection* name = source.find("NAME");
    out += ".SH NAME\n" + options.page + " \\- " +
           troffText(name && !name->lines.empty() ? name->lines.front()
                                                  : summaryOf(app.get_description())) +
           "\n";
    out += ".SH SYNOPSIS\n" + synopsisTroff(app, options.command);
    const auto subcommands = app.get_subcommands([](const CLI::App*) { return true; });
    if (!subcommands.empty()) {
        // A second synopsis form with COMMAND is added only when subcommands exist.
        out += ".br\n.B " + options.command + "\n\\fICOMMAND\\fR [\\fIOPTIONS\\fR]\n";
    }
    appendSource(out, source, "DESCRIPTION", descriptionTroff(app.get_description()));

    std::set<std::string> environment;
    std::string commands;
    // Subcommands are written before the main command's options, and both feed the same
    // environment set.
    for (const CLI::App* sub : subcommands) {
        const std::string subCommand = options.command + " " + sub->get_name();
        if (options.subcommandPages) {
            const auto summary = options.commandSummaries.find(sub->get_name());
            commands += ".TP\n.B " + sub->get_name() + "\n" +
                        troffText(summary == options.commandSummaries.end()
                                      ? summaryOf(sub->get_description())
                                      : summary->second) +
                        "; see \\fB" + options.page + "\\-" + sub->get_name() + "\\fR(1).\n";
        } else {
            commands += ".SS " + subCommand + "\n" + synopsisTroff(*sub, subCommand) + ".PP\n" +
                        descriptionTroff(sub->get_description()) + optionsTroff(*sub, environment);
        }
    }
    if (!commands.empty()) {
        out += ".SH COMMANDS\n" + commands;
    }
    const std::string optionList = optionsTroff(app, environment);
    if (!optionList.empty()) {
        out += ".SH OPTIONS\n" + optionList;
    }
    std::string environmentText;
    for (const auto& item : environment) {
        const auto separator = item.find(" :: ");
        environmentText += ".TP\n.B " + item.substr(0, separator) + "\n" +
                           troffText(item.substr(separator + 4) + "; the command line wins.") +
                           "\n";
    }
    // EXIT STATUS, FILES and EXAMPLES always appear, with these defaults when the source lacks
    // them; NOTES appears only when the source has it.
    appendSource(out, source, "EXIT STATUS",
                 ".TP\n.B 0\nSuccess.\n.TP\n.B 1\nAn error, named on standard error.\n");
    appendSource(out, source, "ENVIRONMENT", environmentText);
    appendSource(out, source, "FILES",
                 ".PP\nOnly the files named on the command line; see \\fBrcvrchar\\fR(1).\n");
    appendSource(out, source, "EXAMPLES",
                 ".PP\n.RS 4\n.nf\n" + troffText(options.command + " --help") + "\n.fi\n.RE\n");
    appendSource(out, source, "NOTES", "");
    std::string seeAlso;
    // The main page does not refer to itself.
    if (options.page != "rcvrchar") {
        seeAlso += ".BR rcvrchar (1)";
    }
    if (options.subcommandPages) {
        for (const CLI::App* sub : subcommands) {
            seeAlso += std::string(seeAlso.empty() ? "" : ",\n") + ".BR " + options.page + "\\-" +
                       sub->get_name() + " (1)";
        }
    }
    if (const ManSection* more = source.find("SEE ALSO")) {
        // One "page(N)" a line.
        for (const auto& line : more->lines) {
            // Only lines containing "(" become references. "ls(1)" is written as ".BR ls (1)",
            // which splits the name from the section so the name is set in bold.
            const auto open = line.find('(');
            if (!line.empty() && open != std::string::npos) {
                seeAlso += std::string(seeAlso.empty() ? "" : ",\n") + ".BR " +
                           troffText(line.substr(0, open)) + " " + line.substr(open);
            }
        }
    }
    if (!seeAlso.empty()) {
        out += ".SH SEE ALSO\n" + seeAlso + "\n";
    }
    return out;
}

}  // namespace docgen
