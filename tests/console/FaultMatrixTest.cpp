// The fault matrix: every fault the simulated bench can show, against every way an operator
// can meet it, run end to end through the console. Each row checks that the run ends with
// the expected status, what became of every receiver, that flash and the raw files hold
// either what they held before or a whole new result, and that whatever was erased or
// replaced has its backup. The analyzer starts with a current characterization of every
// receiver, so that every run erases and replaces.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <sstream>

#include "ConsoleRun.h"
#include "FileTree.h"
#include "app/CTarvexApp.h"
#include "charts/CharacterizationData.h"
#include "sim/Scenario.h"
#include "storage/ExportText.h"
#include "storage/RcvrCharImage.h"

namespace {

using testsupport::ConsoleRun;
using testsupport::readFile;

// In doubt: not counted as stored, though the new image may have reached the flash whole.
enum class Outcome { Characterized, Defaulted, NotCharacterized, InDoubt };

// In the order a run of all of them measures them: the reference receivers, then, after
// the reload, the port receivers whose characterization depends on them.
const std::vector<std::string> kReceivers{"R1", "R2", "R3", "R4", "A", "B", "C", "D"};

constexpr int kFailed = app::CTarvexApp::exitRunFailed;

// Seconds a served row waits for a reply: a stall shows after it, and a loaded machine
// running the sanitizers must not look like one.
#ifdef RCVRCHAR_SANITIZED
const std::string kReplyTimeout = "10";
#else
const std::string kReplyTimeout = "2";
#endif

// What the operator answers when nothing else is said: go on, and retry a failed check.
const std::string kBaseAnswers =
    "Connections = OK\nSome Cals Deferred = OK\nReload TVA cals and continue now? = Yes\n"
    "Reload now? = Yes\nDelete previous calibrations? = Yes\nCal selections adjusted = OK\n"
    "Exit without finishing cal? = Yes\nRestart the analyzer application = OK\n"
    "Abort now? = Yes\nError = OK\nWarning = OK\nPlease Note = OK\n"
    "SCPI Error loading from flash = OK\nSCPI Error Loading Flash = OK\n"
    "SCPI Error Writing Flash = OK\nCheck Connection = Yes\n"
    "Unexpected power ratio reading = Yes\nNarrow band IF filter path issue = OK\n"
    "Narrow band attenuator issue = OK\nCharacterization data issue! = Retest\n";

// One way of meeting a fault: answers that differ from the base ones, a script trigger, or
// --yes with nobody there.
struct Policy {
    std::string name;
    std::map<std::string, std::string> answers = {};
    std::string trigger = {};
    bool unattended = false;
};

// What a row must end with. A receiver not characterized fails the run and is the first
// that the run gives up on: the others of its part are not reached.
struct Expected {
    Outcome struck;
    // What the operator sees, in this order.
    std::vector<std::string> seen;
    // The second part of the run is not reached either (the dialog adds a lost reference
    // receiver back to the selection and stops).
    bool endsRun = false;
};

struct Reaction {
    Policy policy;
    Expected expected;
};

struct Fault {
    std::string name;
    std::string faults;  // the scenario's "faults" object
    std::string receiver;
    // The reactions that apply to this fault; the first is the one the base answers give.
    std::vector<Reaction> reactions;
    // Link faults, shown by `rcvrchar serve`: the row runs the executable against it.
    bool served = false;
};

const std::vector<Fault>& faults() {
    static const std::vector<Fault> table{
        {"disconnected",
         R"({"disconnected": {"C": 2}})",
         "C",
         {{{"retry", {}},
           {Outcome::Characterized,
            {"[Check Connection] Receiver C In", "=> Yes\n", "[Check Connection] Receiver C In",
             "=> Yes\n", "Cal Complete\n", "Started Cal D"}}},
          {{"continue", {{"Check Connection", "No"}}},
           {Outcome::NotCharacterized,
            {"[Check Connection] Receiver C In", "=> No\n", "Error in Cal\n"}}}}},
        {"disconnected beyond the retries",
         R"({"disconnected": {"C": 50}})",
         "C",
         {{{"unattended", {}, "", true},
           {Outcome::NotCharacterized,
            {"Unattended: C connection already repeated 3 times (--max-retries), answered No\n",
             "Error in Cal\n"}}}}},
        {"wrong pad",
         R"({"wrong_pad_db": {"R2": 10}})",
         "R2",
         {{{"retry", {}},
           {Outcome::Characterized,
            {"[Check Connection] Receiver R2 In", "=> Yes\n", "Cal Complete\n", "Started Cal R3"}}},
          {{"retry at the power ratio", {{"Check Connection", "No"}}},
           {Outcome::Characterized,
            {"[Check Connection] Receiver R2 In", "=> No\n",
             "[Unexpected power ratio reading] Expected power ratio: 20", "=> Yes\n",
             "Cal Complete\n", "Started Cal R3"}}},
          {{"continue", {{"Check Connection", "No"}, {"Unexpected power ratio reading", "No"}}},
           {Outcome::Characterized,
            {"[Check Connection] Receiver R2 In", "=> No\n",
             "[Unexpected power ratio reading] Expected power ratio: 20", "=> No\n",
             "Cal Complete\n", "Started Cal R3"}}}}},
        {"narrowband loss",
         R"({"narrowband_loss_db": {"D": -15}})",
         "D",
         {{{"continue", {}},
           {Outcome::Characterized,
            {"[Narrow band IF filter path issue] Receiver D", "=> OK\n", "Cal Complete\n"}}},
          {{"quit", {{"Narrow band IF filter path issue", "Cancel"}}},
           {Outcome::NotCharacterized,
            {"[Narrow band IF filter path issue] Receiver D", "=> Cancel\n", "[Error] Receiver D",
             "Error in Cal\n"}}}}},
        {"attenuator reply",
         R"({"attenuator_reply": {"A": ""}})",
         "A",
         {{{"continue", {}},
           {Outcome::Characterized,
            {"[Narrow band attenuator issue] ", "=> OK\n", "Cal Complete\n", "Started Cal B"}}},
          {{"quit", {{"Narrow band attenuator issue", "Cancel"}}},
           {Outcome::NotCharacterized,
            {"[Narrow band attenuator issue] ", "=> Cancel\n", "[Error] Could not determine",
             "Error in Cal\n"}}}}},
        {"bad data",
         R"({"bad_data": {"B": 1}})",
         "B",
         {{{"retry", {}},
           {Outcome::Characterized,
            {"[Characterization data issue!] ", "=> Retest\n", "Cal will be repeated\n",
             "Started Cal B\n", "Cal Complete\n"}}},
          {{"continue", {{"Characterization data issue!", "Continue"}}},
           {Outcome::Defaulted,
            {"=> Continue\n", "[Warning] The characterization for receiver B", "Cal Complete\n",
             "Started Cal C"}}},
          {{"quit", {{"Characterization data issue!", "Quit"}}},
           {Outcome::NotCharacterized, {"=> Quit\n", "[Error] User aborted", "Error in Cal\n"}}},
          {{"unattended", {}, "", true},
           {Outcome::Characterized,
            {"[Characterization data issue!] ", "=> Retest\n", "Started Cal B\n", "Cal Complete\n",
             "Started Cal C"}}}}},
        {"bad data beyond the retries",
         R"({"bad_data": {"B": 50}})",
         "B",
         {{{"unattended", {}, "", true},
           {Outcome::NotCharacterized,
            {"=> Retest\n", "=> Retest\n", "=> Retest\n", "=> Quit\n",
             "Unattended: B data already repeated 3 times", "Error in Cal\n"}}},
          // An answers file that always retests is bounded the same way.
          {{"retry", {}},
           {Outcome::NotCharacterized,
            {"=> Retest\n", "=> Retest\n", "=> Retest\n", "=> Quit\n",
             "Unattended: B data already repeated 3 times", "Error in Cal\n"}}}}},
        {"corrupt flash write",
         R"({"corrupt_flash_writes": {"R1": 1}})",
         "R1",
         {{{"acknowledge", {}},
           {Outcome::NotCharacterized,
            {"Writing Cal File\n",
             "[Error] The characterization of R1 did not read back from flash as written",
             "The characterization stored before has been written back and reads back equal. "
             "=> OK\n",
             "Error in Cal\n", "First set of cals complete", "Started Cal A\n"}}}}},
        {"corrupt flash writes, the write-back too",
         R"({"corrupt_flash_writes": {"R1": 2}})",
         "R1",
         {{{"acknowledge", {}},
           {Outcome::NotCharacterized,
            {"[Error] The characterization of R1 did not read back from flash as written",
             "Writing back the characterization stored before failed too (The characterization "
             "of R1 did not read back from flash as written",
             "so the unverified one has been erased; the one stored before is in ",
             "Error in Cal\n", "[Cal selections adjusted] ",
             "Erased and not characterized again: R1; its backup is in ",
             "[Exit without finishing cal?] Erased and not characterized again, so the "
             "analyzer now holds no characterization for receiver(s): R1, A, B, C, D"},
            true}}}},
        {"SCPI error on reload",
         R"({"scpi_errors": [{"command": "diag:fcal:load",
                              "errors": ["-200,\"Execution error\""], "times": 1}]})",
         "R1",
         {{{"acknowledge", {}},
           {Outcome::Characterized,
            {"Started Cal R1\n", "[SCPI Error Loading Flash] ", "Execution error", "Cal Complete\n",
             "Started Cal R2\n"}}}}},
        // Measurement 54 is B's ratio; its phase is first read at the first power level.
        {"link dropped mid-sweep",
         R"({"link": {"drop_mid_response_on":
             {"command": ":FORM:BORD NORM;:FORM:DATA REAL,32;:CALC:MEAS54:FORM PHAS"}}})",
         "B",
         {{{"acknowledge", {}},
           {Outcome::NotCharacterized,
            {"Started Cal B\n",
             "[Error] reading the trace of measurement 'measratio' from TCPIP::127.0.0.1::",
             "::SOCKET: the instrument closed the connection => OK\n", "Error in Cal\n",
             "Erased and not characterized again: B; its backup is in ",
             "[Restart the analyzer application] "}}}},
         true},
        // C's attenuator query, in its connection check.
        {"link stalled",
         R"({"link": {"stall_on": {"command": "SENS:PATH:CONF:ELEM? \"NBFATNC\""}}})",
         "C",
         {{{"acknowledge", {}},
           {Outcome::NotCharacterized,
            {"Started Cal C\n",
             "[Error] reading the reply to \"SENS:PATH:CONF:ELEM? \"NBFATNC\"\" from "
             "TCPIP::127.0.0.1::",
             "::SOCKET: no reply in " + kReplyTimeout + " s => OK\n", "Error in Cal\n",
             "[Restart the analyzer application] "}}}},
         true},
        // B's attenuator query, answered with bytes that are no reply.
        {"link garbled",
         R"({"link": {"garbage_on": {"command": "SENS:PATH:CONF:ELEM? \"NBFATNB\""}}})",
         "B",
         {{{"acknowledge", {}},
           {Outcome::NotCharacterized,
            {"Started Cal B\n",
             "[Error] reading the reply to \"SENS:PATH:CONF:ELEM? \"NBFATNB\"\" from "
             "TCPIP::127.0.0.1::",
             "the reply (9 bytes) is neither text nor a block => OK\n", "Error in Cal\n",
             "[Restart the analyzer application] "}}}},
         true},
        // R1's new image, cut off as it is written to flash.
        {"link dropped mid flash write",
         R"({"link": {"drop_mid_response_on": {"command": "DIAG:FLASHARRAY \""}}})",
         "R1",
         {{{"acknowledge", {}},
           {Outcome::InDoubt,
            {"Writing Cal File\n", "[Error] ", "TCPIP::127.0.0.1::",
             "::SOCKET: the instrument closed the connection => OK\n", "Error in Cal\n"}}}},
         true},
        // The 3000th message falls in R4's sweep; the instrument restarts after it. Whether
        // the client meets the closed link reading a reply or sending the next message depends
        // on how the machine schedules the two, so the step named is not fixed.
        {"instrument restarted",
         R"({"link": {"restart_after_commands": 3000}})",
         "R4",
         {{{"acknowledge", {}},
           {Outcome::NotCharacterized,
            {"Started Cal R4\n", "[Error] ", "TCPIP::127.0.0.1::",
             "::SOCKET: the instrument closed the connection => OK\n", "Error in Cal\n",
             "First set of cals complete", "Started Cal A\n", "Cal Complete\n"}}}},
         true},
    };
    return table;
}

