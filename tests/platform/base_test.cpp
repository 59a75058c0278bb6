/*
 * Tests that references, callbacks and signal connections go quiet once the object they belong to
 * dies, even if a new object takes its slot, and that `ParallelFor` hands out work without losing
 * or repeating an item. The owner tests count calls in a `Thing` or a captured variable. The
 * parallel ones go through `ExpectEveryItemOnce`, which runs again in a forked process and after a
 * throw, to show that later calls still work.
 */
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/parallel.h"
#include "tests/support/test.h"

namespace {

struct Thing : Object {
  int calls = 0;
  void Count() { ++calls; }
};

TEST(Ref, TurnsFalseForGoodWhenItsSlotIsReusedByANewObject) {
  auto first = std::make_unique<Thing>();
  const Ref<Thing> old(*first);
  const Handle oldHandle = old.GetHandle();
  first.reset();

  // Has to be made right after the reset, so that it takes the freed slot. The assertion on the
  // index matters: with another slot, the checks below would pass without testing reuse.
  Thing second;
  ASSERT_EQ(second.GetHandle().index, oldHandle.index) << "the freed slot should be the next one taken";
  EXPECT_FALSE(old);
  EXPECT_EQ(old.Get(), nullptr);
  EXPECT_THROW(old->Count(), std::logic_error);
  const Ref<Thing> current(second);
  EXPECT_TRUE(current);
  EXPECT_FALSE(old == current);
  EXPECT_EQ(Ref<Thing>(), old) << "a reference to a gone object equals an empty one";
}

TEST(Callback, DoesNothingOnceItsOwnerIsGone) {
  auto owner = std::make_unique<Thing>();
  int lambdaCalls = 0;
  const Action method = {owner.get(), &Thing::Count};
  const Action lambda = {owner.get(), [&] { ++lambdaCalls; }};
  const Action ownerless = [&] { ++lambdaCalls; };
  method();
  lambda();
  EXPECT_EQ(owner->calls, 1);
  EXPECT_EQ(lambdaCalls, 1);

  owner.reset();
  // With the old owner's index in use again, a callback that compared the index alone would count
  // a call here.
  Thing takesTheSlot;
  EXPECT_FALSE(method);
  EXPECT_FALSE(lambda);
  method();
  lambda();
  // Has no owner to lose, so it alone brings `lambdaCalls` from 1 to 2.
  ownerless();
  EXPECT_EQ(takesTheSlot.calls, 0);
  EXPECT_EQ(lambdaCalls, 2);
  EXPECT_FALSE(Action());
  Action()();
}

TEST(Signal, AnEmitReachesThoseConnectedWhenItBeganAndSkipsOwnersThatDieDuringIt) {
  Signal<int> signal;
  Thing a, b;
  auto c = std::make_unique<Thing>();
  std::vector<int> order;
  signal.Connect(&a, [&](int) {
    order.push_back(1);
    // The lambda goes on using its captures after this, so the emit has to keep it alive until it
    // returns.
    signal.Disconnect(&a);  // itself, while it runs
    signal.Disconnect(&b);  // one still to come in this emit
    signal.Connect(&a, [&](int) { order.push_back(4); });
    c.reset();
  });
  signal.Connect(&b, [&](int) { order.push_back(2); });
  signal.Connect(c.get(), [&](int) { order.push_back(3); });

  signal.Emit(0);
  EXPECT_EQ(order, (std::vector{1, 2})) << "b was connected when the emit began; c died before its turn";
  order.clear();
  signal.Emit(0);
  EXPECT_EQ(order, (std::vector{4}));
  EXPECT_TRUE(signal.HasListeners());
  signal.Disconnect(&a);
  EXPECT_FALSE(signal.HasListeners());
}

TEST(Signal, DisconnectsOneConnectionOfAMethodAtATime) {
  Signal<> signal;
  Thing thing;
  signal.Connect(&thing, &Thing::Count);
  signal.Connect(&thing, &Thing::Count);
  signal.Emit();
  EXPECT_EQ(thing.calls, 2);
  signal.Disconnect(&thing, &Thing::Count);
  EXPECT_TRUE(signal.IsConnected(&thing, &Thing::Count));
  signal.Emit();
  EXPECT_EQ(thing.calls, 3);
}

/// Checks that `ParallelFor` visits each of `count` items once, and within the work of each item a second call once.
void ExpectEveryItemOnce(int count, int innerCount = 0) {
  // Without inner work there is one counter per item; otherwise item i owns the `innerCount`
  // counters from i * innerCount on.
  std::vector<std::atomic<int>> visits(count * std::max(1, innerCount));
  std::atomic<int> badRuns = 0;
  ParallelFor(count, 16, [&](int first, int end) {
    if (first < 0 || end > count || first > end) ++badRuns;
    for (int i = first; i < end; ++i) {
      if (innerCount == 0) ++visits[i];
      ParallelFor(innerCount, 1, [&](int innerFirst, int innerEnd) {
        for (int j = innerFirst; j < innerEnd; ++j) ++visits[i * innerCount + j];
      });
    }
  });
  EXPECT_EQ(badRuns, 0) << count;
  int wrong = 0;
  for (const auto& seen : visits) wrong += seen != 1;
  EXPECT_EQ(wrong, 0) << "items not visited exactly once, of " << count << " by " << innerCount;
}

TEST(ParallelFor, CoversEveryItemExactlyOnceWhateverTheCount) {
  for (const int count : {0, 1, 2, 7, 1000, 100'003}) ExpectEveryItemOnce(count);
  // Calls within the work, and calls in a process forked after the threads were made.
  ExpectEveryItemOnce(1000, 40);
  InAnotherProcess([] {
    for (int call = 0; call < 100; ++call) ExpectEveryItemOnce(1000);
  });
  for (int call = 0; call < 1000; ++call) ExpectEveryItemOnce(64);
}

TEST(ParallelFor, AThrowReachesTheCallerOnceNoThreadWorksAnyMore) {
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "One core shares no work";
  const std::thread::id caller = std::this_thread::get_id();
  for (const bool callerThrows : {true, false}) {
    std::atomic<int> working = 0;
    int workingAtTheThrow = -1;
    try {
      ParallelFor(1000, 1, [&](int, int) {
        ++working;
        // True on the caller's runs in the first round, and on the helpers' runs in the second.
        const bool throws = (std::this_thread::get_id() == caller) == callerThrows;
        // Keeps the other threads inside their runs while one throws, so a `ParallelFor` that did
        // not wait for them would leave `working` above 0 in the handler.
        if (!throws) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Comes before the throw, so that a failed run does not count itself as still working.
        --working;
        if (throws) throw std::runtime_error("A run failed");
      });
    } catch (const std::runtime_error&) {
      workingAtTheThrow = working;
    }
    EXPECT_EQ(workingAtTheThrow, 0) << (callerThrows ? "The calling thread threw" : "A helper threw");
  }
  ExpectEveryItemOnce(1000);
}

}  // namespace
