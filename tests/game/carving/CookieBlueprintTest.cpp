// A baked cookie file is read with its sizes checked: the sizes of a cookie nobody could carve
// refuse the cookie (one line naming the file, the field and the value) before its pieces reach
// the physics world; pieces that aren't on the plate are dropped.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/carving/level/CookieBlueprint.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;
using carving::CookieBlueprint;

class CookieFile : public hc::testing::EngineTest {};

// This cookie is acceptable as it stands, with both pieces well inside the plate radius of 2.5. A
// patch changes one field, so a refusal can be traced to that field.
constexpr const char* kCookie =
    R"({"plateRadius": 2.5, "pieceRadius": 0.06, "thickness": 0.08, "pieces": [[0, 0, 1], [1, 0, 0]]})";

// A merge patch replaces numbers and whole arrays, and a null removes the key. So {"pieces": null}
// tests a cookie without the field, not one that holds a null. The result is turned back into text
// because Parse takes the file's contents.
std::string Patched(const char* patch) {
  nlohmann::json j = nlohmann::json::parse(kCookie);
  j.merge_patch(nlohmann::json::parse(patch));
  return j.dump();
}

// Regression: a pieceRadius of 1e20 was taken as it was and its trigger spheres corrupted
// Bullet's heap.
TEST_F(CookieFile, SizesOutsideTheirRangeRefuseTheCookie) {
  // Most values break a fixed range. The radius of 3 is different: it lies within [0.001, 10] and
  // is refused only because the plate measures 2.5. In the last case the pieces are well formed,
  // but x = 3 and y = 1e300 are both off the plate, so none is left.
  const struct {
    const char* patch;
    const char* logged;
  } cases[] = {
      {R"({"pieceRadius": 1e20})",
       "field 'pieceRadius' = 1e+20 is outside [0.001, 10]; the asset is refused"},
      {R"({"pieceRadius": 1e300})",
       "field 'pieceRadius' = 1e+300 is outside [0.001, 10]; the asset is refused"},
      {R"({"pieceRadius": 0})", "field 'pieceRadius' = 0 is outside [0.001, 10]; the asset is refused"},
      {R"({"pieceRadius": -0.06})",
       "field 'pieceRadius' = -0.06 is outside [0.001, 10]; the asset is refused"},
      {R"({"pieceRadius": "small"})", "field 'pieceRadius' has the wrong type; the asset is refused"},
      {R"({"pieceRadius": 3})",
       "field 'pieceRadius' = 3 is larger than the plate (2.5); the asset is refused"},
      {R"({"plateRadius": 1e6})",
       "field 'plateRadius' = 1e+06 is outside [0.001, 100]; the asset is refused"},
      {R"({"plateRadius": -2.5})",
       "field 'plateRadius' = -2.5 is outside [0.001, 100]; the asset is refused"},
      {R"({"thickness": 0})", "field 'thickness' = 0 is outside [0.001, 10]; the asset is refused"},
      {R"({"thickness": 1e20})", "field 'thickness' = 1e+20 is outside [0.001, 10]; the asset is refused"},
      {R"({"pieces": []})", "the cookie has no pieces"},
      {R"({"pieces": null})", "the cookie has no pieces"},
      {R"({"pieces": [[3, 0, 0], [0, 1e300, 1]]})", "the cookie has no pieces on its plate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.patch);
    logs.Clear();
    EXPECT_FALSE(CookieBlueprint::Parse("cookies/c", Patched(c.patch)));
    // The checks below call back(), which must not be used on an empty log, so the test stops here
    // if nothing was logged.
    ASSERT_FALSE(logs.Entries().empty());
    // Only the last line has to be the refusal; other lines may come before it.
    EXPECT_EQ(logs.Entries().back().level, engine::LogLevel::Error);
    EXPECT_EQ(logs.Entries().back().text, std::string("cookies/c.json: ") + c.logged);
  }
}

TEST_F(CookieFile, TooManyPiecesOrNoJsonRefuseTheCookie) {
  nlohmann::json j = nlohmann::json::parse(kCookie);
  j["pieces"] = nlohmann::json::array();
  // The comparison is <= on purpose: it adds one piece more than the limit, 100001 for a limit of
  // 100000. Each piece is valid and on the plate, so the number alone causes the refusal.
  for (size_t i = 0; i <= CookieBlueprint::kMaxPieces; ++i) j["pieces"].push_back({0, 0, 0});
  EXPECT_FALSE(CookieBlueprint::Parse("cookies/c", j.dump()));
  EXPECT_TRUE(
      logs.Contains(engine::LogLevel::Error,
                    "cookies/c.json: field 'pieces' holds 100001 pieces, more than 100000; the asset is "
                    "refused"));
  // The text ends inside the object, so this fails in the JSON parser before any field can be
  // checked.
  EXPECT_FALSE(CookieBlueprint::Parse("cookies/c", "{\"plateRadius\": 2"));
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "cookies/c.json: the cookie is not valid JSON"));
}

TEST_F(CookieFile, PiecesOffThePlateOrMisshapenAreDroppedAndTheRestKept) {
  // Of the seven entries, x = 1e300 and x = 2.6 lie beyond the 2.5 plate, [1, 0] is too short and
  // "in" is not a number: four dropped. The other three stay in file order, and [1, 1, 0] fits
  // because its distance from the centre is about 1.41.
  const auto cookie = CookieBlueprint::Parse(
      "cookies/c", Patched(R"({"pieces": [[0, 0, 1], [1e300, 0, 0], [2.6, 0, 0], [1, 0], [1, 0, "in"],
                                          [0.5, 0.5, 1e20], [1, 1, 0]]})"));
  ASSERT_TRUE(cookie);
  // This stops the test on a wrong size, as the lines below index the pieces directly.
  ASSERT_EQ(cookie->pieces.size(), 3u);
  EXPECT_TRUE(cookie->pieces[0].inner);
  // The file holds 1e20 here, so the flag is tested against zero and not held to a range as the
  // sizes are.
  EXPECT_TRUE(cookie->pieces[1].inner) << "any non-zero flag is a figure piece, however large";
  EXPECT_EQ(cookie->pieces[1].centre, glm::vec2(0.5f, 0.5f));
  EXPECT_FALSE(cookie->pieces[2].inner);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                            "cookies/c.json: 4 pieces outside the plate or not [x, y, inner] dropped"));
}

}  // namespace
