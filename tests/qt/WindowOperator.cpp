/*
 * Plays the operator by polling every top-level widget every 5 ms. A visible message box or
 * bad-data dialog that has not been handled yet is marked, recorded in m_seen and answered by a
 * posted click. A box can instead be held open by caption until release(). Queued steps run one at
 * a time: the first step whose ready() holds has its action posted. If the deadline passes, a
 * report is printed and the process ends.
 */
#include "WindowOperator.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <cstdlib>
#include <iostream>

#include "frontends/qt/ControlIds.h"
#include "frontends/qt/QtBadDataDialog.h"

namespace qttest {

namespace {
// This is a dynamic property set on each handled widget. A box stays visible until its posted
// click runs, so without this mark the next poll would answer it again.
constexpr const char* kHandled = "answeredByTestOperator";
}  // namespace

WindowOperator::WindowOperator(std::chrono::milliseconds limit)
    : m_deadline(std::chrono::steady_clock::now() + limit) {
    // The timer runs only after start(). The deadline set above counts from construction.
    m_poll.setInterval(5);
    connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
}

void WindowOperator::then(std::string what, std::function<bool()> ready,
                          std::function<void()> act) {
    m_steps.push_back({std::move(what), std::move(ready), std::move(act)});
}

void WindowOperator::start() {
    m_poll.start();
}

std::string WindowOperator::captions() const {
    std::string result;
    for (const auto& box : m_seen) {
        result += "[" + box.caption.toStdString() + "]";
    }
    return result;
}

void WindowOperator::poll() {
    // giveUp() never returns, because it ends the process.
    if (std::chrono::steady_clock::now() > m_deadline) {
        giveUp();
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || widget->property(kHandled).toBool()) {
            continue;
        }
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            handleBox(*box);
        } else if (qobject_cast<qtui::QtBadDataDialog*>(widget) != nullptr) {
            handleBadData(*widget);
        }
    }
    // A held box is answered once released.
    if (m_held && !m_holding) {
        // The pointer is cleared before answering so that later polls do not answer the same box
        // again. If the held box was destroyed meanwhile, the QPointer is null and nothing is
        // answered.
        QMessageBox* box = m_held;
        m_held.clear();
        respond(*box);
    }
    // m_stepPending keeps the next step's ready() from being tested until the posted action of the
    // previous step has started.
    if (!m_steps.empty() && !m_stepPending && m_steps.front().ready()) {
        m_stepPending = true;
        // The action is moved out before pop_front destroys the step.
        auto act = std::move(m_steps.front().act);
        m_steps.pop_front();
        QTimer::singleShot(0, this, [this, act] {
            m_stepPending = false;
            act();
        });
    }
}

void WindowOperator::handleBox(QMessageBox& box) {
    box.setProperty(kHandled, true);
    m_seen.push_back(
        {box.windowTitle(), box.text(), box.parentWidget() == nullptr && !box.isModal()});
    // Only the first box with the held caption is held, because the caption is cleared once it has
    // matched.
    if (!m_holdCaption.isEmpty() && box.windowTitle() == m_holdCaption) {
        m_held = &box;
        m_holdCaption.clear();
        m_holding = true;
        return;
    }
    respond(box);
}

void WindowOperator::respond(QMessageBox& box) {
    // Without default answers the box is still closed, through its escape button, so the run goes
    // on after the recorded failure.
    if (!m_defaultAnswers) {
        ADD_FAILURE() << "Unexpected box \"" << box.windowTitle().toStdString()
                      << "\": " << box.text().toStdString();
    }
    const auto chosen =
        box.standardButton(m_defaultAnswers ? box.defaultButton() : box.escapeButton());
    QPointer<QAbstractButton> button = box.button(chosen);
    // On failure, ASSERT_TRUE returns from this method and leaves the box open.
    ASSERT_TRUE(button) << "box \"" << box.windowTitle().toStdString() << "\" has no such button";
    // The button is the context object, so if the button is destroyed first, Qt drops the posted
    // click.
    QTimer::singleShot(0, button.data(), [button] { button->click(); });
}

void WindowOperator::handleBadData(QWidget& dialog) {
    dialog.setProperty(kHandled, true);
    const auto* reason = dialog.findChild<QLabel*>("badDataReason");
    // The recorded text is the badDataReason label's text, or empty when there is no such label.
    m_seen.push_back({dialog.windowTitle(), reason ? reason->text() : "", false});
    auto* button = qobject_cast<QAbstractButton*>(qtui::controlById(dialog, kDontRetest));
    ASSERT_NE(button, nullptr);
    QPointer<QAbstractButton> target = button;
    QTimer::singleShot(0, button, [target] { target->click(); });
}

void WindowOperator::giveUp() {
    // The report names the pending step, if any, and every box seen so far, on stderr.
    std::cerr << "The operator gave up waiting";
    if (!m_steps.empty()) {
        std::cerr << " for: " << m_steps.front().what;
    }
    std::cerr << "\nBoxes seen:\n";
    for (const auto& box : m_seen) {
        std::cerr << "  [" << box.caption.toStdString() << "] " << box.text.toStdString() << "\n";
    }
    // A hung window cannot be unwound from here; end the test program with the report.
    std::_Exit(3);
}

}  // namespace qttest
