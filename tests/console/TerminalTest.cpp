// The dialog on a real (pseudo-)terminal, as an operator types at it: readline's prompt,
// answers by their first letter, output written above the line being typed, and Ctrl-C.
// The suite's name puts it under ThreadSanitizer too, where the program it starts is built
// with it: the worker and the terminal write to one screen.

#include <gtest/gtest.h>

#include "PtyProcess.h"
#include "TempDir.h"
#include "TextCount.h"

namespace {

using testsupport::PtyProcess;

struct Terminal {
    testsupport::TempDir dir;
    std::unique_ptr<PtyProcess> rcvrchar;

    // redirect: the shell's, for the program's standard output; before: shell commands first.
    explicit Terminal(const std::string& clock, const std::string& redirect = "",
                      const std::string& before = "") {
        std::filesystem::copy_file(testsupport::sampleConfiguration(), dir / "RcvrChar.dat");
        rcvrchar = std::make_unique<PtyProcess>(
            dir.path(), "/bin/sh",
            std::vector<std::string>{
                "-c",
                before + "exec \"$0\" --analyzer sim:default --clock " + clock + " " + redirect,
                RCVRCHAR_BINARY_DIR "/bin/rcvrchar"});
    }

    // Types keys and expects text on the screen after them.
    void answer(const std::string& keys, const std::string& text) {
        rcvrchar->type(keys);
        EXPECT_TRUE(rcvrchar->waitFor(text)) << rcvrchar->screen();
    }

    // Selects R1 alone, or the receivers named, and runs them up to the first box.
    void runUpToFirstBox(const std::string& receivers = "R1") {
        PtyProcess& t = *rcvrchar;
        ASSERT_TRUE(t.waitFor("rcvrchar> ")) << t.screen();
        t.type("clear\rselect " + receivers + "\rrun\r");
        ASSERT_TRUE(t.waitFor("[Connections] ")) << t.screen();
        ASSERT_TRUE(t.waitFor("  answer OK > ")) << t.screen();
    }
};

}  // namespace

TEST(ThreadedTerminal, CtrlCAtABoxAbortsAndShowsItAgainThenASecondCtrlCQuitsWith130) {
    Terminal session("virtual");
    PtyProcess& t = *session.rcvrchar;
    session.runUpToFirstBox();
    session.answer(" maybe \r", "\"maybe\" is not an answer to [Connections]: answer OK");

    session.answer("\x03", "(Ctrl-C) Aborting the run");
    EXPECT_TRUE(
        t.waitFor("[Connections] still waits: answer OK; the abort goes on once it is "
                  "answered; or press Ctrl-C again to quit now"))
        << t.screen();
    EXPECT_TRUE(t.waitFor("  answer OK > ")) << t.screen();

    session.answer("\x03", "(Ctrl-C) Quitting");
    EXPECT_EQ(t.exitStatus(), 130) << t.screen();
    // Nothing was measured, so nothing was stored; the refused answer was taken for no command.
    EXPECT_EQ(t.screen().find("  -- R1:"), std::string::npos) << t.screen();
    EXPECT_EQ(t.screen().find("Unknown command"), std::string::npos) << t.screen();
}

// The question comes while the worker's box is still open; the worker stops as soon as its
// box is answered, before its first power level.
TEST(ThreadedTerminal, AbortTypedWhileAWorkerBoxWaitsEndsTheRunOnceItIsAnswered) {
    Terminal session("virtual");
    PtyProcess& t = *session.rcvrchar;
    session.runUpToFirstBox();
    session.answer("abort\r", "[Abort now?] ");
    session.answer(" maybe \r", "  \"maybe\" is not an answer to [Abort now?]");
    session.answer("y\r", "  => Yes");
    session.answer("o\r", "  => OK");
    EXPECT_TRUE(t.waitFor("Characterization Aborted")) << t.screen();
    session.answer("exit\r", "[Exit without finishing cal?] ");
    // A box keeps waiting while its answer is typed a key at a time.
    session.answer("y", "  answer Yes/No > y");
    t.type("\r");
    EXPECT_EQ(t.exitStatus(), 3) << t.screen();
    EXPECT_EQ(t.screen().find("  -- R1:"), std::string::npos) << t.screen();
}

// The worker's notices go on above a question of the operator's own while it waits.
TEST(ThreadedTerminal, NoticesGoOnWhileTheAbortQuestionWaits) {
    Terminal session("virtual");
    session.runUpToFirstBox("R1,R2");
    session.answer("o\r", "[Connections] ");
    session.answer("o\rabort\r", "[Abort now?] ");
    EXPECT_TRUE(session.rcvrchar->waitFor("Started Cal R2")) << session.rcvrchar->screen();
}

TEST(ThreadedTerminal, FirstLetterAnswersAndProgressAboveTheLineBeingTyped) {
    // The real clock makes the run slow enough to type into while it goes.
    Terminal session("real");
    PtyProcess& t = *session.rcvrchar;
    session.runUpToFirstBox();
    t.type("o\r");
    ASSERT_TRUE(t.waitFor("  => OK")) << t.screen();
    t.type("lis");
    ASSERT_TRUE(t.waitFor("lis")) << t.screen();
    // The next progress line is written above the prompt, which is drawn again with what was
    // typed so far.
    ASSERT_TRUE(t.waitFor("  -- R1: segment 1 of 2, power level ")) << t.screen();
    EXPECT_TRUE(t.waitFor("rcvrchar> lis")) << t.screen();
    session.answer("t\r", "  [x] 1  R1");
    session.answer("run\r", "the Run button is disabled while a run is active");

    // Ctrl-C with no box open aborts the run and closes the dialog once it has stopped.
    session.answer("\x03", "(Ctrl-C) Aborting the run");
    EXPECT_TRUE(t.waitFor("[Exit without finishing cal?] ")) << t.screen();
    session.answer("Y\r", "  => Yes");
    EXPECT_EQ(t.exitStatus(), 3) << t.screen();
}

TEST(ThreadedTerminal, CtrlCAtTheIdlePromptClosesAndAtABoxWithNoRunQuitsWith130) {
    for (const bool atBox : {false, true}) {
        Terminal session("virtual");
        PtyProcess& t = *session.rcvrchar;
        ASSERT_TRUE(t.waitFor("rcvrchar> ")) << t.screen();
        if (atBox) {
            session.answer("about\r", "  answer OK > ");
        }
        session.answer("\x03", atBox ? "(Ctrl-C) Quitting" : "(Close)");
        EXPECT_EQ(t.exitStatus(), atBox ? 130 : 0) << t.screen();
    }
}

// Output sent to a file: typed lines are read without the line editor, a last line may end
// with Ctrl-D instead of a newline, and a Ctrl-D on its own ends the dialog. The greeting and
// the list are the terminal transcript's.
TEST(ThreadedTerminal, WithOutputToAFileTypedLinesStillCommandUntilCtrlD) {
    // Without line editing in the terminal (or pasted) the lines come in one read.
    for (const auto& [before, keys] : {std::pair{"", "frob\nabort\x04\x04"},
                                       std::pair{"stty -icanon; ", "frob\nabort\nexit\n"}}) {
        Terminal session("virtual", ">out.txt", before);
        session.rcvrchar->type(keys);
        EXPECT_EQ(session.rcvrchar->exitStatus(), 0) << session.rcvrchar->screen();
        const std::string out = testsupport::readFile(session.dir / "out.txt");
        EXPECT_TRUE(testsupport::inOrder(
            out,
            {"Unknown command \"frob\"", "the Abort button is disabled when no run is active"}))
            << before << out;
    }
}
