#include "engine/MeasuredDataStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "platform/CellFloat.h"
#include "platform/NumberText.h"
#include "platform/ParallelParts.h"
#include "platform/SeparatorScan.h"

namespace engine {

namespace {

// Room after the bytes read for the fast cell reader's whole-word loads and a closing line feed.
constexpr std::size_t kSlack = 64;
constexpr std::uint64_t kToTheEnd = std::numeric_limits<std::uint64_t>::max();

class Descriptor {
  public:
    explicit Descriptor(const std::filesystem::path& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

// Up to `size` bytes at `offset`; fewer only where the file ends. -1 on a read error.
long readAt(int fd, char* into, std::size_t size, std::uint64_t offset) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, into + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return static_cast<long>(got);
}

// Where a part's readings go, in the order of a line's cells (test, ratio and phase of each
// level): columns that hold `capacity` rows from row `base` on. Once full they are handed to
// `filled` and take the rows after; the whole tables are never full.
struct Columns {
    const std::vector<double>& frequencies;
    std::vector<float*> cells;
    std::size_t base;
    std::size_t capacity;
    std::function<void(std::size_t first, std::size_t rows)> filled;
};

// One byte range of the body: whole lines from `begin` to before `end`.
struct Part {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    std::size_t firstRow = 0;  // row of its first line that is not empty
    // The first row of the parts after it: a part never writes a row another part may write,
    // even in a file whose rows repeat.
    std::size_t rowLimit = 0;
    std::size_t rows = 0;
    bool ok = true;
    bool allFinite = true;  // the fast reader's numbers always are
};

// The first row whose frequency a line starts with as written; frequencies.size() when none
// has it.
std::size_t rowOfFrequency(const std::vector<double>& frequencies, const char* line,
                           const char* lineEnd) {
    const char* comma = std::find(line, lineEnd, ',');
    double value;
    const auto read = std::from_chars(line, comma, value);
    if (read.ec != std::errc() || read.ptr != comma) {
        return frequencies.size();
    }
    for (std::size_t row = 0; row < frequencies.size(); ++row) {
        char text[platform::kNumberRoom];
        // Written to 15 digits, the text is within a few parts in 10^15 of the value.
        if (std::fabs(frequencies[row] - value) <= 1e-13 * std::fabs(value) &&
            std::string_view(text, platform::writeGeneral(text, frequencies[row], 15)) ==
                std::string_view(line, comma)) {
            return row;
        }
    }
    return frequencies.size();
}

// A cell the fast reader leaves to std::from_chars, which must read it up to `ending` (a line
// may end in CR LF); returns where it ends, or nullptr.
const char* readCellSlowly(const char* cell, const char* end, char ending, float& value,
                           bool& allFinite) {
    const char* lineEnd = static_cast<const char*>(std::memchr(cell, '\n', end - cell));
    lineEnd -= lineEnd != cell && lineEnd[-1] == '\r' ? 1 : 0;
    const auto read = std::from_chars(cell, lineEnd, value);
    if (read.ec != std::errc()) {
        return nullptr;
    }
    allFinite = allFinite && std::isfinite(value);
    const char* next = read.ptr + (ending == '\n' && *read.ptr == '\r' ? 1 : 0);
    return *next == ending ? next : nullptr;
}

// Reads the whole lines in [at, end), end just past a line feed, each cell with Cell. False at
// anything that is not a plain row or an empty line.
template <const char* (*Cell)(const char*, float&)>
bool readLinesWith(Columns& columns, Part& part, bool& started, const char* at,
                   const char* const end) {
    const std::size_t cells = columns.cells.size();
    float* const* const destinations = columns.cells.data();
    std::size_t row = part.firstRow + part.rows;
    platform::SeparatorScan separators;
    while (at != end) {
        if (*at == '\n' || (at[0] == '\r' && at[1] == '\n')) {
            at += *at == '\n' ? 1 : 2;
            continue;
        }
        if (!started) {
            row = part.firstRow;
            columns.base = columns.filled ? row : 0;
            started = true;
        }
        if (row >= part.rowLimit) {
            return false;
        }
        char planText[platform::kNumberRoom];
        const auto planSize = static_cast<std::size_t>(
            platform::writeGeneral(planText, columns.frequencies[row], 15) - planText);
        if (std::memcmp(at, planText, planSize) != 0) {
            return false;
        }
        at += planSize;
        const std::size_t slot = row - columns.base;
        // Each cell follows a comma, `at` on it; the last one ends the line. A cell starts where
        // the scan says, so that it can be read while the one before still is; where the cell
        // read ends must agree.
        if (*at != ',') {
            return false;
        }
        separators.startAfter(at);
        const auto cell = [&](std::size_t c, char expected) {
            const char* const ending = separators.next();
            float value;
            if (Cell(at + 1, value) != ending || *ending != expected) [[unlikely]] {
                // A cell can hold no separator, so the careful reader ends where the scan does.
                if (readCellSlowly(at + 1, end, expected, value, part.allFinite) != ending) {
                    return false;
                }
            }
            destinations[c][slot] = value;
            at = ending;
            return true;
        };
        for (std::size_t c = 0; c + 1 < cells; ++c) {
            if (!cell(c, ',')) {
                return false;
            }
        }
        if (!cell(cells - 1, '\n')) {
            return false;
        }
        ++at;
        ++row;
        ++part.rows;
        if (slot + 1 == columns.capacity) {
            columns.filled(columns.base, columns.capacity);
            columns.base = row;
        }
    }
    return true;
}

// Each reader is compiled whole with its cell reader inlined: code compiled for SSSE3 cannot be
// inlined into code that is not.
using LineReader = bool (*)(Columns&, Part&, bool&, const char*, const char*);

[[gnu::flatten]] bool readLinesSse2(Columns& columns, Part& part, bool& started, const char* at,
                                    const char* end) {
    return readLinesWith<platform::cellFloat>(columns, part, started, at, end);
}

[[gnu::flatten, gnu::target("ssse3")]] bool readLinesSsse3(Columns& columns, Part& part,
                                                           bool& started, const char* at,
                                                           const char* end) {
    return readLinesWith<platform::cellFloatSsse3>(columns, part, started, at, end);
}

// The line reader this processor runs fastest.
LineReader lineReader() {
    static const LineReader reader =
        __builtin_cpu_supports("ssse3") ? readLinesSsse3 : readLinesSse2;
    return reader;
}

// Streams the part's lines through a buffer of chunkBytes, a partial line carried over to the
// next read. A missing line feed at the end of the file is supplied.
void readPart(int fd, Columns& columns, Part& part, std::size_t chunkBytes) {
    const LineReader readLines = lineReader();
    const auto buffer = std::make_unique<char[]>(chunkBytes + kSlack);
    char* const start = buffer.get();
    std::size_t carried = 0;
    std::uint64_t offset = part.begin;
    bool started = false;
    while (part.ok) {
        const std::size_t room = chunkBytes - carried;
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(room, part.end - offset));
        if (wanted == 0 && part.end != offset) {
            part.ok = false;  // a line longer than the buffer
            return;
        }
        const long got = readAt(fd, start + carried, wanted, offset);
        if (got < 0) {
            part.ok = false;
            return;
        }
        offset += static_cast<std::uint64_t>(got);
        std::size_t filled = carried + static_cast<std::size_t>(got);
        if (static_cast<std::size_t>(got) < wanted || offset == part.end) {
            if (filled > 0 && start[filled - 1] != '\n') {
                start[filled++] = '\n';
            }
            part.ok = readLines(columns, part, started, start, start + filled);
            const std::size_t held = part.firstRow + part.rows - columns.base;
            if (part.ok && columns.filled && started && held > 0) {
                columns.filled(columns.base, held);
            }
            return;
        }
        const auto* lastFeed = static_cast<const char*>(::memrchr(start, '\n', filled));
        const std::size_t whole = lastFeed == nullptr ? 0 : lastFeed + 1 - start;
        part.ok = readLines(columns, part, started, start, start + whole);
        carried = filled - whole;
        std::memmove(start, start + whole, carried);
    }
}

// Where a part that should start at `offset` does: just past a line feed, and the row of its
// first line that is not empty (frequencies.size() when that is not within 64 KB).
struct PartStart {
    std::uint64_t begin;
    std::size_t firstRow;
};

PartStart partStartFrom(int fd, std::uint64_t offset, const std::vector<double>& frequencies) {
    constexpr std::size_t kLook = 1 << 16;
    char look[kLook];
    const long got = readAt(fd, look, kLook, offset - 1);
    const char* const stop = look + std::max(got, 0L);
    const auto* feed = static_cast<const char*>(std::memchr(look, '\n', stop - look));
    if (feed == nullptr) {
        return {kToTheEnd, frequencies.size()};
    }
    const char* at = feed + 1;
    while (at != stop && (*at == '\n' || *at == '\r')) {
        ++at;
    }
    const auto* lineEnd = static_cast<const char*>(std::memchr(at, '\n', stop - at));
    return {offset + (feed - look),
            lineEnd == nullptr ? frequencies.size() : rowOfFrequency(frequencies, at, lineEnd)};
}

// The body of an open file cut into parts of about equal size, each from the start of a line;
// empty when the file is not a regular file whose header names the ladder's levels.
std::vector<Part> cutBody(int fd, const std::vector<double>& frequencies,
                          const std::vector<double>& ladder, unsigned partCount,
                          std::size_t chunkBytes) {
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    const auto fileSize = static_cast<std::uint64_t>(status.st_size);
    const auto head = std::make_unique<char[]>(chunkBytes);
    const long headSize = readAt(fd, head.get(), chunkBytes, 0);
    const auto* headEnd =
        headSize > 0 ? static_cast<const char*>(std::memchr(head.get(), '\n', headSize)) : nullptr;
    if (headEnd == nullptr) {
        return {};
    }
    std::string_view header(head.get(), headEnd);
    if (!header.empty() && header.back() == '\r') {
        header.remove_suffix(1);
    }
    if (!measuredDataHeaderFault(header, ladder).empty()) {
        return {};
    }

    const std::uint64_t bodyStart = static_cast<std::uint64_t>(headEnd + 1 - head.get());
    const std::uint64_t bodySize = fileSize > bodyStart ? fileSize - bodyStart : 0;
    partCount = std::max(1u, partCount);
    std::vector<Part> parts(partCount);
    parts[0].begin = bodyStart;
    for (unsigned k = 1; k < partCount; ++k) {
        const PartStart start =
            partStartFrom(fd, bodyStart + bodySize / partCount * k, frequencies);
        parts[k].begin = std::clamp(start.begin, parts[k - 1].begin, fileSize);
        parts[k].firstRow = start.firstRow;
        parts[k - 1].end = parts[k].begin;
    }
    parts.back().end = kToTheEnd;
    std::size_t limit = frequencies.size();
    for (unsigned k = partCount; k-- > 0;) {
        parts[k].rowLimit = limit;
        limit = std::min(limit, parts[k].firstRow);
    }
    return parts;
}

// Whether the parts read every row of the plan, each going on where the one before stopped.
bool allRowsRead(const std::vector<Part>& parts, std::size_t n) {
    std::size_t rows = 0;
    for (const Part& part : parts) {
        if (!part.ok || (part.rows > 0 && part.firstRow != rows)) {
            return false;
        }
        rows += part.rows;
    }
    return rows == n;
}

// One part's readings a window of rows at a time, each judged as soon as it is full.
class WindowJudge {
  public:
    static constexpr std::size_t kRows = 512;

