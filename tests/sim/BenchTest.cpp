// The operator's cabling as the bench reads it. The checks the engine makes through the
// bench pass in every end-to-end run; the bench faults are rows of the console's fault matrix.

#include <gtest/gtest.h>

#include "sim/BenchInstructions.h"

namespace {

TEST(BenchInstructions, ReadsEveryKindOfConnectionInstruction) {
    // Each instruction is paired with the connections it must yield, written receiver@port/pad.
    // The port may be spelled "Port", a lossy delay line comes out as a 21 dB pad, and "(with no
    // pad)" gives 0. One instruction may yield two connections, a pad with no port gives port 0,
    // and text with no connection yields nothing.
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
        {"Connect pad to \"RCVR B IN\".", "B@0/0;"},
        {"Please wait.", ""}};
    for (const auto& [instruction, expected] : cases) {
        std::string text;
        for (const auto& c : sim::readConnectionInstructions(instruction)) {
            // padDb is truncated to a whole number here, so only whole-dB pads are compared.
            text += c.receiver + "@" + std::to_string(c.port) + "/" + std::to_string(int(c.padDb)) +
                    ";";
        }
        // Streaming the instruction names the failing case.
        EXPECT_EQ(expected, text) << instruction;
    }
    // instrumentReceiver reduces a long or suffixed receiver name to its short name and leaves a
    // short name unchanged.
    for (const auto& [name, receiver] :
         {std::pair{"R3 LOW FREQUENCY EXTENSION", "R3"}, {"R2_LFE", "R2"}, {"B", "B"}}) {
        EXPECT_EQ(receiver, sim::instrumentReceiver(name));
    }
}

}  // namespace
