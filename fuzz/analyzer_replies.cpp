// The analyzer's replies as the tool reads them: *IDN? (model, millimetre-wave configuration,
// serial number), *OPT?, SYST:ERR?, the flash catalog, directory listings and MMEM:CAT?, and
// the LAN link's number, string and REAL,32 replies. The first byte chooses the reader; the
// replies follow, each as libFuzzer's data provider cuts it.

#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "analyzer/NetworkAnalyzerClass.h"
#include "analyzer/automation/BackendFactory.h"
#include "analyzer/remote/MessageQueries.h"
#include "analyzer/remote/RemoteDrive.h"
#include "analyzer/remote/ScpiLink.h"
#include "config/OptionReply.h"
#include "platform/Clock.h"
#include "platform/ScriptedOperatorUi.h"
#include "storage/BackupManifest.h"
#include "storage/FlashCatalog.h"

namespace {

using Replies = std::deque<std::string>;

// Answers every query with the next reply; an exhausted list answers as an idle analyzer.
class ReplyParser final : public automation::ScpiParser, public automation::Application {
  public:
    // This holds a reference to the deque owned by LLVMFuzzerTestOneInput, so it must not outlive
    // that input's run.
    explicit ReplyParser(Replies& replies) : m_replies(replies) {}
    // A command without '?' gets an empty answer and consumes no reply, so setting commands leave
    // the replies for the queries.
    std::string parse(const std::string& command) override {
        if (command.find('?') == std::string::npos) {
            return "";
        }
        if (m_replies.empty()) {
            // Once the replies run out, SYST:ERR? reports no error so that error-reading loops
            // end. Every other query gets an empty reply.
            return command == "SYST:ERR?" ? "+0,\"No error\"" : "";
        }
        std::string reply = std::move(m_replies.front());
        m_replies.pop_front();
        return reply;
    }
    // This returns a shared pointer to the parser itself, locked from the weak self-reference set
    // at creation. Before that reference is set, it is null.
    std::shared_ptr<Object> scpiParser() override { return m_self.lock(); }
    void reset() override {}
    void preset(int) override {}
    std::shared_ptr<Object> activeChannel() override { return nullptr; }
    std::shared_ptr<Object> currentMeasurement() override { return nullptr; }
    std::shared_ptr<Object> measurements() override { return nullptr; }
    void setTriggerSetting(int) override {}
    void wait(int, int) override {}

    // The reference is weak so that the parser does not keep itself alive.
    std::weak_ptr<ReplyParser> m_self;

  private:
    Replies& m_replies;
};

class ReplyTransport final : public remote::Transport {
  public:
    explicit ReplyTransport(Replies& replies) : m_replies(replies) {}
    std::string resource() const override { return "TCPIP::fuzz::5025::SOCKET"; }
    void open() override {}
    void send(std::string_view) override {}
    std::string read(std::chrono::milliseconds) override {
        if (m_replies.empty()) {
            // The reply timeout passed at construction is ignored; an empty queue fails at once
            // with the link's failure type.
            throw remote::LinkFailure("no reply in 1 s");
        }
        std::string reply = std::move(m_replies.front());
        m_replies.pop_front();
        return reply;
    }
    void abandonReply() override {}
    // The transport always reports exactly one connection.
    unsigned connections() const override { return 1; }

