/*
 * Compares the part of a Content-Type header before its parameters with the JSON media type.
 */
#include "tools/report-server/content_type.h"

#include <algorithm>
#include <cctype>

namespace report_server {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto is_space = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

bool IsJsonContentType(std::string_view content_type) {
  // Without a semicolon find returns npos, and substr then takes the whole text.
  const std::string_view media_type = Trimmed(content_type.substr(0, content_type.find(';')));
  constexpr std::string_view kJson = "application/json";
  // Given both ends, equal also compares lengths, so "application/jsonp" does not match.
  return std::equal(media_type.begin(), media_type.end(), kJson.begin(), kJson.end(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace report_server
