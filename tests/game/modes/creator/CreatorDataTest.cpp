// The creator's data on its own: the part list's parser refuses what the game could not use, the
// lock rule, the menu grid's layout and the carve's progress arithmetic.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/modes/creator/CookieIconCodec.h"
#include "game/modes/creator/CreateCookiePartConfig.h"
#include "game/modes/creator/LevelController.h"
#include "game/modes/creator/screens/CreatorGrid.h"

namespace hc::modes::creator {
namespace {

// The smallest base entry the parser accepts; tests spoil one field of it at a time.
nlohmann::json Base(int type) {
  return {{"_typeBaseCookie", type}, {"_baseCookieModel", "creator/base"}, {"_figure", "cookies/star"}};
}
// The field names are parameters because the main and centre lists name their type and material
// differently.
nlohmann::json Coloring(const char* typeField, const char* materialField, int type) {
  return {{typeField, type},
          {materialField, {{"_name", "c" + std::to_string(type)}, {"_color", {1, 0.5, 0.2}}}}};
}
// Both coloring lists are valid, so any error counted comes from the bases passed in.
nlohmann::json Config(nlohmann::json bases) {
  return {{"_baseCookieDataset", std::move(bases)},
          {"_mainBackCookieDataset", {Coloring("_typeMainBackCookie", "_mainBackMaterial", 1)}},
          {"_centerBackCookieDataset", {Coloring("_typeCenterBackCookie", "_centerBackMaterial", 1)}}};
}

// Turns the log's echo off while a test feeds in bad entries on purpose, and on again afterwards
// because the switch is shared by the whole process.
class Quiet : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override { engine::Log::SetEcho(true); }
};

using CreateCookiePartConfigTest = Quiet;

TEST_F(CreateCookiePartConfigTest, RefusesEntriesTheGameCouldNotUseAndKeepsTheRest) {
  struct Case {
    const char* what;
    nlohmann::json entry;
  };
  // Type 3 is not used elsewhere in the list, so only the spoiled field can be the reason for a
  // refusal.
  nlohmann::json noFigure = Base(3);
  noFigure.erase("_figure");
  nlohmann::json nanWin = Base(3);
  // Text where a number belongs, not a floating-point NaN.
  nanWin["_winPercent"] = "high";
  nlohmann::json zeroWin = Base(3);
  zeroWin["_winPercent"] = 0;
  nlohmann::json overLoss = Base(3);
  overLoss["_lossPercent"] = 140;
  const std::vector<Case> cases = {
      {"unknown type", Base(50)},   {"negative type", Base(-1)},          {"repeated type", Base(0)},
      {"no figure", noFigure},      {"win not a number", nanWin},         {"win of zero", zeroWin},
      {"loss above 100", overLoss}, {"not an object", nlohmann::json(7)},
  };
  // Each case gets a fresh config and error count, so nothing kept from one can hide a fault in
  // the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CreateCookiePartConfig config;
    int errors = 0;
    // The bad entry sits between two good ones, so the parser has to go on past it. For the
    // repeated type the first entry of type 0 stays and the second is refused. The result is false
    // even though the good entries are kept.
    EXPECT_FALSE(FromJson(Config({Base(0), c.entry, Base(1)}), config, &errors));
    EXPECT_EQ(errors, 1);
    ASSERT_EQ(config._baseCookieDataset.size(), 2u);
    EXPECT_NE(config.FindBase(profile::TypeBaseCookieEnum::Base2), nullptr);
    EXPECT_EQ(config.FindBase(profile::TypeBaseCookieEnum::Base4), nullptr);
  }
}

TEST_F(CreateCookiePartConfigTest, AColoringOfTypeNoneOrWithoutMaterialIsRefused) {
  auto json = Config({Base(0)});
  // Type 0 is None, which stands for no coloring and so can't be an entry of its own.
  json["_mainBackCookieDataset"].push_back(Coloring("_typeMainBackCookie", "_mainBackMaterial", 0));
  json["_centerBackCookieDataset"].push_back({{"_typeCenterBackCookie", 2}});
  CreateCookiePartConfig config;
  int errors = 0;
  EXPECT_FALSE(FromJson(json, config, &errors));
  EXPECT_EQ(errors, 2);
  // Each list keeps the one good coloring that Config put there.
  EXPECT_EQ(config._mainBackCookieDataset.size(), 1u);
  EXPECT_EQ(config._centerBackCookieDataset.size(), 1u);
  EXPECT_EQ(config.FindMainBack(profile::TypeMainBackCookieEnum::None), nullptr);
}

