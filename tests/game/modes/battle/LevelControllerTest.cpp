// The race on a small cookie with real physics: the tier met by the wins, the two identical
// cookies, the opponent carving its own with its needle at its drawn pace, its planned failure and
// its fresh attempt, the player's broken figure, the race decided once, and the battle's clock
// that only runs in play.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/carving/CookiePart.h"
#include "tests/game/modes/battle/RaceFixture.h"

namespace hc::modes::battle::testing {
namespace {

BattleBotData TierFrom(int wins) {
  BattleBotData tier;
  tier._countWinToNext = wins;
  return tier;
}

TEST(BattleTiers, TheTierIsTheLastWhoseThresholdTheWinsReachWithoutSkippingOne) {
  const std::vector<BattleBotData> rising = {TierFrom(0), TierFrom(3), TierFrom(10)};
  const std::vector<BattleBotData> unordered = {TierFrom(0), TierFrom(5), TierFrom(3)};
  const std::vector<BattleBotData> single = {TierFrom(100)};
  const struct {
    const std::vector<BattleBotData>* tiers;
    int wins;
    int tier;
  } cases[] = {
      {&rising, 0, 0},
      {&rising, 2, 0},
      {&rising, 3, 1},
      {&rising, 9, 1},
      {&rising, 10, 2},
      {&rising, 12, 2},
      {&rising, -1, 0},
      // The scan stops at the unreached 5, so the later 3 is never met before it.
      {&unordered, 4, 0},
      {&unordered, 5, 2},
      // The first tier's own threshold is never read.
      {&single, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wins);
    EXPECT_EQ(LevelController::ChooseTier(*c.tiers, c.wins), c.tier);
  }
}

TEST(BattleLevels, ALevelIsDrawnFromTheWholeListAndAnEmptyRewardRangePaysItsBottom) {
  std::set<int> seen;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    engine::Random::Seed(seed);
    const int index = LevelController::ChooseLevel(5);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 5);
    seen.insert(index);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(LevelController::ChooseLevel(1), 0);
  EXPECT_EQ(LevelController::ChooseLevel(0), -1);
  // [x, y): the top is never paid, and a range with nothing above its bottom pays the bottom.
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    engine::Random::Seed(seed);
    const int reward = LevelController::DrawReward({10, 21});
    ASSERT_GE(reward, 10);
    ASSERT_LT(reward, 21);
  }
  EXPECT_EQ(LevelController::DrawReward({12, 12}), 12);
  EXPECT_EQ(LevelController::DrawReward({15, 9}), 15);
}

class Race : public RaceTest {};

TEST_F(Race, BothSidesGetTheSameCookieAndTheTierMetDecidesTheReward) {
  BattleBotData weak = battle._battleBotDataset[0], strong = weak;
  strong._countWinToNext = 2;
  strong._rewardWin = {50, 51};
  battle._battleBotDataset = {weak, strong};
  for (int i = 0; i < 2; ++i) profile::DataManager::Instance().WinBattleGame();
  Init();
  EXPECT_EQ(level->CurrentTier(), 1);
  EXPECT_EQ(level->LevelReward, 50);
  carving::CookieModel* mine = level->CurrentCookieModel();
  carving::CookieModel* theirs = level->BotCookieModel();
  ASSERT_TRUE(mine && theirs);
  ASSERT_EQ(mine->PartsObject().size(), theirs->PartsObject().size());
  for (size_t i = 0; i < mine->PartsObject().size(); ++i) {
    const carving::CookiePart* a = mine->PartsObject()[i];
    const carving::CookiePart* b = theirs->PartsObject()[i];
    ASSERT_EQ(a->IsEnterPart(), b->IsEnterPart());
    EXPECT_EQ(a->GetTransform().LocalPosition(), b->GetTransform().LocalPosition());
    // Only the opponent's figure is on the layer its path check looks for.
    EXPECT_EQ(b->GetGameObject().Layer(), b->IsEnterPart() ? kFigureLayer : 0);
    EXPECT_EQ(a->GetGameObject().Layer(), 0);
  }
  EXPECT_FALSE(theirs->_hitFeedback) << "the opponent's hits don't shake the player's phone";
  EXPECT_EQ(player.values.size(), 0u) << "listeners came after the first report";
}

