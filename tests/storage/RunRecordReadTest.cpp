#include <gtest/gtest.h>

#include "ErrorOf.h"
#include "TempDir.h"
#include "storage/RunRecord.h"

namespace {

// A record that cannot be used says which file and why, before anything of it is shown; a
// written record's end time reads back as its end time.
TEST(RunRecordRead, RefusesMissingNewerAndMalformedRecordsAndReadsBackTheEndTime) {
    testsupport::TempDir dir;
    const auto file = dir / "run.json";
    const auto read = [&] { return testsupport::errorOf([&] { storage::readRunRecord(file); }); };
    EXPECT_EQ("Cannot open the run record " + file.string(), read());
    testsupport::writeFile(file, R"({"version": 2})");
    EXPECT_EQ("The run record " + file.string() + " has version 2; this rcvrchar reads version 1",
              read());
    testsupport::writeFile(file, R"({"version": 1, "instrument": {}})");
    EXPECT_EQ(0u, read().find("The run record " + file.string() + " cannot be read: "));
    storage::RunRecord written;
    written.ended = "now";
    testsupport::writeFile(file, storage::runRecordJson(written));
    EXPECT_EQ(storage::readRunRecord(file).ended, "now");
}

}  // namespace
