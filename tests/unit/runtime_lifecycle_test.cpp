// Order of the component calls: attach, Start, the frame steps, activity
// toggles, focus, quit and shutdown.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/res/template.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/sequence.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Lifecycle = RuntimeFixture;

// Picks a component by label, since one node may carry several. The result is null when no label
// matches, and the tests use it unchecked, so the label must be on that node.
CallLog* LogOf(const Node& node, std::string_view label) {
  for (CallLog* each : node.GetComponents<CallLog>()) {
    if (each->label == label) return each;
  }
  return nullptr;
}

// Awake and OnEnable alternate component by component instead of running as two passes over the
// tree. R2 is disabled in the template: it is awoken but not enabled, and so gets no Start or
// Update. In the frame, by contrast, Start, Update and LateUpdate each pass over the whole tree
// before the next begins.
TEST_F(Lifecycle, TemplateAttachAwakesThenEnablesEachComponentInPreOrder) {
  const Template tree("Tree", "tree.json", nlohmann::json::parse(R"({
    "name": "Root",
    "components": [ { "type": "CallLog", "fields": { "label": "R1" } },
                    { "type": "CallLog", "enabled": false, "fields": { "label": "R2" } },
                    { "type": "CallLog", "fields": { "label": "R3" } } ],
    "children": [
      { "name": "A", "components": [ { "type": "CallLog", "fields": { "label": "A" } } ],
        "children": [ { "name": "A1", "components": [ { "type": "CallLog", "fields": { "label": "A1" } } ] } ] },
      { "name": "B", "components": [ { "type": "CallLog", "fields": { "label": "B" } } ] } ] })"));

  Instantiate(tree);

  EXPECT_THAT(TakeLog(), ElementsAre("R1.Awake", "R1.OnEnable", "R2.Awake", "R3.Awake", "R3.OnEnable", "A.Awake",
                                     "A.OnEnable", "A1.Awake", "A1.OnEnable", "B.Awake", "B.OnEnable"));
  Step();
  EXPECT_THAT(TakeLog(),
              ElementsAre("R1.Start", "R3.Start", "A.Start", "A1.Start", "B.Start",       //
                          "R1.Update", "R3.Update", "A.Update", "A1.Update", "B.Update",  //
                          "R1.LateUpdate", "R3.LateUpdate", "A.LateUpdate", "A1.LateUpdate", "B.LateUpdate"));
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdate) {
  MakeLogged("Root", {"R"});
  TakeLog();

  Step(2);

  EXPECT_THAT(TakeLog(), ElementsAre("R.Start", "R.Update", "R.LateUpdate", "R.Update", "R.LateUpdate"));
}

TEST_F(Lifecycle, ComponentMadeDuringUpdateStartsNextFrame) {
  Node* root = MakeLogged("Root", {"R"});
  bool made = false;
  LogOf(*root, "R")->on_update = [&](CallLog&) {
    // exchange returns the old value, so only the first Update makes a node; later frames return
    // here.
    if (std::exchange(made, true)) return;
    MakeLogged("Late", {"N"});
  };
  TakeLog();

  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("R.Start", "R.Update", "N.Awake", "N.OnEnable", "R.LateUpdate"))
      << "a component made during Update gets no Start, Update or LateUpdate in that frame";
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("N.Start", "R.Update", "N.Update", "R.LateUpdate", "N.LateUpdate"));
}

TEST_F(Lifecycle, ComponentMadeDuringStartStartsInTheSamePass) {
  Node* root = MakeLogged("Root", {"R"});
  // The start pass takes in components that appear while it runs, so N starts before the first
  // Update and takes part in the whole frame. Made during Update instead, as in the test above, it
  // would have to wait for the next one.
  LogOf(*root, "R")->on_start = [&](CallLog&) { MakeLogged("Early", {"N"}); };
  TakeLog();

  Step();

  EXPECT_THAT(TakeLog(), ElementsAre("R.Start", "N.Awake", "N.OnEnable", "N.Start", "R.Update", "N.Update",
                                     "R.LateUpdate", "N.LateUpdate"));
}

