#include "game/modes/battle/BotPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"

namespace hc::modes::battle {
namespace {

float DistanceSquared(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d);
}

// The piece of `pieces` with `inner` as asked, not yet `used`, nearest to `from`; on equal
// distance the one earlier in the list. -1 when there is none.
int Nearest(const std::vector<BotPlan::Piece>& pieces, const std::vector<char>& used, bool inner,
            const glm::vec3& from) {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    if (pieces[static_cast<size_t>(i)].inner != inner || used[static_cast<size_t>(i)]) continue;
    const float d = DistanceSquared(pieces[static_cast<size_t>(i)].position, from);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

}  // namespace

float BotPlan::FailRangeHigh(float timer) {
  return std::max(timer - kFailBeforeEnd, 0.0f);
}

float BotPlan::FailRangeLow(float timer) {
  return std::min(kFailEarliest, FailRangeHigh(timer));
}

BotPlan::Settings BotPlan::DrawSettings(const BattleBotData& tier) {
  Settings settings;
  settings.timerLevelBot = engine::Random::Range(tier._timeLevelBot.x, tier._timeLevelBot.y);
  const float u = engine::Random::Value();
  const float chance = engine::Random::Range(tier._chanceFailBot.x, tier._chanceFailBot.y);
  settings.timeFailBot = u < chance ? engine::Random::Range(FailRangeLow(settings.timerLevelBot),
                                                            FailRangeHigh(settings.timerLevelBot))
                                    : -1.0f;
  return settings;
}

int BotPlan::FailIndex(float timeFailBot, float timer, int outerCount) {
  // Entry 0 has no entry before it to be near to, so a failure needs two entries at least.
  if (timeFailBot < 0.0f || outerCount < 2 || !(timer > 0.0f)) return -1;
  const double share = static_cast<double>(timeFailBot) / timer * outerCount;
  if (!std::isfinite(share)) return -1;
  const double k = std::nearbyint(share);  // the default rounding: halves to even
  return static_cast<int>(std::clamp(k, 1.0, static_cast<double>(outerCount - 1)));
}

void BotPlan::Build(const std::vector<Piece>& pieces, const glm::vec3& origin, const Settings& settings) {
  _settings = settings;
  _order.clear();
  _numberFail = -1;
  _outerCount = 0;
  _timePerMove = 0.0f;

  std::vector<int> outer;
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i)
    if (!pieces[static_cast<size_t>(i)].inner) outer.push_back(i);
  _outerCount = static_cast<int>(outer.size());
  if (outer.empty()) return;  // nothing to visit, and no time per move to divide out
  _timePerMove = settings.timerLevelBot / static_cast<float>(_outerCount);

  // Farthest first; pieces at the same distance keep their list order.
  std::vector<int> byDistance = outer;
  std::stable_sort(byDistance.begin(), byDistance.end(), [&](int a, int b) {
    return DistanceSquared(pieces[static_cast<size_t>(a)].position, origin) >
           DistanceSquared(pieces[static_cast<size_t>(b)].position, origin);
  });
  const int start =
      byDistance[static_cast<size_t>(engine::Random::Range(0, std::min(_outerCount, kStartChoices)))];

  std::vector<char> used(pieces.size(), 0);
  _order.reserve(outer.size());
  for (int next = start; next >= 0;
       next = Nearest(pieces, used, false, pieces[static_cast<size_t>(next)].position)) {
    used[static_cast<size_t>(next)] = 1;
    _order.push_back(next);
  }

  const int k = FailIndex(settings.timeFailBot, settings.timerLevelBot, _outerCount);
  if (k < 0) return;
  const int inner =
      Nearest(pieces, used, true, pieces[static_cast<size_t>(_order[static_cast<size_t>(k - 1)])].position);
  if (inner < 0) return;  // a cookie without a figure can't be broken on purpose
  _order[static_cast<size_t>(k)] = inner;
  _numberFail = k;
}

}  // namespace hc::modes::battle
