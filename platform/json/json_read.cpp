/*
 * Holds the non-template part of reading JSON records: member lookup, the readers for bool,
 * floating-point and string values, and the helpers behind the integer, list and record templates
 * of the header. Each reader checks the JSON type before it assigns, so a value that throws leaves
 * its target as it was. Errors are ProgrammingErrors that name the member, and enclosing records
 * add their own names as the error passes through them.
 */
#include "platform/json/json_read.h"

#include <cfloat>
#include <cmath>

namespace platform {
namespace {

// Doubles from here on round to infinity as floats; below it they round to
// a finite float (FLT_MAX at most), as a float reader would give.
constexpr double kFloatOverflow = (2.0 - 0x1p-24) * 0x1p127;

std::string Quoted(std::string_view what) { return "\"" + std::string(what) + "\""; }

}  // namespace

// The pointer refers into `object` and holds only while that stays alive and unchanged. A member
// whose value is null is still found; nullptr means that the name is absent.
const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name) {
  if (!object.is_object()) ThrowJsonTypeError("record", "an object", object);
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

const nlohmann::json& RequireObject(const nlohmann::json& value, std::string_view what) {
  if (!value.is_object()) ThrowJsonTypeError(what, "an object", value);
  return value;
}

void ThrowJsonTypeError(std::string_view what, std::string_view expected, const nlohmann::json& found) {
  throw ProgrammingError("JSON " + Quoted(what) + ": expected " + std::string(expected) + ", found " +
                         found.type_name());
}

void ReadJsonValue(const nlohmann::json& value, std::string_view what, bool& out) {
  if (!value.is_boolean()) ThrowJsonTypeError(what, "true or false", value);
  out = value.get<bool>();
}

void ReadJsonValue(const nlohmann::json& value, std::string_view what, double& out) {
  if (!value.is_number()) ThrowJsonTypeError(what, "a number", value);
  out = value.get<double>();
}

void ReadJsonValue(const nlohmann::json& value, std::string_view what, float& out) {
  if (!value.is_number()) ThrowJsonTypeError(what, "a number", value);
  const double number = value.get<double>();
  if (std::fabs(number) >= kFloatOverflow) {
    throw ProgrammingError("JSON " + Quoted(what) + ": " + value.dump() + " is out of range for a float");
  }
  // Values between FLT_MAX and kFloatOverflow round to FLT_MAX, but they lie outside float's
  // range, where the language leaves the cast undefined. They are therefore clamped by hand.
  if (std::fabs(number) > FLT_MAX) {
    out = number > 0 ? FLT_MAX : -FLT_MAX;
  } else {
    out = static_cast<float>(number);
  }
}

void ReadJsonValue(const nlohmann::json& value, std::string_view what, std::string& out) {
  if (value.is_null()) {
    out.clear();
    return;
  }
  if (!value.is_string()) ThrowJsonTypeError(what, "a string", value);
  out = value.get<std::string>();
}

namespace json_read_detail {

// A value above the int64 maximum is handed back through `largeUnsigned` with the flag set, and
// the returned 0 then means nothing. The flag is never cleared here, so the caller must start it
// at false.
std::int64_t SignedInteger(const nlohmann::json& value, std::string_view what, bool& isLargeUnsigned,
                           std::uint64_t& largeUnsigned) {
  // A number written with a fraction or exponent, such as 1.0, is stored as floating point and
  // refused, even when its value is whole.
  if (!value.is_number_integer()) ThrowJsonTypeError(what, "an integer", value);
  if (value.is_number_unsigned()) {
    const auto unsignedValue = value.get<std::uint64_t>();
    if (!std::in_range<std::int64_t>(unsignedValue)) {
      isLargeUnsigned = true;
      largeUnsigned = unsignedValue;
      return 0;
    }
    return static_cast<std::int64_t>(unsignedValue);
  }
  return value.get<std::int64_t>();
}

void ThrowOutOfRange(std::string_view what, const nlohmann::json& value, int bits, bool isSigned) {
  throw ProgrammingError("JSON " + Quoted(what) + ": " + value.dump() + " is out of range for a " +
                         std::to_string(bits) + "-bit " + (isSigned ? "signed" : "unsigned") + " integer");
}

// Names a list element in errors, so that index 2 of "Slots" reads as Slots[2].
std::string ElementName(std::string_view what, std::size_t index) {
  return std::string(what) + "[" + std::to_string(index) + "]";
}

// Each enclosing record appends its name in turn, so the message lists the path from the innermost
// record outwards.
void RethrowInside(const ProgrammingError& error, std::string_view what) {
  throw ProgrammingError(std::string(error.what()) + " (in " + Quoted(what) + ")");
}

}  // namespace json_read_detail
}  // namespace platform
