// Deferred destruction and checked handles.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/node.h"
#include "platform/runtime/object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/time.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Destruction = RuntimeFixture;

// K's hook asks for the destruction in the second frame, while that frame's updates are still
// running. The checks inside the hook see the node alive but pending; the checks after the step
// see the same handle turned null.
TEST_F(Destruction, NodeStaysReachableUntilTheEndOfTheFrame) {
  Node* killer = MakeLogged("Killer", {"K"});
  Ref<Node> doomed(MakeLogged("Doomed", {"D"}));
  killer->GetComponent<CallLog>()->on_update = [&](CallLog&) {
    if (Time::FrameCount() != 2) return;
    Destroy(doomed.Get());
    EXPECT_TRUE(doomed) << "still there within the frame";
    EXPECT_TRUE(doomed->IsDestroyPending());
    EXPECT_EQ(scenes().FindNode("Doomed"), doomed.Get());
  };
  Step();
  TakeLog();

  Step();

  EXPECT_FALSE(doomed);
  EXPECT_EQ(doomed.Get(), nullptr);
  EXPECT_EQ(scenes().FindNode("Doomed"), nullptr);
  // D comes after K in tree order and still updates in the frame it is destroyed in.
  EXPECT_THAT(TakeLog(),
              ElementsAre("K.Update", "D.Update", "K.LateUpdate", "D.LateUpdate", "D.OnDisable", "D.OnDestroy"));
}

struct DelayCase {
  float time_scale;
  int frames_alive;  // frames of 0.1 s after which a 1 s delay has not yet run out
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the case in its
// messages.
void PrintTo(const DelayCase& c, std::ostream* out) {
  *out << "time scale " << c.time_scale << ", " << c.frames_alive << " frames";
}

// TEST_P needs GetParam(), so the plain fixture alias used by the other tests is not enough here.
class DelayedDestruction : public RuntimeFixture, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedDestruction, WaitsForItsGameTime) {
  Time::SetTimeScale(GetParam().time_scale);
  Ref<Node> node(MakeLogged("Later", {"L"}));
  Destroy(node.Get(), 1.0f);

  // One frame short of the limit the node must still live, and the next frame must end it. At time
  // scale 0.5, 19 frames give 0.95 s of game time and the 20th completes the second.
  Step(GetParam().frames_alive - 1, 0.1);
  EXPECT_TRUE(node) << "destroyed before its delay ran out";
  Step(1, 0.1);
  EXPECT_FALSE(node) << "kept after its delay ran out";
}

// Each count is 1 s divided by the game time of one frame: 1 / (0.1 * 0.5) = 20, and 1 / (0.1 * 2)
// = 5.
INSTANTIATE_TEST_SUITE_P(TimeScales, DelayedDestruction,
                         ::testing::Values(DelayCase{1.0f, 10}, DelayCase{0.5f, 20}, DelayCase{2.0f, 5}));

TEST_F(Destruction, DelayStopsWhileTheTimeScaleIsZero) {
  Ref<Node> node(MakeLogged("Later"));
  Destroy(node.Get(), 0.5f);
  // Three frames use up 0.3 s of the 0.5 s. The hundred frames at scale 0 add nothing, so two more
  // frames are needed once time runs again: alive after the first, gone after the second.
  Step(3, 0.1);
  Time::SetTimeScale(0);
  Step(100, 0.1);
  EXPECT_TRUE(node);

  Time::SetTimeScale(1);
  Step(1, 0.1);
  EXPECT_TRUE(node);
  Step(1, 0.1);
  EXPECT_FALSE(node);
}

TEST_F(Destruction, DestroyingAParentInvalidatesTheWholeSubtree) {
  Node* parent = MakeLogged("Parent", {"P"});
  Node* child = MakeLogged("Child", {"C"}, parent);
  Node* grandchild = MakeLogged("Grandchild", {"G"}, child);
  Node* sibling = MakeLogged("Sibling", {"S"});
  Ref<Node> child_ref(child);
  Ref<Node> grandchild_ref(grandchild);
  Ref<CallLog> component_ref(grandchild->GetComponent<CallLog>());
  // The baseline also counts the sibling and its component, so exactly 6 fewer afterwards means
  // that those two kept their handles.
  const uint32_t live = handles::LiveCount();
  Step();

  Destroy(parent);
  Step();

  EXPECT_FALSE(child_ref);
  EXPECT_FALSE(grandchild_ref);
  EXPECT_FALSE(component_ref);
  EXPECT_EQ(handles::LiveCount(), live - 6) << "three nodes and their three components";
  EXPECT_EQ(scenes().ActiveScene().Roots().size(), 1u);
  EXPECT_EQ(scenes().ActiveScene().Roots()[0].get(), sibling);
}

