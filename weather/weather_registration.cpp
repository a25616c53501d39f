/*
 * Binds the component name "WeatherGetter" to its class in the registry the caller passes.
 */
#include "weather/weather_registration.h"

#include "platform/res/component_registry.h"
#include "weather/weather_getter.h"

namespace game {

void RegisterWeatherComponents(platform::ComponentRegistry& registry) {
  registry.Register<WeatherGetter>("WeatherGetter");
}

}  // namespace game
