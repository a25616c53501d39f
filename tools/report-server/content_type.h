#pragma once
// Recognises the media type of a request.

#include <string_view>

namespace report_server {

// True for "application/json" in any letter case, with or without
// parameters such as "; charset=utf-8".
bool IsJsonContentType(std::string_view content_type);

}  // namespace report_server
