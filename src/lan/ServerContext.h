#pragma once

// The threads LAN servers run on: one io_context for all socket I/O, run by a small pool,
// and one execution thread that owns the instrument. Calls into a scpi::Session that may
// block (a long *OPC?) are posted to the execution thread, so they hold up no accept, read
// or VXI-11 abort; an instrument that never blocks may be called on an I/O thread instead.
// Either way one call runs at a time.

#include <asio.hpp>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace lan {

class ServerContext {
  public:
    explicit ServerContext(unsigned ioThreads = 1);
    ~ServerContext();
    ServerContext(const ServerContext&) = delete;
    ServerContext& operator=(const ServerContext&) = delete;

    asio::io_context& io() { return m_io; }
    // Runs `work` on the execution thread, after all work posted before it.
    void execute(std::function<void()> work) {
        asio::post(m_execution, [this, work = std::move(work)] {
            std::lock_guard lock(m_executing);
            work();
        });
    }
    // Runs `work` on the calling thread when nothing else runs on the instrument, saving
    // two thread hand-overs; false (nothing run) otherwise. Only for work that cannot block.
    template <typename Work>
    bool executeHere(Work&& work) {
        std::unique_lock lock(m_executing, std::try_to_lock);
        if (!lock) {
            return false;
        }
        work();
        return true;
    }

    // Stops I/O, closes every server's sockets, then waits for the execution thread to
    // finish the call in progress. Idempotent; servers call it when they go away.
    void stop();

    // Servers register how to close their sockets once I/O has stopped.
    using Closer = std::list<std::function<void()>>::iterator;
    Closer addCloser(std::function<void()> close);
    void removeCloser(Closer closer);

  private:
    asio::io_context m_io;
    asio::io_context m_execution;
    asio::executor_work_guard<asio::io_context::executor_type> m_ioWork;
    asio::executor_work_guard<asio::io_context::executor_type> m_executionWork;
    std::vector<std::thread> m_ioThreads;
    std::thread m_executionThread;
    std::mutex m_mutex;
    // Held by whatever runs on the instrument.
    std::mutex m_executing;
    std::list<std::function<void()>> m_closers;
    bool m_stopped = false;
};

}  // namespace lan
