/*
 * Implements the operator interface with Qt boxes that can be asked for from either thread. On the
 * UI thread a box is built and run modally with exec. From a worker, askFromWorker posts the
 * showing of a non-modal, self-deleting box to the UI thread. The worker then blocks on a shared
 * Pending until the box answers or closeWorkerBoxes releases it with the closed answer. m_mutex
 * guards m_closed, m_release (one entry per waiting question) and m_open (the widgets shown for
 * them). Once closed, new worker questions get the closed answer at once.
 */
#include "frontends/qt/QtOperatorUi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <condition_variable>
#include <optional>

#include "app/RcvrCharBadDlg.h"
#include "frontends/qt/BoxOwnerScope.h"
#include "frontends/qt/ProgramIcon.h"
#include "frontends/qt/QtBadDataDialog.h"

namespace qtui {

namespace {

QMessageBox::StandardButtons standardButtons(platform::Buttons buttons) {
    switch (buttons) {
        case platform::Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case platform::Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case platform::Buttons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// The answer of a box closed without a button: the negative button, or Ok when Ok is the only
// button.
platform::Answer closedAnswer(platform::Buttons buttons) {
    switch (buttons) {
        case platform::Buttons::OkCancel:
            return platform::Answer::Cancel;
        case platform::Buttons::YesNo:
            return platform::Answer::No;
        case platform::Buttons::Ok:
            break;
    }
    return platform::Answer::Ok;
}

}  // namespace

QtOperatorUi::QtOperatorUi(QObject* parent) : QObject(parent) {}

QtOperatorUi::~QtOperatorUi() {
    closeWorkerBoxes();
}

bool QtOperatorUi::onUiThread() const {
    return QThread::currentThread() == thread();
}

// Parent order: a BoxOwnerScope's widget, then the modal widget, then the active window, and last
// the window given to setOwner, which reads null once that window is destroyed.
QWidget* QtOperatorUi::uiOwner() const {
    if (auto* named = BoxOwnerScope::current()) {
        return named;
    }
    if (auto* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (auto* active = QApplication::activeWindow()) {
        return active;
    }
    return m_owner.data();
}

std::unique_ptr<QMessageBox> QtOperatorUi::makeBox(const platform::MessageBox& box,
                                                   QWidget* parent) {
    auto widget = std::make_unique<QMessageBox>(parent);
    widget->setWindowTitle(QString::fromStdString(box.caption));
    widget->setTextFormat(Qt::PlainText);
    // Carriage returns are removed, so CRLF text shows single line breaks.
    widget->setText(QString::fromStdString(box.text).remove('\r'));
    widget->setStandardButtons(standardButtons(box.buttons));
    widget->setWindowIcon(programIcon());
    switch (box.buttons) {
        case platform::Buttons::OkCancel:
            widget->setDefaultButton(QMessageBox::Ok);
            widget->setEscapeButton(QMessageBox::Cancel);
            break;
        case platform::Buttons::YesNo:
            widget->setDefaultButton(QMessageBox::Yes);
            widget->setEscapeButton(QMessageBox::No);
            break;
        case platform::Buttons::Ok:
            widget->setDefaultButton(QMessageBox::Ok);
            // With only Ok, Escape answers Ok too.
            widget->setEscapeButton(QMessageBox::Ok);
            break;
    }
    widget->setIcon((box.flags & platform::BoxIconInformation) ? QMessageBox::Information
                                                               : QMessageBox::NoIcon);
    if (box.flags & platform::BoxTopmost) {
        widget->setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    return widget;
}

platform::Answer QtOperatorUi::answerOf(const QMessageBox& box, platform::Buttons buttons) {
    // A box closed from its frame has no standard clicked button and falls back to the closed
    // answer for its buttons.
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok:
            return platform::Answer::Ok;
        case QMessageBox::Cancel:
            return platform::Answer::Cancel;
        case QMessageBox::Yes:
            return platform::Answer::Yes;
        case QMessageBox::No:
            return platform::Answer::No;
        default:
            return closedAnswer(buttons);
    }
}

template <typename T>
T QtOperatorUi::askFromWorker(std::function<QWidget*(std::function<void(T)>)> show,
                              T closedAnswer) {
    // Shared by the worker and the UI-thread callbacks, so it outlives whichever side finishes
    // first.
    struct Pending {
        std::mutex mutex;
        std::condition_variable answered;
        std::optional<T> answer;
    };
    auto pending = std::make_shared<Pending>();
    // Only the first answer counts, so a box answering after a release, or a release after an
    // answer, changes nothing.
    auto deliver = [pending](T value) {
        std::lock_guard lock(pending->mutex);
        if (!pending->answer) {
            pending->answer = value;
            pending->answered.notify_all();
        }
    };
    int id = 0;
    {
        std::lock_guard lock(m_mutex);
        // After closeWorkerBoxes no box is posted, and the worker gets the closed answer straight
        // away.
        if (m_closed) {
            return closedAnswer;
        }
        id = ++m_nextId;
        // Registered before posting, so closeWorkerBoxes can release this worker even if its box
        // is never shown.
        m_release[id] = [deliver, closedAnswer] { deliver(closedAnswer); };
    }
    QMetaObject::invokeMethod(
        this,
        [this, id, show, deliver] {
            {
                std::lock_guard lock(m_mutex);
                // A close between posting and running leaves the box unshown; its release has
                // already answered the worker.
                if (m_closed) {
                    return;
                }
            }
            QWidget* widget = show([this, id, deliver](T value) {
                deliver(value);
                std::lock_guard lock(m_mutex);
                m_release.erase(id);
                m_open.erase(id);
            });
            {
                std::lock_guard lock(m_mutex);
                // Recorded as open only while the question is still pending, so an answer already
                // given leaves no stale entry.
                if (m_release.count(id) != 0) {
                    m_open[id] = widget;
                }
            }
            Q_EMIT workerBoxShown(widget);
        },
        Qt::QueuedConnection);
    std::unique_lock lock(pending->mutex);
    // The worker blocks here until deliver runs, from the box or from a release.
    pending->answered.wait(lock, [&] { return pending->answer.has_value(); });
    return *pending->answer;
}

platform::Answer QtOperatorUi::messageBox(const platform::MessageBox& box) {
    if (onUiThread()) {
        auto widget = makeBox(box, uiOwner());
        // exec runs a nested event loop until the box closes.
        widget->exec();
        return answerOf(*widget, box.buttons);
    }
    return askFromWorker<platform::Answer>(
        [this, box](std::function<void(platform::Answer)> answer) -> QWidget* {
            // Worker boxes have no owner: they must not hold up the dialog. The box deletes
            // itself when closed.
            QMessageBox* widget = makeBox(box, nullptr).release();
            widget->setAttribute(Qt::WA_DeleteOnClose);
            widget->setWindowModality(Qt::NonModal);
            const platform::Buttons buttons = box.buttons;
            // The answer is read from the finished signal, while the box still exists, before it
            // deletes itself on close.
            QObject::connect(widget, &QDialog::finished, widget,
                             [widget, buttons, answer] { answer(answerOf(*widget, buttons)); });
            widget->show();
            keepClearOf(*widget);
            return widget;
        },
        closedAnswer(box.buttons));
}

platform::BadDataChoice QtOperatorUi::badDataChoice(const std::string& receiver) {
    // A report with no failing frequencies, so the dialog shows neither reason nor plot.
    return badDataChoice(platform::BadDataReport{receiver, {}});
}

platform::BadDataChoice QtOperatorUi::badDataChoice(const platform::BadDataReport& report) {
    if (onUiThread()) {
        // The model lives in this frame, which outlasts the modal exec.
        app::RcvrCharBadDlg model(report);
        QtBadDataDialog dialog(model, *this, uiOwner());
        dialog.exec();
        Q_EMIT badDataAnswered(dialog.choice());
        return dialog.choice();
    }
    // Continue is the worker's answer when its box is closed by closeWorkerBoxes.
    return askFromWorker<platform::BadDataChoice>(
        [this, report](std::function<void(platform::BadDataChoice)> answer) -> QWidget* {
            // Shared with the finished handler, because the dialog holds the model by reference
            // and outlives this lambda.
            auto model = std::make_shared<app::RcvrCharBadDlg>(report);
            QtBadDataDialog* dialog =
                std::make_unique<QtBadDataDialog>(*model, *this, nullptr).release();
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->setWindowModality(Qt::NonModal);
            QObject::connect(dialog, &QDialog::finished, this, [this, model, answer] {
                Q_EMIT badDataAnswered(model->choice());
                answer(model->choice());
            });
            dialog->show();
            keepClearOf(*dialog);
            return dialog;
        },
        platform::BadDataChoice::Continue);
}

void QtOperatorUi::keepClearOf(QWidget& box) const {
    QWidget* control = m_keepClear.data();
    if (control == nullptr || !control->isVisible()) {
        return;
    }
    // The control's rectangle in screen coordinates, compared with the box's frame.
    const QRect clear(control->mapToGlobal(QPoint(0, 0)), control->size());
    const QRect frame = box.frameGeometry();
    if (!frame.intersects(clear)) {
        return;
    }
    // Below the control when the screen has room, else beside it.
    const QRect screen = control->screen()->availableGeometry();
    const int margin = 8;
    // For a control with top 500 and height 30 (bottom 529), the box moves to y 537 and keeps its
    // x. If that would take it past the screen's bottom, it goes to the control's right edge plus
    // 8 and keeps its y.
    QPoint to(frame.x(), clear.bottom() + margin);
    if (to.y() + frame.height() > screen.bottom()) {
        to = QPoint(clear.right() + margin, frame.y());
    }
    box.move(to);
}

void QtOperatorUi::closeWorkerBoxes() {
    // The maps are moved out under the lock and handled after it, so no widget is destroyed and no
    // release runs while m_mutex is held.
    std::map<int, std::function<void()>> release;
    std::map<int, QPointer<QWidget>> open;
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        release.swap(m_release);
        open.swap(m_open);
    }
    for (auto& [id, widget] : open) {
        // A QPointer reads null for a box that has already deleted itself.
        if (widget) {
            // Destroying does not emit finished; the release below answers instead.
            std::unique_ptr<QWidget> owned(widget.data());
        }
    }
    // Each question still pending is answered with its closed answer; one already answered was
    // erased from m_release when it was.
    for (auto& [id, releaseOne] : release) {
        releaseOne();
    }
}

std::size_t QtOperatorUi::openWorkerBoxes() const {
    std::lock_guard lock(m_mutex);
    // Counts questions still pending, including those posted but not yet shown.
    return m_release.size();
}

}  // namespace qtui
