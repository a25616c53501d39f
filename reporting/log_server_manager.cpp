/*
 * Turns the client state of the one manager into JSON posts. An operation sets EventName or
 * StageLevel and, where it has one, EventValue, then calls Post or PostLevel. These copy the state
 * into a fresh record, put it in a one-entry map, serialise that and hand it to the shared HTTP
 * client. State must therefore be set before the send, and EventValue and EventIncome are 0 again
 * after it.
 */
#include "reporting/log_server_manager.h"

#include <utility>

#include "core/http_limits.h"
#include "core/settings.h"
#include "platform/http/http_client.h"
#include "platform/native/advertising_id.h"
#include "platform/native/app_version.h"
#include "platform/native/device_id.h"
#include "platform/runtime/log.h"
#include "reporting/report_json.h"

namespace game {
namespace {

// The limits are applied last, to the complete request, so general events and stage records go out
// under the same ones.
platform::HttpRequest JsonPost(const std::string& target, std::string body) {
  platform::HttpRequest request;
  request.method = "POST";
  request.url = target;
  request.body = std::move(body);
  request.content_type = "application/json";
  return WithHttpLimits(std::move(request));
}

}  // namespace

// Both addresses are joined from the settings once, here; a later change of base_url does not
// reach an existing manager.
LogServerManager::LogServerManager()
    : url(platform::JoinUrl(Settings::Current().reporting.base_url, "/event/")),
      deepLinkUrl(platform::JoinUrl(Settings::Current().reporting.base_url, "/event/adtracker/facebook/deeplink/")) {}

void LogServerManager::Awake() { LogEnterFirst(); }

void LogServerManager::Start() {
  // The answer can come at a later time, so the callback holds a Ref and tests Get() instead of
  // capturing `this`; if no manager is left, the answer is dropped.
  platform::Ref<LogServerManager> self(this);
  isGetAdid = platform::RequestAdvertisingId(
      [self](const std::string& advertisingId, bool trackingEnabled, const std::string& errorMsg) {
        if (LogServerManager* manager = self.Get()) manager->SetAdId(advertisingId, trackingEnabled, errorMsg);
      });
  StartSequence("gt_log_in", gt_log_in());
}

// Must run before a record copies PhoneUid and Version, which until then hold "null" and an empty
// string. Setting isInit keeps it to the first send, whichever kind that is.
void LogServerManager::StartInit() {
  PhoneUid = platform::DeviceUniqueIdentifier();
  Version = platform::ApplicationVersion();
  isInit = true;
  platform::Log::Error("发送事件：UID===" + PhoneUid);
}

void LogServerManager::Post(const std::string& target) {
  if (!isInit) StartInit();
  platform::Log::Error("发送事件：" + EventName + " 用户ID为:" + PhoneUid + " App_name为:" + App_name);

  NeedSend record;
  record.name = EventName;
  record.uid = PhoneUid;
  record.uid_field = PhoneUid_Field;
  record.app_name = App_name;
  record.phone_platform = Phone_Platform;
  record.value = EventValue;
  record.income = EventIncome;
  record.version = Version;
  record.created = CreatedSeconds(platform::DateTime::UtcNow());
  EventRecord event = record;
  // The record's shape depends on the request, not on the answer: if the request was accepted but
  // no id has come, the body has "adid":""; if it was not accepted, the body has no adid member.
  if (isGetAdid) event = NeedSend_Android{record, _adid};
  EventValue = 0;
  EventIncome = 0;

  // Replaces the previous entry under the same key, so the body holds one event however many were
  // sent before.
  ma.insert_or_assign("event", std::move(event));
  std::string body = SerialiseRecords(ma);
  platform::Log::Error(body);
  // The body is logged before this move gives it away. The callback captures nothing, so a late
  // answer cannot touch the state of a newer event.
  platform::HttpClient::Shared().Send(JsonPost(target, std::move(body)), [](const platform::HttpResponse& response) {
    platform::Log::Info("Status Code: " + std::to_string(response.status));
    platform::Log::Info("Status Text: " + platform::AnswerExcerpt(response.body));
  });
}

void LogServerManager::PostLevel(const std::string& target) {
  if (!isInit) StartInit();
  levelTime = 0;
  platform::Log::Error("发送过关事件：" + StageLevel + " 用户ID为:" + PhoneUid + " App_name为:" + App_name);

  Stage stage;
  stage.sid = StageLevel;
  stage.uid = PhoneUid;
  stage.app_name = App_name;
  stage.uid_field = PhoneUid_Field;
  stage.created = CreatedSeconds(platform::DateTime::UtcNow());
  stage.phone_platform = Phone_Platform;
  stage.stage_version = Version;
  stage.time = levelTime;
  stage.result = EventValue;
  EventValue = 0;
  EventIncome = 0;
  levelTime = 0;

  StageDic.insert_or_assign("stage", std::move(stage));
  platform::HttpClient::Shared().Send(JsonPost(target, SerialiseRecords(StageDic)),
                                      [](const platform::HttpResponse& response) {
                                        platform::Log::Info("过关事件回执码: " + std::to_string(response.status));
                                        platform::Log::Info("过关事件Text: " + platform::AnswerExcerpt(response.body));
                                      });
}

void LogServerManager::SendUrlMessage() {
  Post(url);
  Init();
}

void LogServerManager::SendUrlLevelMessage() { PostLevel(url); }

void LogServerManager::Init() {
  EventValue = 0;
  EventIncome = 0;
}

void LogServerManager::SetAdId(const std::string& advertisingId, bool /*trackingEnabled*/,
                               const std::string& errorMsg) {
  if (errorMsg.empty()) _adid = advertisingId;
}

void LogServerManager::SendEvent(std::string name) {
  EventName = std::move(name);
  SendUrlMessage();
}

// For example, ("12", 3) posts a stage record with sid "12" and result 3.
void LogServerManager::LogMissionPassEvent(const std::string& stage, int value) {
  StageLevel = stage;
  EventValue = value;
  SendUrlLevelMessage();
}

void LogServerManager::LogMissionEvent(const std::string& stage) {
  EventName = stage;
  SendUrlLevelMessage();
}

}  // namespace game
