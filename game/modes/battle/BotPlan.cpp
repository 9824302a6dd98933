#include "game/modes/battle/BotPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Random.h"

namespace hc::modes::battle {
namespace {

float DistanceSquared(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d);
}

// The piece of `pieces` with `inner` as asked, not yet `used`, nearest to `from`; on equal
// distance the one earlier in the list. -1 when there is none. A plain scan: it serves the one
// lookup of a planned failure.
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

// The plate pieces in square cells of the cookie's plane, so the order's "nearest one left" looks
// at the cells around the last piece instead of at every piece: a cookie of two thousand pieces
// is planned in a fraction of a frame. Taken pieces leave their cell.
class PlateGrid {
 public:
  PlateGrid(const std::vector<BotPlan::Piece>& pieces, const std::vector<int>& outer) : _pieces(pieces) {
    glm::vec2 lo(std::numeric_limits<float>::infinity()), hi(-std::numeric_limits<float>::infinity());
    for (int i : outer) {
      const glm::vec2 p = Flat(i);
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    _origin = lo;
    // About two pieces a cell.
    const glm::vec2 span = glm::max(hi - lo, glm::vec2(1e-3f));
    _cell = std::max(std::sqrt(span.x * span.y * 2.0f / static_cast<float>(outer.size())), 1e-3f);
    _columns = std::clamp(static_cast<int>(span.x / _cell) + 1, 1, 4096);
    _rows = std::clamp(static_cast<int>(span.y / _cell) + 1, 1, 4096);
    _cells.resize(static_cast<size_t>(_columns) * static_cast<size_t>(_rows));
    for (int i : outer) _cells[CellOf(Flat(i))].push_back(i);
    _left = static_cast<int>(outer.size());
  }

  void Take(int index) {
    auto& cell = _cells[CellOf(Flat(index))];
    cell.erase(std::find(cell.begin(), cell.end(), index));
    --_left;
  }

  // The nearest piece still in the grid; on equal distance the one earlier in the list.
  int Nearest(const glm::vec3& from) const {
    if (_left == 0) return -1;
    const glm::ivec2 c = Coord({from.x, from.z});
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Far enough to reach every cell from anywhere, the query point outside the grid included.
    const int reach = std::max(_columns, _rows) + std::max(std::abs(c.x), std::abs(c.y)) + 1;
    for (int ring = 0; ring <= reach; ++ring) {
      // Nothing in this ring or beyond is nearer than the ring's inner edge.
      if (best >= 0) {
        const float edge = (static_cast<float>(ring) - 1.0f) * _cell;
        if (edge > 0.0f && edge * edge > bestDistance) break;
      }
      for (int y = c.y - ring; y <= c.y + ring; ++y) {
        if (y < 0 || y >= _rows) continue;
        // The ring's cells of this row: both ends, or the whole row at its top and bottom.
        const bool edgeRow = y == c.y - ring || y == c.y + ring;
        for (int x = c.x - ring; x <= c.x + ring; x += edgeRow || ring == 0 ? 1 : 2 * ring) {
          if (x < 0 || x >= _columns) continue;
          for (int i :
               _cells[static_cast<size_t>(y) * static_cast<size_t>(_columns) + static_cast<size_t>(x)]) {
            const float d = DistanceSquared(_pieces[static_cast<size_t>(i)].position, from);
            if (d < bestDistance || (d == bestDistance && i < best)) {
              bestDistance = d;
              best = i;
            }
          }
        }
      }
    }
    return best;
  }

 private:
  glm::vec2 Flat(int i) const {
    const glm::vec3& p = _pieces[static_cast<size_t>(i)].position;
    return {p.x, p.z};
  }
  glm::ivec2 Coord(glm::vec2 p) const {
    return {static_cast<int>(std::floor((p.x - _origin.x) / _cell)),
            static_cast<int>(std::floor((p.y - _origin.y) / _cell))};
  }
  size_t CellOf(glm::vec2 p) const {
    const glm::ivec2 c = glm::clamp(Coord(p), glm::ivec2(0), glm::ivec2(_columns - 1, _rows - 1));
    return static_cast<size_t>(c.y) * static_cast<size_t>(_columns) + static_cast<size_t>(c.x);
  }

  const std::vector<BotPlan::Piece>& _pieces;
  glm::vec2 _origin{0.0f};
  float _cell = 1.0f;
  int _columns = 1, _rows = 1;
  std::vector<std::vector<int>> _cells;
  int _left = 0;
};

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
  PlateGrid grid(pieces, outer);
  _order.reserve(outer.size());
  for (int next = start; next >= 0; next = grid.Nearest(pieces[static_cast<size_t>(next)].position)) {
    used[static_cast<size_t>(next)] = 1;
    grid.Take(next);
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
