/*
 * Simulates a network analyzer from a Scenario, holding channel, measurement and trace settings,
 * plus a bench of receivers with scripted faults. initiate computes a sweep at once through sweep,
 * pointPowers, pointFrequencies and synthesize, and records how long the sweep would take;
 * waitForSweep later spends that time on the clock with m_heldLock released. readTrace turns the
 * stored dB and degree data into the requested format. Operator-side bench calls take m_mutex and
 * delegate to Held forms, which count faults down and write bench lines to the transcript.
 * restartApplication raises a generation number, so objects made before the restart are refused.
 */
#include "sim/Instrument.h"
#include "platform/UpperCase.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "sim/ReceiverPhysics.h"

namespace sim {
namespace {

// Degrees of phase error per dB of magnitude error for small noise.
constexpr double phaseNoisePerDb = 6.6;

}  // namespace

// A null clock is replaced by a VirtualClock. Each receiver the scenario names gets a BenchState,
// with disconnect and bad-data counts taken from the faults where the scenario lists them.
Instrument::Instrument(Scenario scenario, std::filesystem::path stateDirectory,
                       std::shared_ptr<platform::Clock> clock)
    : m_scenario(std::move(scenario)),
      m_stateDirectory(std::move(stateDirectory)),
      m_clock(clock ? std::move(clock) : std::make_shared<platform::VirtualClock>()),
      m_flash(m_stateDirectory / "flash") {
    std::filesystem::create_directories(driveRoot());
    // Per-port factory calibration folders are created only when a broadband system name is in
    // use.
    if (isMillimetreWave()) {
        for (int port = 1; port <= m_scenario.portCount; ++port) {
            std::filesystem::create_directories(portDataFolder(port));
        }
    }
    // One use counter per scripted SCPI error rule, all starting at zero.
    m_errorRuleUses.assign(m_scenario.faults.scpiErrors.size(), 0);
    for (const auto& name : m_scenario.receiverNames()) {
        BenchState& bench = m_bench[name];
        if (auto it = m_scenario.faults.disconnected.find(name);
            it != m_scenario.faults.disconnected.end()) {
            bench.disconnectedLeft = it->second;
        }
        if (auto it = m_scenario.faults.badData.find(name); it != m_scenario.faults.badData.end()) {
            bench.badDataLeft = it->second;
        }
    }
    m_corruptFlashWritesLeft = m_scenario.faults.corruptFlashWrites;
    buildCommands();
    seedStoredCalibrations();
    preset();
}

unsigned Instrument::generation() const {
    std::lock_guard lock(m_mutex);
    return m_generation;
}

// Objects remember the generation they were made in. Using one made before restartApplication
// throws a std::string, not an scpi::Error.
void Instrument::checkGeneration(unsigned generation, const std::string& what) const {
    if (generation != m_generation) {
        throw std::string("simulated analyzer: " + what +
                          " on an object of an application that has since been restarted");
    }
}

void Instrument::restartApplication() {
    std::lock_guard lock(m_mutex);
    m_transcript.record('@', "restart application");
    // Raising the number makes checkGeneration refuse every object handed out before this point.
    ++m_generation;
    m_errors.clear();
    m_status = scpi::StatusRegisters{};
    m_diagStates.clear();
    preset();
}

std::string Instrument::systemModel() const {
    const std::string& idn = m_scenario.idn;
    auto first = idn.find(',');
    // The model is the second comma-separated field of the scenario's *IDN? string:
    // "Maker,ABC,123,1.0" gives "ABC".
    std::string model = idn.substr(first + 1, idn.find(',', first + 1) - first - 1);
    // A broadband system name replaces the model only when the model starts with "T3" and contains
    // "2B" or "7B", the millimetre-wave catalog string holds a comma, and the active entry
    // mentions Broadband.
    bool bVersion = model.rfind("T3", 0) == 0 && (model.find("2B") != std::string::npos ||
                                                  model.find("7B") != std::string::npos);
    if (bVersion && m_scenario.mmwaveCatalog.find(',') != std::string::npos &&
        m_scenario.mmwaveActive.find("Broadband") != std::string::npos) {
        return m_scenario.mmwaveActive.find("T3950A") != std::string::npos ? "T3950A" : "T3951A";
    }
    return model;
}

bool Instrument::isMillimetreWave() const {
    const std::string& idn = m_scenario.idn;
    auto first = idn.find(',');
    // True exactly when systemModel substituted a broadband name.
    return systemModel() != idn.substr(first + 1, idn.find(',', first + 1) - first - 1);
}

std::filesystem::path Instrument::portDataFolder(int port) const {
    return driveRoot() / "ProgramData" / "Velquor" / "Network Analyzer" / "Configurations" /
           (systemModel() + " Broadband") / ("Port " + std::to_string(port)) / "Factory Cal Data";
}

void Instrument::preset() {
    m_channel = ChannelState{};
    m_measurements.clear();
    m_traceFeeds.clear();
    m_traceScale.clear();
    m_pathElements.clear();
    m_pathElements["IFSIGPATHALL"] = "WBF";
    m_pathElements["PORT1REFMXR"] = "INTERNAL";
    m_sourcePower.clear();
    m_powerCoupled = true;
    m_statisticsType = "MEAN";
    m_statistics = false;
    m_lowFrequencyExtension = false;
    m_dataFormat = scpi::DataFormat::Ascii;
    m_byteOrder = scpi::ByteOrder::Normal;
    m_triggerSource = TriggerSource::Immediate;
    // No sweep time is owed after a preset.
    m_sweepLeft = std::chrono::milliseconds(0);
    // preset leaves m_nextMeasurementId alone, so the default S11 measurement gets a new id each
    // time.
    MeasurementState& s11 = defineMeasurement("CH1_S11_1", "S11");
    m_traceFeeds[{1, 1}] = s11.name;
}

// ---------------------------------------------------------------- readings

double Instrument::sourcePowerDbm(int port) const {
    auto it = m_sourcePower.find(port);
    // A port that was never set defaults to -10 dBm.
    return it == m_sourcePower.end() ? -10.0 : it->second;
}

std::optional<Connection> Instrument::reach(const std::string& receiver, int sourcePort) const {
    auto it = m_bench.find(receiver);
    // A receiver stays unreachable while the scenario still has disconnects left on it.
    if (it == m_bench.end() || it->second.disconnectedLeft > 0) {
        return std::nullopt;
    }
    const Connection& c = it->second.connection;
    // Port 0 matches any source port; a receiver cabled to another port sees nothing from this
    // source.
    if (c.port != 0 && c.port != sourcePort) {
        return std::nullopt;
    }
    return c;
}

std::string Instrument::characterizedReceiver(const MeasurementState& m) const {
    // The receiver under test is the one that also has an unratioed measurement.
    for (const auto& other : m_measurements) {
        // The first match in list order wins, and with none the numerator is used. Example: with
        // "B" and "A/B" both defined, "A/B" characterizes B.
        if (!other.sParameter && other.denominator.empty() &&
            (other.numerator == m.numerator || other.numerator == m.denominator)) {
            return other.numerator;
        }
    }
    return m.numerator;
}

double Instrument::narrowbandOffsetDb(const std::string& receiver) const {
    auto path = m_pathElements.find("IFSIGPATHALL");
    // Only the narrowband IF path "NBF" loses level: the scenario's fault value for the receiver,
    // or -3 dB without one.
    if (path == m_pathElements.end() || path->second != "NBF") {
        return 0.0;
    }
    auto fault = m_scenario.faults.narrowbandLossDb.find(receiver);
    return fault == m_scenario.faults.narrowbandLossDb.end() ? -3.0 : fault->second;
}

void Instrument::synthesize(const MeasurementState& m, double sourceDbm, double frequencyHz,
                            float& mag, float& phase) {
    double magDb = 0.0;
    double phaseDeg = 0.0;
    double noiseDb = 0.0;
    // S-parameters stay at 0 dB and 0 degrees with no noise; only receiver measurements use the
    // physics.
    if (!m.sParameter) {
        std::string receiver = m.denominator.empty() ? m.numerator : characterizedReceiver(m);
        const ReceiverParameters& physics = m_scenario.receiver(receiver);
        noiseDb = physics.noiseDb;
        auto connection = reach(receiver, m.sourcePort);
        if (!connection) {
            // An unreachable receiver reads the noise floor; a ratio against it reads the floor
            // less the source power.
            magDb = m.denominator.empty() ? noiseFloorDbm : noiseFloorDbm - sourceDbm;
        } else {
            // Example: -10 dBm through a 20 dB pad gives -30 dBm in. With -0.5 dB of compression,
            // the receiver alone reads -30.5 dB (3 dB less on NBF), and a ratio reads 19.5 dB.
            double input = sourceDbm - connection->lossDb;
            double compression = compressionDb(physics, input, frequencyHz);
            // AM-PM conversion: the phase shift is proportional to the compression in dB.
            phaseDeg = physics.amPmDegPerDb * compression;
            magDb = m.denominator.empty() ? input + compression + narrowbandOffsetDb(receiver)
                                          : connection->lossDb + compression;
        }
    }
    if (noiseDb > 0.0) {
        // Magnitude and phase take separate draws from the same distribution; the phase draw is
        // scaled by phaseNoisePerDb.
        std::normal_distribution<double> gauss(0.0, noiseDb);
        magDb += gauss(m_noise);
        phaseDeg += phaseNoisePerDb * gauss(m_noise);
    }
    mag = static_cast<float>(magDb);
    phase = static_cast<float>(phaseDeg);
}

long Instrument::sweepPoints() const {
    // A segment sweep counts only the rows that are on.
    if (m_channel.sweepType != SweepType::Segment) {
        return m_channel.points;
    }
    long total = 0;
    for (const auto& row : m_channel.segments) {
        if (row.on != 0) {
            total += static_cast<long>(row.points);
        }
    }
    return total;
}

// pointPowers and pointFrequencies each give sweepPoints() entries for the same sweep type, so
// sweep can index both with one i.
std::vector<double> Instrument::pointPowers(int sourcePort) const {
    std::vector<double> powers;
    powers.reserve(static_cast<std::size_t>(sweepPoints()));
    const double source = sourcePowerDbm(sourcePort);
    switch (m_channel.sweepType) {
        case SweepType::Power: {
            const long n = m_channel.points;
            for (long i = 0; i < n; ++i) {
                // A single point sits at the start. Example: 3 points from -20 to 0 dBm give -20,
                // -10 and 0.
                double fraction = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0;
                powers.push_back(m_channel.startPowerDbm +
                                 fraction * (m_channel.stopPowerDbm - m_channel.startPowerDbm));
            }
            break;
        }
        case SweepType::Segment:
            for (const auto& row : m_channel.segments) {
                if (row.on != 0) {
                    // A segment's own power applies only when per-segment power is on; otherwise
                    // every point uses the port's source power.
                    powers.insert(powers.end(), static_cast<std::size_t>(row.points),
                                  m_channel.perSegmentPower ? row.power : source);
                }
            }
            break;
        default:
            powers.assign(static_cast<std::size_t>(m_channel.points), source);
    }
    return powers;
}

std::vector<double> Instrument::pointFrequencies() const {
    std::vector<double> frequencies;
    frequencies.reserve(static_cast<std::size_t>(sweepPoints()));
    auto addLine = [&](double start, double stop, long n) {
        for (long i = 0; i < n; ++i) {
            double fraction = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0;
            frequencies.push_back(start + fraction * (stop - start));
        }
    };
    switch (m_channel.sweepType) {
        case SweepType::Linear:
            addLine(m_channel.startHz, m_channel.stopHz, m_channel.points);
            break;
        case SweepType::Segment:
            for (const auto& row : m_channel.segments) {
                if (row.on != 0) {
                    addLine(row.start, row.stop, static_cast<long>(row.points));
                }
            }
            break;
        default:
            // Sweep types other than linear and segment hold every point at the CW frequency.
            frequencies.assign(static_cast<std::size_t>(m_channel.points), m_channel.cwHz);
    }
    return frequencies;
}

std::chrono::milliseconds Instrument::sweepDuration() const {
    // Each point takes one IF bandwidth period, so 201 points at 1 kHz take 201 ms.
    return std::chrono::milliseconds(static_cast<long long>(
        1000.0 * static_cast<double>(sweepPoints()) / m_channel.ifBandwidthHz));
}

void Instrument::initiate() {
    if (m_channel.sweepType == SweepType::Segment && sweepPoints() == 0) {
        throw scpi::Error{-221, "Settings conflict; segment sweep with no segment on"};
    }
    // The data are computed here at once; only the sweep's duration is kept, for waitForSweep to
    // spend.
    sweep();
    m_sweepLeft = sweepDuration();
}

void Instrument::waitForSweep(std::chrono::milliseconds limit) {
    // Waits for the time still owed, capped by limit, and a negative limit means no wait. The
    // whole remainder is cleared even when limit cuts the wait short.
    const auto wait = std::min(m_sweepLeft, std::max(limit, std::chrono::milliseconds(0)));
    m_sweepLeft = std::chrono::milliseconds(0);
    // The held lock is released during the wait so other sessions can reach the instrument, and
    // taken back before returning.
    if (m_heldLock) {
        m_heldLock->unlock();
    }
    m_clock->wait(wait);
    if (m_heldLock) {
        m_heldLock->lock();
    }
}

void Instrument::sweep() {
    const std::vector<double> frequencies = pointFrequencies();
    for (auto& m : m_measurements) {
        const std::vector<double> powers = pointPowers(m.sourcePort);
        const std::size_t n = powers.size();
        bool loose = false;
        // The loose-connector fault applies to a ratioed measurement with a memory trace of
        // matching length, while its characterized receiver still has bad-data counts left. Its
        // data then become the memory shifted by looseConnectorDb.
        if (!m.denominator.empty() && m.memMag.size() == n) {
            loose = m_bench.at(characterizedReceiver(m)).badDataLeft > 0;
        }
        // A change in point count, or averaging being off, restarts the average.
        if (m.mag.size() != n || !m_channel.averaging) {
            m.averaged = 0;
        }
        m.mag.resize(n);
        m.phase.resize(n);
        // weight counts up 1, 2, 3 to the average count and then stays there: a running mean over
        // the first sweeps, then an exponential one. Example: a count of 4 gives weights 1, 2, 3,
        // 4, 4 and so on.
        const int weight = std::min(m.averaged + 1, std::max(1, m_channel.averageCount));
        for (std::size_t i = 0; i < n; ++i) {
            float mag = 0.0f;
            float phase = 0.0f;
            if (loose) {
                mag = m.memMag[i] + static_cast<float>(looseConnectorDb);
                phase = m.memPhase[i];
            } else {
                synthesize(m, powers[i], frequencies[i], mag, phase);
            }
            // The first sweep after a restart replaces the data outright.
            if (m.averaged == 0) {
                m.mag[i] = mag;
                m.phase[i] = phase;
            } else {
                m.mag[i] += (mag - m.mag[i]) / static_cast<float>(weight);
                m.phase[i] += (phase - m.phase[i]) / static_cast<float>(weight);
            }
        }
        m.averaged = m_channel.averaging ? weight : 0;
        m.hasData = true;
    }
}

long Instrument::readTrace(int id, int location, int formatCode, long& points,
                           std::span<float> destination) {
    constexpr long badArgument = 0x57;  // the automation layer's "invalid argument"
    constexpr long noData = 0x15;       // "device not ready": nothing swept yet
    MeasurementState* m = &measurementNumbered(id);
    // Only location 2 is served; any other location returns badArgument without touching points.
    if (location != 2) {
        return badArgument;
    }
    if (!m->hasData) {
        points = 0;
        return noData;
    }
    const std::size_t n = std::min(
        {m->mag.size(), destination.size(), static_cast<std::size_t>(std::max(points, 0L))});
    // Data are divided by memory only when the memory has the same length; in dB and degrees the
    // division is a subtraction.
    const bool divided = m->divide && m->memMag.size() == m->mag.size();
    // One loop per format, computing only what it needs, with the division decided outside it
    // so that it vectorizes: a trace of 100,001 points is read often and whole.
    const auto fill = [&](auto valueOf) {
        const float* mag = m->mag.data();
        const float* phase = m->phase.data();
        float* out = destination.data();
        if (divided) {
            const float* memMag = m->memMag.data();
            const float* memPhase = m->memPhase.data();
            for (std::size_t i = 0; i < n; ++i) {
                out[i] = static_cast<float>(
                    valueOf(double{mag[i] - memMag[i]}, double{phase[i] - memPhase[i]}));
            }
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                out[i] = static_cast<float>(valueOf(double{mag[i]}, double{phase[i]}));
            }
        }
    };
    const auto linear = [](double mag) { return std::pow(10.0, mag / 20.0); };
    // remainder folds a phase into -180 to 180 degrees, so 190 degrees gives -170.
    const auto wrapped = [](double phase) { return std::remainder(phase, 360.0); };
    const auto radians = [&](double phase) { return wrapped(phase) * M_PI / 180.0; };
    // Each case maps stored dB and degrees: 0 gives linear magnitude 10^(dB/20), 1 gives dB, 2
    // wrapped phase, 6 and 7 the real and imaginary parts, and 9 the unwrapped phase. Unknown
    // codes return badArgument and leave points unchanged.
    switch (formatCode) {
        case 0:
            fill([&](double mag, double) { return linear(mag); });
            break;
        case 1:
            fill([](double mag, double) { return mag; });
            break;
        case 2:
            fill([&](double, double phase) { return wrapped(phase); });
            break;
        case 5:
            fill([](double, double) { return 0.0; });  // the model has no group delay
            break;
        case 6:
            fill([&](double mag, double phase) { return linear(mag) * std::cos(radians(phase)); });
            break;
        case 7:
            fill([&](double mag, double phase) { return linear(mag) * std::sin(radians(phase)); });
            break;
        case 9:
            fill([](double, double phase) { return phase; });
            break;
        // Negative angles move up by 360, so -170 becomes 190 and the result lies in 0 to 360.
        case 14:
            fill([&](double, double phase) {
                const double angle = wrapped(phase);
                return angle < 0 ? angle + 360.0 : angle;
            });
            break;
        default:
            return badArgument;
    }
    points = static_cast<long>(n);
    return 0;
}