  private:
    Replies& m_replies;
};

// The back end is registered once; the analyzer it creates answers from the running input.
Replies* current = nullptr;

void identify(const Replies& replies) {
    platform::ScriptedOperatorUi ui;
    platform::VirtualClock clock;
    CNetworkAnalyzer analyzer("fuzz", ui, clock);
    // The replies are const here: serialOf reads the first reply without removing it from the
    // queue.
    const std::string idn = replies.empty() ? "" : replies.front();
    storage::serialOf(idn);
    analyzer.readmodel(true);
    analyzer.readoptions(true);
    analyzer.readportcount(true);
}

void drainErrors() {
    platform::ScriptedOperatorUi ui;
    platform::VirtualClock clock;
    CNetworkAnalyzer analyzer("fuzz", ui, clock);
    std::string errors;
    const int code = analyzer.checkerrors(errors);
    // A zero code must come with no error texts, and a nonzero code with some. Any disagreement
    // aborts.
    if ((code == 0) != errors.empty()) {
        fuzzsupport::mismatch("error code and texts disagree", std::to_string(code), errors);
    }
}

void catalog(const Replies& replies) {
    // A fixed "now", so that ages do not depend on when the input runs.
    const auto now = std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000));
    const std::vector<std::string> receivers = {"R1", "A", "R1 LOW FREQUENCY EXTENSION", "b"};
    storage::CatalogFindings findings;
    storage::applyCatalogReply(replies.empty() ? "" : replies.front(), receivers, findings, now);
    for (const auto& [receiver, state] : findings) {
        // Every state the catalog reply produces must lie between kCatalogOld and kCatalogRecent.
        if (state < storage::kCatalogOld || state > storage::kCatalogRecent) {
            fuzzsupport::mismatch("a catalog state out of range", receiver, std::to_string(state));
        }
    }
    // Each reply, the first included, is also read as a directory listing.
    for (const std::string& reply : replies) {
        std::istringstream listing(reply);
        storage::listingState(listing, "RcvrCharRef.dat", now);
    }
}

// The choice gives two bits per step, for up to four steps. For example, binary 11100100 runs
// find, number, string and floats in that order. The loop stops early once the replies run out.
void link(Replies& replies, unsigned choice) {
    auto shared = std::make_shared<remote::ScpiLink>(std::make_unique<ReplyTransport>(replies),
                                                     std::chrono::milliseconds(1000));
    remote::RemoteDrive drive(shared);
    for (int i = 0; i < 4 && !replies.empty(); ++i) {
        // Each step is wrapped on its own, so a refusal in one step still lets the next step run.
        fuzzsupport::refusedClearly([&] {
            switch ((choice >> (2 * i)) % 4) {
                case 0:
                    drive.find("C:\\Program Files (x86)\\Velquor\\RcvrCharRef.dat");
                    break;
                case 1:
                    shared->queryNumber("SENS:SWE:POIN?", "reading the points");
                    break;
                case 2:
                    shared->queryString("CALC:PAR:CAT?", "listing the measurements");
                    break;
                default:
                    shared->queryFloats("CALC:DATA? FDATA", "reading the trace");
            }
        });
    }
}

void options(const Replies& replies) {
    for (const std::string& reply : replies) {
        const auto codes = SplitOptionReply(reply);
        // Every reply, including an empty one, must split into at least one option code.
        if (codes.empty()) {
            fuzzsupport::mismatch("no option codes", reply, "");
        }
        // The result is discarded; only running the check is exercised.
        remote::holdsQuery(reply);
    }
}

}  // namespace

// The back end is registered once per process. Its factory dereferences current at creation time,
// so it must only run while an input's deque is live.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    automation::BackendFactory::registerBackend("fuzz", [](const std::string&) {
        auto parser = std::make_shared<ReplyParser>(*current);
        // The self-reference can only be set after make_shared has produced the owning pointer.
        parser->m_self = parser;
        // Casting through Application makes the returned Object that base's subobject.
        return std::static_pointer_cast<automation::Object>(
            std::static_pointer_cast<automation::Application>(parser));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The first two bytes choose the work. choice % 5 picks the reader and choice >> 3 feeds the
    // link steps, so choice = 3 runs link with 0, which means four find steps.
    const unsigned choice = input.ConsumeIntegral<std::uint16_t>();
    Replies replies;
    // At most eight replies are taken from the input; any bytes left over are unused.
    while (input.remaining_bytes() > 0 && replies.size() < 8) {
        replies.push_back(input.ConsumeRandomLengthString());
    }
    // This points at this call's local deque and is set again on each input before any analyzer is
    // created.
    current = &replies;
    // A std::string or C-string refusal with text is accepted. An exception of any other type
    // passes on to libFuzzer.
    fuzzsupport::refusedClearly([&] {
        switch (choice % 5) {
            case 0:
                return identify(replies);
            case 1:
                return drainErrors();
            case 2:
                return catalog(replies);
            case 3:
                return link(replies, choice >> 3);
            default:
                return options(replies);
        }
    });
    return 0;
}
