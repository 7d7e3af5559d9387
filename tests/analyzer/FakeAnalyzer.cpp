/*
 * Gives the fakes their shared logging and their scripted SCPI replies. Each call is recorded as
 * text in one CallLog. FakeParser logs each command with a "scpi " prefix before answering, and
 * scpi() strips that prefix again. The FakeAnalyzer constructor wires the parser, channel and
 * current measurement into the application and scripts the replies of a plain T3872A.
 */
#include "FakeAnalyzer.h"

namespace fakeanalyzer {

// std::to_string prints six decimals; the trailing zeros and then a bare dot are cut. For example,
// 1000.0 gives "1000.000000", then "1000.", then "1000", and -12.5 gives "-12.5".
std::string CallLog::number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::vector<std::string> CallLog::scpi() const {
    auto result = matching("scpi ");
    for (auto& command : result) {
        // Removes the five characters of "scpi ".
        command.erase(0, 5);
    }
    return result;
}

std::vector<std::string> CallLog::matching(const std::string& prefix) const {
    std::vector<std::string> result;
    for (const auto& call : calls) {
        if (call.starts_with(prefix)) {
            result.push_back(call);
        }
    }
    return result;
}

void FakeParser::reply(const std::string& command, std::vector<std::string> replies) {
    m_replies[command] = std::deque<std::string>(replies.begin(), replies.end());
}

std::string FakeParser::parse(const std::string& command) {
    m_log->calls.push_back("scpi " + command);
    // The command is logged before it fails, so a failed command still appears in the log.
    if (command == failingCommand) {
        throw std::string("link to the analyzer lost");
    }
    auto it = m_replies.find(command);
    // An unscripted command, or one with an empty reply list, gets an empty reply.
    if (it == m_replies.end() || it->second.empty()) {
        return "";
    }
    std::string answer = it->second.front();
    // The last reply is never removed, so it answers every later call of that command.
    if (it->second.size() > 1) {
        it->second.pop_front();
    }
    return answer;
}

long FakeMeasurement::readData(int location, int formatCode, long& points,
                               std::span<float> destination) {
    m_log->add("measurement " + m_name + ".readData", location, formatCode, points);
    // A nonzero status is returned before points is changed or any value is written.
    if (status != 0) {
        return status;
    }
    if (deliveredPoints >= 0) {
        points = deliveredPoints;
    }
    // Writes no more than destination.size() values, even when points is larger.
    for (long i = 0; i < points && static_cast<std::size_t>(i) < destination.size(); ++i) {
        destination[static_cast<std::size_t>(i)] = static_cast<float>(formatCode * 1000 + i);
    }
    return 0;
}

FakeAnalyzer::FakeAnalyzer()
    : log(std::make_shared<CallLog>()),
      parser(std::make_shared<FakeParser>(log)),
      channel(std::make_shared<FakeChannel>(log)),
      current(std::make_shared<FakeMeasurement>(log, "CH1_S11_1", "R1,PORT 1")),
      application(std::make_shared<FakeApplication>(log)) {
    application->parser = parser;
    application->channel = channel;
    application->current = current;
    parser->reply("*IDN?", {"Maker,T3872A,US1234,A.13.55"});
    parser->reply("*opt?", {"\"010,080\""});
    parser->reply("diag:portcount?", {"4"});
    parser->reply("SOUR:POW? \"PORT 1\"", {"-30"});
    parser->reply("SYST:ERR?", {"+0,\"No error\""});
}

}  // namespace fakeanalyzer
