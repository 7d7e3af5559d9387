// Every way the proxy refuses a call or a reply, each on a fresh analyzer: the error text
// names what was wrong.

#include "ProxyFixture.h"

namespace {

using fakeanalyzer::FakeAnalyzer;
using fakeanalyzer::FakeMeasurement;

// One refusal case: how to alter the fake analyzer, what to call on the proxy, and the exact error
// text expected.
struct Refusal {
    const char* what;
    // Run preparecal before act.
    bool prepare;
    // May be empty; the loop only calls it when set.
    std::function<void(FakeAnalyzer&)> arrange;
    std::function<void(CNetworkAnalyzer&)> act;
    // Compared whole against the thrown message, so any change to the wording fails the case.
    std::string error;
};

// The analyzer lists "measmag" (21 points) with this read status and delivered point count.
std::function<void(FakeAnalyzer&)> measmag(long status, long delivered = -1) {
    // Replaces the application's whole item list, so "measmag" is the only measurement listed;
    // only the "points delivered" case passes a count other than -1.
    return [=](FakeAnalyzer& fake) {
        auto measurement = std::make_shared<FakeMeasurement>(fake.log, "measmag", "A,PORT 1");
        measurement->status = status;
        measurement->deliveredPoints = delivered;
        fake.application->items = {measurement};
    };
}

// The proxy refreshes its measurement table before reading, so it sees the measurements that
// arrange set up; the default buffer of 21 matches the channel's points after preparation.
std::function<void(CNetworkAnalyzer&)> read(const std::string& name, const std::string& format,
                                            std::size_t buffer = 21) {
    return [=](CNetworkAnalyzer& proxy) {
        std::vector<float> trace(buffer);
        proxy.refreshmeasurements();
        proxy.readdata(name, format, trace);
    };
}

// Each pair scripts one reply, so a case can replace the answer to several queries.
std::function<void(FakeAnalyzer&)> replies(
    std::vector<std::pair<std::string, std::string>> commandReplies) {
    return [=](FakeAnalyzer& fake) {
        for (const auto& [command, reply] : commandReplies) {
            fake.parser->reply(command, {reply});
        }
    };
}

const auto readModel = [](CNetworkAnalyzer& proxy) { proxy.readmodel(true); };

// Expected when the analyzer's channel object cannot be used as a channel.
const std::string kMismatch =
    "The 770x.tlb in use on the box does not match the file used during the build";

}  // namespace

