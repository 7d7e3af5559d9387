#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <tuple>

#include "ErrorOf.h"
#include "config/CSVContainer.h"

namespace {

using testsupport::errorOf;

// A container read from text with the header flag off, as the configuration readers use it.
std::unique_ptr<CCSVContainer> loaded(const std::string& text) {
    std::istringstream in(text);
    auto csv = std::make_unique<CCSVContainer>();
    EXPECT_TRUE(csv->Load(in, false));
    csv->SetHeaderFlag(false);
    return csv;
}

const char* const kTwoModels =
    "T3872 T3877\n"
    "\n"
    "T3872A,Value,c2,c3\n"
    "minband,2\n"
    "Banded,BandNum,Start_freq\n"
    ",0,10\n"
    ",1,20\n"
    "Preset Powers,Calibration Names,T3872\n"
    ",R1,-10\n"
    "\n"
    "T3877A,Value,c2,c3\n"
    "maxband,5\n";

// The configuration reader cuts a model's table from the first column only.
TEST(TableCutting, ModelTablesRunFromTheLowestRowNamingThemToTheirFirstEmptyRow) {
    struct Case {
        const char* text;
        const char* name;
        int firstRow, columnEnd;
        std::size_t rows;
        int cellColumn;  // of data row 0
        const char* cell;
    };
    const Case cases[] = {
        // A model's table runs to its first empty row; the heading row is no data row.
        {kTwoModels, "t3872a", 2, 4, 6, 0, "minband"},
        // Cells beyond the column end are cut.
        {"Tab,H1,,H3\n1,2,3,4\n", "Tab", 0, 2, 1, 2, ""},
        // Only the lowest row naming the table starts it.
        {"T3872A,old\nv,1\n\nnote,T3872A\n\nT3872A,new\nw,2\n", "T3872A", 5, 2, 1, 0, "w"},
    };
    for (const Case& c : cases) {
        const auto csv = loaded(c.text);
        CCSVTable* table = csv->CreateTable(c.name, true);
        ASSERT_NE(table, nullptr) << c.text;
        EXPECT_EQ(std::tuple(table->GetFirstRow(), table->GetColumnEnd(), table->RowCount(),
                             table->GetCell(0, c.cellColumn)),
                  std::tuple(c.firstRow, c.columnEnd, c.rows, c.cell))
            << c.text;
    }
}

TEST(TableCutting, MissingTableIsNoErrorDuplicateAndMissingParentAre) {
    const auto csv = loaded(kTwoModels);
    EXPECT_EQ(csv->CreateTable("T3999A", true), nullptr);
    EXPECT_EQ(csv->TableCount(), 0U);
    ASSERT_NE(csv->CreateTable("T3872A", true), nullptr);
    EXPECT_EQ(errorOf([&] { csv->CreateTable("T3872", true); }), "Table already exists!: T3872");
    ASSERT_NE(csv->CreateSubTable("T3872A", "Banded"), nullptr);
    EXPECT_EQ(errorOf([&] { csv->CreateSubTable("T3872A", "banded"); }),
              "Table already exists!: banded");
    EXPECT_EQ(errorOf([&] { csv->CreateSubTable("T3999A", "Preset Powers"); }),
              "Table not found: T3999Ain CSV.");
}

// Lookups over the whole container: rows by key and by partial strings, columns by heading.
TEST(TableCutting, LookupsByKeyPartialsAndHeading) {
    const auto csv = loaded(kTwoModels);
    std::vector<std::string> found;
    csv->findRow({"t38", "A"}, found, "all");
    csv->findRow({"maxband", "minband", "maxband"}, found, "any");
    csv->findColumn({"T3872"}, found, "ALL");  // no header: nothing
    EXPECT_EQ((std::vector<std::string>{"T3872A", "T3877A", "maxband", "minband"}), found);
    EXPECT_EQ(errorOf([&] { csv->findRow({}, found, "ALL"); }),
              "Partial string vector empty! (CContainer::findRow)");
    EXPECT_EQ(errorOf([&] { csv->findColumn({}, found, "ALL"); }),
              "Partial string vector empty! (CContainer::findColumn)");
    EXPECT_EQ(csv->Find("START_FREQ", true), std::make_pair(2, 4));
    EXPECT_EQ(csv->Find("Start_freq", true), std::make_pair(-1, -1));
    EXPECT_EQ(csv->FindColumn("T3872", 0), -1);
    CCSVRow row;
    EXPECT_FALSE(csv->GetRow(12, row));
    EXPECT_EQ(csv->GetCell(12, 0), "");
    ASSERT_TRUE(csv->GetRow(11, row));
    EXPECT_EQ(std::tuple(row.CellCount(), row.GetText(1)), std::tuple(2U, "5"));
    csv->SetHeaderFlag(true);
    csv->findColumn({"t3877"}, found, "ALL");  // the heading's first cell is searched too
    EXPECT_EQ(found.back(), "T3872 T3877");
    EXPECT_EQ(csv->FindColumn("t3877", 0), 0);
    EXPECT_EQ(csv->FindColumn("T3877", 1), -1);
    EXPECT_EQ(csv->GetCell(10, 0), "maxband");
}

}  // namespace