struct Row {
    std::string name;
    const Fault* fault;
    Policy policy;
    std::map<std::string, Outcome> outcomes;
    int status;
    std::vector<std::string> seen;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// An error ends its part of the run, and the second part still follows the first; an abort
// ends both. Reference receivers are measured in the first part, port receivers in the second.
std::map<std::string, Outcome> outcomesOf(const std::string& struck, Outcome struckOutcome,
                                          const std::string& stopsAt, bool aborted) {
    std::map<std::string, Outcome> outcomes;
    bool stopped = false;
    for (const auto& receiver : kReceivers) {
        stopped = stopped || receiver == stopsAt;
        const bool reached =
            !stopped || (!aborted && (receiver.front() == 'R') != (stopsAt.front() == 'R'));
        outcomes[receiver] = reached ? Outcome::Characterized : Outcome::NotCharacterized;
    }
    outcomes[struck] = struckOutcome;
    return outcomes;
}

// Every fault with each of its own reactions, and with an abort and an exit at the check
// points around it: as its receiver starts (before any check) and as the next one starts
// (after the fault was met the base answers' way).
std::vector<Row> generateRows() {
    std::vector<Row> rows;
    for (const Fault& fault : faults()) {
        const std::string& struck = fault.receiver;
        for (const Reaction& reaction : fault.reactions) {
            const Expected& e = reaction.expected;
            const bool fails = e.struck >= Outcome::NotCharacterized;
            rows.push_back({fault.name + " / " + reaction.policy.name, &fault, reaction.policy,
                            outcomesOf(struck, e.struck, fails ? struck : "", e.endsRun),
                            fails ? kFailed : 0, e.seen});
        }
        const Expected& base = fault.reactions.front().expected;
        if (base.struck >= Outcome::NotCharacterized || fault.reactions.front().policy.unattended) {
            continue;
        }
        // The operator stops the run with the action as the receiver starts.
        const auto stopAs = [&](const std::string& action, const std::string& receiver,
                                Outcome struckOutcome, const std::string& notice) {
            rows.push_back(
                {fault.name + " / " + action + " as " + receiver + " starts",
                 &fault,
                 {action, {}, "on Started Cal " + receiver + ": " + action},
                 outcomesOf(struck, struckOutcome, receiver, true),
                 kFailed,
                 {"Started Cal " + receiver + "\n", notice, "Characterization Aborted\n"}});
        };
        stopAs("abort", struck, Outcome::NotCharacterized, "Abort Requested\n");
        stopAs("exit", struck, Outcome::NotCharacterized, "Aborting Characterization\n");
        rows.back().seen.push_back("[Exit without finishing cal?] ");
        if (const auto next = std::find(kReceivers.begin(), kReceivers.end(), struck) + 1;
            next != kReceivers.end()) {
            stopAs("abort", *next, base.struck, "Abort Requested\n");
        }
    }
#ifdef RCVRCHAR_SANITIZED
    // Under the sanitizers a fixed sample keeps CI within its time: every third row from
    // the third, which meets each kind of reaction and a served row.
    std::vector<Row> sample;
    for (std::size_t i = 2; i < rows.size(); i += 3) {
        sample.push_back(rows[i]);
    }
    return sample;
#else
    return rows;
#endif
}

std::string answersFor(const Policy& policy) {
    std::map<std::string, std::string> answers = policy.answers;
    std::istringstream base(kBaseAnswers);
    for (std::string line; std::getline(base, line);) {
        answers.emplace(line.substr(0, line.find(" = ")), line.substr(line.find(" = ") + 3));
    }
    std::string text;
    for (const auto& [caption, answer] : answers) {
        text += caption + " = " + answer + "\n";
    }
    return text;
}

// Whether a raw result file's records, below its five header lines, end the image's export
// text: every record the file holds is stored, digit for digit.
bool rawResultMatches(const std::string& raw, const storage::RcvrCharImage& image) {
    std::size_t records = 0;
    for (int line = 0; line < 5 && records != std::string::npos; ++line) {
        records = raw.find('\n', records + (line > 0));
    }
    std::ostringstream text;
    return records != std::string::npos && storage::writeExportText(text, image) &&
           text.str().ends_with(raw.substr(records));
}

std::string earlierFile(const std::string& name) {
    return "an earlier attempt's " + name + "\n";
}

// The measured data first, then the raw result file.
std::array<std::string, 2> rawFiles(const std::string& receiver) {
    return {"RcvrChar_AllMeasuredData_" + receiver + ".csv", "rcvrCharRaw_" + receiver + ".txt"};
}

// A run of the dialog and the analyzer it ran against, seen from outside: the console and the
// simulator in this process or, for link faults, the executable against `rcvrchar serve` on a
// loopback port, its flash read from the served state once the server has ended.
class Bench {
  public:
    Bench(const std::string& scenario, bool served) : m_scenario(scenario) {
        if (!served) {
            m_run.emplace(scenario);
            return;
        }
        std::filesystem::create_directories(m_dir / "work");
        std::filesystem::copy_file(testsupport::sampleConfiguration(),
                                   m_dir / "work" / "RcvrChar.dat");
        testsupport::writeFile(m_dir / "scenario.json", scenario);
    }
    // The working folder the dialog runs in.
    std::filesystem::path work() const { return m_run ? m_run->dir() : m_dir / "work"; }
    storage::RcvrCharImage flash(const std::string& receiver) {
        if (m_run) {
            return testsupport::flashImage(m_run->simulator(), receiver);
        }
        sim::SimulatedAnalyzer analyzer(sim::Scenario::fromJson(m_scenario), m_dir / "state");
        return testsupport::flashImage(analyzer, receiver);
    }
    // Runs the dialog to its end; returns its exit status.
    int run(const std::string& script, const std::string& answers, bool unattended) {
        if (m_run) {
            const int status = unattended ? m_run->runYes(script) : m_run->run(script, answers);
            out = m_run->out();
            err = m_run->err();
            return status;
        }
        testsupport::writeFile(m_dir / "operator.script", script);
        testsupport::writeFile(m_dir / "answers.txt", answers);
        const std::string binary = RCVRCHAR_BINARY_DIR "/bin/rcvrchar";
        testsupport::writeFile(
            m_dir / "run.sh",
            "'" + binary +
                "' serve --port 0 --scenario scenario.json --sim-state state > serve.txt 2>&1 &\n"
                "server=$!\n"
                "for i in $(seq 300); do grep -qs '::SOCKET' serve.txt && break; sleep 0.1; done\n"
                "resource=$(grep -o '^TCPIP::[^ ]*::SOCKET' serve.txt)\n'" +
                binary + "' --workdir work --analyzer \"$resource\" --clock virtual --timeout " +
                kReplyTimeout + " --script operator.script " +
                (unattended ? "--yes" : "--answers answers.txt") +
                " > out.txt 2> err.txt\n"
                "status=$?\n"
                "kill -TERM $server; wait $server || status=92\n"
                "exit $status\n");
        const int status = testsupport::shellIn(m_dir, "sh run.sh");
        out = testsupport::readFile(m_dir / "out.txt");
        err = testsupport::readFile(m_dir / "err.txt") + testsupport::readFile(m_dir / "serve.txt");
        return status;
    }

