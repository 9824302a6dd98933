// The holiday level list's rules without a scene: which level a counter plays, with the wrap-around
// through the list's tail and a tail that is empty, and what the progress display shows.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "game/modes/seasonal/LevelController.h"

namespace {
using hc::modes::seasonal::LevelController;

struct ChoiceCase {
  int levelCount;
  int minRandom;
  int lastLevel;
  int index;
};

TEST(SeasonalLevelChoice, WalksTheListThenCyclesItsTail) {
  const ChoiceCase cases[] = {
      {10, 1, 0, 0},  {10, 1, 9, 9},                   // the hand-made levels in order
      {10, 1, 10, 1}, {10, 1, 18, 9}, {10, 1, 19, 1},  // then round from the second, never the first
      {14, 1, 14, 1}, {14, 1, 30, 4}, {10, 4, 16, 4},
      {10, 4, 21, 9}, {10, 0, 10, 0}, {10, 0, 23, 3},  // a tail from the first level includes it
      {10, 1, -3, 0},                                  // a counter below zero plays the first level
  };
  for (const ChoiceCase& c : cases)
    EXPECT_EQ(LevelController::ChooseIndex(c.levelCount, c.minRandom, c.lastLevel), c.index)
        << c.levelCount << " levels from " << c.minRandom << ", " << c.lastLevel << " done";
}

// Regression: with N <= _minRandom the tail (N - _minRandom) is empty or negative and the
// remainder divided by zero; past the list the last level repeats instead.
TEST(SeasonalLevelChoice, AnEmptyTailRepeatsTheLastLevelInsteadOfDividingByZero) {
  const ChoiceCase cases[] = {
      {1, 1, 0, 0}, {1, 1, 1, 0},  {1, 1, 57, 0},  // one level with the default repeat index
      {3, 3, 3, 2}, {3, 3, 9, 2},                  // repeat index at the end
      {3, 7, 3, 2}, {3, -2, 5, 2},                 // out of range either way
      {3, 7, 1, 1},                                // inside the list the index is just the counter
  };
  for (const ChoiceCase& c : cases)
    EXPECT_EQ(LevelController::ChooseIndex(c.levelCount, c.minRandom, c.lastLevel), c.index)
        << c.levelCount << " levels from " << c.minRandom << ", " << c.lastLevel << " done";
  EXPECT_EQ(LevelController::ChooseIndex(0, 1, 0), -1) << "an empty list has no level";
}

struct ProgressCase {
  const char* what;
  float currentStrength;
  float strength;
  float winPercent;
  float shown;
};

TEST(SeasonalProgress, ShowsTheBrokenShareOverTheWinShareAndNeverNaN) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const ProgressCase cases[] = {
      {"untouched", 100.0f, 100.0f, 98.0f, 0.0f},
      {"half broken at a half win", 50.0f, 100.0f, 50.0f, 1.0f},
      {"a quarter broken at a half win", 75.0f, 100.0f, 50.0f, 0.5f},
      {"all broken at a half win", 0.0f, 100.0f, 50.0f, 2.0f},
      {"more strength left than the plate had", 130.0f, 100.0f, 90.0f, 0.0f},
      // Regression: both divisions were unguarded.
      {"a plate without strength is done", 0.0f, 0.0f, 90.0f, 1.0f / 0.9f},
      {"a negative strength is done", 5.0f, -1.0f, 80.0f, 1.0f / 0.8f},
      {"a level won at zero is done", 40.0f, 100.0f, 0.0f, 1.0f},
      {"a negative win share is done", 40.0f, 100.0f, -5.0f, 1.0f},
      {"a NaN strength shows done", nan, 100.0f, 90.0f, 1.0f},
  };
  for (const ProgressCase& c : cases) {
    const float shown = LevelController::ShownProgress(c.currentStrength, c.strength, c.winPercent);
    EXPECT_TRUE(std::isfinite(shown)) << c.what;
    EXPECT_NEAR(shown, c.shown, 1e-5f) << c.what;
  }
}

}  // namespace
