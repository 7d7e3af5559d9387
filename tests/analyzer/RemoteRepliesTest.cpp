// The LAN back end against replies a real instrument might send: each odd reply is refused
// with what was being read and what was wrong, and arguments the automation layer does not
// know are refused before anything is sent.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "DeviceTransport.h"
#include "ErrorOf.h"
#include "TempDir.h"
#include "analyzer/remote/RemoteApplication.h"
#include "analyzer/remote/RemoteDrive.h"
#include "analyzer/remote/RemoteProcessRunner.h"
#include "platform/PathMap.h"
#include "sim/SimulatedAnalyzer.h"

namespace {

using automation::queryInterface;

// Drives the LAN back end against the simulator's SCPI device through a transport whose replies
// can be rewritten.
class RemoteReplies : public ::testing::Test {
  protected:
    // The raw transport pointer is taken before ownership moves into the link; the application,
    // channel and drive all share that one link, which has a 10-second timeout.
    void SetUp() override {
        device = simulator.scpiDevice();
        auto transport = std::make_unique<testsupport::DeviceTransport>(*device);
        this->transport = transport.get();
        link = std::make_shared<remote::ScpiLink>(std::move(transport), std::chrono::seconds(10));
        app = queryInterface<automation::Application>(remote::makeApplication(link));
        channel = queryInterface<automation::Channel>(app->activeChannel());
        drive.emplace(link);
    }
    // The instrument's reply to messages that start with prefix becomes reply.
    void answer(std::string prefix, std::string reply) {
        // Each call replaces the previous hook, so only the latest prefix is rewritten. An empty
        // prefix matches every message and would empty every reply, but those cases are refused
        // before anything is sent.
        transport->rewriteReply = [prefix, reply](std::string_view message, std::string& out) {
            if (message.starts_with(prefix)) {
                out = reply;
            }
        };
    }
    // Queried anew on each call, so it reflects whatever the catalogue reply currently is.
    std::shared_ptr<automation::MeasurementCollection> collection() {
        return queryInterface<automation::MeasurementCollection>(app->measurements());
    }

