/*
 * Turns a CLI11 command tree into one bash completion script. collect flattens the program and its
 * nested commands into space-separated paths. Options from all commands are mapped by name to a
 * shell snippet that completes their value, then grouped so options sharing a snippet share one
 * case arm. The generated function first walks the typed words to find the command path. It then
 * completes a value when the previous word is an option taking one; otherwise it offers that
 * command's option names, subcommand names or files.
 */
#include "docgen/BashCompletion.h"

#include <map>
#include <set>

#include "docgen/ManPage.h"

namespace docgen {
namespace {

// The receivers of the analyzers the tool characterizes, as --receiver takes them.
constexpr const char* kReceivers = "R1 R2 R3 R4 A B C D";

struct Command {
    std::string path;  // "" for the program, "config show" for a nested command
    const CLI::App* app;
};

// Depth first with the parent before its children, so commands[0] is always the program itself
// with an empty path.
void collect(const CLI::App& app, const std::string& path, std::vector<Command>& commands) {
    commands.push_back({path, &app});
    // The predicate accepts every subcommand, so all of them are visited.
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
        collect(*sub, path.empty() ? sub->get_name() : path + " " + sub->get_name(), commands);
    }
}

// The shell code completing a value of the option.
std::string valueCompletion(const CLI::Option& option) {
    const std::string value = valueName(option);
    const std::string name = option.get_lnames().empty() ? "" : option.get_lnames().front();
    // Checks run in order: analyzer and receiver by name, then a "|" choice list from valueName,
    // then values the shell cannot guess, then folders, and files for the rest.
    if (name == "analyzer") {
        return "_rcvrchar_analyzers";
    }
    if (name == "receiver") {
        return std::string("COMPREPLY=($(compgen -W \"") + kReceivers + "\" -- \"$cur\"))";
    }
    // valueName writes validator choices as "virtual|real"; the bars become spaces so compgen -W
    // gets a word list.
    if (value.find('|') != std::string::npos) {
        std::string words = value;
        std::replace(words.begin(), words.end(), '|', ' ');
        return "COMPREPLY=($(compgen -W \"" + words + "\" -- \"$cur\"))";
    }
    if (value == "INT" || value == "UINT" || value == "FLOAT" || value == "PIXELS" ||
        name == "listen" || name == "options" || name == "model" || name == "nb-atten") {
        return ":";  // a number or a word the tool cannot guess
    }
    if (name == "workdir" || name == "sim-state" || name == "out") {
        return "_filedir -d";
    }
    return "_filedir";
}

// Quoting lets a case pattern contain spaces, as in " config" for a top-level command or "config
// show" for a nested one.
std::string quotedPattern(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

std::string bashCompletion(const CLI::App& app, const std::string& program) {
    std::vector<Command> commands;
    collect(app, "", commands);
    // Dashes become underscores, since the function name is built from the program name: "my-tool"
    // gives "_my_tool".
    std::string function = "_" + program;
    std::replace(function.begin(), function.end(), '-', '_');

    // Value completions by option name: an option means the same in every command.
    std::map<std::string, std::string> values;
    for (const auto& command : commands) {
        for (const CLI::Option* option : command.app->get_options()) {
            // Only named options that take at least one value get a value completion; flags and
            // positionals are left out.
            if (option->nonpositional() && option->get_items_expected_max() > 0) {
                for (const auto& name : option->get_lnames()) {
                    // emplace keeps the first entry, so when two commands define the same option
                    // name, the command met first in collect order decides its completion.
                    values.emplace("--" + name, valueCompletion(*option));
                }
                for (const auto& name : option->get_snames()) {
                    values.emplace("-" + name, valueCompletion(*option));
                }
            }
        }
    }
    // Inverting the map lets one case arm list every option name that shares a completion.
    // std::set keeps each arm's names sorted.
    std::map<std::string, std::set<std::string>> byCompletion;
    for (const auto& [name, completion] : values) {
        byCompletion[completion].insert(name);
    }

    std::string out = "# bash completion for " + program +
                      ", made from its command-line definitions when it was built\n\n";
    // The helper looks for *.json scenarios in share/rcvrchar/scenarios, relative to the directory
    // holding the running program. It offers "sim" plus "sim:NAME" for each file found. The -n :
    // of _init_completion and __ltrim_colon_completions stop the colon from splitting the word.
    out +=
        "_rcvrchar_analyzers() {\n"
        "    local data scenarios=\"\" f\n"
        "    data=$(dirname \"$(command -v \"${words[0]}\" 2>/dev/null || echo /usr/bin/x)\")"
        "/../share/rcvrchar/scenarios\n"
        "    for f in \"$data\"/*.json; do\n"
        "        [[ -e $f ]] && f=${f##*/} && scenarios+=\" sim:${f%.json}\"\n"
        "    done\n"
        "    COMPREPLY=($(compgen -W \"sim$scenarios\" -- \"$cur\"))\n"
        "    __ltrim_colon_completions \"$cur\"\n"
        "}\n\n";
    out += function + "() {\n";
    out += "    local cur prev words cword path=\"\" i\n";
    out += "    _init_completion -n : || return\n";
    // Each word before the cursor is matched as "$path word". For "config show", " config" matches
    // first and sets path to "config"; then "config show" matches and sets path to "config show".
    // Words that match nothing, such as options, leave path unchanged.
    out += "    for ((i = 1; i < cword; i++)); do\n";
    out += "        case \"$path ${words[i]}\" in\n";
    std::string pattern;
    for (const auto& command : commands) {
        if (!command.path.empty()) {
            const auto space = command.path.rfind(' ');
            const std::string parent =
                space == std::string::npos ? "" : command.path.substr(0, space);
            const std::string name =
                space == std::string::npos ? command.path : command.path.substr(space + 1);
            pattern += (pattern.empty() ? "" : " | ") + quotedPattern(parent + " " + name);
        }
    }
    // The arm is skipped when the program has no subcommands.
    if (!pattern.empty()) {
        out += "            " + pattern + ") path=\"${path:+$path }${words[i]}\" ;;\n";
    }
    out += "        esac\n    done\n";
    // Value completion is tried before option listing: after an option that takes a value, its arm
    // completes the value and returns.
    out += "    case \"$prev\" in\n";
    for (const auto& [completion, names] : byCompletion) {
        std::string alternatives;
        for (const auto& name : names) {
            alternatives += (alternatives.empty() ? "" : " | ") + name;
        }
        out += "        " + alternatives + ")\n            " + completion +
               "\n            return ;;\n";
    }
    out += "    esac\n";
    out += "    case \"$path\" in\n";
    for (const auto& command : commands) {
        std::string options;
        for (const CLI::Option* option : command.app->get_options()) {
            // Only options in a named group are offered, the same filter visibleOptions applies on
            // the manual page.
            if (option->nonpositional() && !option->get_group().empty()) {
                for (const auto& name : option->get_lnames()) {
                    options += (options.empty() ? "--" : " --") + name;
                }
            }
        }
        std::string words;
        for (const CLI::App* sub :
             command.app->get_subcommands([](const CLI::App*) { return true; })) {
            words += (words.empty() ? "" : " ") + sub->get_name();
        }
        // Any positional option makes the command fall back to file names for non-option words.
        bool positional = false;
        for (const CLI::Option* option : command.app->get_options()) {
            positional = positional || !option->nonpositional();
        }
        out += "        " + quotedPattern(command.path) + ")\n";
        out += "            if [[ $cur == -* ]]; then\n";
        out += "                COMPREPLY=($(compgen -W \"" + options + "\" -- \"$cur\"))\n";
        // Subcommand names take precedence over file completion when a command has both.
        if (!words.empty()) {
            out += "            else\n                COMPREPLY=($(compgen -W \"" + words +
                   "\" -- \"$cur\"))\n";
        } else if (positional) {
            out += "            else\n                _filedir\n";
        }
        out += "            fi ;;\n";
    }
    out += "    esac\n} &&\n    complete -F " + function + " " + program + "\n";
    return out;
}

}  // namespace docgen
