/*
 * Builds the texts of the bad-data dialog and records which of its three buttons the operator
 * pressed. reasonText groups the report's failed frequencies under each criterion bit they carry.
 * The button handlers set the two flags that choice() reads, and press sends a front end's chosen
 * button through those same handlers, so a pressed button and a called handler give the same
 * result.
 */
#include "app/RcvrCharBadDlg.h"

#include <array>
#include <cstdio>

namespace app {

namespace {

// Formats a frequency in hertz as gigahertz with at most six significant digits, and %g drops
// trailing zeros: 2.5e9 gives "2.5 GHz" and 1.23456789e10 gives "12.3457 GHz".
std::string gigahertz(double hz) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.6g GHz", hz / 1e9);
    return text.data();
}

}  // namespace

std::string RcvrCharBadDlg::reasonText() const {
    struct Criterion {
        platform::BadDataCriterion bit;
        const char* what;
    };
    // The order of this table is the order of the lines in the text. A frequency with several bits
    // set is listed under each of its criteria.
    static constexpr std::array<Criterion, 4> kCriteria{{
        {platform::CompressionNotGrowing, "compression does not grow from one level to the next"},
        {platform::PowerNotRising, "compression power does not rise from one level to the next"},
        {platform::CompressionTooDeep, "compression overshoots the next level"},
        {platform::UnreadableReading, "a reading is not a number"},
    }};
    const auto& failed = m_report.frequencies;
    if (failed.empty()) {
        return "";
    }
    std::string text = std::to_string(failed.size()) +
                       (failed.size() == 1 ? " frequency fails" : " frequencies fail") +
                       " the bad-connection criteria:";
    for (const auto& criterion : kCriteria) {
        std::size_t count = 0;
        std::string listed;
        for (const auto& entry : failed) {
            // entry.failed is a bit set, so the mask tests only this criterion's bit.
            if ((entry.failed & criterion.bit) == 0) {
                continue;
            }
            // count goes on rising past the limit so that the tail can report the rest. For
            // example, nine matching frequencies list six names and then append " and 3 more".
            if (++count <= kListedFrequencies) {
                listed += (count == 1 ? "" : ", ") + gigahertz(entry.frequency);
            }
        }
        // Criteria that no frequency failed get no line at all, so the text never shows an empty
        // "- ...:" entry.
        if (count == 0) {
            continue;
        }
        text += "\n- " + std::string(criterion.what) + ": " + listed;
        if (count > kListedFrequencies) {
            text += " and " + std::to_string(count - kListedFrequencies) + " more";
        }
    }
    return text;
}

std::string RcvrCharBadDlg::promptText() const {
    return "The characterization data just taken for receiver " + m_receiver +
           " appears to be bad.  Please select an action:";
}

std::string RcvrCharBadDlg::retestLabel() const {
    return "Retest Receiver " + m_receiver;
}

// The flag is set before the box is shown, and the box's answer is ignored, so the choice is
// Retest whatever the operator answers there.
void RcvrCharBadDlg::onRetest(platform::OperatorUi& ui) {
    m_retestChosen = true;
    ui.messageBox(
        {"Before retesting this receiver, please:\n"
         "  1)  Disconnect all current connections\n"
         "  2)  Clean all connections\n"
         "  3)  Verify bulkhead connectors are properly torqued\n"
         "  4)  Ensure cable is of good quality\n"
         "  5)  Torque all connections, including cable, when prompted\n"
         "  6)  As test is running do NOT disturb unit or cable\n"
         "\n"
         "Press OK to continue.",
         "Please Note", platform::Buttons::Ok,
         platform::BoxOwnedByDialog | platform::BoxTopmost | platform::BoxSystemModal});
}

// Only the retest flag is cleared. A quit flag set earlier stays set.
void RcvrCharBadDlg::onDontRetest() {
    m_retestChosen = false;
}

void RcvrCharBadDlg::onQuit() {
    m_quitChosen = true;
}

// Retest takes precedence when both flags are set. Quit comes next, and Continue is the result
// when no flag is set.
platform::BadDataChoice RcvrCharBadDlg::choice() const {
    if (m_retestChosen) {
        return platform::BadDataChoice::Retest;
    }
    if (m_quitChosen) {
        return platform::BadDataChoice::Quit;
    }
    return platform::BadDataChoice::Continue;
}

void RcvrCharBadDlg::press(platform::BadDataChoice button, platform::OperatorUi& ui) {
    switch (button) {
        case platform::BadDataChoice::Retest:
            onRetest(ui);
            break;
        case platform::BadDataChoice::Quit:
            onQuit();
            break;
        case platform::BadDataChoice::Continue:
            onDontRetest();
            break;
    }
}

}  // namespace app
