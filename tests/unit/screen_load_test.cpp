// Screen changes: background loading with held activation, what goes and
// what stays, failures that keep the old screen, packaged layouts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/res/template.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::HasSubstr;
using ::testing::Not;

// Starts each test on the screen "Home" with one root, OldRoot, and a survivor node, Kept, beside
// it, so a test can tell what a screen change removes from what it leaves. The screen callbacks
// write to the same log as the component callbacks, so one list shows the order of both.
class ScreenLoading : public RuntimeFixture {
 protected:
  void SetUp() override {
    scenes().RegisterScreen("Home", [] {
      ScreenRecipe recipe;
      recipe.parts.push_back({1, [] { return Detached("OldRoot", {"Old"}); }});
      return recipe;
    });
    scenes().OnSceneUnloaded([](const std::string& name) { CallLog::Entries().push_back("unloaded " + name); });
    scenes().OnSceneLoaded([](const std::string& name) { CallLog::Entries().push_back("loaded " + name); });
    // The load takes effect during a frame, so OldRoot can only be looked up after the Step that
    // follows.
    scenes().LoadScene("Home");
    Step();
    old_root_ = scenes().FindNode("OldRoot");
    kept_ = MakeLogged("Kept", {"K"});
    // A survivor is not counted among the active screen's roots, which is why RootNames does not
    // show Kept after a change.
    scenes().MarkSurvivor(kept_.Get());
    // This second frame gets Kept's Start over with, and TakeLog then drops everything logged so
    // far. The logs compared in the tests therefore begin with plain updates.
    Step();
    TakeLog();
  }

  // Parts that each take longer than a frame's build budget, so one is built a frame.
  void RegisterSlowScreen(const std::string& name, std::vector<size_t> weights) {
    // The weights are captured by value because the recipe function runs later, when the screen is
    // loaded and this call has long returned.
    scenes().RegisterScreen(name, [weights] {
      ScreenRecipe recipe;
      for (size_t i = 0; i < weights.size(); ++i) {
        // The weight is the part's share of the progress, not of the time: each part sleeps
        // equally long. The index is captured by value since the loop is over when the part is
        // built.
        recipe.parts.push_back({weights[i], [i] {
                                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                  const std::string label = "P" + std::to_string(i + 1);
                                  return Detached(label, {label.c_str()});
                                }});
      }
      return recipe;
    });
  }

  // Names of the active screen's roots in their stored order, so tests can check that parts are
  // attached in the order of the recipe.
  std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (const auto& root : scenes().ActiveScene().Roots()) names.push_back(root->name);
    return names;
  }

  // These references turn false once their node is destroyed, which is how the tests see whether
  // OldRoot and Kept outlived a change.
  Ref<Node> old_root_;
  Ref<Node> kept_;
};

// Building counts for the first 0.9 of the progress, shared out by weight. With weights 1, 1 and 2
// of 4 the frames give 0.9 * 1/4 = 0.225, 0.9 * 2/4 = 0.45 and 0.9. The last tenth comes only with
// activation.
TEST_F(ScreenLoading, HeldLoadStaysAtNinetyPercentUntilAllowed) {
  RegisterSlowScreen("Level", {1, 1, 2});
  auto load = scenes().LoadSceneAsync("Level");
  load->SetAllowActivation(false);
  EXPECT_EQ(load->Progress(), 0);

  std::vector<float> progress;
  // Three frames build the parts and three more show that a finished load stays held for as long
  // as activation is off.
  for (int frame = 0; frame < 6; ++frame) {
    Step();
    progress.push_back(load->Progress());
    EXPECT_FALSE(load->IsDone());
  }

  EXPECT_THAT(progress,
              ElementsAre(FloatEq(0.225f), FloatEq(0.45f), FloatEq(0.9f), FloatEq(0.9f), FloatEq(0.9f), FloatEq(0.9f)));
  EXPECT_EQ(scenes().ActiveScene().Name(), "Home");
  EXPECT_TRUE(old_root_);
  // Taking the log here also empties it, so the exact comparison below covers just the frame that
  // activates the screen.
  EXPECT_THAT(TakeLog(), Not(Contains("P1.Awake"))) << "built parts are not attached while held";

  load->SetAllowActivation(true);
  Step();

  EXPECT_TRUE(load->IsDone());
  EXPECT_FALSE(load->Failed());
  EXPECT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(scenes().ActiveScene().Name(), "Level");
  EXPECT_FALSE(old_root_);
  EXPECT_TRUE(kept_);
  EXPECT_THAT(RootNames(), ElementsAre("P1", "P2", "P3"));
  // The old screen still gets its whole frame, LateUpdate included. Only then is it torn down and
  // reported as unloaded, and the new parts wake one by one in recipe order before "loaded" is
  // reported.
  EXPECT_THAT(TakeLog(), ElementsAre("K.Update", "Old.Update", "K.LateUpdate", "Old.LateUpdate",  //
                                     "Old.OnDisable", "Old.OnDestroy", "unloaded Home",           //
                                     "P1.Awake", "P1.OnEnable", "P2.Awake", "P2.OnEnable", "P3.Awake", "P3.OnEnable",
                                     "loaded Level"));
  Step();
  // Start waits for the frame after activation and runs for all the new parts before the first
  // Update. Kept updates ahead of them because it was there first.
  EXPECT_THAT(TakeLog(), ElementsAre("P1.Start", "P2.Start", "P3.Start", "K.Update", "P1.Update", "P2.Update",
                                     "P3.Update", "K.LateUpdate", "P1.LateUpdate", "P2.LateUpdate", "P3.LateUpdate"));
}

