/*
 * Tests writing characterization images to the analyzer: which port data file each receiver maps
 * to, the port-file push with its waits and log lines, how SCPI errors are boxed and logged, what
 * a full disk leaves of files and backups, verified flash writes, reloading from flash, and the
 * flash command log. imageOf builds a deterministic test image, and FileSizeLimit stands in for a
 * full disk by lowering the process's file-size limit.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <optional>

#include "ErrorOf.h"
#include "SimBench.h"
#include "platform/ErrorText.h"
#include "storage/FlashTransfer.h"
#include "storage/PortDataFile.h"
#include "storage/StoredBackups.h"

using storage::RcvrCharImage;
using storagetest::SimBench;

namespace {

using testsupport::errorOf;

RcvrCharImage imageOf(const std::string& receiver, std::uint32_t records) {
    // The header comes first with the record count, then records at 1 GHz, 2 GHz and so on with
    // fixed triples, so equal arguments always give equal words.
    auto image = RcvrCharImage::withHeader(receiver, records, -2.5f, 30.0f);
    for (std::uint32_t i = 0; i < records; ++i) {
        image.appendRecord(
            1e9 * (i + 1),
            {{{-10, -0.05f, -0.1f}, {-9, -0.1f, -0.2f}, {-8, -0.2f, -0.4f}, {-7, -0.5f, -1.0f}}});
    }
    return image;
}

// Limits the size of files this process may write, as a full disk would, for one scope.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // SIGXFSZ is ignored, so a write past the limit fails with EFBIG ("File too large")
        // instead of ending the process.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Only the soft limit is lowered, which lets the destructor raise it back to the saved
        // value.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Restores in reverse order: first the limit, then the old handler.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

  private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

}  // namespace

// Where each receiver's file lies is read by the push, erase, catalog and export tests.
TEST(PortDataFile, NamesWithoutAPortAreRefused) {
    // The message below gives the accepted names as R1 to R4 and A to D; empty names, single
    // letters outside those, R0, R9 and two-letter names are all refused.
    for (const char* name : {"", "E", "AB", "R", "R0", "R9", "RX"}) {
        EXPECT_FALSE(storage::findPortDataFile("T3951A", name)) << name;
    }
    EXPECT_EQ(errorOf([] { storage::portDataFile("T3951A", "E"); }),
              "Receiver \"E\" has no port data file: it is neither a reference receiver R1 to R4 "
              "nor a test receiver A to D");
}

TEST(PushPortFile, WritesTheImageAndPushesItsPort) {
    SimBench bench(storagetest::kMillimetreWave);
    auto path = storagetest::portFile(2, "RcvrCharTest.dat");
    // The old content checks that the file is replaced whole rather than overwritten in place.
    testsupport::writeFile(bench.local(path), std::string(9000, 'x'));  // replaced whole
    auto image = imageOf("B", 3);
    auto waitedBefore = bench.clock.totalWaited();

    storage::pushPortFile(bench.context(), "B", image);

    EXPECT_EQ(testsupport::readFile(bench.local(path)), image.bytes());
    // The image goes through a .partial file, and none may remain after a successful write.
    EXPECT_FALSE(std::filesystem::exists(bench.local(path + ".partial")));
    EXPECT_EQ(bench.commands(), std::vector<std::string>{"diag:mm:data:push 2,0"});
    EXPECT_EQ(bench.logLines(),
              (std::vector<std::string>{"Initialized file", "diag:mm:data:push 2,0"}));
    EXPECT_TRUE(bench.ui.boxes().empty());
    // 2000 ms of settling after the push, plus 50 ms each for the push command and for the one
    // error-queue read that finds no error.
    EXPECT_EQ(bench.clock.totalWaited() - waitedBefore, std::chrono::milliseconds(2000 + 50 * 2));
}

TEST(PushPortFile, TwoAnalyzerErrorsShowInOneBoxAndInTheLog) {
    SimBench bench(std::string(storagetest::kMillimetreWave) + R"(, "faults": {"scpi_errors": [
        {"command": "diag:mm:data:push", "errors": ["-200,\"Execution error\"",
                                                    "-222,\"Data out of range\""]}]})");
    bench.ui.answer("SCPI Error Writing Flash", {platform::Answer::Ok});
    storage::pushPortFile(bench.context(), "A", imageOf("A", 2));
    auto boxes = bench.ui.boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Each error's numeric code is cut off, keeping the text from the comma onward, and the two
    // errors share one box, joined by a newline.
    EXPECT_EQ(boxes[0].box.text, ",\"Execution error\"\n,\"Data out of range\"");
    EXPECT_EQ(boxes[0].box.buttons, platform::Buttons::Ok);
    EXPECT_EQ(boxes[0].box.flags, platform::BoxSystemModal);
    EXPECT_EQ(bench.logLines(),
              (std::vector<std::string>{"Initialized file", "diag:mm:data:push 1,0",
                                        ",\"Execution error\"", ",\"Data out of range\""}));
}

TEST(PushPortFile, FullDiskKeepsTheOldFileWholeAndSendsNoPush) {
    SimBench bench(storagetest::kMillimetreWave);
    auto path = storagetest::portFile(1, "RcvrCharRef.dat");
    auto old = imageOf("R1", 1).bytes();
    testsupport::writeFile(bench.local(path), old);
    std::string text;
    {
        // The ten-record image is larger than 200 bytes, so writing it fails with File too large.
        FileSizeLimit limit(200);
        text = errorOf([&] { storage::pushPortFile(bench.context(), "R1", imageOf("R1", 10)); });
    }
    // The refusal names the file and the reason, leaves no partial file and pushes nothing.
    EXPECT_EQ(text, "Cannot write the characterization data file " + path + " (" +
                        bench.local(path).string() +
                        "): File too large; any earlier file of that name is left as it was");
    EXPECT_FALSE(std::filesystem::exists(bench.local(path + ".partial")));
    EXPECT_TRUE(bench.commands().empty());
    // The old file keeps its bytes because the new image was being written to the .partial file
    // and not to the old file.
    EXPECT_EQ(testsupport::readFile(bench.local(path)), old);
}

// A backup that fails halfway leaves no partly written folder to be restored later.
TEST(StoredBackups, FullDiskLeavesNoPartlyWrittenBackup) {
    SimBench bench(std::string(storagetest::kMillimetreWave) +
                   R"(, "stored": [{"receiver": "B", "age_days": 1, "records": 2}])");
    // The disk fills once the data file has been listed.
    std::optional<FileSizeLimit> limit;
    // The limit is set from afterCommand, that is, after the dir listing succeeds; from then on 8
    // bytes are too few to write the backup copy.
    bench.processes->afterCommand = [&limit] { limit.emplace(8); };
    storage::StoredBackups backups(bench.dir / "backups", *bench.processes);
    const std::string error =
        errorOf([&] { backups.save(bench.context(), {"B"}, storage::BackupReason::Erase); });
    // Lifted before the checks, so nothing later in the test writes under the limit.
    limit.reset();
    EXPECT_EQ(error.rfind("No backup could be saved of the characterization of B: Cannot write "
                          "the backup RcvrChar_B.dat",
                          0),
              0u)
        << error;
    // The backups folder exists but is empty, whereas in the changed-size case the folder is never
    // created at all.
    EXPECT_TRUE(std::filesystem::is_empty(bench.dir / "backups"));
}

TEST(WriteFlashVerified, StoresTheImageUnderItsFileAndName) {
    SimBench bench;
    storage::writeFlashVerified(bench.context(), "RcvrChar", "B", imageOf("B", 2));
    // The read-back spells the name in capitals and still finds "RcvrChar".
    const auto reply = bench.analyzer->sendscpi("DIAG:FLASHARRAY? \"RCVRCHAR\",\"B\"");
    EXPECT_EQ(RcvrCharImage::fromFlashReply(reply).words(), imageOf("B", 2).words());
}

TEST(ReloadFromFlash, SendsLoadAndPushWaitsForEachAndCaptionsTheErrorsOfEach) {
    for (const bool faulty : {false, true}) {
        // Each run gets a fresh bench; the faulty run queues one error after each of its two
        // commands.
        SimBench bench(faulty ? R"("faults": {"scpi_errors": [
            {"command": "diag:fcal:load", "errors": ["-100,\"Command error\""]},
            {"command": "diag:mm:data:push", "errors": ["-200,\"Execution error\""]}]})"
                              : "");
        bench.ui.answerAll(platform::Answer::Ok);
        auto waitedBefore = bench.clock.totalWaited();
        bool needsPreparation = false;
        // needsPreparation comes back true in both runs.
        EXPECT_TRUE(storage::reloadFromFlash(bench.context(), needsPreparation));
        EXPECT_TRUE(needsPreparation);
        EXPECT_EQ(bench.commands(),
                  (std::vector<std::string>{"diag:fcal:load", "diag:mm:data:push 1,0"}));
        // Each command and each error-queue read pauses 50 ms; the push settles for a second.
        EXPECT_EQ(bench.clock.totalWaited() - waitedBefore,
                  std::chrono::milliseconds(1000 + 50 * (faulty ? 6 : 4)));
        using Captions = std::vector<std::string>;
        EXPECT_EQ(bench.ui.captions(),
                  (faulty ? Captions{"SCPI Error loading from flash", "SCPI Error Writing Flash"}
                          : Captions{}));
    }
}

TEST(FlashCommandLog, CreateStartsAfreshAndFailsLoudlyWithoutAFolder) {
    testsupport::TempDir dir;
    platform::DrivePathMap paths(dir.path());
    storage::FlashCommandLog log(paths);
    testsupport::writeFile(dir / "FlashCommands.txt", "stale\r\n");
    // create replaces the stale content and writes "Initialized file" as the first line; append
    // splits its text at \n and ends each line with \r\n.
    log.create();
    log.append("one\ntwo");
    EXPECT_EQ(testsupport::readFile(dir / "FlashCommands.txt"),
              "Initialized file\r\none\r\ntwo\r\n");

    platform::DrivePathMap missing(dir / "absent");
    storage::FlashCommandLog nowhere(missing);
    // The message gives the log's drive-relative name and then the mapped path in parentheses.
    EXPECT_EQ(errorOf([&] { nowhere.create(); }),
              "Cannot create the flash command log .\\FlashCommands.txt (" +
                  (dir / "absent" / "FlashCommands.txt").string() + "): No such file or directory");
    // Where create threw, append does not throw.
    EXPECT_NO_THROW(nowhere.append("lost"));
}
