#include "cli/PlotOptions.h"

#include <filesystem>

#include "cli/CommandFiles.h"

namespace cli {
namespace {

// A side longer than this would need a picture of hundreds of megabytes; shorter than the
// minimum leaves no room for the axes.
constexpr int kMinPlotSide = 50;
constexpr int kMaxPlotSide = 8192;

// CLI11 puts the option's name before the text.
CLI::Validator plotSide() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            long long pixels = 0;
            std::size_t used = 0;
            try {
                pixels = std::stoll(value, &used);
            } catch (...) {
                used = 0;
            }
            if (used != value.size() || value.empty() || pixels < kMinPlotSide ||
                pixels > kMaxPlotSide) {
                return "must be a whole number of pixels from " + std::to_string(kMinPlotSide) +
                       " to " + std::to_string(kMaxPlotSide) + ", not \"" + value + "\"";
            }
            return {};
        },
        "PIXELS", "plot side");
}

}  // namespace

void addPlotOptions(CLI::App& command, PlotOptions& options) {
    command.description(
        "Draw a characterization (image data file, export file or raw result file) as an SVG or "
        "PNG chart");
    command.add_option("file", options.input, "Image data file, export file or raw result file")
        ->required();
    command.add_option("-o,--output", options.output, "Output file, .svg or .png")->required();
    command.add_option("--view", options.view, "power (default) or phase")
        ->check(CLI::IsMember({"power", "phase"}));
    command.add_option("--width", options.width, "Width in pixels (50 to 8192)")
        ->check(plotSide())
        ->capture_default_str();
    command.add_option("--height", options.height, "Height in pixels (50 to 8192)")
        ->check(plotSide())
        ->capture_default_str();
}

void checkPlotFiles(const PlotOptions& options) {
    readCharacterizationInput(options.input, CharacterizationReader::Plot);
    if (std::filesystem::is_directory(options.output)) {
        throw std::string("plot -o: " + std::filesystem::absolute(options.output).string() +
                          " is a folder; name the picture to write, ending in .svg or .png");
    }
}

std::vector<std::string> plotArguments(const PlotOptions& options) {
    return {options.input,
            "--output",
            options.output,
            "--view",
            options.view,
            "--width",
            std::to_string(options.width),
            "--height",
            std::to_string(options.height)};
}

}  // namespace cli