// Without a hold, the frame that builds the last part also activates the screen, so 0.9 is never
// seen: weight 2 of 3 gives 0.9 * 2/3 = 0.6, and the next frame gives 1.
TEST_F(ScreenLoading, AllowedLoadSwitchesInTheFrameItsLastPartIsBuilt) {
  RegisterSlowScreen("Level", {2, 1});
  auto load = scenes().LoadSceneAsync("Level");

  Step();
  EXPECT_THAT(load->Progress(), FloatEq(0.6f));
  EXPECT_EQ(scenes().ActiveScene().Name(), "Home");
  Step();

  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(scenes().ActiveScene().Name(), "Level");
}

// A fixed number of parts a frame, however long each takes (or how fast the
// machine is): the same frames on every run.
TEST_F(ScreenLoading, APartsPerFrameLimitReplacesTheTimeBudget) {
  // Under the time budget these slow parts would come one a frame. With the limit of two, five
  // equal parts give 0.9 * 2/5 = 0.36, then 0.9 * 4/5 = 0.72, and the one part left completes 0.9.
  scenes().SetPartsPerFrame(2);
  RegisterSlowScreen("Level", {1, 1, 1, 1, 1});
  auto load = scenes().LoadSceneAsync("Level");
  load->SetAllowActivation(false);
  std::vector<float> progress;
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    progress.push_back(load->Progress());
  }
  EXPECT_THAT(progress, ElementsAre(FloatEq(0.36f), FloatEq(0.72f), FloatEq(0.9f)));
}

// The refused call throws at the caller and leaves the running load untouched: its two parts still
// take two frames, after which it is done.
TEST_F(ScreenLoading, SecondLoadWhileOneIsRunningIsAProgrammingError) {
  RegisterSlowScreen("Level", {1, 1});
  auto load = scenes().LoadSceneAsync("Level");

  EXPECT_THROW(scenes().LoadSceneAsync("Home"), ProgrammingError);
  Step(2);
  EXPECT_TRUE(load->IsDone());
}

TEST_F(ScreenLoading, LoadSceneByNameFromAPackagedLayout) {
  WriteData("Layouts/Level.json", R"({ "roots": [
    { "name": "Board", "components": [ { "type": "CallLog", "fields": { "label": "B" } } ],
      "children": [ { "name": "Slot", "components": [ { "type": "CallLog", "fields": { "label": "S" } } ] } ] },
    { "name": "Hud", "components": [ { "type": "CallLog", "fields": { "label": "H" } } ] } ] })");
  // Lets a screen nobody registered be found by name as Layouts/<name>.json.
  InstallPackagedScreens(scenes());
  CallLog* old = old_root_->GetComponent<CallLog>();
  old_root_->AddComponent<CallLog>()->label = "Old2";
  Step();  // starts Old2
  // Asks for the change in the middle of the frame's updates, to show that the components after
  // this one still get theirs on the old screen.
  old->on_update = [this](CallLog& self) {
    scenes().LoadScene("Level");
    self.on_update = nullptr;
  };
  TakeLog();

  Step();

  EXPECT_EQ(scenes().ActiveScene().Name(), "Level");
  EXPECT_THAT(RootNames(), ElementsAre("Board", "Hud"));
  // An ASSERT, because the next line dereferences the node found.
  ASSERT_NE(scenes().FindNode("Board/Slot"), nullptr);
  EXPECT_EQ(scenes().FindNode("Board/Slot")->GetComponent<CallLog>()->label, "S");
  // On unloading, both components of OldRoot are disabled before either is destroyed. On loading,
  // a parent wakes before its child, and the child before the next root.
  EXPECT_THAT(TakeLog(),
              ElementsAre("K.Update", "Old.Update", "Old2.Update",              // the frame goes on
                          "K.LateUpdate", "Old.LateUpdate", "Old2.LateUpdate",  //
                          "Old.OnDisable", "Old2.OnDisable", "Old.OnDestroy", "Old2.OnDestroy", "unloaded Home",
                          "B.Awake", "B.OnEnable", "S.Awake", "S.OnEnable", "H.Awake", "H.OnEnable", "loaded Level"));
}

