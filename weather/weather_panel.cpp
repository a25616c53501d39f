#include "weather/weather_panel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "board/bubble_manager.h"
#include "core/audio_type.h"
#include "core/com_audio.h"
#include "core/save_data_com.h"
#include "platform/res/resources.h"
#include "platform/runtime/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_event_listener.h"
#include "weather/select_city.h"
#include "weather/weather_getter.h"
#include "weather/weather_screen_texts.h"

namespace game {
namespace {

constexpr const char* kMissing = "--";

constexpr std::array<std::string_view, 16> kRainConditions = {
    "小雨",   "中雨",     "大雨",   "暴雨",           "大暴雨", "特大暴雨", "阵雨",     "小阵雨",
    "强阵雨", "局部阵雨", "雷阵雨", "雷阵雨伴有冰雹", "冻雨",   "小到中雨", "中到大雨", "大到暴雨"};
constexpr std::array<std::string_view, 3> kFairConditions = {"晴", "多云", "大部晴朗"};

template <size_t N>
bool OneOf(const std::array<std::string_view, N>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

void SetText(const platform::Ref<platform::Text>& label, const std::string& value) {
  if (platform::Text* text = label.Get()) text->text = value;
}

template <class Item>
std::vector<Item*> ItemsOf(const platform::Node* root, size_t from) {
  std::vector<Item*> items;
  if (!root) return items;
  for (size_t i = from; i < root->ChildCount(); ++i) {
    if (Item* item = root->Child(i)->GetComponent<Item>()) items.push_back(item);
  }
  return items;
}

// Highest and lowest of the temperatures that read as whole numbers.
template <class Entry>
TempRange RangeOf(const std::vector<Entry>& entries, size_t from, std::string Entry::*temperature) {
  std::optional<TempRange> range;
  for (size_t i = from; i < entries.size(); ++i) {
    const std::optional<int> value = ReadWhole(entries[i].*temperature);
    if (!value) continue;
    if (!range) range = TempRange{*value, *value};
    range->high = std::max(range->high, *value);
    range->low = std::min(range->low, *value);
  }
  return range.value_or(TempRange{});
}

platform::PictureRef PictureAt(const std::vector<platform::PictureRef>& pictures, int index) {
  return index >= 0 && static_cast<size_t>(index) < pictures.size() ? pictures[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void WeatherPanel::Awake() {
  _listDay = ItemsOf<WeatherDay>(DayRoot.Get(), 0);
  _listHour = ItemsOf<WeatherHour>(HourRoot.Get(), 1);
  _listDay15 = ItemsOf<Weather15Day>(Day15Root.Get(), 1);
  if (platform::Node* button = btn_Garden.Get()) {
    platform::UIEventListener::Get(button)->OnMouseDown = [this](platform::Node*) { OpenGarden(); };
  }
  if (platform::Node* button = btn_ChangeCity.Get()) {
    platform::UIEventListener::Get(button)->OnMouseDown = [this](platform::Node*) { ChangeCity(); };
  }
}

void WeatherPanel::Start() {
  StartSequence("InitWeather", InitWeather());
  if (platform::Node* root = BubbleRoot.Get()) {
    if (BubbleManager* bubbles = root->GetComponent<BubbleManager>()) bubbles->InitBubble();
  }
  platform::SetActive(Guide_Weather, !SaveDataCom::Instance().WeatherGuide);
  // A press can land between the screen's creation and this first frame:
  // the screen it chose stays on show.
  ApplyShownScreen();
}

void WeatherPanel::ReInitWeather() { StartSequence("InitWeather", InitWeather()); }

platform::Sequence WeatherPanel::InitWeather() {
  platform::SetActive(LoadImage, true);
  if (TemptureLine* line = Line.Get()) line->GetNode()->SetActive(false);
  if (TemptureLine15Day* line = Line15Day.Get()) line->GetNode()->SetActive(false);
  if (const std::optional<std::string>& city = SaveDataCom::Instance().NowCity) SetText(text_CityName, *city);
  ShowLifeIndices();
  co_await platform::Until([] {
    const WeatherGetter* getter = WeatherGetter::Instance();
    return getter->Received15D && getter->ReceivedAir && getter->Received24H;
  });
  platform::SetActive(LoadImage, false);
  // The first start learns the city while the records are fetched.
  if (const std::optional<std::string>& city = SaveDataCom::Instance().NowCity) SetText(text_CityName, *city);
  // The client restores its cached records after this screen's first look
  // at them, and a fresh life answer may come after the others.
  StartSequence("LifeIndices", ShowLifeIndicesWhenReceived());
  DrawRecords();
  // The curves read the points' new positions when they are shown.
  co_await platform::EndOfFrame();
  if (TemptureLine* line = Line.Get()) line->GetNode()->SetActive(true);
  if (TemptureLine15Day* line = Line15Day.Get()) line->GetNode()->SetActive(true);
}

platform::Sequence WeatherPanel::ShowLifeIndicesWhenReceived() {
  co_await platform::Until([] { return WeatherGetter::Instance()->ReceivedLife.has_value(); });
  ShowLifeIndices();
}

void WeatherPanel::ShowLifeIndices() {
  static const std::array<std::pair<std::string_view, platform::Ref<platform::Text> WeatherPanel::*>, 4> kIndices = {{
      {"感冒指数", &WeatherPanel::text_Cold},
      {"钓鱼指数", &WeatherPanel::text_Fishing},
      {"洗车指数", &WeatherPanel::text_Car},
      {"紫外线指数", &WeatherPanel::text_Sun},
  }};
  for (const auto& [name, label] : kIndices) SetText(this->*label, kMissing);
  const std::optional<ReceiveLife>& life = WeatherGetter::Instance()->ReceivedLife;
  if (!life || !life->data || !life->data->liveIndex) return;
  for (const LiveInfos& entry : life->data->liveIndex->Date) {
    for (const auto& [name, label] : kIndices) {
      if (entry.name == name) SetText(this->*label, entry.status);
    }
  }
}

void WeatherPanel::DrawRecords() {
  const WeatherGetter& getter = *WeatherGetter::Instance();
  static const std::vector<HourData> kNoHours;
  static const std::vector<DayData> kNoDays;
  const std::vector<HourData>& hourly = getter.Received24H->data ? getter.Received24H->data->hourly : kNoHours;
  const std::vector<DayData>& forecast = getter.Received15D->data ? getter.Received15D->data->forecast : kNoDays;

  if (hourly.size() > 1) {
    const HourData& now = hourly[1];
    SetText(text_Temp, now.temp + "°");
    SetText(text_Weather, now.condition);
    SetText(text_Detail, GetWindDir(now.windDir) + " " + now.windlevel + "级 湿度" + now.humidity + "% ");
    SetBG(now.condition);
  } else {
    SetText(text_Temp, kMissing);
    SetText(text_Weather, kMissing);
    SetText(text_Detail, kMissing);
    SetBG("");
  }

  std::optional<int> aqi;
  if (getter.ReceivedAir->data && getter.ReceivedAir->data->aqi) aqi = ReadWhole(getter.ReceivedAir->data->aqi->value);
  std::string gradeText = kMissing;
  platform::PictureRef gradeBar;
  if (aqi) {
    const AirGrade grade = GetAirGrade(*aqi);
    gradeText = grade.text;
    gradeBar = PictureAt(PolutionHeng, grade.index);
    if (platform::Image* leaf = PolutionL.Get()) leaf->sprite = PictureAt(PolutionLeaf, grade.index);
    SetText(text_polution, grade.text + std::to_string(*aqi));
  } else {
    SetText(text_polution, kMissing);
  }

  const TempRange hourRange = RangeOf(hourly, 0, &HourData::temp);
  for (size_t i = 0; i < _listHour.size() && i < hourly.size(); ++i) {
    _listHour[i]->Init(hourly[i], hourRange, gradeText, gradeBar, *this);
  }
  for (size_t i = 0; i < _listDay.size() && i + 1 < forecast.size(); ++i) {
    _listDay[i]->Init(forecast[i + 1], static_cast<int>(i) + 1, *this);
  }
  const TempRange dayRange = RangeOf(forecast, 1, &DayData::tempDay);
  const TempRange nightRange = RangeOf(forecast, 1, &DayData::tempNight);
  for (size_t i = 0; i < _listDay15.size() && i + 1 < forecast.size(); ++i) {
    _listDay15[i]->Init(forecast[i + 1], static_cast<int>(i) + 1, dayRange, nightRange, *this);
  }
}

void WeatherPanel::SetBG(const std::string& condition) {
  const bool daytime = WeatherGetter::Instance()->IsDayTime;
  if (!daytime) {
    platform::SetActive(Day, false);
    platform::SetActive(Night, true);
  }
  platform::SetActive(Rain, false);
  // The crossing picture of an earlier drawing stops; fair weather starts it again.
  if (platform::Node* train = Train.Get()) {
    platform::Tween::KillTweensOf(train);
    train->SetActive(false);
  }
  if (CloudManager* clouds = Cloud.Get()) {
    clouds->GetNode()->SetActive(true);
    clouds->SetCloutLv(CloudType::晴);
  }
  if (OneOf(kRainConditions, condition)) platform::SetActive(Rain, true);
  if (OneOf(kFairConditions, condition)) {
    if (daytime) {
      platform::SetActive(Day, true);
      platform::SetActive(Night, false);
    }
    if (platform::Node* train = Train.Get()) {
      train->SetActive(true);
      platform::TweenSequence::Create()
          .AppendCallback([train] { train->rect.anchoredPosition.x = 50; })
          .Append(platform::Tween::AnchorPosX(train, -2000, 6))
          .AppendInterval(3)
          .SetLoops(-1)
          .SetTarget(train);
    }
  }
}

void WeatherPanel::OpenGarden() {
  ComAudio::Instance()->PlaySound(AudioType::Click, 1.0f);
  if (platform::Node* guide = Guide_Weather.Get(); guide && guide->ActiveSelf()) {
    guide->SetActive(false);
    SaveDataCom::Instance().WeatherGuide = true;
  }
  ShowGarden(true);
}

void WeatherPanel::CloseGarden() { ShowGarden(false); }

void WeatherPanel::TakeGarden(platform::Node* garden) {
  GardenPanel = garden;
  // A weather screen switched off runs nothing, so it leaves the garden alone.
  if (GetNode()->ActiveInHierarchy()) ApplyShownScreen();
}

void WeatherPanel::ShowGarden(bool garden) {
  // Without a garden to go to the weather stays: never an empty window.
  gardenOnShow_ = garden && GardenPanel.Get();
  ApplyShownScreen();
}

// One of the two screens is on show; the other is neither drawn nor touched,
// and both keep running. The garden's showing runs its own steps, which may
// already ask for the weather again: the screen is read back after them, so
// the last request decides and one screen is always on show.
void WeatherPanel::ApplyShownScreen() {
  if (platform::Node* node = GardenPanel.Get()) node->SetShown(gardenOnShow_);
  GetNode()->SetShown(!gardenOnShow_);
}

void WeatherPanel::ChangeCity() {
  if (SelectCity* select = ChangeCityPanel.Get()) select->GetNode()->SetActive(true);
}

platform::PictureRef WeatherPanel::GetWeatherIcon(const std::string& id) {
  if (auto known = _weatherIcon.find(id); known != _weatherIcon.end()) return known->second;
  platform::PictureRef picture;
  // Ids come from the service: only digits name a packaged icon, so an
  // answer cannot point the loader at another file.
  const bool digits = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits) try {
      picture = platform::LoadPicture("Icon/" + id);
    } catch (const platform::ResourceError&) {
      // Remembered as none, so a missing icon is looked for once.
    }
  _weatherIcon[id] = picture;
  return picture;
}

}  // namespace game
