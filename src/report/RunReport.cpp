/*
 * Builds one self-contained HTML page for a recorded run. Each receiver's raw result file is
 * loaded once at the start, and that result, data or a reason why there is none, serves both the
 * compression-point table and the charts. The page lists the run's identity, each receiver's
 * outcome and files, the range of compression power per level, a chart per receiver with an
 * overlay on what it replaced, the warnings and every box shown. A receiver that cannot be loaded
 * or charted gets a note instead of stopping the report.
 */
#include "report/RunReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "charts/BackedUpCharacterization.h"
#include "charts/ChartBuilder.h"
#include "charts/SvgChart.h"
#include "platform/ErrorText.h"

namespace report {

namespace {

// Pixel sizes given to chartSvg; the overlay of new against replaced data is drawn taller.
constexpr int kChartWidth = 960;
constexpr int kChartHeight = 480;
constexpr int kOverlayHeight = 620;

using charts::xmlEscaped;

// The class names here match those written by outcomeClass, cell and the note and warning
// elements; pre-line keeps line breaks inside a cell's text.
const char* kStyle = R"(body{font-family:"DejaVu Sans",Arial,sans-serif;margin:24px;color:#202020}
table{border-collapse:collapse;margin:8px 0 20px}td,th{border:1px solid #b0b0b0;padding:4px 8px;text-align:left;vertical-align:top;white-space:pre-line}
th{background:#eef1f5}.characterized{color:#186a1e}.defaulted,.warning{color:#a05a00}.failed{color:#b01010}
figure{margin:12px 0 28px}figcaption{font-size:13px;color:#505050}.note{color:#a05a00}
)";

// The text is escaped but cls goes in as it stands, so only fixed class names are passed; an empty
// cls writes no class attribute.
std::string cell(const std::string& text, const std::string& cls = {}) {
    return "<td" + (cls.empty() ? std::string() : " class=\"" + cls + "\"") + ">" +
           xmlEscaped(text) + "</td>";
}

// Any outcome other than the two known words, an empty one included, is styled as failed.
std::string outcomeClass(const std::string& outcome) {
    if (outcome == "characterized") {
        return "characterized";
    }
    return outcome == "defaulted" ? "defaulted" : "failed";
}

// The separator goes only between items: {"A","B"} with ", " gives "A, B", and an empty list gives
// an empty string.
std::string joined(const std::vector<std::string>& items, const char* separator) {
    std::string text;
    for (const auto& item : items) {
        text += (text.empty() ? "" : separator) + item;
    }
    return text;
}

std::string rangeText(double low, double high) {
    if (low > high) {
        return "no data";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f to %.2f", low, high);
    return text;
}

// Points into the record's receiver list, so it is valid only while the record lives; problem is
// set whenever data is absent.
struct ReceiverData {
    const storage::RunReceiver* receiver;
    std::optional<charts::CharacterizationData> data;
    std::string problem;  // why there is no data
};

// Takes the first listed file whose name starts with rcvrCharRaw_ and refuses it when it is gone
// or was modified after the record file, since it would then hold a later run's data.
ReceiverData loadReceiver(const storage::RunReceiver& receiver, const ReportSources& sources,
                          const storage::RunRecord& record) {
    ReceiverData result{&receiver, std::nullopt, {}};
    const auto raw =
        std::find_if(receiver.files.begin(), receiver.files.end(),
                     [](const std::string& f) { return f.rfind("rcvrCharRaw_", 0) == 0; });
    if (raw == receiver.files.end()) {
        result.problem = "the run wrote no raw result file for this receiver";
        return result;
    }
    const auto file = sources.workingFolder / *raw;
    std::error_code ec;
    const auto fileTime = std::filesystem::last_write_time(file, ec);
    std::error_code recordEc;
    const auto recordTime = std::filesystem::last_write_time(sources.recordFile, recordEc);
    if (ec) {
        result.problem = *raw + " is no longer in " + sources.workingFolder.string();
        return result;
    }
    // A record file whose time cannot be read skips this age check instead of failing the
    // receiver.
    if (!recordEc && fileTime > recordTime) {
        result.problem = *raw + " has been written again by a later run since this record";
        return result;
    }
    // Any exception from loading or labelling becomes this receiver's problem text, so one bad
    // file leaves the rest of the report intact.
    try {
        result.data = charts::loadCharacterization(file);
        charts::nameInstrument(result.data->source, record.identity);
        result.data->source.file = *raw;
    } catch (...) {
        result.problem = platform::currentErrorText();
    }
    return result;
}

// id must differ for each chart on the page; the caller passes "c1", "c2" and so on.
std::string figure(const charts::ChartModel& model, int height, const std::string& id,
                   const std::string& caption) {
    return "<figure>" + charts::chartSvg(model, kChartWidth, height, id) + "<figcaption>" +
           xmlEscaped(caption) + "</figcaption></figure>\n";
}

}  // namespace

std::string runReportHtml(const storage::RunRecord& record, const ReportSources& sources) {
    std::vector<ReceiverData> receivers;
    receivers.reserve(record.receivers.size());
    // Every file is read before any HTML is written, so the table and the charts see the same
    // load.
    for (const auto& receiver : record.receivers) {
        receivers.push_back(loadReceiver(receiver, sources, record));
    }

    std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">";
    // An empty model, serial "S1" and start "T" give "Receiver characterization of an analyzer S1,
    // T".
    const std::string title = "Receiver characterization of " +
                              (record.model.empty() ? std::string("an analyzer") : record.model) +
                              (record.serial.empty() ? "" : " " + record.serial) + ", " +
                              record.started;
    html += "<title>" + xmlEscaped(title) + "</title><style>" + kStyle + "</style></head><body>\n";
    html += "<h1>" + xmlEscaped(title) + "</h1>\n<table>\n";
    const std::pair<const char*, std::string> identity[] = {
        {"Instrument", record.identity},
        {"Options", joined(record.options, ", ")},
        {"Analyzer", record.analyzer},
        {"Configuration", record.configurationFile},
        {"Configuration SHA-256", record.configurationSha256},
        {"Started", record.started},
        {"Ended", record.ended},
        {"Exit status", std::to_string(record.exitStatus)},
        {"History folder", record.historyFolder},
        {"Backups made", record.backups.empty() ? "none" : joined(record.backups, ", ")},
    };
    for (const auto& [name, value] : identity) {
        html += "<tr><th>" + std::string(name) + "</th>" + cell(value) + "</tr>\n";
    }
    html +=
        "</table>\n<h2>Receivers</h2>\n<table><tr><th>Receiver</th><th>Outcome</th>"
        "<th>Retests</th><th>Stored in</th><th>Files</th><th>Backup of what it replaced</th>"
        "</tr>\n";
    // Built from the record alone, so this table is complete even for receivers whose result file
    // could not be loaded.
    for (const auto& r : record.receivers) {
        html += "<tr>" + cell(r.name) + cell(r.outcome, outcomeClass(r.outcome)) +
                cell(std::to_string(r.retests)) +
                cell(r.storedIn.empty() ? "nothing" : r.storedIn) + cell(joined(r.files, ", ")) +
                cell(r.backup.empty() ? "none" : r.backup) + "</tr>\n";
    }
    html +=
        "</table>\n<h2>Compression points (dBm), lowest to highest over frequency</h2>\n"
        "<table><tr><th>Receiver</th>";
    for (double level : charts::kCompressionLevelsDb) {
        html += "<th>" + xmlEscaped(charts::levelSeriesName(level)) + "</th>";
    }
    html += "<th>Frequencies failing the criteria</th></tr>\n";
    for (const auto& r : receivers) {
        html += "<tr>" + cell(r.receiver->name);
        // The note spans the level columns and the failing-frequency column so the row keeps the
        // table's width.
        if (!r.data) {
            html += "<td colspan=\"" + std::to_string(charts::kLevelCount + 1) +
                    "\" class=\"note\">" + xmlEscaped(r.problem) + "</td></tr>\n";
            continue;
        }
        // Each level starts at (+inf, -inf), so the first finite power sets both ends, and a level
        // with none stays reversed and prints "no data".
        std::array<std::pair<double, double>, charts::kLevelCount> ranges;
        ranges.fill(
            {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()});
        std::size_t failing = 0;
        // Ranges use only the measured records while the failing count below runs over all
        // records; this loop's record hides the function's parameter of that name.
        for (const auto* record : r.data->measuredRecords()) {
            for (std::size_t k = 0; k < charts::kLevelCount; ++k) {
                const double power = record->levels[k].power;
                if (std::isfinite(power)) {
                    ranges[k] = {std::min(ranges[k].first, power),
                                 std::max(ranges[k].second, power)};
                }
            }
        }
        for (const auto& record : r.data->records) {
            failing += record.failed ? 1 : 0;
        }
        for (const auto& [low, high] : ranges) {
            html += cell(rangeText(low, high));
        }
        html += cell(std::to_string(failing), failing > 0 ? "failed" : "") + "</tr>\n";
    }
    html += "</table>\n<h2>Charts</h2>\n";
    // Each figure takes the next number for its id, which keeps ids unique; a chart that throws
    // may leave a gap in the numbers.
    int chartNumber = 0;
    for (const auto& r : receivers) {
        html += "<h3>Receiver " + xmlEscaped(r.receiver->name) + "</h3>\n";
        if (!r.data) {
            html += "<p class=\"note\">No chart: " + xmlEscaped(r.problem) + "</p>\n";
            continue;
        }
        // A chart that cannot be built leaves a note, and the overlay is still tried.
        try {
            html +=
                figure(charts::characterizationChart(*r.data, charts::ChartView::CompressionPower),
                       kChartHeight, "c" + std::to_string(++chartNumber),
                       "Compression power of " + r.receiver->name + " from " + r.data->source.file);
        } catch (...) {
            html += "<p class=\"note\">No chart: " + xmlEscaped(platform::currentErrorText()) +
                    "</p>\n";
        }
        if (r.receiver->backup.empty()) {
            continue;
        }
        try {
            const auto earlier =
                charts::fromBackup(sources.workingFolder / r.receiver->backup, r.receiver->name);
            // An empty result draws no overlay and writes no note.
            if (earlier) {
                html += figure(
                    charts::comparisonChart(*r.data, *earlier, charts::ChartView::CompressionPower),
                    kOverlayHeight, "c" + std::to_string(++chartNumber),
                    "New characterization of " + r.receiver->name + " over the one it replaced (" +
                        r.receiver->backup + ")");
            }
        } catch (...) {
            html += "<p class=\"note\">No overlay with the earlier characterization: " +
                    xmlEscaped(platform::currentErrorText()) + "</p>\n";
        }
    }
    html += "<h2>Warnings</h2>\n";
    if (record.warnings.empty()) {
        html += "<p>None.</p>\n";
    } else {
        html += "<ul>\n";
        for (const auto& warning : record.warnings) {
            html += "<li class=\"warning\">" + xmlEscaped(warning) + "</li>\n";
        }
        html += "</ul>\n";
    }
    html += "<h2>Boxes shown</h2>\n<table><tr><th>Caption</th><th>Text</th><th>Answer</th></tr>\n";
    for (const auto& box : record.boxes) {
        html += "<tr>" + cell(box.caption) + cell(box.text) + cell(box.answer) + "</tr>\n";
    }
    html += "</table>\n</body></html>\n";
    return html;
}

}  // namespace report
