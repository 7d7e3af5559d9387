// rcvrchar plot FILE -o OUT.svg|OUT.png: draws a stored characterization without a display.

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "cli/CommandFiles.h"
#include "cli/CommandRegistry.h"

#if RCVRCHAR_WITH_QT
#include "frontends/qt/PlotRenderer.h"
#endif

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

struct PlotOptions {
    std::string input;
    std::string output;
    std::string view = "power";
    int width = 1000;
    int height = 600;
};

cli::CommandRegistration registration("plot", [](CLI::App& app) -> std::function<int()> {
    app.description(
        "Draw a characterization (image data file, export file or raw result file) as an SVG or "
        "PNG chart");
    auto options = std::make_shared<PlotOptions>();
    app.add_option("file", options->input, "Image data file, export file or raw result file")
        ->required();
    app.add_option("-o,--output", options->output, "Output file, .svg or .png")->required();
    app.add_option("--view", options->view, "power (default) or phase");
    app.add_option("--width", options->width, "Width in pixels (50 to 8192)")
        ->check(plotSide())
        ->capture_default_str();
    app.add_option("--height", options->height, "Height in pixels (50 to 8192)")
        ->check(plotSide())
        ->capture_default_str();
    return [options]() -> int {
        cli::readCharacterizationInput(options->input, cli::CharacterizationReader::Plot);
        if (std::filesystem::is_directory(options->output)) {
            throw std::string("plot -o: " + std::filesystem::absolute(options->output).string() +
                              " is a folder; name the picture to write, ending in .svg or .png");
        }
#if RCVRCHAR_WITH_QT
        qtui::OffscreenApplicationScope scope;
        qtui::plotCharacterizationFile(options->input, options->output,
                                       qtui::chartViewFromName(options->view),
                                       QSize(options->width, options->height));
        std::cout << "Wrote " << options->output << "\n";
        return 0;
#else
        std::cerr << "rcvrchar was built without the Qt front end; plot is not available\n";
        return 1;
#endif
    };
});

}  // namespace
