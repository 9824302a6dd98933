/*
 * Checks how a sticker level ends and what its screens show. The book's row layout and the time
 * texts are plain functions, called without a scene. The other tests put one component on an empty
 * object over a started profile and call it out of turn, to show that the first result or the
 * first way out is the one that counts.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/modes/sticker/ScreenBookSticker.h"
#include "game/modes/sticker/ScreenFailStickerMode.h"
#include "game/modes/sticker/StickerModeGame.h"
#include "game/modes/sticker/StickerTimeText.h"
#include "tests/game/profile/DataManagerFixture.h"

namespace hc::modes::sticker {
namespace {

// For 25 items at 4 per row, six full rows hold 24 and the seventh takes the last one.
TEST(ScreenBookStickerLayout, RowsHoldTheirCountAndTheLastTheRest) {
  struct Case {
    int items, perLine;
    std::vector<int> rows;
  } cases[] = {
      {25, 4, {4, 4, 4, 4, 4, 4, 1}},
      {25, 5, {5, 5, 5, 5, 5}},
      {3, 1, {1, 1, 1}},
      {3, 0, {1, 1, 1}},  // one per row when the count is 1 or less
      {0, 4, {0}},        // the first row is always made
  };
  for (const Case& c : cases) EXPECT_EQ(ScreenBookSticker::RowSizes(c.items, c.perLine), c.rows) << c.items;
}

TEST(StickerTimeText, LevelAndWaitTimes) {
  EXPECT_EQ(LevelTimeText(75.0f), "01:15");
  EXPECT_EQ(LevelTimeText(0.2f), "00:01");  // rounded up: zero only when the time is up
  EXPECT_EQ(LevelTimeText(0.0f), "00:00");
  EXPECT_EQ(LevelTimeText(-3.0f), "00:00");
  // From an hour on the text changes its form: 3723 = 3600 + 2 * 60 + 3.
  EXPECT_EQ(LevelTimeText(3723.0f), "1h 02m 03s");
  EXPECT_EQ(WaitTimeText(std::chrono::seconds(3 * 3600 + 4 * 60 + 5)), "03:04:05");
  // 26 hours are one day and 2 hours, and only the 2 hours are written.
  EXPECT_EQ(WaitTimeText(std::chrono::seconds(26 * 3600)), "02:00:00");  // whole days are not shown
}

class StickerModeGameTest : public profile::DataManagerTest {};

TEST_F(StickerModeGameTest, WinGrantsTheTargetAndALaterTimeOutChangesNothing) {
  auto& dm = Started();
  dm.SetCurrentUnlockingSticker(6);
  auto& game = engine::GameObject::Create("StickerModeGame").AddComponent<StickerModeGame>();
  game.EndGame(true);
  game.EndGame(false);  // the clock runs out after the win
  // Some frames pass before the checks, so work that either call put off to a later frame would
  // show too.
  Frames(5);
  EXPECT_TRUE(game.IsEndGame());
  EXPECT_TRUE(dm.CheckIsUnlockSticker(6));
  EXPECT_TRUE(dm.PlayerData().StickerModeData.IsCompleteUnlocking);
}

// The same rule the other way round: the loss is final, so the late win must neither unlock the
// sticker nor mark the period's sticker as done.
TEST_F(StickerModeGameTest, LossGrantsNothing) {
  auto& dm = Started();
  auto& game = engine::GameObject::Create("StickerModeGame").AddComponent<StickerModeGame>();
  game.EndGame(false);
  game.EndGame(true);  // a win after the loss came too late
  Frames(5);
  EXPECT_FALSE(dm.CheckIsUnlockSticker(0));
  EXPECT_FALSE(dm.PlayerData().StickerModeData.IsCompleteUnlocking);
}

TEST_F(StickerModeGameTest, FailScreenTakesOneWayOut) {
  Started();
  auto& fail = engine::GameObject::Create("Fail").AddComponent<ScreenFailStickerMode>();
  int restarts = 0, menus = 0;
  fail.Init(
      "", [&] { ++restarts; }, [&] { ++menus; });
  // Back takes the restart callback, not the menu one. The first press uses up the screen's one
  // way out, so the next two call nothing.
  fail.BackButton();
  fail.BackButton();
  fail.BackButton();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(menus, 0);
}

}  // namespace
}  // namespace hc::modes::sticker
