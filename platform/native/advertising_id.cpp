#include "platform/native/advertising_id.h"

#include "platform/native/host_thread.h"
#include "platform/native/persistent_id.h"
#include "platform/runtime/app_paths.h"
#include "platform/runtime/local_files.h"
#include "platform/runtime/runtime.h"

namespace platform {

bool RequestAdvertisingId(AdvertisingIdCallback on_answer) {
  if (!Runtime::Exists() || !on_answer) return false;
  std::string id;
  std::string error;
  // The file is read here, on the main thread, where the private data
  // directory may be looked up; only the answer travels later.
  try {
    id = PersistentRandomId(PrivateDataDirectory() / "advertising-id");
  } catch (const FileError& failure) {
    error = failure.what();
  } catch (const AppPathsError& failure) {
    error = failure.what();
  }
  const bool tracking_enabled = error.empty();
  HostThread::Shared().PostLater(
      kAdvertisingIdAnswerSeconds, "advertising id answer",
      [on_answer = std::move(on_answer), id = std::move(id), error = std::move(error), tracking_enabled] {
        on_answer(id, tracking_enabled, error);
      },
      Runtime::Current().MainQueueHandle());
  return true;
}

}  // namespace platform
