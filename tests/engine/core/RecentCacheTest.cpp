/*
 * Asks RecentCache for keys in a fixed order and records which ones had to be made, which shows
 * what the cache had kept. The maker passed to GetOrMake logs its key, so a key missing from the
 * log was answered from the cache. A second test watches lifetimes through weak pointers, which do
 * not keep the values alive themselves.
 */
#include "engine/core/RecentCache.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {
using hc::engine::RecentCache;

struct Case {
  const char* name;
  std::size_t capacity;
  // With capacity 2, asking a, b, a, c, a makes only a, b, c: the second a renews that entry, so c
  // pushes out b and the last a is still found.
  std::vector<std::string> asked;  // in order; "-" is a key whose making fails
  std::vector<std::string> made;   // the keys that had to be made, in order
  std::size_t kept;
};

class RecentCacheCases : public ::testing::TestWithParam<Case> {};

TEST_P(RecentCacheCases, MakesOnlyWhatItNoLongerKeeps) {
  const Case& c = GetParam();
  RecentCache<std::string> cache(c.capacity);
  std::vector<std::string> made;
  for (const std::string& key : c.asked) {
    const auto value = cache.GetOrMake(key, [&]() -> std::shared_ptr<std::string> {
      // Logged before the result is known, so failed attempts count too. A failing key asked twice
      // appears twice, because a null result is not kept.
      made.push_back(key);
      return key == "-" ? nullptr : std::make_shared<std::string>("value of " + key);
    });
    if (key == "-")
      EXPECT_EQ(value, nullptr);
    else
      EXPECT_EQ(value ? *value : "", "value of " + key) << "the entry asked for, never another";
  }
  EXPECT_EQ(made, c.made);
  EXPECT_EQ(cache.Size(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, RecentCacheCases,
    ::testing::Values(
        Case{"ARepeatIsFound", 2, {"a", "a", "a"}, {"a"}, 1},
        Case{"TheOldestGoesPastCapacity", 2, {"a", "b", "c", "a"}, {"a", "b", "c", "a"}, 2},
        Case{"AnEntryAskedAgainOutlivesALaterOne", 2, {"a", "b", "a", "c", "a"}, {"a", "b", "c"}, 2},
        Case{"OneKeptEntryIsTheLastOne", 1, {"a", "b", "b", "a"}, {"a", "b", "a"}, 1},
        Case{"AFailureIsNotKeptAndPushesNothingOut", 2, {"a", "-", "b", "-", "a"}, {"a", "-", "b", "-"}, 2}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// What the cache let go is freed once nobody else holds it; what it keeps stays alive by itself.
TEST(RecentCache, ReleasesWhatItLetsGo) {
  RecentCache<int> cache(1);
  // The returned shared pointer dies at the end of this statement, which leaves the cache as the
  // only owner.
  std::weak_ptr<int> first = cache.GetOrMake("a", [] { return std::make_shared<int>(1); });
  EXPECT_FALSE(first.expired());
  // With room for one entry, keeping b releases a, and its value is freed straight away.
  std::weak_ptr<int> second = cache.GetOrMake("b", [] { return std::make_shared<int>(2); });
  EXPECT_TRUE(first.expired());
  EXPECT_FALSE(second.expired());
}

}  // namespace
