#include "weather/weather_screen_registration.h"

#include "platform/res/component_registry.h"
#include "weather/cloud_manager.h"
#include "weather/select_city.h"
#include "weather/select_drop_down.h"
#include "weather/tempture_line.h"
#include "weather/weather_items.h"
#include "weather/weather_panel.h"

namespace game {
namespace {

template <class T>
void RegisterCurve(platform::ComponentRegistry& registry, std::string name) {
  registry.Register<T>(std::move(name))
      .Field("color", static_cast<platform::Color T::*>(&platform::Graphic::color))
      .Field("raycast_target", static_cast<bool T::*>(&platform::Graphic::raycast_target));
}

template <class T>
void RegisterListItem(platform::ComponentRegistry& registry, std::string name) {
  registry.Register<T>(std::move(name)).Field("text_Name", &T::text_Name).Field("btn", &T::btn);
}

}  // namespace

void RegisterWeatherScreenComponents(platform::ComponentRegistry& registry) {
  registry.Register<WeatherPanel>("WeatherPanel")
      .Field("Day", &WeatherPanel::Day)
      .Field("Night", &WeatherPanel::Night)
      .Field("Rain", &WeatherPanel::Rain)
      .Field("Cloud", &WeatherPanel::Cloud)
      .Field("Train", &WeatherPanel::Train)
      .Field("text_CityName", &WeatherPanel::text_CityName)
      .Field("text_Temp", &WeatherPanel::text_Temp)
      .Field("text_Weather", &WeatherPanel::text_Weather)
      .Field("text_Detail", &WeatherPanel::text_Detail)
      .Field("PolutionL", &WeatherPanel::PolutionL)
      .Field("text_polution", &WeatherPanel::text_polution)
      .Field("text_Cold", &WeatherPanel::text_Cold)
      .Field("text_Fishing", &WeatherPanel::text_Fishing)
      .Field("text_Car", &WeatherPanel::text_Car)
      .Field("text_Sun", &WeatherPanel::text_Sun)
      .Field("DayRoot", &WeatherPanel::DayRoot)
      .Field("HourRoot", &WeatherPanel::HourRoot)
      .Field("Day15Root", &WeatherPanel::Day15Root)
      .Field("Line", &WeatherPanel::Line)
      .Field("Line15Day", &WeatherPanel::Line15Day)
      .Field("PolutionLeaf", &WeatherPanel::PolutionLeaf)
      .Field("PolutionHeng", &WeatherPanel::PolutionHeng)
      .Field("btn_Garden", &WeatherPanel::btn_Garden)
      .Field("GardenPanel", &WeatherPanel::GardenPanel)
      .Field("btn_ChangeCity", &WeatherPanel::btn_ChangeCity)
      .Field("ChangeCityPanel", &WeatherPanel::ChangeCityPanel)
      .Field("BubbleRoot", &WeatherPanel::BubbleRoot)
      .Field("LoadImage", &WeatherPanel::LoadImage)
      .Field("Guide_Weather", &WeatherPanel::Guide_Weather);
  registry.Register<WeatherDay>("WeatherDay")
      .Field("text_date", &WeatherDay::text_date)
      .Field("text_temp", &WeatherDay::text_temp)
      .Field("WeatherIcon", &WeatherDay::WeatherIcon)
      .Field("text_weather", &WeatherDay::text_weather)
      .Field("text_wind", &WeatherDay::text_wind);
  registry.Register<WeatherHour>("WeatherHour")
      .Field("tr_top", &WeatherHour::tr_top)
      .Field("tr_down", &WeatherHour::tr_down)
      .Field("TempGo", &WeatherHour::TempGo)
      .Field("text_temp", &WeatherHour::text_temp)
      .Field("WeatherIcon", &WeatherHour::WeatherIcon)
      .Field("text_Windir", &WeatherHour::text_Windir)
      .Field("text_windLv", &WeatherHour::text_windLv)
      .Field("text_Hour", &WeatherHour::text_Hour)
      .Field("PolutionLv", &WeatherHour::PolutionLv)
      .Field("PolutionHeng", &WeatherHour::PolutionHeng);
  registry.Register<Weather15Day>("Weather15Day")
      .Field("tr_topDay", &Weather15Day::tr_topDay)
      .Field("tr_downDay", &Weather15Day::tr_downDay)
      .Field("TempGoDay", &Weather15Day::TempGoDay)
      .Field("WeatherIconDay", &Weather15Day::WeatherIconDay)
      .Field("text_WeatherDay", &Weather15Day::text_WeatherDay)
      .Field("text_tempDay", &Weather15Day::text_tempDay)
      .Field("tr_topNight", &Weather15Day::tr_topNight)
      .Field("tr_downNight", &Weather15Day::tr_downNight)
      .Field("TempGoNight", &Weather15Day::TempGoNight)
      .Field("WeatherIconNight", &Weather15Day::WeatherIconNight)
      .Field("text_WeatherNight", &Weather15Day::text_WeatherNight)
      .Field("text_tempNight", &Weather15Day::text_tempNight)
      .Field("text_Day", &Weather15Day::text_Day)
      .Field("text_Weak", &Weather15Day::text_Weak)
      .Field("text_Windir", &Weather15Day::text_Windir)
      .Field("text_windLv", &Weather15Day::text_windLv);
  RegisterCurve<TemptureLine>(registry, "TemptureLine");
  RegisterCurve<TemptureLine15Day>(registry, "TemptureLine15Day");
  registry.Register<CloudManager>("CloudManager")
      .Field("CloudSmall", &CloudManager::CloudSmall)
      .Field("CloudMiddle", &CloudManager::CloudMiddle)
      .Field("CloudBig", &CloudManager::CloudBig)
      .Field("CloudBig1", &CloudManager::CloudBig1);
  registry.Register<SelectCity>("SelectCity")
      .Field("text_NowCity", &SelectCity::text_NowCity)
      .Field("btn_Close", &SelectCity::btn_Close)
      .Field("ProvinceRoot", &SelectCity::ProvinceRoot)
      .Field("SceondCity", &SelectCity::SceondCity)
      .Field("SecRoot", &SelectCity::SecRoot)
      .Field("ThirdCity", &SelectCity::ThirdCity)
      .Field("ThirdRoot", &SelectCity::ThirdRoot)
      .Field("NetWait", &SelectCity::NetWait)
      .Field("Panel", &SelectCity::Panel);
  RegisterListItem<Province>(registry, "Province");
  RegisterListItem<SecondCity>(registry, "SecondCity");
  RegisterListItem<ThirdCity>(registry, "ThirdCity");
  registry.Register<SelectDropDown>("SelectDropDown");
  registry.Register<SelectDropDownItem>("SelectDropDownItem");
}

}  // namespace game
