// Writes the raw measured-data CSV a run of one receiver would write for a configuration,
// with readings from the simulator's closed-form receiver and Gaussian noise drawn from a
// fixed seed, so that the reprocess benchmark's input is the same on every machine.
//
//   make_reprocess_input CONFIG MODEL RECEIVER OUT_DIR [SEED]

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "config/OptionReply.h"
#include "config/T3872Acomcal.h"
#include "engine/CompressionData.h"
#include "engine/TestParameters.h"
#include "platform/ErrorText.h"
#include "platform/ScriptedOperatorUi.h"
#include "sim/ReceiverPhysics.h"

namespace {

int generate(const std::string& configFile, const std::string& model, const std::string& receiver,
             const std::string& outDir, unsigned seed) {
    CT3872Acomcal config;
    config.SetModel(model);
    config.SetOptions(SplitOptionReply(""));
    config.ReadSequence(configFile);
    const auto constants = engine::readRunConstants(config);
    const auto setup = engine::chooseReceiverSetup(constants, receiver, "Port-Search");
    engine::requireLevels(setup);
    config.SetLFEMode(setup.lfe);

    platform::ScriptedOperatorUi ui;
    engine::CCompressionData store(ui);
    store.loadTestParameters(config, setup.firstBand);
    store.setPowerLevels(*setup.ladder);

    // A test receiver as the simulator models it by default, with a drifting, rippled knee.
    sim::ReceiverParameters physics;
    physics.psatSlopeDbPerGhz = 0.1;
    physics.psatRippleDb = 0.3;
    physics.noiseDb = 0.0005;
    constexpr double kPhaseNoisePerDb = 6.6;
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, physics.noiseDb);

    const auto& frequencies = store.getFrequencies();
    std::vector<float> test(frequencies.size()), ratio(frequencies.size()),
        phase(frequencies.size());
    for (std::size_t level = 0; level < setup.ladder->size(); ++level) {
        const double input = (*setup.ladder)[level];
        for (std::size_t f = 0; f < frequencies.size(); ++f) {
            const double c = sim::compressionDb(physics, input, frequencies[f]);
            test[f] = static_cast<float>(input + c + noise(random));
            ratio[f] = static_cast<float>(c + noise(random));
            phase[f] =
                static_cast<float>(physics.amPmDegPerDb * c + kPhaseNoisePerDb * noise(random));
        }
        store.putTrace("TestMag", test, static_cast<int>(level));
        store.putTrace("RatioMag", ratio, static_cast<int>(level));
        store.putTrace("Phase", phase, static_cast<int>(level));
    }
    store.writeAllMeasuredData(receiver, outDir);
    std::cout << frequencies.size() << " frequencies x " << setup.ladder->size()
              << " levels written to " << outDir << "/"
              << engine::CCompressionData::measuredDataFileName(receiver) << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::cerr << "usage: make_reprocess_input CONFIG MODEL RECEIVER OUT_DIR [SEED]\n";
        return 1;
    }
    try {
        return generate(
            argv[1], argv[2], argv[3], argv[4],
            argc == 6 ? static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10)) : 19u);
    } catch (...) {
        std::cerr << platform::currentErrorText() << "\n";
        return 1;
    }
}
