/*
 * Fills vectors of string-only records from JSON, driven by constant lists that pair each JSON
 * member name with the record field it goes to. The Load functions take a ready document from
 * platform::Resources, while the Parse functions first turn raw text into one through ParseRows.
 * Both paths meet in ReadRows, which checks the shape and copies the strings. The table's path
 * doubles as its name in error messages, so a failure reads the same on either path.
 */
#include "core/tables/json_tables.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/res/resources.h"

namespace game {
namespace {

// The pointer to member lets one loop in ReadRows fill whichever record type it is given.
template <class Record>
struct StringMember {
  std::string_view name;
  std::string Record::*field;
};

// A new field needs an entry here and a larger array size. Too many entries do not compile, but
// too few leave trailing ones with an empty name and a null field pointer, and ReadRows would then
// look for a member called "". The same holds for the three lists below.
constexpr std::array<StringMember<GunPropertyData>, 16> kGunPropertyMembers{{
    {"name", &GunPropertyData::name},
    {"id", &GunPropertyData::id},
    {"power", &GunPropertyData::power},
    {"profitPerSecond", &GunPropertyData::profitPerSecond},
    {"mergeExp", &GunPropertyData::mergeExp},
    {"planePrice", &GunPropertyData::planePrice},
    {"planePriceCoefficient", &GunPropertyData::planePriceCoefficient},
    {"diamondPrice", &GunPropertyData::diamondPrice},
    {"diamondReward", &GunPropertyData::diamondReward},
    {"resourceID", &GunPropertyData::resourceID},
    {"speed", &GunPropertyData::speed},
    {"weight", &GunPropertyData::weight},
    {"percent", &GunPropertyData::percent},
    {"gunType", &GunPropertyData::gunType},
    {"revenuecycle", &GunPropertyData::revenuecycle},
    {"totalPercycle", &GunPropertyData::totalPercycle},
}};

constexpr std::array<StringMember<CardBuffInfo>, 6> kCardBuffMembers{{
    {"id", &CardBuffInfo::id},
    {"name", &CardBuffInfo::name},
    {"description", &CardBuffInfo::description},
    {"price", &CardBuffInfo::price},
    {"card1", &CardBuffInfo::card1},
    {"discount", &CardBuffInfo::discount},
}};

constexpr std::array<StringMember<PlayerLevelsInfo>, 5> kPlayerLevelsMembers{{
    {"playerLevel", &PlayerLevelsInfo::playerLevel},
    {"levelUpEXP", &PlayerLevelsInfo::levelUpEXP},
    {"maxSpace", &PlayerLevelsInfo::maxSpace},
    {"levelUpReward", &PlayerLevelsInfo::levelUpReward},
    {"rewardDiamond", &PlayerLevelsInfo::rewardDiamond},
}};

constexpr std::array<StringMember<FreeGiftInfo>, 4> kFreeGiftMembers{{
    {"level", &FreeGiftInfo::level},
    {"randomLevel1", &FreeGiftInfo::randomLevel1},
    {"randomWeight", &FreeGiftInfo::randomWeight},
    {"randomLevel2", &FreeGiftInfo::randomLevel2},
}};

// Being noreturn, it lets the checks in ReadRows stand without an else: the code after a failed
// check is not reached.
[[noreturn]] void ThrowTableError(std::string_view table, std::string_view what) {
  throw platform::ResourceError(std::string(table) + ": " + std::string(what));
}

template <class Record, std::size_t N>
std::vector<Record> ReadRows(const nlohmann::json& document, std::string_view table,
                             const std::array<StringMember<Record>, N>& members) {
  // An empty array passes and gives an empty vector.
  if (!document.is_array()) ThrowTableError(table, "not a JSON array of rows");
  std::vector<Record> rows;
  rows.reserve(document.size());
  for (std::size_t index = 0; index < document.size(); ++index) {
    const nlohmann::json& object = document[index];
    const std::string row = "row " + std::to_string(index);
    if (!object.is_object()) ThrowTableError(table, row + " is not a JSON object");
    Record record;
    // Walks the record's members rather than the object's keys, which is why extra keys go
    // unnoticed and a missing one is found.
    for (const auto& member : members) {
      auto found = object.find(member.name);
      if (found == object.end()) {
        ThrowTableError(table, row + ": member \"" + std::string(member.name) + "\" is missing");
      }
      // Numbers are not converted: "power": 5 is refused, "power": "5" is accepted.
      if (!found->is_string()) {
        ThrowTableError(table, row + ": member \"" + std::string(member.name) + "\" is not a string");
      }
      // The type of found depends on Record, so the template keyword is needed for get<...> to
      // parse as a template call.
      record.*member.field = found->template get<std::string>();
    }
    rows.push_back(std::move(record));
  }
  return rows;
}

// Rethrows a syntax error as the same ResourceError that ReadRows uses for a wrong shape, so
// callers see one type for both.
template <class Record, std::size_t N>
std::vector<Record> ParseRows(std::string_view text, std::string_view table,
                              const std::array<StringMember<Record>, N>& members) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    ThrowTableError(table, error.what());
  }
  return ReadRows(document, table, members);
}

}  // namespace

std::vector<GunPropertyData> LoadGunPropertyTable() {
  return ReadRows(platform::Resources::LoadJson(kGunsPropertyPath), kGunsPropertyPath, kGunPropertyMembers);
}

std::vector<CardBuffInfo> LoadCardBuffTable() {
  return ReadRows(platform::Resources::LoadJson(kCardBuffInfoPath), kCardBuffInfoPath, kCardBuffMembers);
}

std::vector<PlayerLevelsInfo> LoadPlayerLevelsTable() {
  return ReadRows(platform::Resources::LoadJson(kPlayerLevelsInfoPath), kPlayerLevelsInfoPath, kPlayerLevelsMembers);
}

std::vector<FreeGiftInfo> LoadFreeGiftTable() {
  return ReadRows(platform::Resources::LoadJson(kFreeGiftInfoPath), kFreeGiftInfoPath, kFreeGiftMembers);
}

std::vector<GunPropertyData> ParseGunPropertyTable(std::string_view jsonText) {
  return ParseRows(jsonText, kGunsPropertyPath, kGunPropertyMembers);
}

std::vector<CardBuffInfo> ParseCardBuffTable(std::string_view jsonText) {
  return ParseRows(jsonText, kCardBuffInfoPath, kCardBuffMembers);
}

std::vector<PlayerLevelsInfo> ParsePlayerLevelsTable(std::string_view jsonText) {
  return ParseRows(jsonText, kPlayerLevelsInfoPath, kPlayerLevelsMembers);
}

std::vector<FreeGiftInfo> ParseFreeGiftTable(std::string_view jsonText) {
  return ParseRows(jsonText, kFreeGiftInfoPath, kFreeGiftMembers);
}

}  // namespace game
