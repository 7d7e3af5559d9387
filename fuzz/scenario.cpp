// A simulator scenario file: parsed, then an instrument built from it in a fresh state
// folder, as `rcvrchar --simulate` does. The input is the JSON text.

#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "sim/Instrument.h"
#include "sim/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzzsupport::refusedClearly([&] {
        sim::Scenario scenario = sim::Scenario::fromJson(text);
        for (const auto& name : scenario.receiverNames()) {
            if (!scenario.hasReceiver(name)) {
                fuzzsupport::mismatch("a listed receiver the scenario does not have", name, "");
            }
            scenario.receiver(name);
        }
        const auto state = fuzzsupport::scratchPath("state");
        std::filesystem::remove_all(state);
        sim::Instrument instrument(std::move(scenario), state, nullptr);
    });
    return 0;
}
