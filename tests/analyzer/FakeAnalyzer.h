/*
 * Declares the fakes for the automation interfaces: a log shared by all of them, a parser with
 * scripted replies, a measurement, a channel that is also the segment table, and an application
 * that is also the measurement collection. Getters log their call through logged() and return a
 * public field. Tests set those fields directly to shape what the proxy reads. BackendRegistration
 * makes the backend factory hand a chosen object out under a name.
 */
#pragma once

// A recording stand-in for the analyzer application: every automation call and SCPI
// string lands in one ordered log, SCPI replies are scripted per command.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "analyzer/automation/Automation.h"
#include "analyzer/automation/BackendFactory.h"

namespace fakeanalyzer {

struct CallLog {
    std::vector<std::string> calls;
    // The SCPI strings only, in order.
    std::vector<std::string> scpi() const;
    // Calls whose text starts with prefix, in order.
    std::vector<std::string> matching(const std::string& prefix) const;
    void clear() { calls.clear(); }
    // Records "what(a,b)": whole numbers as such, doubles without trailing zeros.
    template <typename... Args>
    void add(const std::string& what, const Args&... args) {
        std::string text;
        ((text += (text.empty() ? "" : ",") + argument(args)), ...);
        calls.push_back(what + "(" + text + ")");
    }
    // Records a getter's call and hands its value back.
    template <typename T>
    T logged(const std::string& call, T value) {
        add(call);
        return value;
    }

  private:
    static std::string number(double value);
    template <typename T>
    static std::string argument(T value) {
        // bool is tested first, since std::to_string would print it as 1 or 0.
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_floating_point_v<T>) {
            return number(value);
        } else {
            // Integers, including sizes such as writeTable's row count, go through std::to_string.
            return std::to_string(value);
        }
    }
};

class FakeParser : public automation::ScpiParser {
  public:
    explicit FakeParser(std::shared_ptr<CallLog> log) : m_log(std::move(log)) {}
    // Replies for one command, used in order; the last one repeats.
    void reply(const std::string& command, std::vector<std::string> replies);
    std::string parse(const std::string& command) override;
    // A command that fails as a broken link would, by raising this text.
    std::string failingCommand;

  private:
    std::shared_ptr<CallLog> m_log;
    // Keyed by the exact command text, so a command that differs in case or spacing is a separate
    // entry.
    std::map<std::string, std::deque<std::string>> m_replies;
};

class FakeMeasurement : public automation::Measurement, public automation::MeasurementData {
  public:
    FakeMeasurement(std::shared_ptr<CallLog> log, std::string name, std::string parameter)
        : m_log(std::move(log)), m_name(std::move(name)), m_parameter(std::move(parameter)) {}
    std::string name() override { return m_name; }
    std::string parameter() override { return m_parameter; }
    void setFirstSetting(int value) override { m_log->add("measurement.setFirstSetting", value); }
    void setSecondSetting(int value) override { m_log->add("measurement.setSecondSetting", value); }
    // Fills value i with formatCode * 1000 + i.
    long readData(int location, int formatCode, long& points,
                  std::span<float> destination) override;

    // A nonzero value makes readData return it without delivering data.
    long status = 0;
    // When set, the number of points the read reports back.
    long deliveredPoints = -1;

  private:
    std::shared_ptr<CallLog> m_log;
    std::string m_name;
    std::string m_parameter;
};

