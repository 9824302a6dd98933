#pragma once
// One played level in the economy report: what was played, how it ended, what it paid, and the
// totals of the run so far.
#include <cstdint>
#include <string>

namespace hc::app {

struct EconomyRow {
  int visit = 0;           // 1, 2, ... in the order played
  int level = 0;           // as the player counts it: levels completed before this one + 1
  std::string figure;      // the cookie's template name
  std::string mode;        // as logs name the mode
  std::string result;      // "won" (the level counter moved on), "lost", or "none" (nothing carved)
  int piecesBroken = 0;    // pieces of the cookie broken when the level was left
  std::int64_t money = 0;  // money earned during the level, spending subtracted
  long long frames = 0;
  std::int64_t totalMoney = 0;
  int totalWon = 0;
  int totalLost = 0;
  long long totalFrames = 0;
};

}  // namespace hc::app
