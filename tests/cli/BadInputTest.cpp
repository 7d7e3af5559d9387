// Every command handed the wrong thing: a folder or an empty file where a file belongs, a file
// of another kind, a working folder that is missing or cannot be written, no configuration.
// Each must end with an error status and a message that gives the local path and what the
// file looks like, and must never echo the file's bytes to the terminal.

#include <gtest/gtest.h>

#include <algorithm>
#include <asio.hpp>
#include <random>
#include <thread>
#include <vector>

#include "RunRcvrchar.h"

namespace {

using clitest::CommandRun;

// Bytes that no message of ours holds: what a binary file would put on the terminal.
bool printable(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= 0x20 && c < 0x7F) || c == '\n' || c == '\t'; });
}

struct Case {
    std::string arguments;
    int status;                     // -1: any status but 0
    std::vector<std::string> says;  // in standard output and error together; "@x" is local path x
    bool unprivileged = false;
};

TEST(BadInput, EveryCommandNamesThePathAndWhatToDoWithoutEchoingTheFile) {
    namespace fs = std::filesystem;
    testsupport::TempDir dir;
    const fs::path root = fs::canonical(dir.path());
    fs::create_directory(dir / "folder.dat");
    fs::create_directory(dir / "work");
    fs::create_directory(dir / "readonly");
    fs::copy_file(testsupport::sampleConfiguration(), dir / "readonly" / "RcvrChar.dat");
    fs::permissions(dir / "readonly",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    fs::create_directories(dir / "folderconfig" / "RcvrChar.dat");
    testsupport::writeFile(dir / "empty.dat", "");
    fs::copy_file(testsupport::sampleConfiguration(), dir / "RcvrChar.dat");
    testsupport::writeFile(dir / "measured.csv",
                           "Freq,Rec Pow(-30),Mag(-30),Phase(-30)\n10000000,-31,0.01,2\n");
    testsupport::writeFile(dir / "scenario.json", "  {\"idn\": \"x\"}\n");
    testsupport::writeFile(dir / "plot.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
    testsupport::writeFile(dir / "RcvrChar_A_Exported.txt", "1\nA\n25\n-3\n30");
    testsupport::writeFile(dir / "bom.svg", "\xEF\xBB\xBF \r\n<svg/>");
    testsupport::writeFile(dir / "other.txt", "R1\n");
    testsupport::writeFile(dir / "header.csv", "Freq,Rec Pow(-30),Mag(-30),Phase(-30)\n");
    testsupport::writeFile(
        dir / "badrow.csv",
        "Freq,Rec Pow(-30),Mag(-30),Phase(-30)\n10000000,-31,0.01,2\nten,-31,0,0\n");
    // Data files: an odd byte, less than a header, and 9 levels a record.
    const std::string one("\x01\x00", 2);
    testsupport::writeFile(dir / "odd.dat", one + std::string(21, '\0'));
    testsupport::writeFile(dir / "short.dat", one + std::string(18, '\0'));
    testsupport::writeFile(dir / "levels.dat",
                           one + std::string(4, '\0') + "\x09" + std::string(15, '\0'));
    // Starts with ESC and holds every byte value, so that an echo would show.
    std::mt19937 random(20261207);
    std::string noise(4096, '\0');
    for (auto& c : noise) {
        c = static_cast<char>(random() & 0xFF);
    }
    noise[0] = '\x1b';
    testsupport::writeFile(dir / "noise.bin", noise);
    // Text at first, an escape sequence far below: a parse error must not quote it.
    testsupport::writeFile(dir / "late.txt",
                           "1\nA\n25\n-3\n30\n" + std::string(70000, '\n') + "1e7, (\x1b[2J");
    // A complete header-only image whose name is an escape and a bell.
    testsupport::writeFile(dir / "noisyname.dat",
                           std::string("\x01\x00\x00\x00\x00\x00\x04\x00\x1b\x07"
                                       "\x00\x00\xC8\x41\x00\x00\xC0\x3F\x00\x00\x20\x41",
                                       22));
    // A LAN analyzer that is not the simulator answers only the probe's identification, and
    // must then hear its error for the rest cleared.
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    bool cleared = false;
    std::thread analyzer([&] {
        asio::ip::tcp::socket socket(io);
        acceptor.accept(socket);
        asio::error_code error;
        asio::streambuf heard;
        asio::read_until(socket, heard, "SIM:VERS?;*IDN?\n", error);
        asio::write(socket, asio::buffer(std::string("Velquor,T3872A,MY1,A.1\n")), error);
        cleared = asio::read_until(socket, heard, "*CLS\n", error) > 0 && !error;
    });
    const std::string lan =
        "TCPIP::127.0.0.1::" + std::to_string(acceptor.local_endpoint().port()) + "::SOCKET";
    // A loopback port nobody listens on: taken, then given back.
    const std::string nobody = [&io] {
        asio::ip::tcp::acceptor taken(io, {asio::ip::make_address("127.0.0.1"), 0});
        return "TCPIP::127.0.0.1::" + std::to_string(taken.local_endpoint().port()) + "::SOCKET";
    }();
    const std::string dialog = "--analyzer sim --yes";
    const std::string reprocess =
        "reprocess --receiver A --model T3872A --options 010,080 --out work ";
    const std::vector<Case> cases = {
        {"decode folder.dat", 1, {"@folder.dat is a folder, not a file", "decode reads"}},
        {"decode empty.dat", 1, {"@empty.dat is empty", "RcvrCharRef.dat"}},
        {"decode absent.dat", 1, {"@absent.dat does not exist"}},
        {"decode noise.bin", 1, {"@noise.bin is not a file decode reads", "binary data"}},
        {"decode measured.csv",
         1,
         {"looks like a raw measured-data CSV", "rcvrchar reprocess --csv"}},
        {"decode scenario.json", 1, {"looks like a JSON file", "--analyzer sim:FILE"}},
        {"decode RcvrChar.dat", 1, {"looks like a configuration file", "rcvrchar config show"}},
        {"decode plot.png", 1, {"looks like a picture"}},
        {"decode bom.svg", 1, {"looks like a picture"}},
        {"decode other.txt", 1, {"looks like text of another kind; decode reads"}},
        {"decode RcvrChar_A_Exported.txt",
         1,
         {"@RcvrChar_A_Exported.txt is not a characterization data file",
          "export or raw result file, which is text already", "rcvrchar plot"}},
        {"decode noisyname.dat", 1, {"receiver name holds bytes that are not text"}},
        {"decode odd.dat",
         1,
         {"@odd.dat is not a characterization data file: it holds an odd number of bytes (23)"}},
        {"decode short.dat", 1, {"the image holds 10 words, fewer than the 11 of its header"}},
        {"decode levels.dat",
         1,
         {"@levels.dat is not a characterization data file: the header announces 9 compression "
          "levels, more than the 4 a record holds"}},
        {"plot late.txt -o p.svg",
         1,
         {"@late.txt is not a file plot reads", "binary data", "export file"}},
        {"plot RcvrChar_A_Exported.txt -o folder.dat", 1, {"plot -o: @folder.dat is a folder"}},
        {"plot measured.csv -o p.svg",
         1,
         {"measured.csv is a raw measured-data CSV: give --frequency"}},
        {"plot badrow.csv --frequency 10MHz -o p.svg",
         1,
         {"badrow.csv line 3: the frequency is not a number"}},
        {"plot RcvrChar_A_Exported.txt -o p.svg --width 0", -1, {"--width", "50 to 8192", "\"0\""}},
        {"plot RcvrChar_A_Exported.txt -o p.svg --height -5", -1, {"--height", "\"-5\""}},
        // The smallest height the option takes, still too low for the chart.
        {"plot measured.csv --frequency 10MHz -o p.svg --height 50",
         1,
         {"leaves no room for the plot"}},
        {"plot RcvrChar_A_Exported.txt -o p.png --width 100000", -1, {"--width", "\"100000\""}},
        {reprocess + "--csv empty.dat", 1, {"--csv: @empty.dat is empty", "AllMeasuredData"}},
        {reprocess + "--csv header.csv", 1, {"header.csv line 1: the header does not name the"}},
        {"reprocess --csv header.csv --receiver Q --model T3871B --options ' 010 ' --out .",
         1,
         {"--receiver Q is not a receiver of the T3871B with options \" 010 \"; its receivers are "
          "R1, R2, A, B\n"}},
        {"config show --file RcvrChar.dat --model T3999A",
         1,
         {"Table not found: T3999Ain CSV. The configuration knows the models T3872A, T3872B, "
          "T3951A, T3871B, T3877A.\n"}},
        {"config show --file RcvrChar.dat",
         1,
         {"config show needs --model, e.g. --model T3872A\n"}},
        {"reprocess --receiver A --model T3872A --csv measured.csv --out absent",
         1,
         {"--out: @absent does not exist", "create it"}},
        {reprocess + "--csv measured.csv --file work/RcvrChar.dat",
         1,
         {"CNAData::ReadSequence Can't open file work/RcvrChar.dat (@work/RcvrChar.dat does not "
          "exist; put the configuration file there"}},
        {"export --workdir absent", 1, {"--workdir absent is not a directory (@absent does not"}},
        {"export --analyzer gpib:7",
         1,
         {"--analyzer must be sim, sim:SCENARIO.json or a LAN resource string (",
          "TCPIP[n]::HOST[::PORT]::SOCKET", "not \"gpib:7\""}},
        {"export --clock fast", -1, {"--clock"}},
        {"export --clock virtual --analyzer " + lan,
         1,
         {"--clock virtual is refused for " + lan +
          " (Velquor,T3872A,MY1,A.1): it is not the rcvrchar simulator"}},
        {"export --analyzer TCPIP::127.0.0.1::1::SOCKET --timeout 3601", 1, {"--timeout must be"}},
        // The dialog ends before it opens; the longest timeout is taken.
        {"--yes --workdir work --timeout 3600 --analyzer " + nobody,
         1,
         {"connecting to " + nobody + ": connection refused"}},
        {"export --workdir readonly", 1, {"--workdir: @readonly is not writable"}, true},
        {dialog + " --workdir readonly", 1, {"--workdir: @readonly is not writable"}, true},
        {dialog + " --workdir work",
         1,
         // The connected instrument comes first, so that the error is seen beside it.
         {"Analyzer: Velquor Technologies,T3872A,MY00000001,A.13.55.06\n[Error] "
          "CNAData::ReadSequence Can't open file RcvrChar.dat (@work/RcvrChar.dat does not exist; "
          "put the configuration file there"}},
        {dialog + " --workdir folderconfig",
         1,
         {"Can't open file RcvrChar.dat (@folderconfig/RcvrChar.dat is a folder, not a file"}},
        // Usage errors: CLI11's message, a hint to the command's --help, EX_USAGE.
        {"--yes --answers a.txt",
         64,
         {"rcvrchar: --answers excludes --yes", "Run 'rcvrchar --help'"}},
        {"frob",
         64,
         {"rcvrchar: The following argument was not expected: frob", "Run 'rcvrchar --help'"}},
        {"--max-retries many", 64, {"rcvrchar: ", "--max-retries", "Run 'rcvrchar --help'"}},
        {"export --bogus", 64, {"rcvrchar: ", "--bogus", "Run 'rcvrchar export --help'"}},
        {"reprocess --csv x.csv",
         64,
         {"rcvrchar: ", "required", "Run 'rcvrchar reprocess --help'"}},
        {"restore --analyzer sim", 64, {"rcvrchar: BACKUP is required", "rcvrchar restore --help"}},
        {"--analyzer sim --answers folder.dat", 1, {"--answers: @folder.dat is a folder"}},
        {"--analyzer sim --yes --script empty.dat", 1, {"--script: @empty.dat is empty"}},
    };
    for (const Case& c : cases) {
        const CommandRun run = c.unprivileged
                                   ? clitest::runRcvrcharUnprivileged(dir, c.arguments, "run\n")
                                   : clitest::runRcvrchar(dir, c.arguments, "run\n");
        const std::string said = run.out + run.err;
        if (c.status < 0) {
            EXPECT_NE(run.status, 0) << c.arguments;
        } else {
            EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << said;
        }
        // A command other than the dialog says what is wrong on standard error alone.
        if (!c.arguments.starts_with("-")) {
            EXPECT_EQ(run.out, "") << c.arguments;
        }
        for (std::string text : c.says) {
            if (const auto at = text.find('@'); at != std::string::npos) {
                const auto end = text.find(' ', at);
                const std::string name = text.substr(at + 1, end - at - 1);
                text.replace(at, end - at, (root / name).string());
            }
            EXPECT_NE(said.find(text), std::string::npos) << c.arguments << "\n" << said;
        }
        EXPECT_TRUE(printable(said)) << c.arguments;
        EXPECT_FALSE(std::filesystem::exists(dir / "p.svg")) << c.arguments;
        EXPECT_FALSE(std::filesystem::exists(dir / "p.png")) << c.arguments;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "work" / "rcvrCharRaw_A.txt"));
    analyzer.join();
    EXPECT_TRUE(cleared);
}

}  // namespace
