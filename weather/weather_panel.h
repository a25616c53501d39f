#pragma once
// The weather screen of the current city: current conditions, air quality,
// life indices, a short day list, the 24-hour and 15-day strips with their
// temperature curves, over a sky that follows the weather. Opens the city
// selection and the merge game.

#include <map>
#include <string>
#include <vector>

#include "platform/res/picture.h"
#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"
#include "platform/runtime/sequence.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "weather/cloud_manager.h"
#include "weather/tempture_line.h"
#include "weather/weather_items.h"

namespace game {

class SelectCity;

class WeatherPanel : public platform::Component {
 public:
  // Background layers.
  platform::Ref<platform::Node> Day;
  platform::Ref<platform::Node> Night;
  platform::Ref<platform::Node> Rain;
  platform::Ref<CloudManager> Cloud;
  platform::Ref<platform::Node> Train;  // crosses the sky on fair weather

  platform::Ref<platform::Text> text_CityName;
  platform::Ref<platform::Text> text_Temp;
  platform::Ref<platform::Text> text_Weather;
  platform::Ref<platform::Text> text_Detail;
  platform::Ref<platform::Image> PolutionL;
  platform::Ref<platform::Text> text_polution;
  platform::Ref<platform::Text> text_Cold;
  platform::Ref<platform::Text> text_Fishing;
  platform::Ref<platform::Text> text_Car;
  platform::Ref<platform::Text> text_Sun;

  platform::Ref<platform::Node> DayRoot;
  platform::Ref<platform::Node> HourRoot;   // child 0 is Line, items from 1
  platform::Ref<platform::Node> Day15Root;  // child 0 is Line15Day, items from 1
  platform::Ref<TemptureLine> Line;
  platform::Ref<TemptureLine15Day> Line15Day;

  // Six pictures each, by air-quality grade.
  std::vector<platform::PictureRef> PolutionLeaf;
  std::vector<platform::PictureRef> PolutionHeng;

  platform::Ref<platform::Node> btn_Garden;
  platform::Ref<platform::Node> GardenPanel;
  platform::Ref<platform::Node> btn_ChangeCity;
  platform::Ref<SelectCity> ChangeCityPanel;
  platform::Ref<platform::Node> BubbleRoot;
  platform::Ref<platform::Node> LoadImage;
  platform::Ref<platform::Node> Guide_Weather;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("Day", &WeatherPanel::Day), platform::FieldOf("Night", &WeatherPanel::Night),
        platform::FieldOf("Rain", &WeatherPanel::Rain), platform::FieldOf("Cloud", &WeatherPanel::Cloud),
        platform::FieldOf("Train", &WeatherPanel::Train),
        platform::FieldOf("text_CityName", &WeatherPanel::text_CityName),
        platform::FieldOf("text_Temp", &WeatherPanel::text_Temp),
        platform::FieldOf("text_Weather", &WeatherPanel::text_Weather),
        platform::FieldOf("text_Detail", &WeatherPanel::text_Detail),
        platform::FieldOf("PolutionL", &WeatherPanel::PolutionL),
        platform::FieldOf("text_polution", &WeatherPanel::text_polution),
        platform::FieldOf("text_Cold", &WeatherPanel::text_Cold),
        platform::FieldOf("text_Fishing", &WeatherPanel::text_Fishing),
        platform::FieldOf("text_Car", &WeatherPanel::text_Car), platform::FieldOf("text_Sun", &WeatherPanel::text_Sun),
        platform::FieldOf("DayRoot", &WeatherPanel::DayRoot), platform::FieldOf("HourRoot", &WeatherPanel::HourRoot),
        platform::FieldOf("Day15Root", &WeatherPanel::Day15Root), platform::FieldOf("Line", &WeatherPanel::Line),
        platform::FieldOf("Line15Day", &WeatherPanel::Line15Day),
        platform::FieldOf("PolutionLeaf", &WeatherPanel::PolutionLeaf),
        platform::FieldOf("PolutionHeng", &WeatherPanel::PolutionHeng),
        platform::FieldOf("btn_Garden", &WeatherPanel::btn_Garden),
        platform::FieldOf("GardenPanel", &WeatherPanel::GardenPanel),
        platform::FieldOf("btn_ChangeCity", &WeatherPanel::btn_ChangeCity),
        platform::FieldOf("ChangeCityPanel", &WeatherPanel::ChangeCityPanel),
        platform::FieldOf("BubbleRoot", &WeatherPanel::BubbleRoot),
        platform::FieldOf("LoadImage", &WeatherPanel::LoadImage),
        platform::FieldOf("Guide_Weather", &WeatherPanel::Guide_Weather));
  }

  void Awake() override;
  void Start() override;

  // Redraws from the weather client's records (after a change of city).
  void ReInitWeather();
  void SetBG(const std::string& condition);
  void OpenGarden();
  // Back from the merge game to this screen.
  void CloseGarden();
  // The merge-game screen, made after this one, hands itself over; it is put
  // behind the weather at once (or kept on show if a press already chose it).
  void TakeGarden(platform::Node* garden);
  void ChangeCity();

  // "Icon/<id>", loaded once and remembered, also when there is none (null).
  platform::PictureRef GetWeatherIcon(const std::string& id);

  const std::vector<WeatherDay*>& ListDay() const { return _listDay; }
  const std::vector<WeatherHour*>& ListHour() const { return _listHour; }
  const std::vector<Weather15Day*>& ListDay15() const { return _listDay15; }

 private:
  void ShowGarden(bool garden);
  void ApplyShownScreen();
  platform::Sequence InitWeather();
  platform::Sequence ShowLifeIndicesWhenReceived();
  void ShowLifeIndices();
  void DrawRecords();

  std::vector<WeatherDay*> _listDay;
  std::vector<WeatherHour*> _listHour;
  std::vector<Weather15Day*> _listDay15;
  std::map<std::string, platform::PictureRef> _weatherIcon;
  // The game opens on the weather. The garden waits behind it for the garden
  // button, hidden but running: its units earn and its timers count meanwhile.
  bool gardenOnShow_ = false;
};

}  // namespace game
