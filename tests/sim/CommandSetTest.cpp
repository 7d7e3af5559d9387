#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "ErrorOf.h"
#include "SimFixture.h"
#include "scpi/NumberFormat.h"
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
    // Each message answers its reply; what they raised is then the error queue, in order.
    template <std::size_t N>
    void expectReplies(const std::pair<const char*, const char*> (&exchanges)[N],
                       const std::string& raised) {
        for (const auto& [message, reply] : exchanges) {
            EXPECT_EQ(reply, scpi(message)) << message;
        }
        EXPECT_EQ(raised, errors());
    }
    // A two-segment sweep of a ratio and a receiver, swept once.
    void sweepTwoSegments() {
        scpi(
            "CALC:PAR:DEL:ALL;:CALC:PAR:DEF:EXT \"ratio\",\"A/R1,1\";"
            ":CALC:PAR:DEF:EXT \"mag\",\"A,1\";:SENS:SWE:TYPE SEGM;:SENS:SEGM:LIST SSTOP,2, "
            "1,3,1e9,2e9,1000,0,-10, 1,2,5e9,6e9,1000,0,0;POW:CONT ON;:SENS:SWE:MODE SING");
        ASSERT_EQ("", errors());
    }
};

// Each bad command queues its own error, in order; an automation call raises it instead.
TEST_F(CommandSet, RefusalsAreQueuedOrRaised) {
    const std::pair<const char*, const char*> refusals[] = {
        {"BOGUS:COMMAND 1", "-113,\"Undefined header\""},
        {"*IDN", "-113,\"Undefined header\""},  // the command form of a query-only header
        {"SENS:AVER:COUN abc", "-104,\"Data type error; number expected, got \"abc\"\""},
        {"SENS:AVER:COUN 5,6", "-108,\"Parameter not allowed\""},
        {"CALC:FUNCTION:TYPE WIDTH", "-224,\"Illegal parameter value; statistic WIDTH\""},
        {"SENS:SWE:POIN 0", "-222,\"Data out of range\""},
        {"SENS2:SWE:POIN 5", "-114,\"Header suffix out of range; no channel 2\""},
        {"SOUR:POW9:ATT:AUTO ON", "-114,\"Header suffix out of range; no port 9\""},
        {"SENS:SWE:TYPE RADIAL", "-224,\"Illegal parameter value; sweep type RADIAL\""},
        {"SOUR:POW 40,\"PORT 1\"", "-222,\"Data out of range; source power -90 to 20 dBm\""},
        {"SOUR:POW -20,\"PORT 9\"", "-222,\"Data out of range; port 9\""},
        {"SENS:PATH:CONF:ELEM \"IFSIGPATHALL\",\"XYZ\"",
         "-224,\"Illegal parameter value; IF path XYZ\""},
        {"SENS:PATH:CONF:ELEM? \"NBFATNE\"",
         "-224,\"Illegal parameter value; no path element \"NBFATNE\"\""},
        {"CALC:PAR:DEF:EXT \"m\",\"E,1\"",
         "-224,\"Illegal parameter value; unknown parameter \"E,1\"\""},
        {"CALC:PAR:DEF:EXT \"m\",\"A/R9,1\"",
         "-224,\"Illegal parameter value; unknown parameter \"A/R9,1\"\""},
        {"CALC:PAR:DEF:EXT \"m\",\"A,PORT 7\"",
         "-224,\"Illegal parameter value; unknown parameter \"A,PORT 7\"\""},
        {"CALC:PAR:DEF:EXT \"m\",\"A,PORT 1\"", nullptr},
        {"CALC:PAR:DEF:EXT \"m\",\"B,PORT 1\"",
         "-200,\"Execution error; measurement \"m\" exists\""},
        {"CALC:PAR:DEL \"nothing\"",
         "-224,\"Illegal parameter value; no measurement named \"nothing\"\""},
        {"DISP:WIND:TRACE3:SEL", "-221,\"Settings conflict; trace 3 shows no measurement\""},
    };
    std::string expected;
    for (const auto& [command, error] : refusals) {
        EXPECT_EQ("", scpi(command)) << command;
        expected += error ? std::string(error) + "\n" : "";
    }
    EXPECT_EQ(expected, errors());
    EXPECT_EQ("\"CH1_S11_1,S11,m,A,PORT 1\"", scpi("CALC:PAR:CAT?"));
    EXPECT_EQ(
        "simulated analyzer: Channel.setNumberOfPoints(200000): Data out of range; 200000 "
        "points is outside 1 to 100001",
        testsupport::errorOf([&] { channel()->setNumberOfPoints(200000); }));
    EXPECT_EQ("", errors());
    // A full queue keeps its oldest errors and tells of the overflow in its last place.
    for (int i = 0; i < 150; ++i) {
        scpi("BAD");
    }
    const std::string full = errors();
    EXPECT_EQ(std::count(full.begin(), full.end(), '\n'), 100);
    EXPECT_TRUE(full.starts_with("-113,") && full.ends_with("\n-350,\"Queue overflow\"\n"));
}

