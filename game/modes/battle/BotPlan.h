#pragma once
// The opponent's plan for one attempt at its cookie, drawn afresh at every attempt: how long the
// whole cookie takes it, whether and when it breaks its own figure, and the order in which it
// visits the plate's pieces.
//
// The order starts at one of the five pieces farthest from the cookie's centre and always goes on
// to the nearest piece not yet visited, so the needle works its way over the plate the way a
// patient hand would. A planned failure swaps one entry for the figure piece nearest to the one
// before it.
//
// Every case a configuration or a cookie can bring is answered: a cookie without plate pieces has
// nothing to visit (and no time per move to divide out), one with a single plate piece or without
// figure pieces plans no failure, and a total time too short for a failure ten seconds in puts it
// a second before the end.
#include <vector>

#include <glm/vec3.hpp>

#include "game/modes/battle/BattleBotData.h"

namespace hc::modes::battle {

class BotPlan {
 public:
  // The earliest planned failure, seconds into an attempt, and how long before its end it comes
  // at the latest.
  static constexpr float kFailEarliest = 10.0f;
  static constexpr float kFailBeforeEnd = 1.0f;
  // The start is drawn among this many of the farthest pieces.
  static constexpr int kStartChoices = 5;

  struct Settings {
    float timerLevelBot = 0.0f;  // seconds for the whole cookie
    float timeFailBot = -1.0f;   // seconds into the attempt, or -1 for none
  };
  struct Piece {
    glm::vec3 position{0.0f};
    bool inner = false;
  };

  // Draws the total time, then the failure: u in [0, 1] against a chance from the tier's range.
  static Settings DrawSettings(const BattleBotData& tier);
  // The range a failure time is drawn from, [kFailEarliest, timer - kFailBeforeEnd], narrowed to
  // its top when the timer is too short for it, and never below 0.
  static float FailRangeLow(float timer);
  static float FailRangeHigh(float timer);
  // Where in an order of `outerCount` entries the failure goes: the failure's share of the time,
  // rounded half to even, kept within 1 .. outerCount - 1; -1 for no failure, for fewer than two
  // entries or a timer that is not positive.
  static int FailIndex(float timeFailBot, float timer, int outerCount);

  // Plans an attempt over `pieces` (indices into that list) around the cookie's `origin`; draws
  // the start among the farthest pieces.
  void Build(const std::vector<Piece>& pieces, const glm::vec3& origin, const Settings& settings);

  const Settings& GetSettings() const { return _settings; }
  // Visiting order, as indices into the pieces given to Build.
  const std::vector<int>& Order() const { return _order; }
  // Entry of the order that holds the planned failure, or -1.
  int NumberFail() const { return _numberFail; }
  int OuterCount() const { return _outerCount; }
  // Seconds per move: the total time over the plate pieces; 0 without any.
  float TimePerMove() const { return _timePerMove; }

 private:
  Settings _settings;
  std::vector<int> _order;
  int _numberFail = -1;
  int _outerCount = 0;
  float _timePerMove = 0.0f;
};

}  // namespace hc::modes::battle