    WindowJudge(const CCompressionData& store, std::size_t end, bool rawOn,
                std::size_t rowsExpected)
        : m_window(store), m_end(end), m_rawOn(rawOn), m_rowsExpected(rowsExpected) {}

    // Columns for the part's readings; the window's tables stay where they are from one window
    // to the next.
    Columns columns(const Part& part) {
        const std::size_t levels = m_window.getPowerLevels().size();
        CCompressionData::Table test(levels), ratio(levels), phase(levels);
        Columns columns{m_window.getFrequencies(), {}, 0, kRows, {}};
        for (std::size_t i = 0; i < levels; ++i) {
            for (auto* table : {&test, &ratio, &phase}) {
                (*table)[i].resize(kRows);
            }
            columns.cells.insert(columns.cells.end(),
                                 {test[i].data(), ratio[i].data(), phase[i].data()});
        }
        m_window.setMeasurements(std::move(test), std::move(ratio), std::move(phase));
        columns.filled = [this, &part](std::size_t first, std::size_t rows) {
            judge(part, first, rows);
        };
        return columns;
    }

    std::optional<storage::JudgedBlock>& block() { return m_block; }

  private:
    void judge(const Part& part, std::size_t first, std::size_t rows) {
        if (!m_block) {
            m_block.emplace(first, m_rowsExpected, m_rawOn, first == 0);
        }
        m_window.setWindow(first, rows, part.allFinite);
        storage::judgeFrequencies(m_window, std::min(first + rows, m_end), *m_block);
    }