// A unit continues the header path of the one before it; when that finds nothing it is read
// from the root; a leading colon or a common command leaves the path. Numbered nodes take a
// suffix (1 when left out), optional nodes may be left out, and only the short and the long
// form of a keyword match.
TEST_F(CommandSet, HeadersFollowTheCompoundPathFormsAndSuffixes) {
    EXPECT_EQ("7;1;7;1", scpi("sense:average:count 7;STAT ON;*CLS;COUN?;:SENS1:AVERAGE:STATE?;"
                              "SENS:AVER:COUN?;:SENS:AVER?"));
    EXPECT_EQ("ASC,0;NORM", scpi("FORM:BORD NORM;FORM ASC;FORM?;FORM:BORD?"));
    scpi("SENS12:SWE:POIN?;:SOUR:POW9:LEV:IMM:AMPL -5;:SENS:AVERA:COUN 1;:FORM:BORD:NORM?");
    EXPECT_EQ(
        "-114,\"Header suffix out of range; no channel 12\"\n"
        "-222,\"Data out of range; port 9\"\n-113,\"Undefined header\"\n"
        "-113,\"Undefined header\"\n",
        errors());
}

// What a LAN client sets reads back as set, up to each limit and not past it; each refusal
// names the setting and leaves the one before in place.
TEST_F(CommandSet, SettingsReadBackWithinTheirLimits) {
    const std::pair<const char*, const char*> exchanges[] = {
        // The power sweep's range at power-on.
        {"SOUR:POW:STAR?;STOP?", "-1.00000000000E+01;+0.00000000000E+00"},
        {"SENS:FREQ:STAR 2e9;STOP 1e9;STAR?;STOP?", "+1.00000000000E+09;+1.00000000000E+09"},
        {"SENS:FREQ:STAR 3e9;STOP?;:SENS:FREQ:CW 1e12;CW 1.1e12;STAR -1;CW?;STAR?",
         "+3.00000000000E+09;+1.00000000000E+12;+3.00000000000E+09"},
        {"SENS:BWID 15e6;BWID 0;BWID 15.1e6;BWID?;:SENS:BWID:TRAC ON;TRAC?",
         "+1.50000000000E+07;1"},
        {"SENS:SWE:TRIG:MODE POINT;MODE?;:TRIG:SOUR MANUAL;SOUR?", "POIN;MAN"},
        {"SENS:SWE:LFEX:STAT ON;STAT?;:SYST:ACT:CHAN?;:SENS:SWE:TYPE CW;TYPE?", "1;1;CW"},
        {"SOUR:POW:STAR -90;STOP 20;STAR -90.5;STOP 20.5;STAR?;STOP?",
         "-9.00000000000E+01;+2.00000000000E+01"},
        {"SENS:SWE:TYPE POWER;POIN 3;:SENS:X?;:SENS:FREQ:STAR?;STOP?",
         "-9.00000000000E+01,-3.50000000000E+01,+2.00000000000E+01;+1.00000000000E+12;"
         "+1.00000000000E+12"},
        {"SOUR:POW2:ATT:AUTO OFF;:SOUR:POW2:ATT:AUTO?;:SOUR:POW1:ATT:AUTO?;:SOUR:POW5:ATT:AUTO?",
         "0;1"},
        {"SENS:SEGM:LIST SSTOP,2, 1,60000,1e9,2e9,10,0,-90, 0,60000,3e9,3e9,1,0,20", ""},
        {"SENS:SEGM:LIST SSTOP,1, 1,2,2e9,1e9,10,0,0;LIST SSTOP,1, 1,2,1e9,2e9,0,0,0", ""},
        {"SENS:SEGM:LIST SSTOP,1, 1,2,1e9,2e9,1,0,21;LIST SSTOP,1, 1,2,1e9,2e9,1,0,-91", ""},
        {"SENS:SEGM:LIST SSTOP,2, 1,60000,1e9,2e9,1,0,0, 1,40002,3e9,4e9,1,0,0", ""},
        {"SENS:SEGM:LIST XSTOP,0;LIST? XSTOP;COUN?;:SENS:SEGM:LIST? SSTOP",
         "2;+2.00000000000E+00,+1.00000000000E+00,+6.00000000000E+04,+1.00000000000E+09,"
         "+2.00000000000E+09,+1.00000000000E+01,+0.00000000000E+00,-9.00000000000E+01,"
         "+0.00000000000E+00,+6.00000000000E+04,+3.00000000000E+09,+3.00000000000E+09,"
         "+1.00000000000E+00,+0.00000000000E+00,+2.00000000000E+01"},
        {"SENS:SEGM:BWID:CONT ON;CONT?;:SENS:SEGM:POW:CONT ON;CONT?", "1;1"},
        {"SENS:SEGM:LIST SSTOP,1, 1,0,1e9,2e9,1,0,0;LIST SSTOP,2, 1,2,1e9,2e9,1,0,0", ""},
        // Segments that are off are not swept; with none on there is no sweep.
        {"SENS:SEGM:LIST SSTOP,2, 0,5,1e9,2e9,1,0,0, 1,3,5e9,6e9,1,0,0;:SENS:SWE:TYPE SEGM;MODE "
         "SING;MODE?;POIN?;:SENS:X?",
         "HOLD;3;+5.00000000000E+09,+5.50000000000E+09,+6.00000000000E+09"},
        {"SENS:SEGM:LIST SSTOP,1, "
         "0,5,1e9,2e9,1,0,0;:INIT:IMM;:SENS:SEGM:DEL:ALL;:SENS:SEGM:COUN?;:SENS:SWE:MODE "
         "CONT",
         "0"},
        // Keywords in short and long form, any case; port powers coupled until told not to be.
        {"SENSe:PATH:CONFig:ELEMent:STATe \"Port1RefMxr\",\"External\";:sens:path:conf:elem? "
         "\"PORT1REFMXR\";ELEM? \"IFSIGPATHALL\";ELEM \"IFSIGPATHALL\",\"NBF\";ELEM? "
         "\"IFSIGPATHALL\"",
         "\"EXTERNAL\";\"WBF\";\"NBF\""},
        {"SOUR:POW -25,\"PORT 2\";:SOURce:POWer? \"Port 2\";:SOUR:POW? \"PORT 1\";:SOUR:POW:COUP "
         "OFF;:SOUR:POW -5,\"PORT 1\";:SOUR:POW? \"PORT 1\";:SOUR:POW? \"PORT 2\"",
         "-2.50000000000E+01;-2.50000000000E+01;-5.00000000000E+00;-2.50000000000E+01"},
    };
    expectReplies(
        exchanges,
        "-222,\"Data out of range; CW frequency +1.10000000000E+12 Hz\"\n"
        "-222,\"Data out of range; start frequency -1.00000000000E+00 Hz\"\n"
        "-222,\"Data out of range; IF bandwidth +0.00000000000E+00 Hz is outside 0 to 15 MHz\"\n"
        "-222,\"Data out of range; IF bandwidth +1.51000000000E+07 Hz is outside 0 to 15 MHz\"\n"
        "-222,\"Data out of range; start power -9.05000000000E+01 dBm is outside -90 to 20 dBm\"\n"
        "-222,\"Data out of range; stop power +2.05000000000E+01 dBm is outside -90 to 20 dBm\"\n"
        "-114,\"Header suffix out of range; no port 5\"\n"
        "-222,\"Data out of range; segment 1: start +2.00000000000E+09 Hz and stop "
        "+1.00000000000E+09 Hz do not form a range\"\n"
        "-222,\"Data out of range; segment 1: IF bandwidth must be positive, not "
        "+0.00000000000E+00\"\n"
        "-222,\"Data out of range; segment 1: power +2.10000000000E+01 dBm is outside -90 to 20 "
        "dBm\"\n"
        "-222,\"Data out of range; segment 1: power -9.10000000000E+01 dBm is outside -90 to 20 "
        "dBm\"\n"
        "-222,\"Data out of range; 100002 points exceed the 100001 the analyzer sweeps\"\n"
        "-224,\"Illegal parameter value; segment list type, SSTOP expected\"\n"
        "-224,\"Illegal parameter value; segment list type, SSTOP expected\"\n"
        "-222,\"Data out of range; segment 1: points must be a whole number of at least 1, not "
        "+0.00000000000E+00\"\n-109,\"Missing parameter\"\n"
        "-221,\"Settings conflict; segment sweep with no segment on\"\n"
        "-221,\"Settings conflict; segment sweep with no segment on\"\n");
}

