/*
 * Keeps a bounded list of answered requests behind one mutex, so worker threads can add entries
 * while others clear the list or turn it into JSON.
 */
#include "tools/weather-standin/request_log.h"

namespace weatherstandin {

void RequestLog::Add(LoggedRequest entry) {
  std::lock_guard lock(mutex_);
  // Adding before trimming means the oldest entry goes first; with a capacity of 0 the new one
  // goes as well.
  entries_.push_back(std::move(entry));
  while (entries_.size() > capacity_) entries_.pop_front();
}

void RequestLog::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

nlohmann::json RequestLog::Describe() const {
  std::lock_guard lock(mutex_);
  nlohmann::json list = nlohmann::json::array();
  for (const LoggedRequest& entry : entries_) {
    list.push_back({{"at", entry.at},
                    {"service", entry.service},
                    {"kind", entry.kind ? nlohmann::json(*entry.kind) : nlohmann::json(nullptr)},
                    {"cityId", entry.cityId},
                    {"status", entry.status},
                    {"outcome", entry.outcome}});
  }
  return list;
}

}  // namespace weatherstandin
