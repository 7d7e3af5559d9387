// RCVRCHAR_ANALYZER and RCVRCHAR_WORKDIR stand for options set once; the command line wins.
// Shipped scenarios are found by name wherever the program runs from.

#include <gtest/gtest.h>

#include "RunRcvrchar.h"

namespace {

struct EnvironmentCase {
    std::string environment;
    std::string arguments;
    int status;
    std::string output;  // expected on standard output or standard error
};

TEST(Environment, StandsForOptionsTheCommandLineOverrides) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "work" / "backups");
    const std::vector<EnvironmentCase> cases{
        {"RCVRCHAR_ANALYZER=sim:nosuch", "export", 1,
         "scenario \"nosuch\": there is no such file and no shipped scenario"},
        {"RCVRCHAR_ANALYZER=sim:nosuch", "export --analyzer sim:two-port", 0,
         "The analyzer holds no characterization"},
        {"RCVRCHAR_WORKDIR=missing", "export", 1, "--workdir missing is not a directory"},
        {"RCVRCHAR_WORKDIR=missing", "export --workdir work --sim-state state", 0,
         "The analyzer holds no characterization"},
        {"RCVRCHAR_WORKDIR=work", "backups", 0, "No backups in work/backups"},
        {"RCVRCHAR_WORKDIR=missing", "backups --workdir work", 0, "No backups in work/backups"},
        // Every shipped scenario loads by name; a path is taken as given.
        {"", "export --analyzer sim:faults --workdir work", 0, ""},
        {"", "export --analyzer sim:mmwave-broadband.json --workdir work", 0, ""},
        {"", "export --analyzer sim:./default.json", 1, "./default.json"},
        // The version ends with the compiler that built it, for a fault report.
        {"", "--version", 0, "\n  g++ "},
    };
    for (const auto& c : cases) {
        const auto run = clitest::runRcvrcharWithEnvironment(dir, c.environment, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.environment << " " << c.arguments << "\n" << run.err;
        EXPECT_NE((run.out + run.err).find(c.output), std::string::npos)
            << c.environment << " " << c.arguments << "\n"
            << run.out << run.err;
    }
    // The simulator keeps its drive where --sim-state says, not in the working folder.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "state" / "C"));
}

}  // namespace