// Statistics, memory math, display scale, settings and formats of the measurements.
TEST_F(CommandSet, MeasurementMathStatisticsAndFormats) {
    scpi("CALC:PAR:DEL:ALL;:CALC:FUNC:DATA?;:CALC:MATH:MEM");
    EXPECT_EQ(
        "-221,\"Settings conflict; no measurement selected\"\n"
        "-221,\"Settings conflict; no measurement selected\"\n",
        errors());
    sweepTwoSegments();
    scpi("CALC:PAR:SEL \"mag\";:FORM ASC");
    const std::string pairs = scpi("CALC:DATA? SDATA");
    auto trace = scpi::decodeValues(scpi("CALC:DATA? FDATA"), scpi::DataFormat::Ascii,
                                    scpi::ByteOrder::Normal);
    ASSERT_EQ(5u, trace.size());
    const auto [low, high] = std::minmax_element(trace.begin(), trace.end());
    const double mean = std::accumulate(trace.begin(), trace.end(), 0.0) / 5;
    const double square =
        std::inner_product(trace.begin(), trace.end(), trace.begin(), 0.0) / 5 - mean * mean;
    const std::pair<const char*, double> statistics[] = {{"MIN", *low},
                                                         {"MAX", *high},
                                                         {"PTP", *high - *low},
                                                         {"MEAN", mean},
                                                         {"STDEV", std::sqrt(square)}};
    for (const auto& [type, expected] : statistics) {
        scpi(std::string("CALC:FUNC:TYPE ") + type);
        EXPECT_NEAR(expected, std::stod(scpi("CALC:FUNC:DATA?")), 1e-4) << type;
    }
    EXPECT_EQ("0;1", scpi("CALC:FUNC:STAT?;STAT ON;STAT?"));
    const std::pair<const char*, const char*> exchanges[] = {
        {"CALC:MATH:FUNC DIV;FUNC?;MEM;FUNC DIVIDE;FUNC?", "NORM;DIV"},
        {"CALC:MATH:FUNC XYZ;FUNC NORMAL;FUNC?", "NORM"},
        {"DISP:WIND:TRAC2:Y:PDIV?;PDIV 0;PDIV 2.5;PDIV?;:DISP:WIND:TRAC1:Y:PDIV?",
         "+1.00000000000E+01;+2.50000000000E+00;+1.00000000000E+01"},
        {"CALC:MEAS2:SETT1 -7;SETT2 9;SETT3 1;SETT1?;SETT2?;SETT3?", "-7;9"},
        {"CALC:PAR:MNUM 2;MNUM?;:CALC:FORM PHASE;FORM?;FORM SMITH;:CALC:MEAS2:FORM UPH;FORM?",
         "2;PHAS;UPH"},
        {"FORM REAL,16;FORM REAL;FORM?;FORM REAL,32;FORM?;FORM XML;FORM?",
         "REAL,64;REAL,32;REAL,32"},
        {"FORM:BORD SWAPPED;BORD?;BORD BIG;BORD?", "SWAP;SWAP"},
    };
    expectReplies(
        exchanges,
        "-221,\"Settings conflict; no memory trace\"\n"
        "-224,\"Illegal parameter value; math function XYZ\"\n"
        "-222,\"Data out of range; scale per division\"\n"
        "-114,\"Header suffix out of range; no setting 3\"\n"
        "-114,\"Header suffix out of range; no setting 3\"\n"
        "-224,\"Illegal parameter value; trace format SMITH\"\n"
        "-224,\"Illegal parameter value; REAL,+1.60000000000E+01, REAL,32 or REAL,64 expected\"\n"
        "-224,\"Illegal parameter value; data format XML\"\n"
        "-224,\"Illegal parameter value; byte order BIG\"\n");
    // Back to NORM with a memory trace kept: only DIV divides by it.
    EXPECT_EQ(pairs, scpi("CALC:PAR:SEL \"mag\";:FORM ASC;:CALC:DATA? SDATA"));
}

