// The simulated analyzer's command set as a client on the LAN meets it: each transcript sends
// its commands in order to a fresh analyzer and shows each reply. "scenario JSON" starts the
// analyzer again from that scenario, in a fresh state.

#include "SimFixture.h"
#include "Transcript.h"

namespace {

class ScpiTranscript : public simtest::SimFixture,
                       public ::testing::WithParamInterface<std::string> {};

TEST_P(ScpiTranscript, RepliesAsItsTranscriptHolds) {
    start();
    testsupport::checkTranscript(
        std::filesystem::path(RCVRCHAR_SOURCE_DIR) / "tests" / "transcripts" / "sim" /
            (GetParam() + ".t"),
        [this](const std::string& command) {
            if (command.starts_with("scenario ")) {
                m_analyzer.reset();
                std::filesystem::remove_all(m_state.path());
                std::filesystem::create_directory(m_state.path());
                start(command.substr(9));
                return testsupport::TranscriptOutput{};
            }
            std::string reply = scpi(command);
            return testsupport::TranscriptOutput{reply.empty() ? reply : reply + "\n"};
        });
}

INSTANTIATE_TEST_SUITE_P(Sim, ScpiTranscript,
                         ::testing::ValuesIn(testsupport::transcriptsIn("sim")),
                         testsupport::TranscriptName{});

}  // namespace
