/*
 * Reads the run's power constants from the configuration and builds three power ladders from them:
 * test, low-frequency extension and reference. Each ladder gets a text naming the keys and values
 * behind it. For each receiver name, the code then picks which ladder, first band, search mode and
 * reference power apply. chooseReceiverSetup keeps a pointer into the RunConstants it is given, so
 * those constants must outlive the setup. requireLevels reports an empty ladder by throwing a
 * string.
 */
#include "engine/TestParameters.h"

#include <cmath>

#include "config/NAData.h"
#include "config/NumberText.h"
#include "platform/NumberText.h"

namespace engine {

namespace {

// A ladder longer than this is a configuration mistake (a step near zero), not a test.
constexpr double kMaxLadderLevels = 100000;

std::string ladderText(const std::string& startKey, double start, const std::string& stopKey,
                       double stop, const std::string& stepKey, double step) {
    return startKey + " " + platform::generalText(start) + ", " + stopKey + " " +
           platform::generalText(stop) + ", " + stepKey + " " + platform::generalText(step);
}

}  // namespace

std::vector<double> powerLadder(double start, double stop, double step) {
    // The level count includes both ends, and the 0.00001 of slack keeps a quotient such as
    // 6.9999999 from truncating to one level too few. For example, start -30, stop 0 and step 5
    // give 7.00001, which becomes 7 levels: -30, -25, ..., 0.
    const double count = (stop - start) / step + 1.00001;
    std::vector<double> ladder;
    // A stop before the start, or a NaN count (step 0 with stop equal to start), fails the first
    // test. A near-zero step gives a huge or infinite count, which fails the second. Either way
    // the ladder is empty.
    if (!(count >= 1) || count > kMaxLadderLevels) {
        return ladder;
    }
    const auto levels = static_cast<std::size_t>(count);
    ladder.reserve(levels);
    // Each level is reached by repeated addition, so a level can differ from start + i*step by
    // rounding.
    double power = start;
    for (std::size_t i = 0; i < levels; ++i) {
        ladder.push_back(power);
        power += step;
    }
    return ladder;
}

RunConstants readRunConstants(CNAData& config) {
    RunConstants constants;
    constants.minband = TruncateToInt(config.GetConstant("minband"), "minband");
    if (config.HasConstant("LFEminband")) {
        constants.lfeMinband = TruncateToInt(config.GetConstant("LFEminband"), "LFEminband");
    }
    const double testStart = config.GetConstant("teststartpower");
    const double testStop = config.GetConstant("teststoppower");
    // Without LFEteststoppower the extension ladder runs from the test start power up to 0.
    double lfeStop = 0.0;
    if (config.HasConstant("LFEteststoppower")) {
        lfeStop = std::trunc(config.GetConstant("LFEteststoppower"));
    }
    const double testStep = config.GetConstant("testpowerstep");
    constants.rchannelMinband =
        TruncateToInt(config.GetConstant("RChannel_minband"), "RChannel_minband");
    const double refMin = config.GetConstant("RChannelPwr_TstMin");
    const double refMax = config.GetConstant("RChannelPwr_TstMx");
    const double refStep = config.GetConstant("RChannelPwr_TstStep");

    constants.testLadder = powerLadder(testStart, testStop, testStep);
    constants.lfeLadder = powerLadder(testStart, lfeStop, testStep);
    constants.referenceLadder = powerLadder(refMin, refMax, refStep);
    constants.testKeys = ladderText("teststartpower", testStart, "teststoppower", testStop,
                                    "testpowerstep", testStep);
    constants.lfeKeys = ladderText("teststartpower", testStart, "LFEteststoppower", lfeStop,
                                   "testpowerstep", testStep);
    constants.referenceKeys = ladderText("RChannelPwr_TstMin", refMin, "RChannelPwr_TstMx", refMax,
                                         "RChannelPwr_TstStep", refStep);
    return constants;
}

bool isReferenceReceiver(const std::string& name) {
    return name.find('R') != std::string::npos;
}

std::string receiverLabel(const std::string& name) {
    // When the suffix is absent, find returns npos and the whole name is kept.
    return name.substr(0, name.find(" LOW FREQUENCY EXTENSION"));
}

ReceiverSetup chooseReceiverSetup(const RunConstants& constants, const std::string& name,
                                  const std::string& runSearchMode) {
    ReceiverSetup setup;
    setup.lfe = name.find("LOW FREQUENCY EXTENSION") != std::string::npos;
    // Every low-frequency-extension receiver counts as a reference receiver. It is forced into
    // Port-Search, so its portMode is always true.
    setup.reference = setup.lfe || isReferenceReceiver(name);
    setup.searchMode = setup.lfe ? std::string("Port-Search") : runSearchMode;
    // Any search mode that does not contain "Direct" is treated as port mode.
    setup.portMode = setup.searchMode.find("Direct") == std::string::npos;
    if (setup.lfe) {
        setup.ladder = &constants.lfeLadder;
        setup.ladderKeys = constants.lfeKeys;
        setup.firstBand = constants.lfeMinband;
    } else if (setup.reference && !setup.portMode) {
        setup.ladder = &constants.referenceLadder;
        setup.ladderKeys = constants.referenceKeys;
        setup.firstBand = constants.rchannelMinband;
    } else {
        setup.ladder = &constants.testLadder;
        setup.ladderKeys = constants.testKeys;
        setup.firstBand = constants.minband;
    }
    return setup;
}

double referencePower(CNAData& config, const ReceiverSetup& setup) {
    // Only a non-reference receiver in Direct mode reads refpower.
    if (setup.reference || setup.portMode) {
        return config.GetConstant("RChannelRef");
    }
    return config.GetConstant("refpower");
}

// Requires a setup from chooseReceiverSetup, whose ladder pointer is never null.
void requireLevels(const ReceiverSetup& setup) {
    if (setup.ladder->empty()) {
        throw std::string("The power ladder " + setup.ladderKeys + " has no levels");
    }
}

}  // namespace engine