// Every format and byte order against the ASCII reply is the pyvisa client's check; the
// measurements by number are read by every run over the LAN back end.
TEST_F(CommandSet, TraceDataAsComplexPairs) {
    sweepTwoSegments();
    scpi("CALC:PAR:SEL \"ratio\"");
    const std::string asciiReply = scpi("CALC:DATA? FDATA");
    const std::vector<double> ascii =
        scpi::decodeValues(asciiReply, scpi::DataFormat::Ascii, scpi::ByteOrder::Normal);
    ASSERT_EQ(5u, ascii.size());
    EXPECT_LT(ascii[3], ascii[0]);  // the second segment's 0 dBm compresses A more than -10 dBm
    // Complex data: real and imaginary of each point, whose magnitude is the log reading.
    scpi("FORM ASC;:CALC:PAR:SEL \"mag\";:CALC:FORM MLOG");
    const auto mag = scpi::decodeValues(scpi("CALC:DATA? FDATA"), scpi::DataFormat::Ascii,
                                        scpi::ByteOrder::Normal);
    const auto complex = scpi::decodeValues(scpi("CALC:DATA? SDATA"), scpi::DataFormat::Ascii,
                                            scpi::ByteOrder::Normal);
    ASSERT_EQ(2 * mag.size(), complex.size());
    for (std::size_t i = 0; i < mag.size(); ++i) {
        EXPECT_NEAR(mag[i],
                    10 * std::log10(complex[2 * i] * complex[2 * i] +
                                    complex[2 * i + 1] * complex[2 * i + 1]),
                    1e-4);
    }
    scpi("CALC:DATA? XDATA");
    EXPECT_EQ("-224,\"Illegal parameter value; data XDATA, FDATA or SDATA expected\"\n", errors());
}

