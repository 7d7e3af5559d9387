/*
 * Wraps a front-end OperatorUi. Each call goes to the front end first, then its answer and the box
 * text drive BenchHands changes to the simulated cabling. The front end's answer is always
 * returned unchanged. Boxes are told apart only by their caption.
 */
#include "sim/SimulatedBench.h"

#include "sim/BenchInstructions.h"
#include "sim/Instrument.h"
#include "sim/SimulatedAnalyzer.h"

namespace sim {

SimulatedBench::SimulatedBench(platform::OperatorUi& frontEnd, SimulatedAnalyzer& analyzer)
    : SimulatedBench(frontEnd, handsOn(analyzer.instrument())) {}

SimulatedBench::SimulatedBench(platform::OperatorUi& frontEnd, std::unique_ptr<BenchHands> hands)
    : m_frontEnd(frontEnd), m_hands(std::move(hands)) {}

platform::Answer SimulatedBench::messageBox(const platform::MessageBox& box) {
    platform::Answer answer = m_frontEnd.messageBox(box);
    // The cables are fitted whatever the operator answered; an instruction text that yields no
    // cables changes nothing.
    if (box.caption == "Connections") {
        auto cables = readConnectionInstructions(box.text);
        if (!cables.empty()) {
            m_hands->cable(cables);
        }
    } else if (box.caption == "Check Connection" && answer == platform::Answer::Yes) {
        // Checking the connection, the operator also makes sure the instructed pad is fitted.
        if (auto receiver = receiverOfConnectionComplaint(box.text)) {
            // The connection is rechecked before the pad.
            m_hands->recheckConnection(*receiver);
            m_hands->recheckPad(*receiver);
        }
    } else if (box.caption == "Unexpected power ratio reading" && answer == platform::Answer::Yes) {
        // Each cable read from the box text has its receiver's pad refitted; if none are read,
        // nothing happens.
        for (const auto& cable : readConnectionInstructions(box.text)) {
            m_hands->recheckPad(cable.receiver);
        }
    }
    return answer;
}

platform::BadDataChoice SimulatedBench::badDataChoice(const std::string& receiver) {
    platform::BadDataChoice choice = m_frontEnd.badDataChoice(receiver);
    // The dialog's receiver name goes through instrumentReceiver before reseating, and the
    // connector is reseated whichever choice was made.
    m_hands->reseatConnector(instrumentReceiver(receiver));
    return choice;
}

platform::BadDataChoice SimulatedBench::badDataChoice(const platform::BadDataReport& report) {
    platform::BadDataChoice choice = m_frontEnd.badDataChoice(report);
    m_hands->reseatConnector(instrumentReceiver(report.receiver));
    return choice;
}

}  // namespace sim
