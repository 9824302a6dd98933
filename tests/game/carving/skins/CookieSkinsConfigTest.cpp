/*
 * Reads small JSON texts into the two skin configs and checks which entries survive when some are
 * repeated, incomplete or unknown. Each test captures the log, and the reading happens inside a
 * ConfigScope whose name appears in the warnings.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "game/carving/skins/CookieMaterialsConfig.h"
#include "game/carving/skins/CookieSkinsConfig.h"

namespace hc::carving {
namespace {

using profile::TypeCookieSkinEnum;

// The scope has to be open while FromJson runs, since the warning checked below starts with its
// name, skins.json.
CookieSkinsConfig Parse(const std::string& text) {
  CookieSkinsConfig config;
  engine::ConfigScope scope("skins.json");
  FromJson(nlohmann::json::parse(text), config);
  return config;
}

// Regression: a skin listed twice was offered twice and made the locked list disagree with the
// count of skins; the repeat is now left out of the list.
TEST(CookieSkinsConfigTest, ARepeatedSkinAndAnUnknownOneAreLeftOutOfTheList) {
  engine::LogCapture logs;
  const auto config = Parse(R"({"_cookieSkinsInfos":[
      {"_typeCookieSkin":0,"_skinBigSprite":"a"},
      {"_typeCookieSkin":3,"_skinBigSprite":"b","_chance":5},
      {"_typeCookieSkin":3,"_skinBigSprite":"c"},
      {"_typeCookieSkin":42,"_skinBigSprite":"d"},
      {"_skinBigSprite":"e"}],
    "_addPercentUnlock":20})");
  // Five entries become two: the second 3 is a repeat, 42 is not a known skin, and the last entry
  // names no skin.
  ASSERT_EQ(config.CookieSkinsInfo().size(), 2u);
  EXPECT_EQ(config.CookieSkinsInfo()[1].TypeCookieSkin(), TypeCookieSkinEnum::SkinCookie3);
  EXPECT_EQ(config.CookieSkinsInfo()[1].SkinBigSprite(), "b") << "the first listing is the one kept";
  EXPECT_FLOAT_EQ(config.CookieSkinsInfo()[1].Chance(), 5.0f);
  EXPECT_FLOAT_EQ(config.CookieSkinsInfo()[0].Chance(), 20.0f) << "a missing weight keeps its default";
  EXPECT_FLOAT_EQ(config.AddPercentUnlock(), 20.0f);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                            "skins.json: skin 3 is listed twice; the repeat was left out"));
}

TEST(CookieSkinsConfigTest, AProgressStepThatCouldNeverFinishASkinKeepsTheDefault) {
  engine::LogCapture logs;
  // Pieces of JSON pasted in as they stand, so the last one arrives as a string and the others as
  // numbers. Steps of 0 and -5 would never fill the bar and 250 is more than a whole one; all four
  // leave the default of 25.
  for (const char* step : {"0", "-5", "250", "\"lots\""}) {
    SCOPED_TRACE(step);
    const auto config = Parse(std::string(R"({"_addPercentUnlock":)") + step + "}");
    EXPECT_FLOAT_EQ(config.AddPercentUnlock(), 25.0f);
  }
}

TEST(CookieSkinsConfigTest, MaterialsLeaveOutTexturesWithoutASkinOrAPicture) {
  engine::LogCapture logs;
  CookieMaterialsConfig config;
  engine::ConfigScope scope("circle_materials.json");
  FromJson(nlohmann::json::parse(R"({"_cookieMaterial":{"_cookieBaseMaterial":"dough","_cookieTextures":[
      {"_typeCookieSkin":1,"_cookieSkinTexture":"skins/chocolate"},
      {"_typeCookieSkin":2},
      {"_typeCookieSkin":99,"_cookieSkinTexture":"x"}]}})"),
           config);
  // Leaving out single textures does not refuse the file as a whole.
  EXPECT_FALSE(scope.Refused());
  ASSERT_EQ(config.CookieMaterial().CookieTextures().size(), 1u);
  // Find() returns a pointer, null for a skin without a texture. The size check above ends the
  // test before this dereference if the list came out empty.
  EXPECT_EQ(config.CookieMaterial().Find(TypeCookieSkinEnum::SkinCookie1)->SkinTexture(), "skins/chocolate");
  EXPECT_EQ(config.CookieMaterial().Find(TypeCookieSkinEnum::SkinCookie2), nullptr);
}

}  // namespace
}  // namespace hc::carving
