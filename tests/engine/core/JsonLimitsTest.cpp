/*
 * Runs JsonLimits over short hand-written texts and over arrays nested 100,000 deep, checking how
 * depth is counted, what message a passed limit gives and what a bounded parse keeps. Nested
 * builds the deep inputs, which the tables splice between raw string pieces. Each table row
 * carries a name that is printed on failure, so a broken row can be told from its neighbours.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/JsonLimits.h"

namespace {
using hc::engine::JsonLimits;

std::string Nested(int levels, const std::string& inside = "") {
  return std::string(levels, '[') + inside + std::string(levels, ']');
}

// A depth equal to the limit passes. The escaped backslash row reads as a closed string followed
// by three arrays inside one object, so it reaches 4 against a limit of 3. Stray closing brackets
// alone do not fail a text.
TEST(JsonLimits, NestingCountsBracketsOutsideStringsOnly) {
  const struct {
    const char* name;
    std::string text;
    int limit;
    bool within;
  } cases[] = {
      {"flat object", R"({"a":1})", 1, true},
      {"exactly the limit", Nested(3), 3, true},
      {"one past the limit", Nested(4), 3, false},
      {"siblings do not add up", "[[1],[2],[3]]", 2, true},
      {"brackets in a string", R"({"a":"[[[[[["})", 1, true},
      {"escaped quote keeps the string open", R"({"a":"\"[[[["})", 1, true},
      {"escaped backslash closes it", R"({"a":"\\",)" + Nested(3) + "}", 3, false},
      {"objects and arrays both count", R"({"a":{"b":[{}]}})", 3, false},
      {"a hundred thousand levels", Nested(100000), 32, false},
      {"not JSON at all", "]]]][[", 2, true},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonLimits::NestingWithin(c.text, c.limit), c.within) << c.name;
}

TEST(JsonLimits, CheckNamesTheLimitThatWasPassed) {
  // Three bytes and one level sit exactly on both limits, and the empty string means neither was
  // passed.
  EXPECT_EQ(JsonLimits::Check("[1]", 3, 1), "");
  EXPECT_EQ(JsonLimits::Check("[1]", 2, 1), "3 bytes, more than the 2 allowed");
  EXPECT_EQ(JsonLimits::Check("[[1]]", 100, 1), "nested more than 1 levels deep");
}

TEST(JsonLimits, ParseObjectWithinDropsOnlyTheMembersThatAreTooDeep) {
  const struct {
    const char* name;
    std::string text;
    std::string kept;  // the parsed object, dumped; empty when nothing could be read
    std::vector<std::string> dropped;
  } cases[] = {
      {"all within", R"({"a":1,"b":[[2]],"c":"x"})", R"({"a":1,"b":[[2]],"c":"x"})", {}},
      {"one array too deep", R"({"a":1,"d":)" + Nested(100000) + R"(,"z":"x"})", R"({"a":1,"z":"x"})", {"d"}},
      {"too deep inside an object",
       R"({"o":{"p":)" + Nested(3) + R"(},"q":{"r":[1]}})",
       R"({"q":{"r":[1]}})",
       {"o"}},
      {"odd types are kept",
       R"({"n":null,"t":true,"l":[1,"two"]})",
       R"({"l":[1,"two"],"n":null,"t":true})",
       {}},
      {"not an object", "[1,2]", "", {}},
      {"a deep array at the top", Nested(100000), "", {}},
      {"not JSON", "{\"a\":", "", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> dropped;
    // The limit of 4 counts the outer object: "o" reaches 1 + 1 + 3 = 5, so the whole member goes,
    // not just "p" inside it.
    const nlohmann::json parsed = JsonLimits::ParseObjectWithin(c.text, 4, dropped);
    if (c.kept.empty()) {
      EXPECT_TRUE(parsed.is_discarded()) << c.name;
    } else {
      ASSERT_FALSE(parsed.is_discarded()) << c.name;
      // nlohmann::json keeps object keys sorted, so the expected dumps list them alphabetically,
      // not in input order.
      EXPECT_EQ(parsed.dump(), c.kept) << c.name;
    }
    EXPECT_EQ(dropped, c.dropped) << c.name;
  }
}

}  // namespace
