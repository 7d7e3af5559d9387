/*
 * Reads one model's part of a CSV configuration file. The constructor loads the file, sets the
 * selection from the options and the model, and cuts the model's table; later calls cut named
 * blocks from that table and read their columns. Every failure is thrown as a std::string naming
 * the model, block, column or file. The open and table failures also append what
 * platform::inputFileProblem says about the path. The token from the first cell is taken at
 * construction but only checked in Token(), so a file whose first cell lacks the model still
 * loads.
 */
#include "config/ConfigurationFile.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "platform/PathProblem.h"

namespace {

// Said beside the reader's own texts, which name the file only as it was given.
std::string whereAndWhatToDo(const std::string& path) {
    // An empty problem text means nothing is added to the message.
    const std::string problem = platform::inputFileProblem(path);
    if (problem.empty()) {
        return {};
    }
    return " (" + problem +
           "; put the configuration file there, for example a copy of rcvrchar's "
           "data/RcvrChar.dat)";
}

// The models whose tables the file holds: first cells made of one word that starts with a
// code the file's first cell lists.
std::string knownModels(const CCSVContainer& csv) {
    // The first cell is split on whitespace, so a first cell of "AB CD" gives the codes {"AB",
    // "CD"}.
    std::istringstream listed(csv.GetCell(0, 0));
    const std::vector<std::string> codes{std::istream_iterator<std::string>(listed), {}};
    std::string models;
    // Row 0 holds the code list itself, so the scan starts at row 1.
    for (unsigned r = 1; r < csv.RowCount(); ++r) {
        const std::string cell = csv.GetCell(r, 0);
        const bool model = cell.find(' ') == std::string::npos &&
                           std::any_of(codes.begin(), codes.end(), [&](const std::string& code) {
                               return cell.rfind(code, 0) == 0;
                           });
        // The leading space and trailing comma make this a whole-entry search, so "X1" is not
        // taken as present in " X12,". Each model is listed once, in first-seen order.
        if (model && (" " + models + ",").find(" " + cell + ",") == std::string::npos) {
            models += (models.empty() ? "" : ", ") + cell;
        }
    }
    return models.empty() ? " The configuration lists no model tables."
                          : " The configuration knows the models " + models + ".";
}

}  // namespace

ConfigurationFile::ConfigurationFile(const std::string& path,
                                     const std::vector<std::string>& options,
                                     const std::string& model, const std::string& cantOpenText)
    : m_path(path), m_model(model) {
    // A load failure is the only message that starts with the caller's own text, so each reader
    // words its open error its own way.
    if (!m_csv.Load(path, false)) {
        throw cantOpenText + path + whereAndWhatToDo(path);
    }
    // The whole file is read without a header row; blocks switch their header on later, in
    // OptionalBlock.
    m_csv.SetHeaderFlag(false);
    m_csv.SetSelection(options, model);
    m_modelTable = m_csv.CreateTable(model, true);
    if (m_modelTable == nullptr) {
        throw "Table not found: " + model + "in CSV." + knownModels(m_csv) + whereAndWhatToDo(path);
    }
    // The token is stored even when empty; Token() is where an empty token becomes an error.
    m_token = ModelToken(m_csv.GetCell(0, 0), model);
}

// Tries the model, then the model without its last character, then without its last two. Model
// "ABC12" in first cell "X ABC1,Y" is not found, but "ABC1" is found at 2. "ABC1,Y" is cut at the
// first space (there is none), then at the comma, giving "ABC1". The whole matched word is
// returned, so it can be longer than the key. A model shorter than three characters runs out of
// key early.
std::string ConfigurationFile::ModelToken(const std::string& firstCell, const std::string& model) {
    std::string key = model;
    for (int attempt = 0; attempt < 3 && !key.empty(); ++attempt) {
        std::size_t at = firstCell.find(key);
        if (at != std::string::npos) {
            std::string token = firstCell.substr(at);
            token = token.substr(0, token.find(' '));
            return token.substr(0, token.find(','));
        }
        key.pop_back();
    }
    return {};
}

const std::string& ConfigurationFile::Token() const {
    if (m_token.empty()) {
        throw "Model " + m_model + " is not listed in the first cell of " + m_path;
    }
    return m_token;
}

// Each call cuts a fresh sub-table of the model's table and turns its header row on, unlike the
// file-wide setting made in the constructor.
const CCSVTable* ConfigurationFile::OptionalBlock(const std::string& name) {
    CCSVTable* block = m_csv.CreateSubTable(m_model, name);
    if (block != nullptr) {
        block->SetHeaderFlag(true);
    }
    return block;
}

// Turns OptionalBlock's nullptr into a thrown message, so the returned reference always refers to
// a block.
const CCSVTable& ConfigurationFile::RequiredBlock(const std::string& name) {
    const CCSVTable* block = OptionalBlock(name);
    if (block == nullptr) {
        throw "Block \"" + name + "\" is missing from the table of model " + m_model + " in " +
            m_path;
    }
    return *block;
}

std::vector<std::string> ConfigurationFile::Column(const CCSVTable& block,
                                                   const std::string& name) const {
    std::vector<std::string> values;
    // GetColumn reports a failure only through its return value; here that becomes an error naming
    // the block, model and path.
    if (!block.GetColumn(name, values)) {
        throw "Column \"" + name + "\" is missing from block \"" + block.GetName() +
            "\" of model " + m_model + " in " + m_path;
    }
    return values;
}

std::vector<std::string> ConfigurationFile::SelectedColumn(
    const CCSVTable& block, const std::vector<std::string>& partials) {
    std::vector<std::string> values;
    // Unlike Column, this checks nothing and returns whatever GetColumnValues left in values.
    block.GetColumnValues(m_csv.SelectColumn(block.GetName(), partials), values);
    return values;
}
