#include "platform/BulkMemory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <numeric>
#include <thread>
#include <vector>

namespace {

using Floats = std::vector<float, platform::BulkAllocator<float>>;

// Arrays fill the memory from several threads without overlapping, then go on growing on the
// heap when it is used up; copies never take from it. Every value stays as written throughout.
TEST(BulkMemory, ComesWithItsPagesHandsOutDisjointPiecesThenTheHeapKeepsEveryValue) {
    constexpr std::size_t kArrays = 8, kSize = 1000;
    const auto memory =
        std::make_shared<platform::BulkMemory>(kArrays * kSize * sizeof(float) + 256);
    const platform::BulkAllocator<float> bulk(memory);
    std::vector<Floats> arrays;
    for (std::size_t a = 0; a < kArrays; ++a) {
        arrays.emplace_back(bulk);
    }
    {
        std::vector<std::jthread> threads;
        for (std::size_t a = 0; a < kArrays; ++a) {
            threads.emplace_back([&, a] {
                arrays[a].resize(kSize);
                std::iota(arrays[a].begin(), arrays[a].end(), static_cast<float>(a * kSize));
            });
        }
    }
    for (std::size_t a = 0; a < kArrays; ++a) {
        ASSERT_TRUE(memory->holds(arrays[a].data())) << a;
        EXPECT_EQ(arrays[a].front(), static_cast<float>(a * kSize)) << a;
        EXPECT_EQ(arrays[a].back(), static_cast<float>(a * kSize + kSize - 1)) << a;
    }
    EXPECT_EQ(memory->take(1024), nullptr);
    // Nothing asked of a full memory comes from the heap and goes back there.
    platform::BulkAllocator<float> more(memory);
    more.deallocate(more.allocate(0), 0);
    platform::BulkMemory one(64);
    EXPECT_FALSE(one.holds(static_cast<char*>(one.take(64)) + 64));

    arrays[3].resize(3 * kSize, -1.0f);
    EXPECT_FALSE(memory->holds(arrays[3].data()));
    EXPECT_EQ(arrays[3][kSize - 1], static_cast<float>(4 * kSize - 1));
    EXPECT_EQ(arrays[3].back(), -1.0f);

    const Floats copy = arrays[5];
    EXPECT_FALSE(memory->holds(copy.data()));
    EXPECT_EQ(copy, arrays[5]);

    // A memory the system cannot map gives nothing, and its arrays live on the heap.
    const platform::BulkAllocator<float> none(std::make_shared<platform::BulkMemory>(0));
    Floats heap(10, 2.5f, none);
    EXPECT_EQ(heap[9], 2.5f);

    // Its pages come with the mapping rather than a fault at a time as each is first written.
    std::vector<unsigned char> resident((1 << 20) / sysconf(_SC_PAGESIZE));
    ASSERT_EQ(mincore(platform::BulkMemory(1 << 20).take(1 << 20), 1 << 20, resident.data()), 0);
    EXPECT_EQ(resident, std::vector<unsigned char>(resident.size(), 1));
}

}  // namespace
