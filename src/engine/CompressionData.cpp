#include "engine/CompressionData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

CCompressionData::CCompressionData(platform::OperatorUi& ui) : m_ui(ui) {}

// getPowerCount is this ladder's size, so it bounds putTrace's level and the levels search walks;
// set it before filing traces.
void CCompressionData::setPowerLevels(const std::vector<double>& ladder) {
    m_powerLevels = ladder;
}

void CCompressionData::putTrace(const std::string& type, std::span<const float> values, int level) {
    // A negative level is refused with a std::string exception.
    if (level < 0 || level > getPowerCount()) {
        throw std::string("Bad trace number passed to putTrace");
    }
    Table* table = nullptr;
    if (type == "TestMag") {
        table = &m_testMag;
    } else if (type == "RatioMag") {
        table = &m_ratioMag;
    } else if (type == "Phase") {
        table = &m_phase;
    } else {
        // An unknown type is shown to the operator and the trace is dropped without an exception.
        m_ui.messageBox({"Unknown Trace Type in CCompressionData::putTrace", "ERROR",
                         platform::Buttons::Ok, platform::BoxSystemModal | platform::BoxTopmost});
        return;
    }
    // Filing one trace voids what the bulk setters learnt, so searches go back to checking each
    // row's length.
    m_allFinite = false;
    m_fullColumns = 0;
    // A level with no row appends one at the end, so levels must first arrive in order for row
    // index to equal level; a known level's row grows, which is how a later segment extends every
    // level.
    if (table->size() < static_cast<std::size_t>(level) + 1) {
        table->emplace_back(values.begin(), values.end());
    } else {
        auto& row = (*table)[level];
        row.insert(row.end(), values.begin(), values.end());
    }
}

// Also resets the window; the band plan, ladder and found outputs stay.
void CCompressionData::clearMeasurements() {
    m_allFinite = false;
    m_fullColumns = 0;
    m_firstColumn = 0;
    m_testMag.clear();
    m_ratioMag.clear();
    m_phase.clear();
}

void CCompressionData::setMeasurements(Table testMag, Table ratioMag, Table phase, bool allFinite) {
    m_testMag = std::move(testMag);
    m_ratioMag = std::move(ratioMag);
    m_phase = std::move(phase);
    m_allFinite = allFinite;
    m_firstColumn = 0;
    m_fullColumns = std::numeric_limits<std::size_t>::max();
    // m_fullColumns ends as the shortest row of all three tables, and any empty table makes it 0:
    // rows of 100 and 98 readings give 98.
    for (const Table* table : {&m_testMag, &m_ratioMag, &m_phase}) {
        m_fullColumns = table->empty() ? 0 : m_fullColumns;
        for (const auto& level : *table) {
            m_fullColumns = std::min(m_fullColumns, level.size());
        }
    }
}

void CCompressionData::setWindow(std::size_t first, std::size_t columns, bool allFinite) {
    // Readers subtract m_firstColumn from a plan index f, so column 0 here is plan frequency
    // first.
    m_firstColumn = first;
    m_fullColumns = columns;
    m_allFinite = allFinite;
}

void CCompressionData::setLimits(const Limits& limits) {
    m_spamClipPower = limits.spamClipPower;
    m_calPowDelta = limits.calPowDelta;
    m_minCompStepRatio = limits.minCompStepRatio;
    m_maxMeasuredFrequency = limits.maxMeasuredFrequency;
    m_t3951 = limits.t3951;
    m_option210 = limits.option210;
}

void CCompressionData::setFrequencies(std::vector<double> measured, std::vector<double> low) {
    m_frequencies = std::move(measured);
    m_lowFrequencies = std::move(low);
}

float wrapPhase(float degrees) {
    // Turns are truncated toward zero: 725 gives 5, 310 gives -50, and -350 gives 10.
    long long turns = static_cast<long long>(degrees) / 360;
    float x = degrees - static_cast<float>(360 * turns);
    if (x > 300) {
        x -= 360;
    }
    if (x < -300) {
        x += 360;
    }
    return x;
}

bool CCompressionData::readingsFinite(int f) const {
    if (m_allFinite) {
        return true;
    }
    // Rows too short to reach the column are skipped rather than counted as not finite.
    const auto column = static_cast<std::size_t>(f) - m_firstColumn;
    for (const Table* table : {&m_testMag, &m_ratioMag, &m_phase}) {
        for (const auto& level : *table) {
            if (column < level.size() && !std::isfinite(level[column])) {
                return false;
            }
        }
    }
    return true;
}

