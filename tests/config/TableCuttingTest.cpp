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

TEST_F(TableCutting, TableShapes) {
    struct Case {
        const char* text;
        const char* name;
        bool firstColumnOnly;
        int firstRow, firstColumn, columnEnd;  // -1: not checked
        std::size_t rows;
        int cellColumn;  // of data row 0
        const char* cell;
    };
    const Case cases[] = {
        // A model's table runs to its first empty row; the heading row is no data row.
        {kTwoModels, "t3872a", true, 2, 0, 4, 6, 0, "minband"},
        // Ends at the first row empty within its columns, whatever lies beyond.
        {"x,y\nTab,H1\n1,2\n,,beyond\n3,4\n", "Tab", false, -1, -1, -1, 1, 1, "2"},
        // Cells beyond the column end are cut.
        {"Tab,H1,,H3\n1,2,3,4\n", "Tab", true, -1, -1, 2, 1, 2, ""},
        // The first column only takes the lowest row naming the table.
        {"T3872A,old\nv,1\n\nnote,T3872A\n\nT3872A,new\nw,2\n", "T3872A", true, 5, -1, -1, 1, 0,
         "w"},
        // Any column: the search starts at the first hit.
        {"a,b\nz,Grid,H\n,1,2\n", "grid", false, -1, 1, 3, 1, 1, "2"},
        // Starting right of an empty cell gives no rows.
        {"a,,Grid,H\n,,1,2\n", "Grid", false, -1, -1, -1, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CCSVContainer csv;
        std::istringstream in(c.text);
        ASSERT_TRUE(csv.Load(in, false));
        csv.SetHeaderFlag(false);
        CCSVTable* table = csv.CreateTable(c.name, c.firstColumnOnly);
        ASSERT_NE(table, nullptr);
        for (auto [actual, expected] : {std::pair{table->GetFirstRow(), c.firstRow},
                                        {table->GetFirstColumn(), c.firstColumn},
                                        {table->GetColumnEnd(), c.columnEnd}}) {
            EXPECT_TRUE(expected < 0 || actual == expected) << actual << " for " << expected;
        }
        EXPECT_EQ(table->RowCount(), c.rows);
        if (c.rows == 0) {
            EXPECT_EQ(table->TotalRows(), 0U);  // not even a heading row
        }
        EXPECT_EQ(table->GetCell(0, c.cellColumn), c.cell);
    }
    // The heading row comes from the found cell on.
    load("a,b\nz,Grid,H\n,1,2\n");
    EXPECT_EQ(m_csv.CreateTable("grid", false)->GetHeader().GetText(1), "H");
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

}  // namespace