    std::string out;
    std::string err;

  private:
    testsupport::TempDir m_dir;
    std::string m_scenario;
    std::optional<ConsoleRun> m_run;
};

class FaultMatrix : public testing::TestWithParam<Row> {};

TEST_P(FaultMatrix, EndsAsExpectedAndKeepsWhatWasStored) {
    const Row& row = GetParam();
    Bench bench(testsupport::storedScenario(kReceivers, "", R"(, "faults": )" + row.fault->faults),
                row.fault->served);
    std::map<std::string, storage::RcvrCharImage> before;
    for (const auto& receiver : kReceivers) {
        before[receiver] = bench.flash(receiver);
        ASSERT_EQ(before[receiver].completeness(), storage::ImageCompleteness::Complete);
        for (const std::string& name : rawFiles(receiver)) {
            testsupport::writeFile(bench.work() / name, earlierFile(name));
        }
    }

    const std::string script = "selectall\n" +
                               (row.policy.trigger.empty() ? "" : row.policy.trigger + "\n") +
                               "run\nwait\n";
    const int status = bench.run(script, answersFor(row.policy), row.policy.unattended);

    // The run ended, the way the row says, and told the operator why.
    EXPECT_EQ(status, row.status) << bench.out << bench.err;
    EXPECT_TRUE(testsupport::inOrder(bench.out, row.seen)) << bench.out;

    const auto files = testsupport::filesUnder(bench.work());
    // Whether a file in this folder of the working folder's ones holds these bytes.
    const auto keptIn = [&files](const std::string& folder, const std::string& bytes) {
        return std::any_of(files.begin(), files.end(), [&](const auto& file) {
            return file.first.rfind(folder + "/", 0) == 0 && file.second == bytes;
        });
    };
    const std::size_t records = static_cast<std::size_t>(testsupport::sampleRecordCount());
    std::optional<std::size_t> csvLines;
    for (const auto& receiver : kReceivers) {
        SCOPED_TRACE(receiver);
        const Outcome expected = row.outcomes.at(receiver);
        const storage::RcvrCharImage now = bench.flash(receiver);
        const bool nothing = now.completeness() == storage::ImageCompleteness::NoHeader;
        const bool unchanged = now == before[receiver] || nothing;
        if (expected == Outcome::NotCharacterized || (expected == Outcome::InDoubt && unchanged)) {
            // The flash holds what it held before, or nothing after an erase.
            EXPECT_TRUE(unchanged) << "the flash holds something new";
        } else {
            ASSERT_FALSE(unchanged) << "nothing new in flash";
            EXPECT_EQ(now.completeness(), storage::ImageCompleteness::Complete) << now.defect();
            EXPECT_EQ(now.recordsPresent(), records);
            // A defaulted characterization keeps its frequencies and zeroes the values above
            // the low band; a measured one has values at its last frequency.
            EXPECT_EQ(charts::fromImage(now).records.back().empty(),
                      expected == Outcome::Defaulted);
            // Every attenuator of the simulated analyzer is at 30 dB, and an unreadable
            // setting is taken as 30 dB: nothing else may be stored.
            EXPECT_EQ(now.attenuatorDb(), 30.0f);
            if (expected != Outcome::Defaulted) {
                EXPECT_TRUE(rawResultMatches(files.at(rawFiles(receiver)[1]), now));
            }
        }
        // Whatever was erased or replaced is in a backup, equal to what was stored.
        if (now != before[receiver]) {
            EXPECT_TRUE(keptIn("backups", before[receiver].bytes()))
                << "no backup of the characterization that was erased or replaced";
        }
        // Each raw file is the earlier one, untouched, or a whole new one with the earlier
        // one kept in history/.
        for (const std::string& name : rawFiles(receiver)) {
            const std::string& current = files.at(name);
            if (current == earlierFile(name)) {
                continue;
            }
            EXPECT_TRUE(keptIn("history", earlierFile(name)))
                << name << ": the earlier attempt's file is lost";
            // The measured data has one line per frequency, the same for every receiver.
            if (name.ends_with(".csv")) {
                const auto lines =
                    static_cast<std::size_t>(std::count(current.begin(), current.end(), '\n'));
                EXPECT_EQ(lines, csvLines.value_or(lines)) << name << " is not whole";
                csvLines = lines;
            }
        }
    }
    for (const auto& [path, bytes] : files) {
        EXPECT_FALSE(path.ends_with(".partial")) << path << " left behind";
    }
}

std::string rowName(const testing::TestParamInfo<Row>& info) {
    std::string name;
    for (char c : info.param.name) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Threaded, FaultMatrix, testing::ValuesIn(generateRows()), rowName);

}  // namespace
