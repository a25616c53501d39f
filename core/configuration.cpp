/*
 * Loads the tuning record from its JSON resource and fills a Configuration through its field list.
 */
#include "core/configuration.h"

#include "platform/json/json_read.h"
#include "platform/res/resources.h"

namespace game {

Configuration LoadConfiguration() {
  const nlohmann::json object = platform::Resources::LoadJson(kConfigurationPath);
  Configuration config;
  try {
    platform::RequireObject(object, "Config/Config");
    platform::ReadFields(object, config);
  } catch (const std::exception& error) {
    // Errors caught here lack the resource path, so it is put in front; LoadJson runs outside the
    // try and its errors pass unchanged.
    throw platform::ResourceError(std::string(kConfigurationPath) + ": " + error.what());
  }
  return config;
}

}  // namespace game
