#pragma once
// The dashboard's files, built into the program from
// tools/report-server/dashboard/ and the npm package chart.js (fetched by
// the build), so the page never loads anything from elsewhere.

#include <span>
#include <string_view>

namespace report_server {

struct DashboardAsset {
  std::string_view path;  // "/" or "/dashboard/<file>"
  std::string_view content_type;
  std::string_view content;
};

std::span<const DashboardAsset> DashboardAssets();

}  // namespace report_server
