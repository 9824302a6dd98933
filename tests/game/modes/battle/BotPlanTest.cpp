// The opponent's plan: its drawn timings, the order it visits the plate in, and where its planned
// failure goes; every case a configuration or a cookie can bring, tiny cookies included.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "game/modes/battle/BotPlan.h"

namespace hc::modes::battle {
namespace {

using Piece = BotPlan::Piece;

// A row of `outer` plate pieces along x, then `inner` figure pieces in a row above them.
std::vector<Piece> Row(int outer, int inner) {
  // Plate pieces take the indexes 0 to outer - 1 and the figure's follow. A count of zero simply
  // leaves that part out.
  std::vector<Piece> pieces;
  for (int i = 0; i < outer; ++i) pieces.push_back({{static_cast<float>(i), 0.0f, 0.0f}, false});
  for (int i = 0; i < inner; ++i) pieces.push_back({{static_cast<float>(i), 0.0f, 1.0f}, true});
  return pieces;
}

// A hexagonal-ish disc like a baked cookie: pieces on a grid inside radius 2.5, those within 1 of
// the centre form the figure.
std::vector<Piece> Disc(float spacing) {
  // The spacings used, 0.25 and 0.5, are exact in binary, so the steps add up without rounding and
  // land on 2.5 itself. The grid's equal distances are therefore truly equal, which the tie test
  // needs.
  std::vector<Piece> pieces;
  for (float z = -2.5f; z <= 2.5f; z += spacing)
    for (float x = -2.5f; x <= 2.5f; x += spacing) {
      const glm::vec3 p(x, 0.0f, z);
      if (glm::length(p) > 2.5f) continue;
      // A piece exactly 1 from the centre belongs to the plate, because the comparison is strict.
      pieces.push_back({p, glm::length(p) < 1.0f});
    }
  return pieces;
}

// In both vectors x is the lower end of the range and y the upper.
BattleBotData Tier(glm::vec2 time, glm::vec2 chance) {
  BattleBotData tier;
  tier._timeLevelBot = time;
  tier._chanceFailBot = chance;
  return tier;
}

// An expected value of -1 means that no entry is replaced.
struct FailIndexCase {
  const char* name;
  float failTime, timer;
  int outer;
  int expected;
};

TEST(BotPlanFailIndex, IsTheFailuresShareOfTheOrderKeptOffItsFirstEntry) {
  // The index is failTime / timer * outer, rounded and then held between 1 and outer - 1. So 2 of
  // 100 seconds over ten entries gives 0.2, rounds to 0 and is raised to 1, while 99 seconds gives
  // 9.9, rounds to 10 and is lowered to 9. Entry 0 is excluded because a failure is placed by the
  // entry before it.
  const FailIndexCase cases[] = {
      {"ratio 0.02 of ten goes to entry 1", 2.0f, 100.0f, 10, 1},
      {"ratio 0.99 of ten goes to entry 9", 99.0f, 100.0f, 10, 9},
      {"half rounds to even, down", 25.0f, 100.0f, 10, 2},  // 2.5 -> 2
      {"half rounds to even, up", 35.0f, 100.0f, 10, 4},    // 3.5 -> 4
      {"past the end stays on the last entry", 150.0f, 100.0f, 10, 9},
      {"zero time still never the first", 0.0f, 100.0f, 10, 1},
      {"two entries: only entry 1 can fail", 40.0f, 50.0f, 2, 1},
      {"no failure drawn", -1.0f, 50.0f, 10, -1},
      {"one entry has none before it", 20.0f, 50.0f, 1, -1},
      {"no entry at all", 20.0f, 50.0f, 0, -1},
      {"a timer of zero divides by nothing", 20.0f, 0.0f, 10, -1},
      {"a negative timer", 20.0f, -5.0f, 10, -1},
  };
  for (const FailIndexCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BotPlan::FailIndex(c.failTime, c.timer, c.outer), c.expected);
  }
}

TEST(BotPlanFailRange, ATimerShorterThanElevenSecondsStillPlacesItsFailureInsideTheAttempt) {
  // [10, T - 1] is empty below T = 11: the failure then comes a second before the end.
  const std::pair<float, std::pair<float, float>> cases[] = {
      {60.0f, {10.0f, 59.0f}}, {11.0f, {10.0f, 10.0f}}, {8.0f, {7.0f, 7.0f}},
      {1.0f, {0.0f, 0.0f}},    {0.5f, {0.0f, 0.0f}},    {0.0f, {0.0f, 0.0f}},
  };
  // At 60 seconds the range is 10 to 59, and at 11 it shrinks to the single point 10. At 8 both
  // ends are 8 - 1 = 7. At 0.5 the subtraction would give -0.5, so both are held at 0.
  for (const auto& [timer, range] : cases) {
    SCOPED_TRACE(timer);
    EXPECT_FLOAT_EQ(BotPlan::FailRangeLow(timer), range.first);
    EXPECT_FLOAT_EQ(BotPlan::FailRangeHigh(timer), range.second);
    // The two are the ends of one range, so they must never cross, however short the timer is.
    EXPECT_LE(BotPlan::FailRangeLow(timer), BotPlan::FailRangeHigh(timer));
  }
}

struct SettingsCase {
  const char* name;
  glm::vec2 time;
  glm::vec2 chance;
};

// Over seeds and tier ranges: the total time lies in the tier's range, and a failure, when drawn,
// lies where the rules put it.
TEST(BotPlanSettings, TheDrawnTimesStayInTheirRangesForEverySeedAndTier) {
  // "short" keeps the timer below 11 with a failure certain, so it goes through the shortened
  // range each time. "fixed" has equal ends, and "never" and "always" pin the chance to 0 and 1.
  const SettingsCase cases[] = {
      {"easy", {46.0f, 60.0f}, {0.4f, 0.7f}},  {"hard", {26.0f, 38.0f}, {0.05f, 0.25f}},
      {"short", {3.0f, 9.0f}, {1.0f, 1.0f}},   {"fixed", {30.0f, 30.0f}, {0.5f, 0.5f}},
      {"never", {20.0f, 40.0f}, {0.0f, 0.0f}}, {"always", {20.0f, 40.0f}, {1.0f, 1.0f}},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    int failures = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      // Seeding anew for each draw makes every case repeatable by its seed alone.
      engine::Random::Seed(seed);
      const BotPlan::Settings s = BotPlan::DrawSettings(Tier(c.time, c.chance));
      ASSERT_GE(s.timerLevelBot, c.time.x);
      ASSERT_LE(s.timerLevelBot, c.time.y);
      // A negative time means no failure was drawn. It must be exactly -1, and the range checks
      // below don't apply to it.
      if (s.timeFailBot < 0.0f) {
        EXPECT_EQ(s.timeFailBot, -1.0f);
        continue;
      }
      ++failures;
      EXPECT_GE(s.timeFailBot, BotPlan::FailRangeLow(s.timerLevelBot));
      EXPECT_LE(s.timeFailBot, BotPlan::FailRangeHigh(s.timerLevelBot));
      EXPECT_LT(s.timeFailBot, s.timerLevelBot) << "inside the attempt";
    }
    // The count of failures is checked by kind of tier: none at a chance of 0, all 200 at a chance
    // of 1, and some but not all when the whole range lies strictly between.
    if (c.chance.y == 0.0f) {
      EXPECT_EQ(failures, 0);
    }
    if (c.chance.x == 1.0f) {
      EXPECT_EQ(failures, 200);
    }
    if (c.chance.x > 0.0f && c.chance.y < 1.0f) {
      EXPECT_GT(failures, 0);
      EXPECT_LT(failures, 200);
    }
  }
}

