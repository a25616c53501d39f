/*
 * Binds thirteen component names to the classes of the weather screen and city selection.
 * WeatherGetter is not among them; RegisterWeatherComponents adds it separately.
 */
#include "weather/weather_screen_registration.h"

#include "platform/res/component_registry.h"
#include "weather/cloud_manager.h"
#include "weather/select_city.h"
#include "weather/select_drop_down.h"
#include "weather/tempture_line.h"
#include "weather/weather_items.h"
#include "weather/weather_panel.h"

namespace game {

// Each string is independent of the C++ type beside it, so renaming a class does not change the
// registered name. Spellings such as "TemptureLine" must stay equal to whatever looks them up.
void RegisterWeatherScreenComponents(platform::ComponentRegistry& registry) {
  registry.Register<WeatherPanel>("WeatherPanel");
  registry.Register<WeatherDay>("WeatherDay");
  registry.Register<WeatherHour>("WeatherHour");
  registry.Register<Weather15Day>("Weather15Day");
  registry.Register<TemptureLine>("TemptureLine");
  registry.Register<TemptureLine15Day>("TemptureLine15Day");
  registry.Register<CloudManager>("CloudManager");
  registry.Register<SelectCity>("SelectCity");
  registry.Register<Province>("Province");
  registry.Register<SecondCity>("SecondCity");
  registry.Register<ThirdCity>("ThirdCity");
  registry.Register<SelectDropDown>("SelectDropDown");
  registry.Register<SelectDropDownItem>("SelectDropDownItem");
}

}  // namespace game
