// The city selection over the weather screen, against the stand-in weather
// service served in-process on an ephemeral port: province → city →
// district stores the city, forces a fetch of every kind for it and redraws
// the screen; closing without a change fetches nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/settings.h"
#include "platform/ui/ui_event_listener.h"
#include "scene/weather_scene_fixture.h"
#include "support/city_table_position.h"
#include "tools/weather-standin/city_table.h"
#include "tools/weather-standin/query_kind.h"
#include "tools/weather-standin/standin_server.h"
#include "weather/select_city.h"

namespace game::scene {
namespace {

// Ends with a slash, so list and button names can be appended directly.
constexpr const char* kCards = "Canvas/WeatherPanel/SelectCity/Card/";

using testsupport::Locate;
using TablePosition = testsupport::CityTablePosition;

// Unlike the other screen tests, these run an enabled weather client that fetches over HTTP, so
// records arrive some frames after they are asked for. SetUp returns once the first set is drawn.
class SelectCityTest : public WeatherSceneTest {
 protected:
  // The order matters: the base prepares the data root that the city table is read from, the
  // server must be bound before its port can go into the settings, and settings and saved city
  // must be in place before the client node is created.
  void SetUp() override {
    WeatherSceneTest::SetUp();
    weatherstandin::StandinConfig config;
    // Port 0 lets the system choose a free port, which Bind reports below, so parallel runs do not
    // collide.
    config.port = 0;
    // Taken from the settings in force. The copy made below changes just the two base addresses,
    // so client and server keep the same keys.
    config.keys = weatherstandin::ServiceKeysFrom(game::Settings::Current());
    config.cities = weatherstandin::CityTable::Load(*platform::Resources::Find("Data/CityId"));
    config.quiet = true;
    server_ = std::make_unique<weatherstandin::StandinServer>(std::move(config));
    const int port = server_->Bind();
    // Binding is done on this thread, so the port is already taken when the first request goes
    // out. The lambda uses this, so the thread must be joined before the fixture goes away.
    serving_ = std::thread([this] { server_->Serve(); });
    previousSettings_ = game::Settings::Current();
    game::Settings settings = previousSettings_;
    settings.weather.base_url = "http://127.0.0.1:" + std::to_string(port);
    settings.iplocation.base_url = settings.weather.base_url;
    game::Settings::SetCurrent(settings);

    SaveDataCom& save = SaveDataCom::Instance();
    // The client does not exist yet, so the position is looked up in a table loaded for this
    // purpose.
    start_ = Locate(LoadCityIDDic(), "北京市", "市辖区", "东城区");
    save.NowCityId = start_.id;
    save.NowCity = "东城区";
    platform::Node::Create("WeatherGetter")->AddComponent<WeatherGetter>();
    panel_ = &OpenScreen();
    ASSERT_TRUE(WaitForAnswers([this] { return !panel_->LoadImage.Get()->ActiveSelf(); }));
  }
  void TearDown() override {
    // The base goes first, so the client is destroyed while its server is still running. Stop has
    // to come before join, which would otherwise wait for a Serve that does not end.
    WeatherSceneTest::TearDown();
    game::Settings::SetCurrent(previousSettings_);
    server_->Stop();
    serving_.join();
  }

  // Frames run far faster than virtual time passes, and the answers come over
  // real sockets: the wait is counted on the wall clock, with a short pause a
  // frame, so a loaded machine does not run out of frames first.
  bool WaitForAnswers(const std::function<bool()>& arrived) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested before the first frame and before the deadline, so an answer that is
    // already there costs nothing and one that came with the last frame still counts.
    while (!arrived()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      driver_->Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  SelectCity& Overlay() { return *panel_->ChangeCityPanel.Get(); }
  // List items are named by their zero-based index, so a position from the city table is also the
  // name of the button to click.
  static std::string Item(const char* list, const char* root, size_t index) {
    return std::string(kCards) + list + "/" + root + "/" + std::to_string(index);
  }

  std::unique_ptr<weatherstandin::StandinServer> server_;
  std::thread serving_;
  game::Settings previousSettings_;
  TablePosition start_;
  // Not owned: the panel lives in the scene and is gone once the base TearDown has run.
  WeatherPanel* panel_ = nullptr;
};

TEST_F(SelectCityTest, PickingADistrictFetchesItsWeatherAndRedraws) {
  EXPECT_EQ(TextOf(panel_->text_CityName), "东城区");
  driver_->Click("Canvas/WeatherPanel/Top/btn_ChangeCity");
  ASSERT_TRUE(Overlay().GetNode()->ActiveSelf());
  EXPECT_EQ(TextOf(Overlay().text_NowCity), "东城区");
  EXPECT_FALSE(Overlay().SceondCity.Get()->ActiveSelf());
  EXPECT_FALSE(Overlay().ThirdCity.Get()->ActiveSelf());
  const CityIDDic& table = WeatherGetter::Instance()->IdDic;
  EXPECT_EQ(Overlay().ProvinceRoot.Get()->ChildCount(), table.ProvinceKeyList.size());

  const TablePosition target = Locate(table, "广东省", "广州市", "天河区");
  driver_->Click(Item("Provinces", "ProvinceRoot", target.province));
  ASSERT_TRUE(Overlay().SceondCity.Get()->ActiveSelf());
  const SecondCityDic& cities = table.SecondCityList[target.province];
  // The children follow the order of the key list; clicking by table index relies on this.
  EXPECT_EQ(TextOf(Overlay().SecRoot.Get()->Child(target.city)->GetComponent<SecondCity>()->text_Name),
            cities.SecondCityKeyList[target.city]);
  driver_->Click(Item("SceondCity", "SecRoot", target.city));
  ASSERT_TRUE(Overlay().ThirdCity.Get()->ActiveSelf());
  const ThirdCityDic& districts = cities.ThirdCityDic[target.city];
  size_t shown = 0;
  // Counts active children, not all of them, so items that are present but hidden do not disturb
  // the comparison with the table.
  for (const auto& child : Overlay().ThirdRoot.Get()->Children()) shown += child->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, districts.ThirdCityKeyList.size());

