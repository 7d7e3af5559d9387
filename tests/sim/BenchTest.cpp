#include <gtest/gtest.h>

#include "SimFixture.h"
#include "platform/ScriptedOperatorUi.h"
#include "sim/BenchInstructions.h"
#include "sim/Instrument.h"
#include "sim/ReceiverPhysics.h"
#include "sim/SimulatedBench.h"

namespace {

using simtest::SimFixture;

TEST(BenchInstructions, ReadsEveryKindOfConnectionInstruction) {
    const std::pair<const char*, const char*> cases[] = {
        {"Connect cable to PORT 1.\r\nConnect ** 20 ** pad to cable.\r\nConnect pad to "
         "\"RCVR R1 IN\"",
         "R1@1/20;"},
        {"Connect cable to PORT 2.\r\nConnect one port of Lossy Delay Line 40317-11012 to "
         "cable.\r\nConnect other port of Delay Line directly to \"RCVR R2 IN\"",
         "R2@2/21;"},
        {"Connect cable from PORT 3 to \"RCVR C IN\" (with no pad).", "C@3/0;"},
        {"Remove front panel jumper from port \"RCVR R1 IN\".\r\nConnect 10 dB pad between "
         "\"RCVR R1 IN\" and \"SRC OUT\" connector.\r\nConnect cable to Port 1.\r\n\r\nConnect "
         "6dB pad to cable.\r\nRemove front panel jumper from port \"RCVR A IN\".\r\nConnect "
         "pad to \"RCVR A IN\".\r\n",
         "R1@1/10;A@1/6;"},
        {"Connect cable to Port 4.\r\n\r\nRemove front panel jumper from port \"RCVR D "
         "IN\".\r\nConnect other end of cable to \"RCVR D IN\".\r\n",
         "D@4/0;"},
        {"Please wait.", ""}};
    for (const auto& [instruction, expected] : cases) {
        std::string text;
        for (const auto& c : sim::readConnectionInstructions(instruction)) {
            text += c.receiver + "@" + std::to_string(c.port) + "/" + std::to_string(int(c.padDb)) +
                    ";";
        }
        EXPECT_EQ(expected, text) << instruction;
    }
    EXPECT_EQ("C", sim::receiverOfConnectionComplaint(
                       "Receiver C In does not seem to be connected to source Port 3\nPlease "
                       "check connection\nRetry? (no will continue)")
                       .value());
    for (const auto& [name, receiver] :
         {std::pair{"R3 LOW FREQUENCY EXTENSION", "R3"}, {"R2_LFE", "R2"}, {"B", "B"}}) {
        EXPECT_EQ(receiver, sim::instrumentReceiver(name));
    }
}

// The connection and power-ratio checks as the engine runs them; the bench faults are rows of
// the console's fault matrix.
class Bench : public SimFixture {
  protected:
    void startBench(const std::string& scenario) {
        start(scenario);
        m_bench = std::make_unique<sim::SimulatedBench>(m_operator, *m_analyzer);
        m_operator.answerAll(platform::Answer::Ok);
    }
    void instruct(const std::string& text) {
        m_bench->messageBox({text, "Connections", platform::Buttons::Ok, platform::BoxNone});
    }
    // measmag of the receiver and measratio, CW at the source power of the port.
    void define(const std::string& receiver, const std::string& ratio, int port) {
        scpi("CALC:PAR:DEL:ALL");
        scpi("CALC:PAR:DEF:EXT \"measmag\",\"" + receiver + "," + std::to_string(port) + "\"");
        scpi("CALC:PAR:DEF:EXT \"measratio\",\"" + ratio + "," + std::to_string(port) + "\"");
        channel()->setSweepType(3);
        m_port = port;
    }
    float reading(const std::string& name, double sourceDbm) {
        scpi("SOUR:POW " + std::to_string(sourceDbm) + ",\"PORT " + std::to_string(m_port) + "\"");
        channel()->setContinuousSweep(true);
        return read(name)[0];
    }
    bool connectionCheckPasses() {
        return reading("measmag", -5.0) - reading("measmag", -10.0) >= 2.0;
    }

    platform::ScriptedOperatorUi m_operator;
    std::unique_ptr<sim::SimulatedBench> m_bench;
    int m_port = 1;
};

TEST_F(Bench, HealthyCablingPassesEveryCheck) {
    startBench("{}");
    instruct(
        "Connect cable to PORT 1.\r\nConnect ** 20 ** pad to cable.\r\nConnect pad to "
        "\"RCVR R1 IN\"");
    EXPECT_DOUBLE_EQ(20.0, m_analyzer->instrument().connectionOf("R1").lossDb);
    define("R1", "R1/A", 1);
    EXPECT_TRUE(connectionCheckPasses());
    EXPECT_NEAR(20.0, reading("measratio", -25.0), 0.05);
    // Moving the cable on gives R1 its jumper back.
    instruct("Connect cable from PORT 1 to \"RCVR A IN\" (with no pad).");
    EXPECT_DOUBLE_EQ(0.0, m_analyzer->instrument().connectionOf("R1").lossDb);
    EXPECT_EQ(1, m_analyzer->instrument().connectionOf("A").port);
}

}  // namespace
