/*
 * Reads pools from JSON text and writes them back, using each record's own field list instead of
 * code per pool. PoolSchema gives the name of the list and the pointer to the vector of rows, and
 * platform::ForEachField visits the fields of one record. LoadPool builds on TryLoadPool, which
 * hands the file's text to ParsePool; there a FieldReader checks and converts each value.
 * PoolToJsonText walks the same fields in the other direction, so a field added to a record is
 * both read and written.
 */
#include "core/tables/pool_files.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/res/resources.h"

// g++ 12 at -O2 instantiates every alternative of the field variant against
// every record and then warns that a member the record does not have would lie
// outside it; no field descriptor ever holds such a member.
#pragma GCC diagnostic ignored "-Warray-bounds"

namespace game {
namespace {

[[noreturn]] void ThrowPoolError(std::string_view file, std::string_view what) {
  throw platform::ResourceError(std::string(file) + ": " + std::string(what));
}

// Converts one JSON value for one field and knows how to name that place in an error. It keeps a
// view of the file name, so the caller's string must outlive the reader; the rest of the prefix is
// its own copy, such as: row 2: field "level" followed by the reason.
class FieldReader {
 public:
  FieldReader(std::string_view file, std::size_t row, std::string_view field)
      : file_(file), where_("row " + std::to_string(row) + ": field \"" + std::string(field) + "\" ") {}

  std::int32_t Int32(const nlohmann::json& value) const {
    // The kind of number counts, not its value: 1.0 is stored as floating point and is refused
    // here.
    if (!value.is_number_integer()) Fail("is not an integer");
    // The parser stores non-negative integers as unsigned, so they are tested in that type first.
    // Read as signed 64-bit, 18446744073709551615 would turn into -1 and slip through the range
    // test below.
    if (value.is_number_unsigned()) {
      if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        Fail("is out of the 32-bit range");
      }
      return static_cast<std::int32_t>(value.get<std::uint64_t>());
    }
    const auto number = value.get<std::int64_t>();
    // Both ends are inclusive: -2147483648 passes, -2147483649 fails.
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
      Fail("is out of the 32-bit range");
    }
    return static_cast<std::int32_t>(number);
  }

  float Float(const nlohmann::json& value) const {
    // Integers are accepted too, so a chance written as 1 need not be 1.0.
    if (!value.is_number()) Fail("is not a number");
    const double number = value.get<double>();
    // The range is tested before narrowing, because casting a double beyond the float range is
    // undefined behaviour.
    if (number > std::numeric_limits<float>::max() || number < -std::numeric_limits<float>::max()) {
      Fail("is out of the single-precision range");
    }
    return static_cast<float>(number);
  }

  std::string Text(const nlohmann::json& value) const {
    if (!value.is_string()) Fail("is not a string");
    return value.get<std::string>();
  }

  std::vector<std::int32_t> Int32List(const nlohmann::json& value) const {
    if (!value.is_array()) Fail("is not an array of integers");
    std::vector<std::int32_t> list;
    // One bad element fails the whole field, and the message names the field but not the position
    // in the list. An empty array gives an empty list.
    for (const auto& element : value) list.push_back(Int32(element));
    return list;
  }

  [[noreturn]] void Fail(std::string_view what) const { ThrowPoolError(file_, where_ + std::string(what)); }

 private:
  std::string_view file_;
  std::string where_;
};

// The field's type picks the conversion at compile time. A record field of a new type stops at the
// static_assert until a branch is added for it.
template <class Value>
void ReadValue(Value& out, const nlohmann::json& value, const FieldReader& reader) {
  if constexpr (std::is_same_v<Value, std::int32_t>) {
    out = reader.Int32(value);
  } else if constexpr (std::is_same_v<Value, float>) {
    out = reader.Float(value);
  } else if constexpr (std::is_same_v<Value, std::string>) {
    out = reader.Text(value);
  } else {
    static_assert(std::is_same_v<Value, std::vector<std::int32_t>>,
                  "a pool field is an int, a float, a text or a level list");
    out = reader.Int32List(value);
  }
}

// The shortest decimal that reads back as the same float, so that the file
// says 0.35 rather than 0.3499999940395355.
nlohmann::json FloatValue(float value) {
  char text[32];
  // Without a precision, to_chars gives the fewest digits that identify this float, here 0.35.
  // Reading those digits as a double makes the JSON writer print them again, whereas widening the
  // float directly would expose its rounding error.
  auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = 0;
  std::from_chars(text, written.ptr, shortest);
  // Guards the round trip: if the double does not narrow to the same float, the exactly widened
  // value is written instead, longer but equal.
  if (static_cast<float>(shortest) == value) return shortest;
  return static_cast<double>(value);
}

template <class Value>
nlohmann::json WriteValue(const Value& value) {
  if constexpr (std::is_same_v<Value, float>) {
    return FloatValue(value);
  } else {
    return value;
  }
}

}  // namespace

