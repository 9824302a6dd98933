/*
 * Tests the weighted draw and the shuffle of `UtilityZT`. `GenerateIdReward` turns the weights in
 * the passed list into percentages and running upper bounds, then picks an id by a roll from 0 to
 * 1, given by the caller or drawn by itself. The shuffle is checked by replaying the engine's
 * random sequence from the same seed.
 */
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/util/UtilityZT.h"

namespace hc::util {
namespace {

using Info = UtilityZT::RandomInfo;

// Ids count up from 10 in list order, so with three weights the last candidate is 12.
std::vector<Info> Weights(std::initializer_list<float> weights) {
  std::vector<Info> infos;
  int id = 10;
  for (float w : weights) infos.emplace_back(id++, w, w);
  return infos;
}

TEST(UtilityZTTest, WeightsBecomeSharesAndRunningBounds) {
  auto infos = Weights({1, 1, 2});
  // The call writes its results into `infos`: of a total of 4, the weights 1, 1 and 2 become 25,
  // 25 and 50 percent, with bounds at 25, 50 and 100.
  UtilityZT::GenerateIdReward(infos, 0.0f);
  EXPECT_FLOAT_EQ(infos[0].OriginalChance(), 25.0f);
  EXPECT_FLOAT_EQ(infos[2].OriginalChance(), 50.0f);
  EXPECT_FLOAT_EQ(infos[0].ChanceOffset(), 25.0f);
  EXPECT_FLOAT_EQ(infos[1].ChanceOffset(), 50.0f);
  EXPECT_FLOAT_EQ(infos[2].ChanceOffset(), 100.0f);
}

struct Roll {
  float roll;
  int expectedId;
};

class UtilityZTRollTest : public ::testing::TestWithParam<Roll> {};

TEST_P(UtilityZTRollTest, FirstBoundThatReachesTheRollWins) {
  auto infos = Weights({1, 1, 2});
  EXPECT_EQ(UtilityZT::GenerateIdReward(infos, GetParam().roll), GetParam().expectedId);
}

// Bounds are inclusive: 0.25 lands on the first bound and gives 10, while 0.2501 passes it and
// gives 11.
INSTANTIATE_TEST_SUITE_P(Bounds, UtilityZTRollTest,
                         ::testing::Values(Roll{0.0f, 10}, Roll{0.25f, 10}, Roll{0.2501f, 11}, Roll{0.5f, 11},
                                           Roll{0.5001f, 12}, Roll{1.0f, 12}));

TEST(UtilityZTTest, SingleCandidateAndDegenerateWeightsFallBackToTheLast) {
  auto one = Weights({3});
  for (float r : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(UtilityZT::GenerateIdReward(one, r), 10);
  // A zero total leaves no shares to compare with, yet an id must still come back.
  auto zeros = Weights({0, 0, 0});
  EXPECT_EQ(UtilityZT::GenerateIdReward(zeros, 0.3f), 12);
  auto drawn = Weights({1, 1, 2});
  const int id = UtilityZT::GenerateIdReward(drawn);
  EXPECT_GE(id, 10);
  EXPECT_LE(id, 12);
}

TEST(UtilityZTTest, ShuffleIsAPermutationDrawnFromTheSeededRange) {
  std::vector<int> items(20);
  std::iota(items.begin(), items.end(), 0);
  engine::Random::Seed(99);
  auto shuffled = items;
  UtilityZT::Shuffle(shuffled);

  // The same draws by hand: position i swaps with Range(i, n).
  engine::Random::Seed(99);
  auto expected = items;
  // `Range` must exclude its upper end here, or index 20 would run past the list. Changing the
  // number or order of draws in `Shuffle` breaks this comparison.
  for (int i = 0; i < 20; ++i) std::swap(expected[i], expected[engine::Random::Range(i, 20)]);
  EXPECT_EQ(shuffled, expected);
  EXPECT_NE(shuffled, items);
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), items.begin()));

  std::string letters[3] = {"a", "b", "c"};
  UtilityZT::Shuffle(std::span<std::string>(letters));
  EXPECT_TRUE(std::is_permutation(std::begin(letters), std::end(letters),
                                  std::vector<std::string>{"a", "b", "c"}.begin()));
  std::vector<int> empty;
  UtilityZT::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace hc::util