    // Declared before the simulator, because members start in declaration order and the simulator
    // needs this path.
    testsupport::TempDir state;
    sim::SimulatedAnalyzer simulator{sim::Scenario::fromJson("{}"), state.path()};
    std::unique_ptr<scpi::Device> device;
    // Not owned here: the link owns the transport.
    testsupport::DeviceTransport* transport = nullptr;
    std::shared_ptr<remote::ScpiLink> link;
    std::shared_ptr<automation::Application> app;
    std::shared_ptr<automation::Channel> channel;
    std::optional<remote::RemoteDrive> drive;
};

TEST_F(RemoteReplies, OddRepliesAreRefusedWithWhatWasRead) {
    const std::function<void()> current = [&] { app->currentMeasurement(); };
    const std::function<void()> count = [&] { collection()->count(); };
    const std::function<void()> write = [&] { drive->write("C:\\f.bin", "abc"); };
    // Each case holds a reply prefix, the reply substituted for it, and the call expected to
    // refuse it. Examples: "1" has no name after it. "\"1,2\"" lists two measurements while the
    // name query still returns one name. Of the MMEM:TRAN? block replies, "#15abc" announces 5
    // bytes but holds 3, and "#13abcd" carries one byte too many. "#13abd" is a well-formed block
    // whose bytes differ from the "abc" written.
    const std::tuple<const char*, const char*, std::function<void()>> cases[] = {
        {"CALC:PAR:MNUM", "1", current},
        {"CALC:PAR:MNUM", "1x;\"m\"", current},
        {"CALC:PAR:MNUM", "1;m\"", current},
        {"SYST:MEAS:CAT", "\"1,0\"", count},
        {"SYST:MEAS:CAT", "\"1;2\"", count},
        {"SYST:MEAS:CAT", "\"1,2\"", count},
        {"SYST:MEAS:CAT", "\"1\x7f\"", count},
        {"MMEM:CAT", "0,0,\"f,FILE,99999999999999999999,x\"", [&] { drive->find("C:\\f"); }},
        {"MMEM:TRAN?", "#15abc", write},
        {"MMEM:TRAN?", "#13abcd", write},
        {"MMEM:TRAN?", "abc", write},
        {"MMEM:TRAN?", "#13abd", write},
        {"", "", [&] { channel->setSweepType(1); }},
        {"", "", [&] { channel->setAttenuatorMode(2, 2); }},
        {"", "", [&] { channel->setTriggerSetting(4); }},
        {"", "", [&] { channel->setTriggerSetting(-1); }},
        {"", "", [&] { app->setTriggerSetting(0); }},
        {"", "", [&] { app->setTriggerSetting(4); }},
    };
    // All messages are gathered into one string and compared once, so a diff shows every case
    // together.
    std::string errors;
    for (const auto& [prefix, reply, call] : cases) {
        answer(prefix, reply);
        errors += testsupport::errorOf(call) + "\n";
    }
    // Reading errors are prefixed with what was being read and from which resource.
    const std::string current1 = "reading the current measurement from TCPIP::sim::SOCKET: ";
    const std::string list = "reading the list of measurements from TCPIP::sim::SOCKET: ";
    const std::string back = "reading back the analyzer's file C:\\f.bin from TCPIP::sim::SOCKET: ";
    EXPECT_EQ(current1 + "the reply \"1\" is not a measurement number and name\n" + current1 +
                  "the reply \"1x;\"m\"\" is not a measurement number and name\n" + current1 +
                  "the reply \"1;m\"\" is not a measurement number and name\n" + list +
                  "the reply \"1,0\" is not a list of measurement numbers\n" + list +
                  "the reply \"1;2\" is not a list of measurement numbers\n"
                  "reading the names of measurements from TCPIP::sim::SOCKET: the reply "
                  "\"\"CH1_S11_1\"\" holds 1 names for 2 measurements\n" +
                  list + "the reply (4 bytes) is neither text nor a block\n" +
                  "listing the analyzer's folder C: from TCPIP::sim::SOCKET: the size "
                  "\"99999999999999999999\" of f is out of range\n" +
                  back + "the reply is not one block\n" + back + "the reply is not one block\n" +
                  back + "the reply is not one block\n" +
                  "Cannot write the characterization data file C:\\f.bin on TCPIP::sim::SOCKET: "
                  "the analyzer holds 3 bytes that differ from the 3 bytes sent\n"
                  "Channel.setSweepType(1) on TCPIP::sim::SOCKET: no sweep type 1\n"
                  "Channel.setAttenuatorMode(2,2) on TCPIP::sim::SOCKET: no attenuator mode 2\n"
                  "Channel.setTriggerSetting(4) on TCPIP::sim::SOCKET: no channel trigger setting "
                  "4\nChannel.setTriggerSetting(-1) on TCPIP::sim::SOCKET: no channel trigger "
                  "setting -1\nApplication.setTriggerSetting(0) on TCPIP::sim::SOCKET: no trigger "
                  "setting 0\nApplication.setTriggerSetting(4) on TCPIP::sim::SOCKET: no trigger "
                  "setting 4\n",
              errors);
}

// Listed measurements by position, names read afresh after the first, and trace reads that
// name no known location or format.
TEST_F(RemoteReplies, MeasurementsByPositionAndName) {
    auto measurements = collection();
    // Items are numbered from 1, and the default scenario lists one measurement, so positions 0
    // and 2 give null.
    EXPECT_EQ(nullptr, measurements->item(0));
    EXPECT_EQ(nullptr, measurements->item(2));
    auto first = measurements->item(1);
    auto measurement = queryInterface<automation::Measurement>(first);
    ASSERT_TRUE(measurement);
    EXPECT_EQ("CH1_S11_1", measurement->name());
    // The name is queried again on each call instead of being kept from the first read.
    answer("SYST:MEAS1:NAME?", "\"renamed\"");
    EXPECT_EQ("renamed", measurement->name());
    // Sweeps once so the measurement has a trace to read.
    channel->singleSweep();
    auto data = queryInterface<automation::MeasurementData>(first);
    std::vector<float> trace(3);
    long points = 3;
    // Location 1 and format 3 are each refused with status 0x57, while location 2 with format 14
    // reads and returns 0.
    EXPECT_EQ(0x57, data->readData(1, 1, points, trace));
    EXPECT_EQ(0x57, data->readData(2, 3, points, trace));
    EXPECT_EQ(0, data->readData(2, 14, points, trace));
    answer("SYST:MEAS1:NAME?", "\"\"");  // a name left empty is listed empty
    EXPECT_EQ("", queryInterface<automation::Measurement>(collection()->item(1))->name());
    // An empty catalogue means no measurements, not an error.
    answer("SYST:MEAS:CAT", "\"\"");
    EXPECT_EQ(0, collection()->count());
    // A current measurement numbered 0 with an empty name gives null.
    answer("CALC:PAR:MNUM", "0;\"\"");
    EXPECT_EQ(nullptr, app->currentMeasurement());
    // What follows a lone quote is no entry.
    answer("MMEM:CAT", "\"a\"\"b,FILE,5,x\",\"f,DIR,0,x\",\"c,d,FILE,7,x\",\"bad\"bad,FILE,9,x\"");
    EXPECT_EQ(5u, drive->find("C:\\a\"b").value().size);
    EXPECT_EQ(7u, drive->find("C:\\c,d").value().size);
    // The entry for f is a folder, so no file is found.
    EXPECT_FALSE(drive->find("C:\\f"));
    EXPECT_FALSE(drive->find("C:\\bad"));
    EXPECT_FALSE(drive->read("x"));
}

// The analyzer computer's "dir" and "del" over the LAN: blanks between their words may be
// tabs, and none need stand around a redirection.
TEST_F(RemoteReplies, DirAndDelTakeAFileNamedAfterATabOrBeforeARedirection) {
    // The file must exist before dir and del can act on it.
    drive->write("C:\\f.bin", "abc");
    platform::DrivePathMap paths(state.path());
    remote::RemoteProcessRunner processes(*drive, paths);
    // The redirection follows the file name with no blank between them.
    EXPECT_EQ(0, processes.runCommand("dir C:\\f.bin>l.txt"));
    // A tab alone separates del from the quoted path, and the file is removed.
    EXPECT_EQ(0, processes.runCommand("del\t\"C:\\f.bin\""));
    // The previous line already deleted the file, so this del reports 1.
    EXPECT_EQ(1, processes.runCommand("del \t\"C:\\f.bin\""));
}

}  // namespace
