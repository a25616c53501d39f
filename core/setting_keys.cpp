/*
 * Builds the table that ties each dotted settings key to its place in Settings and, where values
 * are limited, to a rule that checks them. A rule returns nothing for a value it accepts and
 * otherwise the text of the requirement. Those texts are views of string literals, so they outlive
 * the call, and they never contain the refused value, which may be a secret. SettingKeys hands out
 * the finished table, and LoadSettings in settings.cpp passes it to the platform's reader.
 */
#include "core/setting_keys.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using Strings = std::vector<std::string>;
template <class Value>
using Slot = platform::SettingSlot<Settings, Value>;

// Checks length and digits, so "948000001" passes, while eight digits or a blank among them fail.
// The id stays text and is never turned into a number.
bool IsCodeId(const std::string& text) {
  return text.size() == 9 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The save file's AES-256 key is the 32 bytes of this text: another length
// cannot key the cipher, and the save format fixes the key to lowercase letters.
std::optional<std::string_view> CipherKeyRule(const std::string& key) {
  // An empty key passes this test, since all_of is true for no characters; the length check below
  // is what refuses it.
  bool lowercase = std::all_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  if (key.size() == 32 && lowercase) return std::nullopt;
  return "must be 32 lowercase ASCII letters";
}

// Zero is accepted and means no wait. Written as "accept when >= 0" so that NaN, for which every
// comparison is false, is refused too.
std::optional<std::string_view> SecondsRule(const double& seconds) {
  if (seconds >= 0) return std::nullopt;
  return "must not be negative";
}

// Unlike SecondsRule this refuses 0 as well; NaN fails the comparison and is refused.
std::optional<std::string_view> PositiveRule(const double& value) {
  if (value > 0) return std::nullopt;
  return "must be greater than 0";
}

// Byte counts are whole and fit a size_t without rounding.
std::optional<std::string_view> ByteCountRule(const double& bytes) {
  // The range is tested first because converting a double that does not fit a long long is
  // undefined behaviour. The upper bound is 2 to the power 53, up to which a double holds every
  // whole number exactly. The cast drops the fraction: 1.5 becomes 1, differs from the original
  // and is refused, while 1048576 comes back unchanged.
  if (bytes >= 1 && bytes <= 9007199254740992.0 && bytes == static_cast<double>(static_cast<long long>(bytes))) {
    return std::nullopt;
  }
  return "must be a whole number of bytes, at least 1";
}

// The first retry comes after one second, so the longest wait cannot be shorter.
std::optional<std::string_view> RetryMaxRule(const double& seconds) {
  // With 1 the wait never grows beyond the first retry's; 0.5 is refused.
  if (seconds >= 1) return std::nullopt;
  return "must be at least 1";
}

std::optional<std::string_view> FractionRule(const double& rate) {
  // Both ends are allowed, so a rate can mean never (0) or every time (1).
  if (rate >= 0 && rate <= 1) return std::nullopt;
  return "must be a number from 0 to 1";
}

// The ad client always loads rewarded slot 0, so the list cannot be empty.
std::optional<std::string_view> RewardCodeIdsRule(const Strings& ids) {
  // The emptiness test has to be explicit, because all_of is true for an empty list. One bad id
  // refuses the whole list.
  if (!ids.empty() && std::all_of(ids.begin(), ids.end(), IsCodeId)) return std::nullopt;
  return "must be a non-empty list of 9-digit code ids";
}

std::optional<std::string_view> FullCodeIdsRule(const Strings& ids) {
  // An empty list passes here, unlike the rewarded ids.
  if (std::all_of(ids.begin(), ids.end(), IsCodeId)) return std::nullopt;
  return "must be a list of 9-digit code ids";
}

// Each row holds the key, a slot of the value's type whose lambda returns a reference into the
// Settings it is given, and a rule if there is one. Because the lambda yields a reference, one
// accessor serves for reading and for writing the member. Rows without a rule, such as the
// addresses and tokens, have no value check in this table. The array takes its length from the
// rows, so a new key needs no count changed.
const std::array kKeys = {
    SettingKey{"save.cipher_key", Slot<std::string>{[](Settings & s) -> auto& {return s.save.cipher_key;
}  // namespace
, CipherKeyRule
}  // namespace game
}
, SettingKey{"save.periodic_seconds", Slot<double>{[](Settings & s) -> auto& {return s.save.periodic_seconds;
}
, PositiveRule
}
}
, SettingKey{"save.change_seconds", Slot<double>{[](Settings & s) -> auto& {return s.save.change_seconds;
}
, SecondsRule
}
}
, SettingKey{"weather.base_url", Slot<std::string>{[](Settings & s) -> auto& {return s.weather.base_url;
}
}
}
, SettingKey{"weather.app_code", Slot<std::string>{[](Settings & s) -> auto& {return s.weather.app_code;
}
}
}
, SettingKey{"weather.tokens.realtime", Slot<std::string>{[](Settings & s) -> auto& {return s.weather.tokens.realtime;
}
}
}
, SettingKey{"weather.tokens.hour24", Slot<std::string>{[](Settings & s) -> auto& {return s.weather.tokens.hour24;
}
}
}
, SettingKey{"weather.tokens.air", Slot<std::string>{[](Settings & s) -> auto& {return s.weather.tokens.air;
}
}
}
, SettingKey{"weather.tokens.day15", Slot<std::string>{[](Settings & s) -> auto& {return s.weather.tokens.day15;
}
}
}
, SettingKey{"weather.tokens.life", Slot<std::string>{[](Settings & s) -> auto& {return s.weather.tokens.life;
}
}
}
, SettingKey{"weather.retry_max_seconds", Slot<double>{[](Settings & s) -> auto& {return s.weather.retry_max_seconds;
}
, RetryMaxRule
}
}
, SettingKey{"iplocation.base_url", Slot<std::string>{[](Settings & s) -> auto& {return s.iplocation.base_url;
}
}
}
, SettingKey{"iplocation.ak", Slot<std::string>{[](Settings & s) -> auto& {return s.iplocation.ak;
}
}
}
, SettingKey{"reporting.base_url", Slot<std::string>{[](Settings & s) -> auto& {return s.reporting.base_url;
}
}
}
, SettingKey{"http.deadline_seconds", Slot<double>{[](Settings & s) -> auto& {return s.http.deadline_seconds;
}
, PositiveRule
}
}
, SettingKey{"http.max_answer_bytes", Slot<double>{[](Settings & s) -> auto& {return s.http.max_answer_bytes;
}
, ByteCountRule
}
}
, SettingKey{"analytics.max_file_bytes", Slot<double>{[](Settings & s) -> auto& {return s.analytics.max_file_bytes;
}
, ByteCountRule
}
}
, SettingKey{"ads.reward_code_ids", Slot<Strings>{[](Settings & s) -> auto& {return s.ads.reward_code_ids;
}
, RewardCodeIdsRule
}
}
, SettingKey{"ads.full_code_ids", Slot<Strings>{[](Settings & s) -> auto& {return s.ads.full_code_ids;
}
, FullCodeIdsRule
}
}
, SettingKey{"ads.standin.available", Slot<bool>{[](Settings & s) -> auto& {return s.ads.standin.available;
}
}
}
, SettingKey{"ads.standin.load_seconds", Slot<double>{[](Settings & s) -> auto& {return s.ads.standin.load_seconds;
}
, SecondsRule
}
}
, SettingKey{"ads.standin.fail_rate", Slot<double>{[](Settings & s) -> auto& {return s.ads.standin.fail_rate;
}
, FractionRule
}
}
, SettingKey{"ads.standin.video_seconds", Slot<double>{[](Settings & s) -> auto& {return s.ads.standin.video_seconds;
}
, SecondsRule
}
}
, SettingKey{"ads.standin.fail_message", Slot<std::string>{[](Settings & s) -> auto& {return s.ads.standin.fail_message;
}
}
}
,
}
;

}  // namespace

// The span points into an array with static storage, so callers may keep it without copying.
std::span<const SettingKey> SettingKeys() { return kKeys; }

}  // namespace game
