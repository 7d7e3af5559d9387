#include "lan/ServerContext.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

// Work run on the calling thread holds the instrument: work posted meanwhile waits for it.
TEST(ThreadedServerContext, WorkRunHereKeepsPostedWorkWaiting) {
    lan::ServerContext context;
    std::atomic<bool> inside{false};
    std::promise<bool> overlapped;
    EXPECT_TRUE(context.executeHere([&] {
        inside = true;
        context.execute([&] { overlapped.set_value(inside.load()); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        inside = false;
    }));
    EXPECT_FALSE(overlapped.get_future().get());
}

}  // namespace
