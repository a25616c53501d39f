# Writes a C++ source that holds the dashboard's files as byte arrays.
#   cmake -DOUTPUT=<file.cpp> -DMANIFEST=<list> -P embed_assets.cmake
# Each line of the manifest is "<url path>|<file>"; the content type
# follows from the file's extension.

file(STRINGS "${MANIFEST}" assets)
set(arrays "")
set(entries "")
set(index 0)
foreach(asset IN LISTS assets)
  string(REPLACE "|" ";" fields "${asset}")
  list(GET fields 0 url_path)
  list(GET fields 1 file)
  get_filename_component(extension "${file}" LAST_EXT)
  if(extension STREQUAL ".html")
    set(content_type "text/html; charset=utf-8")
  elseif(extension STREQUAL ".js")
    set(content_type "text/javascript; charset=utf-8")
  elseif(extension STREQUAL ".css")
    set(content_type "text/css; charset=utf-8")
  else()
    set(content_type "text/plain; charset=utf-8")
  endif()
  file(READ "${file}" bytes HEX)
  string(LENGTH "${bytes}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
  string(APPEND arrays "const char kAsset${index}[] = {${bytes}};\n")
  string(APPEND entries "    {\"${url_path}\", \"${content_type}\", std::string_view(kAsset${index}, ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE "${OUTPUT}.new" "// Written by tools/report-server/dashboard/embed_assets.cmake; do not edit.
#include \"tools/report-server/dashboard_assets.h\"

namespace report_server {
namespace {

${arrays}
const DashboardAsset kAssets[] = {
${entries}};

}  // namespace

std::span<const DashboardAsset> DashboardAssets() { return kAssets; }

}  // namespace report_server
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
