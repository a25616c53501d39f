// The object pool: reuse after lifetimes, parents, clearing, screen unloads.

#include "core/object_pool.h"

#include <gtest/gtest.h>

#include "platform/runtime/node.h"
#include "support/runtime_fixture.h"

namespace game {
namespace {

using platform::Node;

// The pool takes an inactive object to be free, so each test activates what it receives, as a real
// caller must, to mark it busy.
class ObjectPoolTest : public platform::RuntimeFixture {
 protected:
  ObjectPoolTest() {
    pool = Node::Create("ObjectPool")->AddComponent<ObjectPool>();
    source = Node::Create("Effect");
    source->SetActive(false);
    parent = Node::Create("Parent");
  }
  // Game time in whole frames of 0.1 s.
  void Seconds(double seconds) { Step(static_cast<int>(seconds * 10 + 0.5), 0.1); }

  ObjectPool* pool = nullptr;
  Node* source = nullptr;
  Node* parent = nullptr;
};

TEST_F(ObjectPoolTest, BusyObjectsMakeNewOnesTakenBackOnesAreReused) {
  Node* first = pool->CreateObject("fx", source, parent, 2);
  first->SetActive(true);
  // The first object is still active, so this request has to make another one.
  Node* second = pool->CreateObject("fx", source, parent, 2);
  second->SetActive(true);
  ASSERT_NE(first, second);
  EXPECT_EQ(first->Parent(), parent);
  ASSERT_EQ(pool->cache["fx"].size(), 2u);

  // With a lifetime of 2 s, the checks fall at 1.9 s and 2.1 s, either side of its end.
  Seconds(1.9);
  EXPECT_TRUE(first->ActiveSelf()) << "taken back only when its lifetime is over";
  Seconds(0.2);
  for (Node* taken : {first, second}) {
    EXPECT_FALSE(taken->ActiveSelf());
    EXPECT_EQ(taken->Parent(), nullptr) << "a taken-back object is a top-level object";
  }
  EXPECT_EQ(pool->cache["fx"].size(), 2u);

  Node* reused = pool->CreateObject("fx", source, parent, 2);
  // Both objects are free by now; the one made first is handed out.
  EXPECT_EQ(reused, first);
  EXPECT_EQ(reused->Parent(), nullptr) << "a reused object is not put back under a parent";
  EXPECT_FALSE(reused->ActiveSelf()) << "the caller activates it";
  EXPECT_EQ(pool->cache["fx"].size(), 2u);
}

TEST_F(ObjectPoolTest, LifetimeZeroWithAParentIsNeverTakenBackWithoutOneNextFrame) {
  // Zero means two things: with a parent the object stays until someone deactivates it, while the
  // overload without a parent still takes it back.
  Node* kept = pool->CreateObject("music", source, parent, 0);
  kept->SetActive(true);
  Node* brief = pool->CreateObject("click", source, 0);
  brief->SetActive(true);
  EXPECT_EQ(brief->Parent(), nullptr);
  Seconds(30);
  EXPECT_TRUE(kept->ActiveSelf());
  EXPECT_EQ(kept->Parent(), parent);
  EXPECT_FALSE(brief->ActiveSelf());
}

TEST_F(ObjectPoolTest, AnEarlierLifetimeDoesNotCutAReuseShort) {
  Node* player = pool->CreateObject("Click", source, 10);
  player->SetActive(true);
  Seconds(3);
  player->SetActive(false);  // done early; free for the next request
  // This reuse at 3 s starts a new lifetime that ends at 13 s. The check at 11 s lies past the
  // first end, and the one at 16.1 s past the second.
  Node* again = pool->CreateObject("Click", source, 10);
  ASSERT_EQ(again, player);
  again->SetActive(true);
  Seconds(8);  // the first lifetime ended at 10 s
  EXPECT_TRUE(again->ActiveSelf());
  Seconds(5.1);
  EXPECT_FALSE(again->ActiveSelf());
}

TEST_F(ObjectPoolTest, ObjectsDestroyedElsewhereAreReplaced) {
  Node* lost = pool->CreateObject("fx", source, parent, 0);
  // A Ref turns empty when its node is destroyed, which a raw pointer cannot show.
  platform::Ref<Node> lost_ref(lost);
  // Being inactive makes the object look free, so the pool would choose it next if it did not
  // notice that it is gone.
  lost->SetActive(false);
  // Destroying the parent takes the pooled child with it, behind the pool's back.
  platform::Destroy(parent);
  Step();
  ASSERT_FALSE(lost_ref);
  Node* fresh = pool->CreateObject("fx", source, 0);
  EXPECT_NE(fresh, nullptr);
  // A count of one shows that the dead entry was dropped, not kept beside the new object.
  EXPECT_EQ(pool->cache["fx"].size(), 1u);
}

TEST_F(ObjectPoolTest, ClearDestroysTheKeysObjectsAndEveryScreenUnloadClearsAll) {
  platform::Ref<Node> a = pool->CreateObject("a", source, 0);
  platform::Ref<Node> b = pool->CreateObject("b", source, parent, 0);
  pool->Clear("a");
  // Destruction takes effect with the step, not inside Clear.
  Step();
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
  EXPECT_EQ(pool->cache.count("a"), 0u);

  scenes().MarkSurvivor(parent);  // so only the pool can destroy b
  scenes().RegisterScreen("Next", [] { return platform::ScreenRecipe{}; });
  scenes().LoadScene("Next");
  Step();
  EXPECT_EQ(scenes().ActiveScene().Name(), "Next");
  // The cache is emptied at the unload, but the node goes only with the following step. The pool
  // itself is still read here, so its node has to outlive the screen.
  EXPECT_TRUE(pool->cache.empty());
  Step();
  EXPECT_FALSE(b);
}

}  // namespace
}  // namespace game