class RacePace : public RaceTest, public ::testing::WithParamInterface<float> {};

// From a leisurely pace down to a move a frame: the opponent's needle still breaks what it
// visits, so it wins once the plate is 90 % gone, within the time its plan takes.
TEST_P(RacePace, AnOpponentWithoutAPlannedFailureCarvesItsCookieToTheWinAtItsDrawnPace) {
  const float timer = GetParam();
  battle._battleBotDataset[0]._timeLevelBot = {timer, timer};
  Init();
  level->StartBot();
  double seconds = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        seconds += 1.0 / 60.0;
        return !ends.empty();
      },
      4.0 * timer + 10.0));
  EXPECT_EQ(ends, std::vector<bool>{false}) << "the opponent's cookie got there first";
  EXPECT_EQ(level->TimeFailBot(), -1.0f);
  EXPECT_EQ(level->NumberFail(), -1);
  EXPECT_FLOAT_EQ(level->TimerLevelBot(), timer);
  // Every move takes the same time; the win comes when 90 % of the plate is gone, so inside the
  // plan's time (its moves plus the first touch-down and any hop over the figure).
  EXPECT_LT(seconds, timer + 0.6 + 1.2 * 4 + 0.5);
  EXPECT_GT(seconds, 0.9 * timer * 0.5) << "no faster than its pace allows";
  EXPECT_EQ(Broken(level->BotCookieModel(), true), 0) << "it never breaks its figure by accident";
  EXPECT_FALSE(level->IsBotRunning()) << "the race is decided: the opponent stops";
  ASSERT_FALSE(bot.values.empty());
  EXPECT_GE(bot.values.back(), 1.0f);
}

// The last two move the needle over several pieces in one physics step. Regression: the step's
// sweep cut the corners of such a path and the opponent, missing a piece in four, never won.
INSTANTIATE_TEST_SUITE_P(Paces, RacePace, ::testing::Values(12.0f, 6.0f, 3.0f, 2.0f, 0.8f, 0.4f));

TEST_F(Race, APlannedFailureBreaksTheFigureWherePlannedThenAFreshAttemptStarts) {
  battle._battleBotDataset[0]._timeLevelBot = {20.0f, 20.0f};
  battle._battleBotDataset[0]._chanceFailBot = {1.0f, 1.0f};
  Init();
  level->StartBot();
  ASSERT_TRUE(RunUntil([&] { return level->NumberFail() > 0; }, 1.0)) << "the attempt was planned";
  const int k = level->NumberFail();
  ASSERT_GE(k, 1);
  ASSERT_LE(k, level->Plan().OuterCount() - 1);
  EXPECT_EQ(k, BotPlan::FailIndex(level->TimeFailBot(), level->TimerLevelBot(), level->Plan().OuterCount()));
  EXPECT_GE(level->TimeFailBot(), BotPlan::FailRangeLow(20.0f));
  EXPECT_LE(level->TimeFailBot(), BotPlan::FailRangeHigh(20.0f));
  carving::CookiePart* planned = level->ResultList()[static_cast<size_t>(k)].Get();
  ASSERT_TRUE(planned && planned->IsEnterPart());
  const carving::CookieModel* first = level->BotCookieModel();

  ASSERT_TRUE(RunUntil([&] { return level->IsBotRegenerate(); }, 25)) << "the failure ended the attempt";
  EXPECT_TRUE(planned->IsBroken()) << "the needle broke the planned figure piece";
  EXPECT_EQ(Broken(first, true), 1) << "and no other";
  EXPECT_FALSE(level->IsBotRunning());
  EXPECT_FLOAT_EQ(bot.values.back(), 0.0f) << "its progress starts over";
  EXPECT_TRUE(ends.empty()) << "a broken figure loses nothing but time";

  ASSERT_TRUE(RunUntil([&] { return !level->IsBotRegenerate(); }, 3));
  EXPECT_NE(level->BotCookieModel(), first) << "a new cookie";
  EXPECT_EQ(Broken(level->BotCookieModel(), true), 0);
  ASSERT_TRUE(RunUntil([&] { return level->IsWaitStep(); }, 1)) << "a fresh attempt moves again";
  EXPECT_TRUE(needle->GetTransform().LocalPosition().y > NeedleToolBot::kDownHeight || needle->IsMoving() ||
              level->IsBotRunning());
}