    CCompressionData m_window;
    std::size_t m_end;
    bool m_rawOn;
    std::size_t m_rowsExpected;
    std::optional<storage::JudgedBlock> m_block;
};

}  // namespace

bool streamAllMeasuredData(CCompressionData& store, const std::filesystem::path& file,
                           unsigned partCount, std::size_t chunkBytes) {
    const Descriptor fd(file);
    const auto& ladder = store.getPowerLevels();
    std::vector<Part> parts =
        cutBody(fd.get(), store.getFrequencies(), ladder, partCount, chunkBytes);
    if (parts.empty()) {
        return false;
    }
    partCount = static_cast<unsigned>(parts.size());
    const std::size_t levels = ladder.size();
    const std::size_t n = store.getFrequencies().size();
    // All readings in one mapping, the pages of each array supplied in one call rather than one
    // fault per 4 KB, by the thread that prepares it.
    const auto memory = std::make_shared<platform::BulkMemory>(
        3 * levels * n * sizeof(float), platform::BulkMemory::Pages::OnRequest);
    const platform::BulkAllocator<float> bulk(memory);
    CCompressionData::Table test, ratio, phase;
    for (auto* table : {&test, &ratio, &phase}) {
        table->reserve(levels);
        for (std::size_t i = 0; i < levels; ++i) {
            table->emplace_back(bulk);
        }
    }
    Columns columns{store.getFrequencies(), {}, 0, std::numeric_limits<std::size_t>::max(), {}};
    platform::runParts(partCount, [&](unsigned k) {
        for (std::size_t i = k; i < levels; i += partCount) {
            for (auto* table : {&test, &ratio, &phase}) {
                auto& readings = (*table)[i];
                readings.reserve(n);
                memory->populate(readings.data(), n * sizeof(float));
                readings.resize(n);
            }
        }
    });
    for (std::size_t i = 0; i < levels; ++i) {
        columns.cells.insert(columns.cells.end(),
                             {test[i].data(), ratio[i].data(), phase[i].data()});
    }
    platform::runParts(partCount, [&](unsigned k) {
        Columns own = columns;
        readPart(fd.get(), own, parts[k], chunkBytes);
    });

    if (!allRowsRead(parts, n)) {
        return false;
    }
    bool allFinite = true;
    for (const Part& part : parts) {
        allFinite = allFinite && part.allFinite;
    }
    store.setMeasurements(std::move(test), std::move(ratio), std::move(phase), allFinite);
    return true;
}

std::optional<std::vector<storage::JudgedBlock>> judgeWhileStreaming(
    const CCompressionData& store, const std::filesystem::path& file, std::size_t end, bool rawOn,
    unsigned partCount, std::size_t chunkBytes) {
    const Descriptor fd(file);
    std::vector<Part> parts =
        cutBody(fd.get(), store.getFrequencies(), store.getPowerLevels(), partCount, chunkBytes);
    if (parts.empty()) {
        return std::nullopt;
    }
    const std::size_t n = store.getFrequencies().size();
    std::vector<std::optional<WindowJudge>> judges(parts.size());
    platform::runParts(static_cast<unsigned>(parts.size()), [&](unsigned k) {
        judges[k].emplace(store, end, rawOn, n / parts.size() + WindowJudge::kRows);
        Columns columns = judges[k]->columns(parts[k]);
        readPart(fd.get(), columns, parts[k], chunkBytes);
    });
    if (!allRowsRead(parts, n)) {
        return std::nullopt;
    }
    std::vector<storage::JudgedBlock> blocks;
    for (auto& judge : judges) {
        if (judge->block() && !judge->block()->points.empty()) {
            blocks.push_back(std::move(*judge->block()));
        }
    }
    return blocks;
}

}  // namespace engine
