/*
 * Checks the mode table and the two ways to look a mode up: Find gives the row of a type or null,
 * while Playable also turns a value outside the enum into a playable row. One test compares the
 * table with the expected rows, the other feeds raw numbers and captures the log for each.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/GameModes.h"

namespace hc::core {
namespace {

using base::TypeGameEnum;

struct RowCase {
  TypeGameEnum type;
  const char* scene;
  bool built;
};

// The loading screen's routing: the holiday modes share the main scene, the other modes have
// their own. Every mode is built.
TEST(GameModes, EachTypeHasOneRowWithItsScene) {
  const RowCase cases[] = {
      {TypeGameEnum::Default, "game_universal", true},
      {TypeGameEnum::HalloweenMode, "game_universal", true},
      {TypeGameEnum::ChristmasMode, "game_universal", true},
      {TypeGameEnum::CreatorCookieMode, "game_creator_cookie_mode", true},
      {TypeGameEnum::BattleMode, "game_battle_mode", true},
      {TypeGameEnum::StickerMode, "game_sticker_mode", true},
  };
  // With equal sizes and each of the six distinct types found below, the table can hold neither an
  // extra row nor a duplicate.
  ASSERT_EQ(GameModes::All().size(), std::size(cases));
  for (const RowCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const GameModeInfo* row = GameModes::Find(c.type);
    // Ends the test on null, because the row is dereferenced next.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->type, c.type);
    EXPECT_STREQ(row->sceneName, c.scene);
    EXPECT_EQ(row->built, c.built);
  }
  EXPECT_EQ(GameModes::Main().type, TypeGameEnum::Default);
}

struct PlayableCase {
  // An int, so that values outside the enum can be listed.
  int asked;
  TypeGameEnum plays;
  const char* warning;  // empty: none
};

TEST(GameModes, AModeNotBuiltOrUnknownPlaysTheMainModeWithOneWarning) {
  const PlayableCase cases[] = {
      {0, TypeGameEnum::Default, ""},
      {1, TypeGameEnum::HalloweenMode, ""},
      {2, TypeGameEnum::ChristmasMode, ""},
      {3, TypeGameEnum::CreatorCookieMode, ""},
      {4, TypeGameEnum::BattleMode, ""},
      {6, TypeGameEnum::Default, "Game mode value 6 is no mode; the main mode plays instead"},
      {-3, TypeGameEnum::Default, "Game mode value -3 is no mode; the main mode plays instead"},
  };
  for (const PlayableCase& c : cases) {
    SCOPED_TRACE(c.asked);
    // Made anew for each case and before the lookup, so it holds that case's messages alone.
    engine::LogCapture logs;
    const auto asked = static_cast<TypeGameEnum>(c.asked);
    // Valid values run from 0 to 5: 4 must have a row, while 6 and -3 must give null.
    EXPECT_EQ(GameModes::Find(asked) == nullptr, c.asked < 0 || c.asked > 5);
    const GameModeInfo& plays = GameModes::Playable(asked);
    EXPECT_EQ(plays.type, c.plays);
    EXPECT_TRUE(plays.built);
    if (*c.warning) {
      ASSERT_EQ(logs.Entries().size(), 1u);
      EXPECT_EQ(logs.Entries()[0].level, engine::LogLevel::Warning);
      EXPECT_EQ(logs.Entries()[0].text, c.warning);
    } else {
      EXPECT_TRUE(logs.Entries().empty());
    }
  }
}

}  // namespace
}  // namespace hc::core
