// The served simulator over loopback: a 100,001-point trace read in REAL,64 from the raw
// socket, against a plain socket copy of as many bytes in the same run; 32 clients each
// sending 5,000 short queries; and DIAG:FLASHARRAY framed and run at growing lengths, up to
// 3 million words, to show the time per byte stays flat.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "lan/RawSocketClient.h"
#include "lan/RawSocketServer.h"
#include "lan/ServerContext.h"
#include "scpi/MessageFramer.h"
#include "sim/SimulatedAnalyzer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto timeout = std::chrono::seconds(30);

// A simulated analyzer in a state directory of its own, served on a free loopback port.
class Served {
  public:
    Served()
        : m_state(std::filesystem::temp_directory_path() /
                  ("bench_lan." + std::to_string(::getpid()))),
          m_analyzer(sim::Scenario(), m_state),
          m_device(m_analyzer.scpiDevice()),
          m_server(m_context, *m_device, {asio::ip::make_address("127.0.0.1"), 0}) {}
    ~Served() {
        m_context.stop();
        std::error_code ignored;
        std::filesystem::remove_all(m_state, ignored);
    }

    std::unique_ptr<lan::RawSocketClient> client() {
        auto client = std::make_unique<lan::RawSocketClient>("127.0.0.1", m_server.port());
        client->connect(timeout);
        return client;
    }
    scpi::Device& device() { return *m_device; }

  private:
    std::filesystem::path m_state;
    lan::ServerContext m_context{2};
    sim::SimulatedAnalyzer m_analyzer;
    std::unique_ptr<scpi::Device> m_device;
    lan::RawSocketServer m_server;
};

std::string query(lan::RawSocketClient& client, std::string_view message) {
    client.send(message, timeout);
    return client.readResponse(timeout);
}

// The floor the trace is measured against: a thread that writes as many bytes whole on a
// loopback TCP connection for each request byte.
class PlainCopy {
  public:
    explicit PlainCopy(std::size_t bytes) : m_bytes(bytes), m_chunk(64 * 1024) {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener, 1) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("no loopback listener for the plain copy");
        }
        m_sender = std::thread([listener, bytes] {
            const int peer = ::accept(listener, nullptr, nullptr);
            ::close(listener);
            const int one = 1;
            ::setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            const std::string data(bytes, 'x');
            char request = 0;
            while (::read(peer, &request, 1) == 1) {
                for (std::size_t sent = 0; sent < bytes;) {
                    const auto n = ::write(peer, data.data() + sent, bytes - sent);
                    if (n <= 0) {
                        break;
                    }
                    sent += static_cast<std::size_t>(n);
                }
            }
            ::close(peer);
        });
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0) {
            throw std::runtime_error("cannot connect to the plain copy");
        }
    }
    ~PlainCopy() {
        ::close(m_socket);
        m_sender.join();
    }

    // The bytes, read in 64 KiB pieces into a growing string, as a client reads a response.
    std::string copy() {
        std::string received;
        if (::write(m_socket, "?", 1) != 1) {
            throw std::runtime_error("plain copy: request not sent");
        }
        while (received.size() < m_bytes) {
            const auto n = ::read(m_socket, m_chunk.data(), m_chunk.size());
            if (n <= 0) {
                throw std::runtime_error("plain copy cut short");
            }
            received.append(m_chunk.data(), static_cast<std::size_t>(n));
        }
        return received;
    }

  private:
    std::size_t m_bytes;
    std::vector<char> m_chunk;
    std::thread m_sender;
    int m_socket = -1;
};

constexpr const char* traceSetup[] = {
    "CALC:PAR:DEL:ALL",       "CALC:PAR:DEF:EXT \"ratio\",\"A/R1,1\"",
    "CALC:PAR:SEL \"ratio\"", "SENS:SWE:POIN 100001",
    "SENS:SWE:MODE SING",     "FORM REAL,64"};