// ---------------------------------------------------------------- measurements

MeasurementState* Instrument::selectedMeasurement() {
    // Returns null when nothing is selected, as after the last measurement is deleted.
    return measurementById(m_selectedId);
}

MeasurementState* Instrument::measurementById(int id) {
    for (auto& m : m_measurements) {
        if (m.id == id) {
            return &m;
        }
    }
    return nullptr;
}

MeasurementState& Instrument::measurementNamed(const std::string& name) {
    for (auto& m : m_measurements) {
        if (m.name == name) {
            return m;
        }
    }
    throw scpi::Error{-224, "Illegal parameter value; no measurement named \"" + name + "\""};
}

// Keeps only the digits, so "Port 2" gives "2".
std::string Instrument::parsePortText(const std::string& text) const {
    std::string digits;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
        }
    }
    return digits;
}

MeasurementState& Instrument::defineMeasurement(const std::string& name,
                                                const std::string& parameter) {
    // A duplicate name is reported before an empty one.
    for (const auto& m : m_measurements) {
        if (m.name == name) {
            throw scpi::Error{-200, "Execution error; measurement \"" + name + "\" exists"};
        }
    }
    if (name.empty()) {
        throw scpi::Error{-224, "Illegal parameter value; empty measurement name"};
    }
    MeasurementState m;
    m.name = name;
    m.parameter = parameter;
    // The parameter is matched case-insensitively on its part before any comma; the part after a
    // comma gives a source port of one or two digits.
    std::string what = platform::upperCased(parameter.substr(0, parameter.find(',')));
    auto bad = [&] {
        return scpi::Error{-224,
                           "Illegal parameter value; unknown parameter \"" + parameter + "\""};
    };
    if (parameter.find(',') != std::string::npos) {
        std::string digits = parsePortText(parameter.substr(parameter.find(',') + 1));
        if (digits.empty() || digits.size() > 2) {
            throw bad();
        }
        m.sourcePort = std::stoi(digits);
    }
    auto slash = what.find('/');
    if (slash != std::string::npos) {
        m.numerator = what.substr(0, slash);
        m.denominator = what.substr(slash + 1);
        if (!m_scenario.hasReceiver(m.numerator) || !m_scenario.hasReceiver(m.denominator)) {
            throw bad();
        }
    } else if (what.size() == 3 && what[0] == 'S' &&
               std::isdigit(static_cast<unsigned char>(what[1])) &&
               std::isdigit(static_cast<unsigned char>(what[2]))) {
        // An S-parameter's source port is its second digit and overrides any port after the comma:
        // "S21,3" sources from port 1, and receiving port 2 must exist.
        m.sParameter = true;
        m.numerator = what;
        m.sourcePort = what[2] - '0';
        if (what[1] - '0' < 1 || what[1] - '0' > m_scenario.portCount) {
            throw bad();
        }
    } else if (m_scenario.hasReceiver(what)) {
        m.numerator = what;
    } else {
        throw bad();
    }
    // Every kind of parameter reaches this check, so a source port outside 1 to portCount fails;
    // "S10" fails here.
    if (m.sourcePort < 1 || m.sourcePort > m_scenario.portCount) {
        throw bad();
    }
    m.id = m_nextMeasurementId++;
    m_measurements.push_back(std::move(m));
    // The new measurement becomes the selected one.
    m_selectedId = m_measurements.back().id;
    return m_measurements.back();
}

