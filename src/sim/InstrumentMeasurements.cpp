// Measurements, their memory math, statistics, display and trace data, with their SCPI
// commands.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "sim/CommandText.h"
#include "sim/Instrument.h"

namespace sim {
namespace {

// Pairs one trace format with its abbreviated and full SCPI words; both lookups below accept
// either spelling or return the short one.
struct FormatWord {
    const char* shortForm;
    const char* longForm;
    TraceFormat format;
};

// Both lookups scan this table in order and stop at the first match. A word or a format listed
// twice would therefore only ever resolve to its first row.
constexpr FormatWord traceFormats[] = {
    {"MLIN", "MLINEAR", TraceFormat::LinearMagnitude},
    {"MLOG", "MLOGARITHMIC", TraceFormat::LogMagnitude},
    {"PHAS", "PHASE", TraceFormat::Phase},
    {"GDEL", "GDELAY", TraceFormat::GroupDelay},
    {"REAL", "REAL", TraceFormat::Real},
    {"IMAG", "IMAGINARY", TraceFormat::Imaginary},
    {"UPH", "UPHASE", TraceFormat::UnwrappedPhase},
    {"PPH", "PPHASE", TraceFormat::PositivePhase},
};

// Compares the word exactly as received against both spellings. For example, "MLOG" and
// "MLOGARITHMIC" both give LogMagnitude, while any other word throws SCPI error -224 before the
// caller changes anything.
TraceFormat traceFormatOf(const std::string& word) {
    for (const auto& f : traceFormats) {
        if (word == f.shortForm || word == f.longForm) {
            return f.format;
        }
    }
    throw scpi::Error{-224, "Illegal parameter value; trace format " + word};
}

// Gives the short form for a format, e.g. UnwrappedPhase gives "UPH". It returns an empty string
// for a format that has no row in the table.
std::string wordOf(TraceFormat format) {
    for (const auto& f : traceFormats) {
        if (f.format == format) {
            return f.shortForm;
        }
    }
    return "";
}

}  // namespace

// ---------------------------------------------------------------- handlers

std::vector<int> Instrument::measurementNumbers() const {
    // Lists measurement ids in the order m_measurements holds them; SYSTem:MEASurement:CATalog?
    // joins this list.
    std::vector<int> numbers;
    numbers.reserve(m_measurements.size());
    for (const auto& m : m_measurements) {
        numbers.push_back(m.id);
    }
    return numbers;
}

// Turns a failed measurementById lookup into SCPI error -224, so callers can use the returned
// reference without a null check.
MeasurementState& Instrument::measurementNumbered(int number) {
    MeasurementState* m = measurementById(number);
    if (!m) {
        throw scpi::Error{
            -224, "Illegal parameter value; no measurement number " + std::to_string(number)};
    }
    return *m;
}

// Returns 0 when no measurement is selected, rather than failing as the `selected` helper below
// does.
int Instrument::selectedMeasurementNumber() {
    MeasurementState* m = selectedMeasurement();
    return m ? m->id : 0;
}

// ---------------------------------------------------------------- SCPI

void Instrument::addMeasurementCommands() {
    // Every command in this function is registered into this table, either directly or through the
    // two wrappers below.
    auto& t = m_commands;
    using C = scpi::CommandContext;
    // CALCulate<n> and DISPlay:WINDow<n>:TRACe<m> name the one channel, a window and a trace.
    const auto onChannel = [&t](std::string_view pattern, scpi::CommandHandler handler) {
        // The handler is moved into the wrapper, so the table owns it. requireChannel(c) runs
        // before each call, and an exception from it means the handler never runs.
        t.add(pattern, [handler = std::move(handler)](C& c) {
            requireChannel(c);
            return handler(c);
        });
    };
    // Rejects a window or trace suffix below 1 with -114 before the handler runs, e.g.
    // DISP:WIND0:TRAC1. No upper bound is checked, so any positive pair can become a key in
    // m_traceFeeds or m_traceScale. Unlike onChannel, this wrapper does not call requireChannel.
    const auto onTrace = [&t](std::string_view pattern, scpi::CommandHandler handler) {
        t.add(pattern, [handler = std::move(handler)](C& c) {
            if (c.suffix(0) < 1 || c.suffix(1) < 1) {
                throw scpi::Error{-114, "Header suffix out of range; no window " +
                                            std::to_string(c.suffix(0)) + " trace " +
                                            std::to_string(c.suffix(1))};
            }
            return handler(c);
        });
    };

    // Measurements.
    onChannel("CALCulate#:PARameter:DELete", [this](C& c) {
        deleteMeasurement(c.parameters.string());
        // Commands that only change state reply with an empty string.
        return std::string();
    });
    onChannel("CALCulate#:PARameter:DELete:ALL", [this](C&) {
        // The trace feeds are cleared along with the measurements, so none keeps naming a deleted
        // measurement. Setting m_selectedId to 0 leaves selectedMeasurement() with nothing to
        // find.
        m_measurements.clear();
        m_traceFeeds.clear();
        m_selectedId = 0;
        return std::string();
    });
    onChannel("CALCulate#:PARameter:DEFine:EXTended", [this](C& c) {
        // The two strings are consumed from c.parameters in order: the name first, then the
        // parameter.
        std::string name = c.parameters.string();
        std::string parameter = c.parameters.string();
        defineMeasurement(name, parameter);
        return std::string();
    });
    onChannel("CALCulate#:PARameter:SELect", [this](C& c) {
        // The selection is kept as the measurement's id, not its name.
        m_selectedId = measurementNamed(c.parameters.string()).id;
        return std::string();
    });
    onChannel("CALCulate#:PARameter:SELect?", [this](C&) {
        MeasurementState* m = selectedMeasurement();
        // With nothing selected, the reply is an empty quoted string.
        return inQuotes(m ? m->name : "");
    });
    onChannel("CALCulate#:PARameter:CATalog:[EXTended]?", [this](C&) {
        // Builds name,parameter pairs with a comma only between entries. For example, M1/S11 and
        // M2/S21 give "M1,S11,M2,S21" in quotes; with no measurements the reply is an empty quoted
        // string.
        std::string list;
        for (const auto& m : m_measurements) {
            list += (list.empty() ? "" : ",") + m.name + "," + m.parameter;
        }
        return inQuotes(list);
    });
    // Shared by the handlers that act on the selected measurement. When nothing is selected it
    // throws -221 instead of returning null, so every caller can use the reference directly.
    auto selected = [this]() -> MeasurementState& {
        MeasurementState* m = selectedMeasurement();
        if (!m) {
            throw scpi::Error{-221, "Settings conflict; no measurement selected"};
        }
        return *m;
    };
    onChannel("CALCulate#:FUNCtion:STATe", [this](C& c) {
        m_statistics = c.parameters.boolean();
        return std::string();
    });
    onChannel("CALCulate#:FUNCtion:STATe?", [this](C&) { return boolText(m_statistics); });
    onChannel("CALCulate#:FUNCtion:TYPE", [this](C& c) {
        std::string type = c.parameters.word();
        // Only these five words are accepted, compared exactly. The stored word decides the branch
        // taken in FUNCtion:DATA?.
        if (type != "MEAN" && type != "PTP" && type != "STDEV" && type != "MIN" && type != "MAX") {
            throw scpi::Error{-224, "Illegal parameter value; statistic " + type};
        }
        m_statisticsType = type;
        return std::string();
    });
    onChannel("CALCulate#:FUNCtion:DATA?", [this, selected](C&) {
        MeasurementState& m = selected();
        // points starts at the size of mag, and afterwards trace is cut to points. Whatever count
        // readTrace leaves therefore decides how many values the statistic covers. A nonzero
        // return or a count of 0 gives -230.
        long points = static_cast<long>(m.mag.size());
        std::vector<float> trace(m.mag.size());
        if (readTrace(m.id, 2, 1, points, trace) != 0 || points == 0) {
            throw scpi::Error{-230, "Data corrupt or stale; no trace data"};
        }
        trace.resize(static_cast<std::size_t>(points));
        // The sum is accumulated in double and the mean is the default result. For values 1, 2, 3,
        // 6: MEAN 3, MIN 1, MAX 6, PTP 5.
        double sum = std::accumulate(trace.begin(), trace.end(), 0.0);
        double mean = sum / static_cast<double>(trace.size());
        double result = mean;
        if (m_statisticsType == "MIN" || m_statisticsType == "MAX" || m_statisticsType == "PTP") {
            auto [low, high] = std::minmax_element(trace.begin(), trace.end());
            result = m_statisticsType == "MIN"   ? *low
                     : m_statisticsType == "MAX" ? *high
                                                 : *high - *low;
        } else if (m_statisticsType == "STDEV") {
            // This is the population deviation, dividing by n rather than n-1. For 1, 2, 3, 6 the
            // squared deviations are 4, 1, 0, 9, so the result is sqrt(14/4), about 1.871.
            double square = 0.0;
            for (float v : trace) {
                square += (v - mean) * (v - mean);
            }
            result = std::sqrt(square / static_cast<double>(trace.size()));
        }
        return nr3(result);
    });
    onChannel("CALCulate#:MATH:MEMorize", [selected](C&) {
        MeasurementState& m = selected();
        // Memorizing needs live data; otherwise it fails with -200 and leaves any earlier memory
        // unchanged.
        if (!m.hasData) {
            throw scpi::Error{-200, "Execution error; no data to memorize"};
        }
        // Copies both magnitude and phase. DIV below tests only memMag for emptiness.
        m.memMag = m.mag;
        m.memPhase = m.phase;
        return std::string();
    });
    onChannel("CALCulate#:MATH:FUNCtion", [selected](C& c) {
        std::string function = c.parameters.word();
        MeasurementState& m = selected();
        // DIV needs a stored memory trace and sets only the divide flag; the memory itself stays
        // in place. NORM is always accepted and clears the flag.
        if (function == "DIV" || function == "DIVIDE") {
            if (m.memMag.empty()) {
                throw scpi::Error{-221, "Settings conflict; no memory trace"};
            }
            m.divide = true;
        } else if (function == "NORM" || function == "NORMAL") {
            m.divide = false;
        } else {
            throw scpi::Error{-224, "Illegal parameter value; math function " + function};
        }
        return std::string();
    });
    onChannel("CALCulate#:MATH:FUNCtion?",
              [selected](C&) { return std::string(selected().divide ? "DIV" : "NORM"); });

    // Display.
    onTrace("DISPlay:WINDow#:TRACe#:FEED", [this](C& c) {
        // measurementNamed(name) is called only for its check, and its result is discarded. The
        // feed stores the name, keyed by (window, trace), and feeding the same pair again
        // overwrites it.
        std::string name = c.parameters.string();
        measurementNamed(name);
        m_traceFeeds[{c.suffix(0), c.suffix(1)}] = name;
        return std::string();
    });
    onTrace("DISPlay:WINDow#:TRACe#:SELect", [this](C& c) {
        // Selects whichever measurement the (window, trace) pair was fed. A pair that was never
        // fed gives -221. The stored name is resolved again through measurementNamed.
        auto feed = m_traceFeeds.find({c.suffix(0), c.suffix(1)});
        if (feed == m_traceFeeds.end()) {
            throw scpi::Error{-221, "Settings conflict; trace " + std::to_string(c.suffix(1)) +
                                        " shows no measurement"};
        }
        m_selectedId = measurementNamed(feed->second).id;
        return std::string();
    });
    onTrace("DISPlay:WINDow#:TRACe#:STATe", [](C& c) {
        // The boolean is parsed and discarded, so a bad argument still raises an error, but
        // nothing is stored.
        c.parameters.boolean();
        return std::string();
    });
    onTrace("DISPlay:WINDow#:TRACe#:Y:[SCALe]:PDIVision", [this](C& c) {
        double scale = c.parameters.number();
        // The scale must be strictly positive; zero and negative values give -222. It is stored
        // per (window, trace).
        if (scale <= 0.0) {
            throw scpi::Error{-222, "Data out of range; scale per division"};
        }
        m_traceScale[{c.suffix(0), c.suffix(1)}] = scale;
        return std::string();
    });
    onTrace("DISPlay:WINDow#:TRACe#:Y:[SCALe]:PDIVision?", [this](C& c) {
        auto it = m_traceScale.find({c.suffix(0), c.suffix(1)});
        // A pair that never had a scale set reports 10.0.
        return nr3(it == m_traceScale.end() ? 10.0 : it->second);
    });

    // Measurements by number, as the automation objects hold them.
    t.add("SYSTem:MEASurement:CATalog?", [this](C&) {
        // Joins the ids with commas, e.g. ids 1 and 3 give "1,3" in quotes.
        std::string list;
        for (int number : measurementNumbers()) {
            list += (list.empty() ? "" : ",") + std::to_string(number);
        }
        return inQuotes(list);
    });
    // Registered with t.add directly, so no channel check runs. suffix(0) here is the measurement
    // number.
    t.add("SYSTem:MEASurement#:NAME?",
          [this](C& c) { return inQuotes(measurementNumbered(c.suffix(0)).name); });
    onChannel("CALCulate#:MEASure#:PARameter?",
              [this](C& c) { return inQuotes(measurementNumbered(c.suffix(1)).parameter); });
    onChannel("CALCulate#:MEASure#:SETTing#", [this](C& c) {
        // Checks run in order: measurement, then the value through integerIn(-1000..1000), then
        // the setting suffix. A bad number is therefore reported before a bad setting suffix.
        MeasurementState& m = measurementNumbered(c.suffix(1));
        const int value = integerIn(c.parameters.number(), -1000, 1000);
        if (c.suffix(2) == 1) {
            m.firstSetting = value;
        } else if (c.suffix(2) == 2) {
            m.secondSetting = value;
        } else {
            throw scpi::Error{
                -114, "Header suffix out of range; no setting " + std::to_string(c.suffix(2))};
        }
        return std::string();
    });
    onChannel("CALCulate#:MEASure#:SETTing#?", [this](C& c) {
        MeasurementState& m = measurementNumbered(c.suffix(1));
        // Uses the same 1-or-2 rule for the setting suffix as the setter.
        if (c.suffix(2) != 1 && c.suffix(2) != 2) {
            throw scpi::Error{
                -114, "Header suffix out of range; no setting " + std::to_string(c.suffix(2))};
        }
        return std::to_string(c.suffix(2) == 1 ? m.firstSetting : m.secondSetting);
    });
    onChannel("CALCulate#:PARameter:MNUMber:[SELect]", [this](C& c) {
        // integerIn limits the number to 1 through 2^30 before the lookup, and the found
        // measurement's id becomes the selection.
        m_selectedId = measurementNumbered(integerIn(c.parameters.number(), 1, 1 << 30)).id;
        return std::string();
    });
    onChannel("CALCulate#:PARameter:MNUMber:[SELect]?",
              [this](C&) { return std::to_string(selectedMeasurementNumber()); });

    // Trace format and data: of the selected measurement, or of a numbered one without
    // changing the selection.
    onChannel("CALCulate#:FORMat", [selected](C& c) {
        // The right side of an assignment is sequenced first, so traceFormatOf runs before
        // selected(). An illegal word therefore gives -224 even when nothing is selected.
        selected().format = traceFormatOf(c.parameters.word());
        return std::string();
    });
    onChannel("CALCulate#:FORMat?", [selected](C&) { return wordOf(selected().format); });
    onChannel("CALCulate#:MEASure#:FORMat", [this](C& c) {
        // Changes the numbered measurement's format without touching m_selectedId.
        measurementNumbered(c.suffix(1)).format = traceFormatOf(c.parameters.word());
        return std::string();
    });
    onChannel("CALCulate#:MEASure#:FORMat?",
              [this](C& c) { return wordOf(measurementNumbered(c.suffix(1)).format); });
    // Accepts only FDATA or SDATA, checked before any read. FDATA sends values in the
    // measurement's own format. SDATA interleaves real and imaginary parts, so 3 points go out as
    // re0, im0, re1, im1, re2, im2.
    auto data = [this](MeasurementState& m, const std::string& which) {
        if (which != "FDATA" && which != "SDATA") {
            throw scpi::Error{
                -224, "Illegal parameter value; data " + which + ", FDATA or SDATA expected"};
        }
        auto read = [&](TraceFormat format) {
            // The buffer is sized from mag and the format's integer value goes to readTrace. A
            // nonzero return raises -230 naming the measurement. The vector is returned at its
            // full size, without the trimming FUNCtion:DATA? applies.
            long points = static_cast<long>(m.mag.size());
            std::vector<float> values(m.mag.size());
            if (readTrace(m.id, 2, static_cast<int>(format), points, values) != 0) {
                throw scpi::Error{
                    -230, "Data corrupt or stale; measurement \"" + m.name + "\" has no data"};
            }
            return values;
        };
        std::string reply;
        if (which == "FDATA") {
            scpi::appendValues(reply, std::span<const float>(read(m.format)), m_dataFormat,
                               m_byteOrder);
            return reply;
        }
        // Both reads size their buffers from the same mag.size(), so indexing im by i stays within
        // the length of re.
        const auto re = read(TraceFormat::Real);
        const auto im = read(TraceFormat::Imaginary);
        std::vector<float> values;
        values.reserve(2 * re.size());
        for (std::size_t i = 0; i < re.size(); ++i) {
            values.push_back(re[i]);
            values.push_back(im[i]);
        }
        scpi::appendValues(reply, std::span<const float>(values), m_dataFormat, m_byteOrder);
        return reply;
    };
    onChannel("CALCulate#:DATA?",
              [selected, data](C& c) { return data(selected(), c.parameters.word()); });
    onChannel("CALCulate#:MEASure#:DATA?", [this, data](C& c) {
        return data(measurementNumbered(c.suffix(1)), c.parameters.word());
    });

    // How trace data travels: ASCII or IEEE 754 blocks, big-endian unless swapped.
    t.add("FORMat:[DATA]", [this](C& c) {
        const std::string format = c.parameters.word();
        // ASCII takes an optional number, which is read and thrown away. REAL defaults to 64 bits
        // when no number follows and accepts only 32 or 64. For example, "REAL,32" gives Real32,
        // while "REAL,16" gives -224.
        if (format == "ASC" || format == "ASCII") {
            if (!c.parameters.atEnd()) {
                c.parameters.number();
            }
            m_dataFormat = scpi::DataFormat::Ascii;
        } else if (format == "REAL") {
            const double bits = c.parameters.atEnd() ? 64 : c.parameters.number();
            if (bits != 32 && bits != 64) {
                throw scpi::Error{-224, "Illegal parameter value; REAL," + nr3(bits) +
                                            ", REAL,32 or REAL,64 expected"};
            }
            m_dataFormat = bits == 32 ? scpi::DataFormat::Real32 : scpi::DataFormat::Real64;
        } else {
            throw scpi::Error{-224, "Illegal parameter value; data format " + format};
        }
        return std::string();
    });
    t.add("FORMat:[DATA]?", [this](C&) {
        switch (m_dataFormat) {
            case scpi::DataFormat::Real32:
                return std::string("REAL,32");
            case scpi::DataFormat::Real64:
                return std::string("REAL,64");
            // The default branch covers Ascii, which always answers "ASC,0" whatever number was
            // given.
            default:
                return std::string("ASC,0");
        }
    });
    t.add("FORMat:BORDer", [this](C& c) {
        const std::string order = c.parameters.word();
        // Both the short and the long spelling are accepted for each byte order.
        if (order == "NORM" || order == "NORMAL") {
            m_byteOrder = scpi::ByteOrder::Normal;
        } else if (order == "SWAP" || order == "SWAPPED") {
            m_byteOrder = scpi::ByteOrder::Swapped;
        } else {
            throw scpi::Error{-224, "Illegal parameter value; byte order " + order};
        }
        return std::string();
    });
    t.add("FORMat:BORDer?", [this](C&) {
        return std::string(m_byteOrder == scpi::ByteOrder::Normal ? "NORM" : "SWAP");
    });
}

// Double-valued replies go through the same m_dataFormat and m_byteOrder as trace data, so
// FORMat:DATA and FORMat:BORDer govern them as well.
void Instrument::appendValues(std::string& reply, std::span<const double> values) const {
    scpi::appendValues(reply, values, m_dataFormat, m_byteOrder);
}

}  // namespace sim