// Every entry gets its own fake analyzer, so no case depends on what an earlier one left behind.
TEST(ProxyRefusals, EachNamesWhatWasWrong) {
    const std::vector<double> four{1e6, 1e8, 1e9, 1e10};
    // The 81-character command is cut to 80 characters plus "..." in its message, and calling
    // setcwfrequency before preparation fails on the check for an active channel.
    const Refusal refusals[] = {
        {"no back end", false, nullptr,
         [](CNetworkAnalyzer&) {
             // Nothing is registered under "nowhere", so building the proxy is itself the failing
             // call.
             platform::ScriptedOperatorUi ui;
             platform::VirtualClock clock;
             CNetworkAnalyzer("nowhere", ui, clock);
         },
         "The software driver\r\nassociated with that com object was not found or could not be "
         "properly loaded."},
        {"no parser", false, [](FakeAnalyzer& fake) { fake.application->parser = nullptr; },
         readModel, "could not create TVA SCPI Parser: the analyzer cannot be sent \"*IDN?\""},
        {"long command, no parser", false,
         [](FakeAnalyzer& fake) { fake.application->parser = nullptr; },
         [](CNetworkAnalyzer& proxy) { proxy.sendscpi(std::string(81, 'X')); },
         "could not create TVA SCPI Parser: the analyzer cannot be sent \"" + std::string(80, 'X') +
             "...\""},
        {"path item without a value", true, nullptr,
         [](CNetworkAnalyzer& proxy) { proxy.setpathelement("Src1Out1,Low/PathB/ADialog"); },
         "CNetworkAnalyzer::setpathelement: the item \"PathB\" of \"Src1Out1,Low/PathB/ADialog\" "
         "is not an element name, a comma and a value"},
        {"no current measurement", false,
         [](FakeAnalyzer& fake) { fake.application->current = nullptr; },
         [](CNetworkAnalyzer& proxy) { proxy.readcurrentvalue("LOGMAG"); },
         "CNetworkAnalyzer: the analyzer application has no current measurement"},
        {"link lost", false, [](FakeAnalyzer& fake) { fake.parser->failingCommand = "*IDN?"; },
         readModel, "link to the analyzer lost"},
        {"channel before preparation", false, nullptr,
         [](CNetworkAnalyzer& proxy) { proxy.setcwfrequency(1e9); }, "m_pActiveChannel != NULL"},
        {"object that is no channel", false,
         [](FakeAnalyzer& fake) {
             // A bare automation::Object stands where the channel should be, so preparation stops
             // with kMismatch.
             fake.application->channel = std::make_shared<automation::Object>();
         },
         [](CNetworkAnalyzer& proxy) { proxy.preparecal(); }, kMismatch},
        {"segments beyond a list", true, nullptr,
         [&](CNetworkAnalyzer& proxy) {
             // The third list holds only 1 and 2, so segments 1 to 3 overrun it, and the message
             // names that shortest length of 2.
             proxy.setsegments(four, four, {1, 2}, four, four, 1, 3);
         },
         "CNetworkAnalyzer::setsegments: segments 1 to 3 do not fit the segment lists (shortest "
         "list has 2 entries)"},
        {"identification without commas", false, replies({{"*IDN?", "Maker T3872A"}}), readModel,
         "CNetworkAnalyzer::readmodel cannot find the model field in the *IDN? reply \"Maker "
         "T3872A\" (maker, model, serial, firmware expected)"},
        {"options unquoted", false, replies({{"*opt?", "010,080"}}),
         [](CNetworkAnalyzer& proxy) { proxy.readoptions(true); },
         "CNetworkAnalyzer::readoptions cannot find the quoted option list in the *opt? reply "
         "\"010,080\""},
        {"millimetre-wave base model", false,
         replies({{"*IDN?", "Maker,T3112B,1,2"},
                  {"SYST:CONF:MWAV:CONF:CAT?", "\"Default,Broadband\""},
                  {"SYST:CONF:MWAV:CONF:ACT?", "\"Broadband\""}}),
         [](CNetworkAnalyzer& proxy) {
             // Reading the model first makes T3112B known, so readoptions then judges the
             // millimetre-wave configuration against it.
             proxy.readmodel(true);
             proxy.readoptions(true);
         },
         "CNetworkAnalyzer::readoptions T3112Bis not a recognized base TVA model for T3951A"},
        {"error queue reply", false, replies({{"SYST:ERR?", "No error"}}),
         [](CNetworkAnalyzer& proxy) {
             // "No error" has no code and comma in front, so the reply cannot be split.
             std::string errors;
             proxy.checkerrors(errors);
         },
         "CNetworkAnalyzer::checkerrors cannot read the SYST:ERR? reply \"No error\" (code, "
         "comma, message expected)"},
        {"trace format", true, measmag(0), read("measmag", "dB"),
         "CNetworkAnalyzer::readdata DBIs not a recognized format"},
        {"measurement name", true, measmag(0), read("measMag", "logMag"),
         "CNetworkAnalyzer::readdata LOGMAG of measurement \"measMag\": no such measurement among "
         "the 1 last listed by the analyzer"},
        {"read status", true, measmag(-2147467259), read("measmag", "phase"),
         "CNetworkAnalyzer::readdata PHASE of measurement \"measmag\" failed with status "
         "-2147467259"},
        {"buffer", true, measmag(0), read("measmag", "LOGMAG", 20),
         "CNetworkAnalyzer::readdata LOGMAG of measurement \"measmag\": the buffer holds 20 "
         "values, the channel has 21 points"},
        {"points delivered", true, measmag(0, 30), read("measmag", "LOGMAG"),
         "CNetworkAnalyzer::readdata LOGMAG of measurement \"measmag\": the analyzer delivered 30 "
         "points, the buffer holds 21"},
        {"listed object", true,
         [](FakeAnalyzer& fake) {
             // Data without a measurement to name it is refused as an empty object would be.
             struct DataOnly : automation::MeasurementData {
                 // Offers trace data but is no measurement, so it is refused as the first of the
                 // two listed items.
                 long readData(int, int, long&, std::span<float>) override { return 0; }
             };
             fake.application->items = {
                 std::make_shared<DataOnly>(),
                 std::make_shared<FakeMeasurement>(fake.log, "measmag", "A,PORT 1")};
         },
         [](CNetworkAnalyzer& proxy) { proxy.refreshmeasurements(); },
         "CNetworkAnalyzer::refreshmeasurements: measurement 1 of 2 offers no measurement data"},
        {"collection", true, [](FakeAnalyzer& fake) { fake.application->offersCollection = false; },
         [](CNetworkAnalyzer& proxy) { proxy.refreshmeasurements(); },
         "CNetworkAnalyzer::refreshmeasurements: the analyzer application offers no measurement "
         "collection"},
    };
    // Each case gets a fresh fake, registration, operator UI and clock.
    for (const Refusal& refusal : refusals) {
        FakeAnalyzer fake;
        // Registers the fake application under the name "fake", which the proxy below is built
        // with.
        fakeanalyzer::BackendRegistration registration{"fake", fake.application};
        platform::ScriptedOperatorUi ui;
        // Every operator question is answered Ok.
        ui.answerAll(platform::Answer::Ok);
        platform::VirtualClock clock;
        // Arranging comes before the proxy is built, so the proxy meets the altered fake from the
        // start.
        if (refusal.arrange) {
            refusal.arrange(fake);
        }
        CNetworkAnalyzer proxy("fake", ui, clock);
        if (refusal.prepare) {
            proxy.preparecal();
        }
        // The case's label is printed with a failure, so the failing entry can be told apart from
        // the others.
        EXPECT_EQ(errorOf([&] { refusal.act(proxy); }), refusal.error) << refusal.what;
    }
}