void Instrument::deleteMeasurement(const std::string& name) {
    auto it = std::find_if(m_measurements.begin(), m_measurements.end(),
                           [&](const MeasurementState& m) { return m.name == name; });
    if (it == m_measurements.end()) {
        throw scpi::Error{-224, "Illegal parameter value; no measurement named \"" + name + "\""};
    }
    const int id = it->id;
    m_measurements.erase(it);
    // Trace feeds showing the deleted measurement are removed with it.
    std::erase_if(m_traceFeeds, [&](const auto& feed) { return feed.second == name; });
    if (m_selectedId == id) {
        // The selection moves to the last remaining measurement, or to 0 when none is left.
        m_selectedId = m_measurements.empty() ? 0 : m_measurements.back().id;
    }
}

// ---------------------------------------------------------------- bench

void Instrument::cableReceivers(const std::vector<Cable>& cables) {
    // The public bench calls take m_mutex; their Held forms expect the caller to hold it already.
    std::lock_guard lock(m_mutex);
    cableReceiversHeld(cables);
}

void Instrument::cableReceiversHeld(const std::vector<Cable>& cables) {
    // Each call describes the whole bench: every receiver starts uncabled, and any receiver not
    // listed ends with a default Connection.
    for (auto& [name, bench] : m_bench) {
        bench.cabled = false;
    }
    for (const auto& cable : cables) {
        auto it = m_bench.find(cable.receiver);
        if (it == m_bench.end()) {
            // Cables to receivers that are not in the scenario are ignored.
            continue;
        }
        BenchState& bench = it->second;
        bench.cabled = true;
        bench.instructedPadDb = cable.padDb;
        bench.connection = {cable.port, cable.padDb};
        auto wrong = m_scenario.faults.wrongPadDb.find(cable.receiver);
        // A wrong-pad fault replaces the loss with the scenario's value until the operator has
        // rechecked the pad.
        if (wrong != m_scenario.faults.wrongPadDb.end() && !bench.padRechecked) {
            bench.connection.lossDb = wrong->second;
        }
        std::string text = "bench: " + cable.receiver + " cabled to port " +
                           std::to_string(cable.port) + " through " +
                           std::to_string(bench.connection.lossDb) + " dB";
        m_transcript.record('#', text);
    }
    for (auto& [name, bench] : m_bench) {
        if (!bench.cabled) {
            bench.connection = Connection{};
        }
    }
}

