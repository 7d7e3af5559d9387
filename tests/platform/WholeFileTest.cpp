#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/Sha256.h"
#include "platform/WholeFile.h"

using platform::WholeFile;
using testsupport::readFile;
using testsupport::writeFile;

TEST(Sha256, KnownDigestsWhateverTheChunking) {
    // 55 bytes: the end mark and the length just fill one block; 56: they no longer fit.
    EXPECT_EQ(platform::sha256Hex(std::string(55, 'a')),
              "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318");
    EXPECT_EQ(platform::sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    platform::Sha256 million;
    const std::string chunk(997, 'a');
    std::size_t fed = 0;
    for (std::size_t size = 1; fed < 1000000; size = size % 900 + 13) {
        const std::size_t take = std::min(size, 1000000 - fed);
        million.update(std::string_view(chunk).substr(0, take));
        fed += take;
    }
    EXPECT_EQ(million.hexDigest(),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(WholeFile, ReplacesOnlyOnCommitAndAFailureLeavesTheEarlierFile) {
    testsupport::TempDir dir;
    const auto target = dir / "out.txt";
    writeFile(target, "earlier");
    {
        WholeFile file(target, "the test file out.txt");
        file.write("half");
        // Dropped without commit: as if the writer failed in the middle.
    }
    EXPECT_EQ(readFile(target), "earlier");
    EXPECT_FALSE(std::filesystem::exists(WholeFile::partialPath(target)));

    platform::writeWholeFile(target, "new", "the test file out.txt");
    EXPECT_EQ(readFile(target), "new");
    // A failed write, its reason and the earlier file kept are the dialog's write-failure
    // tests and the export transcript's.
}
