// import-sheets: turns the design spreadsheet's pool sheets (one CSV file per
// sheet, named after the sheet) into the pool files of the package.
//
//   import-sheets [--sheets DIR] [--out DIR]
//
// Defaults: data-src/sheets and data/ComResources/Data, from the current
// directory. When any sheet lacks an entry, every message is printed and no
// pool is written, so a half-filled pool never reaches the package. The
// wheel's reward keys are kept from the pool file already in DIR.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/tables/csv_sheet.h"
#include "core/tables/pool_files.h"
#include "core/tables/sheet_import.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  fs::path sheets = "data-src/sheets";
  fs::path out = "data/ComResources/Data";
};

std::optional<Options> ReadOptions(int argc, char** argv) {
  Options options;
  for (int index = 1; index < argc; ++index) {
    const std::string argument = argv[index];
    if ((argument == "--sheets" || argument == "--out") && index + 1 < argc) {
      (argument == "--sheets" ? options.sheets : options.out) = argv[++index];
    } else {
      return std::nullopt;
    }
  }
  return options;
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

void WriteFile(const fs::path& file, const std::string& text) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << text;
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

fs::path PoolFile(const fs::path& out, std::string_view poolPath) {
  return out / (fs::path(poolPath).filename().string() + ".json");
}

// One pool: its sheet read and converted, the text to write.
struct ImportedPool {
  fs::path file;
  std::string text;
  std::size_t rows = 0;
};

class Importer {
 public:
  explicit Importer(Options options) : options_(std::move(options)) {}

  template <class Pool>
  void Import(std::string_view sheetName) {
    const fs::path sheetFile = options_.sheets / (std::string(sheetName) + ".csv");
    auto text = ReadFile(sheetFile);
    if (!text) throw std::runtime_error("cannot read sheet " + sheetFile.string());
    auto imported = game::ImportSheet<Pool>(game::CsvSheet::Parse(*text, sheetName));
    messages_.insert(messages_.end(), imported.messages.begin(), imported.messages.end());
    const fs::path poolFile = PoolFile(options_.out, game::PoolSchema<Pool>::kPath);
    if constexpr (std::is_same_v<Pool, game::LuckyWheelPool>) KeepWheelRewards(imported.pool, poolFile);
    pools_.push_back(
        {poolFile, game::PoolToJsonText(imported.pool), (imported.pool.*game::PoolSchema<Pool>::kRows).size()});
  }

  // Writes every pool, or nothing when a sheet lacked entries. Returns the exit status.
  int Finish() {
    for (const std::string& message : messages_) std::fprintf(stderr, "%s\n", message.c_str());
    if (!messages_.empty()) {
      std::fprintf(stderr, "import-sheets: %zu missing entries, no pool written\n", messages_.size());
      return 1;
    }
    for (const std::string& warning : warnings_) std::fprintf(stderr, "import-sheets: warning: %s\n", warning.c_str());
    fs::create_directories(options_.out);
    for (const ImportedPool& pool : pools_) {
      WriteFile(pool.file, pool.text);
      std::printf("%s: %zu rows\n", pool.file.string().c_str(), pool.rows);
    }
    return 0;
  }

 private:
  void KeepWheelRewards(game::LuckyWheelPool& pool, const fs::path& poolFile) {
    game::LuckyWheelPool previous;
    if (auto text = ReadFile(poolFile)) previous = game::ParsePool<game::LuckyWheelPool>(*text, poolFile.string());
    for (std::size_t row : game::CarryOverWheelRewards(pool, previous)) {
      warnings_.push_back(poolFile.string() + " row " + std::to_string(row) + " has no reward key; enter it by hand");
    }
  }

  Options options_;
  std::vector<std::string> messages_;
  std::vector<std::string> warnings_;
  std::vector<ImportedPool> pools_;
};

}  // namespace

int main(int argc, char** argv) {
  auto options = ReadOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: import-sheets [--sheets DIR] [--out DIR]\n");
    return 2;
  }
  try {
    Importer importer(*options);
    importer.Import<game::AirDropPool>(game::kAirDropSheet);
    importer.Import<game::QuickBuyPool>(game::kQuickBuySheet);
    importer.Import<game::FreeLevelUpPool>(game::kFreeLevelUpSheet);
    importer.Import<game::LuckyWheelPool>(game::kLuckyWheelSheet);
    importer.Import<game::SignInPool>(game::kSignInSheet);
    return importer.Finish();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "import-sheets: %s\n", error.what());
    return 1;
  }
}
