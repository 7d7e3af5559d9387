#include <gtest/gtest.h>

#include <sstream>

#include "config/CSVContainer.h"
#include "config/CSVRow.h"

namespace {

// The cells of every row of text, read with skip-blank off.
std::vector<std::vector<std::string>> readRows(const std::string& text, bool skipBlank = false) {
    std::istringstream in(text);
    std::vector<std::vector<std::string>> rows;
    while (in.good()) {
        CCSVRow row;
        if (row.Read(in, skipBlank)) {
            std::vector<std::string> cells;
            for (std::size_t i = 0; i < row.CellCount(); ++i) {
                cells.push_back(row.GetText(i));
            }
            rows.push_back(cells);
        }
    }
    return rows;
}

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvSyntax, CellsQuotesAndLineEnds) {
    struct Case {
        std::string text;
        Rows rows;
        bool skipBlank = false;
    };
    const Case cases[] = {
        // Quotes protect commas and line feeds; doubled quotes give one quote.
        {"a,\"b,c\",d\n", {{"a", "b,c", "d"}}},
        {"a,\"line one\nline two\",z\n", {{"a", "line one\nline two", "z"}}},
        {"\"say \"\"hi\"\"\"\n", {{"say \"hi\""}}},
        {"\"\",x\n", {{"", "x"}}},
        // Quotes in the middle of a cell only switch comma handling.
        {"ab\"c,d\"e,f\n", {{"abc,de", "f"}}},
        {"a,b,\n", {{"a", "b", ""}}},
        {"a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {",,\n", {{"", "", ""}}},
        {"a\n\nb\n", {{"a"}, {"b"}}, true},
        {"a,b\r\nc\r\n", {{"a", "b"}, {"c"}}},
        {"a,b\nc", {{"a", "b"}, {"c"}}},
        {"a\n", {{"a"}}},
        // A carriage return not followed by a line feed is an ordinary character.
        {"a\rb\n", {{"a\rb"}}},
        {"\"x\r\ny\"\r\n", {{"x\ny"}}},
        {"", {}},
        {"  Mixed Case , x \n", {{"  Mixed Case ", " x "}}},  // text is kept exactly
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readRows(c.text, c.skipBlank), c.rows) << c.text;
    }
}

TEST(CsvContainerLoad, HeaderIsUpperCasedFirstRowAndAMissingFileLeavesNothing) {
    CCSVContainer csv;
    std::istringstream in("Name,value,Ünïz\nx,1\n");
    ASSERT_TRUE(csv.Load(in, false));
    ASSERT_EQ(csv.GetHeader().CellCount(), 3U);
    EXPECT_EQ(csv.GetHeader().GetText(0), "NAME");
    EXPECT_EQ(csv.GetHeader().GetText(2), "ÜNïZ");  // only a to z change
    EXPECT_EQ(csv.RowCount(), 1U);
    EXPECT_EQ(csv.GetCell(0, 1), "1");
    csv.SetHeaderFlag(false);
    EXPECT_EQ(csv.RowCount(), 2U);
    EXPECT_EQ(csv.GetCell(0, 0), "Name");
    EXPECT_EQ(csv.FindColumn("value"), -1);  // no columns by name without a header

    EXPECT_FALSE(csv.Load("/nonexistent/RcvrChar.dat", false));
    EXPECT_EQ(csv.RowCount(), 0U);
    EXPECT_EQ(csv.TotalRows(), 0U);
}

}  // namespace