TEST_F(Lifecycle, ComponentAddedDuringAwakeIsAwokenAtOnce) {
  auto root = Detached("Root", {"R"});
  // AddComponent runs Awake and OnEnable before it returns, and the label is assigned only after
  // that. Without a label the entries carry the node's name, hence Root.Awake and Root.OnEnable
  // for the added component.
  LogOf(*root, "R")->on_awake = [](CallLog& self) { self.GetNode()->AddComponent<CallLog>()->label = "Added"; };

  Attach(std::move(root));

  // The added component is called while R's Awake runs, before its label is set,
  // and so is enabled (and started) before R.
  EXPECT_THAT(TakeLog(), ElementsAre("R.Awake", "Root.Awake", "Root.OnEnable", "R.OnEnable"));
  Step();
  // Start follows the order of enabling, so Added comes first. Update and LateUpdate follow the
  // order on the node, where R comes first.
  EXPECT_THAT(TakeLog(),
              ElementsAre("Added.Start", "R.Start", "R.Update", "Added.Update", "R.LateUpdate", "Added.LateUpdate"));
}

TEST_F(Lifecycle, InactiveNodeIsNotAwokenUntilActivated) {
  auto root = Detached("Root", {"R"});
  auto hidden = Detached("Hidden", {"H"});
  hidden->AddChild(Detached("Inner", {"I"}));
  hidden->SetActive(false);
  Node* hidden_node = root->AddChild(std::move(hidden));
  Attach(std::move(root));
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"));

  // Activation awakes and enables the whole subtree at once, Inner included, but Start waits for
  // the next frame. There R, which has already started, only updates.
  hidden_node->SetActive(true);
  EXPECT_THAT(TakeLog(), ElementsAre("H.Awake", "H.OnEnable", "I.Awake", "I.OnEnable"));
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("H.Start", "I.Start", "R.Update", "H.Update", "I.Update", "R.LateUpdate",
                                     "H.LateUpdate", "I.LateUpdate"));
}

TEST_F(Lifecycle, ChildrenMovedOutDuringAwakeDoNotHideTheirSiblings) {
  auto root = Detached("Root", {"R"});
  auto first = Detached("A", {"A"});
  // A moves itself and C out while Root's children are being awoken, so the list shrinks from A,
  // B, C, D to B, D in the middle of the walk. Each of the four must still be awoken exactly once
  // and in the original order, with C in its old place after B.
  first->GetComponent<CallLog>()->on_awake = [this](CallLog& self) {
    self.GetNode()->SetParent(nullptr);
    scenes().FindNode("Root/C")->SetParent(nullptr);  // not awoken yet
  };
  root->AddChild(std::move(first));
  root->AddChild(Detached("B", {"B"}));
  root->AddChild(Detached("C", {"C"}));
  root->AddChild(Detached("D", {"D"}));

  Attach(std::move(root));

  EXPECT_THAT(TakeLog(), ElementsAre("R.Awake", "R.OnEnable", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",
                                     "C.Awake", "C.OnEnable", "D.Awake", "D.OnEnable"));
}

TEST_F(Lifecycle, ChildMovedOutDuringOnDisableDoesNotHideItsSiblings) {
  Node* root = MakeLogged("Root", {"R"});
  Node* first = MakeLogged("A", {"A"}, root);
  MakeLogged("B", {"B"}, root);
  bool moved = false;
  first->GetComponent<CallLog>()->on_disable = [&](CallLog& self) {
    // Moving A out from under the inactive root makes it active again, so its OnEnable follows its
    // own OnDisable at once. The flag keeps later OnDisable calls from moving it again. B must
    // still be reached although the child list changed during the walk.
    if (!std::exchange(moved, true)) self.GetNode()->SetParent(nullptr);
  };
  TakeLog();

  root->SetActive(false);
  EXPECT_THAT(TakeLog(), ElementsAre("R.OnDisable", "A.OnDisable", "A.OnEnable", "B.OnDisable"));
  // A is no longer a child of Root, so only R and B hear of the reactivation.
  root->SetActive(true);
  EXPECT_THAT(TakeLog(), ElementsAre("R.OnEnable", "B.OnEnable"));
}

