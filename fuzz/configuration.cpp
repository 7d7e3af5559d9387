// RcvrChar.dat as a dialog reads it: the sequence for a model and its options, then the run
// constants, ladders and band plan built from it. The first byte chooses the model and
// options; the rest is the file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "config/T3872Acomcal.h"
#include "engine/CompressionData.h"
#include "engine/TestParameters.h"
#include "platform/ScriptedOperatorUi.h"

namespace {

struct Setting {
    const char* model;
    std::vector<std::string> options;
};

const Setting settings[] = {
    {"T3872A", {"010", "080"}},
    {"T3872A", {"No Options"}},
    {"T3871A", {"210"}},
    {"T3951A", {"010", "402"}},
};

// The band walk of a run; a configuration naming many bands is walked only in part here.
void walkBands(CT3872Acomcal& config) {
    int walked = 0;
    for (bool more = config.FirstBand(); more && walked < 64; more = config.NextBand()) {
        ++walked;
        fuzzsupport::refusedClearly([&] { config.GetBandDefaults(); });
    }
}

void buildRun(CT3872Acomcal& config, const std::vector<std::string>& names) {
    const auto constants = engine::readRunConstants(config);
    platform::ScriptedOperatorUi ui;
    for (const auto& name : names) {
        fuzzsupport::refusedClearly([&] {
            const auto setup = engine::chooseReceiverSetup(constants, name, "Port-Search");
            engine::requireLevels(setup);
            engine::referencePower(config, setup);
            config.SetLFEMode(setup.lfe);
            engine::CCompressionData store(ui);
            store.loadTestParameters(config, setup.firstBand);
            store.setPowerLevels(*setup.ladder);
        });
    }
}

// Each use of the configuration on its own, so that one refusing it hides no other.
void read(const Setting& setting, const std::string& path) {
    CT3872Acomcal config;
    config.SetModel(setting.model);
    config.SetOptions(setting.options);
    config.ReadSequence(path);
    std::vector<std::string> names;
    for (const auto& calibration : config.GetCalibrations()) {
        names.push_back(calibration.GetName());
    }
    fuzzsupport::refusedClearly([&] { config.StepCount(names); });
    fuzzsupport::refusedClearly([&] { walkBands(config); });
    fuzzsupport::refusedClearly([&] { buildRun(config, names); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const Setting& setting = settings[data[0] % std::size(settings)];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string path = fuzzsupport::writeScratch("RcvrChar.dat", text).string();
    fuzzsupport::refusedClearly([&] { read(setting, path); });
    return 0;
}
