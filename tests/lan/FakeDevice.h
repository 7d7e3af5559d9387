#pragma once

// A small instrument for the transport tests: echo, a binary block reply, a query that
// blocks until the test releases it, a command taking a block, and one error queue.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "scpi/Device.h"

namespace lantest {

class FakeDevice : public scpi::Device {
  public:
    std::unique_ptr<scpi::Session> openSession() override;
    bool answersAtOnce() const override { return neverBlocks; }

    // Claims that no message blocks, so that transports may run messages on their I/O
    // threads; WAIT? must then not be sent.
    bool neverBlocks = false;
    // Throws from every call, as a device that broke its contract.
    std::atomic<bool> broken{false};

    // Every message run, in order.
    std::vector<std::string> executed() const;
    // Lets every WAIT? return, now and later.
    void release();

    // The reply to BLOCK? n: a definite-length block of n bytes that include NL and NUL.
    static std::string blockReply(std::size_t n);

  private:
    class FakeSession;

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_open = false;
    std::deque<std::string> m_errors;
    std::vector<std::string> m_executed;
};

}  // namespace lantest
