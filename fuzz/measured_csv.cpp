// A raw measured-data CSV as `reprocess` and `plot` read it, against a fixed band plan and
// power ladder. Read in parts, or streamed in parts from a file, it must read as in one part:
// the same readings or the same first fault. Judged as it is read, it must judge as it does read
// whole. A file read in full is written again, read again and written again: both writings
// must be the same bytes.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/CompressionData.h"
#include "engine/MeasuredDataImport.h"
#include "engine/MeasuredDataStream.h"
#include "platform/ScriptedOperatorUi.h"
#include "storage/ResultProcessing.h"

namespace {

using Table = engine::CCompressionData::Table;

void planOf(engine::CCompressionData& store) {
    store.setLimits({10.0, 2.0, 0.8f, 27e9, false, false});
    store.setFrequencies({10e6, 600e6, 1.25e9, 26.5e9}, {});
    store.setPowerLevels({-30, -28, -26.5});
}

// The readings' bits, so that a NaN equals itself.
std::string bitsOf(const engine::CCompressionData& store) {
    std::string bits;
    for (const Table* table : {&store.testMag(), &store.ratioMag(), &store.phase()}) {
        for (const auto& row : *table) {
            bits.append(reinterpret_cast<const char*>(row.data()), row.size() * sizeof(float));
            bits += '|';
        }
        bits += '/';
    }
    return bits;
}

// The first fault, or the readings.
std::string readIn(std::string_view text, unsigned parts) {
    platform::ScriptedOperatorUi ui;
    engine::CCompressionData store(ui);
    planOf(store);
    try {
        engine::parseAllMeasuredData(store, text, "input.csv", parts);
    } catch (const std::string& error) {
        if (error.empty()) {
            fuzzsupport::mismatch("an empty error text", text, "");
        }
        return "error: " + error;
    }
    return bitsOf(store);
}

std::string scratchText(const std::string& name) {
    std::ifstream in(fuzzsupport::scratchPath(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string written(const engine::CCompressionData& store, const std::string& tag) {
    store.writeAllMeasuredData(tag, fuzzsupport::scratchPath(""));
    return scratchText(engine::CCompressionData::measuredDataFileName(tag));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string whole = readIn(text, 1);
    for (unsigned parts : {2u, 3u, 7u}) {
        fuzzsupport::expectSame("read in parts", whole, readIn(text, parts));
    }
    const auto path = fuzzsupport::writeScratch("input.csv", text);
    platform::ScriptedOperatorUi ui;
    for (unsigned parts : {1u, 3u}) {
        engine::CCompressionData streamed(ui);
        planOf(streamed);
        if (engine::streamAllMeasuredData(streamed, path, parts, 160)) {
            fuzzsupport::expectSame("streamed in parts", whole, bitsOf(streamed));
        }
    }
    if (whole.starts_with("error: ")) {
        return 0;
    }
    engine::CCompressionData store(ui);
    planOf(store);
    fuzzsupport::mustRead("measured data", [&] { engine::readAllMeasuredData(store, path); });
    // Judged as it is read, the file judges as it does read whole.
    ui.badData({platform::BadDataChoice::Retest});
    const auto judged = storage::judgeResults(store, "A", false, fuzzsupport::scratchPath("a"), ui);
    for (unsigned parts : {1u, 3u}) {
        auto blocks = engine::judgeWhileStreaming(store, path, 4, true, parts, 160);
        if (blocks) {
            ui.badData({platform::BadDataChoice::Retest});
            const auto streamed = storage::judgeResults(
                store, "A", false, fuzzsupport::scratchPath("b"), ui, std::move(*blocks));
            fuzzsupport::expectSame("judged as read", judged.image.bytes(), streamed.image.bytes());
            fuzzsupport::expectSame("raw text judged as read", scratchText("a"), scratchText("b"));
        }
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
