#pragma once
// The city selection overlay of the weather screen: province, city and
// district lists from the weather client's city table. Picking a district
// stores it as the current city; closing after a change of city forces a
// fresh fetch, waits for the data and redraws the weather screen.

#include <optional>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"
#include "platform/runtime/sequence.h"
#include "platform/ui/text.h"
#include "weather/city_id_dic.h"

namespace game {

class WeatherPanel;

class SelectCity : public platform::Component {
 public:
  platform::Ref<platform::Text> text_NowCity;
  platform::Ref<platform::Node> btn_Close;
  platform::Ref<platform::Node> ProvinceRoot;
  platform::Ref<platform::Node> SceondCity;  // the city list
  platform::Ref<platform::Node> SecRoot;     // its items' container
  platform::Ref<platform::Node> ThirdCity;   // the district list
  platform::Ref<platform::Node> ThirdRoot;   // its items' container
  platform::Ref<platform::Node> NetWait;
  platform::Ref<WeatherPanel> Panel;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("text_NowCity", &SelectCity::text_NowCity),
        platform::FieldOf("btn_Close", &SelectCity::btn_Close),
        platform::FieldOf("ProvinceRoot", &SelectCity::ProvinceRoot),
        platform::FieldOf("SceondCity", &SelectCity::SceondCity), platform::FieldOf("SecRoot", &SelectCity::SecRoot),
        platform::FieldOf("ThirdCity", &SelectCity::ThirdCity), platform::FieldOf("ThirdRoot", &SelectCity::ThirdRoot),
        platform::FieldOf("NetWait", &SelectCity::NetWait), platform::FieldOf("Panel", &SelectCity::Panel));
  }

  void Awake() override;
  void OnEnable() override;

  void Close();
  // NowCity when the overlay was last shown.
  const std::string& StartCity() const { return _startCity; }

 private:
  platform::Sequence FetchAndRedraw();

  std::string _startCity;
};

// The layout part of the province, city and district list items: the name
// and the button pressed to choose the item.
class CityListItem : public platform::Component {
 public:
  platform::Ref<platform::Text> text_Name;
  platform::Ref<platform::Node> btn;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("text_Name", &CityListItem::text_Name),
                               platform::FieldOf("btn", &CityListItem::btn));
  }
};

// One item per province; pressing it lists the province's cities.
class Province : public CityListItem {
 public:
  void Init(int index, SecondCityDic data, const std::string& name, SelectCity& select);
  void Awake() override;

 private:
  int _index = 0;
  SecondCityDic _data;
  platform::Ref<SelectCity> _select;
  platform::Ref<platform::Node> SecondCity;
  platform::Ref<platform::Node> SecRoot;
};

// One item per city of a province; pressing it lists the city's districts.
class SecondCity : public CityListItem {
 public:
  void Init(int index, game::ThirdCityDic data, const std::string& name, SelectCity& select);
  void Awake() override;

 private:
  int _index = 0;
  game::ThirdCityDic _data;
  platform::Ref<SelectCity> _select;
  platform::Ref<platform::Node> ThirdCity;
  platform::Ref<platform::Node> ThirdRoot;
};

// One item per district; pressing it makes the district the current city.
class ThirdCity : public CityListItem {
 public:
  void Init(const std::string& cityID, const std::string& name, SelectCity& select);
  void Awake() override;
  const std::string& CityID() const { return _cityID; }

 private:
  std::string _cityID;
  platform::Ref<SelectCity> _select;
};

// Lays out list item `index` in a grid of `columns` cells from the top left
// of its container and makes the container tall enough for `count` items.
void PlaceListItem(platform::Node* item, int index, int count, int columns);

}  // namespace game
