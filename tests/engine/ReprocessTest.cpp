/*
 * Checks that judging a finished run's measured-data CSV again rebuilds the same image the run
 * stored. The `reprocess` helper builds a compression store the way the run does. It reads the run
 * constants, picks the receiver's setup, sets the LFE mode, loads the band plan and the power
 * ladder, then reads the CSV and sets the narrowband values. After that it judges the data. The
 * test compares record counts, header values, frequencies and all four points per record, allowing
 * for the CSV's rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SimRun.h"
#include "engine/MeasuredDataImport.h"
#include "engine/TestParameters.h"
#include "storage/ResultProcessing.h"
#include "storage/StoredImage.h"

namespace {

// Judges a run's CSV again as the reprocess command does, against the run's configuration.
storage::Judgement reprocess(enginetest::SimRun& sim, const std::string& receiver,
                             const std::filesystem::path& csv) {
    const auto constants = engine::readRunConstants(sim.config);
    const auto setup = engine::chooseReceiverSetup(constants, receiver, "Port-Search");
    // Set before loadTestParameters, because the band plan it loads depends on whether LFE mode is
    // on.
    sim.config.SetLFEMode(setup.lfe);
    platform::ScriptedOperatorUi ui;
    engine::CCompressionData store(ui);
    store.loadTestParameters(sim.config, setup.firstBand);
    store.setPowerLevels(*setup.ladder);
    engine::readAllMeasuredData(store, csv);
    store.setNarrowbandLoss(-3);
    store.setNarrowbandAtten("30");
    // The false flag means not millimetre-wave. The raw text goes under sim.dir, outside the work
    // directory, so the run's own files are left untouched.
    return storage::judgeResults(store, receiver, false, sim.dir / "raw.txt", ui);
}

}  // namespace

TEST(Reprocess, RebuildsTheRunImageFromItsCsv) {
    enginetest::SimRun sim;
    ASSERT_EQ(sim.run({"A", "R1"}), 0);
    storage::StorageContext context{*sim.analyzer, sim.ui, sim.clock, sim.paths, sim.log};
    // One test receiver and one reference receiver, so both the test ladder and the reference
    // ladder are reprocessed.
    for (const std::string name : {"A", "R1"}) {
        const auto stored = storage::readStoredImage(context, name);
        const auto again =
            reprocess(sim, name, sim.workDir() / ("RcvrChar_AllMeasuredData_" + name + ".csv"));
        ASSERT_TRUE(again.passed && again.accepted);
        const auto& image = again.image;
        // This is an assertion rather than an expectation, so the loop below never indexes past
        // the stored image's records.
        ASSERT_EQ(image.recordsPresent(), stored.recordsPresent()) << name;
        EXPECT_EQ(image.announcedRecords(), stored.announcedRecords());
        EXPECT_EQ(image.nameCharacters(), stored.nameCharacters());
        for (std::size_t r = 0; r < image.recordsPresent(); ++r) {
            EXPECT_EQ(image.frequency(r), stored.frequency(r));
            for (std::size_t k = 0; k < 4; ++k) {
                const auto a = image.point(r, k);
                const auto b = stored.point(r, k);
                // Equal to the CSV's 8 significant digits.
                EXPECT_NEAR(a.power, b.power, 1e-5 * std::max(1.0f, std::fabs(b.power)));
                // The tolerance is relative with a small floor: for b.value = -0.5 it is 1e-7 +
                // 1e-7 * 0.5 * 10 = 6e-7.
                EXPECT_NEAR(a.value, b.value, 1e-7 + 1e-7 * std::fabs(b.value) * 10);
                EXPECT_NEAR(a.phase, b.phase, 1e-6 * std::max(1.0f, std::fabs(b.phase)));
            }
        }
    }
}
