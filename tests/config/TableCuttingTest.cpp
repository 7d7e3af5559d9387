#include <gtest/gtest.h>

#include <sstream>

#include "ErrorOf.h"
#include "config/CSVContainer.h"

namespace {

using testsupport::errorOf;

// A container read from text with the header flag off, as the configuration readers use it.
class TableCutting : public ::testing::Test {
  protected:
    void load(const std::string& text) {
        std::istringstream in(text);
        ASSERT_TRUE(m_csv.Load(in, false));
        m_csv.SetHeaderFlag(false);
    }
    CCSVContainer m_csv;
};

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
TEST_F(TableCutting, ModelTablesRunFromTheLowestRowNamingThemToTheirFirstEmptyRow) {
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
        SCOPED_TRACE(c.text);
        CCSVContainer csv;
        std::istringstream in(c.text);
        ASSERT_TRUE(csv.Load(in, false));
        csv.SetHeaderFlag(false);
        CCSVTable* table = csv.CreateTable(c.name, true);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetFirstRow(), c.firstRow);
        EXPECT_EQ(table->GetColumnEnd(), c.columnEnd);
        EXPECT_EQ(table->RowCount(), c.rows);
        EXPECT_EQ(table->GetCell(0, c.cellColumn), c.cell);
    }
}

TEST_F(TableCutting, MissingTableIsNoErrorDuplicateAndMissingParentAre) {
    load(kTwoModels);
    EXPECT_EQ(m_csv.CreateTable("T3999A", true), nullptr);
    EXPECT_EQ(m_csv.TableCount(), 0U);
    ASSERT_NE(m_csv.CreateTable("T3872A", true), nullptr);
    EXPECT_EQ(errorOf([&] { m_csv.CreateTable("T3872", true); }), "Table already exists!: T3872");
    ASSERT_NE(m_csv.CreateSubTable("T3872A", "Banded"), nullptr);
    EXPECT_EQ(errorOf([&] { m_csv.CreateSubTable("T3872A", "banded"); }),
              "Table already exists!: banded");
    EXPECT_EQ(errorOf([&] { m_csv.CreateSubTable("T3999A", "Preset Powers"); }),
              "Table not found: T3999Ain CSV.");
}

// Lookups over the whole container: rows by key and by partial strings, columns by heading.
TEST_F(TableCutting, LookupsByKeyPartialsAndHeading) {
    load(kTwoModels);
    std::vector<std::string> found;
    m_csv.findRow({"t38", "A"}, found, "all");
    m_csv.findRow({"maxband", "minband", "maxband"}, found, "any");
    m_csv.findColumn({"T3872"}, found, "ALL");  // no header: nothing
    EXPECT_EQ((std::vector<std::string>{"T3872A", "T3877A", "maxband", "minband"}), found);
    EXPECT_EQ(errorOf([&] { m_csv.findRow({}, found, "ALL"); }),
              "Partial string vector empty! (CContainer::findRow)");
    EXPECT_EQ(errorOf([&] { m_csv.findColumn({}, found, "ALL"); }),
              "Partial string vector empty! (CContainer::findColumn)");
    EXPECT_EQ(m_csv.Find("START_FREQ", true), std::make_pair(2, 4));
    EXPECT_EQ(m_csv.Find("Start_freq", true), std::make_pair(-1, -1));
    EXPECT_EQ(m_csv.FindColumn("T3872", 0), -1);
    CCSVRow row;
    EXPECT_FALSE(m_csv.GetRow(12, row));
    EXPECT_EQ(m_csv.GetCell(12, 0), "");
    ASSERT_TRUE(m_csv.GetRow(11, row));
    EXPECT_EQ(row.CellCount(), 2U);
    EXPECT_EQ(row.GetText(1), "5");
    m_csv.SetHeaderFlag(true);
    EXPECT_EQ(m_csv.FindColumn("t3877", 0), 0);
    EXPECT_EQ(m_csv.FindColumn("T3877", 1), -1);
    EXPECT_TRUE(m_csv.GetRow(10, row));
    EXPECT_EQ(row.GetText(0), "maxband");
}

}  // namespace
