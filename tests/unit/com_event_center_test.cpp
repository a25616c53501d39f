/*
 * Exercises the event bus, on which each event fixes the argument types of its broadcasts and
 * listeners at compile time. Recorder objects write each call into one shared log, so comparing
 * that log checks the order, the arguments and who was called. Meddler runs code from inside a
 * broadcast, to change the bus or to throw, while Subscriber ties registrations to the life of an
 * object through EventSubscriptions. The bus functions are static, but the fixture makes a new
 * Runtime for each test, so listeners do not carry over.
 */
#include "core/com_event_center.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/com_event_type.h"
#include "core/event_subscriptions.h"
#include "core/plant_save_data.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/runtime.h"

namespace game {
namespace {

using E = ComEventTypeEnum;

// Records every call as "<name>.<handler>(<args>)" into a shared log.
class Recorder {
 public:
  // Keeps a reference to the log, which therefore has to outlive the recorder.
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

  void OnNone() { Note("none()"); }
  void OnOther() { Note("other()"); }
  // Writes to the log directly because Note is not a const member.
  void OnConst() const { log_.push_back(name_ + ".const()"); }
  void OnInt(int a) { Note("int(" + std::to_string(a) + ")"); }
  void OnIntInt(int a, int b) { Note("intint(" + std::to_string(a) + "," + std::to_string(b) + ")"); }
  void OnIntDouble(int a, double b) { Note("intdouble(" + std::to_string(a) + "," + Text(b) + ")"); }
  void OnFloatBool(float a, bool b) { Note("floatbool(" + Text(a) + "," + Text(b) + ")"); }
  void OnBox(int id, DroppableSpace* space, int box) {
    // The pointer is only compared with null and never followed, so a test needs no real board
    // slot.
    Note("box(" + std::to_string(id) + "," + (space == nullptr ? "null" : "slot") + "," + std::to_string(box) + ")");
  }
  void OnPanel(ComPanelType panel) { Note("panel(" + std::to_string(static_cast<int>(panel)) + ")"); }
  // Takes two of its arguments by const reference, to show that a handler may do so while its
  // event kind lists the plain types.
  void OnFive(int a, float b, const double& c, bool d, const std::string& e) {
    Note("five(" + std::to_string(a) + "," + Text(b) + "," + Text(c) + "," + Text(d) + "," + e + ")");
  }

 private:
  // Keeps the first four characters of the six-decimal text: 2.5 becomes "2.500000" and then
  // "2.50". A float argument comes here by promotion rather than to the bool overload.
  static std::string Text(double value) { return std::to_string(value).substr(0, 4); }
  static std::string Text(bool value) { return value ? "true" : "false"; }
  void Note(const std::string& call) { log_.push_back(name_ + "." + call); }

  std::string name_;
  std::vector<std::string>& log_;
};

// What a call threw as ProgrammingError, or "no failure".
std::string FailureOf(const std::function<void()>& action) {
  // Only ProgrammingError is turned into text; any other exception passes through and fails the
  // calling test.
  try {
    action();
  } catch (const platform::ProgrammingError& error) {
    return error.what();
  }
  return "no failure";
}

class ComEventCenterTest : public ::testing::Test {
 protected:
  platform::Runtime runtime;  // the bus of a fresh game

