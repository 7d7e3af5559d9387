#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ErrorOf.h"
#include "SimFixture.h"
#include "scpi/Block.h"
#include "sim/Instrument.h"

namespace {

using simtest::SimFixture;

class CommandSet : public SimFixture {
  protected:
    void SetUp() override { start(); }
    std::string errors() {
        std::string all;
        for (std::string e = nextError(); e != "0,\"No error\""; e = nextError()) {
            all += e + "\n";
        }
        return all;
    }
};

// An automation call raises what SCPI would queue; a full queue keeps its oldest errors and
// tells of the overflow in its last place.
TEST_F(CommandSet, AutomationRaisesAndAFullQueueOverflows) {
    EXPECT_EQ(
        "simulated analyzer: Channel.setNumberOfPoints(200000): Data out of range; 200000 "
        "points is outside 1 to 100001",
        testsupport::errorOf([&] { channel()->setNumberOfPoints(200000); }));
    EXPECT_EQ("", errors());
    for (int i = 0; i < 150; ++i) {
        scpi("BAD");
    }
    const std::string full = errors();
    EXPECT_EQ(std::count(full.begin(), full.end(), '\n'), 100);
    EXPECT_TRUE(full.starts_with("-113,") && full.ends_with("\n-350,\"Queue overflow\"\n"));
}

// *OPC waits for the sweep in progress on the instrument's clock.
TEST_F(CommandSet, OperationCompleteWaitsForTheSweepOnTheClock) {
    const auto before = m_analyzer->instrument().clock().totalWaited();
    scpi("SENS:SWE:POIN 2001;:SENS:BWID 1000");
    scpi("SENS:SWE:MODE SING;*OPC");
    EXPECT_EQ("1", scpi("*OPC?"));
    EXPECT_EQ(std::chrono::milliseconds(2001),
              m_analyzer->instrument().clock().totalWaited() - before);
}

// What a transcript cannot show: bytes that end a line, a folder's catalog (its free bytes and
// dates vary), a path through a link, that a refused name left nothing on the host, and a
// file on the drive too large for one block.
TEST_F(CommandSet, FilesStayOnTheAnalyzersDrive) {
    const std::string bytes("line 1\nsemi;colon \"quote\"\0end", 29);
    const std::string block = "#2" + std::to_string(bytes.size()) + bytes;
    scpi("MMEM:MDIR \"C:\\Cal\"");
    scpi("MMEM:TRAN \"C:\\Cal\\data.bin\"," + block);
    EXPECT_EQ("", errors());
    EXPECT_EQ(block, scpi("MMEM:TRAN? \"c:/Cal/data.bin\""));
    const std::string listing = scpi("MMEM:CAT? \"C:\\Cal\"");
    EXPECT_EQ(0u, listing.find("29,")) << listing;
    EXPECT_NE(std::string::npos, listing.find(",\"data.bin,FILE,29,")) << listing;

    const auto outside = m_state.path() / "outside.txt";
    std::filesystem::create_directory_symlink(m_state.path(), m_analyzer->driveRoot() / "link");
    for (const std::string& name :
         std::vector<std::string>{"..\\outside.txt", outside.string(), "C:\\link\\outside.txt"}) {
        SCOPED_TRACE(name);
        scpi("MMEM:TRAN \"" + name + "\",#13abc");
        EXPECT_EQ(0u, errors().find("-256,\"File name not found; \"\"" + name + "\"\""));
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    scpi("MMEM:TRAN? \"C:\\link\\flash\"");
    EXPECT_EQ(0u, errors().find("-256,"));

    std::ofstream(m_analyzer->driveRoot() / "huge.bin").close();
    std::filesystem::resize_file(m_analyzer->driveRoot() / "huge.bin", scpi::maxBlockBytes + 1);
    EXPECT_EQ("", scpi("MMEM:TRAN? \"C:\\huge.bin\""));
    EXPECT_EQ("-223,\"Too much data; C:\\huge.bin exceeds a block\"\n", errors());
}

}  // namespace