TEST_F(Lifecycle, ActiveChildOfAnInactiveParentWaitsForTheParent) {
  Node* parent = MakeLogged("Parent", {"P"});
  parent->SetActive(false);
  TakeLog();
  // Parent was awoken before it was switched off; Child is attached while it is off and so has not
  // been awoken. On activation P therefore gets only OnEnable, while C gets Awake first.
  Node* child = MakeLogged("Child", {"C"}, parent);
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_FALSE(LogOf(*child, "C")->IsActiveAndEnabled());

  parent->SetActive(true);

  EXPECT_THAT(TakeLog(), ElementsAre("P.OnEnable", "C.Awake", "C.OnEnable"));
  EXPECT_TRUE(LogOf(*child, "C")->IsActiveAndEnabled());
}

TEST_F(Lifecycle, SetActiveTogglesTheSubtreeWithoutAwakingOrStartingAgain) {
  Node* root = MakeLogged("Root", {"R"});
  MakeLogged("Child", {"C"}, root);
  // Uses up the Start calls, so that a second Start after the reactivation would show in the last
  // log.
  Step();
  TakeLog();

  root->SetActive(false);
  EXPECT_THAT(TakeLog(), ElementsAre("R.OnDisable", "C.OnDisable"));
  Step();
  EXPECT_THAT(TakeLog(), IsEmpty()) << "an inactive subtree gets no Update";

  root->SetActive(true);
  EXPECT_THAT(TakeLog(), ElementsAre("R.OnEnable", "C.OnEnable"));
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("R.Update", "C.Update", "R.LateUpdate", "C.LateUpdate"));
}

TEST_F(Lifecycle, AHiddenSubtreeKeepsRunningAndHearsOnlyChangesOfItsOwnShowing) {
  Node* root = MakeLogged("Root", {"R"});
  Node* child = MakeLogged("Child", {"C"}, root);
  Node* apart = MakeLogged("Apart", {"A"}, root);
  apart->SetShown(false);  // hidden on its own: its showing does not follow the root
  Step();
  TakeLog();

  // Showing and activity are separate states: hiding changes ShownInHierarchy but leaves
  // ActiveInHierarchy and the updates alone. Apart was hidden already, so nothing changes for it
  // and A gets no OnHide.
  root->SetShown(false);
  EXPECT_THAT(TakeLog(), ElementsAre("R.OnHide", "C.OnHide"));
  EXPECT_FALSE(child->ShownInHierarchy());
  EXPECT_TRUE(child->ActiveInHierarchy());
  Step();
  EXPECT_THAT(TakeLog(),
              ElementsAre("R.Update", "C.Update", "A.Update", "R.LateUpdate", "C.LateUpdate", "A.LateUpdate"))
      << "hidden nodes keep updating";
  root->SetShown(false);
  EXPECT_THAT(TakeLog(), IsEmpty()) << "no change, no call";

  // Apart's own switch is still off, so showing the root does not bring it back and A gets no
  // OnShow.
  root->SetShown(true);
  EXPECT_THAT(TakeLog(), ElementsAre("R.OnShow", "C.OnShow"));
  EXPECT_FALSE(apart->ShownInHierarchy());

  // The order matters: the root is inactive by the time it is hidden, so only the OnDisable calls
  // appear. Hidden while active, R and C would get OnHide, as above.
  root->SetActive(false);
  root->SetShown(false);
  EXPECT_THAT(TakeLog(), ElementsAre("R.OnDisable", "C.OnDisable", "A.OnDisable")) << "inactive parts hear nothing";
}