  // Declared before the recorders, which hold references to it and are destroyed first.
  std::vector<std::string> log;
  Recorder a{"a", log};
  Recorder b{"b", log};
};

using Log = std::vector<std::string>;

TEST_F(ComEventCenterTest, DeliversTheArgumentsOfEveryArity) {
  ComEventCenter::AddListener<E::FreshCoins>(&a, &Recorder::OnNone);
  ComEventCenter::AddListener<E::GuideNewGunUnlock>(&a, &Recorder::OnInt);
  ComEventCenter::AddListener<E::FreshExp>(&a, &Recorder::OnFloatBool);
  ComEventCenter::AddListener<E::AddItemWithBox>(&a, &Recorder::OnBox);
  ComEventCenter::AddListener<E::GuideOpenPanel>(&a, &Recorder::OnPanel);
  ComEventCenter::AddListener<E::addRewardParPanel>(&a, &Recorder::OnIntDouble);
  ComEventCenter::AddListener<E::FreshDiamond>(&a, &Recorder::OnConst);

  ComEventCenter::Broadcast<E::FreshCoins>();
  ComEventCenter::Broadcast<E::GuideNewGunUnlock>(7);
  ComEventCenter::Broadcast<E::FreshExp>(1.0f, true);
  ComEventCenter::Broadcast<E::AddItemWithBox>(5, nullptr, 1);
  ComEventCenter::Broadcast<E::GuideOpenPanel>(static_cast<ComPanelType>(3));
  ComEventCenter::Broadcast<E::addRewardParPanel>(2, 0.5f);  // a float widens to the double
  ComEventCenter::Broadcast<E::FreshDiamond>();
  // No event carries five arguments; the listener kind does.
  const EventCallBack<int, float, double, bool, std::string> five(&a, &Recorder::OnFive);
  five(1, 2.5f, 3.25, false, "five");

  EXPECT_EQ(log, (Log{"a.none()", "a.int(7)", "a.floatbool(1.00,true)", "a.box(5,null,1)", "a.panel(3)",
                      "a.intdouble(2,0.50)", "a.const()", "a.five(1,2.50,3.25,false,five)"}));
}

// The argument list of each event is part of its type: a broadcast or a
// listener of another list is refused by the compiler (the operations
// static_assert these checks).
TEST_F(ComEventCenterTest, WrongArgumentsAndListenersDoNotCompile) {
  // All of this is settled by the compiler: a broken rule stops the build, and at run time the
  // test has nothing left to do.
  static_assert(ComEventArgs<E::AddItem, int, int>);
  static_assert(!ComEventArgs<E::AddItem>, "AddItem without its two arguments");
  static_assert(!ComEventArgs<E::AddItem, int>);
  static_assert(!ComEventArgs<E::AddItem, int, int, int>);
  static_assert(!ComEventArgs<E::FreshCoins, int>, "an argument to an event that carries none");
  static_assert(ComEventArgs<E::FreshExp, float, bool>);
  // Only widening is allowed: a float may be sent where a double is declared, but not the reverse,
  // which could lose digits without notice.
  static_assert(!ComEventArgs<E::FreshExp, double, bool>, "a double narrowed to the float");
  static_assert(!ComEventArgs<E::addRewardParPanel, double, double>, "a double narrowed to the int");
  static_assert(!ComEventArgs<E::GuideOpenPanel, int>, "an int for a ComPanelType");
  static_assert(ComEventArgs<E::AddItemNeedObj, PlantSaveData, DroppableSpace*>);
  static_assert(!ComEventArgs<E::AddItemNeedObj, int, DroppableSpace*>);

  static_assert(ComEventHandler<E::AddItem, decltype(&Recorder::OnIntInt)>);
  // Counting parameters is not enough; the handler's types have to match those of the event.
  static_assert(!ComEventHandler<E::AddItem, decltype(&Recorder::OnIntDouble)>, "same count, other types");
  static_assert(!ComEventHandler<E::FreshCoins, decltype(&Recorder::OnInt)>);
  static_assert(!ComEventHandler<E::addRewardParPanel, decltype(&Recorder::OnNone)>);
  static_assert(ComEventHandler<E::FreshDiamond, decltype(&Recorder::OnConst)>);
  SUCCEED();
}

TEST_F(ComEventCenterTest, CallsListenersInRegistrationOrder) {
  // b goes first, so the expected order cannot come from the order in which the recorders were
  // declared.
  ComEventCenter::AddListener<E::AddItem>(&b, &Recorder::OnIntInt);
  ComEventCenter::AddListener<E::AddItem>(&a, &Recorder::OnIntInt);
  ComEventCenter::Broadcast<E::AddItem>(4, 2);
  EXPECT_EQ(log, (Log{"b.intint(4,2)", "a.intint(4,2)"}));
}

TEST_F(ComEventCenterTest, BroadcastWithoutListenersIsDropped) {
  EXPECT_EQ(FailureOf([] { ComEventCenter::Broadcast<E::AddItem>(1, 2); }), "no failure");
  EXPECT_EQ(FailureOf([] { ComEventCenter::Broadcast<E::AddSpace>(); }), "no failure");
}

// One refused operation: arrange brings the bus into the starting state, act must throw, and the
// text of the error is compared in full.
struct FailureCase {
  const char* name;
  std::function<void(Recorder&)> arrange;
  std::function<void(Recorder&)> act;
  std::string message;
};

TEST_F(ComEventCenterTest, RemovingWithoutListenersFailsWithItsMessageAndLeavesTheTableAlone) {
  // After its last listener is removed, an event is treated like one that never had any, so both
  // cases expect the same kind of message.
  const std::vector<FailureCase> cases = {
      {"remove from an event that never had a listener", [](Recorder&) {},
       [](Recorder& r) { ComEventCenter::RemoveListener<E::AddSpace>(&r, &Recorder::OnNone); },
       "移除监听错误：没有事件码AddSpace"},
      {"remove from an event whose listeners were all removed",
       [](Recorder& r) {
         ComEventCenter::AddListener<E::setRedPoint>(&r, &Recorder::OnNone);
         ComEventCenter::RemoveListener<E::setRedPoint>(&r, &Recorder::OnNone);
       },
       [](Recorder& r) { ComEventCenter::RemoveListener<E::setRedPoint>(&r, &Recorder::OnNone); },
       "移除监听错误：没有事件码setRedPoint"},
  };

  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own Runtime, so a listener left by one case cannot change the next.
    platform::Runtime fresh_game;
    std::vector<std::string> calls;
    Recorder r("r", calls);
    c.arrange(r);
    // Taken after arrange, so that only calls made by the failing operation could show up as a
    // difference.
    const Log before = calls;

    EXPECT_EQ(FailureOf([&] { c.act(r); }), c.message);
    EXPECT_EQ(calls, before) << "a failing operation calls nobody";
  }

