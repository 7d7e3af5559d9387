/*
 * Defines the plot options and turns them into a chart. plotChart reads the input once and
 * branches on fileKindOf. A raw measured-data CSV needs --frequency and allows no comparison; any
 * other input must not have --frequency and is loaded as a characterization, possibly with a
 * second one overlaid. checkPlotOutput checks the -o name without reading the input, plotsSvg
 * chooses the format from it, and plotArguments writes the options back as arguments for
 * rcvrchar-gui.
 */
#include "cli/PlotOptions.h"

#include <filesystem>

#include "charts/BackedUpCharacterization.h"
#include "charts/ChartBuilder.h"
#include "cli/CommandFiles.h"
#include "cli/FileKind.h"
#include "storage/RunRecord.h"

namespace cli {
namespace {

// A side longer than this would need a picture of hundreds of megabytes; shorter than the
// minimum leaves no room for the axes.
constexpr int kMinPlotSide = 50;
constexpr int kMaxPlotSide = 8192;

// CLI11 puts the option's name before the text.
CLI::Validator plotSide() {
    // The callback returns an empty string to accept the value and the message text to reject it.
    return CLI::Validator(
        [](std::string& value) -> std::string {
            long long pixels = 0;
            std::size_t used = 0;
            try {
                // stoll reports how many characters it used: "120px" uses 3 of 5 and is rejected,
                // while text that is no number, or one out of range, throws and is treated as
                // using none.
                pixels = std::stoll(value, &used);
            } catch (...) {
                used = 0;
            }
            // The empty check is needed because an empty value uses 0 of 0 characters; e.g. "49"
            // and "8193" fail, while "50" and "8192" pass.
            if (used != value.size() || value.empty() || pixels < kMinPlotSide ||
                pixels > kMaxPlotSide) {
                return "must be a whole number of pixels from " + std::to_string(kMinPlotSide) +
                       " to " + std::to_string(kMaxPlotSide) + ", not \"" + value + "\"";
            }
            return {};
        },
        "PIXELS", "plot side");
}

// Lowercased so that "OUT.SVG" and "OUT.Png" choose a format; a name without an extension gives an
// empty string.
std::string lowerExtension(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    for (char& c : ext) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext;
}

// The instrument's model and serial from the run record beside the file, when there is one.
charts::DataSource sourceOf(const std::filesystem::path& input) {
    charts::DataSource source;
    source.file = input.string();
    source.date = charts::fileDate(input);
    const auto record = input.parent_path() / storage::kRunRecordFile;
    std::error_code ec;
    // Without a run record, or with one that cannot be read, model and serial stay empty.
    if (std::filesystem::is_regular_file(record, ec)) {
        try {
            charts::nameInstrument(source, storage::readRunRecord(record).identity);
        } catch (const std::string&) {
            // A damaged record only leaves the header without the instrument.
        }
    }
    return source;
}

charts::CharacterizationData characterizationOf(const std::string& path) {
    cli::readCharacterizationInput(path, cli::CharacterizationReader::Plot);
    auto data = charts::loadCharacterization(path);
    // Only model and serial are taken from the run record; the file name and date keep what
    // loadCharacterization set.
    const auto source = sourceOf(path);
    data.source.model = source.model;
    data.source.serial = source.serial;
    return data;
}

}  // namespace

charts::ChartModel plotChart(const PlotOptions& options) {
    const std::string bytes = cli::readInputFile(
        options.input, "plot",
        "plot reads a characterization data file, an export file, a raw result file or, with "
        "--frequency, a raw measured-data CSV");
    if (cli::fileKindOf(bytes) == cli::FileKind::MeasuredDataCsv) {
        if (options.frequency.empty()) {
            throw std::string(options.input +
                              " is a raw measured-data CSV: give --frequency (e.g. 2.5GHz) to "
                              "plot its reading against power there");
        }
        if (!options.compare.empty() || options.compareBackup) {
            throw std::string(
                "--compare and --compare-backup overlay characterizations, not a "
                "raw measured-data CSV");
        }
        const auto sweep = charts::readMeasuredSweep(
            bytes, charts::parseFrequency(options.frequency), options.input);
        // RcvrChar_AllMeasuredData_<receiver>.csv
        std::string receiver = std::filesystem::path(options.input).stem().string();
        if (const auto at = receiver.rfind('_'); at != std::string::npos) {
            receiver = receiver.substr(at + 1);
        }
        return charts::sweepChart(sweep, receiver, sourceOf(options.input));
    }
    if (!options.frequency.empty()) {
        throw std::string("--frequency chooses a row of a raw measured-data CSV; " + options.input +
                          " is not one");
    }
    // The view name is resolved before any characterization is loaded.
    const auto view = charts::chartViewFromName(options.view);
    const auto data = characterizationOf(options.input);
    // When both are given, --compare wins and --compare-backup is ignored.
    if (!options.compare.empty()) {
        return charts::comparisonChart(data, characterizationOf(options.compare), view);
    }
    if (options.compareBackup) {
        // For an input named without a folder, the parent path is empty and "backups" is looked up
        // in the working directory.
        const auto root = std::filesystem::path(options.input).parent_path() / "backups";
        const auto earlier = charts::latestBackupOf(root, data.receiver);
        if (!earlier) {
            throw std::string("--compare-backup: no backup in " + root.string() +
                              " holds a characterization of receiver " + data.receiver);
        }
        return charts::comparisonChart(data, *earlier, view);
    }
    return charts::characterizationChart(data, view);
}

void addPlotOptions(CLI::App& command, PlotOptions& options) {
    command.description(
        "Draw a characterization (image data file, export file or raw result file, whose failing "
        "frequencies are marked) or a raw measured-data CSV at one frequency as an SVG or PNG "
        "chart");
    command
        .add_option("file", options.input,
                    "Image data file, export file, raw result file or raw measured-data CSV")
        ->required();
    command.add_option("-o,--output", options.output, "Output file, .svg or .png")->required();
    command.add_option("--view", options.view, "power (default) or phase")
        ->check(CLI::IsMember({"power", "phase"}));
    // capture_default_str makes the help show the width the options start with.
    command.add_option("--width", options.width, "Width in pixels (50 to 8192)")
        ->check(plotSide())
        ->capture_default_str();
    command.add_option("--height", options.height, "Height in pixels (50 to 8192)")
        ->check(plotSide())
        ->capture_default_str();
    command.add_option("--frequency", options.frequency,
                       "For a raw measured-data CSV: the frequency whose reading against power is "
                       "drawn (Hz, or with GHz, MHz, kHz)");
    command.add_option("--compare", options.compare,
                       "Another characterization file to draw beneath, dashed, with the "
                       "difference");
    command.add_flag("--compare-backup", options.compareBackup,
                     "Compare with the characterization this one replaced, from the newest "
                     "backup in backups/ beside the file");
}

void checkPlotOutput(const PlotOptions& options) {
    // Tested before the extension, so a folder named "out.svg" gets the folder message rather than
    // being taken for a picture name.
    if (std::filesystem::is_directory(options.output)) {
        throw std::string("plot -o: " + std::filesystem::absolute(options.output).string() +
                          " is a folder; name the picture to write, ending in .svg or .png");
    }
    const std::string ext = lowerExtension(options.output);
    if (ext != ".svg" && ext != ".png") {
        throw std::string("plot -o: " + options.output +
                          " must end in .svg or .png to choose the format");
    }
}

// Any name that passed checkPlotOutput and is not .svg ends in .png.
bool plotsSvg(const PlotOptions& options) {
    return lowerExtension(options.output) == ".svg";
}

std::vector<std::string> plotArguments(const PlotOptions& options) {
    // Width, height and view are always passed, even at their defaults, so rcvrchar-gui draws
    // exactly what this process would have.
    std::vector<std::string> arguments{options.input,
                                       "--output",
                                       options.output,
                                       "--view",
                                       options.view,
                                       "--width",
                                       std::to_string(options.width),
                                       "--height",
                                       std::to_string(options.height)};
    if (!options.frequency.empty()) {
        arguments.insert(arguments.end(), {"--frequency", options.frequency});
    }
    if (!options.compare.empty()) {
        arguments.insert(arguments.end(), {"--compare", options.compare});
    }
    // A flag takes no value, so only its name is added.
    if (options.compareBackup) {
        arguments.emplace_back("--compare-backup");
    }
    return arguments;
}

}  // namespace cli
