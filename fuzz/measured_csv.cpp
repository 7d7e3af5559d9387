// A raw measured-data CSV as `reprocess` and `plot` read it, against a fixed band plan and
// power ladder. A file read in full is written again, read again and written again: both
// writings must be the same bytes.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/CompressionData.h"
#include "engine/MeasuredDataImport.h"
#include "platform/ScriptedOperatorUi.h"

namespace {

void planOf(engine::CCompressionData& store) {
    store.setFrequencies({10e6, 600e6, 1.25e9, 26.5e9}, {});
    store.setPowerLevels({-30, -28, -26.5});
}

std::string written(const engine::CCompressionData& store, const std::string& tag) {
    store.writeAllMeasuredData(tag, fuzzsupport::scratchPath(""));
    std::ifstream in(fuzzsupport::scratchPath(engine::CCompressionData::measuredDataFileName(tag)),
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto path = fuzzsupport::writeScratch("input.csv", text);
    platform::ScriptedOperatorUi ui;
    engine::CCompressionData store(ui);
    planOf(store);
    try {
        engine::readAllMeasuredData(store, path);
    } catch (const std::string& error) {
        if (error.empty()) {
            fuzzsupport::mismatch("an empty error text", text, "");
        }
        return 0;
    }
    const std::string once = written(store, "first");
    engine::CCompressionData again(ui);
    planOf(again);
    fuzzsupport::mustRead("measured data", [&] {
        engine::readAllMeasuredData(
            again,
            fuzzsupport::scratchPath(engine::CCompressionData::measuredDataFileName("first")));
    });
    fuzzsupport::expectSame("measured data written twice", once, written(again, "second"));
    return 0;
}