  // A listener that was never added is not an error and leaves the others.
  ComEventCenter::AddListener<E::AddItem>(&a, &Recorder::OnIntInt);
  // The event has a listener here, just not this one, so the removal passes quietly. An error
  // comes only when the event has no listeners at all.
  EXPECT_EQ(FailureOf([&] { ComEventCenter::RemoveListener<E::AddItem>(&b, &Recorder::OnIntInt); }), "no failure");
  ComEventCenter::Broadcast<E::AddItem>(1, 2);
  EXPECT_EQ(log, (Log{"a.intint(1,2)"}));
}

TEST_F(ComEventCenterTest, RemovingTheLastListenerDropsTheEvent) {
  ComEventCenter::AddListener<E::AddItem>(&a, &Recorder::OnIntInt);
  ComEventCenter::RemoveListener<E::AddItem>(&a, &Recorder::OnIntInt);

  EXPECT_EQ(FailureOf([] { ComEventCenter::Broadcast<E::AddItem>(3, 4); }), "no failure");
  EXPECT_TRUE(log.empty());
  // An event that was dropped can be used again, and the earlier listener does not come back with
  // it.
  ComEventCenter::AddListener<E::AddItem>(&b, &Recorder::OnIntInt);
  ComEventCenter::Broadcast<E::AddItem>(5, 6);
  EXPECT_EQ(log, (Log{"b.intint(5,6)"}));
}

TEST_F(ComEventCenterTest, DoubleRegistrationRunsTwiceAndIsRemovedOneAtATime) {
  ComEventCenter::AddListener<E::FreshCoins>(&a, &Recorder::OnNone);
  ComEventCenter::AddListener<E::FreshCoins>(&a, &Recorder::OnNone);
  ComEventCenter::Broadcast<E::FreshCoins>();
  EXPECT_EQ(log, (Log{"a.none()", "a.none()"}));

  log.clear();
  // Takes away one of the two equal entries, so the next broadcast still calls the listener once.
  ComEventCenter::RemoveListener<E::FreshCoins>(&a, &Recorder::OnNone);
  ComEventCenter::Broadcast<E::FreshCoins>();
  EXPECT_EQ(log, (Log{"a.none()"}));

  log.clear();
  ComEventCenter::RemoveListener<E::FreshCoins>(&a, &Recorder::OnNone);
  ComEventCenter::Broadcast<E::FreshCoins>();
  EXPECT_TRUE(log.empty());
}

TEST_F(ComEventCenterTest, RemovesTheLatestEqualRegistration) {
  ComEventCenter::AddListener<E::FreshCoins>(&a, &Recorder::OnNone);
  ComEventCenter::AddListener<E::FreshCoins>(&b, &Recorder::OnNone);
  ComEventCenter::AddListener<E::FreshCoins>(&a, &Recorder::OnNone);
  // The list is a, b, a. Removing the last a leaves a, b as expected below; removing the first one
  // would leave b, a.
  ComEventCenter::RemoveListener<E::FreshCoins>(&a, &Recorder::OnNone);
  ComEventCenter::Broadcast<E::FreshCoins>();
  EXPECT_EQ(log, (Log{"a.none()", "b.none()"}));
}

TEST_F(ComEventCenterTest, ListenersAreIdentifiedByObjectAndHandler) {
  ComEventCenter::AddListener<E::FreshCoins>(&a, &Recorder::OnNone);
  // Neither matches the registration: other object, other handler of the same kind.
  ComEventCenter::RemoveListener<E::FreshCoins>(&b, &Recorder::OnNone);
  // Neither removal throws, because the event still has its one registration.
  ComEventCenter::RemoveListener<E::FreshCoins>(&a, &Recorder::OnOther);
  ComEventCenter::Broadcast<E::FreshCoins>();
  EXPECT_EQ(log, (Log{"a.none()"}));
}

// Changes the bus from inside a broadcast.
class Meddler {
 public:
  explicit Meddler(std::function<void()> action) : action_(std::move(action)) {}
  void OnEvent() { action_(); }
  void OnEventOnce() {
    // Unregisters before running the action, so the action sees the bus without this listener and
    // a later broadcast does not repeat it. The object itself lives on, so action_ can still be
    // called.
    ComEventCenter::RemoveListener<E::FreshCoins>(this, &Meddler::OnEventOnce);
    action_();
  }

