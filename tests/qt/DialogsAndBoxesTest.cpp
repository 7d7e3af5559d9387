
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>
#include <array>
#include <cmath>
#include <cstdlib>
#include <future>

#include "QtTestApplication.h"
#include "TempDir.h"
#include "frontends/qt/BoxOwnerScope.h"
#include "frontends/qt/ControlIds.h"
#include "frontends/qt/DialogUnits.h"
#include "frontends/qt/QtBadDataDialog.h"
#include "frontends/qt/QtDialogFrontEnd.h"
#include "frontends/qt/QtOperatorUi.h"
#include "frontends/qt/QtRestartDialog.h"
#include "platform/ScriptedOperatorUi.h"

namespace {

using platform::Answer;
using platform::BadDataChoice;
using platform::Buttons;

// Runs the Qt loop until done() or five seconds have passed.
bool spinUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Asks from a worker thread and waits until the box is on screen.
std::future<Answer> askFromWorker(qtui::QtOperatorUi& ui, const std::string& caption,
                                  Buttons buttons) {
    auto answer = std::async(std::launch::async, [&ui, caption, buttons] {
        return ui.messageBox({"Connect the cable", caption, buttons, 0});
    });
    EXPECT_TRUE(spinUntil([&] {
        return qttest::visibleWindow<QMessageBox>(QString::fromStdString(caption)) != nullptr;
    }));
    return answer;
}

QAbstractButton* button(QWidget& dialog, int id) {
    return qobject_cast<QAbstractButton*>(qtui::controlById(dialog, id));
}

class QtDialogs : public ::testing::Test {
  protected:
    void SetUp() override { qttest::qtApplication(); }
};

TEST_F(QtDialogs, BadDataDialogShowsWholeButtonsWhyTheDataFailedAndGivesTheChoice) {
    platform::BadDataReport report{"B", {}};
    for (int i = 0; i < 9; ++i) {
        report.frequencies.push_back(
            {.frequency = 1e9 * (i + 1),
             .failed = platform::CompressionNotGrowing | (i == 0 ? platform::PowerNotRising : 0u),
             .points = {{{-10, 0.05f}, {-9, 0.3f}, {-8, 0.3f}, {}}},
             .reached = 3});
    }
    report.frequencies.push_back(
        {.frequency = 12.5e9, .failed = platform::UnreadableReading, .reached = 0});
    app::RcvrCharBadDlg model(report);
    platform::ScriptedOperatorUi ui;
    qtui::QtBadDataDialog dialog(model, ui);
    dialog.show();
    const qtui::DialogUnits du(dialog.font());
    const std::vector<std::pair<int, QRect>> buttons = {{1011, du.rect(33, 44, 113, 14)},
                                                        {1010, du.rect(15, 62, 158, 14)},
                                                        {1016, du.rect(63, 82, 50, 14)}};
    for (const auto& [id, place] : buttons) {
        auto* b = qobject_cast<QPushButton*>(button(dialog, id));
        // Enter answers Retest, wherever the focus is.
        EXPECT_EQ(2 * b->isDefault() + b->autoDefault(), id == 1011 ? 3 : 0) << id;
        // At least the template's width; the whole text inside the dialog.
        EXPECT_GE(b->width(), std::max(place.width(), b->sizeHint().width())) << id;
        EXPECT_TRUE(dialog.rect().contains(QRect(b->mapTo(&dialog, QPoint(0, 0)), b->size())))
            << id;
    }
    ASSERT_NE(dialog.reason(), nullptr);
    ASSERT_NE(dialog.plot(), nullptr);
    // Three reached levels at nine frequencies; the unreadable one has no point.
    qsizetype plotted = 0;
    for (auto* series : dialog.plot()->chart()->series()) {
        plotted += qobject_cast<QXYSeries*>(series)->count();
    }
    EXPECT_EQ(plotted, 27);

    // Without reasons only the template is shown.
    app::RcvrCharBadDlg bare("B");
    qtui::QtBadDataDialog plain(bare, ui);
    EXPECT_EQ(plain.reason(), nullptr);
    EXPECT_EQ(bare.reasonText(), "");

    struct Case {
        int id;  // 0: the window closed, which counts as "Don't retest"
        BadDataChoice choice;
        bool pleaseNote;
    };
    for (const auto& c :
         {Case{1011, BadDataChoice::Retest, true}, Case{1010, BadDataChoice::Continue, false},
          Case{1016, BadDataChoice::Quit, false}, Case{0, BadDataChoice::Continue, false}}) {
        app::RcvrCharBadDlg model("R2");
        platform::ScriptedOperatorUi ui;
        ui.answerAll(Answer::Ok);
        qtui::QtBadDataDialog dialog(model, ui);
        dialog.show();
        c.id ? button(dialog, c.id)->click() : static_cast<void>(dialog.close());
        EXPECT_FALSE(dialog.isVisible()) << c.id;
        EXPECT_EQ(dialog.result(), c.id ? QDialog::Accepted : QDialog::Rejected) << c.id;
        EXPECT_EQ(dialog.choice(), c.choice) << c.id;
        EXPECT_EQ(model.quitChosen(), c.choice == BadDataChoice::Quit) << c.id;
        EXPECT_EQ(ui.captions(), c.pleaseNote ? std::vector<std::string>{"Please Note"}
                                              : std::vector<std::string>{})
            << c.id;
    }
}

TEST_F(QtDialogs, DialogUnitsAreRoundedToTheNearestPixel) {
    // Several sizes, so that some average letter width is no multiple of four and rounding shows.
    for (int points : {8, 9, 10, 11, 12, 13}) {
        QFont font;
        font.setPointSize(points);
        const qtui::DialogUnits du(font);
        const double letters = QFontMetrics(font).horizontalAdvance(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        EXPECT_EQ(du.baseWidth(), std::lround(letters / 52));
        for (int units = 1; units <= 8; ++units) {
            EXPECT_EQ(du.x(units), std::lround(units * du.baseWidth() / 4.0)) << points;
            EXPECT_EQ(du.y(units), std::lround(units * du.baseHeight() / 8.0)) << points;
        }
    }
}

// The notice stands alone while the application restarts, so it carries the program's icon
// itself; nothing else would give it one.
TEST_F(QtDialogs, RestartNoticeCarriesTheProgramIcon) {
    EXPECT_FALSE(qtui::QtRestartDialog("Restart", "").windowIcon().isNull());
}

TEST_F(QtDialogs, BoxesMapCaptionTextButtonsAndAnswers) {
    // closed: the answer when no button was pressed; pressed: that of the default button.
    const auto expect = [](Buttons buttons, unsigned flags, QMessageBox::StandardButtons shown,
                           QMessageBox::Icon icon, QMessageBox::StandardButton defaultButton,
                           Answer pressed, Answer closed) {
        SCOPED_TRACE(static_cast<int>(buttons));
        auto box = qtui::QtOperatorUi::makeBox({"Delete?\nSecond line", "Delete?", buttons, flags},
                                               nullptr);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->standardButtons(), shown);
        EXPECT_EQ(box->icon(), icon);
        EXPECT_EQ(bool(box->windowFlags() & Qt::WindowStaysOnTopHint),
                  bool(flags & platform::BoxTopmost));
        EXPECT_EQ(qtui::QtOperatorUi::answerOf(*box, buttons), closed);
        EXPECT_EQ(box->standardButton(box->defaultButton()), defaultButton);
        box->button(defaultButton)->click();
        EXPECT_EQ(qtui::QtOperatorUi::answerOf(*box, buttons), pressed);
    };
    expect(Buttons::YesNo, platform::BoxTopmost | platform::BoxIconInformation,
           QMessageBox::Yes | QMessageBox::No, QMessageBox::Information, QMessageBox::Yes,
           Answer::Yes, Answer::No);
    expect(Buttons::OkCancel, 0, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoIcon,
           QMessageBox::Ok, Answer::Ok, Answer::Cancel);
    expect(Buttons::Ok, 0, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, Answer::Ok,
           Answer::Ok);
    // Modal is not topmost: such a box must not stay above the operator's other programs.
    const auto modal = qtui::QtOperatorUi::makeBox(
        {"Reload now?", "Reload", Buttons::YesNo, platform::BoxSystemModal}, nullptr);
    EXPECT_FALSE(modal->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(QtDialogs, UiThreadBoxesWaitAndWorkerBoxesLeaveTheUiThreadFreeAndOwnTheirNotes) {
    qtui::QtOperatorUi ui;
    QTimer::singleShot(20, [&] {
        QMessageBox* box = qttest::visibleWindow<QMessageBox>("Abort now?");
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ui.messageBox({"Are you sure you want to abort?", "Abort now?", Buttons::YesNo,
                             platform::BoxSystemModal}),
              Answer::No);
    QTimer::singleShot(20, [] {
        if (auto* dialog = qttest::visibleWindow<qtui::QtBadDataDialog>()) {
            button(*dialog, 1016)->click();
        }
    });
    EXPECT_EQ(ui.badDataChoice("B"), BadDataChoice::Quit);

    // A worker's box that opens over the control kept clear moves off it, below when there is
    // room, else beside. Boxes open centred, where each control lies; a hidden one is ignored.
    QWidget control;
    const QRect screen = control.screen()->availableGeometry();
    ui.setKeepClear(&control);
    // A worker's box leaves the UI thread free: only the worker waits.
    auto answer = askFromWorker(ui, "Connections", Buttons::OkCancel);
    QMessageBox* box = qttest::visibleWindow<QMessageBox>("Connections");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->frameGeometry().intersects(control.geometry()));
    EXPECT_EQ(box->parentWidget(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(ui.openWorkerBoxes(), 1u);
    EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    box->button(QMessageBox::Cancel)->click();
    EXPECT_EQ(answer.get(), Answer::Cancel);
    EXPECT_EQ(ui.openWorkerBoxes(), 0u);

    // The worker's bad-data dialog owns its Please Note box.
    control.setGeometry(screen.adjusted(10, 20, 0, -screen.height() / 2));
    control.show();
    auto choice = std::async(std::launch::async, [&] { return ui.badDataChoice("C"); });
    qtui::QtBadDataDialog* dialog = nullptr;
    ASSERT_TRUE(spinUntil(
        [&] { return (dialog = qttest::visibleWindow<qtui::QtBadDataDialog>()) != nullptr; }));
    EXPECT_EQ(dialog->y(), control.geometry().bottom() + 8);
    EXPECT_NEAR(dialog->frameGeometry().center().x(), screen.center().x(), 2);
    // Another window being active must not take the note over.
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    QWidget* owner = nullptr;
    QTimer::singleShot(20, [&] {
        QMessageBox* note = qttest::visibleWindow<QMessageBox>("Please Note");
        ASSERT_NE(note, nullptr);
        owner = note->parentWidget();
        note->button(QMessageBox::Ok)->click();
    });
    button(*dialog, 1011)->click();
    EXPECT_EQ(choice.get(), BadDataChoice::Retest);
    EXPECT_EQ(owner, dialog);
    // Answered, the closing dialog owns no later box: it would be deleted with the dialog.
    EXPECT_EQ(qtui::BoxOwnerScope::current(), nullptr);

    // Closing the worker's boxes releases it with the closed answer, now and later.
    // Ending a margin above the bottom, only the box's own height leaves no room below.
    control.setGeometry(screen.adjusted(10, 20, -screen.width() / 2, -8));
    auto closed = askFromWorker(ui, "Check Connection", Buttons::YesNo);
    QMessageBox* check = qttest::visibleWindow<QMessageBox>("Check Connection");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->x(), control.geometry().right() + 8);
    EXPECT_NEAR(check->frameGeometry().center().y(), screen.center().y(), 2);
    ui.closeWorkerBoxes();
    EXPECT_EQ(closed.get(), Answer::No);
    EXPECT_EQ(qttest::visibleWindow<QMessageBox>("Check Connection"), nullptr);
    auto later = std::async(std::launch::async, [&] {
        return ui.messageBox({"Again", "Connections", Buttons::OkCancel, 0});
    });
    EXPECT_EQ(later.get(), Answer::Cancel);
    EXPECT_EQ(std::async(std::launch::async, [&] { return ui.badDataChoice("D"); }).get(),
              BadDataChoice::Continue);
}

TEST(QtDisplay, MissingDisplayIsExplained) {
    using Value = std::optional<std::string>;
    const Value unset;
    const std::array<const char*, 3> names = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};
    const std::vector<std::pair<std::array<Value, 3>, Value>> cases = {
        {{unset, unset, "127.0.0.1:4711"}, unset},  // served over the network, not checked here
        // A local display with no server behind it: bad-input.t runs rcvrchar --gui on one.
        {{"offscreen", unset, unset}, unset},
        {{unset, "wayland-0", unset}, unset},
    };
    const auto setAll = [&](const std::array<Value, 3>& values) {
        for (std::size_t n = 0; n < names.size(); ++n) {
            values[n] ? setenv(names[n], values[n]->c_str(), 1) : unsetenv(names[n]);
        }
    };
    std::array<Value, 3> saved;
    for (std::size_t n = 0; n < names.size(); ++n) {
        saved[n] = std::getenv(names[n]) ? Value(std::getenv(names[n])) : unset;
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        setAll(cases[i].first);
        EXPECT_EQ(qtui::missingDisplay(), cases[i].second) << "case " << i;
    }
    setAll(saved);
}

}  // namespace