TEST(BotPlanOrder, VisitsEveryPlatePieceOnceStartingFarOutAndGoingToTheNearestNext) {
  const std::vector<Piece> pieces = Disc(0.25f);
  const glm::vec3 origin(0.0f);
  std::vector<int> outer;
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i)
    if (!pieces[static_cast<size_t>(i)].inner) outer.push_back(i);
  // Distances from the centre, largest first, so farthest[4] is the fifth largest and the limit
  // for the drawn starting piece.
  std::vector<float> farthest;
  for (int i : outer) farthest.push_back(glm::length(pieces[static_cast<size_t>(i)].position));
  std::sort(farthest.begin(), farthest.end(), std::greater<>());

  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed);
    BotPlan plan;
    plan.Build(pieces, origin, {.timerLevelBot = 40.0f, .timeFailBot = -1.0f});
    const std::vector<int>& order = plan.Order();
    ASSERT_EQ(order.size(), outer.size());
    // Together with the equal sizes above, equal sets mean that each plate piece is visited
    // exactly once.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()), std::set<int>(outer.begin(), outer.end()));
    EXPECT_EQ(plan.NumberFail(), -1);
    // The moves share out the whole attempt evenly, so time per move times plate pieces gives back
    // the 40 seconds.
    EXPECT_FLOAT_EQ(plan.TimePerMove() * static_cast<float>(plan.OuterCount()), 40.0f);
    EXPECT_GE(glm::length(pieces[static_cast<size_t>(order.front())].position), farthest[4] - 1e-5f)
        << "the start is one of the five farthest";
    // Each next entry is the nearest of those still left.
    std::set<int> left(order.begin() + 1, order.end());
    // Left starts without the first entry, which was drawn and not chosen by distance. It shrinks
    // with each step, so a choice is compared only with pieces still to be visited.
    for (size_t k = 1; k < order.size(); ++k) {
      const glm::vec3 from = pieces[static_cast<size_t>(order[k - 1])].position;
      const float chosen = glm::length(pieces[static_cast<size_t>(order[k])].position - from);
      for (int other : left)
        ASSERT_LE(chosen, glm::length(pieces[static_cast<size_t>(other)].position - from) + 1e-5f) << k;
      left.erase(order[k]);
    }
  }
}