 private:
  std::function<void()> action_;
};

TEST_F(ComEventCenterTest, ABroadcastCallsTheListenersPresentWhenItStarted) {
  Meddler adder([&] { ComEventCenter::AddListener<E::FreshCoins>(&b, &Recorder::OnNone); });
  Meddler remover([&] { ComEventCenter::RemoveListener<E::FreshCoins>(&a, &Recorder::OnNone); });
  // Both meddlers stand before a in the list, so the bus has already been changed when a's turn
  // comes.
  ComEventCenter::AddListener<E::FreshCoins>(&adder, &Meddler::OnEventOnce);
  ComEventCenter::AddListener<E::FreshCoins>(&remover, &Meddler::OnEventOnce);
  ComEventCenter::AddListener<E::FreshCoins>(&a, &Recorder::OnNone);

  // Runs through the list adder, remover, a as it stood at the start. The added b is not in it and
  // has to wait, while a is still called although it has just been removed.
  ComEventCenter::Broadcast<E::FreshCoins>();
  EXPECT_EQ(log, (Log{"a.none()"})) << "a was removed during the broadcast, b added during it";

  log.clear();
  // Both meddlers took themselves off and a was removed, which leaves b alone.
  ComEventCenter::Broadcast<E::FreshCoins>();
  EXPECT_EQ(log, (Log{"b.none()"}));
}

TEST_F(ComEventCenterTest, AFailingListenerStopsTheBroadcastAndReachesTheBroadcaster) {
  Meddler thrower([] { throw std::runtime_error("listener failed"); });
  ComEventCenter::AddListener<E::FreshCoins>(&a, &Recorder::OnNone);
  ComEventCenter::AddListener<E::FreshCoins>(&thrower, &Meddler::OnEvent);
  ComEventCenter::AddListener<E::FreshCoins>(&b, &Recorder::OnNone);

  // The exception leaves Broadcast unchanged, with a already called and b never reached; calls
  // made before the failure are not undone.
  EXPECT_THROW(ComEventCenter::Broadcast<E::FreshCoins>(), std::runtime_error);
  EXPECT_EQ(log, (Log{"a.none()"}));

  // The registrations stay as they were.
  log.clear();
  // The bus has to stay usable after an exception: without the thrower the next broadcast reaches
  // both recorders, in their old order.
  ComEventCenter::RemoveListener<E::FreshCoins>(&thrower, &Meddler::OnEvent);
  ComEventCenter::Broadcast<E::FreshCoins>();
  EXPECT_EQ(log, (Log{"a.none()", "b.none()"}));
}

TEST(ComEventTypeTest, NamesAreTheMemberNames) {
  // Values without a name, here 43 and -1, come out as their number instead of failing.
  const std::vector<std::pair<ComEventTypeEnum, std::string>> cases = {
      {E::AddSpace, "AddSpace"},
      {E::FreshCoins, "FreshCoins"},
      {E::addRewardParPanel, "addRewardParPanel"},
      {E::WatchAdToGetGole, "WatchAdToGetGole"},
      {E::WatchADToGetDiamond_Tips, "WatchADToGetDiamond_Tips"},
      {E::CombineGuide3, "CombineGuide3"},
      {static_cast<ComEventTypeEnum>(43), "43"},
      {static_cast<ComEventTypeEnum>(-1), "-1"},
  };
  for (const auto& [event, name] : cases) EXPECT_EQ(ToString(event), name);
  // Ties the count to the last member, so an event added after it without raising the count, or
  // the reverse, fails here.
  EXPECT_EQ(static_cast<int>(E::CombineGuide3), kComEventTypeCount - 1);
}

TEST(ComEventTypeTest, EventKindsNameTheirArgumentTypes) {
  // An event without arguments is named without angle brackets.
  EXPECT_EQ(ComEventKind<E::FreshCoins>::KindName(), "EventCallBack");
  EXPECT_EQ(ComEventKind<E::FreshExp>::KindName(), "EventCallBack<float, bool>");
  EXPECT_EQ(ComEventKind<E::AddItemNeedObj>::KindName(), "EventCallBack<PlantSaveData, DroppableSpace*>");
  EXPECT_EQ(ComEventKind<E::AddItemWithBox>::KindName(), "EventCallBack<int, DroppableSpace*, int>");
  EXPECT_EQ(ComEventKind<E::addRewardParPanel>::KindName(), "EventCallBack<int, double>");
  EXPECT_EQ(ComEventKind<E::GuideOpenPanel>::KindName(), "EventCallBack<ComPanelType>");
  // The extra parentheses are needed because the macro would otherwise split its arguments at the
  // commas of the template list.
  EXPECT_EQ((EventCallBack<int, float, double, bool, std::string>::KindName()),
            "EventCallBack<int, float, double, bool, std::string>");
  // The handlers above are of the kinds their events declare.
  static_assert(std::is_same_v<EventCallBackOf<decltype(&Recorder::OnBox)>::type, ComEventKind<E::AddItemWithBox>>);
  static_assert(std::is_same_v<EventCallBackOf<decltype(&Recorder::OnPanel)>::type, ComEventKind<E::GuideOpenPanel>>);
}

// A listener object that owns its registrations.
class Subscriber {
 public:
  Subscriber(std::string name, std::vector<std::string>& log) : recorder_(std::move(name), log) {
    // The registration holds the address of recorder_, so a Subscriber has to stay where it was
    // made. The tests keep it as a local or behind a unique_ptr.
    subscriptions_.Add<E::FreshCoins>(&recorder_, &Recorder::OnNone);
    subscriptions_.Add<E::AddItem>(&recorder_, &Recorder::OnIntInt);
  }
  EventSubscriptions& subscriptions() { return subscriptions_; }