  // The screen as the pick leaves it: the click's own frame may already
  // bring the stand-in's answers.
  platform::Node* district =
      driver_->Require(Item("ThirdCity", "ThirdRoot", target.district)).GetComponent<ThirdCity>()->btn.Get();
  platform::UIEventListener* listener = platform::UIEventListener::Get(district);
  bool waitingAtPick = false;
  bool emptiedAtPick = false;
  // The capture copies the present handler before the assignment replaces it. The wrapper runs
  // that handler first and then notes the state within the same click, before a later step can
  // deliver an answer.
  listener->OnClick = [this, pick = listener->OnClick, &waitingAtPick, &emptiedAtPick](platform::Node* node) {
    pick(node);
    waitingAtPick = Overlay().NetWait.Get()->ActiveSelf();
    emptiedAtPick = !WeatherGetter::Instance()->Received24H;
  };
  driver_->Click(Item("ThirdCity", "ThirdRoot", target.district));
  // The choice is saved by the click itself, ahead of the wait for answers.
  EXPECT_EQ(SaveDataCom::Instance().NowCityId, target.id);
  EXPECT_EQ(SaveDataCom::Instance().NowCity, "天河区");
  // The caches were fresh, so only a forced fetch empties the records and asks again.
  EXPECT_TRUE(waitingAtPick);
  EXPECT_TRUE(emptiedAtPick);

  // The overlay closes by itself when the new records are in; no further click is made.
  ASSERT_TRUE(WaitForAnswers([this] { return !Overlay().GetNode()->ActiveSelf(); }));
  const WeatherGetter& getter = *WeatherGetter::Instance();
  // Each answer names its city, so these three checks show that every kind was fetched anew for
  // the picked district.
  EXPECT_EQ(getter.Received24H->data->city->name, "天河区");
  EXPECT_EQ(getter.Received15D->data->city->name, "天河区");
  EXPECT_EQ(getter.ReceivedAir->data->city->name, "天河区");
  driver_->Frames(3);
  EXPECT_EQ(TextOf(panel_->text_CityName), "天河区");
  EXPECT_EQ(TextOf(panel_->text_Temp), getter.Received24H->data->hourly[1].temp + "°");
  // The answer is also cached in the save. If it were missing, value_or makes this check fail
  // instead of throwing.
  EXPECT_NE(SaveDataCom::Instance().Weather24H.value_or("").find("天河区"), std::string::npos);
}

TEST_F(SelectCityTest, ClosingWithoutAChangeFetchesNothing) {
  driver_->Click("Canvas/WeatherPanel/Top/btn_ChangeCity");
  // Opening a province is just browsing; without a picked district the saved city stays as it is.
  driver_->Click(Item("Provinces", "ProvinceRoot", 3));
  driver_->Click(std::string(kCards) + "btn_Close");
  EXPECT_FALSE(Overlay().GetNode()->ActiveSelf());
  EXPECT_FALSE(Overlay().NetWait.Get()->ActiveSelf());
  // A forced fetch empties the records at once, as the test above shows, so a record that is still
  // present means none was started.
  EXPECT_TRUE(WeatherGetter::Instance()->Received24H) << "no fetch emptied the records";
  EXPECT_EQ(SaveDataCom::Instance().NowCityId, start_.id);

  // Picking the current district again is no change either.
  driver_->Click("Canvas/WeatherPanel/Top/btn_ChangeCity");
  EXPECT_FALSE(Overlay().SceondCity.Get()->ActiveSelf()) << "lists are hidden on every showing";
  driver_->Click(Item("Provinces", "ProvinceRoot", start_.province));
  driver_->Click(Item("SceondCity", "SecRoot", start_.city));
  driver_->Click(Item("ThirdCity", "ThirdRoot", start_.district));
  // Checked without waiting for answers: picking the saved district closes the overlay right away.
  EXPECT_FALSE(Overlay().GetNode()->ActiveSelf());
  EXPECT_TRUE(WeatherGetter::Instance()->Received24H);
}

}  // namespace
}  // namespace game::scene