// A scatter with clumps and far strays, the plate's outline nothing like a grid: each next entry
// is still the nearest piece left.
TEST(BotPlanOrder, GoesToTheNearestPieceLeftOnAnyLayout) {
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed * 31);
    std::vector<Piece> pieces;
    for (int i = 0; i < 300; ++i) {
      // Six of the 300 pieces can lie up to 40 away on each axis, about a third crowd within 0.2
      // of the middle and the rest spread over 3. A search that looked only at neighbouring cells
      // could miss the nearest piece here.
      const float spread = i % 50 == 0 ? 40.0f : (i % 3 == 0 ? 0.2f : 3.0f);
      // Values inside braces are evaluated left to right, so x is drawn before z and a seed gives
      // the same layout everywhere.
      pieces.push_back(
          {{engine::Random::Range(-spread, spread), 0.0f, engine::Random::Range(-spread, spread)},
           i % 7 == 0});
    }
    BotPlan plan;
    plan.Build(pieces, {0, 0, 0}, {.timerLevelBot = 30.0f, .timeFailBot = -1.0f});
    const std::vector<int>& order = plan.Order();
    ASSERT_EQ(static_cast<int>(order.size()), plan.OuterCount());
    std::set<int> left(order.begin() + 1, order.end());
    for (size_t k = 1; k < order.size(); ++k) {
      const glm::vec3 from = pieces[static_cast<size_t>(order[k - 1])].position;
      int nearest = -1;
      float best = 1e30f;
      for (int other : left) {
        const glm::vec3 d = pieces[static_cast<size_t>(other)].position - from;
        // Squared distances give the same order without a root. The strict comparison below keeps
        // the lower index if two are equal.
        const float d2 = glm::dot(d, d);
        if (d2 < best) {
          best = d2;
          nearest = other;
        }
      }
      ASSERT_EQ(order[k], nearest) << k;
      left.erase(order[k]);
    }
  }
}

TEST(BotPlanOrder, OnEqualDistanceTheEarlierPieceOfTheListComesFirst) {
  // A square grid is full of ties: every step with several nearest pieces takes the first listed.
  const std::vector<Piece> pieces = Disc(0.5f);
  // Counts the steps that really had a tie, so the test can't pass on a layout where the rule was
  // never used.
  int ties = 0;
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed);
    BotPlan plan;
    plan.Build(pieces, {0, 0, 0}, {.timerLevelBot = 30.0f, .timeFailBot = -1.0f});
    const std::vector<int>& order = plan.Order();
    std::set<int> left(order.begin() + 1, order.end());
    for (size_t k = 1; k < order.size(); ++k) {
      const glm::vec3 from = pieces[static_cast<size_t>(order[k - 1])].position;
      float best = 1e9f;
      for (int other : left)
        best = std::min(best, glm::length(pieces[static_cast<size_t>(other)].position - from));
      // A second pass over the pieces left, now that the shortest distance is known: it finds the
      // first piece within a hair of it and counts how many share it.
      int first = -1, nearest = 0;
      for (int other : left)
        if (std::abs(glm::length(pieces[static_cast<size_t>(other)].position - from) - best) < 1e-5f) {
          if (first < 0) first = other;  // the set walks the list's order
          ++nearest;
        }
      if (nearest > 1) ++ties;
      ASSERT_EQ(order[k], first) << k;
      left.erase(order[k]);
    }
  }
  EXPECT_GT(ties, 0) << "the grid gave no tie to decide";
}

