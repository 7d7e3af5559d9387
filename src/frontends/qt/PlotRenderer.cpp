/*
 * Renders a chart to PNG by drawing the SVG text from charts::chartSvg onto a white image, so both
 * outputs come from one drawing. OffscreenApplicationScope supplies the QApplication that the
 * renderer and painter need. It creates one on the offscreen platform only when none exists, and
 * puts the message handler back when it ends. writeChartPng runs inside such a scope.
 */
#include "frontends/qt/PlotRenderer.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "charts/SvgChart.h"
#include "platform/WholeFile.h"

namespace qtui {

namespace {

// QApplication keeps references to argc and argv for its whole life, so they live in static
// storage rather than in the constructor's frame.
int g_argc = 1;
char g_programName[] = "rcvrchar";
char* g_argv[] = {g_programName, nullptr};

// Qt's notes are about its platform, not about the chart; a fatal one still ends the process.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Every other message type is dropped.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

}  // namespace

OffscreenApplicationScope::OffscreenApplicationScope() {
    if (QCoreApplication::instance() == nullptr) {
        qInstallMessageHandler(quietMessages);
        // Set before the QApplication is made, because the platform plugin is chosen when it is
        // constructed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QApplication>(g_argc, g_argv);
    }
}

OffscreenApplicationScope::~OffscreenApplicationScope() {
    if (m_app) {
        m_app.reset();
        qInstallMessageHandler(nullptr);
    }
}

void writeChartPng(const charts::ChartModel& model, const std::filesystem::path& output,
                   QSize size) {
    const std::string svg = charts::chartSvg(model, size.width(), size.height());
    QSvgRenderer renderer(QByteArray::fromRawData(svg.data(), static_cast<qsizetype>(svg.size())));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    // Drawn beside the output and renamed over it, so that a failed plot leaves an earlier one.
    const auto partial = platform::WholeFile::partialPath(output);
    const bool written = image.save(QString::fromStdString(partial.string()), "PNG");
    std::error_code ec;
    if (written) {
        std::filesystem::rename(partial, output, ec);
    }
    // A failed rename also removes the partial file, and the error text then carries the rename's
    // message; a failed save carries none.
    if (!written || ec) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw std::string("Cannot write plot file " + output.string() +
                          (ec ? ": " + ec.message() : std::string()));
    }
}

}  // namespace qtui
