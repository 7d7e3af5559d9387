#pragma once

#include <string>

#include "config/Container.h"

// A table cut from a CCSVContainer: its rows are views of the container's cells, so the
// table must not outlive the container that cut it (the container owns it).
class CCSVTable : public CContainer {
  public:
    CCSVTable(std::string name, int firstColumn, int firstRow, int columnEnd)
        : m_firstColumn(firstColumn),
          m_firstRow(firstRow),
          m_columnEnd(columnEnd),
          m_name(std::move(name)) {}
    ~CCSVTable() override = default;

    void AddRow(std::unique_ptr<CCSVRow> row) { AppendRow(std::move(row)); }

    const std::string& GetName() const { return m_name; }
    int GetFirstColumn() const { return m_firstColumn; }
    int GetFirstRow() const { return m_firstRow; }
    int GetColumnEnd() const { return m_columnEnd; }

  private:
    int m_firstColumn;
    int m_firstRow;
    int m_columnEnd;
    std::string m_name;
};