// A search over a store's readings with outputs of its own.
class CCompressionData::SeparateSearch final : public storage::MeasuredResults {
  public:
    // Holds a reference, so it must not outlive the store whose tables it searches.
    explicit SeparateSearch(const CCompressionData& data) : m_data(data) {}

    const std::vector<double>& getFrequencies() const override { return m_data.getFrequencies(); }
    const std::vector<double>& getLowFrequencies() const override {
        return m_data.getLowFrequencies();
    }
    float getNarrowbandLoss() const override { return m_data.getNarrowbandLoss(); }
    const std::string& getNarrowbandAtten() const override { return m_data.getNarrowbandAtten(); }
    double getCalPowDelta() const override { return m_data.getCalPowDelta(); }
    double getMaxMeasuredFrequency() const override { return m_data.getMaxMeasuredFrequency(); }
    float getMinCompStepRatio() const override { return m_data.getMinCompStepRatio(); }
    bool readingsFinite(int f) const override { return m_data.readingsFinite(f); }
    bool findCompressionPoint(float level, float tolerance, int f, bool first, int& startIndex,
                              bool& stop) override {
        // Uses the shared tables with this object's own m_found, leaving the store's outputs as
        // they were.
        return m_data.search(level, tolerance, f, first, startIndex, stop, m_found);
    }
    float compressionPower() const override { return m_found.power; }
    float compressionValue() const override { return m_found.value; }
    float compressionPhase() const override { return m_found.phase; }
    void setCompressionValue(float value) override { m_found.value = value; }
    void setCompressionPhase(float phase) override { m_found.phase = phase; }
    void setCompressionPoint(float power, float value, float phase) override {
        m_found = {power, value, phase};
    }
    std::unique_ptr<storage::MeasuredResults> separateSearch() const override {
        return m_data.separateSearch();
    }

  private:
    const CCompressionData& m_data;
    Found m_found;
};

// Rows are limited by all three tables and the ladder, and only the last such row of each table is
// checked for reaching every plan frequency.
std::unique_ptr<storage::MeasuredResults> CCompressionData::separateSearch() const {
    const std::size_t rows = std::min({m_testMag.size(), m_ratioMag.size(), m_phase.size(),
                                       static_cast<std::size_t>(getPowerCount())});
    if (rows == 0) {
        return nullptr;
    }
    for (const Table* table : {&m_testMag, &m_ratioMag, &m_phase}) {
        if ((*table)[rows - 1].size() < m_frequencies.size()) {
            return nullptr;
        }
    }
    return std::make_unique<SeparateSearch>(*this);
}

bool CCompressionData::findCompressionPoint(float level, float tolerance, int f, bool first,
                                            int& startIndex, bool& stop) {
    return search(level, tolerance, f, first, startIndex, stop, m_found);
}

