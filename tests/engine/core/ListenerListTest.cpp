/*
 * Checks the order in which ListenerList tells its listeners and what happens when one of them
 * changes the list during a round. Probes log their name when told and can then run a callback,
 * which is how a change is made from inside Notify. The list holds plain pointers, so the tests
 * declare probes that stay alive through every round.
 */
#include "engine/core/ListenerList.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace hc::engine {
namespace {

struct Probe {
  std::string name;
  std::vector<std::string>* log = nullptr;
  // Runs after the name is logged, so a probe that edits the list has already been recorded.
  std::function<void()> onTold;
  void Tell() {
    log->push_back(name);
    if (onTold) onTold();
  }
};

TEST(ListenerListTest, TellsInRegistrationOrderAndIgnoresDuplicatesNullAndUnknownRemovals) {
  std::vector<std::string> log;
  Probe a{"a", &log, {}}, b{"b", &log, {}}, stranger{"x", &log, {}};
  ListenerList<Probe> list;
  EXPECT_TRUE(list.Add(&b));
  EXPECT_TRUE(list.Add(&a));
  // A refused duplicate keeps its first place, so b is told once and still before a.
  EXPECT_FALSE(list.Add(&b));
  EXPECT_FALSE(list.Add(nullptr));
  EXPECT_FALSE(list.Remove(&stranger));
  list.Notify([](Probe& p) { p.Tell(); });
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

// A listener that removes a later one while being told must not see the removed one called: that
// listener may be in the middle of its own destruction.
TEST(ListenerListTest, AListenerRemovedDuringANotificationIsNotToldInThatRound) {
  std::vector<std::string> log;
  ListenerList<Probe> list;
  Probe first{"first", &log, {}}, second{"second", &log, {}}, added{"added", &log, {}};
  // Runs while second is still waiting for its turn: the removal takes effect at once, but the
  // addition waits for the next round.
  first.onTold = [&] {
    list.Remove(&second);
    list.Add(&added);
  };
  list.Add(&first);
  list.Add(&second);
  list.Notify([](Probe& p) { p.Tell(); });
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  log.clear();
  // The callback runs again here, but second is already gone and added is already listed, so
  // nothing changes.
  list.Notify([](Probe& p) { p.Tell(); });
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(ListenerListTest, ChangeAddsOrRemoves) {
  // The log pointer stays null, which is fine only because this test never notifies.
  Probe p;
  ListenerList<Probe> list;
  list.Change(&p, true);
  EXPECT_TRUE(list.Contains(&p));
  list.Change(&p, false);
  EXPECT_TRUE(list.Empty());
}

}  // namespace
}  // namespace hc::engine