TEST(BotPlanFailure, ReplacesItsEntryWithTheFigurePieceNearestTheEntryBefore) {
  const std::vector<Piece> pieces = Disc(0.25f);
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed);
    BotPlan plan;
    // The failure moves from 11 to 30 seconds of 40 over the seeds, so the replaced entry travels
    // from about a quarter to three quarters of the order.
    const BotPlan::Settings settings{.timerLevelBot = 40.0f, .timeFailBot = 10.0f + static_cast<float>(seed)};
    plan.Build(pieces, {0, 0, 0}, settings);
    const int k = plan.NumberFail();
    ASSERT_EQ(k, BotPlan::FailIndex(settings.timeFailBot, settings.timerLevelBot, plan.OuterCount()));
    const std::vector<int>& order = plan.Order();
    ASSERT_EQ(static_cast<int>(order.size()), plan.OuterCount()) << "the failure replaces, it does not add";
    // Order holds indexes into the piece list, so k picks the entry and the entry picks the piece.
    const Piece& failed = pieces[static_cast<size_t>(order[static_cast<size_t>(k)])];
    ASSERT_TRUE(failed.inner);
    for (size_t i = 0; i < order.size(); ++i)
      if (static_cast<int>(i) != k) {
        EXPECT_FALSE(pieces[static_cast<size_t>(order[i])].inner) << i;
      }
    // The index k - 1 is valid because a failure is never put on entry 0.
    const glm::vec3 before = pieces[static_cast<size_t>(order[static_cast<size_t>(k - 1)])].position;
    for (const Piece& p : pieces)
      if (p.inner) {
        // Measured from the entry before and not from the plate piece that was replaced. The small
        // tolerance lets equally near figure pieces pass.
        EXPECT_LE(glm::length(failed.position - before), glm::length(p.position - before) + 1e-5f);
      }
  }
}

struct TinyCase {
  const char* name;
  int outer, inner;
  float failTime;
  size_t orderSize;
  int numberFail;
};

// Cookies too small for the plan's rules: nothing reads before the order or divides by nothing.
TEST(BotPlanTinyCookies, NeverReadOutsideTheOrderNorDivideByNoPieces) {
  // With two plate pieces, 15 of 20 seconds gives 1.5, which rounds to 2 and is held to the last
  // entry, 1. A plan also needs a figure piece to fail on, so six plate pieces with no figure keep
  // -1 although a failure time was given.
  const TinyCase cases[] = {
      {"a cookie without pieces", 0, 0, 15.0f, 0, -1},
      {"a cookie without plate pieces", 0, 5, 15.0f, 0, -1},
      {"a single plate piece has no entry before its failure", 1, 5, 15.0f, 1, -1},
      {"a cookie without a figure can't fail on purpose", 6, 0, 15.0f, 6, -1},
      {"two plate pieces fail on the second", 2, 1, 15.0f, 2, 1},
      {"no failure drawn", 4, 4, -1.0f, 4, -1},
  };
  for (const TinyCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Random::Seed(7);
    BotPlan plan;
    plan.Build(Row(c.outer, c.inner), {0, 0, 0}, {.timerLevelBot = 20.0f, .timeFailBot = c.failTime});
    EXPECT_EQ(plan.Order().size(), c.orderSize);
    EXPECT_EQ(plan.NumberFail(), c.numberFail);
    // Figure pieces are not counted, even when there is nothing else.
    EXPECT_EQ(plan.OuterCount(), c.outer);
    EXPECT_TRUE(std::isfinite(plan.TimePerMove()));
    // Six plate pieces share 20 seconds at about 3.33 each. With none the time is a plain 0 and
    // not the result of a division.
    EXPECT_FLOAT_EQ(plan.TimePerMove(), c.outer > 0 ? 20.0f / static_cast<float>(c.outer) : 0.0f);
  }
}

}  // namespace
}  // namespace hc::modes::battle
