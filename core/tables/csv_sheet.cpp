/*
 * Turns CSV text into a sheet whose cells are looked up by row number and column name. Parse has
 * SplitRecords cut the text in one forward pass, takes the first record as the header and checks
 * the others against its width before storing them. Blank records are dropped on the way, so row
 * numbers do not match file lines, and each record carries its own line for error messages. Column
 * names are trimmed; cells keep their blanks.
 */
#include "core/tables/csv_sheet.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct CsvLine {
  std::vector<std::string> fields;
  std::size_t lineNumber = 0;  // 1-based line of the file where the record starts
};

// Splits the text into records; a quoted field may run over several lines.
std::vector<CsvLine> SplitRecords(std::string_view text, std::string_view sheetName) {
  std::vector<CsvLine> records;
  std::size_t position = 0;
  std::size_t line = 1;
  while (position < text.size()) {
    CsvLine record;
    record.lineNumber = line;
    std::string field;
    bool recordEnded = false;
    while (!recordEnded) {
      if (position < text.size() && text[position] == '"') {
        // Remembered because the missing quote is noticed only at the end of the text, perhaps
        // many lines further on.
        const std::size_t openedOnLine = line;
        ++position;
        for (;;) {
          if (position >= text.size()) {
            throw SheetError("sheet \"" + std::string(sheetName) + "\": line " + std::to_string(openedOnLine) +
                             ": unterminated quoted field");
          }
          const char c = text[position++];
          if (c == '"') {
            // A doubled quote inside a quoted field stands for one quote: "say ""hi""" reads as
            // say "hi".
            if (position < text.size() && text[position] == '"') {
              field += '"';
              ++position;
            } else {
              break;
            }
          } else {
            // Line breaks inside quotes belong to the field but still count, so later records
            // report the right line.
            if (c == '\n') ++line;
            field += c;
          }
        }
      }
      // Unquoted text, or what follows a closing quote, up to the separator.
      while (position < text.size() && text[position] != ',' && text[position] != '\n' && text[position] != '\r') {
        // Appends to the same field, so "ab"cd reads as abcd; a quote that is not at the field's
        // start is ordinary text.
        field += text[position++];
      }
      record.fields.push_back(std::move(field));
      // A moved-from string has an unspecified value, so it is emptied before the next field.
      field.clear();
      if (position >= text.size()) {
        recordEnded = true;
      } else if (text[position] == ',') {
        // The record goes on after a comma even at the end of the text, so "a," gives two fields,
        // the second empty.
        ++position;
      } else {
        // CR LF, a lone LF and a lone CR each end the record and count as one line.
        if (text[position] == '\r') ++position;
        if (position < text.size() && text[position] == '\n') ++position;
        ++line;
        recordEnded = true;
      }
    }
    // Spreadsheets export empty rows as bare separators (",,,").
    const bool blank = std::all_of(record.fields.begin(), record.fields.end(), [](const std::string& value) {
      return value.find_first_not_of(" \t") == std::string::npos;
    });
    if (!blank) records.push_back(std::move(record));
  }
  return records;
}

std::string TrimBlanks(std::string text) {
  constexpr std::string_view kBlanks = " \t";
  const auto first = text.find_first_not_of(kBlanks);
  // Without this, a text of blanks only would make substr throw, as npos is beyond its end.
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

}  // namespace

CsvSheet CsvSheet::Parse(std::string_view text, std::string_view sheetName) {
  // Left in place, the mark would become part of the first column's name and that column would not
  // be found.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  CsvSheet sheet;
  sheet.name_ = sheetName;
  std::vector<CsvLine> records = SplitRecords(text, sheetName);
  // A text without records gives a sheet with no columns and no rows, not an error.
  if (records.empty()) return sheet;
  const std::string where = "sheet \"" + std::string(sheetName) + "\": ";
  const std::string headerLine = "line " + std::to_string(records.front().lineNumber);
  for (std::string& column : records.front().fields) {
    column = TrimBlanks(std::move(column));
    // Unnamed columns (a spreadsheet's padding) are kept but never found.
    if (!column.empty() && std::find(sheet.columns_.begin(), sheet.columns_.end(), column) != sheet.columns_.end()) {
      throw SheetError(where + headerLine + ": column \"" + column + "\" appears twice");
    }
    sheet.columns_.push_back(column);
  }
  for (std::size_t index = 1; index < records.size(); ++index) {
    // Cells beyond the last column usually mean an unquoted comma that would
    // shift every later cell; empty ones are a spreadsheet's padding.
    std::vector<std::string>& fields = records[index].fields;
    // The size test comes first because the iterator below would otherwise point past the end of a
    // shorter row. With three columns, "1,2,3,," passes and "1,2,3,x" throws.
    const bool overflows = fields.size() > sheet.columns_.size() &&
                           std::any_of(fields.begin() + static_cast<std::ptrdiff_t>(sheet.columns_.size()),
                                       fields.end(), [](const std::string& value) { return !value.empty(); });
    if (overflows) {
      throw SheetError(where + "line " + std::to_string(records[index].lineNumber) + ": " +
                       std::to_string(records[index].fields.size()) + " fields for " +
                       std::to_string(sheet.columns_.size()) + " columns");
    }
    // Only longer rows are cut; shorter ones stay short, which Cell relies on to tell a missing
    // cell from an empty one.
    if (fields.size() > sheet.columns_.size()) fields.resize(sheet.columns_.size());
    sheet.rows_.push_back(std::move(fields));
  }
  return sheet;
}

// The view points into the sheet's own strings, so it must not outlive the sheet. Row 0 is the
// first record after the header.
std::optional<std::string_view> CsvSheet::Cell(std::size_t row, std::string_view column) const {
  // Unnamed columns are stored as empty strings, so an empty name would otherwise match the first
  // of them.
  if (column.empty()) return std::nullopt;
  auto found = std::find(columns_.begin(), columns_.end(), column);
  if (found == columns_.end() || row >= rows_.size()) return std::nullopt;
  const auto position = static_cast<std::size_t>(found - columns_.begin());
  // With columns id,name,hp the row "7,Ann" has no hp and gives nullopt, while "7,Ann," gives an
  // empty text.
  if (position >= rows_[row].size()) return std::nullopt;
  return rows_[row][position];
}

}  // namespace game
