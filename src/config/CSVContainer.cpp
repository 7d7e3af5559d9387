/*
 * Loads CSV rows and cuts named tables out of them. Load clears everything, reads rows until the
 * stream stops being good, and builds a header if the header flag is set. CreateTable finds a name
 * cell and takes the block of rows from it down to the first empty row. CreateSubTable takes, from
 * a parent table, the rows from the one whose first cell names the sub-table up to the next row
 * with a first cell. The container owns its tables, which view its cells.
 */
#include "config/CSVContainer.h"

#include <filesystem>
#include <fstream>

#include "config/TextMatch.h"

CCSVContainer::~CCSVContainer() {
    Clear();
}

bool CCSVContainer::Load(const std::string& path, bool skipBlank) {
    Clear();
    // A folder opens as a stream here, but reads nothing: it cannot be opened as a file.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    return Load(in, skipBlank);
}

bool CCSVContainer::Load(std::istream& in, bool skipBlank) {
    Clear();
    // Rows whose Read reports false are not appended. The loop ends on end of file or a stream
    // error.
    while (in.good()) {
        auto row = std::make_unique<CCSVRow>();
        if (row->Read(in, skipBlank)) {
            AppendRow(std::move(row));
        }
    }
    // Without the header flag, a stream that opened always loads successfully.
    return GetHeaderFlag() ? MakeHeader() : true;
}

void CCSVContainer::Clear() {
    // Tables hold views of the rows' cells: they go first.
    m_tables.clear();
    ClearRows();
    ClearHeader();
}

CCSVTable* CCSVContainer::FindTable(const std::string& name) const {
    for (const auto& table : m_tables) {
        // A table is found when its name contains the searched name, ignoring case, and the first
        // such table wins. The duplicate checks use the same test, so creating "band" throws when
        // a table named "BANDS" exists.
        if (ContainsNoCase(table->GetName(), name)) {
            return table.get();
        }
    }
    return nullptr;
}

CCSVTable* CCSVContainer::CreateTable(const std::string& name, bool firstColumnOnly) {
    if (FindTable(name) != nullptr) {
        throw "Table already exists!: " + name;
    }
    int startColumn = -1;
    int startRow = -1;
    if (firstColumnOnly) {
        // The loop does not break, so the last row whose first column holds the name becomes the
        // start.
        for (unsigned r = 0; r < RowCount(); ++r) {
            if (RowAt(RowIndex(r)).FindCell(name, false, 0, 1) == 0) {
                startColumn = 0;
                startRow = static_cast<int>(r);
            }
        }
    } else {
        std::tie(startColumn, startRow) = Find(name, false);
    }
    if (startRow < 0) {
        return nullptr;
    }
    const CCSVRow& start = RowAt(RowIndex(static_cast<std::size_t>(startRow)));
    // The table's width ends at the start row's first empty cell. For example, cells "BANDS",
    // "Start", "Stop", "" give columnEnd 3; a row with no empty cell uses its full width.
    int columnEnd = start.FindCell("", true);
    if (columnEnd < 0) {
        columnEnd = static_cast<int>(start.CellCount());
    }
    auto table = std::make_unique<CCSVTable>(ToUpper(start.GetText(startColumn)), startColumn,
                                             startRow, columnEnd);
    // Rows are taken from the start row on, up to the first row empty across the table's columns.
    // The start row itself becomes the header.
    for (unsigned r = static_cast<unsigned>(startRow); r < RowCount(); ++r) {
        const CCSVRow& row = RowAt(RowIndex(r));
        if (row.IsEmpty(startColumn, columnEnd)) {
            break;
        }
        table->AddRow(row.SubRow(startColumn, columnEnd));
    }
    table->MakeHeader();
    table->SetHeaderFlag(true);
    m_tables.push_back(std::move(table));
    return m_tables.back().get();
}

CCSVTable* CCSVContainer::CreateSubTable(const std::string& parentName,
                                         const std::string& subName) {
    if (FindTable(subName) != nullptr) {
        throw "Table already exists!: " + subName;
    }
    const CCSVTable* parent = FindTable(parentName);
    if (parent == nullptr) {
        throw "Table not found: " + parentName + "in CSV.";
    }
    std::size_t first = 0;
    // The sub-table starts at the first parent row whose first cell contains subName, ignoring
    // case; if there is none, nullptr is returned.
    while (first < parent->TotalRows() &&
           !ContainsNoCase(parent->RowAt(first).TextOrEmpty(0), subName)) {
        ++first;
    }
    if (first == parent->TotalRows()) {
        return nullptr;
    }
    auto table = std::make_unique<CCSVTable>(ToUpper(subName), parent->GetFirstColumn(),
                                             parent->GetFirstRow() + static_cast<int>(first),
                                             parent->GetColumnEnd());
    for (std::size_t r = first; r < parent->TotalRows(); ++r) {
        const CCSVRow& row = parent->RowAt(r);
        // Following rows with an empty first cell belong to the sub-table. The next row with a
        // first cell ends it. Every row keeps its full width.
        if (r > first && !row.TextOrEmpty(0).empty()) {
            break;
        }
        table->AddRow(row.SubRow(0, static_cast<int>(row.CellCount())));
    }
    table->MakeHeader();
    // Unlike a table from CreateTable, a sub-table is left with its header flag off.
    table->SetHeaderFlag(false);
    m_tables.push_back(std::move(table));
    return m_tables.back().get();
}