TEST_F(Race, ThePlayersBrokenFigureCostsANewCookieWhileTheOpponentCarvesOn) {
  battle._battleBotDataset[0]._timeLevelBot = {30.0f, 30.0f};
  Init();
  level->StartBot();
  Frames(30);
  BreakPlayer(true);
  ASSERT_TRUE(level->IsRegenerate());
  EXPECT_EQ(disables, 1);
  EXPECT_FLOAT_EQ(player.values.back(), 0.0f);
  EXPECT_TRUE(ends.empty()) << "no loss";
  const carving::CookieModel* broken = level->CurrentCookieModel();
  const int visited = level->VisitedEntries();
  Seconds(1.4);
  EXPECT_TRUE(level->IsRegenerate());
  EXPECT_EQ(activations, 0);
  Seconds(0.2);
  EXPECT_FALSE(level->IsRegenerate());
  EXPECT_EQ(activations, 1);
  EXPECT_NE(level->CurrentCookieModel(), broken);
  EXPECT_EQ(Broken(level->CurrentCookieModel(), true), 0);
  EXPECT_GT(level->VisitedEntries(), visited) << "the opponent did not wait";
}

TEST_F(Race, TheFirstCookieToItsWinPercentDecidesTheRaceOnce) {
  battle._battleBotDataset[0]._timeLevelBot = {30.0f, 30.0f};
  Init();
  level->StartBot();
  Frames(20);
  BreakPlayer(false);
  EXPECT_EQ(ends, std::vector<bool>{true});
  EXPECT_TRUE(level->IsEndLevel());
  EXPECT_FALSE(level->IsBotRunning()) << "the opponent stops at once";
  // Whatever the opponent's cookie reports now changes nothing.
  for (carving::CookiePart* part : level->BotCookieModel()->PartsObject())
    if (!part->IsEnterPart()) Break(*part);
  BreakPlayer(true);
  Seconds(2.0);
  EXPECT_EQ(ends, std::vector<bool>{true});
  EXPECT_FALSE(level->IsRegenerate()) << "a decided race rebuilds nothing";
}

struct PausedCase {
  const char* name;
  base::StateGameEnum state;
};

// The settings pause the game; the menu state is the countdown. Neither moves the opponent nor
// runs down a new cookie's wait.
TEST_F(Race, TheOpponentAndTheRacesWaitsOnlyRunInPlay) {
  battle._battleBotDataset[0]._timeLevelBot = {30.0f, 30.0f};
  Init();
  level->StartBot();
  Frames(30);
  BreakPlayer(true);
  for (const PausedCase& c :
       {PausedCase{"paused", base::StateGameEnum::Pause}, PausedCase{"menu", base::StateGameEnum::Menu}}) {
    SCOPED_TRACE(c.name);
    core::GameManager::Instance().SetStateGame(c.state);
    const glm::vec3 at = carrier->Position();
    const int visited = level->VisitedEntries();
    const float height = needle->Height();
    Seconds(3.0);
    EXPECT_EQ(carrier->Position(), at);
    EXPECT_EQ(level->VisitedEntries(), visited);
    EXPECT_FLOAT_EQ(needle->Height(), height);
    EXPECT_TRUE(level->IsRegenerate()) << "the new cookie waits too";
  }
  core::GameManager::Instance().SetStateGame(base::StateGameEnum::Game);
  Seconds(1.6);
  EXPECT_FALSE(level->IsRegenerate());
  EXPECT_GT(level->VisitedEntries(), 0);
}

TEST_F(Race, StoppingTheTimerStopsTheOpponentForGood) {
  battle._battleBotDataset[0]._timeLevelBot = {20.0f, 20.0f};
  battle._battleBotDataset[0]._chanceFailBot = {1.0f, 1.0f};
  Init();
  level->StartBot();
  ASSERT_TRUE(RunUntil([&] { return level->IsBotRegenerate(); }, 25));
  level->StopTimer();  // the player left during the new cookie's wait
  Seconds(3.0);
  EXPECT_FALSE(level->IsPlayTimer());
  EXPECT_FALSE(level->IsBotRunning()) << "no fresh attempt for a race given up";
  EXPECT_TRUE(ends.empty());
}

}  // namespace
}  // namespace hc::modes::battle::testing