// The channel is its own segment table.
class FakeChannel : public automation::Channel,
                    public automation::SegmentTable,
                    public std::enable_shared_from_this<FakeChannel> {
  public:
    explicit FakeChannel(std::shared_ptr<CallLog> log) : m_log(std::move(log)) {}
    void setSweepType(int code) override { m_log->add("channel.setSweepType", code); }
    double startFrequency() override { return m_log->logged("channel.startFrequency", start); }
    double stopFrequency() override { return m_log->logged("channel.stopFrequency", stop); }
    void setCwFrequency(double hz) override {
        m_log->add("channel.setCwFrequency", hz);
        // Collapses start and stop onto the CW frequency, so later reads of either return it.
        start = stop = hz;
    }
    double startPower() override { return m_log->logged("channel.startPower", powerStart); }
    double stopPower() override { return m_log->logged("channel.stopPower", powerStop); }
    void setStartPower(double dbm) override {
        m_log->add("channel.setStartPower", dbm);
        powerStart = dbm;
    }
    void setStopPower(double dbm) override {
        m_log->add("channel.setStopPower", dbm);
        powerStop = dbm;
    }
    void setIfBandwidth(double hz) override { m_log->add("channel.setIfBandwidth", hz); }
    long numberOfPoints() override { return m_log->logged("channel.numberOfPoints", points); }
    void setNumberOfPoints(long value) override {
        m_log->add("channel.setNumberOfPoints", value);
        points = value;
    }
    void setAttenuatorMode(int port, int mode) override {
        m_log->add("channel.setAttenuatorMode", port, mode);
    }
    void setTriggerSetting(int value) override { m_log->add("channel.setTriggerSetting", value); }
    void singleSweep() override { m_log->add("channel.singleSweep"); }
    void setContinuousSweep(bool on) override { m_log->add("channel.setContinuousSweep", on); }
    void setIfBandwidthSwitch(bool on) override { m_log->add("channel.setIfBandwidthSwitch", on); }
    // Hands back this channel itself, which works only while a shared_ptr owns the FakeChannel, as
    // FakeAnalyzer arranges.
    std::shared_ptr<automation::Object> segmentTable() override {
        return m_log->logged<std::shared_ptr<automation::Object>>("channel.segmentTable",
                                                                  shared_from_this());
    }
    // Keeps the written rows for tests to inspect and logs only how many there were.
    void writeTable(const std::vector<automation::SegmentRow>& written) override {
        rows = written;
        m_log->add("segments.writeTable", written.size());
    }
    void setPerSegmentBandwidth(int on) override {
        m_log->add("segments.setPerSegmentBandwidth", on);
    }
    void enablePerSegmentPower() override { m_log->add("segments.enablePerSegmentPower"); }

    // Starting values the proxy reads back: 10 MHz to 20 GHz, -20 to 0 dBm, 201 points.
    double start = 10e6;
    double stop = 20e9;
    double powerStart = -20;
    double powerStop = 0;
    long points = 201;
    std::vector<automation::SegmentRow> rows;

  private:
    std::shared_ptr<CallLog> m_log;
};

// The application is its own measurement collection.
class FakeApplication : public automation::Application,
                        public automation::MeasurementCollection,
                        public std::enable_shared_from_this<FakeApplication> {
  public:
    explicit FakeApplication(std::shared_ptr<CallLog> log) : m_log(std::move(log)) {}
    std::shared_ptr<automation::Object> scpiParser() override {
        return m_log->logged("app.scpiParser", parser);
    }
    void reset() override { m_log->add("app.reset"); }
    void preset(int value) override { m_log->add("app.preset", value); }
    std::shared_ptr<automation::Object> activeChannel() override {
        return m_log->logged("app.activeChannel", channel);
    }
    std::shared_ptr<automation::Object> currentMeasurement() override {
        return m_log->logged("app.currentMeasurement", current);
    }
    std::shared_ptr<automation::Object> measurements() override {
        // With offersCollection false, a plain Object is returned instead of this collection.
        return m_log->logged<std::shared_ptr<automation::Object>>(
            "app.measurements",
            offersCollection ? shared_from_this() : std::make_shared<automation::Object>());
    }
    int count() override { return static_cast<int>(items.size()); }
    std::shared_ptr<automation::Object> item(int index) override {
        // Indices are 1-based: index 1 is items[0]; at() throws when the index is out of range.
        return items.at(static_cast<std::size_t>(index - 1));
    }
    void setTriggerSetting(int value) override { m_log->add("app.setTriggerSetting", value); }
    void wait(int value, int timeLimitMs) override { m_log->add("app.wait", value, timeLimitMs); }

    std::shared_ptr<automation::Object> parser;
    std::shared_ptr<automation::Object> channel;
    std::shared_ptr<automation::Object> current;
    std::vector<std::shared_ptr<automation::Object>> items;
    bool offersCollection = true;

  private:
    std::shared_ptr<CallLog> m_log;
};

// A complete, well-behaved analyzer: four ports, model T3872A with options 010 and 080,
// current measurement "CH1_S11_1" measuring R1,PORT 1 at -30 dBm.
struct FakeAnalyzer {
    FakeAnalyzer();
    std::shared_ptr<CallLog> log;
    std::shared_ptr<FakeParser> parser;
    std::shared_ptr<FakeChannel> channel;
    std::shared_ptr<FakeMeasurement> current;
    std::shared_ptr<FakeApplication> application;
};

// Registers a back end under a name for the lifetime of the object.
struct BackendRegistration {
    BackendRegistration(std::string backend, std::shared_ptr<automation::Object> created)
        : name(std::move(backend)) {
        // The lambda captures created by value, so the factory keeps the object alive and returns
        // that same object for any argument.
        automation::BackendFactory::registerBackend(
            name, [created](const std::string&) { return created; });
    }
    // Unregisters the name on destruction; copying is deleted so each registration is removed
    // once.
    ~BackendRegistration() { automation::BackendFactory::unregisterBackend(name); }
    BackendRegistration(const BackendRegistration&) = delete;
    BackendRegistration& operator=(const BackendRegistration&) = delete;
    const std::string name;
};

}  // namespace fakeanalyzer