 private:
  Recorder recorder_;
  // Declared after recorder_ and therefore destroyed before it, so the registrations are gone
  // while the listener they point to still exists.
  EventSubscriptions subscriptions_;
};

TEST_F(ComEventCenterTest, SubscriptionsAreRemovedWithTheirOwner) {
  auto subscriber = std::make_unique<Subscriber>("s", log);
  ComEventCenter::Broadcast<E::FreshCoins>();
  ComEventCenter::Broadcast<E::AddItem>(1, 2);
  EXPECT_EQ(log, (Log{"s.none()", "s.intint(1,2)"}));

  subscriber.reset();
  log.clear();
  ComEventCenter::Broadcast<E::FreshCoins>();
  ComEventCenter::Broadcast<E::AddItem>(1, 2);
  EXPECT_TRUE(log.empty());
  // The error proves that the entry for the event is gone as well: had any listener been left,
  // removing a stranger would have passed quietly.
  EXPECT_EQ(FailureOf([&] { ComEventCenter::RemoveListener<E::AddItem>(&a, &Recorder::OnIntInt); }),
            "移除监听错误：没有事件码AddItem");
}

TEST_F(ComEventCenterTest, ClearedSubscriptionsCanBeUsedAgain) {
  Subscriber subscriber("s", log);
  subscriber.subscriptions().Clear();
  EXPECT_TRUE(subscriber.subscriptions().Empty());
  ComEventCenter::Broadcast<E::FreshCoins>();
  EXPECT_TRUE(log.empty());

  // Clearing ends the registrations but not the helper, which takes new ones, even for a listener
  // the subscriber does not own.
  subscriber.subscriptions().Add<E::FreshCoins>(&a, &Recorder::OnNone);
  ComEventCenter::Broadcast<E::FreshCoins>();
  EXPECT_EQ(log, (Log{"a.none()"}));
}

TEST_F(ComEventCenterTest, AListenerDestroyedDuringABroadcastIsNotCalled) {
  std::unique_ptr<Subscriber> victim;
  // Captures the pointer by reference, since the victim is created only after the destroyer has
  // been registered. That order puts the destroyer first in the broadcast.
  Meddler destroyer([&] { victim.reset(); });
  ComEventCenter::AddListener<E::FreshCoins>(&destroyer, &Meddler::OnEvent);
  victim = std::make_unique<Subscriber>("victim", log);

  // The victim is in this broadcast's list, but gone by its turn.
  ComEventCenter::Broadcast<E::FreshCoins>();
  // A plain removal during a broadcast still lets the listener be called once more. Here that
  // would touch a destroyed object, so registrations made through EventSubscriptions have to be
  // skipped.
  EXPECT_EQ(victim, nullptr);
  EXPECT_TRUE(log.empty());
}

TEST_F(ComEventCenterTest, ARefusedSubscriptionIsNotRecorded) {
  EventSubscriptions subscriptions;
  subscriptions.Add<E::FreshCoins>(&a, &Recorder::OnNone);
  // The cast gives the null pointer a type, which the template needs to match it with the handler.
  EXPECT_NE(FailureOf([&] { subscriptions.Add<E::FreshCoins>(static_cast<Recorder*>(nullptr), &Recorder::OnNone); }),
            "no failure");

  // Had the refused registration been recorded, Clear would try to remove it too and fail, as only
  // one was ever on the bus.
  subscriptions.Clear();
  EXPECT_TRUE(subscriptions.Empty());
  EXPECT_EQ(FailureOf([] { ComEventCenter::Broadcast<E::FreshCoins>(); }), "no failure");
  EXPECT_TRUE(log.empty());
}

TEST_F(ComEventCenterTest, ClearRemovesTheRestWhenOneRemovalFails) {
  EventSubscriptions subscriptions;
  subscriptions.Add<E::FreshCoins>(&a, &Recorder::OnNone);
  subscriptions.Add<E::AddItem>(&a, &Recorder::OnIntInt);
  // Removed behind the helper's back, so its own removal finds no event.
  ComEventCenter::RemoveListener<E::AddItem>(&a, &Recorder::OnIntInt);

  // Clear has to attempt each removal before it reports the failure; stopping at the error could
  // leave the other listener registered with nobody to remove it.
  EXPECT_EQ(FailureOf([&] { subscriptions.Clear(); }), "移除监听错误：没有事件码AddItem");
  ComEventCenter::Broadcast<E::FreshCoins>();
  EXPECT_TRUE(log.empty()) << "the other registration was removed";
}

}  // namespace
}  // namespace game
