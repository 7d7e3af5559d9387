// Judging a raw CSV again at 10,000 frequencies x 61 power levels: reading the CSV's bytes
// into the store on one thread and on two, then judging with the raw result file; and the file
// judged as it is read. bench/reprocess_vs_pandas.py times the whole command at full size.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/CompressionData.h"
#include "engine/MeasuredDataImport.h"
#include "platform/ScriptedOperatorUi.h"
#include "storage/ResultProcessing.h"

namespace {

// Each trace name therefore holds 10,000 x 61 = 610,000 values.
constexpr int kFrequencies = 10000;
constexpr int kLevels = 61;

// A single shared instance fills the store with synthetic traces, writes the CSV into dir and
// keeps its bytes in csv.
struct Fixture {
    platform::ScriptedOperatorUi ui;
    engine::CCompressionData store{ui};
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "rcvrchar-bench-reprocess";
    std::string csv;

    Fixture() {
        std::filesystem::create_directories(dir);
        store.setLimits({10.0, 2.0, 0.8f, 1e12, false, false});
        std::vector<double> frequencies(kFrequencies);
        for (int j = 0; j < kFrequencies; ++j) {
            // The step is 2e10 / 9999 ≈ 2.0002 MHz, so j = 0 gives 0.5 GHz and j = 9999 gives 20.5
            // GHz.
            frequencies[j] = 5e8 + j * (2e10 / (kFrequencies - 1.0));
        }
        store.setFrequencies(std::move(frequencies), {});
        std::vector<double> ladder(kLevels);
        for (int i = 0; i < kLevels; ++i) {
            // The ladder runs from -30 to 0 in steps of 0.5: i = 60 gives -30 + 30 = 0.
            ladder[i] = -30.0 + 0.5 * i;
        }
        store.setPowerLevels(ladder);
        // The three buffers are fully overwritten for each level before they are stored.
        std::vector<float> test(kFrequencies), ratio(kFrequencies), phase(kFrequencies);
        for (int i = 0; i < kLevels; ++i) {
            for (int j = 0; j < kFrequencies; ++j) {
                const double psat = 0.3 * std::sin(j * 1e-3) + 2e-4 * j;
                // The compression is c = -10 log10(1 + 10^((P - psat) / 10)). At j = 0, psat is 0:
                // input 0 gives c ≈ -3.01 and input -30 gives c ≈ -0.0043. TestMag is input + c,
                // RatioMag is c and Phase is 3c.
                const double c = -std::log10(1 + std::pow(10, (ladder[i] - psat) / 10)) * 10;
                test[j] = static_cast<float>(ladder[i] + c);
                ratio[j] = static_cast<float>(c);
                phase[j] = static_cast<float>(3 * c);
            }
            store.putTrace("TestMag", test, i);
            store.putTrace("RatioMag", ratio, i);
            store.putTrace("Phase", phase, i);
        }
        // The file is written once and then read whole into memory, so the parse benchmark times
        // parsing rather than disk reads.
        store.writeAllMeasuredData("A", dir);
        std::ifstream in(dir / engine::CCompressionData::measuredDataFileName("A"),
                         std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        csv = buffer.str();
    }
    // Because the fixture is a function-local static, this removal runs at program exit.
    ~Fixture() { std::filesystem::remove_all(dir); }
};

// The benchmarks call this before their loops, so building the fixture is never inside a timed
// loop.
Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_ParseMeasuredData(benchmark::State& state) {
    auto& data = fixture();
    for (auto _ : state) {
        // The argument is the thread count, 1 or 2, taken from the registered Arg values.
        engine::parseAllMeasuredData(data.store, data.csv, "bench.csv",
                                     static_cast<unsigned>(state.range(0)));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.csv.size()));
}
// Wall time: the parts run on threads of their own.
BENCHMARK(BM_ParseMeasuredData)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_JudgeWithRawFile(benchmark::State& state) {
    auto& data = fixture();
    // The store is parsed once before the loop, so each iteration times judging alone.
    engine::parseAllMeasuredData(data.store, data.csv, "bench.csv", 1);
    for (auto _ : state) {
        auto judgement =
            storage::judgeResults(data.store, "A", false, data.dir / "raw.txt", data.ui);
        benchmark::DoNotOptimize(judgement.image.wordCount());
    }
}
BENCHMARK(BM_JudgeWithRawFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reprocess's way: the file judged as it is read, on both cores, the raw result file written.
void BM_JudgeWhileReading(benchmark::State& state) {
    auto& data = fixture();
    const auto file = data.dir / engine::CCompressionData::measuredDataFileName("A");
    for (auto _ : state) {
        // This reads the file the fixture wrote to disk, not the in-memory csv.
        auto judged = engine::judgeAllMeasuredData(data.store, file, false, true);
        // The judgements made while reading are moved into judgeResults along with the store.
        auto judgement = storage::judgeResults(data.store, "A", false, data.dir / "raw.txt",
                                               data.ui, std::move(judged.value()));
        benchmark::DoNotOptimize(judgement.image.wordCount());
    }
    // csv holds the file's exact bytes, so its size is the number of bytes read in each iteration.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.csv.size()));
}
BENCHMARK(BM_JudgeWhileReading)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