// The instrument's share of the trace: made and formatted, no transport.
void TraceReal64Made(benchmark::State& state) {
    Served served;
    auto session = served.device().openSession();
    for (const char* setup : traceSetup) {
        session->execute(setup);
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string trace = session->execute("CALC:DATA? FDATA");
        bytes = trace.size();
        benchmark::DoNotOptimize(trace.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Each iteration reads the trace, then copies as many bytes plainly; the two alternate so
// that both see the same load on a shared machine, and medians keep a pause of the machine
// in one of them from deciding the comparison. The iteration's time is the trace's.
void TraceReal64AgainstPlainCopy(benchmark::State& state) {
    Served served;
    const auto client = served.client();
    for (const char* setup : traceSetup) {
        client->send(setup, timeout);
    }
    if (query(*client, "*OPC?") != "1" || query(*client, "SYST:ERR?") != "0,\"No error\"") {
        state.SkipWithError("the trace could not be set up");
        return;
    }
    const std::size_t bytes = query(*client, "CALC:DATA? FDATA").size() + 1;  // with its NL
    PlainCopy plain(bytes);
    std::vector<double> traceSeconds;
    std::vector<double> copySeconds;
    for (auto _ : state) {
        auto start = Clock::now();
        const std::string trace = query(*client, "CALC:DATA? FDATA");
        const std::chrono::duration<double> traceTime = Clock::now() - start;
        benchmark::DoNotOptimize(trace.data());
        start = Clock::now();
        const std::string copied = plain.copy();
        const std::chrono::duration<double> copyTime = Clock::now() - start;
        benchmark::DoNotOptimize(copied.data());
        if (trace.size() + 1 != bytes) {
            state.SkipWithError("the trace changed size");
            return;
        }
        state.SetIterationTime(traceTime.count());
        traceSeconds.push_back(traceTime.count());
        copySeconds.push_back(copyTime.count());
    }
    const double trace = median(traceSeconds);
    const double copy = median(copySeconds);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["response_bytes"] = static_cast<double>(bytes);
    state.counters["median_copy_MB_per_s"] = static_cast<double>(bytes) / copy / 1e6;
    state.counters["median_trace_MB_per_s"] = static_cast<double>(bytes) / trace / 1e6;
    state.counters["of_copy_rate"] = copy / trace;
}

// 32 clients at once, each 5,000 short queries checked against the answer they must get.
void ShortQueriesFrom32Clients(benchmark::State& state) {
    constexpr int clients = 32;
    constexpr int queries = 5000;
    Served served;
    std::string identity;
    {
        const auto client = served.client();
        identity = query(*client, "*IDN?");
    }
    double slowest = 0;
    double fastest = 0;
    long wrong = 0;
    for (auto _ : state) {
        std::atomic<long> mismatches{0};
        std::vector<double> finished(clients);
        std::vector<std::thread> threads;
        std::atomic<int> ready{0};
        const auto start = Clock::now();
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                const auto client = served.client();
                ++ready;
                while (ready.load() < clients) {
                    std::this_thread::yield();
                }
                for (int q = 0; q < queries; ++q) {
                    const bool idn = (q + c) % 2 == 0;
                    const std::string reply = query(*client, idn ? "*IDN?" : "*OPC?");
                    if (reply != (idn ? identity : "1")) {
                        ++mismatches;
                    }
                }
                finished[static_cast<std::size_t>(c)] =
                    std::chrono::duration<double>(Clock::now() - start).count();
            });
        }
        for (auto& thread : threads) {
            thread.join();
        }
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(elapsed);
        slowest = *std::max_element(finished.begin(), finished.end());
        fastest = *std::min_element(finished.begin(), finished.end());
        wrong += mismatches.load();
    }
    state.SetItemsProcessed(state.iterations() * clients * queries);
    state.counters["first_client_done_s"] = fastest;
    state.counters["last_client_done_s"] = slowest;
    state.counters["wrong_answers"] = static_cast<double>(wrong);
    if (wrong > 0) {
        state.SkipWithError("some queries were answered wrongly");
    }
}

// DIAG:FLASHARRAY of `words` words, as the flash transfer sends it.
std::string flashArrayMessage(std::size_t words) {
    std::string message = "DIAG:FLASHARRAY \"RcvrChar\",\"A\"";
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < words; ++i) {
        seed = seed * 1664525u + 1013904223u;
        message += ',';
        message += std::to_string(seed >> 16);
    }
    return message + '\n';
}

// The message arrives in 64 KiB pieces as from a socket, is framed and run by the served
// instrument's session: everything between the socket and the flash.
void FlashArrayFramedAndRun(benchmark::State& state) {
    const auto words = static_cast<std::size_t>(state.range(0));
    const std::string message = flashArrayMessage(words);
    Served served;
    auto session = served.device().openSession();
    for (auto _ : state) {
        scpi::MessageFramer framer;
        for (std::size_t at = 0; at < message.size(); at += 65536) {
            framer.feed(std::string_view(message).substr(at, 65536));
        }
        const auto framed = framer.next();
        benchmark::DoNotOptimize(session->execute(*framed));
    }
    if (session->execute("SYST:ERR?") != "0,\"No error\"" ||
        session->execute("DIAG:FLASHARRAY? \"RcvrChar\",\"A\"").size() < 2 * words) {
        state.SkipWithError("the flash array was not stored");
    }
    state.SetComplexityN(static_cast<std::int64_t>(message.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * message.size()));
    // Seconds per byte, shown with an SI prefix ("2.5n" is 2.5 ns).
    state.counters["time_per_byte"] =
        benchmark::Counter(static_cast<double>(state.iterations() * message.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(TraceReal64Made)->Unit(benchmark::kMillisecond);
BENCHMARK(TraceReal64AgainstPlainCopy)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);
BENCHMARK(ShortQueriesFrom32Clients)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(FlashArrayFramedAndRun)
    ->Unit(benchmark::kMillisecond)
    ->Arg(3'000)
    ->Arg(30'000)
    ->Arg(300'000)
    ->Arg(3'000'000)
    ->Complexity(benchmark::oN);

}  // namespace

// Server, client and plain copy share one heap here, and glibc moves its mmap threshold
// after each large free: left to that, whichever of them frees last decides whether the
// others' large buffers come from fresh pages (about 200 page faults per 800 kB). Pinned,
// every run measures the transport, not the order of frees.
int main(int argc, char** argv) {
    if (::mallopt(M_MMAP_THRESHOLD, 32 << 20) == 0 || ::mallopt(M_TRIM_THRESHOLD, 512 << 20) == 0) {
        std::fputs("bench_lan: the heap's thresholds could not be pinned\n", stderr);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