bool CCompressionData::search(float level, float tolerance, int f, bool first, int& startIndex,
                              bool& stop, Found& found) const {
    const float L = level;
    const float tol = tolerance;
    const double clip = m_spamClipPower;
    const double delta = m_calPowDelta;

    // The outputs are kept here and written on return: most levels the search passes are never
    // reported, and stores through the references would make every level's readings be read
    // again.
    struct OutputsOnReturn {
        const Table& phases;
        std::size_t column;
        Found& found;
        int& startIndex;
        int start;
        float power;
        float value = 0;
        int level = -1;  // whose phase it last took, wrapped only on return
        // Runs on every return: a search that visits no row leaves startIndex and power as the
        // caller had them, value at 0, and phase at 0.
        ~OutputsOnReturn() {
            startIndex = start;
            found.power = power;
            found.value = value;
            found.phase = level >= 0 ? wrapPhase(phases[level][column]) : 0;
        }
    } out{m_phase,    static_cast<std::size_t>(f) - m_firstColumn, found, startIndex, startIndex,
          found.power};
    // stop is cleared on each call and set only through setStopBelowClip.
    stop = false;

    // Levels whose rows do not reach this frequency cannot be read; they count as absent.
    const std::size_t column = static_cast<std::size_t>(f) - m_firstColumn;
    const int N = getPowerCount();
    int rows = static_cast<int>(std::min({m_ratioMag.size(), m_testMag.size(), m_phase.size()}));
    rows = std::min(rows, N);
    // Below m_fullColumns every row reaches the column, so readable skips the per-row length
    // checks.
    const bool full = column < m_fullColumns;
    auto readable = [&](int i) {
        return full || (f >= 0 && column < m_testMag[i].size() && column < m_ratioMag[i].size() &&
                        column < m_phase[i].size());
    };
    auto usable = [&](int i) {
        // A level counts only when its test reading is below the clip power and its ratio reading
        // is negative.
        return i < rows && readable(i) && m_testMag[i][column] < clip && m_ratioMag[i][column] < 0;
    };
    auto setStopBelowClip = [&](double power) {
        // With clip 10 and delta 3, a power of 8 sets stop (10 - 8 < 3), while a power of 5 does
        // not.
        if (clip - power < delta) {
            stop = true;
        }
    };

    // m starts at 0 and every usable reading is negative, so the first visit always sets best.
    float m = 0;
    int best = -1;
    float rPrev = 0;
    const bool upward = !first;
    const bool t3951 = m_t3951;
    // Each row visited becomes the outputs and may be the lowest reading so far.
    const auto visit = [&](int i) {
        const float t = m_testMag[i][column];
        const float r = m_ratioMag[i][column];
        out.start = i;
        out.power = t;
        out.value = r;
        out.level = i;
        if (r < m) {
            m = r;
            best = i;
        }
        return std::pair{t, r};
    };
    // The first level is searched downward from the top, the others upward from where the one
    // before stopped.
    if (first) {
        // tPrev starts at 99 so that the first visited row passes the T3951 power-rise test.
        float tPrev = 99.0f;
        for (int i = N - 1; i >= 0; --i) {
            if (!usable(i)) {
                continue;
            }
            const auto [t, r] = visit(i);
            // With L 1 and tol 0.1, the first row from the top reading -1.1 or higher stops the
            // walk; it is found when a higher row read lower, or when it reaches -0.9.
            if (r >= -(L + tol) && (!t3951 || tPrev - t >= -0.2)) {
                setStopBelowClip(t);
                if (i != best || r <= -(L - tol)) {
                    return true;
                }
                // When the top usable row is still short of -(L - tol), option 210 at L 0.05
                // accepts a reading of -0.01 or lower, or a phase of at least 0.1 degree, the
                // latter with value 0.00001.
                if (L == 0.05f && m_option210) {
                    if (r <= -0.2 * L) {
                        return true;
                    }
                    if (std::fabs(wrapPhase(m_phase[i][column])) >= 2 * L) {
                        out.value = 0.00001f;
                        return true;
                    }
                }
                return false;
            }
            tPrev = t;
            rPrev = r;
            // With non-negative tol this is reached only after the T3951 test failed; the walk
            // then ends and the last reading is judged below.
            if (r >= -L) {
                break;
            }
        }
    } else {
        float tPrev = -99.0f;
        // startIndex from the previous level's search is clamped into the ladder: 7 with 5 levels
        // becomes 4.
        for (int i = std::clamp(startIndex, 0, std::max(N - 1, 0)); i < rows; ++i) {
            if (!usable(i)) {
                continue;
            }
            const auto [t, r] = visit(i);
            // Going upward, a test power that falls more than 0.2 dB from the previous row ends
            // the search with this row as the outputs.
            if (t3951 && t - tPrev < -0.2) {
                return false;
            }
            if (r <= -(L - tol)) {
                setStopBelowClip(t);
                return true;
            }
            tPrev = t;
            rPrev = r;
        }
    }

    // The last visited row still counts when it reached -(L - tol); rPrev stays 0 when no row was
    // taken.
    if (rPrev <= -(L - tol)) {
        setStopBelowClip(out.power);
        return true;
    }
    // When the readings rose back, as in -0.3, -0.6, -0.4, the deepest row (index 1, value -0.6)
    // is reported, and the next search starts one row below it, at 0.
    if (upward && rPrev > m) {
        out.power = m_testMag[best][column];
        out.value = m;
        out.level = best;
        out.start = best - 1;
    } else if (out.value == 0 && rows > 0 && readable(rows - 1)) {
        out.power = m_testMag[rows - 1][column];
        if (out.power > clip) {
            out.power = static_cast<float>(clip);
        }
    }
    setStopBelowClip(out.power);
    return false;
}

}  // namespace engine