// IEEE 488.2 status: error classes in the event register, summary bits in the status byte,
// and *OPC? waiting for the sweep in progress on the instrument's clock.
TEST_F(CommandSet, CommonCommandsKeepTheStatusRegisters) {
    EXPECT_EQ("128;0;0", scpi("*ESR?;*ESR?;*STB?"));  // power-on, read once
    scpi("NOPE");
    scpi("SENS:AVER:COUN 0");
    EXPECT_EQ("4", scpi("*STB?"));   // EAV: the queue holds errors
    EXPECT_EQ("48", scpi("*ESR?"));  // CME and EXE
    EXPECT_EQ("0", scpi("*ESR?"));
    EXPECT_EQ("-113,\"Undefined header\",-222,\"Data out of range\"", scpi("SYST:ERR:ALL?"));
    EXPECT_EQ("0,\"No error\"", scpi("SYST:ERR:ALL?"));
    scpi("*ESE 32;*SRE 32");
    scpi("BAD");
    EXPECT_EQ("32;32;100", scpi("*ESE?;*SRE?;*STB?"));  // EAV, ESB and MSS
    scpi("*CLS");
    EXPECT_EQ("0;0", scpi("*STB?;*ESR?"));

    const auto before = m_analyzer->instrument().clock().totalWaited();
    scpi("SENS:SWE:POIN 2001;:SENS:BWID 1000");
    scpi("SENS:SWE:MODE SING;*OPC");
    EXPECT_EQ("1", scpi("*OPC?"));
    EXPECT_EQ(std::chrono::milliseconds(2001),
              m_analyzer->instrument().clock().totalWaited() - before);
    EXPECT_EQ("1", scpi("*ESR?"));  // OPC
    EXPECT_EQ("0", scpi("*TST?"));
}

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
    for (const std::string& name : std::vector<std::string>{
             "..\\outside.txt", "C:\\Cal\\..\\..\\outside.txt", outside.string(), "D:\\outside.txt",
             "C:\\link\\outside.txt", "C:\\Cal\\x:y.bin", "C:\\Missing\\x.bin"}) {
        SCOPED_TRACE(name);
        scpi("MMEM:TRAN \"" + name + "\",#13abc");
        EXPECT_EQ(0u, errors().find("-256,\"File name not found; \"" + name + "\""));
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    scpi("MMEM:TRAN? \"C:\\link\\flash\"");
    EXPECT_EQ(0u, errors().find("-256,"));

    // Indefinite and oversized blocks are refused before anything is kept.
    scpi("MMEM:TRAN \"C:\\Cal\\x.bin\",#0abc");
    scpi("MMEM:TRAN \"C:\\Cal\\x.bin\",#9999999999");
    const std::string refusals = errors();
    EXPECT_EQ(0u, refusals.find("-161,")) << refusals;
    EXPECT_NE(std::string::npos, refusals.find("\n-161,")) << refusals;
    EXPECT_FALSE(std::filesystem::exists(m_analyzer->driveRoot() / "Cal" / "x.bin"));

    scpi("MMEM:DEL \"C:\\Cal\\data.bin\"");
    scpi("MMEM:DEL \"C:\\Cal\\data.bin\"");
    scpi("MMEM:MDIR \"C:\\Cal\"");
    EXPECT_EQ(
        "-256,\"File name not found; \"C:\\Cal\\data.bin\" does not exist\"\n"
        "-257,\"File name error; \"C:\\Cal\" exists\"\n",
        errors());
}

}  // namespace