TEST_F(Destruction, DestroyingTwiceDestroysOnce) {
  Node* node = MakeLogged("Twice", {"T"});
  Step();
  TakeLog();

  Destroy(node);
  Destroy(node);
  // The component is asked for separately while its node is already pending. It goes with the
  // node, so its OnDisable and OnDestroy must still appear once.
  Destroy(node->GetComponent<CallLog>());
  Step();

  EXPECT_THAT(TakeLog(), ElementsAre("T.Update", "T.LateUpdate", "T.OnDisable", "T.OnDestroy"));
}

TEST_F(Destruction, DestroyDuringOnDestroyRunsInTheSameFrame) {
  Node* first = MakeLogged("First", {"F"});
  Node* other = MakeLogged("Other", {"O"});
  Node* own_child = MakeLogged("OwnChild", {"OC"}, first);
  Ref<Node> other_ref(other);
  first->GetComponent<CallLog>()->on_destroy = [&](CallLog& self) {
    // Other lies outside the dying subtree, so this is a new request made while destruction is
    // already under way. It is served in the same frame, but only after F and OC have had all
    // their calls, which is why O's two entries come last.
    Destroy(other_ref.Get());
    Destroy(self.GetNode());  // already going: ignored
    Destroy(own_child);       // goes with its parent: nothing more
  };
  Step();
  TakeLog();

  Destroy(first);
  Step();

  EXPECT_FALSE(other_ref);
  EXPECT_THAT(TakeLog(),
              ElementsAre("F.Update", "OC.Update", "O.Update", "F.LateUpdate", "OC.LateUpdate", "O.LateUpdate",
                          "F.OnDisable", "OC.OnDisable", "F.OnDestroy", "OC.OnDestroy", "O.OnDisable", "O.OnDestroy"));
}

TEST_F(Destruction, DestroyingAComponentKeepsItsNode) {
  Node* node = MakeLogged("Holder", {"A", "B"});
  // Components keep the order of their labels, so index 1 is B.
  CallLog* b = node->GetComponents<CallLog>()[1];
  Ref<CallLog> b_ref(b);
  Step();
  TakeLog();

  Destroy(b);
  EXPECT_TRUE(b->IsDestroyPending());
  // B is pending but still enabled, so it gets its Update and LateUpdate in this frame before it
  // goes. The step after it shows A running alone.
  Step();

  EXPECT_FALSE(b_ref);
  ASSERT_EQ(node->Components().size(), 1u);
  EXPECT_EQ(node->GetComponent<CallLog>()->label, "A");
  EXPECT_THAT(TakeLog(),
              ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "B.OnDisable", "B.OnDestroy"));
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("A.Update", "A.LateUpdate"));
}

TEST_F(Destruction, PendingComponentIsNotEnabledAgain) {
  Node* node = MakeLogged("Holder", {"A"});
  CallLog* a = node->GetComponent<CallLog>();
  // Once destruction is pending, neither SetEnabled(true) nor reactivating the node may bring the
  // component back. The step must therefore show no Start, no Update and no OnDisable, only the
  // final OnDestroy.
  Destroy(a);
  a->SetEnabled(false);
  a->SetEnabled(true);
  node->SetActive(false);
  node->SetActive(true);
  TakeLog();

  Step();

  EXPECT_THAT(TakeLog(), ElementsAre("A.OnDestroy"));
}

TEST_F(Destruction, NeverAwokenComponentsGetNoCalls) {
  auto hidden = Detached("Hidden", {"H"});
  // Switched off before it is attached, so Awake does not run. A component that was not awoken
  // gets no OnDestroy either, although its node is destroyed as usual.
  hidden->SetActive(false);
  Node* node = Attach(std::move(hidden));
  Ref<Node> ref(node);

  Destroy(node);
  Step();

  EXPECT_FALSE(ref);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Destruction, StaleHandleStaysNullWhenItsSlotIsReused) {
  Node* old_node = Node::Create("Old");
  const uint32_t slot = old_node->HandleSlot();
  Ref<Node> old_ref(old_node);
  Destroy(old_node);
  Step();

  Node* new_node = Node::Create("New");
  // This must hold for the checks below to mean anything: with a different slot the old handle
  // could not be confused with the new node. With the same slot, it takes more than the slot
  // number to tell the two apart.
  ASSERT_EQ(new_node->HandleSlot(), slot) << "the freed slot is handed out again";

  EXPECT_FALSE(old_ref);
  EXPECT_FALSE(old_ref == Ref<Node>(new_node));
  EXPECT_EQ(Ref<Node>(new_node).Get(), new_node);
}

}  // namespace
}  // namespace platform
