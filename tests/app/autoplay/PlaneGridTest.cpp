// The carver's grid must answer exactly as a scan of every point does, or the soak tool would
// plan other strokes than before: nearest distance and, on a tie, the earliest point.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include <glm/geometric.hpp>

#include "app/autoplay/PlaneGrid.h"

namespace hc::app {
namespace {

struct Nearest {
  float distance = std::numeric_limits<float>::max();
  int id = -1;
};

// The earliest of the nearest points still in `alive`, by a scan.
Nearest Scan(const std::vector<glm::vec2>& points, const std::vector<bool>& alive, glm::vec2 from) {
  Nearest best;
  for (size_t i = 0; i < points.size(); ++i) {
    if (!alive[i]) continue;
    const float d = glm::distance(points[i], from);
    if (d < best.distance) best = {d, static_cast<int>(i)};
  }
  return best;
}

Nearest Search(const PlaneGrid& grid, const std::vector<glm::vec2>& points, glm::vec2 from) {
  Nearest best;
  grid.Search(
      from,
      [&](int id) {
        const float d = glm::distance(points[static_cast<size_t>(id)], from);
        if (d < best.distance || (d == best.distance && id < best.id)) best = {d, id};
      },
      [&](float unvisitedFrom) { return best.id >= 0 && best.distance < unvisitedFrom; });
  return best;
}

TEST(PlaneGrid, FindsWhatAScanFindsAsPointsGo) {
  std::mt19937 random(20240611u);
  std::uniform_real_distribution<float> across(-2.5f, 2.5f);
  std::vector<glm::vec2> points;
  for (int i = 0; i < 600; ++i) points.emplace_back(across(random), across(random));
  // A lattice, as the honeycomb's centres are: many points at exactly the same distance.
  for (int x = -4; x <= 4; ++x)
    for (int y = -4; y <= 4; ++y)
      points.emplace_back(0.25f * static_cast<float>(x), 0.25f * static_cast<float>(y));
  PlaneGrid grid;
  grid.Reset(0.125f, {-2.5f, -2.5f}, {2.5f, 2.5f});
  std::vector<bool> alive(points.size(), true);
  for (size_t i = 0; i < points.size(); ++i) grid.Insert(static_cast<int>(i), points[i]);

  const glm::vec2 fixed[] = {{0.0f, 0.0f}, {0.125f, 0.125f}, {2.5f, 2.5f}, {-9.0f, 0.3f}, {40.0f, -40.0f}};
  std::vector<glm::vec2> queries(std::begin(fixed), std::end(fixed));
  std::uniform_real_distribution<float> wide(-4.0f, 4.0f);
  for (int i = 0; i < 200; ++i) queries.emplace_back(wide(random), wide(random));
  for (int round = 0; round < 4; ++round) {
    for (const glm::vec2& q : queries) {
      const Nearest scan = Scan(points, alive, q);
      const Nearest found = Search(grid, points, q);
      ASSERT_EQ(found.id, scan.id) << "from " << q.x << "," << q.y << " in round " << round;
      ASSERT_EQ(found.distance, scan.distance);
    }
    // Take out every third living point, the lattice's included.
    int n = 0;
    for (size_t i = 0; i < points.size(); ++i)
      if (alive[i] && n++ % 3 == 0) {
        alive[i] = false;
        grid.Remove(static_cast<int>(i), points[i]);
      }
  }
}

TEST(PlaneGrid, AnEmptyGridVisitsNothing) {
  PlaneGrid grid;
  int visits = 0;
  grid.Search(
      {0.0f, 0.0f}, [&](int) { ++visits; }, [](float) { return false; });
  EXPECT_EQ(visits, 0) << "never reset";
  grid.Reset(1.0f, {0.0f, 0.0f}, {3.0f, 3.0f});
  grid.Insert(7, {1.5f, 1.5f});
  grid.Remove(7, {1.5f, 1.5f});
  grid.Search(
      {1.5f, 1.5f}, [&](int) { ++visits; }, [](float) { return false; });
  EXPECT_EQ(visits, 0) << "its one point removed";
}

}  // namespace
}  // namespace hc::app
