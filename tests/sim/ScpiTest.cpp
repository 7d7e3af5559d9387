// The simulator's own command handlers. Scenario error rules are a row of the console's
// fault matrix; the transcript is compared whole between an in-process and a served run.

#include <gtest/gtest.h>

#include "SimFixture.h"

namespace {

using simtest::SimFixture;

class Scpi : public SimFixture {
  protected:
    // Every test starts an analyzer whose scenario carries the options string "010,080".
    void SetUp() override { start(R"({"options": "010,080"})"); }
};

TEST_F(Scpi, ErrorsAreQueuedInOrderForBadCommands) {
    // An unknown header gives an empty reply and only queues an error.
    EXPECT_EQ("", scpi("BOGUS:COMMAND 1"));
    scpi("SENS:AVER:COUN abc");
    scpi("CALC:FUNCTION:TYPE WIDTH");
    // A second parameter to a single-valued setting is -108.
    scpi("SENS:AVER:COUN 5,6");
    scpi("*IDN");  // the command form of a query-only header
    // The queue returns errors oldest first, with the offending text in each message, and reads
    // 0,"No error" once empty.
    EXPECT_EQ("-113,\"Undefined header\"", nextError());
    EXPECT_EQ("-104,\"Data type error; number expected, got \"abc\"\"", nextError());
    EXPECT_EQ("-224,\"Illegal parameter value; statistic WIDTH\"", nextError());
    EXPECT_EQ("-108,\"Parameter not allowed\"", nextError());
    EXPECT_EQ("-113,\"Undefined header\"", nextError());
    EXPECT_EQ("0,\"No error\"", nextError());
}

TEST_F(Scpi, KeywordsMatchInShortAndLongFormAnyCase) {
    // Keywords match in long, short and mixed case. The element name and value match regardless of
    // case, and the value reads back upper-cased.
    scpi("SENSe:PATH:CONFig:ELEMent:STATe \"Port1RefMxr\",\"External\"");
    EXPECT_EQ("\"EXTERNAL\"", scpi("sens:path:conf:elem? \"PORT1REFMXR\""));
    scpi("SOUR:POW -25,\"PORT 2\"");
    EXPECT_EQ("-2.50000000000E+01", scpi("SOURce:POWer? \"Port 2\""));
    // Port powers are coupled after a preset; uncoupled, each port keeps its own.
    EXPECT_EQ("-2.50000000000E+01", scpi("SOUR:POW? \"PORT 1\""));
    // Once uncoupled, port 1 changes alone while port 2 keeps -25.
    scpi("SOUR:POW:COUP OFF");
    scpi("SOUR:POW -5,\"PORT 1\"");
    EXPECT_EQ("-5.00000000000E+00", scpi("SOUR:POW? \"PORT 1\""));
    EXPECT_EQ("-2.50000000000E+01", scpi("SOUR:POW? \"PORT 2\""));
    // 40 dBm is outside -90 to 20, and port 9 does not exist; both are queued as -222 in that
    // order.
    scpi("SOUR:POW 40,\"PORT 1\"");
    scpi("SOUR:POW -20,\"PORT 9\"");
    EXPECT_EQ("-222,\"Data out of range; source power -90 to 20 dBm\"", nextError());
    EXPECT_EQ("-222,\"Data out of range; port 9\"", nextError());
    EXPECT_EQ("0,\"No error\"", nextError());
}

TEST_F(Scpi, IfPathAndMissingPathElements) {
    // The preset IF path is WBF.
    EXPECT_EQ("\"WBF\"", scpi("SENS:PATH:CONF:ELEM? \"IFSIGPATHALL\""));
    scpi("SENS:PATH:CONF:ELEM \"IFSIGPATHALL\",\"NBF\"");
    EXPECT_EQ("\"NBF\"", scpi("SENS:PATH:CONF:ELEM? \"IFSIGPATHALL\""));
    scpi("SENS:PATH:CONF:ELEM \"IFSIGPATHALL\",\"XYZ\"");
    // Querying an unknown element returns an empty reply and queues -224 behind the error for XYZ.
    EXPECT_EQ("", scpi("SENS:PATH:CONF:ELEM? \"NBFATNE\""));
    EXPECT_EQ("-224,\"Illegal parameter value; IF path XYZ\"", nextError());
    EXPECT_EQ("-224,\"Illegal parameter value; no path element \"NBFATNE\"\"", nextError());
}

TEST_F(Scpi, MeasurementDefinitionsAreChecked) {
    // An unknown receiver E, an unknown reference R9 and port 7 are each refused. "A,PORT 1"
    // defines m, so defining m again fails with -200.
    scpi("CALC:PAR:DEF:EXT \"m\",\"E,1\"");
    scpi("CALC:PAR:DEF:EXT \"m\",\"A/R9,1\"");
    scpi("CALC:PAR:DEF:EXT \"m\",\"A,PORT 7\"");
    scpi("CALC:PAR:DEF:EXT \"m\",\"A,PORT 1\"");
    scpi("CALC:PAR:DEF:EXT \"m\",\"B,PORT 1\"");
    // Deleting an unknown name, and selecting trace 3, which holds no measurement, are both
    // refused.
    scpi("CALC:PAR:DEL \"nothing\"");
    scpi("DISP:WIND:TRACE3:SEL");
    EXPECT_EQ("-224,\"Illegal parameter value; unknown parameter \"E,1\"\"", nextError());
    EXPECT_EQ("-224,\"Illegal parameter value; unknown parameter \"A/R9,1\"\"", nextError());
    EXPECT_EQ("-224,\"Illegal parameter value; unknown parameter \"A,PORT 7\"\"", nextError());
    EXPECT_EQ("-200,\"Execution error; measurement \"m\" exists\"", nextError());
    EXPECT_EQ("-224,\"Illegal parameter value; no measurement named \"nothing\"\"", nextError());
    EXPECT_EQ("-221,\"Settings conflict; trace 3 shows no measurement\"", nextError());
    EXPECT_EQ("0,\"No error\"", nextError());
    // The catalog lists name and parameter pairs: the preset measurement first, then m with its
    // parameter as given.
    EXPECT_EQ("\"CH1_S11_1,S11,m,A,PORT 1\"", scpi("CALC:PAR:CAT?"));
}

}  // namespace