void Instrument::operatorRecheckedConnection(const std::string& receiver) {
    std::lock_guard lock(m_mutex);
    operatorRecheckedConnectionHeld(receiver);
}

void Instrument::operatorRecheckedConnectionHeld(const std::string& receiver) {
    auto it = m_bench.find(receiver);
    // Each recheck clears one scripted disconnect; the receiver becomes reachable once the count
    // reaches zero.
    if (it != m_bench.end() && it->second.disconnectedLeft > 0) {
        --it->second.disconnectedLeft;
        m_transcript.record('#', "bench: operator rechecked the connection of " + receiver);
    }
}

void Instrument::operatorRecheckedPad(const std::string& receiver) {
    std::lock_guard lock(m_mutex);
    operatorRecheckedPadHeld(receiver);
}

void Instrument::operatorRecheckedPadHeld(const std::string& receiver) {
    auto it = m_bench.find(receiver);
    // Acts once per receiver, and only for receivers with a wrong-pad fault. For an uncabled
    // receiver, the next cabling uses the instructed pad because padRechecked is set.
    if (it != m_bench.end() && m_scenario.faults.wrongPadDb.count(receiver) &&
        !it->second.padRechecked) {
        it->second.padRechecked = true;
        if (it->second.cabled) {
            it->second.connection.lossDb = it->second.instructedPadDb;
        }
        m_transcript.record('#', "bench: operator fitted the instructed pad on " + receiver);
    }
}

void Instrument::operatorSawBadData(const std::string& receiver) {
    std::lock_guard lock(m_mutex);
    operatorSawBadDataHeld(receiver);
}

void Instrument::operatorSawBadDataHeld(const std::string& receiver) {
    auto it = m_bench.find(receiver);
    // Each reseat uses up one bad-data count; while any remain, sweep replays the memory trace
    // shifted by looseConnectorDb.
    if (it != m_bench.end() && it->second.badDataLeft > 0) {
        --it->second.badDataLeft;
        m_transcript.record('#', "bench: operator reseated the connector of " + receiver);
    }
}

}  // namespace sim