template <class Pool>
Pool ParsePool(std::string_view jsonText, std::string_view file) {
  using Schema = PoolSchema<Pool>;
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(jsonText);
  } catch (const nlohmann::json::parse_error& error) {
    ThrowPoolError(file, error.what());
  }
  if (!document.is_object()) ThrowPoolError(file, "not a JSON object");
  // Other members of the top-level object are ignored.
  auto list = document.find(Schema::kList);
  if (list == document.end() || !list->is_array()) {
    ThrowPoolError(file, "no list \"" + std::string(Schema::kList) + "\"");
  }
  Pool pool;
  auto& rows = pool.*Schema::kRows;
  for (std::size_t index = 0; index < list->size(); ++index) {
    const nlohmann::json& object = (*list)[index];
    if (!object.is_object()) ThrowPoolError(file, "row " + std::to_string(index) + " is not a JSON object");
    typename Schema::Record record;
    platform::ForEachField(record, [&](std::string_view name, auto& field) {
      FieldReader reader(file, index, name);
      auto value = object.find(name);
      // Fail does not return, so value is dereferenced below only when the field was found.
      if (value == object.end()) reader.Fail("is missing");
      ReadValue(field, *value, reader);
    });
    rows.push_back(std::move(record));
  }
  return pool;
}

template <class Pool>
std::optional<Pool> TryLoadPool(std::string_view path) {
  auto text = platform::Resources::TryLoadText(path);
  // Absence is the one case answered with nullopt; text that exists but is malformed throws from
  // ParsePool, with the path as the file name.
  if (!text) return std::nullopt;
  return ParsePool<Pool>(*text, path);
}

template <class Pool>
Pool LoadPool(std::string_view path) {
  auto pool = TryLoadPool<Pool>(path);
  if (!pool) {
    throw platform::ResourceError("pool \"" + std::string(path) + "\" not found under " +
                                  platform::Resources::DataRoot().string());
  }
  // The optional is not itself the return type, so without the move the whole list would be
  // copied.
  return std::move(*pool);
}

// The outer layout is assembled by hand because dump would put everything on one line or spread
// each record over several. Names and values still go through dump, which does the quoting and
// escaping. A row comes out as {"checkdays": 1, "rewarddiamond": 10}.
template <class Pool>
std::string PoolToJsonText(const Pool& pool) {
  using Schema = PoolSchema<Pool>;
  const auto& rows = pool.*Schema::kRows;
  std::string text = "{\n  \"" + std::string(Schema::kList) + "\": [";
  for (std::size_t index = 0; index < rows.size(); ++index) {
    text += index == 0 ? "\n    {" : ",\n    {";
    bool first = true;
    platform::ForEachField(rows[index], [&](std::string_view name, const auto& field) {
      if (!first) text += ", ";
      first = false;
      text += nlohmann::json(name).dump() + ": " + WriteValue(field).dump();
    });
    text += "}";
  }
  // An empty pool closes its bracket on the same line, giving [].
  text += rows.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return text;
}

// The template bodies are visible in this source file alone, so a new pool needs a line in each of
// the four groups below or its callers fail to link.
template AirDropPool ParsePool<AirDropPool>(std::string_view, std::string_view);
template QuickBuyPool ParsePool<QuickBuyPool>(std::string_view, std::string_view);
template FreeLevelUpPool ParsePool<FreeLevelUpPool>(std::string_view, std::string_view);
template LuckyWheelPool ParsePool<LuckyWheelPool>(std::string_view, std::string_view);
template SignInPool ParsePool<SignInPool>(std::string_view, std::string_view);

template std::optional<AirDropPool> TryLoadPool<AirDropPool>(std::string_view);
template std::optional<QuickBuyPool> TryLoadPool<QuickBuyPool>(std::string_view);
template std::optional<FreeLevelUpPool> TryLoadPool<FreeLevelUpPool>(std::string_view);
template std::optional<LuckyWheelPool> TryLoadPool<LuckyWheelPool>(std::string_view);
template std::optional<SignInPool> TryLoadPool<SignInPool>(std::string_view);

template AirDropPool LoadPool<AirDropPool>(std::string_view);
template QuickBuyPool LoadPool<QuickBuyPool>(std::string_view);
template FreeLevelUpPool LoadPool<FreeLevelUpPool>(std::string_view);
template LuckyWheelPool LoadPool<LuckyWheelPool>(std::string_view);
template SignInPool LoadPool<SignInPool>(std::string_view);

template std::string PoolToJsonText<AirDropPool>(const AirDropPool&);
template std::string PoolToJsonText<QuickBuyPool>(const QuickBuyPool&);
template std::string PoolToJsonText<FreeLevelUpPool>(const FreeLevelUpPool&);
template std::string PoolToJsonText<LuckyWheelPool>(const LuckyWheelPool&);
template std::string PoolToJsonText<SignInPool>(const SignInPool&);

}  // namespace game
