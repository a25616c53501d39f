/*
 * Fills the province list once, then builds the city and district lists on demand from the data
 * held by the pressed item. Each item receives its part of the city table, its name and the
 * SelectCity through Init, and a province or city press fills the next list before showing it. A
 * district press writes id and name to the save and calls Close, which compares the saved name
 * with the one noted in OnEnable and either hides the overlay at once or fetches first. OnEnable
 * therefore has to run before Close.
 */
#include "weather/select_city.h"

#include <cmath>

#include "core/audio_type.h"
#include "core/com_audio.h"
#include "core/help.h"
#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "platform/runtime/node.h"
#include "platform/ui/ui_event_listener.h"
#include "weather/weather_getter.h"
#include "weather/weather_panel.h"

namespace game {
namespace {

constexpr float kRowHeight = 76;
constexpr float kRowGap = 8;
constexpr int kColumns = 1;

void PlayClick() { ComAudio::Instance()->PlaySound(AudioType::Click, 1.0f); }

// A list item: the click sound, then its action.
void OnPressed(const platform::Ref<platform::Node>& button, std::function<void()> action) {
  if (platform::Node* node = button.Get()) {
    // Clicks, not presses: a drag that scrolls the list picks nothing.
    platform::UIEventListener::Get(node)->OnClick = [action = std::move(action)](platform::Node*) {
      PlayClick();
      action();
    };
  }
}

}  // namespace

void PlaceListItem(platform::Node* item, int index, int count, int columns) {
  // Named by position, so automation and tests can address one item.
  item->name = std::to_string(index);
  // The item must already have a parent, and columns must be at least 1 because the width is
  // divided by it.
  platform::Node* container = item->Parent();
  const float width = container->Size().x / static_cast<float>(columns);
  item->rect.anchorMin = item->rect.anchorMax = {0, 1};
  item->rect.pivot = {0, 1};
  item->rect.sizeDelta = {width - kRowGap, kRowHeight};
  // Rows are 84 units apart (76 plus a gap of 8) and go down as negative y. With one column, index
  // 2 lands at x 4, y -176.
  item->rect.anchoredPosition = {static_cast<float>(index % columns) * width + kRowGap / 2,
                                 -static_cast<float>(index / columns) * (kRowHeight + kRowGap) - kRowGap};
  // Rounds up: 5 items in 2 columns need (5 + 1) / 2 = 3 rows, which makes the container 3 * 84 +
  // 8 = 260 units tall.
  const int rows = (count + columns - 1) / columns;
  container->rect.sizeDelta.y = static_cast<float>(rows) * (kRowHeight + kRowGap) + kRowGap;
}

void SelectCity::Awake() {
  // A panel set through the field wins; the search among the parents is the fallback.
  if (!Panel.Get()) {
    if (platform::Node* parent = GetNode()->Parent()) Panel = parent->GetComponentInParent<WeatherPanel>();
  }
  // WeatherGetter::Start assigns this table, and the province grid is filled just here, so Start
  // has to come first.
  const CityIDDic& table = WeatherGetter::Instance()->IdDic;
  Help::FillGrid(ProvinceRoot.Get(), static_cast<int>(table.ProvinceKeyList.size()),
                 [this, &table](platform::Node* go, int count, int index, bool, const std::any&) {
                   PlaceListItem(go, index, count, kColumns);
                   if (Province* item = go->GetComponent<Province>()) {
                     // ProvinceKeyList sets the count and SecondCityList is read by the same
                     // index; at throws if that list is shorter.
                     item->Init(index, table.SecondCityList.at(static_cast<size_t>(index)),
                                table.ProvinceKeyList.at(static_cast<size_t>(index)), *this);
                   }
                 },
                 {});
  if (platform::Node* button = btn_Close.Get()) {
    platform::UIEventListener::Get(button)->OnMouseDown = [this](platform::Node*) {
      PlayClick();
      Close();
    };
  }
}

void SelectCity::OnEnable() {
  const std::string city = SaveDataCom::Instance().NowCity.value_or("");
  if (!city.empty()) {
    if (platform::Text* text = text_NowCity.Get()) text->text = city;
  }
  // Close compares with this copy; a save without a city counts as an empty name both here and
  // there.
  _startCity = city;
  platform::SetActive(SceondCity, false);
  platform::SetActive(ThirdCity, false);
  platform::SetActive(NetWait, false);
}

void SelectCity::Close() {
  PlayClick();
  if (_startCity == SaveDataCom::Instance().NowCity.value_or("")) {
    GetNode()->SetActive(false);
    return;
  }
  StartSequence("Close", FetchAndRedraw());
}

platform::Sequence SelectCity::FetchAndRedraw() {
  platform::SetActive(NetWait, true);
  // Forced, because recent saved texts would otherwise be restored, and they belong to the city
  // chosen before.
  WeatherGetter::Instance()->GetWeatherData(SaveDataCom::Instance().NowCityId.value_or(""), true);
  // GetWeatherData clears these records before it asks, so the ones held until now do not end the
  // wait. The life record is not waited for. The getter repeats a failed query, so the wait goes
  // on through failures.
  co_await platform::Until([] {
    const WeatherGetter* getter = WeatherGetter::Instance();
    return getter->Received15D && getter->ReceivedAir && getter->Received24H;
  });
  if (WeatherPanel* panel = Panel.Get()) panel->ReInitWeather();
  platform::SetActive(NetWait, false);
  GetNode()->SetActive(false);
}

void Province::Init(int index, SecondCityDic data, const std::string& name, SelectCity& select) {
  _index = index;
  _data = std::move(data);
  _select = &select;
  SecondCity = select.SceondCity;
  SecRoot = select.SecRoot;
  if (platform::Text* text = text_Name.Get()) text->text = name;
}

void Province::Awake() {
  // The handler reads _select at the press, so Awake may run before Init; a press without a
  // SelectCity does nothing.
  OnPressed(btn, [this] {
    SelectCity* select = _select.Get();
    if (!select) return;
    Help::FillGrid(SecRoot.Get(), static_cast<int>(_data.SecondCityKeyList.size()),
                   [this, select](platform::Node* go, int count, int index, bool, const std::any&) {
                     PlaceListItem(go, index, count, kColumns);
                     // The plain name SecondCity means the node member inside this class, so the
                     // component type needs game:: in front.
                     if (game::SecondCity* item = go->GetComponent<game::SecondCity>()) {
                       item->Init(index, _data.ThirdCityDic.at(static_cast<size_t>(index)),
                                  _data.SecondCityKeyList.at(static_cast<size_t>(index)), *select);
                     }
                   },
                   {});
    platform::SetActive(SecondCity, true);
  });
}

void SecondCity::Init(int index, game::ThirdCityDic data, const std::string& name, SelectCity& select) {
  _index = index;
  _data = std::move(data);
  _select = &select;
  ThirdCity = select.ThirdCity;
  ThirdRoot = select.ThirdRoot;
  if (platform::Text* text = text_Name.Get()) text->text = name;
}

void SecondCity::Awake() {
  OnPressed(btn, [this] {
    SelectCity* select = _select.Get();
    if (!select) return;
    // CityIdList sets the count, and ThirdCityKeyList is matched to it by index.
    Help::FillGrid(ThirdRoot.Get(), static_cast<int>(_data.CityIdList.size()),
                   [this, select](platform::Node* go, int count, int index, bool, const std::any&) {
                     PlaceListItem(go, index, count, kColumns);
                     if (game::ThirdCity* item = go->GetComponent<game::ThirdCity>()) {
                       item->Init(_data.CityIdList.at(static_cast<size_t>(index)),
                                  _data.ThirdCityKeyList.at(static_cast<size_t>(index)), *select);
                     }
                   },
                   {});
    platform::SetActive(ThirdCity, true);
  });
}

void ThirdCity::Init(const std::string& cityID, const std::string& name, SelectCity& select) {
  _cityID = cityID;
  _select = &select;
  if (platform::Text* text = text_Name.Get()) text->text = name;
}

void ThirdCity::Awake() {
  OnPressed(btn, [this] {
    SelectCity* select = _select.Get();
    if (!select) return;
    SaveDataCom& save = SaveDataCom::Instance();
    // The save has to change before Close, which reads NowCity to decide whether a fetch is
    // needed.
    save.NowCityId = _cityID;
    save.NowCity = text_Name.Get() ? text_Name.Get()->text : std::string();
    SaveManagerCom::NoteChange();
    select->Close();
  });
}

}  // namespace game
