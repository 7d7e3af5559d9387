// `rcvrchar reprocess`: judges a receiver's raw measured-data CSV again without the analyzer,
// rebuilding the band plan and ladder from the configuration as a run would, and writes the
// raw result file and the image.

#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/CommandFiles.h"
#include "cli/CommandRegistry.h"
#include "config/OptionReply.h"
#include "config/T3872Acomcal.h"
#include "engine/CompressionData.h"
#include "engine/MeasuredDataImport.h"
#include "engine/TestParameters.h"
#include "platform/ScriptedOperatorUi.h"
#include "platform/WholeFile.h"
#include "storage/ReceiverNames.h"
#include "storage/ResultProcessing.h"

namespace {

// CLI11 fills these from the command line; each default here is the default the help shows. CLI11
// restricts searchMode and onBadData to the listed values before the action runs.
struct ReprocessOptions {
    std::string csv;
    std::string receiver;
    std::string model;
    std::string options;
    std::string file = "RcvrChar.dat";
    std::string searchMode = "Port-Search";
    double nbLoss = -3;
    std::string nbAtten = "30";
    bool mmwave = false;
    std::string onBadData = "retest";
    std::string out;
    bool json = false;
};

// The exit status for data that failed the criteria. It differs from 1, which main returns for any
// thrown error, and from 64, the usage-error status.
constexpr int kFailedCriteria = 2;

// "A: 201 frequencies, passed; wrote DIR/rcvrCharRaw_A.txt, DIR/RcvrChar_A.dat", or where the
// bad-connection criteria failed.
std::string resultLine(const std::string& receiver, std::size_t frequencies,
                       const storage::Judgement& judgement,
                       const std::vector<std::filesystem::path>& written) {
    std::ostringstream line;
    // Fifteen significant digits keep a frequency held as a floating-point number whole. For
    // example, 1500000000 prints as 1500000000 rather than 1.5e+09 at the default six digits.
    line << std::setprecision(15) << receiver << ": " << frequencies << " frequencies, ";
    if (judgement.passed) {
        line << "passed";
    } else {
        line << "failed the bad-connection criteria at " << judgement.failedFrequencies
             << (judgement.failedFrequencies == 1 ? " frequency" : " frequencies")
             << ", the first at " << judgement.firstFailedFrequency << " Hz";
    }
    line << "; wrote ";
    // The paths are joined with ", ". The caller puts the raw result file first, so it leads and
    // the image, if one was written, follows.
    for (std::size_t i = 0; i < written.size(); ++i) {
        line << (i == 0 ? "" : ", ") << written[i].string();
    }
    return line.str();
}

int reprocess(const ReprocessOptions& options) {
    // Both the input file and the output folder are checked before any configuration is read, so a
    // bad path fails before the sequence file is parsed.
    cli::requireInputFile(options.csv, "--csv",
                          "give the raw measured-data CSV a run wrote, "
                          "RcvrChar_AllMeasuredData_<receiver>.csv");
    cli::requireWritableFolder(options.out, "--out",
                               "the raw result file and the image are written there; create it "
                               "or name another folder");
    CT3872Acomcal config;
    config.SetModel(options.model);
    // "010, 080" as typed on a command line means the options 010 and 080.
    std::vector<std::string> optionList = SplitOptionReply(options.options);
    // Each piece is trimmed of spaces and tabs. For example, " 080 " gives first 1 and last 3, so
    // substr(1, 3) is "080". A piece of only blanks gives npos and becomes empty.
    for (auto& option : optionList) {
        const auto first = option.find_first_not_of(" \t");
        const auto last = option.find_last_not_of(" \t");
        option =
            first == std::string::npos ? std::string() : option.substr(first, last - first + 1);
    }
    config.SetOptions(optionList);
    // Model and options are set before the sequence file is read. The receiver check below reports
    // both together with the receiver names the configuration then yields.
    config.ReadSequence(options.file);
    std::string known;
    bool found = false;
    // The loop does not stop at a match, so the error can list every receiver name. The `||` keeps
    // found true once any name equals --receiver.
    for (const auto& calibration : config.GetCalibrations()) {
        found = found || calibration.GetName() == options.receiver;
        known += (known.empty() ? "" : ", ") + calibration.GetName();
    }
    if (!found) {
        throw std::string("--receiver " + options.receiver + " is not a receiver of the " +
                          options.model + " with options \"" + options.options + "\"; its " +
                          "receivers are " + known);
    }

    // The band plan and power ladder are chosen as a run would choose them: the constants come
    // from the configuration, and the setup is picked for this receiver and search mode. The setup
    // is checked before its ladder is dereferenced below.
    const engine::RunConstants constants = engine::readRunConstants(config);
    const engine::ReceiverSetup setup =
        engine::chooseReceiverSetup(constants, options.receiver, options.searchMode);
    engine::requireLevels(setup);
    config.SetLFEMode(setup.lfe);

    // Every prompt is answered Ok so the command needs no operator. The bad-data prompt follows
    // --on-bad-data: "default" continues, while "retest" and "quit" both answer Retest.
    platform::ScriptedOperatorUi ui;
    ui.answerAll(platform::Answer::Ok);
    // Quitting is answered like a retest: no image, and the status tells it failed.
    ui.badData({options.onBadData == "default" ? platform::BadDataChoice::Continue
                                               : platform::BadDataChoice::Retest});

    engine::CCompressionData store(ui);
    // The store is set up fully before any data is read: test parameters for the first band, the
    // power ladder, the narrowband loss as a float, and the attenuator setting.
    store.loadTestParameters(config, setup.firstBand);
    store.setPowerLevels(*setup.ladder);
    store.setNarrowbandLoss(static_cast<float>(options.nbLoss));
    store.setNarrowbandAtten(options.nbAtten);

    const std::string shortName = storage::shortReceiverName(options.receiver);
    // The output folder is made absolute and normalized, so every path printed or put in the JSON
    // is absolute.
    const std::filesystem::path out = std::filesystem::absolute(options.out).lexically_normal();
    const std::filesystem::path rawFile = out / ("rcvrCharRaw_" + shortName + ".txt");
    // A file as a run writes it is judged while it is read; any other is read whole first, which
    // names what is wrong with it.
    auto judged = engine::judgeAllMeasuredData(store, options.csv, options.mmwave, true);
    // An empty result means the file was not judged while being read. It is then read whole, which
    // reports its faults, and judgeResults below is called without pre-judged data.
    if (!judged) {
        engine::readAllMeasuredData(store, options.csv);
    }
    // The image is written while the raw result file is.
    std::vector<std::filesystem::path> written;
    // This callback runs only when judgeResults hands it an image. After a retest or quit answer
    // there is none, so written may end up holding just the raw result file.
    const auto storeImage = [&](const storage::RcvrCharImage& image) {
        const std::string name = "RcvrChar_" + shortName + ".dat";
        image.withBytes([&](std::string_view bytes) {
            platform::writeWholeFile(out / name, bytes, "the image " + name);
        });
        written.push_back(out / name);
    };
    const auto judgement =
        judged ? storage::judgeResults(store, shortName, options.mmwave, rawFile, ui,
                                       std::move(*judged), storeImage)
               : storage::judgeResults(store, shortName, options.mmwave, rawFile, ui, storeImage);
    // A raw-file error is thrown as a std::string; main's catch-all prints it and exits with
    // status 1.
    if (!judgement.rawFileError.empty()) {
        throw judgement.rawFileError;
    }
    // The raw result file goes in front so that it leads the printed list, ahead of the image.
    written.insert(written.begin(), out / ("rcvrCharRaw_" + shortName + ".txt"));
    const std::size_t frequencies = store.getFrequencies().size();
    const int status = judgement.passed ? 0 : kFailedCriteria;
    if (options.json) {
        nlohmann::ordered_json files = nlohmann::ordered_json::array();
        for (const auto& file : written) {
            files.push_back(file.string());
        }
        nlohmann::ordered_json result = {{"receiver", shortName},
                                         {"frequencies", frequencies},
                                         {"passed", judgement.passed},
                                         {"failed_frequencies", judgement.failedFrequencies},
                                         {"files", files},
                                         {"status", status}};
        // The criterion and first failed frequency are added only on failure, so a passing object
        // has exactly the six keys above.
        if (!judgement.passed) {
            result["criterion"] = "bad connection";
            result["first_failed_frequency_hz"] = judgement.firstFailedFrequency;
        }
        std::cout << result.dump() << "\n";
    } else {
        std::cout << resultLine(shortName, frequencies, judgement, written) << "\n";
    }
    if (judgement.passed) {
        return 0;
    }
    // A quit answer was treated like a retest, so only the wording of this message shows the
    // difference. Either way the status is kFailedCriteria.
    std::cerr << (options.onBadData == "quit"
                      ? "User aborted characterization due to bad data on receiver " + shortName
                      : "The data of receiver " + shortName + " failed the bad-connection criteria")
              << "\n";
    return kFailedCriteria;
}

cli::CommandRegistration registration("reprocess", [](CLI::App& app) -> std::function<int()> {
    auto options = std::make_shared<ReprocessOptions>();
    app.description(
        "Judge a receiver's raw measured-data CSV again without the analyzer.\n"
        "Example: rcvrchar reprocess --csv RcvrChar_AllMeasuredData_A.csv --receiver A "
        "--model T3872A --options 010,080 --out results\n"
        "Prints one line: the receiver, its frequencies, passed or where the criteria failed, "
        "the files written (--json: one JSON object).\n"
        "Exit status: 0 the data passed, 2 it failed the criteria, 1 an error, 64 a usage "
        "error.");
    app.add_option("--csv", options->csv, "raw CSV written by a run")->required();
    app.add_option("--receiver", options->receiver, "receiver name, e.g. A or R1")->required();
    app.add_option("--model", options->model, "analyzer model, e.g. T3872A")->required();
    app.add_option("--options", options->options, "installed options, e.g. 010,080");
    app.add_option("--file", options->file, "configuration file")->capture_default_str();
    // Only the two search modes listed are accepted; CLI11 refuses anything else as a usage error.
    app.add_option("--search-mode", options->searchMode, "search mode of the run")
        ->check(CLI::IsMember({"Direct-Search", "Port-Search"}))
        ->capture_default_str();
    app.add_option("--nb-loss", options->nbLoss, "narrowband loss in dB")->capture_default_str();
    app.add_option("--nb-atten", options->nbAtten, "narrowband attenuator setting")
        ->capture_default_str();
    app.add_flag("--mmwave", options->mmwave, "judge as on a millimetre-wave system");
    app.add_option("--on-bad-data", options->onBadData,
                   "answer to bad data: retest or quit (no image), default (defaulted image)")
        ->check(CLI::IsMember({"retest", "quit", "default"}))
        ->capture_default_str();
    app.add_option("--out", options->out, "directory for the raw result file and the image")
        ->required();
    app.add_flag("--json", options->json, "print the result as one JSON object");
    // The action captures the shared options and runs reprocess on them only after parsing has
    // filled them.
    return [options] { return reprocess(*options); };
});

}  // namespace