TEST_F(Lifecycle, SetEnabledTogglesOneComponent) {
  Node* root = MakeLogged("Root", {"A", "B"});
  Step();
  TakeLog();
  CallLog* b = LogOf(*root, "B");

  b->SetEnabled(false);
  // The second call changes nothing, so it must not produce another OnDisable.
  b->SetEnabled(false);
  EXPECT_THAT(TakeLog(), ElementsAre("B.OnDisable"));
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("A.Update", "A.LateUpdate"));

  // A disabled component stays off through a deactivation and reactivation.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_THAT(TakeLog(), ElementsAre("A.OnDisable", "A.OnEnable"));

  // B started in the first frame, so enabling it again brings OnEnable and updates but no second
  // Start.
  b->SetEnabled(true);
  EXPECT_THAT(TakeLog(), ElementsAre("B.OnEnable"));
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(Lifecycle, ComponentEnabledBeforeItsFirstFrameStartsOnce) {
  Node* root = MakeLogged("Root", {"A"});
  CallLog* a = LogOf(*root, "A");
  a->SetEnabled(false);
  a->SetEnabled(true);
  a->SetEnabled(false);
  // A is off during this frame, so its Start is still owed. By the end it has been switched on
  // three times, once when made and twice by call, and the two frames below must show one Start
  // and not three.
  Step();
  a->SetEnabled(true);
  TakeLog();

  Step(2);

  EXPECT_THAT(TakeLog(), ElementsAre("A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, EnablingAComponentOfAnInactiveNodeWaitsForTheNode) {
  auto root = Detached("Root", {"A"});
  root->SetActive(false);
  Node* node = Attach(std::move(root));
  CallLog* a = LogOf(*node, "A");
  a->SetEnabled(false);
  // On an inactive node this changes only the component's own switch. Nothing is logged, and Awake
  // itself waits until the node is activated.
  a->SetEnabled(true);
  EXPECT_THAT(TakeLog(), IsEmpty());

  node->SetActive(true);

  EXPECT_THAT(TakeLog(), ElementsAre("A.Awake", "A.OnEnable"));
}

TEST_F(Lifecycle, DestroyDisablesTheSubtreeThenDestroysIt) {
  Node* root = MakeLogged("Root", {"R"});
  Node* child = MakeLogged("Child", {"C"}, root);
  MakeLogged("Grandchild", {"G"}, child);
  Step();
  TakeLog();

  // Teardown takes two passes, parents before children in each: every OnDisable in the subtree
  // comes before the first OnDestroy.
  Destroy(root);
  EXPECT_THAT(TakeLog(), IsEmpty()) << "destruction waits for the end of the frame";
  Step();

  EXPECT_THAT(TakeLog(),
              ElementsAre("R.Update", "C.Update", "G.Update", "R.LateUpdate", "C.LateUpdate", "G.LateUpdate",
                          "R.OnDisable", "C.OnDisable", "G.OnDisable", "R.OnDestroy", "C.OnDestroy", "G.OnDestroy"));
}

TEST_F(Lifecycle, FocusAndQuitReachLiveComponentsInTreeOrder) {
  Node* root = MakeLogged("Root", {"R", "Off"});
  // A disabled component hears neither focus nor quit. It was awoken, though, so shutdown still
  // gives it OnDestroy, without an OnDisable.
  LogOf(*root, "Off")->SetEnabled(false);
  MakeLogged("Child", {"C"}, root);
  // Made active and only then switched off, so H has been awoken. That is why it gets OnDestroy at
  // shutdown; a component that was not awoken would get nothing.
  MakeLogged("Hidden", {"H"}, root)->SetActive(false);
  Node* kept = MakeLogged("Kept", {"K"});
  // Kept is made last, yet the survivor scene is visited first for focus and quit, so K leads
  // those logs. Shutdown destroys in the opposite order: the active scene first, then the
  // survivors.
  scenes().MarkSurvivor(kept);
  TakeLog();

  runtime().NotifyFocus(false);
  runtime().NotifyFocus(true);
  EXPECT_THAT(TakeLog(), ElementsAre("K.Focus(false)", "R.Focus(false)", "C.Focus(false)", "K.Focus(true)",
                                     "R.Focus(true)", "C.Focus(true)"));

  runtime().Shutdown();
  EXPECT_THAT(TakeLog(), ElementsAre("K.Quit", "R.Quit", "C.Quit",  // quit first, to every live component
                                     "R.OnDisable", "C.OnDisable", "R.OnDestroy", "Off.OnDestroy", "C.OnDestroy",
                                     "H.OnDestroy", "K.OnDisable", "K.OnDestroy"));
  EXPECT_TRUE(scenes().ActiveScene().Roots().empty());
  EXPECT_TRUE(scenes().SurvivorScene().Roots().empty());

  // A second shutdown finds nothing left to do and repeats no call.
  runtime().Shutdown();
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Lifecycle, EndingTheRuntimeDestroysEverythingWithoutQuit) {
  MakeLogged("Root", {"R"});
  TakeLog();

  // GoogleTest calls TearDown once more after the test body, so it has to bear being run twice.
  // The log is read after the runtime has ended and so cannot belong to it.
  TearDown();  // ends the runtime

  EXPECT_THAT(TakeLog(), ElementsAre("R.OnDisable", "R.OnDestroy"));
}

// Every step of a frame, in the order the frame runs them.
class StepRecorder : public Component {
 public:
  // Has to be set before the first frame, since the callbacks use it unchecked.
  std::vector<std::string>* log = nullptr;

  void Update() override { log->push_back("Update"); }
  void LateUpdate() override { log->push_back("LateUpdate"); }

  // Resumes after the Updates of the frame and before its LateUpdate.
  Sequence AfterUpdate() {
    co_await NextFrame();
    log->push_back("sequence after updates");
  }
  // Resumes after the render hooks but before the frame's pending destructions.
  Sequence AtEndOfFrame() {
    co_await EndOfFrame();
    log->push_back("sequence at end of frame");
  }
};

// Its single entry marks the point in the frame where pending objects are destroyed.
class DestroyRecorder : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  void OnDestroy() override { log->push_back("OnDestroy"); }
};

TEST_F(Lifecycle, FrameRunsItsStepsInOrder) {
  std::vector<std::string> log;
  StepRecorder* recorder = Node::Create("Steps")->AddComponent<StepRecorder>();
  recorder->log = &log;
  // Gets the recorder's first frame out of the way, so that after the clear the log holds only the
  // frame under test.
  Step();
  log.clear();
  recorder->StartSequence(recorder->AfterUpdate());
  recorder->StartSequence(recorder->AtEndOfFrame());
  Node* doomed = Node::Create("Doomed");
  doomed->AddComponent<DestroyRecorder>()->log = &log;
  Destroy(doomed);
  // Registered ahead of the LateUpdate hook on purpose: the phase decides when a hook runs, not
  // the order of registration.
  runtime().AddFrameHook(FramePhase::Render, [&] { log.push_back("render hook"); });
  runtime().AddFrameHook(FramePhase::LateUpdate, [&] { log.push_back("late hook"); });
  runtime().MainQueue().Post("posted", [&] { log.push_back("posted work"); });
  scenes().RegisterScreen("Next", [] { return ScreenRecipe{}; });
  scenes().OnSceneUnloaded([&](const std::string&) { log.push_back("screen change"); });
  // Only a request at this point. The change happens at the very end of the next step, after the
  // destructions, and shows through the unload callback.
  scenes().LoadScene("Next");

  Step();

  EXPECT_THAT(log, ElementsAre("posted work", "Update", "sequence after updates", "LateUpdate", "late hook",
                               "render hook", "sequence at end of frame", "OnDestroy", "screen change"));
}

TEST_F(Lifecycle, HookAddedByAHookRunsSafely) {
  std::vector<std::string> log;
  // Small enough to live inside the hook list's own storage.
  runtime().AddFrameHook(FramePhase::LateUpdate, [this, &log] {
    // The Render phase is still ahead in this frame, so all eight added hooks run in the same
    // step. The entry below is written after the additions, so it uses the captured reference once
    // the list has grown.
    for (int i = 0; i < 8; ++i) runtime().AddFrameHook(FramePhase::Render, [&log] { log.push_back("added"); });
    log.push_back("adder");  // the running hook must survive the hook list growing
  });

  Step();

  EXPECT_THAT(log, ElementsAre("adder", "added", "added", "added", "added", "added", "added", "added", "added"));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Switches a child off from its own OnDisable, while its parent goes inactive.
class HidesChildOnDisable final : public Component {
 public:
  // Expects the node to have a child. It runs in the middle of the parent's deactivation, before
  // that has reached the child.
  void OnDisable() override { GetNode()->Child(0)->SetActive(false); }
};

class CountsDisable final : public Component {
 public:
  void OnDisable() override { ++disabled; }
  // Counts calls instead of setting a flag, so that a second OnDisable would be noticed as well.
  int disabled = 0;
};

TEST(DeactivationTest, AChildHiddenDuringItsParentsDeactivationIsStillDisabled) {
  Runtime runtime;
  Node* parent = Node::Create("Parent");
  parent->AddComponent<HidesChildOnDisable>();
  auto* child = Node::Create("Child", parent)->AddComponent<CountsDisable>();
  // The child's own switch is already off when the deactivation comes to it, yet its component has
  // not been told. The count of 1 rules out both a skipped call (0) and a doubled one (2).
  parent->SetActive(false);
  EXPECT_EQ(child->disabled, 1);
  EXPECT_FALSE(child->IsActiveAndEnabled());
}

}  // namespace
}  // namespace platform
