// Single-instance services: which instance Instance() gives, when it makes
// one, and what survives a screen change.

#include "platform/runtime/single_instance.h"

#include <gtest/gtest.h>

#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

// Takes the template's defaults, which the tests show to be the first-created rule and survival of
// a screen change.
class Service : public SingleInstance<Service> {};
// Also first-created, but the final false makes it go with its screen.
class LocalService : public SingleInstance<LocalService, InstanceRule::FirstCreated, false> {};
// Each newly added component replaces the registered one, and Instance() returns null instead of
// making one.
class Controller : public SingleInstance<Controller, InstanceRule::LatestCreated, false> {};

class SingleInstances : public RuntimeFixture {
 protected:
  void SetUp() override {
    // The recipe is empty, so a screen change adds no nodes and NodeCount reflects only what a
    // test or Instance() created.
    scenes().RegisterScreen("Next", [] { return ScreenRecipe{}; });
  }

  // The tests look at the outcome only after the step that follows LoadScene; Destroy is paired
  // with Step in the same way.
  void ChangeScreen() {
    scenes().LoadScene("Next");
    Step();
  }

  // Comparing counts before and after a call shows whether Instance() made a holder node.
  size_t NodeCount() {
    size_t count = 0;
    scenes().ForEachNode([&](Node&) { ++count; });
    return count;
  }
};

TEST_F(SingleInstances, FirstCreatedRegistersAndSurvives) {
  Service* first = Node::Create("Audio")->AddComponent<Service>();
  Ref<Service> second(Node::Create("Extra")->AddComponent<Service>());

  EXPECT_EQ(Service::Instance(), first);
  EXPECT_TRUE(scenes().IsSurvivor(first->GetNode()));
  EXPECT_FALSE(scenes().IsSurvivor(second->GetNode()));

  // A Ref reads as empty once its object is gone, so it can be tested after the change, where a
  // raw pointer might dangle.
  Ref<Service> kept(first);
  ChangeScreen();
  EXPECT_EQ(kept.Get(), first);
  EXPECT_FALSE(second);
  EXPECT_EQ(Service::Instance(), first);
}

TEST_F(SingleInstances, ServiceOnAChildKeepsItsWholeTree) {
  Node* top = Node::Create("Managers");
  Service* service = Node::Create("Audio", top)->AddComponent<Service>();

  // The mark has to reach the top node, because a child cannot stay when its parent goes.
  EXPECT_TRUE(scenes().IsSurvivor(top));
  ChangeScreen();
  EXPECT_EQ(scenes().FindNode("Managers/Audio"), service->GetNode());
}

TEST_F(SingleInstances, InstanceFindsOneInTheActiveScreen) {
  Node* first_node = Node::Create("First");
  first_node->AddComponent<Service>();
  Service* other = Node::Create("Other")->AddComponent<Service>();
  // The first service was the registered one, so removing it leaves none registered while the
  // other still sits in the screen. Instance() then has to search.
  Destroy(first_node);
  Step();
  const size_t nodes = NodeCount();

  EXPECT_EQ(Service::Instance(), other);
  EXPECT_EQ(NodeCount(), nodes) << "found, not made";

  // Now the service, so it is kept like one.
  Ref<Service> kept(other);
  ChangeScreen();
  EXPECT_EQ(kept.Get(), other);
  EXPECT_EQ(Service::Instance(), other);
}

TEST_F(SingleInstances, InstanceMakesAHolderThatSurvivesAScreenChange) {
  ASSERT_EQ(Service::ExistingInstance(), nullptr);
  EXPECT_EQ(NodeCount(), 0u) << "ExistingInstance never makes one";

  Service* made = Service::Instance();

  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetNode()->name, TypeNameOf(typeid(Service)));
  EXPECT_TRUE(made->IsActiveAndEnabled());
  EXPECT_TRUE(scenes().IsSurvivor(made->GetNode()));
  EXPECT_EQ(Service::Instance(), made);
  Ref<Service> kept(made);
  ChangeScreen();
  EXPECT_EQ(kept.Get(), made);
  EXPECT_EQ(Service::Instance(), made);
  // Only the holder is left, as the new screen is empty.
  EXPECT_EQ(NodeCount(), 1u);
}

TEST_F(SingleInstances, InactiveInstanceIsNotFound) {
  Node* hidden = Node::Create("Hidden");
  hidden->SetActive(false);
  Node::Create("First")->AddComponent<Service>();
  // Added second, so it never becomes the registered instance. Once "First" is gone it is the only
  // service left, yet its inactive node keeps the search from finding it and a new one is made.
  Service* inactive = hidden->AddComponent<Service>();
  Destroy(scenes().FindNode("First"));
  Step();

  Service* made = Service::Instance();

  EXPECT_NE(made, inactive);
  EXPECT_NE(made, nullptr);
}

TEST_F(SingleInstances, NonSurvivingServiceGoesWithItsScreen) {
  Ref<LocalService> made(LocalService::Instance());
  ASSERT_TRUE(made);
  EXPECT_FALSE(scenes().IsSurvivor(made->GetNode()));

  ChangeScreen();

  EXPECT_FALSE(made);
  LocalService* again = LocalService::Instance();
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(scenes().ActiveScene().Name(), "Next");
  // The replacement belongs to the screen that is active at the time of the call.
  EXPECT_EQ(again->GetNode()->GetScene(), &scenes().ActiveScene());
}

TEST_F(SingleInstances, LatestCreatedReturnsTheLatestAndNeverMakesOne) {
  EXPECT_EQ(Controller::Instance(), nullptr);
  EXPECT_EQ(NodeCount(), 0u);

  Controller* first = Node::Create("Board1")->AddComponent<Controller>();
  EXPECT_EQ(Controller::Instance(), first);
  Controller* second = Node::Create("Board2")->AddComponent<Controller>();
  EXPECT_EQ(Controller::Instance(), second);
  EXPECT_FALSE(scenes().IsSurvivor(second->GetNode()));

  Destroy(second->GetNode());
  Step();
  // The component on "Board1" still exists, as the count of 1 shows, but the older one is not
  // brought back.
  EXPECT_EQ(Controller::Instance(), nullptr) << "no search for the older one";
  EXPECT_EQ(NodeCount(), 1u);
}

TEST_F(SingleInstances, MadeUpFrontNothingIsFoundOrMadeOnFirstUse) {
  Service* made = Node::Create("Audio")->AddComponent<Service>();
  Node::Create("Local")->AddComponent<LocalService>();
  Destroy(scenes().FindNode("Local"));
  Step();
  // From here on a first-created service that is missing raises ProgrammingError instead of being
  // searched for or made. LocalService was created and destroyed before, so it is missing now,
  // while Service is already registered and still returned.
  SingleInstancesMadeUpFront(runtime());
  const size_t nodes = NodeCount();

  EXPECT_EQ(Service::Instance(), made);
  EXPECT_THROW(LocalService::Instance(), ProgrammingError);
  EXPECT_EQ(LocalService::ExistingInstance(), nullptr);
  EXPECT_EQ(NodeCount(), nodes) << "no holder made";
  EXPECT_EQ(Controller::Instance(), nullptr);

  // Another runtime keeps the rule of its own.
  Runtime other;
  // The call now acts on the new runtime, where the rule was not set, so it makes an instance
  // instead of throwing as above.
  EXPECT_NE(LocalService::Instance(), nullptr);
}

}  // namespace
}  // namespace platform
