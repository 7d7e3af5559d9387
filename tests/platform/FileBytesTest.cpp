/*
 * Checks that platform::FileBytes reads a regular file, an empty file and a FIFO whole, and that
 * failing to open or to read throws text naming the given description and the path. The FIFO case
 * needs a second thread, because opening a FIFO blocks until both its ends are open.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "ErrorOf.h"
#include "TempDir.h"
#include "platform/FileBytes.h"

TEST(ThreadedFileBytes, ReadsFilesPipesAndEmptyFilesWhole) {
    testsupport::TempDir dir;
    std::string content(300001, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) {
        // Stepping by 7 and shifting once every 251 bytes keeps the pattern from repeating at a
        // short period. A misplaced or repeated buffer chunk therefore changes the bytes read.
        content[i] = static_cast<char>(i * 7 + i / 251);
    }
    testsupport::writeFile(dir / "file", content);
    testsupport::writeFile(dir / "empty", "");
    EXPECT_EQ(platform::FileBytes(dir / "file", "the file").view(), content);
    EXPECT_EQ(platform::FileBytes(dir / "empty", "the file").view(), "");

    // A pipe has no size: its buffer has to grow several times.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // The temporary ofstream is the writing end, and FileBytes on this thread is the reader. The
    // stream closes at the end of the statement, which gives the reader its end of file.
    std::thread writer([&] { std::ofstream(dir / "pipe", std::ios::binary) << content; });
    const platform::FileBytes piped(dir / "pipe", "the file");
    writer.join();
    EXPECT_EQ(piped.view(), content);

    EXPECT_EQ(testsupport::errorOf([&] { platform::FileBytes(dir / "missing", "the data file"); }),
              "Cannot open the data file " + (dir / "missing").string());
    // A directory opens but cannot be read, so the message says "read" and adds the system's
    // reason.
    EXPECT_EQ(testsupport::errorOf([&] { platform::FileBytes(dir.path(), "the data file"); }),
              "Cannot read the data file " + dir.path().string() + ": Is a directory");
}
