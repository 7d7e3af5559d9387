/*
 * Builds the --version text from compile-time version macros of the program and its libraries,
 * plus the libc version found at run time.
 */
#include "cli/VersionText.h"

#include <gnu/libc-version.h>

#include <CLI/Version.hpp>
#include <asio/version.hpp>
#include <nlohmann/json.hpp>

#include "cli/BuildVersion.h"

namespace cli {

std::string versionText(const std::string& program, const std::string& extraLibraries) {
    std::string text = program + " " + RCVRCHAR_VERSION;
    // The git part is added only when the describe string is non-empty.
    if (*RCVRCHAR_GIT_DESCRIBE) {
        text += std::string(" (git ") + RCVRCHAR_GIT_DESCRIBE + ")";
    }
    text += "\nbuilt with:\n";
    text += "  CLI11 " CLI11_VERSION "\n";
    text += "  nlohmann-json " + std::to_string(NLOHMANN_JSON_VERSION_MAJOR) + "." +
            std::to_string(NLOHMANN_JSON_VERSION_MINOR) + "." +
            std::to_string(NLOHMANN_JSON_VERSION_PATCH) + "\n";
    // The single Asio number is split into three parts. For example, 101802 gives 101802 / 100000
    // = 1, 101802 / 100 % 1000 = 18 and 101802 % 100 = 2, so "1.18.2".
    text += "  Asio " + std::to_string(ASIO_VERSION / 100000) + "." +
            std::to_string(ASIO_VERSION / 100 % 1000) + "." + std::to_string(ASIO_VERSION % 100) +
            "\n";
    text += extraLibraries;
    // The first libc version is the one loaded at run time; the macros give the headers it was
    // compiled against.
    text += "  GNU libc " + std::string(gnu_get_libc_version()) + " (built against " +
            std::to_string(__GLIBC__) + "." + std::to_string(__GLIBC_MINOR__) + ")\n";
    text += "  g++ " __VERSION__;
    return text;
}

}  // namespace cli