struct BadScreen {
  const char* label;
  const char* layout;   // Layouts/Broken.json, or none
  const char* message;  // part of the report
};

// GoogleTest prints a failing parameter through this, showing the label instead of raw bytes.
void PrintTo(const BadScreen& c, std::ostream* out) { *out << c.label; }

class BadScreenLoading : public ScreenLoading, public ::testing::WithParamInterface<BadScreen> {};

// Runs each broken layout through both ways of loading. Either way the failure must be reported,
// the old screen must stay active and nothing half built may remain.
TEST_P(BadScreenLoading, FailsAndLeavesTheOldScreen) {
  // A null layout writes no file, which makes the missing file case.
  if (GetParam().layout) WriteData("Layouts/Broken.json", GetParam().layout);
  InstallPackagedScreens(scenes());
  WriteData("Layouts/Good.json", R"({ "roots": [ { "name": "Fine" } ] })");

  for (bool in_background : {true, false}) {
    SCOPED_TRACE(in_background ? "LoadSceneAsync" : "LoadScene");
    // Counted before the load begins, so that any node of the broken screen still alive afterwards
    // shows up as a difference.
    const uint32_t live = handles::LiveCount();
    // Capturing starts before the load call, since a failure may be reported by the call itself
    // and not just in a later frame.
    testing::internal::CaptureStderr();
    std::shared_ptr<ScreenLoad> load;
    if (in_background) {
      load = scenes().LoadSceneAsync("Broken");
    } else {
      scenes().LoadScene("Broken");
    }
    Step(3);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_THAT(errors, HasSubstr("error: loading screen \"Broken\": "));
    EXPECT_THAT(errors, HasSubstr(GetParam().message));
    // LoadScene hands back nothing to ask, so for it only the report and the state of the screens
    // are checked.
    if (load) {
      EXPECT_TRUE(load->Failed());
      EXPECT_FALSE(load->IsDone());
    }
    EXPECT_EQ(scenes().ActiveScene().Name(), "Home");
    EXPECT_TRUE(old_root_);
    EXPECT_TRUE(kept_);
    EXPECT_EQ(handles::LiveCount(), live) << "what was built of the broken screen is freed";
    // Fine is the valid first root of the bad template; it must not turn up although only its
    // sibling is at fault.
    EXPECT_EQ(scenes().FindNode("Fine"), nullptr);
  }

  // A failed load does not block the next one, even in the same frame.
  scenes().LoadScene("Broken");
  scenes().LoadScene("Good");
  testing::internal::CaptureStderr();
  Step();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(scenes().ActiveScene().Name(), "Good");
}

// The cases fail at different depths: an unknown component in a nested node, valid JSON without
// the needed list, text that does not parse, and no file at all. The nested one also checks that
// the report gives the node's path, Bad/Child.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BadScreenLoading,
    ::testing::Values(BadScreen{"bad template",
                                R"({ "roots": [ { "name": "Fine" },
                                  { "name": "Bad", "children": [ { "name": "Child", "components": [ { "type": "Nope" } ] } ] } ] })",
                                "Layouts/Broken.json: node \"Bad/Child\": component \"Nope\": unknown component type"},
                      BadScreen{"no roots", R"({ "nodes": [] })",
                                "Layouts/Broken.json: a screen file needs a \"roots\" list"},
                      BadScreen{"malformed file", R"({ "roots": [ )", "Layouts/Broken.json"},
                      BadScreen{"missing file", nullptr, "no screen \"Broken\": Layouts/Broken not found"}),
    [](const auto& info) {
      std::string name;
      // Test names may hold only letters, digits and underscores, so "bad template" becomes
      // "bad_template". The cast keeps isalnum from getting a negative value, which is undefined.
      for (char ch : std::string(info.param.label)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// No packaged screens are installed here, so the name has nowhere to be looked up. Capturing ends
// before any frame runs: the failure is reported within the call, which still returns a load that
// can be asked.
TEST_F(ScreenLoading, UnknownScreenWithoutAProviderIsReported) {
  testing::internal::CaptureStderr();
  auto load = scenes().LoadSceneAsync("Nowhere");
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_THAT(errors, HasSubstr("error: loading screen \"Nowhere\": no screen named \"Nowhere\""));
  EXPECT_TRUE(load->Failed());
  Step();
  EXPECT_EQ(scenes().ActiveScene().Name(), "Home");
  EXPECT_TRUE(old_root_);
}

}  // namespace
}  // namespace platform
