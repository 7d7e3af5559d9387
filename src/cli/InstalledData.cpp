/*
 * Locates the shipped data folder and resolves scenario names. dataFolder accepts a folder only
 * when it holds a scenarios subfolder, trying the place relative to the executable before the
 * source-tree folder compiled in. scenarioFile consults dataFolder only when the name is neither
 * an existing path nor contains a slash. Both report failure by throwing a std::string.
 */
#include "cli/InstalledData.h"

#include <algorithm>
#include <vector>

namespace cli {
namespace {

std::filesystem::path executableFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    // An unreadable /proc/self/exe gives an empty path, so dataFolder then tests
    // RCVRCHAR_DATA_FROM_BIN relative to the current directory.
    return error ? std::filesystem::path() : self.parent_path();
}

std::vector<std::string> shippedScenarioNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error-code constructor a missing or unreadable folder yields no entries, so the
    // error message simply lists no scenarios.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    // Sorted so the list in the error message comes out in the same order each time.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::filesystem::path dataFolder() {
    // Installed, bin/ and share/rcvrchar/ sit side by side under the prefix; the source
    // tree is only a fallback for executables run from the build tree.
    const auto installed = executableFolder() / RCVRCHAR_DATA_FROM_BIN;
    std::error_code error;
    if (std::filesystem::is_directory(installed / "scenarios", error)) {
        return installed.lexically_normal();
    }
    const std::filesystem::path source = RCVRCHAR_SOURCE_DATA_DIR;
    if (std::filesystem::is_directory(source / "scenarios", error)) {
        return source;
    }
    throw std::string("the shipped data is missing: neither " +
                      installed.lexically_normal().string() + " nor " + source.string() +
                      " holds scenarios/; reinstall rcvrchar");
}

std::filesystem::path scenarioFile(const std::string& name) {
    std::error_code error;
    // A name containing '/' is returned even when no such file exists, leaving the failure to
    // whoever opens it; only bare names are looked up among the shipped scenarios.
    if (std::filesystem::exists(name, error) || name.find('/') != std::string::npos) {
        return name;
    }
    const auto folder = dataFolder() / "scenarios";
    // "default" becomes "default.json", while "default.json" is kept as given.
    const std::string file = name.ends_with(".json") ? name : name + ".json";
    if (std::filesystem::is_regular_file(folder / file, error)) {
        return folder / file;
    }
    std::string shipped;
    for (const auto& scenario : shippedScenarioNames(folder)) {
        shipped += (shipped.empty() ? "" : ", ") + scenario;
    }
    throw std::string(
        "scenario \"" + name +
        "\": there is no such file and no shipped scenario of that name (shipped in " +
        folder.string() + ": " + shipped + ")");
}

}  // namespace cli