TEST(CookieDataTest, ALockWithNoWayToUnlockCountsAsFree) {
  struct Case {
    bool isLock, ads;
    long long cost;
    bool locked;
  };
  // The table amounts to: locked when the flag is set and there is either an ad or a cost above
  // zero. A cost of -5 is no way to unlock, and an ad or a price without the flag locks nothing.
  for (const Case& c : std::vector<Case>{{false, false, 0, false},
                                         {false, true, 300, false},
                                         {true, false, 0, false},
                                         {true, false, -5, false},
                                         {true, true, 0, true},
                                         {true, false, 200, true}}) {
    CookieData data;
    data._isLock = c.isLock;
    data._isAdsUnlock = c.ads;
    data._costMoneyUnlock = c.cost;
    EXPECT_EQ(data.IsLock(), c.locked) << c.isLock << " " << c.ads << " " << c.cost;
  }
}

TEST(CreatorGridTest, RowsOfTwoWithACreateCellWhileThereIsRoomAndAtLeastThreeRows) {
  using C = CreatorCell;
  struct Case {
    int designs;
    std::vector<std::vector<C>> rows;
  };
  // The create cell counts as one more design while below the limit. Three designs make four
  // cells, so two rows, and a blank row brings them to three; four designs make five cells, so the
  // third row is filled up with a blank.
  const std::vector<Case> cases = {
      {0, {{C::Create, C::Blank}, {C::Blank, C::Blank}, {C::Blank, C::Blank}}},
      {1, {{C::Design, C::Create}, {C::Blank, C::Blank}, {C::Blank, C::Blank}}},
      {3, {{C::Design, C::Design}, {C::Design, C::Create}, {C::Blank, C::Blank}}},
      {4, {{C::Design, C::Design}, {C::Design, C::Design}, {C::Create, C::Blank}}},
      {5, {{C::Design, C::Design}, {C::Design, C::Design}, {C::Design, C::Create}}},
      // At the limit no create cell: an empty fourth row, as the grid has always been built.
      {6, {{C::Design, C::Design}, {C::Design, C::Design}, {C::Design, C::Design}, {}}},
  };
  for (const Case& c : cases) EXPECT_EQ(CreatorGrid::Layout(c.designs, 6), c.rows) << c.designs << " designs";
}

TEST(CreatorLevelProgressTest, NoDivisionByAnEmptyPlateOrAZeroWinPercentage) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float remaining, total, win, shown;
  };
  // Progress is the share of the plate broken, divided by the win percentage and held between 0
  // and 1. With 55 of 100 left, 45 % is gone, and 45 / 90 gives 0.5. With 150 of 100 left the
  // share is negative and shows as 0, while inputs that give no usable number show as full.
  for (const Case& c : std::vector<Case>{{100, 100, 90, 0.0f},
                                         {10, 100, 90, 1.0f},
                                         {55, 100, 90, 0.5f},
                                         {0, 0, 90, 1.0f},    // a plate with nothing to break
                                         {50, 100, 0, 1.0f},  // a win percentage of zero
                                         {nan, 100, 90, 1.0f},
                                         {150, 100, 90, 0.0f}}) {
    const float shown = LevelController::Progress(c.remaining, c.total, c.win);
    EXPECT_TRUE(std::isfinite(shown));
    EXPECT_NEAR(shown, c.shown, 1e-4f) << c.remaining << "/" << c.total << " at " << c.win;
  }
}

// The screenshot camera's read-back and the painted icon come top row first; encoding them as if
// they were bottom-up would save every such design upside down.
TEST(CookieIconCodecTopDown, ARowOnTopStaysOnTop) {
  // Four bytes a pixel, all 255: a white, opaque picture of two by two.
  std::vector<std::uint8_t> px(2 * 2 * 4, 255);
  px[0] = 200, px[1] = 0, px[2] = 0;  // top left: red
  const auto text = CookieIconCodec::EncodeTopDown(2, 2, px);
  ASSERT_TRUE(text.has_value());
  const auto back = CookieIconCodec::DecodePixels(*text);
  ASSERT_TRUE(back.has_value());
  // Had the rows been flipped, this would be white and the red pixel would be at index 8.
  EXPECT_EQ(back->rgba[0], 200);
  EXPECT_EQ(back->rgba[1], 0);
  // Index 8 is the start of the second row: two pixels of four bytes come before it.
  EXPECT_EQ(back->rgba[8], 255);  // bottom left stays white
  // Three bytes instead of the 16 that the size calls for are refused, not padded.
  EXPECT_FALSE(CookieIconCodec::EncodeTopDown(2, 2, std::vector<std::uint8_t>(3, 0)).has_value());
}

}  // namespace
}  // namespace hc::modes::creator
