/*
 * Turns a raw HTTP request into either the parsed facts an answer needs or a ready-made refusal
 * with status, log wording and JSON body. ParseForm splits and decodes both the POST body of a
 * weather query and the query string of an IP query. Each Check function first gathers the fields
 * it finds, then runs one if-else chain in which the first failed test sets the refusal. No
 * refusal means the request was accepted, so callers must look at that before using place or
 * coordinates. Nothing is kept between calls.
 */
#include "tools/weather-standin/request_checks.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace weatherstandin {
namespace {

std::string ErrorBody(int code, std::string_view message) {
  // The last argument of dump turns ASCII escaping off, so Chinese messages go out as plain UTF-8.
  return nlohmann::json{{"code", code}, {"msg", std::string(message)}}.dump(-1, ' ', false);
}

Refusal Refuse(int status, std::string outcome, std::string_view message) {
  return {status, std::move(outcome), ErrorBody(status, message)};
}

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// application/x-www-form-urlencoded, with no charset or UTF-8.
bool IsUtf8Form(std::string_view contentType) {
  const std::string type = Lowercase(contentType);
  const auto semicolon = type.find(';');
  if (Trim(std::string_view(type).substr(0, semicolon)) != "application/x-www-form-urlencoded") return false;
  if (semicolon == std::string::npos) return true;
  const std::string_view parameter = Trim(std::string_view(type).substr(semicolon + 1));
  return parameter == "charset=utf-8" || parameter == "charset=\"utf-8\"";
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%') {
      // An escape needs two more characters: "%4" has size 2 and fails at i = 0, while "%41" has
      // size 3 and gives 4 * 16 + 1 = 65, the letter A.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexDigit(text[i + 1]);
      const int low = HexDigit(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace

std::optional<FormFields> ParseForm(std::string_view text) {
  FormFields fields;
  if (text.empty()) return fields;
  while (true) {
    const auto amp = text.find('&');
    const std::string_view pair = text.substr(0, amp);
    const auto equals = pair.find('=');
    // A trailing "&" leaves an empty last pair, which has no "=" and so spoils the whole form.
    if (equals == std::string_view::npos) return std::nullopt;
    // Decoding comes after the split, so an escaped "&" or "=" inside a value stays part of it.
    auto key = PercentDecoded(pair.substr(0, equals));
    auto value = PercentDecoded(pair.substr(equals + 1));
    if (!key || !value) return std::nullopt;
    fields.emplace_back(std::move(*key), std::move(*value));
    if (amp == std::string_view::npos) return fields;
    text.remove_prefix(amp + 1);
  }
}

CheckedWeatherRequest CheckWeatherRequest(const ServiceKeys& keys, const CityTable& cities,
                                          std::string_view authorization, std::string_view contentType,
                                          std::string_view body) {
  CheckedWeatherRequest checked;
  const std::optional<FormFields> form = ParseForm(body);
  const bool formShape = form && form->size() == 2 && (*form)[0].first == "cityId" && (*form)[1].first == "token";
  if (form) {
    // Runs before the tests so that a refused request can still be logged with its city id and
    // kind; a repeated key overwrites the earlier one.
    for (const auto& [key, value] : *form) {
      if (key == "cityId") checked.cityId = value;
      if (key == "token") checked.kind = keys.KindOfToken(value);
    }
  }

  // The order decides which error a request gets when several tests would fail. The city lookup
  // sits in the last condition, so place stays null when an earlier test fails.
  if (authorization != "APPCODE " + keys.appCode) {
    checked.refusal = Refuse(401, "wrong app code", "Invalid AppCode");
  } else if (!IsUtf8Form(contentType)) {
    checked.refusal =
        Refuse(400, "not a UTF-8 form body", "the body must be application/x-www-form-urlencoded;charset=UTF-8");
  } else if (!formShape) {
    checked.refusal = Refuse(400, "bad form", "the form must hold cityId and then token");
  } else if (!checked.kind) {
    checked.refusal = Refuse(400, "unknown token", "token无效");
  } else if ((checked.place = cities.Find(checked.cityId)) == nullptr) {
    checked.refusal = Refuse(400, "unknown city id", "城市ID不存在");
  }
  return checked;
}

CheckedIpRequest CheckIpRequest(const ServiceKeys& keys, std::string_view target, std::string_view body) {
  CheckedIpRequest checked;
  const auto question = target.find('?');
  const std::string_view query = question == std::string_view::npos ? std::string_view() : target.substr(question + 1);
  const std::optional<FormFields> fields = ParseForm(query);

  std::optional<std::string> ak;
  std::optional<std::string> coor;
  // An empty query parses to no fields and counts as ordered, so it is answered with the missing
  // ak error and not with 400.
  bool ordered = fields.has_value();
  if (fields) {
    for (const auto& [key, value] : *fields) {
      // The test on coor rejects an ak that comes after it; a repeated field or an unknown name
      // also lands in the last branch.
      if (key == "ak" && !ak && !coor) ak = value;
      else if (key == "coor" && !coor) coor = value;
      else ordered = false;
    }
  }

  if (!body.empty()) {
    checked.refusal = Refuse(400, "unexpected body", "the IP query has no body");
  } else if (!ordered) {
    checked.refusal = Refuse(400, "bad query", "the query must hold ak and then coor");
  } else if (!ak) {
    checked.refusal = Refusal{200, "missing ak", IpLocationRefusal(101, "AK参数不存在").dump(-1, ' ', false)};
  } else if (*ak != keys.ak) {
    checked.refusal =
        Refusal{200, "wrong ak", IpLocationRefusal(200, "APP不存在，AK有误请检查再重试").dump(-1, ' ', false)};
  } else if (coor && *coor != "bd09ll" && *coor != "gcj02") {
    checked.refusal = Refusal{200, "bad coor", IpLocationRefusal(2, "请求参数非法").dump(-1, ' ', false)};
  } else if (coor) {
    checked.coordinates = *coor == "bd09ll" ? Coordinates::Bd09ll : Coordinates::Gcj02;
  }
  return checked;
}

}  // namespace weatherstandin
