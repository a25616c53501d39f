#pragma once
// One sheet of the design spreadsheet, exported as CSV: the first line names
// the columns, every further line is one row. Fields are separated by commas;
// a field in double quotes may hold commas, line breaks and doubled quotes
// ("" for one "). A UTF-8 byte-order mark at the start is skipped, lines may
// end in CRLF or LF, and empty lines are skipped.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A sheet that cannot be read as CSV; the message names the sheet and the line.
class SheetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CsvSheet {
 public:
  // Throws SheetError for an unterminated quote, a repeated column name, or a
  // row with text beyond the last column.
  static CsvSheet Parse(std::string_view text, std::string_view sheetName);

  const std::string& Name() const { return name_; }
  const std::vector<std::string>& Columns() const { return columns_; }
  std::size_t RowCount() const { return rows_.size(); }

  // The text of one cell, or nothing when the sheet has no such column or the
  // row ends before it.
  std::optional<std::string_view> Cell(std::size_t row, std::string_view column) const;

 private:
  std::string name_;
  std::vector<std::string> columns_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace game
