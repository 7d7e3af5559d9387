#pragma once

// The terminal's two streams, shared by the UI thread (notices) and the worker (its boxes);
// whole lines never interleave. With a line editor attached, the prompt and what the operator
// has typed stay on the last line: output is written above them and they are drawn again.

#include <mutex>
#include <ostream>
#include <string>

namespace console {

// A line editor's prompt line. Called with the output's lock held.
class PromptLine {
  public:
    virtual ~PromptLine() = default;
    // Takes the prompt and the typed text off the screen, the cursor at the line's start.
    virtual void hide() = 0;
    // Draws the prompt and the typed text again.
    virtual void show(const std::string& prompt) = 0;
};

class ConsoleOutput {
  public:
    ConsoleOutput(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

    void attach(PromptLine* line);

    // Writes text as it is (no line end added), flushed.
    void write(const std::string& text);
    void error(const std::string& text);
    // The prompt the operator types at. A line editor keeps it below the output; without one
    // it is written once when `written`, otherwise not shown.
    void prompt(const std::string& text, bool written);

    // Runs f with the output's lock held (a line editor reading a key draws on the screen).
    template <class F>
    void locked(F&& f) {
        std::lock_guard lock(m_mutex);
        f();
    }

  private:
    void put(std::ostream& stream, const std::string& text);

    std::mutex m_mutex;
    std::ostream& m_out;
    std::ostream& m_err;
    PromptLine* m_line = nullptr;
    std::string m_prompt;
};

}  // namespace console
