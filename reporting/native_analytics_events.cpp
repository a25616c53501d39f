// The gt_ analytics events handed to the host's "LogEvent". They are made
// only in Chinese mode; several are accepted and ignored.

#include <string>

#include "core/save_data_com.h"
#include "platform/native/host_activity.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/local_files.h"
#include "platform/runtime/log.h"
#include "reporting/analytics_payloads.h"
#include "reporting/chinese_mode.h"
#include "reporting/log_server_manager.h"

namespace game {

// A null answer is not cached, so an event that finds no activity does not keep later ones from
// looking again. Once found, the activity is reused.
platform::HostActivity* LogServerManager::GetAppLogInstance() {
  if (!appLogInstance_) appLogInstance_ = platform::HostActivity::CurrentActivity();
  return appLogInstance_;
}

// The writer is shared by the gt_ events and emptied here, so a returned reference is good for one
// event: its text must be used before the next call.
platform::JsonWriter& LogServerManager::AnalyticsWriter() {
  if (!_jw) _jw.emplace(platform::JsonEscape::AsciiOnly);
  _jw->Reset();
  return *_jw;
}

// Without an activity the event is logged as undeliverable and dropped; it is not queued for
// later.
void LogServerManager::HandToAppLog(const std::string& event_name, const std::string& json) {
  platform::HostActivity* activity = GetAppLogInstance();
  if (!activity) {
    platform::Log::Error("AppLog_JO为空");
    return;
  }
  // A host that cannot take the event loses it; the game goes on.
  try {
    // A FileError ends here as a failure report naming the event, so the gt_ methods need no
    // handling of their own.
    activity->LogEvent(event_name, json);
  } catch (const platform::FileError& error) {
    platform::ReportFailure("LogEvent " + event_name, error.what());
  }
}

// The mode is tested after the wait, so the setting of that later frame decides whether the event
// is made.
platform::Sequence LogServerManager::gt_log_in() {
  co_await platform::NextFrame();
  if (!IsChineseMode()) co_return;
  // There is no co_await between filling the writer and handing over the text; a wait in between
  // would let another gt_ event empty the shared writer.
  platform::JsonWriter& json = AnalyticsWriter();
  WriteLogInPayload(json, SaveDataCom::Instance().PlayerLevel);
  const std::string text = json.Text();
  platform::Log::Warning("gt_log_in!!!!!!!!!!!" + text);
  HandToAppLog("gt_log_in", text);
}

void LogServerManager::gt_ad_button_show(const std::string& ad_reason, const std::string& ad_position, int ad_reasonid,
                                         const std::string& ad_type) {
  // Testing the mode first means that outside Chinese mode neither the save data nor the writer is
  // touched.
  if (!IsChineseMode()) return;
  platform::JsonWriter& json = AnalyticsWriter();
  // The payload takes type, position, reason, while this method takes reason, position, type. All
  // three are strings, so the compiler would not notice a swap.
  WriteAdButtonShowPayload(json, SaveDataCom::Instance().PlayerLevel, ad_type, ad_position, ad_reason, ad_reasonid);
  platform::Log::Warning("gt_ad_button_show!!!!!!!!!!!" + ad_reason + "_" + ad_position + "_" +
                         std::to_string(ad_reasonid));
  HandToAppLog("gt_ad_button_show", json.Text());
}

void LogServerManager::gt_ad_request(const std::string& ad_type) {
  if (!IsChineseMode()) return;
  platform::JsonWriter& json = AnalyticsWriter();
  // Same payload as gt_ad_send: the player level and the ad type. The event name alone tells the
  // two apart for the host.
  WriteAdTypePayload(json, SaveDataCom::Instance().PlayerLevel, ad_type);
  HandToAppLog("gt_ad_request", json.Text());
}

void LogServerManager::gt_ad_send(const std::string& ad_type) {
  if (!IsChineseMode()) return;
  platform::JsonWriter& json = AnalyticsWriter();
  WriteAdTypePayload(json, SaveDataCom::Instance().PlayerLevel, ad_type);
  platform::Log::Warning("gt_ad_send!!!!!!!!!!!" + json.Text());
  HandToAppLog("gt_ad_send", json.Text());
}

// The empty methods from here on have no effect in either mode, so callers need not test the mode
// before calling them.
void LogServerManager::gt_ad_button_click(const std::string&, const std::string&, int, const std::string&) {}
void LogServerManager::gt_ad_show(const std::string&, const std::string&, int, const std::string&) {}
void LogServerManager::gt_levelup(int, int, const std::string&) {}
void LogServerManager::gt_guide(int, const std::string&) {}
void LogServerManager::gt_start_play(const std::string&, int) {}
void LogServerManager::gt_end_play(const std::string&, int, const std::string&, int, int, int, const std::string&) {}
void LogServerManager::gt_revive(const std::string&, int, const std::string&) {}
void LogServerManager::gt_get_coins(const std::string&, const std::string&, int, int) {}
void LogServerManager::gt_cost_coins(const std::string&, const std::string&, int, int) {}
void LogServerManager::gt_shoptrade(const std::string&, const std::string&, const std::string&, int, int,
                                    const std::string&) {}

}  // namespace game
