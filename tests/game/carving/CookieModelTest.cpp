/*
 * Drives a cookie through hits and checks when it reports a win or a loss, what it pays, and how
 * it limits vibration and sound. Init already runs one check, so the progress lists hold an entry
 * before the first hit and a game can even end there. The win compares the share of broken outer
 * pieces with the win percentage. The loss compares the share of inner pieces still whole with 100
 * minus the loss percentage and the extra allowance.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "tests/game/carving/CookieFixture.h"

namespace {
using hc::testing::CookieTest;

TEST_F(CookieTest, FirstCheckReportsTheStartingCountsQuietly) {
  MakeCookie(80, 20);
  InitCookie(95, 10, 5);
  ASSERT_EQ(outerProgress.size(), 1u);
  EXPECT_EQ(outerProgress[0], std::make_pair(80.0f, 80.0f));
  EXPECT_EQ(innerProgress[0], std::make_pair(20.0f, 20.0f));
  EXPECT_EQ(vibration->PulseCount(), 0);
  EXPECT_EQ(cookie->IndexSound(), -1);
  EXPECT_TRUE(ends.empty());
}

TEST_F(CookieTest, WorkedExampleWinsAt76OuterAndLosesAtTheThirdInnerPiece) {
  MakeCookie(80, 20);
  // The win needs 95 % of 80 outer pieces, which is exactly 76. The loss threshold is 100 - 10 - 5
  // = 85 % of the inner pieces kept, reached when 17 of 20 are left.
  InitCookie(95, 10, 5);
  for (int i = 0; i < 75; ++i) Hit(i);
  EXPECT_TRUE(ends.empty()) << "75 of 80 is 93.75 %";
  Hit(75);
  EXPECT_EQ(ends, std::vector<bool>{true});

  ends.clear();
  MakeCookie(80, 20);
  InitCookie(95, 10, 5);
  // Index 80 is the first inner piece, because the 80 outer ones come before it.
  Hit(80);
  Hit(81);
  EXPECT_TRUE(ends.empty()) << "18 of 20 kept is 90 %";
  Hit(82);
  EXPECT_EQ(ends, std::vector<bool>{false}) << "17 of 20 kept is 85 %, the threshold";
}

TEST_F(CookieTest, WinAndLossInOneCheckReportTheWinFirst) {
  MakeCookie(4, 4);
  // No hit is needed. Nothing broken is 0 %, which meets a win threshold of 0, and all inner
  // pieces kept is 100 %, which meets a loss threshold of 100 - 0. Both comparisons therefore
  // include equality.
  InitCookie(0, 0);
  EXPECT_EQ(ends, (std::vector<bool>{true, false}));
}

TEST_F(CookieTest, CookieWithoutInnerPiecesNeverLosesAndWithoutOuterNeverWins) {
  MakeCookie(5, 0);
  InitCookie(100, 100);
  for (int i = 0; i < 4; ++i) Hit(i);
  EXPECT_TRUE(ends.empty());
  Hit(4);
  EXPECT_EQ(ends, std::vector<bool>{true});

  ends.clear();
  MakeCookie(0, 5);
  // The win threshold is tiny so that any real share above zero would pass it. The hit leaves 4 of
  // 5 inner pieces, 80 %, which is above the loss threshold of 50, so no end of either kind may be
  // reported.
  InitCookie(0.0001f, 50);
  Hit(0);
  EXPECT_TRUE(ends.empty()) << "the undefined outer share never reaches the win";
}

TEST_F(CookieTest, OnlyOuterPiecesPayAndEachPaysOnceAtItsPosition) {
  MakeCookie(3, 2);
  // With both values at 100, the game ends only when a whole group is broken, so these few hits
  // stay clear of a win or a loss.
  InitCookie(100, 100);
  Hit(1);
  Hit(1);  // already broken: the piece is gone, nothing more is paid
  Hit(FirstInner());
  ASSERT_EQ(money.size(), 1u);
  EXPECT_EQ(money[0], glm::vec3(1, 0, 0));
  EXPECT_FALSE(cookie->PartsObject()[1]->GetGameObject().ActiveSelf());
  EXPECT_EQ(outerProgress.back(), std::make_pair(2.0f, 3.0f));
  EXPECT_EQ(innerProgress.back(), std::make_pair(1.0f, 2.0f));
}

TEST_F(CookieTest, BlockedPiecesIgnoreTouchesAndAMissingPoolIsLogged) {
  MakeCookie(3, 1);
  InitCookie(100, 100);
  cookie->PartsObject()[0]->InitialBattle(true);
  Hit(0);
  EXPECT_FALSE(cookie->PartsObject()[0]->IsBroken());
  // The one entry is the report made by Init; a blocked touch must not add another.
  EXPECT_EQ(outerProgress.size(), 1u);

  cookie->OnSpawnPoolFunc = nullptr;
  Hit(1);
  EXPECT_TRUE(logs.Contains(hc::engine::LogLevel::Error, "OnSpawnPoolFunc is null"));
  EXPECT_TRUE(cookie->PartsObject()[1]->IsBroken()) << "the hit still counts";
}

TEST_F(CookieTest, HitsATenthApartVibrateAtMostTwicePerSecondAndKeepOneSound) {
  MakeCookie(400, 10);
  cookie->_destroyAudioClips = {"win"};  // 1.6 s long, longer than the whole run of hits
  // Ten hits on 400 outer pieces are 2.5 %, so the game can't end during the run.
  InitCookie(100, 100);
  std::vector<double> pulses;
  int lastCount = 0, sound = -1;
  for (int i = 0; i < 10; ++i) {  // 1 s of hits: the clip is still playing at the end
    Hit(i);
    // The count is compared after each hit, so a pulse gets the time of the hit that caused it.
    if (vibration->PulseCount() != lastCount) {
      pulses.push_back(hc::engine::Time::RealtimeSinceStartup());
      lastCount = vibration->PulseCount();
    }
    if (i == 0) sound = cookie->IndexSound();
    EXPECT_EQ(cookie->IndexSound(), sound) << "one breaking sound at a time, never restarted";
    Seconds(0.1);
  }
  ASSERT_GE(pulses.size(), 2u);
  // The small tolerance absorbs rounding in the summed frame times.
  for (size_t i = 1; i < pulses.size(); ++i) EXPECT_GE(pulses[i] - pulses[i - 1], 0.5 - 1e-6);
  EXPECT_LE(pulses.size(), 3u);
  EXPECT_TRUE(hc::engine::Sound::IsPlaying(sound));

  // The loop already waited 0.1 s after its last hit, so about 0.35 s have passed once this
  // returns.
  Seconds(0.25);  // no hit for more than 0.2 s cuts the sound
  EXPECT_FALSE(hc::engine::Sound::IsPlaying(sound));
  EXPECT_EQ(cookie->IndexSound(), -1);
  const int before = vibration->PulseCount();
  // Piece 20 was not touched by the loop; a broken one would be ignored and prove nothing.
  Hit(20);
  EXPECT_EQ(vibration->PulseCount(), before + 1) << "the pause re-armed the vibration";
}

TEST_F(CookieTest, LogsReportBothShares) {
  MakeCookie(4, 2);
  // Both inner pieces are whole, so the loss line reads 100 against 100 - 10 - 5 = 85. One of four
  // outer pieces will be broken, so the win line reads 25 against 95.
  InitCookie(95, 10, 5);
  Hit(0);
  EXPECT_TRUE(logs.Contains("Is lose= 100/85"));
  EXPECT_TRUE(logs.Contains("Is win= 25/95"));
}

}  // namespace
