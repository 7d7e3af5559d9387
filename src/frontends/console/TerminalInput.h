#pragma once

// The operator's keyboard on a terminal, through GNU readline's callback interface: line
// editing and history, and the prompt kept on the last line below the output. Keys are read
// with poll(2), so the front end's loop never blocks on them. One at a time: readline's state
// belongs to the process.

#include <deque>

#include "frontends/console/ConsoleOutput.h"
#include "frontends/console/LineSource.h"

namespace console {

class TerminalInput final : public LineSource, public PromptLine {
  public:
    // Reads standard input, which is a terminal.
    TerminalInput();
    ~TerminalInput() override;
    TerminalInput(const TerminalInput&) = delete;
    TerminalInput& operator=(const TerminalInput&) = delete;

    std::optional<std::string> poll(std::chrono::milliseconds timeout) override;
    bool ended() const override { return m_eof && m_lines.empty(); }
    void connect(ConsoleOutput* output) override;
    void interrupted() override;

    void hide() override;
    void show(const std::string& prompt) override;

  private:
    static void onLine(char* line);

    ConsoleOutput* m_output = nullptr;
    bool m_eof = false;
    std::deque<std::string> m_lines;
};

}  // namespace console
